/*
 * Builds a ZIP archive from files on disk plus the entries of an existing archive, then puts the
 * result in the old one's place. Both zipFiles and deleteEntries go through run, which takes a
 * ZipRun through its steps until one returns an error. The steps pass data on in members, so their
 * order matters: collect fills items_ or deletePatterns_, readOldArchive fills old_, and choose
 * turns these into the final items_ and drop_ that the writing step reads. An existing archive is
 * read twice, first for names and times, then for its data. ZipFileSet adds status text and
 * messages around zipFiles, while ZipSingleFile reduces the result to a bool.
 */
#include "files/archive/zip_writer.h"

#include "files/ViewerState.h"
#include "files/paths.h"
#include "files/talk.h"
#include "files/view_window.h"
#include "platform/text.h"

#include "files/archive/list_archive.h"
#include "files/archive/utf8_locale.h"

#include "files/archive/archive_calls.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <set>
#include <sys/stat.h>
#include <unistd.h>

namespace files {

namespace fs = std::filesystem;

namespace {

// One thing to store. The name is worked out when the item is collected and is the key for
// everything later: the duplicate check, the match with old entries and the lookup while copying.
struct Item {
    fs::path source;
    std::string name; // entry name; folders end in "/"
    bool folder = false;
};

struct OldEntry {
    std::string name;
    std::time_t mtime = 0;
};

using ReadPtr = std::unique_ptr<struct archive, decltype(&archive_read_free)>;
using WritePtr = std::unique_ptr<struct archive, decltype(&archive_write_free)>;

// "[" counts as a wildcard too, so a last path part such as "a[1].txt" is matched as a pattern and
// not looked up as a plain file.
bool hasWildcard(const std::string& s) { return s.find_first_of("*?[") != std::string::npos; }
bool hidden(const fs::path& p) { return p.filename().string().rfind('.', 0) == 0; }

std::string libError(struct archive* a, const char* fallback)
{
    // The library returns null when it has no error text, and a std::string must not be built from
    // null.
    const char* e = la().archive_error_string(a);
    return e ? e : fallback;
}

std::time_t mtimeOf(const fs::path& p)
{
    // stat follows symbolic links, so a link gives its target's time. A failed call gives 0, which
    // makes the file look older than an entry with a real date.
    struct stat st {};
    return ::stat(p.c_str(), &st) == 0 ? st.st_mtime : 0;
}

// Text files (no NUL in their first 4 KiB) get their line ends converted.
std::string convertLineEnds(std::string data, bool crlfToLf, bool lfToCrlf)
{
    // The test runs before anything is changed, so data taken for binary comes back byte for byte.
    if (data.substr(0, 4096).find('\0') != std::string::npos)
        return data;
    std::string out;
    out.reserve(data.size() + data.size() / 16);
    for (std::size_t i = 0; i < data.size(); ++i) {
        const char c = data[i];
        // Only a "\r" directly before "\n" is dropped; a lone "\r" inside a line or at the very
        // end stays.
        if (crlfToLf && c == '\r' && i + 1 < data.size() && data[i + 1] == '\n')
            continue;
        // Looks back in the input, not in the output, so an existing "\r\n" is not doubled. With
        // lfToCrlf alone, the 5 bytes "a\nb\r\n" become the 6 bytes "a\r\nb\r\n".
        if (lfToCrlf && c == '\n' && (i == 0 || data[i - 1] != '\r'))
            out += '\r';
        out += c;
    }
    return out;
}

} // namespace

namespace {

// One run of the writer, step by step: collect what the file patterns
// name, read the entries already in the archive and choose what changes,
// ask for the password, write the new archive in a temporary file beside the
// old one and rename it into place. Each step returns why the run stops, or
// ZipError::None to go on.
class ZipRun {
public:
    ZipRun(const std::string& archive, const std::vector<std::string>& patterns, bool deleting, const ZipOptions& o,
           const ZipQuestions& q)
        : archive_(archive), patterns_(patterns), deleting_(deleting), o_(o), q_(q)
    {
    }

    ZipResult locate();
    ZipResult collect();
    ZipResult readOldArchive();
    ZipResult choose();
    ZipResult askPassword();
    ZipResult writeAndReplace();
    std::size_t itemCount() const { return items_.size(); }
    // Every message of the run passes here, so this one test covers both Quiet and a caller that
    // set no progress function.
    void progress(const std::string& msg) const
    {
        if (o_.messages != ZipMessages::Quiet && q_.progress)
            q_.progress(msg);
    }

private:
    std::string entryNameOf(const fs::path& p) const;
    void addFile(const fs::path& p) { items_.push_back({p, entryNameOf(p), false}); }
    void addFolder(const fs::path& p)
    {
        // Without storeFolderEntries a folder leaves no item of its own; its files are still taken
        // in by addMatches.
        if (o_.storeFolderEntries)
            items_.push_back({p, entryNameOf(p) + "/", true});
    }
    void addMatches(const fs::path& folder, const std::string& pattern);
    std::string write(const std::string& tmp);
    bool writeItem(struct archive* out, const Item& it, std::string& why);
    bool copyOldEntries(struct archive* out, std::set<std::string>& written, std::string& why);

    // These references point at the arguments of run and are not copied, so the caller's objects
    // must outlive the ZipRun.
    const std::string& archive_;
    const std::vector<std::string>& patterns_;
    const bool deleting_;
    const ZipOptions& o_;
    const ZipQuestions& q_;
    fs::path archivePath_, basePath_;
    // Everything collected at first; after choose, only what will be written. Stays empty when
    // deleting.
    std::vector<Item> items_;
    std::vector<std::string> deletePatterns_;
    std::vector<OldEntry> old_;
    // Set by readOldArchive and read by write, which copies old entries only when this is true.
    bool exists_ = false;
    std::set<std::string> drop_; // old entries not copied
    // Stays empty unless encryption is on; copyOldEntries takes an empty value to mean that there
    // is no passphrase to offer.
    std::string password_;
    bool stopped_ = false; // stopBefore said stop
    // Scratch value for filesystem calls. Later calls overwrite it, so it has to be tested right
    // after the call it belongs to.
    std::error_code ec_;
};

ZipResult ZipRun::locate()
{
    // A blank name has to stop here, because every later path, including that of the temporary
    // file, is built from archivePath_.
    if (platform::trim(archive_).empty())
        return {ZipError::NoArchive, "no archive name"};
    archivePath_ = fs::absolute(archive_, ec_);
    const std::string base = platform::trim(o_.baseFolder);
    basePath_ = base.empty() ? fs::current_path(ec_) : fs::absolute(base, ec_);
    if (ec_)
        return {ZipError::NoArchive, "the folder cannot be found"};
    return {};
}

// Gives the name an item is stored under. Without storeFolderNames that is the last path part
// alone, so files from different folders can collide, which collect checks for.
std::string ZipRun::entryNameOf(const fs::path& p) const
{
    if (!o_.storeFolderNames)
        return p.filename().string();
    // The comparison is on path text only and does not touch the disk. With base "/home/u",
    // "/home/u/a/b.txt" becomes "a/b.txt".
    const fs::path rel = p.lexically_relative(basePath_);
    if (!rel.empty() && *rel.begin() != "..")
        return rel.generic_string();
    // A path outside the base folder would begin with ".."; it is stored from the root without the
    // leading slash instead, so "/etc/hosts" becomes "etc/hosts".
    return p.relative_path().generic_string();
}

// Adds the files in one folder whose names fit the pattern and calls itself for subfolders when
// recurse is on. The pattern is tested against the bare file name at each level.
void ZipRun::addMatches(const fs::path& folder, const std::string& pattern)
{
    // The whole folder is read before it is sorted, since directory_iterator promises no order;
    // sorting gives entries a repeatable order in the archive. A folder that cannot be opened
    // yields an empty list.
    std::vector<fs::directory_entry> list;
    for (const auto& d : fs::directory_iterator(folder, ec_))
        list.push_back(d);
    std::sort(list.begin(), list.end());
    for (const auto& d : list) {
        // Applies to folders as well, so nothing below a hidden folder is reached. A file or
        // folder named outright in the patterns does not pass this test.
        if (!o_.includeHidden && hidden(d.path()))
            continue;
        // is_directory follows links, so linked folders are ruled out separately; a link pointing
        // back to a parent folder would otherwise make the recursion endless. Links to regular
        // files are still taken by the branch below.
        if (d.is_directory(ec_) && !d.is_symlink(ec_)) {
            if (o_.recurse) {
                // Only "*" takes in a folder as a whole. With "*.txt" a folder entry could be
                // stored although no file in it matches.
                if (pattern == "*")
                    addFolder(d.path());
                addMatches(d.path(), pattern);
            }
        } else if (d.is_regular_file(ec_) && platform::like(d.path().filename().string(), pattern)) {
            addFile(d.path());
        }
    }
}

// What the patterns name: files and folders to write, or for Delete
// the entry patterns.
ZipResult ZipRun::collect()
{
    for (const std::string& filePattern : patterns_) {
        if (deleting_) {
            // Delete patterns refer to entry names inside the archive, so they are kept as given
            // and not joined to the base folder.
            deletePatterns_.push_back(filePattern);
            continue;
        }
        const fs::path p = fs::path(filePattern).is_absolute() ? fs::path(filePattern) : basePath_ / filePattern;
        const std::size_t before = items_.size();
        // Only the last path part is treated as a pattern; wildcards in the folder part are taken
        // literally.
        if (hasWildcard(p.filename().string())) {
            addMatches(p.parent_path(), p.filename().string());
        } else if (fs::is_regular_file(p, ec_)) {
            addFile(p);
        } else if (fs::is_directory(p, ec_)) {
            addFolder(p);
            if (o_.recurse)
                addMatches(p, "*");
        }
        // Compares the item count, so a folder that adds nothing, for example with both recurse
        // and storeFolderEntries off, also gets the warning. The run goes on with the other
        // patterns.
        if (items_.size() == before)
            progress("zip warning: name not matched: " + filePattern);
    }
    // Must come before choose and the copying, which both look items up by name and could not tell
    // two of the same name apart. "a/x.txt" and "b/x.txt" collide when folder names are not
    // stored.
    std::set<std::string> seen;
    for (const auto& it : items_)
        if (!seen.insert(it.name).second)
            return {ZipError::DuplicateNames, "two files would be stored as " + it.name};
    return {};
}

// The entries already in the archive (none when there is no archive yet).
ZipResult ZipRun::readOldArchive()
{
    exists_ = fs::is_regular_file(archivePath_, ec_);
    // A missing archive is fine when zipping, because a new one is made, but leaves nothing to
    // delete from.
    if (!exists_)
        return deleting_ ? ZipResult{ZipError::OldArchive, "the archive does not exist"} : ZipResult{};
    ReadPtr in(la().archive_read_new(), la().archive_read_free);
    la().archive_read_support_format_zip_seekable(in.get());
    if (la().archive_read_open_filename(in.get(), archivePath_.c_str(), 64 * 1024) != ARCHIVE_OK)
        return {ZipError::OldArchive, "the archive cannot be read: " + libError(in.get(), "unknown error")};
    struct archive_entry* e = nullptr;
    int r;
    // A warning still delivers a usable header, so the loop goes on; any other result ends it.
    while ((r = la().archive_read_next_header(in.get(), &e)) == ARCHIVE_OK || r == ARCHIVE_WARN) {
        const char* n = la().archive_entry_pathname_utf8(e);
        old_.push_back({n ? n : "", la().archive_entry_mtime(e)});
    }
    // Only a clean end of the archive counts as success. Stopping on an error here keeps a partly
    // readable archive from being replaced by a shorter one.
    if (r != ARCHIVE_EOF)
        return {ZipError::OldArchive, "the archive is damaged: " + libError(in.get(), "unknown error")};
    return {};
}

// Which old entries go and which collected items are written: Delete drops
// the matching entries; Zip writes the items the update and freshen options
// let through, each replacing an old entry of its name.
ZipResult ZipRun::choose()
{
    if (deleting_) {
        for (const auto& o : old_)
            for (const auto& s : deletePatterns_)
                if (o.name == s || platform::like(o.name, s))
                    drop_.insert(o.name);
        return drop_.empty() ? ZipResult{ZipError::NothingToDo, "no entry matched"} : ZipResult{};
    }
    std::map<std::string, std::time_t> oldTimes;
    for (const auto& o : old_)
        oldTimes[o.name] = o.mtime;
    std::vector<Item> chosen;
    for (auto& it : items_) {
        const auto found = oldTimes.find(it.name);
        // A name not yet in the archive counts as newer. ZIP's classic time field has steps of two
        // seconds, so one second of difference is ignored: against an entry time of 100, a file
        // time of 101 is not newer but 102 is.
        const bool newer = found == oldTimes.end() || mtimeOf(it.source) > found->second + 1;
        // freshenOnly rejects new names as well as files that are not newer, while onlyNewer below
        // lets new names through. With neither option, each collected item replaces its old entry
        // whatever the times are.
        if (o_.freshenOnly && (found == oldTimes.end() || !newer))
            continue;
        if (o_.onlyNewer && !newer)
            continue;
        // The name must be read before the item is moved on the next line, which leaves its string
        // unspecified.
        if (found != oldTimes.end())
            drop_.insert(it.name);
        chosen.push_back(std::move(it));
    }
    items_ = std::move(chosen);
    return items_.empty() ? ZipResult{ZipError::NothingToDo, "nothing to do"} : ZipResult{};
}

// Runs after choose, so the user is not asked for a password when there is nothing to do, and
// before the temporary file is created. A missing password function has the same outcome as a
// blank answer.
ZipResult ZipRun::askPassword()
{
    if (!o_.encrypt)
        return {};
    const std::optional<std::string> given = q_.password ? q_.password() : std::nullopt;
    password_ = given ? platform::trim(*given) : std::string();
    if (password_.empty())
        return {ZipError::NoPassword, "no password given"};
    return {};
}

// Writes one collected item; false with the reason when the run must stop.
bool ZipRun::writeItem(struct archive* out, const Item& it, std::string& why)
{
    // Asked before anything of this entry is written. stopped_ lets writeAndReplace report Stopped
    // and not WriteFailed, since both arrive there as plain text in why.
    if (q_.stopBefore && q_.stopBefore(it.name)) {
        why = "cancelled";
        stopped_ = true;
        return false;
    }
    progress((drop_.count(it.name) ? "updating: " : "  adding: ") + it.name);
    std::unique_ptr<struct archive_entry, decltype(&archive_entry_free)> e(la().archive_entry_new(), la().archive_entry_free);
    la().archive_entry_set_pathname_utf8(e.get(), it.name.c_str());
    la().archive_entry_set_mtime(e.get(), mtimeOf(it.source), 0);
    // Always returns false, so it can end a failing branch or stand after "||" as the result.
    const auto writeFailed = [&] {
        why = libError(out, "cannot write the archive");
        return false;
    };
    if (it.folder) {
        la().archive_entry_set_filetype(e.get(), AE_IFDIR);
        // Fixed permissions are stored, here for folders and below for files; those of the source
        // are not carried over.
        la().archive_entry_set_perm(e.get(), 0755);
        la().archive_entry_set_size(e.get(), 0);
        return la().archive_write_header(out, e.get()) == ARCHIVE_OK || writeFailed();
    }
    la().archive_entry_set_filetype(e.get(), AE_IFREG);
    la().archive_entry_set_perm(e.get(), 0644);
    std::ifstream src(it.source, std::ios::binary);
    if (!src) {
        why = "cannot read " + it.source.string();
        return false;
    }
    // Conversion can change the length, and the size is set before the header and data are
    // written, so the whole file is held in memory. Files stored unchanged are streamed below.
    if (o_.crlfToLf || o_.lfToCrlf) {
        std::string data((std::istreambuf_iterator<char>(src)), std::istreambuf_iterator<char>());
        data = convertLineEnds(std::move(data), o_.crlfToLf, o_.lfToCrlf);
        la().archive_entry_set_size(e.get(), static_cast<la_int64_t>(data.size()));
        if (la().archive_write_header(out, e.get()) != ARCHIVE_OK || la().archive_write_data(out, data.data(), data.size()) < 0)
            return writeFailed();
        return true;
    }
    la().archive_entry_set_size(e.get(), static_cast<la_int64_t>(fs::file_size(it.source, ec_)));
    if (la().archive_write_header(out, e.get()) != ARCHIVE_OK)
        return writeFailed();
    std::vector<char> buf(1 << 16);
    // The last read usually sets end-of-file while still delivering bytes, so gcount decides what
    // is written. A file of 100000 bytes arrives as 65536 and then 34464.
    while (src) {
        src.read(buf.data(), static_cast<std::streamsize>(buf.size()));
        const auto got = src.gcount();
        if (got > 0 && la().archive_write_data(out, buf.data(), static_cast<size_t>(got)) < 0)
            return writeFailed();
    }
    // The loop ends at end-of-file or on a read error; without this test a file that was only
    // partly read would count as stored.
    if (!src.eof()) {
        why = "cannot read " + it.source.string();
        return false;
    }
    return true;
}

// The old entries in their order, except the deleted ones; a replaced entry
// keeps its place with the new item written there (noted in `written`).
bool ZipRun::copyOldEntries(struct archive* out, std::set<std::string>& written, std::string& why)
{
    ReadPtr in(la().archive_read_new(), la().archive_read_free);
    la().archive_read_support_format_zip_seekable(in.get());
    // The same password opens old encrypted entries and protects the new archive. Without encrypt
    // none is offered, so an old entry that needs one fails to copy and stops the run.
    if (!password_.empty())
        la().archive_read_add_passphrase(in.get(), password_.c_str());
    if (la().archive_read_open_filename(in.get(), archivePath_.c_str(), 64 * 1024) != ARCHIVE_OK) {
        why = libError(in.get(), "the archive cannot be read");
        return false;
    }
    // Moves the data of the current entry in blocks. The reader delivers it unpacked and the
    // writer compresses it again, so an old entry's packed size may change.
    auto copyData = [&] {
        const void* buf = nullptr;
        size_t size = 0;
        la_int64_t offset = 0;
        for (;;) {
            const int d = la().archive_read_data_block(in.get(), &buf, &size, &offset);
            if (d == ARCHIVE_EOF)
                return true;
            if (d != ARCHIVE_OK || la().archive_write_data(out, buf, size) < 0)
                return false;
        }
    };
    // The entry belongs to the reader and is reused for the next header, so it is not freed here
    // and its name is copied into a string.
    struct archive_entry* e = nullptr;
    for (;;) {
        const int r = la().archive_read_next_header(in.get(), &e);
        if (r == ARCHIVE_EOF)
            return true;
        if (r != ARCHIVE_OK && r != ARCHIVE_WARN) {
            why = libError(in.get(), "the archive is damaged");
            return false;
        }
        const char* n = la().archive_entry_pathname_utf8(e);
        const std::string name = n ? n : "";
        if (drop_.count(name)) {
            if (deleting_) {
                progress("deleting: " + name);
            } else {
                const auto at =
                    std::find_if(items_.begin(), items_.end(), [&](const Item& i) { return i.name == name; });
                if (at != items_.end() && !writeItem(out, *at, why))
                    return false;
                // Tells write to leave this item out of its final loop, where it would otherwise
                // be stored a second time.
                written.insert(name);
            }
            continue;
        }
        if (la().archive_write_header(out, e) != ARCHIVE_OK || !copyData()) {
            why = libError(in.get(), "an entry of the archive cannot be copied");
            return false;
        }
    }
}

// The new archive in `tmp`: the old entries, then the new items.
std::string ZipRun::write(const std::string& tmp)
{
    WritePtr out(la().archive_write_new(), la().archive_write_free);
    la().archive_write_set_format_zip(out.get());
    la().archive_write_zip_set_compression_deflate(out.get());
    // The options belong to the writer as a whole, so copied old entries are encrypted along with
    // the new items. They are set before the file is opened, while the library still accepts them.
    if (o_.encrypt && (la().archive_write_set_options(out.get(), "zip:encryption=traditional") != ARCHIVE_OK ||
                         la().archive_write_set_passphrase(out.get(), password_.c_str()) != ARCHIVE_OK))
        return "encryption is not available";
    if (la().archive_write_open_filename(out.get(), tmp.c_str()) != ARCHIVE_OK)
        return libError(out.get(), "cannot write the archive");
    std::string why;
    std::set<std::string> written;
    if (exists_ && !copyOldEntries(out.get(), written, why))
        return why;
    // What is left here are the items with new names. When deleting, items_ is empty and the
    // copied entries are the whole result.
    for (const auto& it : items_)
        if (!written.count(it.name) && !writeItem(out.get(), it, why))
            return why;
    // Closing writes the ZIP's central directory, so it can fail like any other write. It is
    // called explicitly because the deleter of WritePtr drops the result.
    if (la().archive_write_close(out.get()) != ARCHIVE_OK)
        return libError(out.get(), "cannot write the archive");
    return {};
}

// Writes the new archive beside the old one and renames it into place; a
// failure removes the temporary file and leaves the old archive whole.
ZipResult ZipRun::writeAndReplace()
{
    // mkstemp replaces the X's in this string with the name it picked. Staying in the archive's
    // folder keeps the rename on one file system, where it replaces the old file in one step.
    std::string tmp = archivePath_.string() + ".XXXXXX";
    const int fd = ::mkstemp(tmp.data());
    if (fd < 0)
        return {ZipError::WriteFailed, "cannot write in " + archivePath_.parent_path().string()};
    // mkstemp creates the file for its owner only, and the rename would carry that over to the
    // archive. The umask can only be read by setting it, so it is put back at once; a mask of 022
    // gives mode 0644.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    ::fchmod(fd, 0666 & ~mask);
    ::close(fd);
    // The library opens the file again by name. Its writer is released when write returns, so the
    // file is closed before the rename.
    std::string why = write(tmp);
    if (why.empty()) {
        fs::rename(tmp, archivePath_, ec_);
        if (ec_)
            why = "cannot replace " + archivePath_.string();
    }
    if (why.empty())
        return {};
    fs::remove(tmp, ec_);
    return {stopped_ ? ZipError::Stopped : ZipError::WriteFailed, why};
}

ZipResult run(const std::string& archive, const std::vector<std::string>& patterns, bool deleting,
              const ZipOptions& options, const ZipQuestions& questions)
{
    const Utf8Names utf8Names;
    ZipRun job(archive, patterns, deleting, options, questions);
    ZipResult result;
    // The calls must be available before any step uses la(), so this comes first and locate is
    // skipped when it fails.
    if (std::string missing; !archiveCalls(&missing))
        result = {ZipError::NoLibrary, missing};
    else
        result = job.locate();
    // The steps run in this order, and the first failing result is kept because each later step is
    // passed over.
    for (auto step : {&ZipRun::collect, &ZipRun::readOldArchive, &ZipRun::choose, &ZipRun::askPassword,
                      &ZipRun::writeAndReplace})
        if (result)
            result = (job.*step)();
    if (result && options.messages == ZipMessages::Verbose)
        job.progress("total entries: " + std::to_string(job.itemCount()));
    return result;
}

} // namespace

ZipResult zipFiles(const std::string& archivePath, const std::vector<std::string>& patterns, const ZipOptions& options,
                   const ZipQuestions& questions)
{
    return run(archivePath, patterns, false, options, questions);
}

ZipResult deleteEntries(const std::string& archivePath, const std::vector<std::string>& patterns,
                        const ZipOptions& options, const ZipQuestions& questions)
{
    return run(archivePath, patterns, true, options, questions);
}

namespace {

// The compressed bytes of the entries of `names` (stored without folders) in
// a ZIP archive; the archive's length when its directory cannot be read.
double ZippedBytesOf(const std::string& archivePath, const std::set<std::string>& names)
{
    // ZipFileSet stores bare names, so only entries without a folder can come from its run; an
    // older "sub/a.txt" is not counted for "a.txt".
    const DirectoryListing listing = listArchiveFile(archivePath, ArchiveKind::Zip);
    if (!listing.recognised || !listing.problem.empty())
        return static_cast<double>(SafeFileLen(archivePath));
    double bytes = 0;
    for (const ArchiveEntry& e : listing.entries)
        if (e.folder.empty() && names.count(e.name))
            bytes += static_cast<double>(e.packedSize);
    return bytes;
}

} // namespace

bool ZipFileSet(const std::string& archivePath, const std::vector<std::string>& paths, ViewWindowPort* view)
{
    Talk& t = talk();
    t.busyPointer(true);
    if (view)
        SetViewStatus1(*view, "Zipping files...");
    // The status text and the busy pointer end before any message shows, and
    // on every way out.
    struct Restore {
        ViewWindowPort* view;
        Talk& t;
        // Lets the clean-up run just once: say triggers it before a message, and the destructor
        // then finds nothing left to do.
        bool done = false;
        void operator()()
        {
            if (done)
                return;
            done = true;
            if (view)
                SetViewStatus1(*view, {});
            t.busyPointer(false);
        }
        ~Restore() { (*this)(); }
    } restore{view, t};
    auto say = [&](const std::string& text) {
        restore();
        tell(text);
    };

    std::vector<std::string> patterns;
    StartLongWork();
    double total = 0;
    for (const auto& p : paths) {
        // Cancelling returns without a message; the destructor of restore still clears the status
        // text and pointer.
        if (PollCancel())
            return false;
        patterns.push_back(p);
        total += static_cast<double>(SafeFileLen(p));
    }
    // Covers an empty list as well as files with no bytes, and keeps the percentage at the end
    // from dividing by zero.
    if (total == 0) {
        say("nothing to zip");
        return false;
    }
    const std::string notCreated = archivePath + " was not created.\r\n\r\n";
    std::set<std::string> names;
    for (const auto& p : paths) {
        // Catches equal names early to give a message that suits the Table. Empty files are passed
        // over here, but two of them with one name are still refused by collect.
        if (SafeFileLen(p) > 0 && !names.insert(FileNameOf(p)).second) {
            say(notCreated + "There may be duplicate file names in the Table.\r\nUse 'Store paths' option.");
            return false;
        }
    }
    std::error_code ec;
    // Has to be asked before zipping, since afterwards the archive exists in either case.
    const bool existed = fs::is_regular_file(archivePath, ec);
    t.pumpEvents();
    if (const ZipResult written = zipFiles(archivePath, patterns); !written) {
        say(notCreated + written.reason);
        return false;
    }
    // A new archive is measured by its full length, including headers; an existing one only by the
    // packed data of these files. With 2000 source bytes and 500 zipped, the message gets 500 *
    // 100 / 2000 = 25.
    const double zipped = existed ? ZippedBytesOf(archivePath, names) : static_cast<double>(SafeFileLen(archivePath));
    say(platform::numberText(static_cast<double>(paths.size())) + " files zipped to:\r\n" + archivePath +
         "\r\n\r\ntotal source =\t" + FormatSize(total) + "\r\ntotal zipped =\t" + FormatSize(zipped) + " (" +
         platform::formatNumberForUser(zipped * 100 / total, "##.#") + "% of source)");
    return true;
}

// Uses the default options, so an existing archive keeps its other entries. The reason for a
// failure is dropped, and the busy pointer is turned off on success and failure alike.
bool ZipSingleFile(const std::string& filePath, const std::string& archivePath)
{
    talk().pumpEvents();
    const bool ok = static_cast<bool>(zipFiles(archivePath, {filePath}));
    talk().busyPointer(false);
    return ok;
}

} // namespace files
