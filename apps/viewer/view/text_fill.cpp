#include "apps/viewer/view/text_fill.h"

#include "files/view_window.h"

#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QTimer>

namespace viewer {

TextFill::TextFill(QTextEdit* box) : QObject(box), box_(box), timer_(new QTimer(this))
{
    timer_->setInterval(0);
    connect(timer_, &QTimer::timeout, this, &TextFill::step);
}

void TextFill::start(QString text, QString tail)
{
    stop();
    // One line end throughout, so a slice never splits a CR LF into two.
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text_ = std::move(text);
    tail_ = std::move(tail);
    at_ = 0;
    escapes_ = files::escapePresses();
    running_ = true;
    box_->document()->setUndoRedoEnabled(false);
    box_->clear();
    step();
    if (running_)
        timer_->start();
}

void TextFill::stop()
{
    if (running_)
        end(false);
}

void TextFill::step()
{
    if (files::escapePresses() != escapes_) {
        end(false, true);
        return;
    }
    qsizetype n = std::min(kSlice, text_.size() - at_);
    if (n > 0 && at_ + n < text_.size() && text_.at(at_ + n - 1).isHighSurrogate())
        ++n; // a pair stays together
    QTextCursor c(box_->document());
    c.movePosition(QTextCursor::End);
    c.insertText(QStringView(text_).mid(at_, n).toString());
    at_ += n;
    if (at_ < text_.size())
        return;
    if (!tail_.isEmpty())
        c.insertText(tail_);
    end(true);
}

void TextFill::end(bool whole, bool byEscape)
{
    timer_->stop();
    running_ = false;
    text_.clear();
    text_.squeeze();
    tail_.clear();
    box_->document()->setUndoRedoEnabled(true);
    box_->moveCursor(QTextCursor::Start);
    emit finished(whole, byEscape);
}

} // namespace viewer
