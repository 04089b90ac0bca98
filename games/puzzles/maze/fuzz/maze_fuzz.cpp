// Fuzz entry point of the settings file "maze.pro": read as the window reads
// it (from memory, through the reader the file's bytes go to), a maze built
// with the size it gives, written back and read again.
#include "games/puzzles/maze/MazeModel.h"
#include "games/puzzles/maze/MazeSettings.h"

#include "platform/random.h"

#include <cstddef>
#include <cstdint>
#include <set>
#include <string_view>
#include <utility>

namespace {

bool inRange(const maze::Settings& s)
{
    bool ok = s.cols >= maze::kMinSize && s.cols <= maze::kMaxCols && s.rows >= maze::kMinSize
              && s.rows <= maze::kMaxRows && (s.sound == 0 || s.sound == 1) && s.speed >= 0
              && s.speed <= maze::kSpeedMax;
    for (int c : s.colours)
        ok = ok && c >= 0 && c <= 15;
    return ok;
}

bool same(const maze::Settings& a, const maze::Settings& b)
{
    return a.cols == b.cols && a.rows == b.rows && a.sound == b.sound && a.speed == b.speed
           && a.colours == b.colours;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // The file's bytes through the reader readSettings hands them to: the
    // file system adds nothing to what the reader makes of them.
    const maze::SettingsRead read = maze::readSettingsBytes(std::string_view(reinterpret_cast<const char*>(data), size));
    if (!inRange(read.settings))
        __builtin_trap();

    // A maze is built once for each size a file gives: the build depends on
    // nothing else the file holds, and building it again for every input
    // would take most of the run.
    static std::set<std::pair<int, int>> built;
    if (built.insert({read.settings.cols, read.settings.rows}).second) {
        maze::MazeModel model;
        model.setSize(read.settings.cols, read.settings.rows);
        if (model.cols() != read.settings.cols || model.rows() != read.settings.rows)
            __builtin_trap();
        platform::rng().setState(static_cast<std::uint32_t>(read.settings.cols * 100 + read.settings.rows));
        model.buildWithRetries();
        const std::vector<std::string> lines = model.renderPlain();
        if (lines.size() != static_cast<std::size_t>(2 * model.rows() + 2) || model.entryCol() < 1
            || model.entryCol() > model.cols() || model.exitCol() < 1 || model.exitCol() > model.cols())
            __builtin_trap();
        for (int c = 1; c <= model.cols(); ++c)
            for (int r = 1; r <= model.rows(); ++r)
                if (model.code(c, r) < 0 || model.code(c, r) > 3)
                    __builtin_trap();
    }

    // What the window writes back reads whole to the same settings and the same bytes.
    const std::string written = maze::settingsBytes(read.settings);
    const maze::SettingsRead back = maze::readSettingsBytes(written);
    if (!back.problem.empty() || !same(back.settings, read.settings) || maze::settingsBytes(back.settings) != written)
        __builtin_trap();
    return 0;
}
