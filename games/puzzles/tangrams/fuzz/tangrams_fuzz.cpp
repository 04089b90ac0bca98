// Fuzz entry point of the Tangrams shapes file: the pieces and the tangrams
// read as the window reads them, one tangram laid out, checked and drawn,
// then a record appended and one removed, each read back. The bytes go to
// the readers' own line split and parse as a read of the file hands them on,
// and each rewrite is made by the writers' own line functions into bytes in
// memory, as writeLines puts them in the file, and read back from those.
#include "games/puzzles/tangrams/ShapesFile.h"
#include "games/puzzles/tangrams/TangramBoard.h"
#include "games/puzzles/tangrams/TangramGeometry.h"

#include "platform/files.h"

#include <algorithm>
#include <cstddef>
#include <cstdlib>
#include <cstdint>
#include <string_view>

namespace {

using namespace tangram;

bool sameTarget(const Target& a, const Target& b)
{
    return a.orient == b.orient && a.x == b.x && a.y == b.y;
}

bool sameTargets(const std::vector<Target>& a, std::size_t from, const std::vector<Target>& b, std::size_t count)
{
    if (b.size() < count || a.size() < from + count)
        return false;
    for (std::size_t i = 0; i < count; ++i)
        if (!sameTarget(a[from + i], b[i]))
            return false;
    return true;
}

// The target a record gives, as the reader makes it.
Target targetOf(const Record& r)
{
    Target t;
    for (int p = 0; p < kPieces; ++p) {
        t.orient[p] = static_cast<int>(r[static_cast<std::size_t>(3 + 3 * p)]);
        t.x[p] = static_cast<int>(r[static_cast<std::size_t>(4 + 3 * p)] - r[1]);
        t.y[p] = static_cast<int>(r[static_cast<std::size_t>(5 + 3 * p)] - r[2]);
    }
    return t;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::vector<std::string> lines = platform::splitLines(std::string_view(reinterpret_cast<const char*>(data), size));
    const GeometryRead geo = readGeometry(lines);
    if (!geo.geometry) {
        if (geo.error.empty())
            __builtin_trap();
        return 0;
    }
    const ShapesRead read = parseShapes(lines);
    if (!read.ok) {
        if (read.error.empty())
            __builtin_trap();
        return 0;
    }
    if (read.targets.size() > static_cast<std::size_t>(kMaxTangrams))
        __builtin_trap();

    TangramBoard m(*geo.geometry);
    m.setTargets(read.targets);
    m.setCurrentTangram(m.tangramCount() ? 1 + static_cast<int>(size % read.targets.size()) : 0);
    // The solution laid out fits its own target: its places are taken from
    // the leftmost and topmost piece, so it fits when the record's box corner
    // is within the tolerance of those pieces.
    m.showSolution();
    m.checkAllOrientations();
    if (const Target* t = m.current()) {
        const bool fits = std::abs(*std::min_element(t->x.begin(), t->x.end())) <= kFitTolerance
                          && std::abs(*std::min_element(t->y.begin(), t->y.end())) <= kFitTolerance;
        if (m.solved() != fits)
            __builtin_trap();
    }
    // drawBoard clears the whole picture first: one picture serves every input.
    static ColourImage& board = *new ColourImage(kBoardWidth, kBoardHeight, 0);
    m.drawBoard(board);
    m.drawSolved(board);
    const ColourImage hit = m.hitSurface();
    // The piece found under a point is the one whose colour the drawn hit
    // surface holds there.
    for (int p = 0; p < kPieces; ++p) {
        const int x = m.originX() + m.pieceX()[p], y = m.originY() + m.pieceY()[p];
        const int at = m.pieceAt(x, y);
        if (at < -1 || at >= kPieces)
            __builtin_trap();
        int drawn = -1;
        for (int q = 0; q < kPieces && drawn < 0; ++q)
            if (hitColour(q) == hit.at(x, y))
                drawn = q;
        if (at != drawn)
            __builtin_trap();
    }
    m.findIsolated(hit);

    // Appended as the window appends: from the pieces at their home places.
    if (m.tangramCount() >= kMaxTangrams)
        return 0;
    m.resetPieces();
    const Record added = m.record(m.tangramCount() + 1);
    std::string error;
    std::vector<std::string> appended = lines;
    if (!appendRecordTo(appended, added, &error)) {
        // Refused only with a reason, the lines left as they were.
        if (error.empty() || appended != lines)
            __builtin_trap();
        return 0;
    }
    const ShapesRead more = parseShapes(platform::splitLines(platform::joinLines(appended)));
    if (!more.ok || more.targets.size() != read.targets.size() + 1
        || !sameTargets(more.targets, 0, read.targets, read.targets.size())
        || !sameTarget(more.targets.back(), targetOf(added)))
        __builtin_trap();
    const ShapesRead fewer = parseShapes(platform::splitLines(platform::joinLines(linesWithoutShown(more, 1))));
    if (!fewer.ok || !sameTargets(more.targets, 1, fewer.targets, read.targets.size())
        || fewer.targets.size() != read.targets.size())
        __builtin_trap();
    return 0;
}
