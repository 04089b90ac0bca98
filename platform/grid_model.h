// The flex grid's text matrix, usable without a window (engines link it
// without widgets; platform::Grid in platform/grid.h is its view): fixed
// header rows and columns, column widths in twips, per-column alignment and
// merge marks, cell colours, a current cell, whole-row sorts, rows added from
// tab-separated text, a format text giving headers, alignments and widths,
// the grid's look (Look) and its Tag. Out-of-range rows and columns read ""
// and change nothing.
#pragma once

#include "platform/colour.h"

#include <QString>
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

    // What the view draws the cells with, where a cell has no colour of its own.
    struct Look {
        Colour backColour = rgb(255, 255, 255);
        Colour foreColour = rgb(0, 0, 0);
        Colour fixedBackColour = rgb(192, 192, 192);
        Colour fixedForeColour = rgb(0, 0, 0);
        Colour gridColour = rgb(192, 192, 192);
        // Height of every row in twips; 0 takes it from the view's font.
        int rowHeight = 0;
        // Every general-aligned cell's text centred; else left-aligned.
        bool centred = false;
        // Marked columns merge (see mergeCol).
        bool mergeCells = false;
    };

    // Column alignments, numbered as the flex grid numbers them. General is
    // the grid's default: centred when the look's `centred` is set, else left.
    static constexpr int AlignLeftTop = 0, AlignLeftCenter = 1, AlignLeftBottom = 2,
                         AlignCenterTop = 3, AlignCenterCenter = 4, AlignCenterBottom = 5,
                         AlignRightTop = 6, AlignRightCenter = 7, AlignRightBottom = 8,
                         AlignGeneral = 9;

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

    // AddItem: the tab-separated fields fill a new row inserted at `index`
    // (-1 appends); fields beyond the last column are dropped. False, and no
    // change, when the index lies outside fixedRows()..rows().
    bool addItem(const QString& tabText, int index = -1);

    // FormatString: "|" separates columns and sets their number; a leading
    // "<" aligns a column left, ">" right, "^" centres it (none: general);
    // row 0 takes the text trimmed of blanks as its header; the width follows
    // the text's length, blanks included (formatWidthTwips), 0 for an empty one.
    void formatString(const QString& format);
    static int formatWidthTwips(int chars) { return chars * 90 + 120; }

    // Width of a column in twips.
    int colWidth(int col) const;
    void setColWidth(int col, int twips);

    // One of the Align values; AlignGeneral outside the grid.
    int alignment(int col) const;
    void setAlignment(int col, int alignment);

    // Merge marks: while the look's mergeCells is on, a marked column shows runs of
    // equal, non-empty texts below the fixed rows as one cell. Marks alone
    // change nothing, as on the flex grid.
    bool mergeCol(int col) const;
    void setMergeCol(int col, bool on);

    int row() const { return row_; }
    int col() const { return col_; }
    void setCurrent(int row, int col);

    // Orders the rows below the fixed rows by column `col`: text without
    // regard to case, or the leading number of each text.
    void sort(int col, Sort how);

    // The column under x twips from the grid's left edge: the first whose
    // right edge lies beyond x, the last when x is past all of them.
    int colAt(int xTwips) const;

    const Look& look() const { return look_; }
    void setLook(const Look& look) { look_ = look; }

    // The grid's Tag: free text its owner keeps with it. Not part of the
    // look, so a look copied from another grid leaves it as it is.
    const QString& tag() const { return tag_; }
    void setTag(const QString& tag) { tag_ = tag; }

private:
    bool valid(int row, int col) const { return row >= 0 && row < rows() && col >= 0 && col < cols_; }

    std::vector<std::vector<Cell>> cells_;
    std::vector<int> widths_;
    std::vector<int> alignments_;
    std::vector<bool> merge_;
    int cols_;
    int fixedRows_;
    int fixedCols_;
    int row_ = 0;
    int col_ = 0;
    Look look_;
    QString tag_;
};

} // namespace platform
