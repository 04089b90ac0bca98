// The shared libraries a process has mapped, as its own map in /proc lists
// them: each file's name without its folder ("libQt6Core.so.6"), once.
// `pid` 0 reads this process's own map. Empty when the map cannot be read
// (the process has gone).
#pragma once

#include <fstream>
#include <set>
#include <string>
#include <string_view>

namespace testsupport {

inline std::set<std::string> mappedLibraries(int pid = 0)
{
    std::set<std::string> names;
    std::ifstream maps(pid ? "/proc/" + std::to_string(pid) + "/maps" : std::string("/proc/self/maps"));
    std::string line;
    while (std::getline(maps, line)) {
        const auto path = line.find('/');
        if (path == std::string::npos)
            continue;
        const std::string name = line.substr(line.rfind('/') + 1);
        if (name.find(".so") != std::string::npos)
            names.insert(name);
    }
    return names;
}

// Whether a library whose name begins with `prefix` ("libQt6Multimedia") is mapped.
inline bool hasLibrary(const std::set<std::string>& libraries, std::string_view prefix)
{
    for (const auto& name : libraries)
        if (std::string_view(name).substr(0, prefix.size()) == prefix)
            return true;
    return false;
}

} // namespace testsupport
