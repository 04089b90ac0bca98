// Copying basket rows into a folder. New destinations are copied at once;
// existing non-empty ones become pairs (destination row, source row) in the
// overwrite list, where the user marks pairs to overwrite or to copy beside
// the old file under the next version name. Every copy goes to a temporary
// file beside the destination and is renamed into place, so a failure
// leaves the old file whole; a source and destination that are one file
// (the same path, a link, another spelling) are never copied onto each
// other. Files whose names differ only in letter case are distinct.
#pragma once

#include "files/ViewerState.h"
#include "platform/grid_model.h"

#include <functional>
#include <string>

namespace files {

// The empty list's grid: its header row only.
platform::GridModel emptyOverwriteGrid();

// The "OverWrite Existing Files" list: five columns No, OverWrite?, Size,
// LastUpdated, Name; pair k in rows 2k-1 (destination) and 2k (source).
struct OverwriteList {
    platform::GridModel grid = emptyOverwriteGrid();
    bool useNextVersion = false; // "Use next version of a file"
    // Shows the overwrite window modally (the program's; tests record).
    std::function<void()> openWindow;
    int pairs() const { return (grid.rows() - 1) / 2; }
};
// Empties the list to its header row.
void ResetOverwriteList(OverwriteList& list);

// Copies `from` onto `to` through a temporary file in `to`'s folder, keeping
// the source's permissions and last-write time. False with a reason when it
// failed (the old `to`, if any, is untouched) or when both name one file.
bool CopyFileSafely(const std::string& from, const std::string& to, std::string* why = nullptr);
// True when both paths exist and are one file, or are the same text.
bool SameFile(const std::string& a, const std::string& b);

// Copy the session's basket rows firstRow..lastRow into `folder` (given a
// trailing "/"), by their names or by creation stamps; existing files go to
// the session's overwrite list, whose window opens when it holds a pair.
void CopyFileSet(Session& s, std::string& folder, int firstRow, int lastRow);
void TimestampCopyFileSet(Session& s, std::string& folder, int firstRow, int lastRow);
void AddOverwritePair(OverwriteList& list, const std::string& destination, const std::string& destinationSize,
                      const std::string& destinationTime, const std::string& source,
                      const std::string& sourceSize, const std::string& sourceTime);

// "report.txt" -> "report;01.txt", "report;07.txt" -> "report;08.txt",
// "x;99.txt" -> "x;01.txt", "notes" -> "notes;01": the first version under
// which no file of folder + name exists. "" when all 99 are taken.
std::string NextVersionName(const std::string& folder, const std::string& name);

// The overwrite window's actions. A click in column 1 on a pair row flips
// that pair; flipAll sets every row to the opposite of row 1's flag.
void ClickOverwriteCell(OverwriteList& list, int row, int col);
void FlipAllOverwriteFlags(OverwriteList& list);
// Carries out the marked pairs. True when the window should be hidden
// (something was copied); false leaves it open.
bool CopyMarkedPairs(OverwriteList& list);

} // namespace files
