// The sudoku grid and the candidate panel, painted from the engine's state.
//
// paintGrid() draws the 81 cells of a grid through a QPainter: each cell's
// look comes from a callback, the places from a GridLayout in layout units
// (pixels on screen, twips on paper) and a scale to device pixels. The
// window's grid and both printed grids go through it, so screen and paper
// cannot drift apart. Text that would not fit its cell is squeezed to the
// cell's width rather than cut.
//
// SudokuGridView and CandidatePanel are single widgets: they paint every cell
// and find the cell under the mouse by arithmetic on the layout, and give each
// cell its own tooltip. They hold no state of their own beyond the look
// callback; the window calls update() when the engine's state changed.
#pragma once

#include "games/sudoku/engine/SudokuGrid.h"

#include <QColor>
#include <QFont>
#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <array>
#include <functional>
#include <optional>

class QPaintDevice;
class QPainter;
class QPalette;

namespace sudokuboard {

// How one cell looks.
struct CellPaint {
    enum class Frame {
        Sunken,  // the 3-D look of a grid box
        Flat,    // a single line in the text colour
        Outline, // a single line in the layout's line colour
        None,    // no frame
    };
    QString text;
    QColor back; // invalid: nothing is filled
    QColor fore;
    Frame frame = Frame::Sunken;
};

// Where the cells go, in layout units; `scale` turns them into device pixels.
// Pen widths are in device pixels.
struct GridLayout {
    QPointF origin;             // top left of cell 1
    QSizeF cell;                // size of one cell
    double blockGap = 0;        // space between two 3 by 3 blocks
    double scale = 1;           // device pixels per layout unit
    int linePen = 1;            // outlines of cells
    int blockPen = 0;           // outlines of the 3 by 3 blocks; 0 draws none
    std::optional<QPointF> textAt; // the text's top left from the cell's corner; none: centred
    QFont font;
    QColor line = Qt::black;
};

// The cell's rectangle in layout units (cell 1 to 81, row by row).
QRectF cellRect(const GridLayout& layout, int cell);
// The cell under `point` (layout units), 0 when the point lies on no cell.
int cellAt(const GridLayout& layout, QPointF point);

// Paints the 81 cells, then the block outlines. `palette` shades sunken frames.
void paintGrid(QPainter& p, const GridLayout& layout, const std::function<CellPaint(int cell)>& look,
               const QPalette& palette);

// The horizontal factor that fits `text` into `width` device pixels in
// `font` on `device`: 1 when it fits as it is, less when it must be squeezed,
// 0 when even the narrowest squeeze that still reads well is too wide.
double textSqueeze(const QFont& font, const QPaintDevice* device, const QString& text, double width);

// One grid of a printed sheet, in twips from the page's top left: squares of
// `side`, every one outlined; `solution` shows every digit and fills the given
// cells light grey, otherwise only the givens' digits show.
struct PrintedGrid {
    double left, top, side;
    bool solution;
};
// The grid on paper at `scale` device pixels per twip, digits in `font`.
void paintPrintedGrid(QPainter& p, double scale, const sudoku::SudokuGrid& grid, const PrintedGrid& where,
                      const QFont& font);

// The window's grid of 81 boxes.
class SudokuGridView : public QWidget {
    Q_OBJECT
public:
    explicit SudokuGridView(QWidget* parent = nullptr);

    void setLook(std::function<CellPaint(int cell)> look) { look_ = std::move(look); }
    const GridLayout& layout() const { return layout_; }
    // In widget pixels.
    QRect cellRect(int cell) const;
    int cellAt(QPoint point) const;
    // What the cell shows: its digit or "".
    QString cellText(int cell) const;
    // Cells whose text does not show whole even squeezed, as "Cell n "text"".
    QStringList cutTexts() const;

signals:
    void cellReleased(int cell, int button); // button 1 left, 2 right
    void cellDoubleClicked(int cell);

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    GridLayout layout_;
    std::function<CellPaint(int)> look_;
};

// The panel "Choices for a Cell": nine frames "Box#1" to "Box#9" laid out like
// the boxes, each with the candidate labels of its nine cells. It covers the
// frame that holds it and paints only the boxes.
class CandidatePanel : public QWidget {
    Q_OBJECT
public:
    explicit CandidatePanel(QWidget* parent = nullptr);

    void setLook(std::function<CellPaint(int cell)> look) { look_ = std::move(look); }
    // The back colour of the box frames; invalid leaves them unfilled.
    void setFrameBack(const QColor& c);
    // In widget pixels.
    QRect boxRect(int box) const;
    QRect cellRect(int cell) const;
    int cellAt(QPoint point) const;
    // The box whose frame holds `point`, 0 for none (a point on a label is
    // in its box too).
    int boxAt(QPoint point) const;
    QString cellText(int cell) const;
    // The label's tooltip: "Cell 12, Choices=2458".
    QString toolTipFor(int cell) const;
    // Labels whose text does not show whole even squeezed, as "Cell n "text"".
    QStringList cutTexts() const;

signals:
    void cellReleased(int cell);
    void boxReleased(int box);

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    std::function<CellPaint(int)> look_;
    QColor frameBack_;
};

} // namespace sudokuboard
