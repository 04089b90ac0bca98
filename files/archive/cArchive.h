// Lists, counts or inspects one archive. The caller makes a fresh object,
// sets ArchiveName and ArchiveExt ("zip", "cab", "rar" or "ace", lower case)
// and calls GetInfo; every FileFound arrives before GetInfo returns, in the
// archive's own order. ZIP and CAB directories are read by our own readers,
// RAR through libarchive. No library on this system reads ACE: an ACE
// archive fails as a missing library does, with the "GetAce" error box at
// each pass that tries to open it, and lists nothing. A count Query makes
// the ZIP lister only count, raising no entry. A damaged, cut-short or
// unreadable archive, or a file of another kind, lists its whole entries and
// leaves a reason in Problem; an empty file lists nothing and leaves none.
#pragma once

#include "files/archive/archive_entry.h"
#include "files/archive/archive_query.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

struct archive;

namespace files {

// An archive opened by libarchive for listing; false when not opened.
class RarHandle {
public:
    RarHandle() = default;
    explicit RarHandle(struct archive* a);
    ~RarHandle();
    RarHandle(RarHandle&& o) noexcept : a_(o.a_) { o.a_ = nullptr; }
    RarHandle& operator=(RarHandle&& o) noexcept;
    explicit operator bool() const { return a_ != nullptr; }
    struct archive* get() const { return a_; }

private:
    struct archive* a_ = nullptr;
};

class cArchive {
public:
    std::string ArchiveName;
    std::string ArchiveExt;
    // A RAR archive's bytes when they are already in memory (fuzzing, tests):
    // listed through the same reader as the file, which is then not opened.
    std::optional<std::string_view> Bytes;
    std::int64_t FileCount = 0;
    std::function<void(const ArchiveEntry&)> FileFound;
    // Why the listing stopped early or found nothing usable; empty when whole.
    std::string Problem;
    // The viewer's archive query (ViewerState::ArchiveQuery), or null to list.
    ArchiveQuery* Query = nullptr;

    void GetInfo();
    // The archive handle, 0 when not opened. With no ACE library here it is
    // always 0 and AceFailure says why (a run-time failure, as a library
    // that cannot be found gives); bMultiVolume is left as it was.
    long OpenACEArchive(const std::string& sFileName, int OpenMode, bool& bMultiVolume);
    struct Failure {
        int number = 0;              // 0: none
        std::string description;
    };
    Failure AceFailure;
    // Opens a RAR archive for listing (from Bytes when set); leaves bMultiVolume as it was.
    RarHandle OpenRARArchive(const std::string& sFileName, int OpenMode, bool& bMultiVolume);

private:
    void GetZip();
    void GetCab();
    void GetRar();
    void GetAce();
    void raise(const DirectoryListing& listing);
};

// The listing of a ZIP or CAB file by kind, without events (tests, benchmarks).
DirectoryListing listArchiveFile(const std::string& path, const std::string& kind);

} // namespace files
