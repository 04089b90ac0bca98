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

#include <charconv>
#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

namespace {

void need(bool holds)
{
    if (!holds)
        __builtin_trap();
}

void ensureApplication()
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

// The loaded grid is the file's grid, and the counts and numbers agree with it.
void checkLoaded(const crossword::Engine& e, const crossword::PuzzleRead& read)
{
    const int n = e.grid().size();
    need(n == static_cast<int>(read.rows.size()));
    int blacks = 0, number = 0, clues = 0;
    for (int r = 1; r <= n; ++r) {
        const std::string_view row = e.grid().row(r);
        need(row == read.rows[static_cast<std::size_t>(r - 1)]);
        for (int c = 1; c <= n; ++c) {
            const char ch = row[static_cast<std::size_t>(c - 1)];
            blacks += ch == crossword::kBlackMark ? 1 : 0;
            int starts = 0;
            for (int d = 0; d < 2; ++d) {
                const auto& cells = e.grid().slotCells(r, c, d);
                if (cells.empty())
                    continue;
                ++starts;
                need(cells.front().row == r && cells.front().col == c);
                for (std::size_t k = 0; k < cells.size(); ++k) {
                    const auto& cell = cells[k];
                    need(cell.row >= 1 && cell.row <= n && cell.col >= 1 && cell.col <= n);
                    need(e.grid().cell(cell.row, cell.col) != crossword::kBlackMark);
                    need(d == 1 ? (cell.row == r && cell.col == c + static_cast<int>(k))
                                : (cell.col == c && cell.row == r + static_cast<int>(k)));
                }
            }
            clues += starts;
            // Numbers run 1, 2, ... in reading order over the cells that start a slot.
            if (starts > 0) {
                char digits[12];
                const auto end = std::to_chars(digits, digits + sizeof digits, ++number).ptr;
                need(e.grid().clueNumber(r, c) == std::string_view(digits, static_cast<std::size_t>(end - digits)));
            } else
                need(e.grid().clueNumber(r, c).empty());
        }
    }
    need(e.blackCount() == blacks);
    need(e.grid().clueTotal() == clues);
    const int level = e.difficultyLevel();
    need(level >= 3 && level <= 45);
}

// The crossings of every numbered slot are, cell by cell, the cells of the
// numbered slot the other way through that cell. The crossings are found
// when asked, so every slot is asked on every input, as the old numbering
// found them all.
void checkCrossings(const crossword::Engine& e)
{
    const crossword::PuzzleGrid& g = e.grid();
    const int n = g.size();
    for (int r = 1; r <= n; ++r)
        for (int c = 1; c <= n; ++c)
            for (int d = 1; d >= 0; --d) {
                const auto& own = g.slotCells(r, c, d);
                if (own.empty())
                    continue;
                std::vector<crossword::Cell> expected;
                for (const auto& p : own) {
                    // Back to the first cell of the run the other way.
                    int sr = p.row, sc = p.col;
                    while (d == 1 ? g.cell(sr - 1, sc) != crossword::kBlackMark : g.cell(sr, sc - 1) != crossword::kBlackMark)
                        (d == 1 ? sr : sc) -= 1;
                    const auto& other = g.slotCells(sr, sc, 1 - d);
                    expected.insert(expected.end(), other.begin(), other.end());
                }
                need(g.crossCells(r, c, d) == expected);
            }
}

// The small copy marks every black square and every filled cell at its
// centre and leaves the centre of an empty open cell blank.
void checkOverview(const crossword::Engine& e)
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
    for (int r = 1; r <= n; ++r)
        for (int c = 1; c <= n; ++c) {
            const double x = ((c - 1) * crossword::kCellPitch + crossword::kGridMargin + 210) * scale;
            const double y = ((r - 1) * crossword::kCellPitch + crossword::kGridMargin + 210) * scale;
            bool marked = false;
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx)
                    marked = marked || picture.pixel(static_cast<int>(x) + dx, static_cast<int>(y) + dy) != qRgb(255, 255, 255);
            const char ch = e.grid().cell(r, c);
            need(marked == (ch != crossword::kEmptyMark && ch != '\0'));
        }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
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
    checkLoaded(engine, read);
    checkCrossings(engine);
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
    std::string pattern;
    pattern.reserve(n * n + 2);
    for (const auto& row : read.rows)
        for (const char ch : row)
            pattern += ch == crossword::kBlackMark ? 'b' : (ch == crossword::kEmptyMark || ch == '\0') ? 'o' : 'f';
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
    need(back.ok() && back.title == read.title && back.rows == read.rows);
    // Written once more, the file is the same bytes.
    need(crossword::puzzleBytes(back.title, back.rows) == written);
    return 0;
}
