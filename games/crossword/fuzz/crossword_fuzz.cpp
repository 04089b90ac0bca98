// Fuzz entry point of the puzzle file reader: the bytes go through the load
// path the window takes (parse, then the engine takes the grid), the loaded
// grid is checked, numbered, drawn as the small copy and written back with the
// program's writer, and what was written must read back whole.
#include "games/crossword/CrosswordEngine.h"
#include "games/crossword/PuzzleDrawing.h"
#include "games/crossword/PuzzleFile.h"

#include "platform/canvas.h"

#include <QByteArray>
#include <QGuiApplication>
#include <QImage>

#include <array>
#include <charconv>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <map>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

// The target's own checks and set-up are not what is fuzzed: they are built
// without coverage hooks, so the fuzzer is guided by, and spends its time
// on, the program's code alone. Every check still runs on every input.
#if defined(__clang__)
#define TARGET_OWN __attribute__((no_sanitize("coverage")))
#else
#define TARGET_OWN
#endif

namespace {

TARGET_OWN void need(bool holds)
{
    if (!holds)
        __builtin_trap();
}

TARGET_OWN void ensureApplication()
{
    static QGuiApplication* app = [] {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        static int argc = 1;
        static char name[] = "crossword_fuzz";
        static char* argv[] = {name, nullptr};
        return new QGuiApplication(argc, argv);
    }();
    (void)app;
}

// Cell{r, c} at r * 52 + c in `along` and at c * 52 + r in `down`: the
// cells of a run across or down, in order, lie side by side in one of them.
struct CellTables {
    std::array<crossword::Cell, 52 * 52> along, down;
    CellTables()
    {
        for (int r = 0; r < 52; ++r)
            for (int c = 0; c < 52; ++c) {
                along[static_cast<std::size_t>(r * 52 + c)] = {r, c};
                down[static_cast<std::size_t>(c * 52 + r)] = {r, c};
            }
    }
};

// Whether `len` cells from `from` are as many cells of `table` from `at`. A
// Cell is two ints with no padding, so equal bytes are equal cells.
TARGET_OWN bool sameCells(const crossword::Cell* from, const std::array<crossword::Cell, 52 * 52>& table, int at, std::size_t len)
{
    static_assert(sizeof(crossword::Cell) == 2 * sizeof(int));
    return std::memcmp(from, table.data() + at, len * sizeof(crossword::Cell)) == 0;
}

// The loaded grid is the file's grid, and the counts and numbers agree with
// it. Every numbered slot runs from its first cell across or down over open
// cells of the grid, and its crossings are, cell by cell, the cells of the
// numbered slot the other way through that cell. The crossings are found
// when asked, so every slot is asked on every input, as the old numbering
// found them all.
//
// The grid is read once, in one pass that also notes where the runs of open
// cells through each cell start: a slot's cells are then held to a run of
// the cell tables as a whole block; they are all open when its first and
// last cells are open and in the same run (a black cell between them would
// start another); and the slot the other way through a cell is the one at
// that run's start (the cell before it is black or the margin, which is what
// a walk back along the grid would stop at).
TARGET_OWN void checkSlots(const crossword::Engine& e, const crossword::PuzzleRead& read)
{
    using crossword::Cell;
    using crossword::kBlackMark;
    static const CellTables& tables = *new CellTables;
    // Per cell r * 52 + c: the row the down run through it starts in and the
    // column its across run starts in, -1 for a black cell; each numbered
    // slot's cells by (r * 52 + c) * 2 + direction.
    static std::array<int, 52 * 52> downFrom, acrossFrom;
    static std::array<const std::vector<Cell>*, 52 * 52 * 2> slotAt;
    static std::vector<int>& numbered = *new std::vector<int>;

    // The loops read and write the tables' memory directly: each call into
    // a table costs more than the cell it reads.
    int* const downStart = downFrom.data();
    int* const acrossStart = acrossFrom.data();
    const std::vector<Cell>** const lists = slotAt.data();

    const crossword::PuzzleGrid& g = e.grid();
    const int n = g.size();
    need(n == static_cast<int>(read.rows.size()));
    int blacks = 0;
    for (int r = 1; r <= n; ++r) {
        const std::string_view line = g.row(r);
        need(line == read.rows[static_cast<std::size_t>(r - 1)]);
        // Cell c of the row at row[c]; above row 1 lies the black margin.
        const char* const row = line.data() - 1;
        const char* const above = r == 1 ? nullptr : g.row(r - 1).data() - 1;
        int from = 1;
        for (int c = 1; c <= n; ++c) {
            const int at = r * 52 + c;
            if (row[c] == kBlackMark) {
                ++blacks;
                from = c + 1;
                acrossStart[at] = downStart[at] = -1;
                continue;
            }
            acrossStart[at] = from;
            downStart[at] = above == nullptr || above[c] == kBlackMark ? r : downStart[at - 52];
        }
    }

    numbered.clear();
    int number = 0, clues = 0;
    for (int r = 1; r <= n; ++r)
        for (int c = 1; c <= n; ++c) {
            int starts = 0;
            for (int d = 0; d < 2; ++d) {
                const auto& cells = g.slotCells(r, c, d);
                const int self = (r * 52 + c) * 2 + d;
                lists[self] = &cells;
                if (cells.empty())
                    continue;
                ++starts;
                numbered.push_back(self);
                // From (r, c) on: inside the grid when its last cell is.
                const std::size_t len = cells.size();
                const int first = r * 52 + c;
                if (d == 1) {
                    need(static_cast<std::size_t>(c) + len - 1 <= static_cast<std::size_t>(n));
                    need(sameCells(cells.data(), tables.along, first, len));
                    const int last = first + static_cast<int>(len) - 1;
                    need(acrossStart[first] != -1 && acrossStart[last] == acrossStart[first]);
                } else {
                    need(static_cast<std::size_t>(r) + len - 1 <= static_cast<std::size_t>(n));
                    need(sameCells(cells.data(), tables.down, c * 52 + r, len));
                    const int last = first + (static_cast<int>(len) - 1) * 52;
                    need(downStart[first] != -1 && downStart[last] == downStart[first]);
                }
            }
            clues += starts;
            // Numbers run 1, 2, ... in reading order over the cells that start a slot.
            if (starts > 0) {
                char digits[12];
                const auto end = std::to_chars(digits, digits + sizeof digits, ++number).ptr;
                need(g.clueNumber(r, c) == std::string_view(digits, static_cast<std::size_t>(end - digits)));
            } else
                need(g.clueNumber(r, c).empty());
        }
    need(e.blackCount() == blacks);
    need(g.clueTotal() == clues);
    const int level = e.difficultyLevel();
    need(level >= 3 && level <= 45);

    // The crossings expected are put together block by block and compared
    // whole. A slot has no more cells than the grid has a side, so room for
    // 52 slots of 52 cells holds any slot's crossings.
    static std::vector<Cell>& expected = *new std::vector<Cell>(52 * 52);
    Cell* const expectedFrom = expected.data();
    for (const int self : numbered) {
        const int d = self % 2, r = self / 2 / 52, c = self / 2 % 52;
        const std::vector<Cell>& own = *lists[self];
        const Cell* const end = own.data() + own.size();
        Cell* to = expectedFrom;
        for (const Cell* p = own.data(); p != end; ++p) {
            const int here = p->row * 52 + p->col;
            const std::vector<Cell>& other =
                d == 1 ? *lists[(downStart[here] * 52 + p->col) * 2] : *lists[(p->row * 52 + acrossStart[here]) * 2 + 1];
            const std::size_t length = other.size();
            if (length != 0)
                std::memcpy(to, other.data(), length * sizeof(Cell));
            to += length;
        }
        const auto size = static_cast<std::size_t>(to - expectedFrom);
        const auto& crossing = g.crossCells(r, c, d);
        need(crossing.size() == size);
        need(size == 0 || std::memcmp(crossing.data(), expectedFrom, size * sizeof(Cell)) == 0);
    }
}

// The small copy marks every black square and every filled cell at its
// centre and leaves the centre of an empty open cell blank.
TARGET_OWN void checkOverview(const crossword::Engine& e)
{
    constexpr int kPixelsPerCell = 9;
    const int n = e.grid().size();
    const double side = 430.0 * n + 155;
    const int pixels = static_cast<int>(side / crossword::kCellPitch * kPixelsPerCell) + 1;
    // One picture per size, made white again for each drawing: a picture
    // made afresh costs its pages every time.
    static std::map<int, QImage>& pictures = *new std::map<int, QImage>;
    QImage& picture = pictures.try_emplace(pixels, pixels, pixels, QImage::Format_RGB32).first->second;
    picture.fill(Qt::white);
    platform::ImageCanvas canvas(picture);
    {
        const platform::ImageCanvas::Batch batch(canvas);
        crossword::drawOverview(canvas, e);
    }
    const double scale = pixels / side;
    const QRgb white = qRgb(255, 255, 255);
    // The three lines of pixels around each row of centres are read in
    // place, as pixel() reads an RGB32 picture. Every centre lies more than
    // a pixel inside the picture: at about 9 pixels a cell, the first is
    // about 5 pixels in and the last about 4 before the far edge.
    for (int r = 1; r <= n; ++r) {
        const double y = ((r - 1) * crossword::kCellPitch + crossword::kGridMargin + 210) * scale;
        const QRgb* lines[3];
        for (int dy = -1; dy <= 1; ++dy)
            lines[dy + 1] = reinterpret_cast<const QRgb*>(picture.constScanLine(static_cast<int>(y) + dy));
        const std::string_view row = e.grid().row(r);
        for (int c = 1; c <= n; ++c) {
            const double x = ((c - 1) * crossword::kCellPitch + crossword::kGridMargin + 210) * scale;
            const int at = static_cast<int>(x);
            // Any bit set here is a pixel that is not white.
            QRgb differs = 0;
            for (const QRgb* line : lines)
                differs |= ((0xff000000u | line[at - 1]) ^ white) | ((0xff000000u | line[at]) ^ white) |
                           ((0xff000000u | line[at + 1]) ^ white);
            const char ch = row[static_cast<std::size_t>(c - 1)];
            need((differs != 0) == (ch != crossword::kEmptyMark && ch != '\0'));
        }
    }
}

} // namespace

extern "C" TARGET_OWN int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const crossword::PuzzleRead read = crossword::parsePuzzle(bytes);
    if (!read.ok()) {
        need(read.rows.empty());
        return 0;
    }
    const auto n = read.rows.size();
    need(n % 2 == 1 && n >= static_cast<std::size_t>(crossword::kMinGridSize) &&
         n <= static_cast<std::size_t>(crossword::kMaxGridSize));
    for (const auto& row : read.rows)
        need(row.size() == n);

    // One engine takes every file, as the window's does.
    static crossword::Engine& engine = *new crossword::Engine;
    engine.setPuzzle(read.title, read.rows);
    checkSlots(engine, read);
    const crossword::CheckOutcome check = engine.checkGrid(true);
    // The fault named is the one the lists show.
    need(check.result != crossword::CheckFault::Chains || !check.chains.empty());
    need(check.result != crossword::CheckFault::Regions || (check.chains.empty() && !check.regions.empty()));
    need(check.result != crossword::CheckFault::OutsideAClue || !check.outside.empty());
    // The check paints but never changes a cell.
    const std::vector<std::string> rows = crossword::gridRows(engine);
    need(rows == read.rows);

    // The small copy shows only which cells are black, filled or open: a
    // pattern drawn and checked once is not drawn again (the fuzzer's
    // inputs often differ in the title or a letter alone).
    static constexpr std::array<char, 256> kind = [] {
        std::array<char, 256> t{};
        for (int b = 0; b < 256; ++b)
            t[static_cast<std::size_t>(b)] = b == static_cast<unsigned char>(crossword::kBlackMark) ? 'b'
                                             : (b == static_cast<unsigned char>(crossword::kEmptyMark) || b == 0) ? 'o'
                                                                                                                 : 'f';
        return t;
    }();
    // Made in room kept from input to input; the set keeps a copy of each new one.
    static std::string& pattern = *new std::string;
    pattern.assign(n * n, '\0');
    char* const to = pattern.data();
    const char* const kindOf = kind.data();
    for (std::size_t r = 0; r < n; ++r) {
        const char* const from = read.rows[r].data();
        for (std::size_t c = 0; c < n; ++c)
            to[r * n + c] = kindOf[static_cast<unsigned char>(from[c])];
    }
    pattern += std::to_string(n);
    static std::unordered_set<std::string>& drawn = *new std::unordered_set<std::string>;
    if (drawn.size() > 100000)
        drawn.clear();
    if (drawn.insert(pattern).second) {
        ensureApplication();
        checkOverview(engine);
    }

    const std::string written = crossword::puzzleBytes(read.title, rows);
    const crossword::PuzzleRead back = crossword::parsePuzzle(written);
    // Read back, the file holds the very title and rows it was written from
    // (rows equals read.rows, held above), so writing it once more gives the
    // same bytes: the writer makes its bytes from those two alone, with
    // nothing kept between calls. Holding this holds that.
    need(back.ok() && back.title == read.title && back.rows == read.rows);
    return 0;
}
