// The text box filled from a long text a part at a time, one part per turn
// of the event loop, so the window keeps drawing and answering while a few
// megabytes go in. The box shows the document from the first part on; each
// turn adds pieces until about kTurnMs of the clock have gone (at most
// kSlice characters or kBlocks paragraphs), so it repaints at least ten
// times a second, and laying out what a turn added is part of its time. A
// plain text goes in as shownText makes it: its layout is bounded, whatever
// the bytes. Escape (counted by files' key watcher) ends the fill where it
// is; a new start() or stop() ends it too, and so does another view taking
// the box or emptying it. A text that fits in the first
// piece (kFirstPiece) is in the box when start() returns. The box keeps no undo record of it.
#pragma once

#include "files/rtf/rtf_reader.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <memory>

class QTextDocument;
class QTextEdit;
class QTimer;

namespace viewer {

class TextFill : public QObject {
    Q_OBJECT
public:
    static constexpr qsizetype kSlice = qsizetype(1) << 17;   // most characters of plain text per turn
    static constexpr qsizetype kPiece = qsizetype(1) << 14;   // characters put in at once, to a line end
    static constexpr qsizetype kFirstPiece = qsizetype(1) << 12; // a few screens, shown at once
    static constexpr std::size_t kBlocks = 1000;              // most rich text paragraphs per turn
    static constexpr std::size_t kBlockPiece = 50;            // paragraphs put in at once
    static constexpr int kTurnMs = 30;

    explicit TextFill(QTextEdit* box);
    // Starts putting `text` into the box; `tail` follows the text once all
    // of it is in (never after a stop).
    void start(QString text, QString tail = {});
    // The same for a rich text document, in the box's font.
    void start(std::shared_ptr<const files::RtfDocument> rich, QString tail = {});
    // Ends the fill; the box keeps what went in so far.
    void stop();
    bool running() const { return running_; }
    // Some line of the last text started was longer than kLongLine and is
    // shown broken.
    bool linesBroken() const { return broken_; }

signals:
    // The fill ended: `whole` when every character went in; `byEscape` when
    // Escape stopped it.
    void finished(bool whole, bool byEscape);

private:
    void begin(QString tail);
    void step();
    // Puts in about `chars` characters (or a few paragraphs); true when
    // nothing is left to put in.
    bool putPiece(qsizetype chars = kPiece);
    void end(bool whole, bool byEscape = false);

    QTextEdit* box_;
    QTimer* timer_;
    QTextDocument* doc_ = nullptr;          // the document being filled
    QPointer<QTextDocument> shown_;         // the last one the box took from us
    QString text_, tail_;
    qsizetype at_ = 0;
    int count_ = 0;                         // the document's characters after our last piece
    std::shared_ptr<const files::RtfDocument> rich_;
    std::size_t block_ = 0;
    bool fresh_ = true;
    bool broken_ = false;
    long escapes_ = 0;
    bool running_ = false;
};

} // namespace viewer
