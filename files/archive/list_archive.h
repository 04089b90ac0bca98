// Lists one archive: its kind, path (or bytes already in memory) in; its
// whole entries in the archive's own order, how many the lister counted,
// and why the listing is not whole, out. ZIP and CAB directories are read by
// our own readers, RAR through libarchive. A damaged, cut-short or unreadable
// archive, or a file of another kind, gives the entries that were whole and
// a problem with its reason; an empty file gives nothing and no problem.
// No library on this system reads ACE: listing one asks `retry` (by default
// the "GetAce" Retry/Cancel error box) at each of its two passes that tries
// to open it, as a missing library does, and gives nothing and no problem.
#pragma once

#include "files/archive/archive_entry.h"
#include "files/archive/archive_query.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace files {

// The kind a lower-case extension without its dot names ("zip", "cab",
// "rar", "ace"); nothing for any other text, "ZIP" included.
std::optional<ArchiveKind> archiveKindOf(std::string_view extension);
// "zip", "cab", "rar", "ace".
std::string extensionOf(ArchiveKind kind);

// Why a listing is not whole.
enum class ListProblem {
    None,
    Unreadable, // a ZIP file that cannot be opened (a CAB one gives nothing and no problem)
    Unlisted,   // nothing could be listed: another kind of file, or one cut or unreadable before its directory
    Damaged,    // the directory or headers broke off: the entries before the damage are given
    NoReader,   // the archive module is missing (RAR)
};

// A run-time failure the lister may ask to retry: its number and description.
struct OpenFailure {
    int number = 0;
    std::string description;
};
// True to try again, false to stop the listing.
using RetryQuestion = std::function<bool(const OpenFailure& failure)>;

struct ListRequest {
    explicit ListRequest(ArchiveKind of) : kind(of) {}

    ArchiveKind kind;
    // ZIP: only the directory's count is wanted; no entry is given.
    bool countOnly = false;
    // The archive's bytes when they are already in memory (fuzzing, tests):
    // read in place of the file, which is then not opened.
    std::optional<std::string_view> bytes;
    // Empty: the "GetAce" error box (ShowErrorBox).
    RetryQuestion retry;
};

class ArchiveContents {
public:
    ArchiveContents() = default;
    ArchiveContents(std::vector<ArchiveEntry> entries, std::int64_t count, bool recognised, ListProblem problem,
                    std::string reason);

    // Whole entries in the archive's order, each with its index and the
    // total of count(). A temporary listing hands its entries over, so a
    // loop over them stays valid.
    const std::vector<ArchiveEntry>& entries() const& { return entries_; }
    std::vector<ArchiveEntry> entries() && { return std::move(entries_); }
    // How many entries the lister counted: the ZIP or CAB directory's whole
    // entries, the RAR count pass's files; 0 for an archive not recognised.
    std::int64_t count() const { return count_; }
    // The kind's signature was found (a ZIP end record, a cabinet header, a
    // RAR archive libarchive opened).
    bool recognised() const { return recognised_; }
    ListProblem problem() const { return problem_; }
    // The problem in a few plain words; empty when the listing is whole.
    const std::string& reason() const { return reason_; }
    bool whole() const { return problem_ == ListProblem::None; }

private:
    std::vector<ArchiveEntry> entries_;
    std::int64_t count_ = 0;
    bool recognised_ = false;
    ListProblem problem_ = ListProblem::None;
    std::string reason_;
};

ArchiveContents listArchive(const std::string& path, const ListRequest& request);
inline ArchiveContents listArchive(const std::string& path, ArchiveKind kind)
{
    return listArchive(path, ListRequest(kind));
}

// The pass the viewer's archive query asks for. A count query lists a ZIP
// archive for its directory's count alone (Counted::ByDirectory, when the
// directory was found) and the other kinds whole, taking the total of their
// entries (Counted::ByEntries, when any entry was given); the count stays as
// it was when nothing was counted. List and entry queries list every entry.
ArchiveContents listForQuery(const std::string& path, ArchiveKind kind, ArchiveQuery& query);

// The directory of a CAB file, or of a ZIP file for any other kind, as the
// reader gives it: entries with neither count nor total.
DirectoryListing listArchiveFile(const std::string& path, ArchiveKind kind);

} // namespace files
