// Adding a folder's files to a FileTable: the one folder walker, the
// add-files filter (attribute and contents criteria, archive entry names),
// the column texts of a file and the add itself. Paths use "/".
#pragma once

#include "apps/catalyx/engine/FileTable.h"
#include "apps/catalyx/engine/profile.h"
#include "apps/catalyx/engine/work.h"
#include "files/tree/file_info.h"

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include <sys/stat.h>

namespace catalyx {

// One file met by the walk, with the one stat the walk took of it (through
// a link); `info` is null when that stat failed (the size is then 0).
struct WalkedFile {
    const std::string& folder; // ends in "/"
    const std::string& name;
    std::int64_t size;
    const struct stat* info = nullptr;
};

// Walks `root` and its subfolders depth first: each folder's files in
// listing order, then its subfolders in listing order. Folders reached
// through symbolic links are not entered, and no folder is entered twice.
// Hidden entries (a leading dot) are met only with `hidden`. Only regular
// files (or links to them) are handed to `onFile`, whose false stops the
// whole walk; `onFolder` hears each folder entered below the root.
// Unreadable folders and entries are passed over; `onUnreadable` hears each
// folder that could not be opened, with the system's words for why ("Permission
// denied"; a loop met again is no failure). False when stopped.
using UnreadableFolder = std::function<void(const std::string& folder, const std::string& why)>;
bool WalkFolder(const std::string& root, bool hidden, const std::function<bool(const WalkedFile&)>& onFile,
                const std::function<void(const std::string&)>& onFolder = {}, const UnreadableFolder& onUnreadable = {});

// The add-files filter as the query window sets it.
struct Criterion {
    int column = 0;          // table column tested
    std::string columnName;
    std::string criterion;   // "=", "#", "<", ">" and a value (TIME, SIZE); else a pattern
    long number = 0;         // SIZE: the value
    std::string join;        // "AND" or "OR"
};
struct ContentsCriterion {
    std::string pattern;
    std::string join;
};
struct QueryFilter {
    std::vector<Criterion> attributes;
    std::vector<ContentsCriterion> contents;
    std::string ArchiveNameFilter;
    bool any() const { return !attributes.empty() || !contents.empty(); }
};

// Whether the row texts (indexed by column, 1..n) pass the attribute
// criteria, folded left to right (A OR B AND C is (A or B) and C). A
// criterion that cannot be evaluated (an unreadable date) counts as not met.
bool QueryFilterMatches(const QueryFilter& f, const std::vector<std::string>& texts);
// The contents criteria over the file's bytes; an unreadable file meets none.
bool ContentsFilterMatches(const QueryFilter& f, const std::string& path, Progress& progress);
// 1 found, 0 not found, -1 the file cannot be read. Reads 1 KB blocks and
// also tests each pair of neighbouring blocks, so a match across a block
// boundary is found; letter case does not count. progress.keepGoing()
// between blocks; a stop ends the search as not found.
int FileContainsText(const std::string& path, const std::string& pattern, Progress& progress);
// Index in the sorted entry list of the first entry (folder and name) of
// the archive that matches the upper-case pattern; -1 when none, or when the
// file is no archive of a known kind.
int FindArchiveEntry(const std::string& archivePath, const std::string& pattern);

// The texts of columns first..last of one file, written into texts[i]
// (texts is sized to the column count + 1). NAME and DIRECTORY are left as
// they are. Times (local days), flags and type as the file-information
// reader gives them; the version strings have no source here and stay one
// blank. A file that cannot be read has the reader's zero time.
void FillColumnTexts(const FileTable& table, const std::string& path, int first, int last, int sizeUnit,
                     std::vector<std::string>& texts, std::int64_t knownSize = -1);
// The same texts from a stat already taken of the file `folder` + `name`
// (null: it could not be read), so only what the columns need is asked of
// the file system: nothing more for sizes, flags and write or access days,
// one more call for the creation day. Local days follow the time zone as it
// stood at the last call of the path form or of AddFolderToTable.
void FillColumnTexts(const FileTable& table, const std::string& folder, const std::string& name,
                     const struct stat* info, int first, int last, int sizeUnit, std::vector<std::string>& texts);

struct AddResult {
    int added = 0;
    bool refused = false;              // empty folder path: nothing done, nothing said
    bool aborted = false;              // the user stopped: "Aborted" once
    std::string emptyMessage;          // set when nothing was added
    std::string unreadableMessage;     // folders below that could not be read, when files were added
};

// Adds every file of `folder` and its subfolders to the table (cleared first
// with ClearTableOnAdd), through the filter and the attribute masks.
AddResult AddFolderToTable(FileTable& table, const std::string& folder, const ListerOptions& options,
                           const QueryFilter& filter, Progress& progress);

} // namespace catalyx

namespace catalyx {

// The 23 property texts of one file in the information window's order:
// times, type, icon index and flags from the file-information reader, the
// length grouped in thousands ("" for 0 bytes), version strings empty.
std::array<std::string, 23> GetFileProperties(const std::string& path);

// What the information window shows of one file: the properties read once
// and their 23 texts as GetFileProperties gives them.
struct InfoProperties {
    files::FileProperties properties;
    std::array<std::string, 23> texts;
};
InfoProperties ReadInfoProperties(const std::string& path);

} // namespace catalyx
