// The text matrix behind the basket, the overwrite list and the table grid:
// fixed header rows and columns, rows added from tab-separated text, a
// format text giving headers, alignments and widths (twips), per-column
// alignment, merge marks and the grid's Tag. It stays free of widgets (the
// engine libraries may not reach them, and platform::GridModel lives in the
// widget library); files/qt shows it in a platform::Grid. Whether a grid is
// shown is the window's.
#pragma once

#include <string>
#include <vector>

namespace files {

class FlexGrid {
public:
    FlexGrid(int rows = 2, int cols = 2, int fixedRows = 1, int fixedCols = 0);

    int rows() const { return static_cast<int>(cells_.size()); }
    int cols() const { return cols_; }
    int fixedRows() const { return fixedRows_; }
    int fixedCols() const { return fixedCols_; }
    // Never below the fixed rows; new rows are empty.
    void setRows(int rows);
    void setCols(int cols);

    // Outside the grid: "" and no change.
    std::string text(int row, int col) const;
    void setText(int row, int col, const std::string& text);
    void removeRow(int row);

    int colWidth(int col) const;
    void setColWidth(int col, int twips);
    int alignment(int col) const;       // 1 left centre, 4 centre, 6 right top, 7 right centre; 0 general
    void setAlignment(int col, int alignment);
    bool mergeCol(int col) const;
    void setMergeCol(int col, bool on);

    // AddItem: the tab-separated fields fill a new row at `index` (-1
    // appends). False, and no change, when the index lies outside
    // fixedRows()..rows().
    bool addItem(const std::string& tabText, int index = -1);
    // FormatString: "|" separates columns; a leading "<" aligns left, ">"
    // right, "^" centres; the header takes the text trimmed of blanks; the
    // width follows the text's length, blanks included.
    void formatString(const std::string& format);

    std::string tag;

private:
    bool valid(int row, int col) const { return row >= 0 && row < rows() && col >= 0 && col < cols_; }

    std::vector<std::vector<std::string>> cells_;
    std::vector<int> widths_, alignment_;
    std::vector<bool> merge_;
    int cols_ = 0;
    int fixedRows_ = 0;
    int fixedCols_ = 0;
};

// Twips a format text's column of `chars` characters is given.
int formatWidthTwips(int chars);

} // namespace files
