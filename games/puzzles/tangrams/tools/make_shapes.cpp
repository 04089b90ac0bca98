// Writes our own TANGRAM.tan into the folder given: the geometry header made
// from the one description of the pieces, then shapes appended by the
// program's own append code.
#include "games/puzzles/tangrams/ShapeMaker.h"

#include <cstdio>
#include <filesystem>

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_shapes <folder>\n");
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    std::string error;
    if (!tangram::writeShapesFile(folder / "TANGRAM.tan", 96, &error)) {
        std::fprintf(stderr, "make_shapes: %s\n", error.c_str());
        return 1;
    }
    return 0;
}
