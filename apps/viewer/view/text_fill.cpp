#include "apps/viewer/view/text_fill.h"

#include "apps/viewer/view/engine/text_views.h"
#include "apps/viewer/view/text_document.h"
#include "files/view_window.h"
#include "platform/pace.h"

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
    auto shown = shownText(text);
    text.clear();
    text_ = std::move(shown.text);
    broken_ = shown.broken;
    begin(std::move(tail));
}

void TextFill::start(std::shared_ptr<const files::RtfDocument> rich, QString tail)
{
    stop();
    rich_ = std::move(rich);
    broken_ = false;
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
    doc_ = new QTextDocument(box_);
    doc_->setUndoRedoEnabled(false);
    doc_->setDefaultFont(box_->font());
    // The first piece goes in before the box shows the document, so the
    // box's cursor stays at the top while the rest goes in after it.
    const bool done = putPiece(kFirstPiece);
    box_->setDocument(doc_);
    if (shown_ && shown_ != doc_)
        shown_->deleteLater();
    shown_ = doc_;
    box_->moveCursor(QTextCursor::Start);
    count_ = doc_->characterCount();
    if (done)
        step(); // only the tail is left
    else
        timer_->start();
}

void TextFill::stop()
{
    if (!running_)
        return;
    timer_->stop();
    running_ = false;
    doc_ = nullptr;
    text_.clear();
    rich_.reset();
    tail_.clear();
    emit finished(false, false);
}

bool TextFill::putPiece(qsizetype chars)
{
    QTextCursor c(doc_);
    c.movePosition(QTextCursor::End);
    if (rich_) {
        const std::size_t last = std::min(block_ + std::size_t(chars < kPiece ? 10 : kBlockPiece), rich_->blocks.size());
        // One edit for the document's layout, not one per paragraph and run.
        c.beginEditBlock();
        appendRichBlocks(*doc_, *rich_, box_->font(), block_, last, fresh_, &broken_);
        c.endEditBlock();
        block_ = last;
        return block_ == rich_->blocks.size();
    }
    // A piece ends after a line end, so no line is laid out twice; the shown
    // text has one at least every kLongLine + 1 characters.
    qsizetype n = std::min(chars, text_.size() - at_);
    if (at_ + n < text_.size()) {
        const qsizetype lineEnd = text_.indexOf(u'\n', at_ + n - 1);
        if (lineEnd >= 0 && lineEnd - (at_ + n) < kLongLine)
            n = lineEnd + 1 - at_;
        else if (text_.at(at_ + n - 1).isHighSurrogate())
            ++n; // a pair stays together
    }
    c.insertText(QStringView(text_).mid(at_, n).toString());
    at_ += n;
    return at_ == text_.size();
}

void TextFill::step()
{
    if (files::escapePresses() != escapes_) {
        end(false, true);
        return;
    }
    // Another view took the box or emptied it: what is left is not wanted.
    if (box_->document() != doc_ || doc_->characterCount() != count_) {
        stop();
        return;
    }
    // Pieces until the turn's time is up; a clock that stands still (tests)
    // still ends the turn at its most.
    const qint64 until = platform::clock().nowMs() + kTurnMs;
    const qsizetype atMost = at_ + kSlice;
    const std::size_t blocksAtMost = block_ + kBlocks;
    bool done = false;
    do {
        done = putPiece();
    } while (!done && platform::clock().nowMs() < until && at_ < atMost && block_ < blocksAtMost);
    count_ = doc_->characterCount();
    if (!done)
        return;
    if (!tail_.isEmpty()) {
        QTextCursor c(doc_);
        c.movePosition(QTextCursor::End);
        c.insertText(tail_);
    }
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
    doc_->setUndoRedoEnabled(true);
    doc_ = nullptr;
    emit finished(whole, byEscape);
}

} // namespace viewer
