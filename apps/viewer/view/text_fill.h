// The text box filled from a long text a slice at a time, one slice per turn
// of the event loop, so the window keeps drawing and answering while a few
// megabytes go in. Escape (counted by files' key watcher), a new start() or
// stop() ends it where it is. The first slice goes in at once, so a short
// text is whole when start() returns. The box keeps no undo record of it.
#pragma once

#include <QObject>
#include <QString>

class QTextEdit;
class QTimer;

namespace viewer {

class TextFill : public QObject {
    Q_OBJECT
public:
    static constexpr qsizetype kSlice = qsizetype(1) << 15;   // characters per turn, a few ms each

    explicit TextFill(QTextEdit* box);
    // Clears the box and starts putting `text` into it; `tail` follows the
    // text once all of it is in (never after a stop).
    void start(QString text, QString tail = {});
    void stop();
    bool running() const { return running_; }

signals:
    // The fill ended: `whole` when every character went in; `byEscape` when
    // Escape stopped it.
    void finished(bool whole, bool byEscape);

private:
    void step();
    void end(bool whole, bool byEscape = false);

    QTextEdit* box_;
    QTimer* timer_;
    QString text_, tail_;
    qsizetype at_ = 0;
    long escapes_ = 0;
    bool running_ = false;
};

} // namespace viewer
