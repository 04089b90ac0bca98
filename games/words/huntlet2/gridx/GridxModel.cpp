/*
 * Keeps the state of a letter grid without drawing it: text, tag, colours and flags lie in
 * parallel flat tables, one slot per cell, row after row. slotOf turns a row and column into a
 * slot and refuses positions outside the grid, so such a position reads as empty, 0 or false and a
 * write to it changes nothing. Selecting and navigating move a single highlight, and the cell's
 * own colours wait in savedFore_ and savedBack_ until it is taken off. The cell file is made from
 * these tables and read back through WriteCell.
 */
#include "games/words/huntlet2/gridx/GridxModel.h"

#include "platform/files.h"
#include "platform/text.h"

#include <cstdint>
#include <optional>

namespace gridx {

// When the column count changes, slots keep their index and not their row and column: going from 5
// columns to 4, the text of (1, 2) in slot 7 is then found at (1, 3). New slots get the default
// colours, and the current cell is forgotten.
void GridxModel::resizeTables()
{
    const std::size_t n = slotCount();
    text_.resize(n);
    tag_.resize(n);
    disabled_.resize(n, 0);
    picture_.resize(n, 0);
    cellFore_.resize(n, fore_);
    cellBack_.resize(n, back_);
    curRow_ = -1;
}

void GridxModel::setRows(int rows)
{
    rows_ = rows < 0 ? 0 : rows;
    resizeTables();
}

void GridxModel::setCols(int cols)
{
    cols_ = cols < 0 ? 0 : cols;
    resizeTables();
}

std::optional<std::size_t> GridxModel::slotOf(int r, int c) const
{
    if (r < 0 || c < 0 || r >= rows_ || c >= cols_)
        return std::nullopt;
    return static_cast<std::size_t>(r) * static_cast<std::size_t>(cols_) + static_cast<std::size_t>(c);
}

bool GridxModel::WriteCell(int r, int c, std::string_view s, Colour k1, Colour k2)
{
    if (k1 == -1)
        k1 = fore_;
    if (k2 == -1)
        k2 = back_;
    const auto slot = slotOf(r, c);
    if (!slot)
        return false;
    // The text colour becomes the default for later writes that pass -1; the background does not.
    fore_ = k1;
    // `s` may be a view of this cell's own text, as in HighlightCell, so a separate string is
    // built first.
    text_[*slot] = std::string(s);
    cellFore_[*slot] = k1;
    cellBack_[*slot] = k2;
    return true;
}

std::string GridxModel::ReadCell(int r, int c) const
{
    const auto slot = slotOf(r, c);
    return slot ? text_[*slot] : std::string();
}

void GridxModel::WriteCellTag(int r, int c, std::string_view s)
{
    if (const auto slot = slotOf(r, c))
        tag_[*slot] = std::string(s);
}

std::string GridxModel::ReadCellTag(int r, int c) const
{
    const auto slot = slotOf(r, c);
    return slot ? tag_[*slot] : std::string();
}

Colour GridxModel::cellFore(int r, int c) const
{
    const auto slot = slotOf(r, c);
    return slot ? cellFore_[*slot] : 0;
}

Colour GridxModel::cellBack(int r, int c) const
{
    const auto slot = slotOf(r, c);
    return slot ? cellBack_[*slot] : 0;
}

bool GridxModel::cellDisabled(int r, int c) const
{
    const auto slot = slotOf(r, c);
    return slot && disabled_[*slot] == 1;
}

bool GridxModel::cellPicture(int r, int c) const
{
    const auto slot = slotOf(r, c);
    return slot && picture_[*slot] == 1;
}

void GridxModel::setCellPicture(int r, int c)
{
    DeHighlightCell(r, c);
    if (const auto slot = slotOf(r, c))
        picture_[*slot] = 1;
}

void GridxModel::CellForeColor(int r, int c, Colour k1)
{
    if (const auto slot = slotOf(r, c))
        WriteCell(r, c, text_[*slot], k1, cellBack_[*slot]);
}

void GridxModel::CellBackColor(int r, int c, Colour k2)
{
    if (const auto slot = slotOf(r, c))
        WriteCell(r, c, text_[*slot], cellFore_[*slot], k2);
}

void GridxModel::RowForeColor(int r, Colour k1)
{
    for (int i = 0; i < cols_; ++i)
        CellForeColor(r, i, k1);
}

void GridxModel::RowBackColor(int r, Colour k2)
{
    for (int i = 0; i < cols_; ++i)
        CellBackColor(r, i, k2);
}

void GridxModel::ColForeColor(int c, Colour k1)
{
    for (int i = 0; i < rows_; ++i)
        CellForeColor(i, c, k1);
}

void GridxModel::ColBackColor(int c, Colour k2)
{
    for (int i = 0; i < rows_; ++i)
        CellBackColor(i, c, k2);
}

void GridxModel::EnableCell(int r, int c)
{
    if (const auto slot = slotOf(r, c))
        disabled_[*slot] = 0;
}

void GridxModel::DisableCell(int r, int c)
{
    if (const auto slot = slotOf(r, c))
        disabled_[*slot] = 1;
}

// There is one pair of saved colours, so one cell can be highlighted at a time. Highlighting
// another cell, or the same one twice, without DeHighlightCell in between would lose the first
// cell's own colours.
void GridxModel::HighlightCell(int r, int c)
{
    const auto slot = slotOf(r, c);
    if (!slot || picture_[*slot] == 1)
        return;
    savedFore_ = cellFore_[*slot];
    savedBack_ = cellBack_[*slot];
    WriteCell(r, c, text_[*slot], kWhite, highlight_);
}

// The saved pair stays in place, so a second call on the same cell gives the same result.
void GridxModel::DeHighlightCell(int r, int c)
{
    const auto slot = slotOf(r, c);
    if (!slot || picture_[*slot] == 1)
        return;
    WriteCell(r, c, text_[*slot], savedFore_, savedBack_);
}

// The search includes slot n1 itself, so it is continued with the returned slot plus 1. r and c
// are set on a match alone: with 5 columns, slot 13 gives row 2 and column 3. A negative n1 is set
// to 0.
int GridxModel::FindCell(std::string_view pattern, int& r, int& c, int& n1) const
{
    if (n1 < 0)
        n1 = 0;
    for (std::size_t i = static_cast<std::size_t>(n1); i < text_.size(); ++i)
        if (platform::like(text_[i], pattern)) {
            if (cols_ > 0) {
                r = static_cast<int>(i) / cols_;
                c = static_cast<int>(i) % cols_;
            }
            return static_cast<int>(i);
        }
    return -1;
}

double GridxModel::ColSum(int c) const
{
    double sum = 0;
    for (int i = 0; i < rows_; ++i)
        sum += platform::leadingNumber(ReadCell(i, c));
    return sum;
}

double GridxModel::RowSum(int r) const
{
    double sum = 0;
    for (int i = 0; i < cols_; ++i)
        sum += platform::leadingNumber(ReadCell(r, i));
    return sum;
}

// Empties the cells but keeps the grid's size. Colours become 0 and not the defaults;
// cellFileLines writes such a pair of zeros as the default colours.
void GridxModel::Cls()
{
    const std::size_t n = slotCount();
    text_.assign(n, {});
    tag_.assign(n, {});
    disabled_.assign(n, 0);
    picture_.assign(n, 0);
    cellFore_.assign(n, 0);
    cellBack_.assign(n, 0);
    curRow_ = -1;
}

void GridxModel::resetColours()
{
    cellFore_.assign(slotCount(), fore_);
    cellBack_.assign(slotCount(), back_);
    disabled_.assign(slotCount(), 0);
    picture_.assign(slotCount(), 0);
    curRow_ = -1;
}

bool GridxModel::selectCell(int r, int c)
{
    if (!slotOf(r, c))
        return false;
    if (curRow_ != -1)
        DeHighlightCell(curRow_, curCol_);
    curRow_ = r;
    curCol_ = c;
    HighlightCell(r, c);
    return true;
}

// Arrows wrap within their own row or column: with 5 columns, Right from (1, 4) goes to (1, 0).
// Without a current cell an arrow goes to (0, 0).
bool GridxModel::navigate(Key key)
{
    if (rows_ <= 0 || cols_ <= 0)
        return false;
    if (key == Key::Enter)
        key = Key::Down;
    int r = curRow_, c = curCol_;
    const bool current = slotOf(r, c).has_value();
    switch (key) {
    case Key::End: r = rows_ - 1; c = cols_ - 1; break;
    case Key::Home: r = 0; c = 0; break;
    case Key::Left:
        if (!current) { r = 0; c = 0; } else c = c == 0 ? cols_ - 1 : c - 1;
        break;
    case Key::Right:
        if (!current) { r = 0; c = 0; } else c = c == cols_ - 1 ? 0 : c + 1;
        break;
    case Key::Up:
        if (!current) { r = 0; c = 0; } else r = r == 0 ? rows_ - 1 : r - 1;
        break;
    case Key::Down:
        if (!current) { r = 0; c = 0; } else r = r == rows_ - 1 ? 0 : r + 1;
        break;
    default:
        return false;
    }
    // Waits until the key is known to move, so an unknown key returns above with the highlight
    // untouched.
    if (current)
        DeHighlightCell(curRow_, curCol_);
    curRow_ = r;
    curCol_ = c;
    HighlightCell(r, c);
    return true;
}

bool GridxModel::canEditCurrent() const
{
    const auto slot = slotOf(curRow_, curCol_);
    return slot && disabled_[*slot] == 0 && picture_[*slot] == 0;
}

void GridxModel::storeEdit(std::string_view text)
{
    if (!slotOf(curRow_, curCol_))
        return;
    // Writes the saved colours and not the present ones, so that HighlightCell below saves the
    // cell's own colours again instead of the highlight's.
    WriteCell(curRow_, curCol_, text, savedFore_, savedBack_);
    HighlightCell(curRow_, curCol_);
}

// Not const: the current cell loses its highlight, so that its own colours reach the file, and the
// highlight is not put back.
std::vector<std::string> GridxModel::cellFileLines()
{
    if (curRow_ != -1)
        DeHighlightCell(curRow_, curCol_);
    std::vector<std::string> lines = {platform::numberText(rows_) + " ", platform::numberText(cols_) + " "};
    // Writes the low 32 bits as a signed number: 2147483656 becomes -2147483640, which
    // loadCellFileLines turns back.
    auto signed32 = [](Colour c) { return std::to_string(static_cast<std::int32_t>(static_cast<std::uint32_t>(c))); };
    for (std::size_t i = 0; i + 1 < slotCount(); ++i) {
        Colour f = cellFore_[i], b = cellBack_[i];
        if (f == 0 && b == 0) {
            f = fore_;
            b = back_;
        }
        lines.push_back(text_[i] + "," + signed32(f) + "," + signed32(b));
    }
    return lines;
}

// A damaged or absent line ends the load, and the cells written before it stay.
void GridxModel::loadCellFileLines(const std::vector<std::string>& lines)
{
    curRow_ = -1;
    curCol_ = -1;
    if (lines.size() < 2)
        return;
    const auto rows = platform::wholeNumber(lines[0], 4);
    const auto cols = platform::wholeNumber(lines[1], 4);
    if (!rows || !cols || *rows < 0 || *cols < 0)
        return;
    // Each cell of the file goes to the same row and column of the grid as
    // it is; cells beyond the grid are passed over.
    std::size_t next = 2;
    for (long long r = 0; r < *rows; ++r)
        for (long long c = 0; c < *cols; ++c) {
            if (next >= lines.size())
                return;
            const std::string& line = lines[next++];
            // The commas are sought from the right because the text may hold some itself:
            // "A,B,255,0" gives the text "A,B", fore 255 and back 0. A comma at position 0 leaves
            // no room for a second one, and p1 - 1 would wrap.
            const auto p1 = line.rfind(',');
            if (p1 == std::string::npos || p1 == 0)
                return;
            const auto p2 = line.rfind(',', p1 - 1);
            if (p2 == std::string::npos)
                return;
            const auto fore = platform::wholeNumber(line.substr(p2 + 1, p1 - p2 - 1), 11);
            const auto back = platform::wholeNumber(line.substr(p1 + 1), 11);
            // A colour is 32 bits, signed (system colours) or not; more is a damaged line.
            auto isColour = [](const std::optional<long long>& v) { return v && *v >= INT32_MIN && *v <= UINT32_MAX; };
            if (!isColour(fore) || !isColour(back))
                return;
            // -1 is passed on unchanged, because WriteCell takes it to mean the default colour.
            auto colour = [](long long v) { return v == -1 ? Colour(-1) : Colour(static_cast<std::uint32_t>(static_cast<std::int32_t>(v))); };
            WriteCell(static_cast<int>(r), static_cast<int>(c), platform::rtrim(line.substr(0, p2)), colour(*fore), colour(*back));
        }
}

platform::WriteResult GridxModel::Save2File(const std::filesystem::path& path)
{
    return platform::writeLines(path, cellFileLines());
}

void GridxModel::LoadFromFile(const std::filesystem::path& path)
{
    const auto lines = platform::readLines(path);
    curRow_ = -1;
    curCol_ = -1;
    if (lines)
        loadCellFileLines(*lines);
}

} // namespace gridx
