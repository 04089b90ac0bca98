/*
 * Places words at random in a square letter grid, reads and writes the list of puzzles, and turns
 * a finished layout into sheets for paper or text. PlaceWords produces the Layout that the rest
 * works from: puzzleOfLayout takes the typed words back out of it for saving, and printSheet and
 * exportSheet lay it out as lines of pieces with 1-based columns. placeSheet then gives those
 * pieces drawing positions, while sheetText flattens them into plain lines. Records may hold a
 * word backwards, so code that needs the user's spelling goes through typed(). Parsing is all or
 * nothing: one bad line empties the result and leaves an error text.
 */
#include "games/words/huntlet2/WordSearch.h"

#include "platform/files.h"
#include "platform/text.h"

#include <algorithm>
#include <cmath>

namespace huntlet {
namespace {

// Each diagonal 6 chances in 28, each straight direction 1.
constexpr int kDirectionPool[29] = {0, 2, 4, 6, 8, 2, 4, 6, 8, 2, 4, 6, 8, 2, 4, 6, 8,
                                    2, 4, 6, 8, 2, 4, 6, 8, 1, 3, 5, 7};

// Halves go to the even neighbour: 23.5 becomes 24, and 14.5 becomes 14. The sheet columns depend
// on this.
int nearest(double x)
{
    return static_cast<int>(platform::roundHalfEven(x));
}

char randomCapital(platform::Random& rng)
{
    rng.seedFromClock();
    int k = nearest(rng.next() * 26 + 1);
    // Rounding can reach one past the alphabet: a draw of 0.99 gives 26.74, which rounds to 27 and
    // is brought back to 26, the letter Z.
    if (k == 27)
        k = 26;
    return static_cast<char>(64 + k);
}

// Reads a number as the file's readers do: blanks skipped, up to a blank,
// a comma or the end. nullopt when no whole number stands there.
std::optional<long long> readField(std::string_view line, std::size_t& at)
{
    // The position is the caller's, so a second call goes on where the first stopped. In "12, 10"
    // the first call reads 12 and steps over the comma, and the second skips the blank and reads
    // 10.
    while (at < line.size() && line[at] == ' ')
        ++at;
    const std::size_t start = at;
    while (at < line.size() && line[at] != ' ' && line[at] != ',')
        ++at;
    const auto value = platform::wholeNumber(line.substr(start, at - start), 6);
    if (at < line.size() && line[at] == ',')
        ++at;
    return value;
}

class SheetBuilder {
public:
    // Closes the open line; with nothing added since the last call this makes a blank line, which
    // is how the sheets get their spacing.
    void end()
    {
        sheet_.push_back(std::move(line_));
        // A moved-from vector has no promised content, so it is cleared before the next line is
        // gathered.
        line_.clear();
    }
    void at(int column, std::string text, bool bold = false, int points = 0)
    {
        // Columns count from 1, and the clamp keeps a centred title that is too long from starting
        // at zero or below, where sheetText's subtraction would wrap round.
        line_.push_back({std::max(1, column), std::move(text), bold, points});
    }
    // The lines ended so far; an unended line is not in it.
    const Sheet& sheet() const { return sheet_; }

private:
    Sheet sheet_;
    SheetLine line_;
};

std::vector<std::string> typedWords(const Layout& layout)
{
    std::vector<std::string> words;
    for (const auto& r : layout.records)
        if (r.startRow != -1)
            words.push_back(r.typed());
    return words;
}

// Sets three words to a line, at columns 15, 30 and 45. A last line of one or two words stays
// open, so the caller must end it; after exactly three words that same end() gives a blank line
// instead.
void wordList(SheetBuilder& b, const Layout& layout)
{
    int k = 0;
    for (const auto& word : typedWords(layout)) {
        ++k;
        b.at(15 * k, word);
        if (k == 3) {
            b.end();
            k = 0;
        }
    }
}

// The word number whose first typed letter lies at each cell.
std::vector<std::vector<int>> typedStartMarks(const Layout& layout)
{
    std::vector<std::vector<int>> marks(static_cast<std::size_t>(layout.rows),
                                        std::vector<int>(static_cast<std::size_t>(layout.rows), -1));
    for (std::size_t i = 0; i < layout.records.size(); ++i) {
        const auto& r = layout.records[i];
        if (r.startRow < 0)
            continue;
        int row = r.startRow, col = r.startCol;
        // A reversed record starts at the typed word's last letter, so the first typed letter is
        // at the far end. "CAT" kept as "TAC" from column 3 with step 1 is marked at column 3 + 2
        // = 5.
        if (r.reversed) {
            const int len = static_cast<int>(r.word.size()) - 1;
            row += len * r.rowStep;
            col += len * r.colStep;
        }
        marks[static_cast<std::size_t>(row)][static_cast<std::size_t>(col)] = static_cast<int>(i) + 1;
    }
    return marks;
}

// Left margin of the grid, narrower as the grid grows: 12 rows give (80 - 33) / 2 = 23.5, so 24,
// and 18 rows give 14.5, so 14.
int margin(const Layout& layout)
{
    return nearest((80.0 - 3.0 * (layout.rows - 1)) / 2.0);
}

} // namespace

std::string WordRecord::typed() const
{
    return reversed ? ReverseWord(word) : word;
}

int RandomTo(int n, platform::Random& rng)
{
    rng.seedFromClock();
    return rng.below(n) + 1;
}

std::string ReverseWord(std::string_view text)
{
    // Works on bytes, and reversing twice gives the same bytes back, which typed() relies on.
    return std::string(text.rbegin(), text.rend());
}

// The layout is replaced only after the last word has found its place, so both failure results
// leave the caller's old layout untouched. Words are tried one by one with no backtracking: a word
// that finds no place ends the whole run.
PlaceResult PlaceWords(const std::vector<std::string>& input, int n, platform::Random& rng, Layout& layout)
{
    std::vector<std::string> words = input;
    // A zero byte marks a free cell here, so a '.' inside a word is still compared as a letter;
    // the dots come in only with the finished layout.
    std::vector<std::string> work(static_cast<std::size_t>(n), std::string(static_cast<std::size_t>(n), '\0'));
    // Longest first (the exchange sort keeps its own order among equals).
    for (std::size_t i = 0; i + 1 < words.size(); ++i)
        for (std::size_t j = i + 1; j < words.size(); ++j)
            if (words[i].size() < words[j].size())
                std::swap(words[i], words[j]);
    struct Placed { int col, row, dir; };
    std::vector<Placed> placed;
    for (const auto& word : words) {
        const int len = static_cast<int>(word.size());
        int attempts = 0, inBounds = 0;
        while (true) {
            // Counts each throw, including those that leave the grid, and starts afresh for each
            // word. A word longer than the grid never gets in bounds, so it ends here after 999
            // throws.
            if (++attempts > 999)
                return PlaceResult::AttemptLimit;
            // RandomTo begins at 1, so slot 0 of the pool is never drawn.
            const int d = kDirectionPool[RandomTo(28, rng)];
            const Step s = kDirectionSteps[d];
            const int c = RandomTo(n, rng);
            // The start is inside the grid and the word is straight, so testing its far end is
            // enough. With n = 12, a word of 5 letters starting at column 9 with step 1 would end
            // at 13 and is thrown again.
            if (c + s.col * (len - 1) < 1 || c + s.col * (len - 1) > n)
                continue;
            const int r = RandomTo(n, rng);
            if (r + s.row * (len - 1) < 1 || r + s.row * (len - 1) > n)
                continue;
            // Counts only throws that stay inside the grid, and gives up before testing the last
            // one: at n = 5 the limit is 50, so 49 places are tested.
            if (++inBounds == 2 * n * n)
                return PlaceResult::InBoundsLimit;
            bool fits = true;
            for (int j = 0; j < len && fits; ++j) {
                const char here = work[static_cast<std::size_t>(r - 1 + s.row * j)][static_cast<std::size_t>(c - 1 + s.col * j)];
                // Words may cross on an equal letter, and a word may even lie wholly on letters
                // already there, so "CAT" can share the cells of "CATS". The comparison is on the
                // words as given, before capitals are made.
                fits = here == '\0' || here == word[static_cast<std::size_t>(j)];
            }
            if (!fits)
                continue;
            for (int j = 0; j < len; ++j)
                work[static_cast<std::size_t>(r - 1 + s.row * j)][static_cast<std::size_t>(c - 1 + s.col * j)] = word[static_cast<std::size_t>(j)];
            placed.push_back({c, r, d});
            break;
        }
    }
    // Final order: ascending by character codes, placements alongside.
    for (std::size_t i = 0; i + 1 < words.size(); ++i)
        for (std::size_t j = i + 1; j < words.size(); ++j)
            if (words[i] > words[j]) {
                std::swap(words[i], words[j]);
                // Each placement has to move with its word, since from here on one index ties
                // together the word, its place, its record and its mark.
                std::swap(placed[i], placed[j]);
            }
    layout = Layout{};
    layout.rows = n;
    layout.words = words;
    layout.cells.assign(static_cast<std::size_t>(n), std::string(static_cast<std::size_t>(n), '.'));
    layout.startMarks.assign(static_cast<std::size_t>(n), std::vector<int>(static_cast<std::size_t>(n), -1));
    for (std::size_t i = 0; i < words.size(); ++i) {
        const int len = static_cast<int>(words[i].size());
        int dr = kDirectionSteps[placed[i].dir].row, dc = kDirectionSteps[placed[i].dir].col;
        WordRecord rec;
        rec.startRow = placed[i].row - 1;
        rec.startCol = placed[i].col - 1;
        rec.word = words[i];
        // Words running to the left or straight up are stored from their other end, so records
        // read rightward or straight down. "CAT" leftward from row 3, column 6 starts at 2, 5
        // counted from 0; it becomes "TAC" from 2, 3 with step 1.
        if (dc == -1 || (dc == 0 && dr == -1)) {
            rec.startRow += dr * (len - 1);
            rec.startCol += dc * (len - 1);
            dr = -dr;
            dc = -dc;
            rec.word = ReverseWord(words[i]);
            rec.reversed = true;
        }
        rec.rowStep = dr;
        rec.colStep = dc;
        // Byte by byte, so the cells hold the bytes the fit check compared.
        const std::string upper = platform::asciiUpper(rec.word);
        for (int j = 0; j < len; ++j)
            layout.cells[static_cast<std::size_t>(rec.startRow + j * dr)][static_cast<std::size_t>(rec.startCol + j * dc)] =
                upper[static_cast<std::size_t>(j)];
        // Marks the first cell of the stored reading, numbered from 1, with -1 for no start. When
        // two words start in the same cell the later one's number stays.
        layout.startMarks[static_cast<std::size_t>(rec.startRow)][static_cast<std::size_t>(rec.startCol)] = static_cast<int>(i) + 1;
        layout.records.push_back(std::move(rec));
    }
    return PlaceResult::AllPlaced;
}

PuzzleFileRead parsePuzzleLines(const std::vector<std::string>& lines)
{
    PuzzleFileRead read;
    auto fail = [&](std::size_t line, const std::string& why) {
        // Drops the puzzles already read, so a caller never gets part of a file along with an
        // error.
        read.puzzles.clear();
        read.error = "line " + std::to_string(line + 1) + ": " + why;
        return read;
    };
    // Lines of text only are quoted in a message, and only their start.
    auto text = [](const std::string& line) { return platform::printableText(line, line.size()) == line; };
    auto quoted = [](const std::string& line) { return "\"" + platform::printableText(line, 40) + "\""; };
    if (lines.empty())
        return fail(0, "the file is empty");
    // The first line, where puzzleFileLines writes the number of puzzles, is skipped and not
    // compared; the lines themselves decide how many there are. A blank line left at the end is
    // therefore taken for a title and fails for want of its counts.
    std::size_t i = 1;
    while (i < lines.size()) {
        Puzzle p;
        if (!text(lines[i]))
            return fail(i, "the title holds characters that are not text");
        p.title = lines[i++];
        if (i >= lines.size())
            return fail(i, "the counts line of " + quoted(p.title) + " is missing");
        if (!text(lines[i]))
            return fail(i, "the counts line of " + quoted(p.title) + " holds characters that are not text");
        std::size_t at = 0;
        const auto words = readField(lines[i], at);
        const auto rows = readField(lines[i], at);
        if (!words || !rows)
            return fail(i, "the counts line " + quoted(lines[i]) + " holds no word and row counts");
        // Has to come before the casts below, which would turn a negative count into a huge one.
        // The message spells the limits out, so they must be changed together with the constants.
        if (*words < 0 || *words > kMaxWords)
            return fail(i, "a puzzle holds 0 to 30 words, not " + std::to_string(*words));
        if (*rows < kMinRows || *rows > kMaxRows)
            return fail(i, "a grid has 5 to 18 rows, not " + std::to_string(*rows));
        ++i;
        // Checked before the words are touched, because the loop and the iterators below would
        // otherwise run past the end.
        if (i + static_cast<std::size_t>(*words) > lines.size())
            return fail(lines.size(), "the file ends inside the words of " + quoted(p.title));
        for (std::size_t k = i; k < i + static_cast<std::size_t>(*words); ++k)
            if (!text(lines[k]))
                return fail(k, "a word of " + quoted(p.title) + " holds characters that are not text");
        p.rows = static_cast<int>(*rows);
        p.words.assign(lines.begin() + static_cast<std::ptrdiff_t>(i), lines.begin() + static_cast<std::ptrdiff_t>(i + *words));
        i += static_cast<std::size_t>(*words);
        read.puzzles.push_back(std::move(p));
    }
    return read;
}

PuzzleFileRead readPuzzleFile(const std::filesystem::path& path)
{
    const platform::OwnFile file(platform::findFile(path.parent_path(), path.filename().string()));
    const platform::OwnFileRead found = file.read();
    PuzzleFileRead read;
    // A missing file is reported by its own flag and with no error text, so the caller can tell it
    // from one that could not be read.
    if (found.missing()) {
        read.missing = true;
        return read;
    }
    if (found.inTheWay()) {
        read.error = found.reason;
        return read;
    }
    read = parsePuzzleLines(platform::splitLines(found.bytes));
    if (!read.ok())
        file.damaged(); // left as it is: nothing is written over it
    return read;
}

std::string countsLine(int words, int rows)
{
    std::string line = platform::numberText(words) + " ";
    // Pads the word count to 14 characters, so that the row count follows at a fixed place; a
    // longer text is never cut. readField skips the blanks again.
    line.resize(std::max<std::size_t>(line.size(), 14), ' ');
    return line + platform::numberText(rows) + " ";
}

std::vector<std::string> puzzleFileLines(const std::vector<Puzzle>& puzzles)
{
    std::vector<std::string> lines = {platform::numberText(static_cast<double>(puzzles.size())) + " "};
    for (const auto& p : puzzles) {
        lines.push_back(p.title);
        lines.push_back(countsLine(static_cast<int>(p.words.size()), p.rows));
        lines.insert(lines.end(), p.words.begin(), p.words.end());
    }
    return lines;
}

platform::WriteResult writePuzzleFile(const std::filesystem::path& path, const std::vector<Puzzle>& puzzles)
{
    return platform::writeFileAtomic(platform::findFile(path.parent_path(), path.filename().string()),
                                     platform::joinLines(puzzleFileLines(puzzles)));
}

Puzzle puzzleOfLayout(const std::string& title, const Layout& layout)
{
    Puzzle p;
    p.title = title;
    p.rows = layout.rows;
    for (const auto& r : layout.records)
        if (r.word.empty() || r.word.front() != '.')
            p.words.push_back(r.typed());
    return p;
}

// Gives the index of the first match, or -1 when no title matches.
int findTitleNoCase(const std::vector<Puzzle>& puzzles, std::string_view title)
{
    for (std::size_t i = 0; i < puzzles.size(); ++i)
        if (platform::equalsNoCase(puzzles[i].title, title))
            return static_cast<int>(i);
    return -1;
}

namespace {

// The puzzle half of a sheet: the title, the grid with its empty cells
// filled by random capitals, and the word list; titles in bold on paper.
void puzzlePart(SheetBuilder& b, const Layout& layout, const std::string& title, int left, platform::Random& rng,
                bool bold)
{
    const int L = static_cast<int>(title.size());
    b.end();
    b.at(nearest((75.0 - L) / 2), title, bold);
    b.end();
    b.end();
    for (int c = 0; c < layout.rows; ++c) {
        for (int r = 0; r < layout.rows; ++r) {
            const char cell = layout.cell(r, c);
            // The random letters go to the sheet only. The layout keeps its dots, so the solution
            // half can still show which cells belong to words, and a second sheet gets fresh
            // draws.
            b.at(left + 2 * r + 1, std::string(1, cell == '.' ? randomCapital(rng) : cell));
        }
        b.end();
    }
    b.end();
    b.at(26, "FIND THESE " + platform::plainNumberText(static_cast<double>(layout.words.size())) + " WORDS", bold);
    b.end();
    b.end();
    wordList(b, layout);
}

} // namespace

Sheet printSheet(const Layout& layout, const std::string& title, platform::Random& rng)
{
    const std::string t = platform::trim(title);
    const int L = static_cast<int>(t.size());
    const int m = margin(layout);
    const int n = layout.rows;
    SheetBuilder b;
    puzzlePart(b, layout, t, m, rng, true);
    b.end();
    b.end();
    b.at(51, "Word Puzzle", false, 6);
    b.end();
    b.end();
    b.at(1, std::string(76, '-'));
    b.end();
    b.end();
    b.at(nearest((62.0 - L) / 2), t + " SOLUTION", true);
    b.end();
    b.end();
    const auto marks = typedStartMarks(layout);
    for (int c = 0; c < n; ++c) {
        for (int r = 0; r < n; ++r)
            b.at(m + 2 * r + 1, std::string(1, layout.cell(r, c)),
                 marks[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)] != -1);
        b.end();
    }
    return b.sheet();
}

Sheet exportSheet(const Layout& layout, const std::string& title, platform::Random& rng)
{
    const std::string t = platform::trim(title);
    const int L = static_cast<int>(t.size());
    const int m = margin(layout);
    const int n = layout.rows;
    SheetBuilder b;
    puzzlePart(b, layout, t, m, rng, false);
    b.end();
    b.end();
    b.end();
    b.at(1, std::string(76, '-'));
    b.end();
    b.end();
    b.at(nearest((62.0 - L) / 4), t + " SOLUTION (Capital Letters are Solution Words)");
    b.end();
    b.end();
    b.end();
    const auto marks = typedStartMarks(layout);
    for (int c = 0; c < n; ++c) {
        for (int r = 0; r < n; ++r) {
            char cell = layout.cell(r, c);
            // Plain text has no bold, so capitals do its work. Both the stored start and the typed
            // start count, which leaves a reversed "CAT" with a capital at each end and only the A
            // made small.
            const bool start = layout.startMarks[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)] >= 1 ||
                               marks[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)] != -1;
            if (cell != '.' && !start)
                cell = static_cast<char>(cell + 32);
            b.at(m + 2 * r + 1, std::string(1, cell));
        }
        b.end();
    }
    return b.sheet();
}

std::vector<PlacedPiece> placeSheet(const Sheet& sheet, double unit, double blank,
                                    const std::function<double(const Piece&)>& width)
{
    std::vector<PlacedPiece> placed;
    for (std::size_t l = 0; l < sheet.size(); ++l) {
        double end = 0;
        for (const Piece& piece : sheet[l]) {
            const double w = width(piece);
            const double column = (piece.column - 1) * unit;
            // Single characters are centred in their column and never pushed, which keeps the grid
            // letters in line. Longer text gives way: with unit 6 and blank 3, a word at column 15
            // that is 100 wide ends at 184, so the next, due at 174, moves to 187.
            double x = piece.text.size() == 1 ? column + (unit - w) / 2 : column;
            if (piece.text.size() != 1 && end > 0 && x < end + blank)
                x = end + blank;
            // Points into the caller's sheet, which must stay alive and unchanged while the result
            // is used.
            placed.push_back({l, x, &piece});
            end = x + w;
        }
    }
    return placed;
}

double columnUnit(double charWidth, double widestCapital)
{
    // Grid letters stand two columns apart, so half of 1.25 capitals per column leaves a gap
    // between them. With characters 5 wide and a widest capital of 10 the unit is 6.25, and
    // letters stand 12.5 apart.
    return std::max(charWidth, widestCapital * 1.25 / 2);
}

std::vector<std::string> sheetText(const Sheet& sheet)
{
    std::vector<std::string> lines;
    for (const auto& pieces : sheet) {
        std::string line;
        for (const auto& piece : pieces) {
            const auto col = static_cast<std::size_t>(piece.column - 1);
            // Text that already runs past the wanted column is not overwritten; the piece goes to
            // a new line at its own column. A word of 16 letters at column 15 fills 30 characters,
            // so the word due at column 30 drops down.
            if (line.size() > col) {
                lines.push_back(line);
                line.clear();
            }
            line.resize(col, ' ');
            line += piece.text;
        }
        lines.push_back(line);
    }
    return lines;
}

} // namespace huntlet
