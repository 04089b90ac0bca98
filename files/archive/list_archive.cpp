#include "files/archive/list_archive.h"

#include "files/archive/byte_source.h"
#include "files/archive/entry_helpers.h"

#include "files/archive/utf8_locale.h"

#include "files/archive/archive_calls.h"

#include <ctime>
#include <filesystem>
#include <memory>
#include <string_view>

namespace files {

namespace {

// Each kind with the extension it is known by, for both directions.
struct KindName {
    ArchiveKind kind;
    std::string_view extension;
};
constexpr KindName kKindNames[] = {
    {ArchiveKind::Zip, "zip"}, {ArchiveKind::Cab, "cab"}, {ArchiveKind::Rar, "rar"}, {ArchiveKind::Ace, "ace"}};

} // namespace

std::optional<ArchiveKind> archiveKindOf(std::string_view extension)
{
    for (const KindName& k : kKindNames)
        if (k.extension == extension)
            return k.kind;
    return std::nullopt;
}

std::string extensionOf(ArchiveKind kind)
{
    for (const KindName& k : kKindNames)
        if (k.kind == kind)
            return std::string(k.extension);
    return {};
}

ArchiveContents::ArchiveContents(std::vector<ArchiveEntry> entries, std::int64_t count, bool recognised,
                                 ListProblem problem, std::string reason)
    : entries_(std::move(entries)), count_(count), recognised_(recognised), problem_(problem),
      reason_(std::move(reason))
{
}

namespace {

// The source a listing reads: the bytes given, else the file; null when the file cannot be opened.
std::unique_ptr<ByteSource> sourceFor(const std::string& path, const ListRequest& request)
{
    if (request.bytes)
        return std::make_unique<MemorySource>(*request.bytes);
    auto file = std::make_unique<FileSource>(path);
    if (!file->isOpen())
        return nullptr;
    return file;
}

// A directory reader's answer as a listing: entries numbered by the reader,
// each given the count.
ArchiveContents fromDirectory(DirectoryListing listing, bool countOnly)
{
    const auto count = static_cast<std::int64_t>(listing.entries.size());
    if (countOnly)
        listing.entries.clear();
    for (ArchiveEntry& e : listing.entries)
        e.total = count;
    const ListProblem problem = listing.problem.empty() ? ListProblem::None
                                : listing.recognised    ? ListProblem::Damaged
                                                        : ListProblem::Unlisted;
    return {std::move(listing.entries), listing.recognised ? count : 0, listing.recognised, problem,
            std::move(listing.problem)};
}

ArchiveContents listZip(const std::string& path, const ListRequest& request)
{
    const auto src = sourceFor(path, request);
    if (!src)
        return {{}, 0, false, ListProblem::Unreadable, "the file cannot be read"};
    if (src->size() == 0)
        return {};
    return fromDirectory(readZipDirectory(*src), request.countOnly);
}

ArchiveContents listCab(const std::string& path, const ListRequest& request)
{
    const auto src = sourceFor(path, request);
    if (!src)
        return {};
    return fromDirectory(readCabDirectory(*src), false);
}

// The run-time failure number of a file (here: the library) that cannot be found.
constexpr int kLibraryNotFound = 53;

// Opening an ACE archive: always the missing library's failure.
OpenFailure openAce() { return {kLibraryNotFound, "ACE archives cannot be listed here: no library that reads them is installed"}; }

ArchiveContents listAce(const ListRequest& request)
{
    // Both passes open the archive. A failed open is a run-time failure:
    // Cancel ends the reader, Retry goes on as if the open gave no handle,
    // so the counting pass finds nothing and the listing pass asks again.
    // No handle comes back without the library, so neither pass has headers to walk.
    for (int pass = 0; pass < 2; ++pass) {
        const OpenFailure failure = openAce();
        const bool again = request.retry ? request.retry(failure)
                                         : ShowErrorBox("GetAce", failure.number, failure.description);
        if (!again)
            break;
    }
    return {};
}

// An archive opened by libarchive for listing; false when not opened.
class RarHandle {
public:
    RarHandle() = default;
    explicit RarHandle(struct archive* a) : a_(a) {}
    ~RarHandle()
    {
        if (a_)
            la().archive_read_free(a_);
    }
    RarHandle(const RarHandle&) = delete;
    RarHandle& operator=(const RarHandle&) = delete;
    explicit operator bool() const { return a_ != nullptr; }
    struct archive* get() const { return a_; }

private:
    struct archive* a_ = nullptr;
};

// Opens a RAR archive for listing, from the bytes when given.
std::unique_ptr<RarHandle> openRar(const std::string& path, const ListRequest& request)
{
    struct archive* a = la().archive_read_new();
    if (!a)
        return std::make_unique<RarHandle>();
    la().archive_read_support_format_rar(a);
    la().archive_read_support_format_rar5(a);
    const int opened = request.bytes ? la().archive_read_open_memory(a, request.bytes->data(), request.bytes->size())
                                     : la().archive_read_open_filename(a, path.c_str(), 64 * 1024);
    if (opened != ARCHIVE_OK) {
        la().archive_read_free(a);
        return std::make_unique<RarHandle>();
    }
    return std::make_unique<RarHandle>(a);
}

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

ArchiveContents listRar(const std::string& path, const ListRequest& request)
{
    if (std::string missing; !archiveCalls(&missing))
        return {{}, 0, false, ListProblem::NoReader, missing};
    const Utf8Names utf8Names;
    std::string damage;
    std::int64_t count = 0;
    {
        const auto h = openRar(path, request);
        if (!*h) {
            // As for ZIP, an empty file holds nothing to complain of.
            std::error_code ec;
            if (request.bytes ? !request.bytes->empty() : std::filesystem::file_size(path, ec) != 0 || ec)
                return {{}, 0, false, ListProblem::Unlisted, "the file cannot be opened as a RAR archive"};
            return {};
        }
        struct archive_entry* entry = nullptr;
        while (nextRarEntry(h->get(), entry, damage)) {
            la().archive_read_data_skip(h->get());
            if (la().archive_entry_filetype(entry) != AE_IFDIR)
                ++count;
        }
    }
    const auto h = openRar(path, request);
    if (!*h)
        return {{}, count, true, ListProblem::None, {}}; // opened once: nothing to say of it
    // The packed sizes come from the headers themselves, matched by place
    // and checked against the size the library read.
    std::vector<RarSizes> sizes;
    if (const auto src = sourceFor(path, request))
        sizes = readRarSizes(*src);
    damage.clear();
    std::vector<ArchiveEntry> entries;
    struct archive_entry* entry = nullptr;
    std::int64_t index = 0;
    while (nextRarEntry(h->get(), entry, damage)) {
        // Folders stand where skipped headers stood: neither counted nor listed.
        if (la().archive_entry_filetype(entry) == AE_IFDIR) {
            la().archive_read_data_skip(h->get());
            continue;
        }
        ArchiveEntry e;
        e.index = ++index;
        e.total = count;
        e.kind = ArchiveKind::Rar;
        const char* name = la().archive_entry_pathname_utf8(entry);
        if (!name)
            name = la().archive_entry_pathname(entry);
        SplitPath(name ? name : "", e.folder, e.name);
        e.modified = la().archive_entry_mtime_is_set(entry) ? localDate(la().archive_entry_mtime(entry)) : kFallbackDate;
        e.size = la().archive_entry_size_is_set(entry) ? la().archive_entry_size(entry) : 0;
        if (const auto k = static_cast<std::size_t>(index - 1); k < sizes.size() && sizes[k].size == e.size)
            e.packedSize = sizes[k].packed;
        const auto mode = la().archive_entry_mode(entry);
        e.attributes = (mode & 0200) ? 0x20u : 0x21u; // archive bit, read-only when not writable
        if (la().archive_entry_is_encrypted(entry))
            e.flags |= 4;
        la().archive_read_data_skip(h->get());
        entries.push_back(std::move(e));
    }
    const ListProblem problem = damage.empty() ? ListProblem::None : ListProblem::Damaged;
    return {std::move(entries), count, true, problem, std::move(damage)};
}

} // namespace

ArchiveContents listArchive(const std::string& path, const ListRequest& request)
{
    switch (request.kind) {
    case ArchiveKind::Zip: return listZip(path, request);
    case ArchiveKind::Cab: return listCab(path, request);
    case ArchiveKind::Rar: return listRar(path, request);
    case ArchiveKind::Ace: return listAce(request);
    }
    return {};
}

ArchiveContents listForQuery(const std::string& path, ArchiveKind kind, ArchiveQuery& query)
{
    const bool counting = query.kind == ArchiveQuery::Kind::Count;
    ListRequest request(kind);
    request.countOnly = counting && kind == ArchiveKind::Zip;
    ArchiveContents got = listArchive(path, request);
    if (!counting)
        return got;
    if (request.countOnly && got.recognised()) {
        query.count = got.count();
        query.counted = ArchiveQuery::Counted::ByDirectory;
    } else if (!request.countOnly && !got.entries().empty()) {
        query.count = got.entries().back().total;
        query.counted = ArchiveQuery::Counted::ByEntries;
    }
    return got;
}

DirectoryListing listArchiveFile(const std::string& path, ArchiveKind kind)
{
    FileSource src(path);
    if (!src.isOpen())
        return {};
    return kind == ArchiveKind::Cab ? readCabDirectory(src) : readZipDirectory(src);
}

} // namespace files
