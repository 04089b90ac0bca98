// File names as old disks and archives carry them, whose bytes are not
// UTF-8: one name for every byte from 0x80 up (each alone, so every one of
// them shows as the same mark), one holding all of those bytes, and names
// that mix such bytes with UTF-8 or whose code-page bytes spell UTF-8.
#pragma once

#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

namespace testsupport {

inline std::string everyHighByte()
{
    std::string bytes;
    for (int b = 0x80; b <= 0xFF; ++b)
        bytes += static_cast<char>(b);
    return bytes;
}

inline std::vector<std::string> namesInAnyBytes()
{
    std::vector<std::string> names;
    for (int b = 0x80; b <= 0xFF; ++b)
        names.push_back("b" + std::string(1, static_cast<char>(b)) + ".txt");
    names.insert(names.end(), {"x" + everyHighByte() + ".txt", "bad\xFF\xFEname.txt", "lat1_caf\xE9.txt",
                               "caf\xC3\xA9 caf\xE9.txt", "docs \xC3\x83\xC2\xA9.txt", "\xC3\x82\xC2\xA3 price.txt"});
    return names;
}

// Removes a folder of such names when the test ends: Qt's temporary folders
// remove files by QString names, which cannot spell them.
struct RemovedAtEnd {
    std::string folder;
    ~RemovedAtEnd()
    {
        std::error_code ec;
        std::filesystem::remove_all(folder, ec);
    }
};

} // namespace testsupport
