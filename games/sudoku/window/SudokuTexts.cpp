/*
 * Turns stored or typed text into settings, colours and grid cells, and turns a grid back into
 * lines for files, printouts and dialogs. The functions keep no state between calls: a refusal
 * comes back as false or as an error text. Some readers and writers form pairs that must stay in
 * step, such as settingsLines() with readSettings() and editText() with parsePuzzleEntry(). The
 * text export, the printout and the edit text share digitOr() for a cell's character, and cells
 * are numbered 1 to 81.
 */
#include "games/sudoku/window/SudokuTexts.h"

#include "platform/files.h"
#include "platform/text.h"

#include <algorithm>

namespace sudoku {

using platform::numberText;

namespace {

// Gives exactly one character per cell, so columns stay aligned. With givenOnly a solved cell
// counts as blank: a 7 that was not given comes out as `other`, which is how one grid yields both
// the puzzle and its solution.
std::string digitOr(const SudokuGrid& grid, int cell, bool givenOnly, char other)
{
    if (grid.hasValue(cell) && (!givenOnly || grid.given(cell))) return std::string(1, static_cast<char>('0' + grid.value(cell)));
    return std::string(1, other);
}

} // namespace

bool readSettings(std::string_view bytes, SudokuSettings& s, std::string* problem)
{
    if (problem) problem->clear();
    const std::vector<std::string> lines = platform::splitTextLines(bytes);
    if (lines.empty()) return false;
    // The first item of line 1 must be a number (blanks ignored).
    const std::vector<std::string> first = platform::readItems(lines[0]);
    const std::string n = first.empty() ? std::string() : platform::trim(first[0]);
    // The whole item is checked, not just its start: "250x" is refused here without a problem
    // text, while a number that is merely too large goes on to the range check, which gives a
    // reason.
    if (n.empty() || n.find_first_not_of("+-0123456789") != std::string::npos) return false;
    const platform::CheckedNumber<int> limit = platform::leadingNumberInRange<int>(n);
    if (!limit) {
        if (problem) *problem = "line 1: " + limit.reason;
        return false;
    }
    s.RetryLimit = *limit;
    // Names and the rule order are text: a control byte means a damaged file,
    // and such a value is not kept (the settings written in its place would
    // be refused again at every start).
    auto item = [&](std::size_t line, std::string& out) {
        // A missing line fails, but an empty one is accepted and stores an empty text. `out` is
        // written only after the control byte check, so a refused line leaves the former value in
        // place.
        if (lines.size() <= line) return false;
        const std::vector<std::string> items = platform::readItems(lines[line]);
        std::string t = items.empty() ? std::string() : items[0];
        // The cast matters where char is signed: a byte such as 0xE9 would be negative, count as
        // below 0x20 and get an accented file name refused.
        if (std::any_of(t.begin(), t.end(), [](char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7F; }))
            return false;
        out = std::move(t);
        return true;
    };
    return item(1, s.RuleOrder) && item(2, s.SchemeFileName) && item(3, s.PuzzleFileName);
}

std::vector<std::string> settingsLines(const SudokuSettings& s)
{
    // Each text line is read back as its first item: a name with a comma, a
    // quote or a blank at an end is quoted so it reads back whole; any other
    // is written bare, as it always was.
    const auto item = [](const std::string& text) { return platform::writeItems({platform::Item::field(text)}); };
    // The blank after the number does no harm on reading, as readSettings() trims that item. The
    // order here must match the line numbers used there.
    return {numberText(s.RetryLimit) + " ", item(s.RuleOrder), item(s.SchemeFileName), item(s.PuzzleFileName)};
}

bool readScheme(std::string_view bytes, std::array<platform::Colour, 14>& table, std::string* problem)
{
    if (problem) problem->clear();
    const std::vector<std::string> lines = platform::splitLines(bytes);
    // Thirteen of the 14 entries are read; the last, index 13, stays as the caller set it.
    for (int k = 0; k < 13; ++k) {
        if (k >= static_cast<int>(lines.size())) return false;
        const std::vector<std::string> fields = platform::split(lines[static_cast<std::size_t>(k)], ";");
        if (fields.size() < 3) return false;
        int c[3];
        for (int i = 0; i < 3; ++i) {
            // Range and colour limits are separate steps: 300 is within range and becomes 255, -5
            // becomes 0, but 40000 fails the file. Of the halves, 2.5 gives 2 and 3.5 gives 4.
            const platform::CheckedNumber<int> v = platform::leadingNumberInRange<int>(
                fields[static_cast<std::size_t>(i)], -32768, 32767, platform::Rounding::HalfEven);
            if (!v) {
                if (problem) *problem = "line " + std::to_string(k + 1) + ": " + v.reason;
                return false;
            }
            c[i] = std::clamp(*v, 0, 255);
        }
        table[static_cast<std::size_t>(k)] = platform::rgb(c[0], c[1], c[2]);
    }
    return true;
}

std::vector<std::string> exportTextLines(const SudokuGrid& grid)
{
    std::vector<std::string> out{"PUZZLE"};
    for (int r = 1; r <= 9; ++r) {
        std::string line;
        for (int c = 1; c <= 9; ++c) line += digitOr(grid, cellOf(r, c), true, '0');
        out.push_back(line);
    }
    out.push_back("SOLUTION");
    for (int r = 1; r <= 9; ++r) {
        std::string line;
        for (int c = 1; c <= 9; ++c) line += digitOr(grid, cellOf(r, c), false, '0');
        out.push_back(line);
    }
    return out;
}

std::vector<std::string> exportCsvLines(const SudokuGrid& grid)
{
    auto row = [&](int r, bool givenOnly) {
        std::string line;
        for (int c = 1; c <= 9; ++c) {
            const int cell = cellOf(r, c);
            if (c > 1) line += ",";
            line += "\"";
            // A blank cell still gets its pair of quotes, so a row keeps nine fields.
            if (grid.hasValue(cell) && (!givenOnly || grid.given(cell))) line += static_cast<char>('0' + grid.value(cell));
            line += "\"";
        }
        return line;
    };
    std::vector<std::string> out{"PUZZLE"};
    for (int r = 1; r <= 9; ++r) out.push_back(row(r, true));
    out.push_back("SOLUTION");
    for (int r = 1; r <= 9; ++r) out.push_back(row(r, false));
    return out;
}

std::vector<std::string> printoutLines(const SudokuGrid& grid, const std::string& puzzle,
                                       const std::vector<std::string>* log)
{
    static constexpr std::string_view rule = "+---+---+---+---+---+---+---+---+---+";
    const std::string pad = "   ";
    std::vector<std::string> out;
    auto add = [&](const std::string& text) { out.push_back(text.empty() ? text : pad + text); };
    auto cells = [&](int r, bool givenOnly) {
        // Four characters per cell match the rule line: the bars fall at offsets 0, 4, 8 up to 36,
        // in line with the plus signs, and a digit sits two after its bar.
        std::string line = "| ";
        for (int c = 1; c <= 9; ++c) line += digitOr(grid, cellOf(r, c), givenOnly, ' ') + " | ";
        return line;
    };
    add("Puzzle Number " + puzzle);
    add("");
    add(std::string(rule));
    for (int r = 1; r <= 9; ++r) {
        add(cells(r, true));
        add(std::string(rule));
    }
    if (log) {
        add("");
        add("EVENT LOG");
        // Drops the two-character colour prefix; a stored line of two characters or fewer prints
        // as an empty one.
        for (const std::string& line : *log) add(line.size() > 2 ? line.substr(2) : std::string());
    }
    add("");
    add("Puzzle Number " + puzzle + " Solution");
    add("");
    add(std::string(rule));
    for (int r = 1; r <= 9; ++r) {
        add(cells(r, false));
        add(std::string(rule));
    }
    add("");
    add("Quadrix Puzzle Solution and Creation");
    return out;
}

std::string printoutFileName(const std::string& puzzle, int hour, int minute, int second)
{
    char time[16];
    std::snprintf(time, sizeof time, "%02d-%02d-%02d", hour, minute, second);
    return "P#" + puzzle + "@" + time + ".txt";
}

std::pair<std::string, std::string> printTitles(const SudokuGrid& grid, const std::string& t)
{
    for (int cell = 1; cell <= 81; ++cell)
        if (!grid.hasValue(cell)) return {"GRID " + t, "PUZZLE " + t};
    return {"PUZZLE " + t, "SOLUTION " + t};
}

PuzzleEntry parsePuzzleEntry(std::string_view text)
{
    PuzzleEntry e;
    std::string digits;
    for (char ch : text) {
        // Blanks become zeros before the checks, so a space counts as a cell, while line breaks
        // are skipped and may fall anywhere in the text.
        if (ch == ' ' || ch == '.' || ch == '/') ch = '0';
        if (ch == '\r' || ch == '\n') continue;
        if (ch < '0' || ch > '9') {
            e.error = "Fixed numbers should be from 1 to 9\r\nEnter zero, dot or a space for missing numbers";
            return e;
        }
        digits += ch;
    }
    if (digits.size() < 81) {
        e.error = "Grid must have 81 numbers";
        return e;
    }
    // Only the first 81 digits are used. The cells are indexed from 1 like the grid, so the digit
    // at offset 0 goes to cell 1 and cells[0] stays 0.
    for (int cell = 1; cell <= 81; ++cell) e.cells[static_cast<std::size_t>(cell)] = digits[static_cast<std::size_t>(cell - 1)] - '0';
    // One bit per digit: a first 5 sets bit 5 of `seen` (32), a second 5 finds it set. Blanks are
    // skipped, or two empty cells would count as a duplicate.
    auto duplicate = [&](const std::array<int, 9>& unit) {
        int seen = 0;
        for (int cell : unit) {
            const int d = e.cells[static_cast<std::size_t>(cell)];
            if (d == 0) continue;
            if (seen & (1 << d)) return true;
            seen |= 1 << d;
        }
        return false;
    };
    struct Unit { const char* word; const std::array<std::array<int, 9>, 10>* cells; };
    const Unit units[] = {{"row", &kIndex.rowCell}, {"col", &kIndex.colCell}, {"box", &kIndex.boxCell}};
    for (const Unit& u : units) {
        for (int n = 1; n <= 9; ++n) {
            if (duplicate((*u.cells)[static_cast<std::size_t>(n)])) {
                e.error = std::string(u.word) + " " + std::to_string(n) + " has duplicate numbers";
                return e;
            }
        }
    }
    return e;
}

BlanksEntry parseBlanksEntry(std::string_view text)
{
    BlanksEntry e;
    std::string marks;
    for (char ch : text) {
        if (ch == '\r' || ch == '\n') continue;
        if (ch == ' ' || ch == '.') marks += '.';
        else if (ch == 'X') marks += 'X';
        else {
            // Returns with `replaced` still false and no pattern; a pattern that is only too short
            // does set it below.
            e.error = "The grid must have X or a blank";
            return e;
        }
    }
    e.pattern = platform::trim(marks);
    e.replaced = true;
    if (e.pattern.size() < 81) e.error = "Grid must have a total of 81 Xs and blanks";
    return e;
}

std::string editText(const SudokuGrid& grid)
{
    std::string out;
    for (int r = 1; r <= 9; ++r) {
        // Writes solved values as well as given ones. parsePuzzleEntry() reads the dots back as
        // zeros and skips the line ends, so a grid without clashes returns as the same 81 cells.
        for (int c = 1; c <= 9; ++c) out += digitOr(grid, cellOf(r, c), false, '.');
        out += "\r\n";
    }
    return out + "\r\n";
}

// Begins with a blank because explanationText() puts it straight after a colon: "58" gives "
// numbers 5 and 8", "1234" gives " numbers 1, 2, 3 and 4".
std::string Num2Txt(std::string_view digits)
{
    if (digits.empty()) return " none ";
    if (digits.size() == 1) return " number " + std::string(digits);
    if (digits.size() == 2) return " numbers " + std::string(1, digits[0]) + " and " + digits[1];
    std::string out = " numbers " + std::string(1, digits[0]);
    for (std::size_t i = 1; i + 1 < digits.size(); ++i) out += std::string(", ") + digits[i];
    return out + " and " + digits.back();
}

// Needs at least one digit, since the ending is indexed back from the last one. "1478" runs the
// loop for 1 and 4 and ends as "1,4,7 and 8".
std::string candidateListText(std::string_view caption)
{
    if (caption.size() == 1) return "only " + std::string(caption);
    if (caption.size() == 2) return std::string(1, caption[0]) + " and " + caption[1];
    std::string out;
    for (std::size_t i = 0; i + 2 < caption.size(); ++i) out += std::string(1, caption[i]) + ",";
    return out + caption[caption.size() - 2] + " and " + caption.back();
}

std::string explanationText(int row, int col, int box, std::string_view caption, std::string_view rowDigits,
                            std::string_view colDigits, std::string_view boxDigits)
{
    const std::string nl = "\r\n";
    return nl + "The process below explains how the choice of " + std::string(caption) +
           " for this cell was calculated" + nl + nl +
           "Examine the row, column and box highlighted, numbers already given cannot be used in the cell" + nl +
           "Col" + numberText(col) + " given:" + Num2Txt(colDigits) + nl + "Row" + numberText(row) + " given:" + Num2Txt(rowDigits) +
           nl + "Box" + numberText(box) + " given:" + Num2Txt(boxDigits) + nl + nl +
           "Therefore from a range of 1 to 9, the choice of numbers left is " + candidateListText(caption);
}

std::string DigitsPresent(std::string_view text)
{
    std::array<int, 10> count{};
    for (char ch : text)
        if (ch >= '0' && ch <= '9') ++count[static_cast<std::size_t>(ch - '0')];
    std::string out;
    // Starts at 1, so zeros in the text are ignored; digits come out in rising order without
    // repeats: "5 3,35" gives "35".
    for (int d = 1; d <= 9; ++d)
        if (count[static_cast<std::size_t>(d)] > 0) out += static_cast<char>('0' + d);
    return out;
}

std::string columnChoicesText(std::string_view digits)
{
    if (digits == "123456789") return "1  .  .  9";
    std::string out;
    for (char ch : digits) out += std::string(1, ch) + "  ";
    return out;
}

std::string movesEntry(int cell, int digit)
{
    char buf[16];
    std::snprintf(buf, sizeof buf, "C%02d = %d", cell, digit);
    return buf;
}

std::string hintValueLine(int row, int col, int cell, int digit)
{
    return "Row=" + numberText(row) + ", Col=" + numberText(col) + ", Cell=" + numberText(cell) + ", Value=" + numberText(digit);
}

int randomPuzzleNumber(double fraction, int count)
{
    if (count < 1) return 0;
    // Truncation plus one maps 0.5 of 10 puzzles to number 6. The clamp catches a fraction of 1.0,
    // which would otherwise give 11.
    return std::clamp(static_cast<int>(fraction * count) + 1, 1, count);
}

bool ruleOrderValid(std::string_view answer)
{
    return std::all_of(answer.begin(), answer.end(), [](char ch) { return ch >= '2' && ch <= '6'; });
}

} // namespace sudoku
