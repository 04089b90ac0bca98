// The letter grid's state without a window: Rows x Cols cells, each with a
// text, a tag, text and background colours (0x00BBGGRR, or system colours with
// the top bit set), a disabled flag and a picture flag, plus the current cell.
// Tables have one spare slot (index Rows x Cols) as the control always had.
// Every method checks its cell: nothing outside the tables is ever read or
// written. Std-only; the Gridx widget paints from it.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/files.h"

namespace gridx {

using Colour = std::int64_t; // a 32-bit colour value; -1 = "the surface's"

inline constexpr Colour kWindowText = 0x80000008;
inline constexpr Colour kWindowBackground = 0x80000005;
inline constexpr Colour kWhite = 0xFFFFFF;

enum class Key { End = 35, Home = 36, Left = 37, Up = 38, Right = 39, Down = 40, Enter = 13, F2 = 113 };

class GridxModel {
public:
    GridxModel() { resizeTables(); }

    int rows() const { return rows_; }
    int cols() const { return cols_; }
    // Resizes the tables keeping each slot by index (so changing Cols moves
    // texts to other cells), as the control's redraw does.
    void setRows(int rows);
    void setCols(int cols);

    Colour foreColor() const { return fore_; }
    void setForeColor(Colour c) { fore_ = c; }
    Colour backColor() const { return back_; }
    void setBackColor(Colour c) { back_ = c; }
    Colour highlightColor() const { return highlight_; }
    void setHighlightColor(Colour c) { highlight_ = c; }

    // The slot of a cell, or nullopt outside 0 <= r < Rows, 0 <= c < Cols.
    std::optional<std::size_t> slotOf(int r, int c) const;

    // Stores the text and colours (-1: the current fore / back colour) and
    // leaves k1 as the fore colour, as painting does. False outside the grid.
    bool WriteCell(int r, int c, std::string_view s, Colour k1 = -1, Colour k2 = -1);
    std::string ReadCell(int r, int c) const;
    void WriteCellTag(int r, int c, std::string_view s);
    std::string ReadCellTag(int r, int c) const;
    Colour cellFore(int r, int c) const;
    Colour cellBack(int r, int c) const;
    bool cellDisabled(int r, int c) const;
    bool cellPicture(int r, int c) const;
    void setCellPicture(int r, int c);
    void CellForeColor(int r, int c, Colour k1);
    void CellBackColor(int r, int c, Colour k2);
    void RowForeColor(int r, Colour k1);
    void RowBackColor(int r, Colour k2);
    void ColForeColor(int c, Colour k1);
    void ColBackColor(int c, Colour k2);
    void EnableCell(int r, int c);
    void DisableCell(int r, int c);
    void HighlightCell(int r, int c);
    void DeHighlightCell(int r, int c);
    // First slot from n1 (negative: 0, written back) whose text matches the
    // wildcard pattern (? * # [..] [!..], case counts); -1 when none.
    int FindCell(std::string_view pattern, int& r, int& c, int& n1) const;
    double ColSum(int c) const;
    double RowSum(int r) const;
    // Empties every table (colours 0) and forgets the current cell.
    void Cls();
    // Every colour slot takes the current colours, flags 0 (a fresh load).
    void resetColours();

    int curRow() const { return curRow_; }
    int curCol() const { return curCol_; }
    // The mouse release on a cell: it becomes current and highlighted.
    bool selectCell(int r, int c);
    // A navigation key: moves the current cell with wrap-around. Without a
    // current cell the arrows start at (0, 0). True when the key moved it.
    bool navigate(Key key);
    // In-place edit: whether the current cell may be edited; store the edit.
    bool canEditCurrent() const;
    void storeEdit(std::string_view text);

    // The cell file: " rows ", " cols ", then "text,fore,back" per cell.
    std::vector<std::string> cellFileLines();
    // Reads a cell file into the grid as it is (cells beyond it are passed
    // over); stops at the first bad line, keeping the cells read. The current
    // cell is forgotten.
    void loadCellFileLines(const std::vector<std::string>& lines);
    platform::WriteResult Save2File(const std::filesystem::path& path);
    void LoadFromFile(const std::filesystem::path& path);

private:
    void resizeTables();
    std::size_t slotCount() const { return static_cast<std::size_t>(rows_) * static_cast<std::size_t>(cols_) + 1; }

    int rows_ = 5, cols_ = 5;
    Colour fore_ = kWindowText, back_ = kWindowBackground, highlight_ = 0;
    std::vector<std::string> text_, tag_;
    std::vector<int> disabled_, picture_;
    std::vector<Colour> cellFore_, cellBack_;
    int curRow_ = -1, curCol_ = -1;
    Colour savedFore_ = 0, savedBack_ = 0;
};

} // namespace gridx
