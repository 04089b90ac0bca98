// Fuzz entry point of the settings file "maze.pro": read as the window reads
// it, a maze built with the size it gives, written back and read again.
#include "games/puzzles/maze/MazeModel.h"
#include "games/puzzles/maze/MazeSettings.h"

#include "imaging/picture/fuzz/scratch_folder.h"
#include "platform/files.h"
#include "platform/random.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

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
    const auto file = fuzzing::scratchFile("maze.pro", std::string_view(reinterpret_cast<const char*>(data), size));
    const std::filesystem::path& folder = fuzzing::scratchFolder();
    const maze::SettingsRead read = maze::readSettings(folder);
    if (!inRange(read.settings))
        __builtin_trap();

    maze::MazeModel model;
    model.setSize(read.settings.cols, read.settings.rows);
    if (model.cols() != read.settings.cols || model.rows() != read.settings.rows)
        __builtin_trap();
    platform::rng().setState(static_cast<std::uint32_t>(size) & 0xFFFFFF);
    model.buildWithRetries();
    {
        const std::vector<std::string> lines = model.renderPlain();
        if (lines.size() != static_cast<std::size_t>(2 * model.rows() + 2) || model.entryCol() < 1
            || model.entryCol() > model.cols() || model.exitCol() < 1 || model.exitCol() > model.cols())
            __builtin_trap();
        for (int c = 1; c <= model.cols(); ++c)
            for (int r = 1; r <= model.rows(); ++r)
                if (model.code(c, r) < 0 || model.code(c, r) > 3)
                    __builtin_trap();
    }

    // A file that was not read whole is never written over before it is set aside.
    if (!read.problem.empty()) {
        if (maze::writeSettings(folder, read.settings).error != platform::WriteError::DamagedNotSetAside)
            __builtin_trap();
        const auto kept = platform::OwnFile(file).setAside();
        if (!kept)
            __builtin_trap();
        std::filesystem::remove(*kept); // one run's leftover, not the next run's numbering
    }
    if (!maze::writeSettings(folder, read.settings))
        __builtin_trap();
    const maze::SettingsRead back = maze::readSettings(folder);
    if (!back.problem.empty() || !same(back.settings, read.settings))
        __builtin_trap();
    return 0;
}
