// The text box filled from a long text a part at a time, one part per turn
// of the event loop, so the window keeps drawing and answering while a few
// megabytes go in. The parts go into a document of their own, which the box
// takes when it is whole (or when Escape stops the fill: then with the part
// so far); laid out only once shown, it fills many times faster than the
// box's own document would. Escape (counted by files' key watcher) ends it
// where it is; a new start() or stop() drops it. A text that fits in one part
// is in the box when start() returns. The box keeps no undo record of it.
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
    static constexpr qsizetype kSlice = qsizetype(1) << 17;   // characters of plain text per turn
    static constexpr std::size_t kBlocks = 1000;              // rich text paragraphs per turn

    explicit TextFill(QTextEdit* box);
    // Starts putting `text` into the box; `tail` follows the text once all
    // of it is in (never after a stop).
    void start(QString text, QString tail = {});
    // The same for a rich text document, in the box's font.
    void start(std::shared_ptr<const files::RtfDocument> rich, QString tail = {});
    void stop();
    bool running() const { return running_; }

signals:
    // The fill ended: `whole` when every character went in; `byEscape` when
    // Escape stopped it.
    void finished(bool whole, bool byEscape);

private:
    void begin(QString tail);
    void step();
    void end(bool whole, bool byEscape = false);

    QTextEdit* box_;
    QTimer* timer_;
    QTextDocument* doc_ = nullptr;          // the document being filled
    QPointer<QTextDocument> shown_;         // the last one the box took from us
    QString text_, tail_;
    qsizetype at_ = 0;
    std::shared_ptr<const files::RtfDocument> rich_;
    std::size_t block_ = 0;
    bool fresh_ = true;
    long escapes_ = 0;
    bool running_ = false;
};

} // namespace viewer
