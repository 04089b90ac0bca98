#include "files/archive/cArchive.h"

#include "files/ViewerState.h"
#include "files/archive/byte_source.h"
#include "files/archive/entry_helpers.h"

#include "files/archive/utf8_locale.h"

#include "files/archive/archive_calls.h"

#include <ctime>
#include <filesystem>

namespace files {

RarHandle::RarHandle(struct archive* a) : a_(a) {}

RarHandle::~RarHandle()
{
    if (a_)
        la().archive_read_free(a_);
}

RarHandle& RarHandle::operator=(RarHandle&& o) noexcept
{
    if (this != &o) {
        if (a_)
            la().archive_read_free(a_);
        a_ = o.a_;
        o.a_ = nullptr;
    }
    return *this;
}

void cArchive::GetInfo()
{
    if (ArchiveExt == "ace")
        GetAce();
    else if (ArchiveExt == "cab")
        GetCab();
    else if (ArchiveExt == "rar")
        GetRar();
    else if (ArchiveExt == "zip")
        GetZip();
}

void cArchive::raise(const DirectoryListing& listing)
{
    for (const auto& found : listing.entries) {
        ArchiveEntry e = found;
        e.Total = FileCount;
        e.ArchiveExt = ArchiveExt;
        if (FileFound)
            FileFound(e);
    }
}

void cArchive::GetZip()
{
    FileSource src(ArchiveName);
    if (!src.isOpen()) {
        Problem = "the file cannot be read";
        return;
    }
    if (src.size() == 0)
        return;
    const DirectoryListing listing = readZipDirectory(src);
    Problem = listing.problem;
    if (!listing.recognised)
        return;
    FileCount = static_cast<std::int64_t>(listing.entries.size());
    if (Query && Query->kind == ArchiveQuery::Kind::Count) {
        Query->count = FileCount;
        Query->counted = ArchiveQuery::Counted::ByDirectory;
        return;
    }
    raise(listing);
}

void cArchive::GetCab()
{
    FileSource src(ArchiveName);
    if (!src.isOpen())
        return;
    const DirectoryListing listing = readCabDirectory(src);
    Problem = listing.problem;
    FileCount = static_cast<std::int64_t>(listing.entries.size());
    raise(listing);
}

namespace {
// The run-time failure number of a file (here: the library) that cannot be found.
constexpr int kLibraryNotFound = 53;
} // namespace

long cArchive::OpenACEArchive(const std::string&, int, bool&)
{
    AceFailure = {kLibraryNotFound, "ACE archives cannot be listed here: no library that reads them is installed"};
    return 0;
}

void cArchive::GetAce()
{
    bool multi = false;
    // Both passes open the archive. A failed open is a run-time failure:
    // Cancel ends the reader, Retry goes on as if the open gave no handle,
    // so the counting pass finds nothing and the listing pass asks again.
    // No handle comes back without the library, so neither pass has headers to walk.
    for (int pass = 0; pass < 2; ++pass) {
        AceFailure = {};
        OpenACEArchive(ArchiveName, 0, multi);
        if (AceFailure.number != 0 && !ShowErrorBox("GetAce", AceFailure.number, AceFailure.description))
            return;
    }
}

RarHandle cArchive::OpenRARArchive(const std::string& sFileName, int, bool&)
{
    if (!archiveCalls())
        return {};
    struct archive* a = la().archive_read_new();
    if (!a)
        return {};
    la().archive_read_support_format_rar(a);
    la().archive_read_support_format_rar5(a);
    const int opened = Bytes ? la().archive_read_open_memory(a, Bytes->data(), Bytes->size())
                             : la().archive_read_open_filename(a, sFileName.c_str(), 64 * 1024);
    if (opened != ARCHIVE_OK) {
        la().archive_read_free(a);
        return {};
    }
    return RarHandle(a);
}

namespace {

// One header of a RAR walk; false at the end or on damage (`damage` then says why).
bool nextRarEntry(struct archive* a, struct archive_entry*& entry, std::string& damage)
{
    const int r = la().archive_read_next_header(a, &entry);
    if (r == ARCHIVE_OK || r == ARCHIVE_WARN)
        return true;
    if (r != ARCHIVE_EOF) {
        const char* why = la().archive_error_string(a);
        damage = why ? why : "the archive is damaged";
    }
    return false;
}

double localDate(std::time_t t)
{
    std::tm tm{};
    if (!localtime_r(&t, &tm))
        return kFallbackDate;
    DateParts p{tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_hour, tm.tm_min, std::min(tm.tm_sec, 59)};
    double d = kFallbackDate;
    partsToDate(p, d);
    return d;
}

} // namespace

void cArchive::GetRar()
{
    if (!archiveCalls(&Problem))
        return;
    const Utf8Names utf8Names;
    bool multi = false;
    std::string damage;
    {
        RarHandle h = OpenRARArchive(ArchiveName, 0, multi);
        if (!h) {
            // As for ZIP, an empty file holds nothing to complain of.
            std::error_code ec;
            if (Bytes ? !Bytes->empty() : std::filesystem::file_size(ArchiveName, ec) != 0 || ec)
                Problem = "the file cannot be opened as a RAR archive";
            return;
        }
        struct archive_entry* entry = nullptr;
        while (nextRarEntry(h.get(), entry, damage)) {
            la().archive_read_data_skip(h.get());
            if (la().archive_entry_filetype(entry) != AE_IFDIR)
                ++FileCount;
        }
    }
    RarHandle h = OpenRARArchive(ArchiveName, 0, multi);
    if (!h)
        return;
    // The packed sizes come from the headers themselves, matched by place
    // and checked against the size the library read.
    std::vector<RarSizes> sizes;
    if (Bytes) {
        MemorySource source(*Bytes);
        sizes = readRarSizes(source);
    } else if (FileSource source(ArchiveName); source.isOpen()) {
        sizes = readRarSizes(source);
    }
    damage.clear();
    struct archive_entry* entry = nullptr;
    std::int64_t index = 0;
    while (nextRarEntry(h.get(), entry, damage)) {
        // Folders stand where skipped headers stood: neither counted nor listed.
        if (la().archive_entry_filetype(entry) == AE_IFDIR) {
            la().archive_read_data_skip(h.get());
            continue;
        }
        ArchiveEntry e;
        e.Index = ++index;
        e.Total = FileCount;
        e.ArchiveExt = ArchiveExt;
        const char* name = la().archive_entry_pathname_utf8(entry);
        if (!name)
            name = la().archive_entry_pathname(entry);
        SplitPath(name ? name : "", e.path, e.FileName);
        e.Modified = la().archive_entry_mtime_is_set(entry) ? localDate(la().archive_entry_mtime(entry)) : kFallbackDate;
        e.Size = la().archive_entry_size_is_set(entry) ? la().archive_entry_size(entry) : 0;
        if (const auto k = static_cast<std::size_t>(index - 1); k < sizes.size() && sizes[k].size == e.Size)
            e.CompSize = sizes[k].packed;
        const auto mode = la().archive_entry_mode(entry);
        e.Attr = (mode & 0200) ? 0x20u : 0x21u; // archive bit, read-only when not writable
        if (la().archive_entry_is_encrypted(entry))
            e.Flags |= 4;
        la().archive_read_data_skip(h.get());
        if (FileFound)
            FileFound(e);
    }
    Problem = damage;
}

DirectoryListing listArchiveFile(const std::string& path, const std::string& kind)
{
    FileSource src(path);
    if (!src.isOpen())
        return {};
    return kind == "cab" ? readCabDirectory(src) : readZipDirectory(src);
}

} // namespace files
