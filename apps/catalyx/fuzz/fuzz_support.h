// What Catalyx's fuzz entry points share: CHECK, which stops the run naming
// the line of the broken promise, and the file they hand their input over in
// when the reader takes a path.
#pragma once

#include "imaging/picture/fuzz/scratch_folder.h"

#include <cstdio>
#include <filesystem>
#include <string_view>

namespace catalyx::fuzz {

inline void failed(int line)
{
    std::fprintf(stderr, "check failed at line %d\n", line);
    __builtin_trap();
}
#define CHECK(ok) ((ok) ? void() : catalyx::fuzz::failed(__LINE__))

// The input's bytes as the file `name` in the fuzz targets' scratch folder;
// its path.
inline std::filesystem::path inputFile(const char* name, std::string_view bytes)
{
    return fuzzing::scratchFile(name, bytes);
}

} // namespace catalyx::fuzz
