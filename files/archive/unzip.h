// Extracts one entry of a ZIP archive into a private subfolder of
// `destFolder` (one per archive, so entries of two archives never meet) and
// returns the path of the file written, or empty when nothing was extracted:
// a missing archive or entry, a folder or link entry, a name that would land
// outside the folder ("..", absolute), a wrong or declined password, damaged
// data. A file left by an earlier extraction is removed first, so it never
// stands in for the entry. Encrypted entries ask for their password through
// talk() (or the PasswordQuestion given); an empty answer stops the asking
// for the rest of the call.
// Nothing is written when the entry would not fit in the free space of
// `destFolder`'s file system, and never more than the entry declares.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace files {

// Why an entry was not written.
enum class UnzipProblem {
    None,
    NoFolder,          // no temporary folder is set, or it cannot be made, entered or trusted
    NotAFile,          // a folder or a link entry
    LeadsOutside,      // its name would land outside the folder ("..", absolute, a link on the way)
    InTheWay,          // a folder of its name stands where it would go
    ArchiveUnreadable, // the archive is missing, not a file, not a ZIP archive or its directory is damaged
    NoReader,          // the archive module is missing
    NoEntry,           // no entry of this name (and place)
    NoRoom,            // it would not fit in the free space
    NoPassword,        // it is encrypted and no password was given
    WrongPassword,
    Damaged,           // its data does not match what the archive declares
    WriteFailed,       // it could not be written into the folder
};

struct Unzipped {
    std::string path;              // the file written; empty when nothing was
    std::string refusal;           // a whole message of its own (no room), said in place of failure()'s
    std::string why;               // otherwise why nothing was written, in a few plain words
    std::uint64_t entryBytes = 0;  // the entry's whole size, as the archive declares it
    bool cut = false;              // only the entry's start was written
    UnzipProblem problem = UnzipProblem::None;

    // What to tell the user when nothing was written.
    std::string failure(const std::string& entryName) const
    {
        if (!refusal.empty())
            return refusal;
        return "cannot extract " + entryName + (why.empty() ? std::string() : "\r\n" + why);
    }
};

// The password of an encrypted entry; nothing or an empty one declines it.
using PasswordQuestion = std::function<std::optional<std::string>()>;

// UnzipFiles with the answer in full. `keepBytes` above 0 writes at most the
// entry's first keepBytes (a view that shows only a file's start), and only
// those count against the free space. `password` is asked in place of the
// talk's password box when given.
Unzipped UnzipEntry(const std::string& zipFile, const std::string& destFolder, const std::string& entryName,
                    int occurrence = 1, std::uint64_t keepBytes = 0, const PasswordQuestion& password = {});

// An archive may hold several entries of one name: `occurrence` picks the
// n-th of them in the archive's order (1 the first).
std::string UnzipFiles(const std::string& zipFile, const std::string& destFolder, const std::string& entryName,
                       int occurrence = 1);

// Where the entry `name` goes inside `folder` (itself canonical): the joined
// path with "." and ".." resolved, and the same with the links among its
// existing folders followed; nothing when either is not strictly inside
// `folder`.
std::optional<std::filesystem::path> PathInsideFolder(const std::filesystem::path& folder, const std::string& name);

// The subfolder of `destFolder` that entries of `zipFile` go to.
std::string UnzipFolderFor(const std::string& zipFile, const std::string& destFolder);

// Bytes an ordinary user may still write in the file system holding
// `folder`; nullopt when the system does not say. Tests put their own
// measure in place with setFreeSpaceProbe (an empty one restores the real).
using FreeSpaceProbe = std::function<std::optional<std::uint64_t>(const std::string& folder)>;
std::optional<std::uint64_t> FreeBytesIn(const std::string& folder);
void setFreeSpaceProbe(FreeSpaceProbe probe);

} // namespace files
