// Writing a seed corpus: the make_corpus tools beside the fuzz targets put
// each file with this, and a damaged file beside a whole one with
// putWithDamage (header only: those tools are built by hand).
#pragma once

#include "platform/files.h"

#include <cstdio>
#include <filesystem>
#include <string>

namespace fuzzing {

inline void putCorpusFile(const std::filesystem::path& folder, const std::string& name, const std::string& bytes)
{
    std::filesystem::create_directories(folder);
    if (!platform::writeFileAtomic(folder / name, bytes))
        std::fprintf(stderr, "cannot write %s\n", (folder / name).c_str());
}

// The file, its first half ("cut_"), and a copy with the byte in its middle
// changed ("flipped_").
inline void putWithDamage(const std::filesystem::path& folder, const std::string& name, const std::string& bytes)
{
    putCorpusFile(folder, name, bytes);
    putCorpusFile(folder, "cut_" + name, bytes.substr(0, bytes.size() / 2));
    std::string flipped = bytes;
    if (!flipped.empty())
        flipped[flipped.size() / 2] = static_cast<char>(flipped[flipped.size() / 2] ^ 0x5A);
    putCorpusFile(folder, "flipped_" + name, flipped);
}

} // namespace fuzzing
