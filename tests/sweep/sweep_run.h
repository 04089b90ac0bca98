// Running one program of the suite unattended in a private program folder, as
// the damage sweep does: the real executable, offscreen, with SUITE_SWEEP
// naming the log its hook (platform/sweep_hook.cpp) writes. What the run did
// comes back as data: how it ended, what it asked and showed, which files of
// its folder it opened, and the folder's state before and after.
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace sweep {

namespace fs = std::filesystem;

// One line of the hook's log, its fields decoded to raw UTF-8 bytes.
using Record = std::vector<std::string>;

struct Run {
    enum class End { Exited, Signalled, Hung } end = End::Exited;
    int code = 0;                       // exit code or signal
    std::vector<Record> log;
    std::string errors;                 // what the program wrote to stderr
    std::set<std::string> opened;       // folder files opened, created or renamed into place
    double seconds = 0;
};

// What a folder entry is, with the stat fields any write changes.
struct Entry {
    enum class Kind { File, Folder, Other } kind = Kind::Other;
    std::uintmax_t size = 0;
    std::uint64_t inode = 0;
    std::int64_t mtimeNs = 0;
    std::int64_t ctimeNs = 0;
    unsigned mode = 0;
    bool operator==(const Entry&) const = default;
};
using Snapshot = std::map<std::string, Entry>; // by path relative to the folder

Snapshot snapshot(const fs::path& folder);

// Runs `folder`/`program` with `folder` as its current folder; `work` holds
// the log and the program's stderr. Watches the folder's opens when `watch`.
// A run that has not ended after `boundSeconds` is killed as hung.
Run runProgram(const fs::path& folder, const std::string& program, const fs::path& work, bool watch,
               double boundSeconds);

std::string readBytes(const fs::path& path);
void writeBytes(const fs::path& path, const std::string& bytes);

// Copies a folder tree, keeping modes.
void copyFolder(const fs::path& from, const fs::path& to);
// Makes `to` hold what the build puts into `program`'s folder under `bin`:
// its executable and each file the "*.shipped" lists in `stamps`/<program>
// name ("<name>\t<source>" lines), taken from its source, so a folder a user
// ran the program in gives the same start as a fresh build. Gives what could
// not be copied.
std::vector<std::string> copyShipped(const fs::path& bin, const fs::path& stamps, const std::string& program,
                                     const fs::path& to);
// Makes a tree writable again and removes it.
void removeTree(const fs::path& path);

// Empty when `bytes` is valid UTF-8 without control characters (tab, CR and
// LF allowed) and without U+FFFD (bytes that could not be decoded); else what
// is wrong, with the text shown escaped.
std::string unprintable(const std::string& bytes);
// The text with every byte outside printable ASCII as \xNN, cut to `max`.
std::string escaped(const std::string& bytes, std::size_t max = 120);

} // namespace sweep
