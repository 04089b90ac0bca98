/*
 * Draws a list of text rows with small pictures and keeps three things about them apart: which row
 * is selected, which rows are marked, and the first row shown. RemoveItem and Clear keep the
 * selection and the scroll offset in step with the rows, and changes call update(), so painting
 * happens later from the stored state. A press on a row selects it and toggles its mark; the
 * release that follows reports it through MouseUp. Pictures must be added before the rows that use
 * them, because AddItem checks the picture number at once.
 */
#include "games/conquer/conquer/CustomListBox.h"

#include "platform/fonts.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>

#include <algorithm>

CustomListBox::CustomListBox(QWidget* parent) : QWidget(parent)
{
    setFont(platform::screenFont(QStringLiteral("Verdana"), 7.5));
    setFocusPolicy(Qt::ClickFocus);
    setAutoFillBackground(false);
}

int CustomListBox::rowHeight() const { return QFontMetrics(font()).height() + 2; }

// Counts whole rows and gives at least 1, so a very low widget still scrolls. With rows 14 pixels
// high, a height of 60 gives 59 / 14 = 4.
int CustomListBox::visibleRows() const { return std::max(1, (height() - 1) / rowHeight()); }

void CustomListBox::AddImage(const QImage& picture) { images_.push_back(picture); }

void CustomListBox::AddItem(const QString& text, int pictureIndex)
{
    // A number without a picture is stored as -1, so paintEvent can index images_ with no range
    // check of its own.
    Row row{text, pictureIndex >= 0 && pictureIndex < static_cast<int>(images_.size()) ? pictureIndex : -1, false};
    rows_.push_back(row);
    if (sorted_)
        SortTheList();
    update();
}

void CustomListBox::SortTheList()
{
    // Stable, so rows whose texts differ only in case keep the order they had.
    std::stable_sort(rows_.begin(), rows_.end(),
                     [](const Row& a, const Row& b) { return a.text.toLower() < b.text.toLower(); });
    update();
}

QString CustomListBox::List(int index) const
{
    return index >= 0 && index < LCount() ? rows_[static_cast<std::size_t>(index)].text : QString();
}

void CustomListBox::RemoveItem(int index)
{
    if (index < 0 || index >= LCount())
        return;
    rows_.erase(rows_.begin() + index);
    // The selection stays on the same text: with row 4 selected, removing row 1 leaves selIndex_
    // at 3. Removing the selected row leaves none.
    if (index == selIndex_)
        selIndex_ = -1;
    else if (index < selIndex_)
        --selIndex_;
    clampOffset();
    update();
}

void CustomListBox::Clear()
{
    rows_.clear();
    selIndex_ = -1;
    offset_ = 0;
    update();
}

void CustomListBox::SetSelBoxColor(const QColor& colour)
{
    selBoxColor_ = colour;
    update();
}

std::vector<int> CustomListBox::marked() const
{
    std::vector<int> out;
    for (int i = 0; i < LCount(); ++i)
        if (rows_[static_cast<std::size_t>(i)].marked)
            out.push_back(i);
    return out;
}

bool CustomListBox::isMarked(int row) const
{
    return row >= 0 && row < LCount() && rows_[static_cast<std::size_t>(row)].marked;
}

void CustomListBox::clampOffset()
{
    // Ten rows with four visible allow offsets 0 to 6. The max keeps the upper bound at 0 for a
    // short list, since std::clamp needs its bounds in order.
    offset_ = std::clamp(offset_, 0, std::max(0, LCount() - visibleRows()));
}

void CustomListBox::showRow(int row)
{
    // Scrolls no further than needed: from offset 0 with four visible rows, row 5 gives 5 - 4 + 1
    // = 2 and becomes the last row shown.
    if (row < offset_)
        offset_ = row;
    else if (row >= offset_ + visibleRows())
        offset_ = row - visibleRows() + 1;
    clampOffset();
}

void CustomListBox::MoveUp()
{
    if (selIndex_ <= 0)
        return;
    --selIndex_;
    showRow(selIndex_);
    update();
}

void CustomListBox::MoveDown()
{
    if (selIndex_ < 0 || selIndex_ >= LCount() - 1)
        return;
    ++selIndex_;
    showRow(selIndex_);
    update();
}

void CustomListBox::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), Qt::white);
    const int h = rowHeight();
    const int listWidth = trackLeft() - 1;
    for (int i = offset_; i < LCount() && (i - offset_) * h < height(); ++i) {
        const Row& row = rows_[static_cast<std::size_t>(i)];
        const int y = (i - offset_) * h;
        if (i == selIndex_)
            p.fillRect(0, y, listWidth, h, selBoxColor_);
        int x = 3;
        if (row.picture >= 0) {
            p.drawImage(QRect(3, y + 1, h - 2, h - 2), images_[static_cast<std::size_t>(row.picture)]);
            x = h + 4;
        }
        QFont f = font();
        f.setBold(row.marked);
        p.setFont(f);
        p.setPen(palette().color(QPalette::WindowText));
        p.drawText(QRect(x, y, listWidth - x, h), Qt::AlignVCenter | Qt::AlignLeft,
                   (row.marked ? QStringLiteral("\u2713 ") : QString()) + row.text);
    }
    // The track and its thumb.
    p.fillRect(trackLeft(), 0, kTrackWidth, height(), palette().color(QPalette::Button));
    p.setPen(palette().color(QPalette::Light));
    p.drawRect(trackLeft(), 0, kTrackWidth - 1, height() - 1);
    const int overflow = LCount() - visibleRows();
    const int travel = height() - kThumbHeight - 2;
    // The thumb's top runs from 1 to 1 + travel: with travel 80, overflow 4 and offset_ 1 it is
    // 21. A list that fits keeps it at 1.
    const int top = overflow > 0 ? 1 + travel * offset_ / overflow : 1;
    p.fillRect(trackLeft() + 1, top, kTrackWidth - 2, kThumbHeight, palette().color(QPalette::Base));
}

void CustomListBox::mousePressEvent(QMouseEvent* event)
{
    const QPointF pos = event->position();
    if (pos.x() >= trackLeft()) {
        const int overflow = LCount() - visibleRows();
        const int travel = height() - kThumbHeight - 2;
        // Turns the thumb formula of paintEvent round, from a height to an offset; the travel test
        // keeps the division from zero.
        if (overflow > 0 && travel > 0)
            offset_ = std::clamp(static_cast<int>((pos.y() - 1) * overflow / travel), 0, overflow);
        update();
        return;
    }
    selIndex_ = offset_ + static_cast<int>(pos.y()) / rowHeight();
    if (selIndex_ < LCount()) {
        Row& row = rows_[static_cast<std::size_t>(selIndex_)];
        row.marked = !row.marked;
    }
    update();
}

void CustomListBox::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->position().x() >= trackLeft())
        return;
    const int button = event->button() == Qt::RightButton ? 2 : (event->button() == Qt::MiddleButton ? 4 : 1);
    const int shift = (event->modifiers() & Qt::ShiftModifier ? 1 : 0) | (event->modifiers() & Qt::ControlModifier ? 2 : 0) |
                      (event->modifiers() & Qt::AltModifier ? 4 : 0);
    emit MouseUp(button, shift, selIndex_);
}

void CustomListBox::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Up)
        MoveUp();
    else if (event->key() == Qt::Key_Down)
        MoveDown();
    else
        QWidget::keyPressEvent(event);
}

void CustomListBox::wheelEvent(QWheelEvent* event)
{
    offset_ -= event->angleDelta().y() / 120;
    clampOffset();
    update();
}
