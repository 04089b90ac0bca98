#include "apps/viewer/view/text_fill.h"

#include "apps/viewer/view/text_document.h"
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
    // One line end throughout, so a part never splits a CR LF into two.
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text_ = std::move(text);
    begin(std::move(tail));
}

void TextFill::start(std::shared_ptr<const files::RtfDocument> rich, QString tail)
{
    stop();
    rich_ = std::move(rich);
    begin(std::move(tail));
}

void TextFill::begin(QString tail)
{
    tail_ = std::move(tail);
    at_ = 0;
    block_ = 0;
    fresh_ = true;
    escapes_ = files::escapePresses();
    running_ = true;
    box_->clear();
    doc_ = new QTextDocument(box_);
    doc_->setUndoRedoEnabled(false);
    doc_->setDefaultFont(box_->font());
    step();
    if (running_)
        timer_->start();
}

void TextFill::stop()
{
    if (!running_)
        return;
    timer_->stop();
    running_ = false;
    delete doc_;
    doc_ = nullptr;
    text_.clear();
    rich_.reset();
    emit finished(false, false);
}

void TextFill::step()
{
    if (files::escapePresses() != escapes_) {
        end(false, true);
        return;
    }
    QTextCursor c(doc_);
    c.movePosition(QTextCursor::End);
    bool done = false;
    if (rich_) {
        const std::size_t last = std::min(block_ + kBlocks, rich_->blocks.size());
        appendRichBlocks(*doc_, *rich_, box_->font(), block_, last, fresh_);
        block_ = last;
        done = block_ == rich_->blocks.size();
        c.movePosition(QTextCursor::End);
    } else {
        qsizetype n = std::min(kSlice, text_.size() - at_);
        if (n > 0 && at_ + n < text_.size() && text_.at(at_ + n - 1).isHighSurrogate())
            ++n; // a pair stays together
        c.insertText(QStringView(text_).mid(at_, n).toString());
        at_ += n;
        done = at_ == text_.size();
    }
    if (!done)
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
    rich_.reset();
    tail_.clear();
    // The box takes the document; the one it showed before from us goes.
    doc_->setUndoRedoEnabled(true);
    box_->setDocument(doc_);
    if (shown_ && shown_ != doc_)
        shown_->deleteLater();
    shown_ = doc_;
    doc_ = nullptr;
    box_->moveCursor(QTextCursor::Start);
    emit finished(whole, byEscape);
}

} // namespace viewer
