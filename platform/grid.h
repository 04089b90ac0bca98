// The flex grid: a text matrix with fixed header rows and columns, column
// widths in twips, cell colours, a current cell and whole-row sorts, usable
// without a window (GridModel), and its view over a QTableWidget (Grid).
//
// The view shows the model and follows it: every change goes through the
// model and then sync(); a click on a cell makes it the model's current cell.
// The fixed rows and columns stay in place, painted as header cells; sorts
// move whole rows below the fixed rows, colours with them.
#pragma once

#include "platform/colour.h"

#include <QString>
#include <QTableWidget>
#include <optional>
#include <vector>

namespace platform {

class GridModel {
public:
    struct Cell {
        QString text;
        std::optional<Colour> back; // the grid's colour when empty
        std::optional<Colour> fore;
    };

    enum class Sort { TextAscending, TextDescending, NumericAscending, NumericDescending };

    GridModel(int rows = 2, int cols = 2, int fixedRows = 1, int fixedCols = 0);

    int rows() const { return static_cast<int>(cells_.size()); }
    int cols() const { return cols_; }
    int fixedRows() const { return fixedRows_; }
    int fixedCols() const { return fixedCols_; }
    // New rows are empty; fewer rows drop those at the end. Never below the fixed rows.
    void setRows(int rows);
    void setCols(int cols);

    QString text(int row, int col) const;
    void setText(int row, int col, const QString& text);
    const Cell& cell(int row, int col) const;
    void setCellBack(int row, int col, std::optional<Colour> colour);
    void setCellFore(int row, int col, std::optional<Colour> colour);

    // Inserts an empty row before `row` (rows() appends).
    void insertRow(int row);
    void removeRow(int row);

    // Width of a column in twips.
    int colWidth(int col) const;
    void setColWidth(int col, int twips);

    int row() const { return row_; }
    int col() const { return col_; }
    void setCurrent(int row, int col);

    // Orders the rows below the fixed rows by column `col`: text without
    // regard to case, or the leading number of each text.
    void sort(int col, Sort how);

    // The column under x twips from the grid's left edge: the first whose
    // right edge lies beyond x, the last when x is past all of them.
    int colAt(int xTwips) const;

    Colour backColour = rgb(255, 255, 255);
    Colour foreColour = rgb(0, 0, 0);
    Colour fixedBackColour = rgb(192, 192, 192);
    Colour fixedForeColour = rgb(0, 0, 0);
    Colour gridColour = rgb(192, 192, 192);
    // Height of every row in twips; 0 takes it from the view's font.
    int rowHeight = 0;
    // Every cell's text centred; else left-aligned as before.
    bool centred = false;

private:
    bool valid(int row, int col) const { return row >= 0 && row < rows() && col >= 0 && col < cols_; }

    std::vector<std::vector<Cell>> cells_;
    std::vector<int> widths_;
    int cols_;
    int fixedRows_;
    int fixedCols_;
    int row_ = 0;
    int col_ = 0;
};

class Grid : public QTableWidget {
    Q_OBJECT

public:
    explicit Grid(QWidget* parent = nullptr);

    GridModel& model() { return model_; }
    const GridModel& model() const { return model_; }

    // Shows the model: sizes, texts, colours and the current cell.
    void sync();

    // The cell under a point of the viewport; (-1, -1) outside the cells.
    std::pair<int, int> cellAt(const QPoint& viewportPoint) const;

signals:
    // A mouse button released over the grid: the button and the pointer's
    // x and y in twips from the viewport's corner. A left release on a cell
    // has already made it current.
    void mouseReleased(Qt::MouseButton button, int xTwips, int yTwips);

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    GridModel model_;
    bool syncing_ = false;
};

} // namespace platform
