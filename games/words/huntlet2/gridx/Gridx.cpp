/*
 * Paints a gridx::GridxModel as a Qt widget and turns mouse and key input into changes of that
 * model. Texts, cell colours and the current cell live in the model; the widget holds the cell
 * sizes in twips, the line colours, the font and one line edit shared by all cells. The setters
 * here store a value and then ask for a repaint, through relayout() where sizes are affected. An
 * in-place edit runs from startEdit, which takes the highlight off, to eventFilter, which stores
 * or drops the text and highlights the cell again.
 */
#include "games/words/huntlet2/gridx/Gridx.h"

#include "platform/colour.h"
#include "platform/fonts.h"
#include "platform/property_bag.h"
#include "platform/units.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>

namespace {

using platform::kTwipsPerPixel;

QColor toColour(gridx::Colour c)
{
    return platform::toQColor(static_cast<platform::Colour>(c));
}

} // namespace

// The edit box must exist before relayout(), which hides it. Its event filter is what gives Enter
// and Esc their meaning during an edit.
Gridx::Gridx(QWidget* parent) : QWidget(parent)
{
    setFocusPolicy(Qt::ClickFocus);
    cellFont_ = platform::screenFont(QStringLiteral("MS Sans Serif"), 8);
    editBox_ = new QLineEdit(this);
    editBox_->hide();
    editBox_->installEventFilter(this);
    model_.resetColours();
    relayout();
}

// The extra pixel holds the closing line at the right and bottom edges. Multiplying before
// dividing keeps a column's fraction of a pixel from being lost once per column.
QSize Gridx::surfaceSize() const
{
    return {1 + colsWidth_ * Cols() / kTwipsPerPixel, 1 + rowsHeight_ * Rows() / kTwipsPerPixel};
}

// An open edit box was placed by the old cell sizes, and a new row or column count also clears the
// model's current cell, so the edit is dropped.
void Gridx::relayout()
{
    editBox_->hide();
    updateGeometry();
    update();
}

void Gridx::SetRows(int rows)
{
    model_.setRows(rows);
    relayout();
}

void Gridx::SetCols(int cols)
{
    model_.setCols(cols);
    relayout();
}

// A size below 1 becomes 1, which keeps cellAt from dividing by zero.
void Gridx::SetRowsHeight(int twips)
{
    rowsHeight_ = twips < 1 ? 1 : twips;
    relayout();
}

void Gridx::SetColsWidth(int twips)
{
    colsWidth_ = twips < 1 ? 1 : twips;
    relayout();
}

void Gridx::SetGridInset(bool on)
{
    inset_ = on;
    update();
}

void Gridx::SetGridColor1(gridx::Colour c)
{
    gridColor1_ = c;
    update();
}

void Gridx::SetGridColor2(gridx::Colour c)
{
    gridColor2_ = c;
    update();
}

void Gridx::SetBackColor(gridx::Colour c)
{
    model_.setBackColor(c);
    update();
}

// Takes over the new font but keeps the size in use, so the size is read before cellFont_ is
// replaced.
void Gridx::SetFont(const QFont& font)
{
    const double points = FontSize();
    cellFont_ = platform::withPoints(font, points);
    update();
}

double Gridx::FontSize() const
{
    return platform::fontPoints(cellFont_);
}

void Gridx::SetFontSize(double points)
{
    if (points > 0)
        cellFont_ = platform::withPoints(cellFont_, points);
    update();
}

void Gridx::WriteCell(int r, int c, const QString& s, gridx::Colour k1, gridx::Colour k2)
{
    if (model_.WriteCell(r, c, s.toStdString(), k1, k2))
        update();
}

void Gridx::CellBackColor(int r, int c, gridx::Colour k2)
{
    model_.CellBackColor(r, c, k2);
    update();
}

void Gridx::CellForeColor(int r, int c, gridx::Colour k1)
{
    model_.CellForeColor(r, c, k1);
    update();
}

void Gridx::Cls()
{
    model_.Cls();
    editBox_->hide();
    update();
}

// Repaints although it writes a file: the model first takes the highlight off the current cell, so
// that the cell's own colours are saved.
bool Gridx::Save2File(const QString& path)
{
    const bool ok = bool(model_.Save2File(path.toStdString()));
    update();
    return ok;
}

void Gridx::LoadFromFile(const QString& path)
{
    model_.LoadFromFile(path.toStdString());
    update();
}

void Gridx::ReadProperties(const platform::PropertyBag& bag)
{
    // Read in the control's key order, each with its default.
    mousePointer_ = bag.read(QStringLiteral("MousePointer"), 0).toInt();
    model_.setRows(bag.read(QStringLiteral("Rows"), 5).toInt());
    model_.setCols(bag.read(QStringLiteral("Cols"), 5).toInt());
    rowsHeight_ = std::max(1, bag.read(QStringLiteral("RowsHeight"), 100).toInt());
    colsWidth_ = std::max(1, bag.read(QStringLiteral("ColsWidth"), 100).toInt());
    inset_ = bag.read(QStringLiteral("GridInset"), false).toBool();
    gridColor1_ = bag.read(QStringLiteral("GridColor1"), 0).toLongLong();
    gridColor2_ = bag.read(QStringLiteral("GridColor2"), 0).toLongLong();
    model_.setHighlightColor(bag.read(QStringLiteral("HighlightColor"), 0).toLongLong());
    cellFont_.setBold(bag.read(QStringLiteral("FontBold"), false).toBool());
    cellFont_.setItalic(bag.read(QStringLiteral("FontItalic"), false).toBool());
    // The size is applied last, so a stored FontSize wins over the size inside a stored Font; a
    // size of zero or less becomes 8. A valid Font also replaces the bold and italic flags set
    // above.
    const double points = bag.read(QStringLiteral("FontSize"), 8.0).toDouble();
    const QVariant font = bag.read(QStringLiteral("Font"));
    if (font.canConvert<QFont>() && font.isValid())
        cellFont_ = font.value<QFont>();
    cellFont_ = platform::withPoints(cellFont_, points > 0 ? points : 8.0);
    model_.setForeColor(bag.read(QStringLiteral("ForeColor"), static_cast<qlonglong>(gridx::kWindowText)).toLongLong());
    model_.setBackColor(bag.read(QStringLiteral("BackColor"), static_cast<qlonglong>(gridx::kWindowBackground)).toLongLong());
    // Must follow ForeColor and BackColor, since it fills every cell with them.
    model_.resetColours();
    relayout();
}

void Gridx::WriteProperties(platform::PropertyBag& bag) const
{
    bag.write(QStringLiteral("MousePointer"), mousePointer_, 0);
    bag.write(QStringLiteral("Rows"), Rows(), 5);
    bag.write(QStringLiteral("Cols"), Cols(), 5);
    bag.write(QStringLiteral("RowsHeight"), rowsHeight_, 100);
    bag.write(QStringLiteral("ColsWidth"), colsWidth_, 100);
    bag.write(QStringLiteral("GridInset"), inset_, false);
    bag.write(QStringLiteral("GridColor1"), static_cast<qlonglong>(gridColor1_), 0LL);
    bag.write(QStringLiteral("GridColor2"), static_cast<qlonglong>(gridColor2_), 0LL);
    bag.write(QStringLiteral("HighlightColor"), static_cast<qlonglong>(model_.highlightColor()), 0LL);
    bag.write(QStringLiteral("FontBold"), cellFont_.bold(), false);
    bag.write(QStringLiteral("FontItalic"), cellFont_.italic(), false);
    // The size is always stored.
    bag.writeAlways(QStringLiteral("FontSize"), FontSize());
    bag.writeAlways(QStringLiteral("Font"), cellFont_);
    bag.write(QStringLiteral("ForeColor"), static_cast<qlonglong>(model_.foreColor()), static_cast<qlonglong>(gridx::kWindowText));
    bag.write(QStringLiteral("BackColor"), static_cast<qlonglong>(model_.backColor()), static_cast<qlonglong>(gridx::kWindowBackground));
}

// In the returned point x is the column and y the row, the reverse of the model's order. Negative
// pixels are refused first because integer division rounds towards zero and would put a point just
// left of the grid in column 0.
QPoint Gridx::cellAt(const QPoint& pixel) const
{
    if (pixel.x() < 0 || pixel.y() < 0)
        return {-1, -1};
    const int c = pixel.x() * kTwipsPerPixel / colsWidth_;
    const int r = pixel.y() * kTwipsPerPixel / rowsHeight_;
    if (!model_.slotOf(r, c))
        return {-1, -1};
    return {c, r};
}

void Gridx::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), toColour(model_.backColor()));
    const double cw = colsWidth_ / double(kTwipsPerPixel), rh = rowsHeight_ / double(kTwipsPerPixel);
    // The cell's fill leaves a border free for the lines: one pixel, or two when the second set of
    // lines is drawn.
    const int inset = inset_ ? 2 : 1;
    p.setFont(cellFont_);
    for (int r = 0; r < Rows(); ++r)
        for (int c = 0; c < Cols(); ++c) {
            const QRectF cell(c * cw, r * rh, cw, rh);
            const QRectF inner = cell.adjusted(inset, inset, -inset, -inset);
            p.fillRect(inner, toColour(model_.cellBack(r, c)));
            p.setPen(toColour(model_.cellFore(r, c)));
            p.drawText(cell, Qt::AlignCenter | Qt::TextDontClip, ReadCell(r, c));
        }
    p.setPen(toColour(gridColor1_));
    // Draws one line more than there are columns, so the last cell is closed too. Lines come after
    // the cells and so lie over text that runs out of its cell.
    for (int i = 0; i <= Cols(); ++i)
        p.drawLine(QPointF(i * cw, 0), QPointF(i * cw, Rows() * rh));
    for (int j = 0; j <= Rows(); ++j)
        p.drawLine(QPointF(0, j * rh), QPointF(Cols() * cw, j * rh));
    if (inset_) {
        p.setPen(toColour(gridColor2_));
        for (int i = 0; i <= Cols(); ++i)
            p.drawLine(QPointF(i * cw + 1, 0), QPointF(i * cw + 1, Rows() * rh));
        for (int j = 0; j <= Rows(); ++j)
            p.drawLine(QPointF(0, j * rh + 1), QPointF(Cols() * cw, j * rh + 1));
    }
}

void Gridx::mouseReleaseEvent(QMouseEvent* event)
{
    const QPoint cell = cellAt(event->position().toPoint());
    if (cell.x() < 0)
        return;
    model_.selectCell(cell.y(), cell.x());
    update();
    // The button is sent as 2 for right, 4 for middle and 1 for any other. The signal gives column
    // before row, while selectCell takes row before column.
    emit MouseUp(event->button() == Qt::RightButton ? 2 : event->button() == Qt::MiddleButton ? 4 : 1, 0, cell.x(),
                 cell.y());
}

void Gridx::keyPressEvent(QKeyEvent* event)
{
    int code = 0;
    switch (event->key()) {
    case Qt::Key_F2:
        // Returns at once, because the hide() further down would close the box just opened. F2
        // therefore emits no KeyDown.
        startEdit();
        return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Down: code = 40; break;
    case Qt::Key_Up: code = 38; break;
    case Qt::Key_Left: code = 37; break;
    case Qt::Key_Right: code = 39; break;
    case Qt::Key_Home: code = 36; break;
    case Qt::Key_End: code = 35; break;
    default: code = event->key() < 0x1000000 ? event->key() : 0; break;
    }
    if (code >= 35 && code <= 40)
        model_.navigate(static_cast<gridx::Key>(code));
    editBox_->hide(); // a key handled here drops an open edit
    update();
    emit KeyDown(code, 0);
}

// Does nothing without a current cell, or when that cell is disabled or marked as a picture. The
// highlight comes off first, but the colours saved with it stay in the model, where storeEdit
// needs them.
void Gridx::startEdit()
{
    if (!model_.canEditCurrent())
        return;
    const int r = model_.curRow(), c = model_.curCol();
    model_.DeHighlightCell(r, c);
    const int d = inset_ ? 2 : 1;
    const QString text = ReadCell(r, c);
    const int width = std::max(colsWidth_ / kTwipsPerPixel, QFontMetrics(cellFont_).horizontalAdvance(text) + 6);
    editBox_->setGeometry(c * colsWidth_ / kTwipsPerPixel + d, r * rowsHeight_ / kTwipsPerPixel + d, width,
                        rowsHeight_ / kTwipsPerPixel);
    editBox_->setFont(cellFont_);
    editBox_->setText(text);
    editBox_->selectAll();
    editBox_->show();
    editBox_->setFocus();
    update();
}

// Sees the edit box's key presses before the box does. Returning true ends the key's way, so Enter
// does not also reach keyPressEvent and move the current cell down.
bool Gridx::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == editBox_ && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Escape) {
            editBox_->hide();
            model_.HighlightCell(model_.curRow(), model_.curCol());
            setFocus();
            update();
            return true;
        }
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            editBox_->hide();
            model_.storeEdit(editBox_->text().toStdString());
            setFocus();
            update();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}
