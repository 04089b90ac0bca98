// Fuzz entry point of the puzzle file "Huntlet.puz": the bytes are read as
// the puzzle list reads the file; the first puzzle's words are laid in its
// grid as the Get command lays them, and the list is written back as the
// Add and Remove commands write it, which must read back to the same
// puzzles and the same bytes.
#include "games/words/huntlet2/WordSearch.h"

#include "imaging/picture/fuzz/fuzz_check.h"
#include "platform/files.h"
#include "platform/random.h"
#include "platform/text.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace {

bool samePuzzles(const std::vector<huntlet::Puzzle>& a, const std::vector<huntlet::Puzzle>& b)
{
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (a[i].title != b[i].title || a[i].rows != b[i].rows || a[i].words != b[i].words)
            return false;
    return true;
}

// Every placed word reads from its record's start along its step.
void checkLayout(const huntlet::Puzzle& p)
{
    std::vector<std::string> words;
    for (const std::string& w : p.words)
        if (!w.empty())
            words.push_back(platform::toUpper(w));
    platform::Random rng(static_cast<std::uint32_t>(words.size() * 31 + static_cast<std::size_t>(p.rows)));
    huntlet::Layout layout;
    if (huntlet::PlaceWords(words, p.rows, rng, layout) != huntlet::PlaceResult::AllPlaced)
        return;
    FUZZ_CHECK(layout.rows == p.rows && layout.cells.size() == static_cast<std::size_t>(p.rows));
    FUZZ_CHECK(layout.records.size() == words.size() && layout.words.size() == words.size());
    for (const huntlet::WordRecord& rec : layout.records) {
        const std::string upper = platform::asciiUpper(rec.word);
        for (std::size_t j = 0; j < upper.size(); ++j) {
            const int r = rec.startRow + static_cast<int>(j) * rec.rowStep;
            const int c = rec.startCol + static_cast<int>(j) * rec.colStep;
            FUZZ_CHECK(r >= 0 && r < p.rows && c >= 0 && c < p.rows);
            FUZZ_CHECK(layout.cell(r, c) == upper[j]);
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const platform::HeldClock clock(3600.0f);
    const huntlet::PuzzleFileRead read =
        huntlet::parsePuzzleLines(platform::splitLines(std::string_view(reinterpret_cast<const char*>(data), size)));
    if (!read.ok()) {
        // A damaged file names the line and lists no puzzle.
        FUZZ_CHECK(read.error.rfind("line ", 0) == 0 && read.puzzles.empty());
        return 0;
    }
    for (const huntlet::Puzzle& p : read.puzzles) {
        FUZZ_CHECK(p.rows >= huntlet::kMinRows && p.rows <= huntlet::kMaxRows);
        FUZZ_CHECK(p.words.size() <= static_cast<std::size_t>(huntlet::kMaxWords));
    }
    if (!read.puzzles.empty())
        checkLayout(read.puzzles.front());

    const std::string written = platform::joinLines(huntlet::puzzleFileLines(read.puzzles));
    const huntlet::PuzzleFileRead back = huntlet::parsePuzzleLines(platform::splitLines(written));
    FUZZ_CHECK(back.ok() && samePuzzles(back.puzzles, read.puzzles));
    FUZZ_CHECK(platform::joinLines(huntlet::puzzleFileLines(back.puzzles)) == written);
    return 0;
}
