// Zip and copy of the files that table rows name. The archive name is cut
// at the file name's own extension only (a dot in a folder stays); every
// entry name is relative (no leading "/", no ".." part); an archive that is
// replaced stays whole until its successor is complete, because the writer
// builds the new one in a private folder beside it and renames it over.
// Copies go through CopyFileVersioned and first check the room on the
// destination's volume. Questions and notices go through a Talk; progress
// and the stop request through a Progress. No widgets.
#pragma once

#include "apps/catalyx/engine/file_actions.h"
#include "apps/catalyx/engine/work.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace catalyx {

// A row's file: its DIRECTORY text (ending in "/") and its NAME text.
struct RowFile {
    std::string folder, name;
    std::string path() const { return folder + name; }
};

// The archive and its folder for a destination text: a text with no "/"
// goes into `defaultFolder`; the file name loses its extension (from its own
// last "."), ".zip" is appended. "" gives ".zip" in the default folder.
struct ZipTarget {
    std::string archive;  // full path
    std::string folder;   // ends in "/"
};
ZipTarget ZipArchiveTarget(const std::string& destination, const std::string& defaultFolder);

// The share of the source an archive takes, pattern "##.#": "45.2", ".5", "100.".
std::string ZipRatioText(double archiveBytes, double sourceBytes);

enum class ZipOutcome { Declined, FolderNotCreated, IsFolder, Stopped, NothingToZip, NotCreated, Zipped };
struct ZipResult {
    ZipOutcome outcome = ZipOutcome::Declined;
    std::string archive;
    int count = 0;
    std::int64_t sourceBytes = 0;
    std::int64_t archiveBytes = 0;
};
// Packs `files` into the archive named by `destination` (questions and
// messages as the zip window shows them). `storePaths` keeps each file's
// folder path (relative, from the root) in its entry name; without it two
// equal names from different folders fail the run ("was not created").
ZipResult ZipTableRows(const std::string& destination, const std::vector<RowFile>& files, bool storePaths,
                       int overwriteMode, const std::string& defaultFolder, Talk& talk, Progress& progress);

// Free bytes of the volume holding an existing folder; -1 when unknown.
using FreeBytesOf = std::function<std::int64_t(const std::string& folder)>;

enum class CopyOutcome { Declined, FolderNotCreated, NoRoom, Copied, NoneCopied };
struct CopyResult {
    CopyOutcome outcome = CopyOutcome::Declined;
    std::string folder;  // the destination used, ending in "/"
    int copied = 0;      // files really copied (also after a stop)
};
// Copies `files` into the folder named by `destination` (a text with no "/"
// means `defaultFolder`), asking before the root folder and before creating
// a missing folder, refusing when the files need more room than the volume
// has free.
CopyResult CopyTable2Folder(const std::string& destination, const std::vector<RowFile>& files,
                            const std::string& defaultFolder, int overwriteMode, const FreeBytesOf& freeBytes,
                            Talk& talk, Progress& progress);

} // namespace catalyx
