#include "games/sudoku/window/SudokuBoard.h"

#include "platform/fonts.h"
#include "platform/geometry.h"

#include <qdrawutil.h>
#include <QFontMetricsF>
#include <QHelpEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionGroupBox>
#include <QToolTip>

#include <cmath>

namespace sudokuboard {

namespace {

// Below this a squeezed text no longer reads well; it is cut instead.
constexpr double kMinSqueeze = 0.75;

// Where and how a cell's text goes inside its rectangle (device pixels).
struct TextPlace {
    std::optional<QPointF> at; // top left from the cell's corner
    Qt::Alignment align = Qt::AlignCenter;
    double padding = 2;        // kept clear inside the frame on each side
};

// Draws `text` into `box`, squeezed to its width when it is wider.
void drawFitted(QPainter& p, const QRectF& box, Qt::Alignment align, const QString& text)
{
    const double f = textSqueeze(p.font(), p.device(), text, box.width());
    if (f >= 1) {
        p.drawText(box, static_cast<int>(align) | Qt::TextDontClip, text);
        return;
    }
    p.save();
    if (f <= 0) p.setClipRect(box, Qt::IntersectClip);
    const double use = f > 0 ? f : kMinSqueeze;
    p.translate(box.left(), 0);
    p.scale(use, 1);
    const Qt::Alignment vertical = align & Qt::AlignVertical_Mask;
    p.drawText(QRectF(0, box.top(), box.width() / use, box.height()), static_cast<int>(vertical | Qt::AlignLeft),
               text);
    p.restore();
}

void paintCell(QPainter& p, const QRectF& r, const CellPaint& c, const QPalette& palette, const QColor& line,
               int linePen, const TextPlace& place, double scale)
{
    if (c.back.isValid()) p.fillRect(r, c.back);
    switch (c.frame) {
    case CellPaint::Frame::Sunken:
        qDrawShadePanel(&p, r.toRect(), palette, true, 1);
        break;
    case CellPaint::Frame::Flat:
        qDrawPlainRect(&p, r.toRect(), c.fore, 1);
        break;
    case CellPaint::Frame::Outline: {
        p.save();
        p.setPen(QPen(line, linePen, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
        p.setBrush(Qt::NoBrush);
        p.drawRect(r);
        p.restore();
        break;
    }
    case CellPaint::Frame::None:
        break;
    }
    if (c.text.isEmpty()) return;
    p.setPen(c.fore);
    if (place.at) {
        const QPointF at = r.topLeft() + *place.at * scale;
        drawFitted(p, QRectF(at, QPointF(r.right() - place.padding, r.bottom())), Qt::AlignLeft | Qt::AlignTop,
                   c.text);
    } else {
        drawFitted(p, r.adjusted(place.padding, 1, -place.padding, -1), place.align, c.text);
    }
}

QRectF toDevice(const QRectF& r, double scale)
{
    return {r.x() * scale, r.y() * scale, r.width() * scale, r.height() * scale};
}

// Index 1 to 9 along one axis, 0 on a gap or outside.
int axisIndex(double t, double size, double gap)
{
    if (t < 0 || size <= 0) return 0;
    const double stride = 3 * size + gap;
    const int block = static_cast<int>(std::floor(t / stride));
    if (block > 2) return 0;
    const double within = t - block * stride;
    if (within >= 3 * size) return 0;
    return block * 3 + static_cast<int>(std::floor(within / size)) + 1;
}

} // namespace

double textSqueeze(const QFont& font, const QPaintDevice* device, const QString& text, double width)
{
    const QFontMetricsF fm(font, device);
    const double need = fm.horizontalAdvance(text);
    if (need <= width + 0.01) return 1;
    const double f = width / need;
    return f >= kMinSqueeze ? f : 0;
}

QRectF cellRect(const GridLayout& layout, int cell)
{
    const int r = sudoku::rowOf(cell) - 1, c = sudoku::colOf(cell) - 1;
    return {layout.origin.x() + c * layout.cell.width() + (c / 3) * layout.blockGap,
            layout.origin.y() + r * layout.cell.height() + (r / 3) * layout.blockGap, layout.cell.width(),
            layout.cell.height()};
}

int cellAt(const GridLayout& layout, QPointF point)
{
    const int col = axisIndex(point.x() - layout.origin.x(), layout.cell.width(), layout.blockGap);
    const int row = axisIndex(point.y() - layout.origin.y(), layout.cell.height(), layout.blockGap);
    return col && row ? sudoku::cellOf(row, col) : 0;
}

void paintGrid(QPainter& p, const GridLayout& layout, const std::function<CellPaint(int cell)>& look,
               const QPalette& palette)
{
    p.save();
    p.setFont(layout.font);
    TextPlace place;
    place.at = layout.textAt;
    for (int cell = 1; cell <= 81; ++cell)
        paintCell(p, toDevice(cellRect(layout, cell), layout.scale), look(cell), palette, layout.line, layout.linePen,
                  place, layout.scale);
    if (layout.blockPen > 0) {
        p.setPen(QPen(layout.line, layout.blockPen, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
        p.setBrush(Qt::NoBrush);
        for (int br = 0; br < 3; ++br)
            for (int bc = 0; bc < 3; ++bc) {
                const QRectF first = cellRect(layout, sudoku::cellOf(3 * br + 1, 3 * bc + 1));
                const QRectF last = cellRect(layout, sudoku::cellOf(3 * br + 3, 3 * bc + 3));
                p.drawRect(toDevice(QRectF(first.topLeft(), last.bottomRight()), layout.scale));
            }
    }
    p.restore();
}

void paintPrintedGrid(QPainter& p, double scale, const sudoku::SudokuGrid& grid, const PrintedGrid& where,
                      const QFont& font)
{
    GridLayout layout;
    layout.origin = {where.left, where.top};
    layout.cell = {where.side, where.side};
    layout.scale = scale;
    layout.linePen = 1;
    layout.blockPen = 6;
    layout.textAt = QPointF(150, 150);
    layout.font = font;
    const QColor grey(192, 192, 192);
    paintGrid(
        p, layout,
        [&](int cell) {
            CellPaint c;
            c.fore = Qt::black;
            const bool shaded = where.solution && grid.given(cell);
            c.frame = shaded ? CellPaint::Frame::None : CellPaint::Frame::Outline;
            if (shaded) c.back = grey;
            if (grid.hasValue(cell) && (where.solution || grid.given(cell))) c.text = QString::number(grid.value(cell));
            return c;
        },
        QPalette());
}

// ---- the window's grid ----------------------------------------------------------

SudokuGridView::SudokuGridView(QWidget* parent) : QWidget(parent)
{
    // Boxes of 345 by 315 twips; the 3 by 3 blocks stand 45 twips apart.
    layout_.cell = QSizeF(platform::twipsToPixelsRounded(345), platform::twipsToPixelsRounded(315));
    layout_.blockGap = platform::twipsToPixelsRounded(45);
    layout_.font = platform::screenFont(QStringLiteral("Courier New"), 11.4, true);
    resize(static_cast<int>(9 * layout_.cell.width() + 2 * layout_.blockGap),
           static_cast<int>(9 * layout_.cell.height() + 2 * layout_.blockGap));
    setFont(layout_.font);
}

QRect SudokuGridView::cellRect(int cell) const { return sudokuboard::cellRect(layout_, cell).toRect(); }

int SudokuGridView::cellAt(QPoint point) const { return sudokuboard::cellAt(layout_, point); }

QString SudokuGridView::cellText(int cell) const { return look_ ? look_(cell).text : QString(); }

QStringList SudokuGridView::cutTexts() const
{
    QStringList cut;
    for (int cell = 1; cell <= 81; ++cell) {
        const QString text = cellText(cell);
        if (!text.isEmpty() && textSqueeze(layout_.font, this, text, cellRect(cell).width() - 4) <= 0)
            cut << QStringLiteral("Cell %1 \"%2\"").arg(cell).arg(text);
    }
    return cut;
}

bool SudokuGridView::event(QEvent* event)
{
    if (event->type() == QEvent::ToolTip) {
        const auto* help = static_cast<QHelpEvent*>(event);
        const int cell = cellAt(help->pos());
        if (cell) {
            QToolTip::showText(help->globalPos(), QString::number(cell), this, cellRect(cell));
        } else {
            QToolTip::hideText();
            event->ignore();
        }
        return true;
    }
    return QWidget::event(event);
}

void SudokuGridView::paintEvent(QPaintEvent*)
{
    if (!look_) return;
    QPainter p(this);
    paintGrid(p, layout_, look_, palette());
}

void SudokuGridView::mouseReleaseEvent(QMouseEvent* event)
{
    if (const int cell = cellAt(event->position().toPoint()))
        emit cellReleased(cell, event->button() == Qt::RightButton ? 2 : 1);
}

void SudokuGridView::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (const int cell = cellAt(event->position().toPoint())) emit cellDoubleClicked(cell);
}

// ---- the candidate panel -----------------------------------------------------------

namespace {

// Places inside "Choices for a Cell" and inside each box frame, in twips.
constexpr std::array<int, 3> kFrameCols = {90, 2844, 5592}, kFrameRows = {210, 1380, 2550};
constexpr int kFrameWidth = 2745, kFrameHeight = 1155;
constexpr std::array<int, 3> kLabelCols = {120, 960, 1800}, kLabelRows = {270, 525, 780};
constexpr int kLabelWidth = 840, kLabelHeight = 255;

int pixels(int twips) { return platform::twipsToPixelsRounded(twips); }

// Which of three places of `size` starting at `starts` (twips) holds `x` (pixels): 0 to 2, -1 for none.
int slotAt(int x, const std::array<int, 3>& starts, int size)
{
    for (int i = 2; i >= 0; --i) {
        const int left = pixels(starts[static_cast<std::size_t>(i)]);
        if (x >= left) return x < left + pixels(size) ? i : -1;
    }
    return -1;
}

// The k-th cell of a box (0 to 8, row by row) and back.
int placeInBox(int cell) { return 3 * ((sudoku::rowOf(cell) - 1) % 3) + (sudoku::colOf(cell) - 1) % 3; }

} // namespace

CandidatePanel::CandidatePanel(QWidget* parent) : QWidget(parent)
{
    setFont(platform::screenFont(QStringLiteral("Courier New"), 8.4));
}

void CandidatePanel::setFrameBack(const QColor& c)
{
    frameBack_ = c;
    update();
}

QRect CandidatePanel::boxRect(int box) const
{
    if (box < 1 || box > 9) return {};
    return platform::twipsRect(kFrameCols[static_cast<std::size_t>((box - 1) % 3)],
                               kFrameRows[static_cast<std::size_t>((box - 1) / 3)], kFrameWidth, kFrameHeight);
}

QRect CandidatePanel::cellRect(int cell) const
{
    if (cell < 1 || cell > 81) return {};
    const int k = placeInBox(cell);
    const QRect label = platform::twipsRect(kLabelCols[static_cast<std::size_t>(k % 3)],
                                            kLabelRows[static_cast<std::size_t>(k / 3)], kLabelWidth, kLabelHeight);
    return label.translated(boxRect(sudoku::boxOf(cell)).topLeft());
}

int CandidatePanel::boxAt(QPoint point) const
{
    const int col = slotAt(point.x(), kFrameCols, kFrameWidth), row = slotAt(point.y(), kFrameRows, kFrameHeight);
    return col < 0 || row < 0 ? 0 : 3 * row + col + 1;
}

int CandidatePanel::cellAt(QPoint point) const
{
    const int box = boxAt(point);
    if (!box) return 0;
    const QPoint local = point - boxRect(box).topLeft();
    const int col = slotAt(local.x(), kLabelCols, kLabelWidth), row = slotAt(local.y(), kLabelRows, kLabelHeight);
    if (col < 0 || row < 0) return 0;
    return sudoku::kIndex.boxCell[static_cast<std::size_t>(box)][static_cast<std::size_t>(3 * row + col)];
}

QString CandidatePanel::cellText(int cell) const { return look_ ? look_(cell).text : QString(); }

QString CandidatePanel::toolTipFor(int cell) const
{
    return QStringLiteral("Cell %1, Choices=%2").arg(cell).arg(cellText(cell));
}

QStringList CandidatePanel::cutTexts() const
{
    QStringList cut;
    for (int cell = 1; cell <= 81; ++cell) {
        const QString text = cellText(cell);
        if (!text.isEmpty() && textSqueeze(font(), this, text, cellRect(cell).width() - 4) <= 0)
            cut << QStringLiteral("Cell %1 \"%2\"").arg(cell).arg(text);
    }
    return cut;
}

bool CandidatePanel::event(QEvent* event)
{
    if (event->type() == QEvent::ToolTip) {
        const auto* help = static_cast<QHelpEvent*>(event);
        const int cell = cellAt(help->pos());
        if (cell) {
            QToolTip::showText(help->globalPos(), toolTipFor(cell), this, cellRect(cell));
        } else {
            QToolTip::hideText();
            event->ignore();
        }
        return true;
    }
    return QWidget::event(event);
}

void CandidatePanel::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    for (int box = 1; box <= 9; ++box) {
        const QRect r = boxRect(box);
        if (frameBack_.isValid()) p.fillRect(r, frameBack_);
        // The style places a group box's title from the option's origin.
        p.save();
        p.translate(r.topLeft());
        QStyleOptionGroupBox opt;
        opt.initFrom(this);
        opt.rect = QRect(QPoint(0, 0), r.size());
        opt.text = QStringLiteral("Box#%1").arg(box);
        opt.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
        opt.activeSubControls = QStyle::SC_None;
        opt.lineWidth = 1;
        opt.midLineWidth = 0;
        opt.textAlignment = Qt::AlignLeft;
        opt.textColor = palette().color(QPalette::WindowText);
        opt.features = QStyleOptionFrame::None;
        style()->drawComplexControl(QStyle::CC_GroupBox, &opt, &p, this);
        p.restore();
    }
    if (!look_) return;
    TextPlace place;
    place.align = Qt::AlignLeft | Qt::AlignVCenter;
    for (int cell = 1; cell <= 81; ++cell)
        paintCell(p, cellRect(cell), look_(cell), palette(), Qt::black, 1, place, 1);
}

void CandidatePanel::mouseReleaseEvent(QMouseEvent* event)
{
    const QPoint at = event->position().toPoint();
    if (const int cell = cellAt(at)) emit cellReleased(cell);
    else if (const int box = boxAt(at)) emit boxReleased(box);
}

} // namespace sudokuboard
