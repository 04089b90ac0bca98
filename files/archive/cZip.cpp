/*
 * Builds or rewrites a ZIP archive from the caller's file specifications, or deletes entries from
 * one. Zip and Delete both go through run(), which turns the specifications into items, reads the
 * names and times already in the archive, decides what is replaced or dropped, and then writes a
 * complete new archive to a temporary file that is renamed over the old one at the end. Nothing
 * before that rename changes the existing archive, so a failed or cancelled run leaves it as it
 * was. Result and ErrorText carry the outcome of the last run. ZipFileSet and ZipSingleFile wrap
 * this for the viewer, storing bare file names; the first also reports sizes and errors to the
 * user.
 */
#include "files/archive/cZip.h"

#include "files/ViewerState.h"
#include "files/paths.h"
#include "files/talk.h"
#include "files/view_window.h"
#include "platform/text.h"

#include "files/archive/cArchive.h"
#include "files/archive/utf8_locale.h"

#include <archive.h>
#include <archive_entry.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <set>
#include <stdexcept>
#include <sys/stat.h>
#include <unistd.h>

namespace files {

namespace fs = std::filesystem;

namespace {

// One file or folder to be stored. The name decides everything after collection: duplicates,
// replacement and order are judged by it, while source is only used to read the data and the time.
struct Item {
    fs::path source;
    std::string name; // entry name; folders end in "/"
    bool folder = false;
};

// What the first pass over an existing archive keeps: enough to match names and compare times,
// without reading entry data.
struct OldEntry {
    std::string name;
    std::time_t mtime = 0;
};

using ReadPtr = std::unique_ptr<struct archive, decltype(&archive_read_free)>;
using WritePtr = std::unique_ptr<struct archive, decltype(&archive_write_free)>;

// The bracket counts as a wildcard too. run() applies this to the last path component only, so a
// wildcard in the folder part is taken literally.
bool hasWildcard(const std::string& s) { return s.find_first_of("*?[") != std::string::npos; }
bool hidden(const fs::path& p) { return p.filename().string().rfind('.', 0) == 0; }

// libarchive returns null when it recorded no error text, and a std::string must not be built from
// null; the fallback covers that case.
std::string libError(struct archive* a, const char* fallback)
{
    const char* e = archive_error_string(a);
    return e ? e : fallback;
}

// A file that cannot be examined gets time 0, which makes it older than practically any stored
// entry, so the update and freshen options leave the stored copy alone.
std::time_t mtimeOf(const fs::path& p)
{
    struct stat st {};
    return ::stat(p.c_str(), &st) == 0 ? st.st_mtime : 0;
}

// Text files (no NUL in their first 4 KiB) get their line ends converted.
std::string convertLineEnds(std::string data, bool crlfToLf, bool lfToCrlf)
{
    // A NUL in the first 4096 bytes marks the data as binary, and it is returned untouched, since
    // changing bytes would ruin it. Empty data has no NUL and comes out empty.
    if (data.substr(0, 4096).find('\0') != std::string::npos)
        return data;
    std::string out;
    // Leaves room for one added CR per 16 bytes; longer growth only costs a reallocation.
    out.reserve(data.size() + data.size() / 16);
    for (std::size_t i = 0; i < data.size(); ++i) {
        const char c = data[i];
        // Drops a CR only when an LF follows directly, so a lone CR stays. "a\r\nb" becomes
        // "a\nb".
        if (crlfToLf && c == '\r' && i + 1 < data.size() && data[i + 1] == '\n')
            continue;
        // Looks at the input, not at the output, for a preceding CR. "a\nb" becomes "a\r\nb",
        // while "a\r\nb" already has its CR and does not get a second one.
        if (lfToCrlf && c == '\n' && (i == 0 || data[i - 1] != '\r'))
            out += '\r';
        out += c;
    }
    return out;
}

} // namespace

cZip::cZip()
{
    StoreDirectories(false);
    StoreFolderNames(false);
    RecurseSubDirs(false);
}

int cZip::MessageLevel() const
{
    if (verbose_)
        return 0;
    if (quiet_)
        return 1;
    return 2;
}

// Level 0 is verbose, 1 is quiet and 2 is neither. Each case sets both flags so they are not left
// on together; any other value keeps the present level.
void cZip::MessageLevel(int eLevel)
{
    switch (eLevel) {
    case 0: verbose_ = 1; quiet_ = 0; break;
    case 1: verbose_ = 0; quiet_ = 1; break;
    case 2: verbose_ = 0; quiet_ = 0; break;
    default: break;
    }
}

// The index counts from 1, as the bounds test shows: with three specifications 1 to 3 are valid,
// and 0 or 4 throws.
const std::string& cZip::FileSpec(long nIndex) const
{
    if (nIndex < 1 || nIndex > FileSpecCount())
        throw std::out_of_range("FileSpec index");
    return fileSpecs_[static_cast<std::size_t>(nIndex - 1)];
}

bool cZip::Zip() { return run(); }

// The flag makes run() read the specifications as entry names to remove instead of files to add.
// It is cleared afterwards so that a later Zip() adds again.
bool cZip::Delete()
{
    delete_ = 1;
    const bool ok = run();
    delete_ = 0;
    return ok;
}

// Works in stages: collect items, read the old directory, choose, ask for a password, write,
// rename. The early stages can fail through fail() alone, because no temporary file exists until
// mkstemp succeeds; later failures set ok and why and leave through the clean-up at the end.
bool cZip::run()
{
    Result = 0;
    ErrorText.clear();
    // Returns false so that a caller can write "return fail(...)" and set both result fields in
    // one step.
    auto fail = [&](const std::string& why) {
        Result = 1;
        ErrorText = why;
        return false;
    };
    auto progress = [&](const std::string& msg) {
        if (!quiet_ && OnProgress)
            OnProgress(1, msg);
    };
    const Utf8Names utf8Names;
    if (platform::trim(ZipFile).empty())
        return fail("no archive name");
    std::error_code ec;
    const fs::path archivePath = fs::absolute(ZipFile, ec);
    const std::string base = platform::trim(BasePath);
    // A blank base folder means the current directory. Relative specifications are resolved
    // against this path, and stored folder names are made relative to it.
    const fs::path basePath = base.empty() ? fs::current_path(ec) : fs::absolute(base, ec);
    if (ec)
        return fail("the folder cannot be found");

    auto entryNameOf = [&](const fs::path& p) {
        // Without folder names the entry is just the file name, so files from different folders
        // can collide; the duplicate test below catches that.
        if (!StoreFolderNames())
            return p.filename().string();
        const fs::path rel = p.lexically_relative(basePath);
        // A path outside the base folder would start with "..", which has no place in an archive.
        // It is stored from the root instead: with base /home/a, the file /home/a/x/f.txt becomes
        // "x/f.txt", but /srv/f.txt becomes "srv/f.txt".
        if (!rel.empty() && *rel.begin() != "..")
            return rel.generic_string();
        return p.relative_path().generic_string();
    };

    // What the specifications name.
    std::vector<Item> items;
    std::vector<std::string> deleteSpecs;
    auto addFile = [&](const fs::path& p) { items.push_back({p, entryNameOf(p), false}); };
    auto addFolder = [&](const fs::path& p) {
        // The trailing slash marks a folder in a ZIP entry name, and keeps a folder "x/" distinct
        // from a file "x" in the name sets.
        if (StoreDirectories())
            items.push_back({p, entryNameOf(p) + "/", true});
    };
    // Held in a std::function because it calls itself for subfolders, which a plain lambda cannot
    // do by name.
    std::function<void(const fs::path&, const std::string&)> addMatches = [&](const fs::path& folder,
                                                                               const std::string& pattern) {
        std::vector<fs::directory_entry> list;
        for (const auto& d : fs::directory_iterator(folder, ec))
            list.push_back(d);
        // Directory order is up to the file system; sorting gives the same entry order on each run
        // over the same files.
        std::sort(list.begin(), list.end());
        for (const auto& d : list) {
            if (!systemHidden_ && hidden(d.path()))
                continue;
            // A symbolic link to a folder is not entered, which keeps a link pointing upwards from
            // causing endless recursion. A link to a regular file still passes the test below and
            // is added.
            if (d.is_directory(ec) && !d.is_symlink(ec)) {
                if (RecurseSubDirs()) {
                    // Folder entries are added only when everything is wanted. With "*.txt" the
                    // subfolders are still searched, but a folder holding no match leaves no trace
                    // in the archive.
                    if (pattern == "*")
                        addFolder(d.path());
                    addMatches(d.path(), pattern);
                }
            } else if (d.is_regular_file(ec) && platform::like(d.path().filename().string(), pattern)) {
                addFile(d.path());
            }
        }
    };
    for (const auto& fileSpec : fileSpecs_) {
        // When deleting, a specification names entries inside the archive, so it is kept as text
        // and not looked up on disk.
        if (delete_) {
            deleteSpecs.push_back(fileSpec);
            continue;
        }
        const fs::path p = fs::path(fileSpec).is_absolute() ? fs::path(fileSpec) : basePath / fileSpec;
        const std::size_t before = items.size();
        if (hasWildcard(p.filename().string())) {
            addMatches(p.parent_path(), p.filename().string());
        } else if (fs::is_regular_file(p, ec)) {
            addFile(p);
        } else if (fs::is_directory(p, ec)) {
            // Adds the folder's own entry before its contents. A folder given without recursion
            // and without stored directories adds nothing and draws the warning below.
            addFolder(p);
            if (RecurseSubDirs())
                addMatches(p, "*");
        }
        // A specification that matches nothing only warns; the others still count. Only when no
        // item is left at all does the run fail, with "nothing to do".
        if (items.size() == before)
            progress("zip warning: name not matched: " + fileSpec);
    }
    // Two items with one name would make two entries that cannot be told apart, so the run stops
    // before touching the disk. The same file named by two overlapping specifications is refused
    // as well.
    std::set<std::string> seen;
    for (const auto& it : items)
        if (!seen.insert(it.name).second)
            return fail("two files would be stored as " + it.name);

    // The entries already in the archive.
    std::vector<OldEntry> old;
    const bool exists = fs::is_regular_file(archivePath, ec);
    if (exists) {
        ReadPtr in(archive_read_new(), archive_read_free);
        archive_read_support_format_zip_seekable(in.get());
        if (archive_read_open_filename(in.get(), archivePath.c_str(), 64 * 1024) != ARCHIVE_OK)
            return fail("the archive cannot be read: " + libError(in.get(), "unknown error"));
        struct archive_entry* e = nullptr;
        int r;
        // Reads headers only. A warning still yields a usable entry, so it does not end the loop;
        // anything except a clean end of archive afterwards counts as damage and stops the run
        // before a rewrite could lose entries.
        while ((r = archive_read_next_header(in.get(), &e)) == ARCHIVE_OK || r == ARCHIVE_WARN) {
            const char* n = archive_entry_pathname_utf8(e);
            old.push_back({n ? n : "", archive_entry_mtime(e)});
        }
        if (r != ARCHIVE_EOF)
            return fail("the archive is damaged: " + libError(in.get(), "unknown error"));
    } else if (delete_) {
        return fail("the archive does not exist");
    }

    // Holds names for both modes: entries to delete, or entries about to be replaced. The copy
    // loop leaves out anything listed here.
    std::set<std::string> drop; // old entries not copied
    if (delete_) {
        for (const auto& o : old)
            for (const auto& s : deleteSpecs)
                if (o.name == s || platform::like(o.name, s))
                    drop.insert(o.name);
        if (drop.empty())
            return fail("no entry matched");
    } else {
        std::map<std::string, std::time_t> oldTimes;
        for (const auto& o : old)
            oldTimes[o.name] = o.mtime;
        std::vector<Item> chosen;
        for (auto& it : items) {
            const auto found = oldTimes.find(it.name);
            // A file missing from the archive counts as newer. The extra second absorbs rounding
            // of stored times: for an entry at 100, a file at 101 is not newer, one at 102 is.
            const bool newer = found == oldTimes.end() || mtimeOf(it.source) > found->second + 1;
            // Freshen replaces older entries and adds no new ones, whereas update below also lets
            // missing files through. With neither option each item is taken, whatever its time.
            if (freshen_ && (found == oldTimes.end() || !newer))
                continue;
            if (update_ && !newer)
                continue;
            // Only names already in the archive go into the drop set, which is also how writeItem
            // tells "updating" from "adding".
            if (found != oldTimes.end())
                drop.insert(it.name);
            chosen.push_back(std::move(it));
        }
        items = std::move(chosen);
        if (items.empty())
            return fail("nothing to do");
    }

    std::string password;
    if (encrypt_) {
        bool cancel = false;
        if (OnPasswordRequest)
            OnPasswordRequest(password, cancel);
        // Blanks around the password are removed before use, so a password of blanks alone counts
        // as none.
        password = platform::trim(password);
        if (password.empty() || cancel)
            return fail("no password given");
    }

    // Build the new archive beside the old one.
    std::string tmp = archivePath.string() + ".XXXXXX";
    const int fd = ::mkstemp(tmp.data());
    if (fd < 0)
        return fail("cannot write in " + archivePath.parent_path().string());
    // The mask can only be read by setting it, hence the two calls. mkstemp creates the file for
    // its owner alone; this gives it the permissions of an ordinary new file, such as 0644 for a
    // mask of 022.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    ::fchmod(fd, 0666 & ~mask);
    ::close(fd);
    // From here on a failure must not return at once: it clears ok and sets why, so that control
    // reaches the code that removes the temporary file.
    bool ok = true;
    std::string why;
    {
        // The enclosing block ends the writer's life before the rename, so the file is closed by
        // then.
        WritePtr out(archive_write_new(), archive_write_free);
        archive_write_set_format_zip(out.get());
        archive_write_zip_set_compression_deflate(out.get());
        if (encrypt_ && (archive_write_set_options(out.get(), "zip:encryption=traditional") != ARCHIVE_OK ||
                         archive_write_set_passphrase(out.get(), password.c_str()) != ARCHIVE_OK)) {
            ok = false;
            why = "encryption is not available";
        }
        if (ok && archive_write_open_filename(out.get(), tmp.c_str()) != ARCHIVE_OK) {
            ok = false;
            why = libError(out.get(), "cannot write the archive");
        }
        // Moves one entry's contents block by block from the old archive. libarchive hands over
        // unpacked data, so copied entries are compressed again, and encrypted again when
        // encryption is on.
        auto copyData = [&](struct archive* in) {
            const void* buf = nullptr;
            size_t size = 0;
            la_int64_t offset = 0;
            for (;;) {
                const int d = archive_read_data_block(in, &buf, &size, &offset);
                if (d == ARCHIVE_EOF)
                    return true;
                if (d != ARCHIVE_OK || archive_write_data(out.get(), buf, size) < 0)
                    return false;
            }
        };
        // Names already written in the place of an old entry; the loop over the remaining items
        // passes over them.
        std::set<std::string> written;
        // Writes one item and returns false on any failure, with ok and why already set. It is
        // called from two places: for a replacement during the copy, and for new items after it.
        auto writeItem = [&](const Item& it) -> bool {
            bool cancel = false;
            // The caller can cancel before each added item. Copied and deleted entries do not ask.
            if (OnCancel)
                OnCancel(it.name, cancel);
            if (cancel) {
                ok = false;
                why = "cancelled";
                return false;
            }
            progress((drop.count(it.name) ? "updating: " : "  adding: ") + it.name);
            // The smart pointer frees the entry on each of the returns below.
            std::unique_ptr<struct archive_entry, decltype(&archive_entry_free)> e(archive_entry_new(),
                                                                                   archive_entry_free);
            archive_entry_set_pathname_utf8(e.get(), it.name.c_str());
            archive_entry_set_mtime(e.get(), mtimeOf(it.source), 0);
            if (it.folder) {
                archive_entry_set_filetype(e.get(), AE_IFDIR);
                archive_entry_set_perm(e.get(), 0755);
                archive_entry_set_size(e.get(), 0);
                if (archive_write_header(out.get(), e.get()) != ARCHIVE_OK) {
                    ok = false;
                    why = libError(out.get(), "cannot write the archive");
                }
                return ok;
            }
            archive_entry_set_filetype(e.get(), AE_IFREG);
            archive_entry_set_perm(e.get(), 0644);
            std::ifstream src(it.source, std::ios::binary);
            if (!src) {
                ok = false;
                why = "cannot read " + it.source.string();
                return false;
            }
            if (crlfToLf_ || lfToCrlf_) {
                // The header carries the size, and conversion changes it, so the whole file is
                // converted in memory before the header is written.
                std::string data((std::istreambuf_iterator<char>(src)), std::istreambuf_iterator<char>());
                data = convertLineEnds(std::move(data), crlfToLf_ != 0, lfToCrlf_ != 0);
                archive_entry_set_size(e.get(), static_cast<la_int64_t>(data.size()));
                if (archive_write_header(out.get(), e.get()) != ARCHIVE_OK ||
                    archive_write_data(out.get(), data.data(), data.size()) < 0) {
                    ok = false;
                    why = libError(out.get(), "cannot write the archive");
                }
            } else {
                archive_entry_set_size(e.get(), static_cast<la_int64_t>(fs::file_size(it.source, ec)));
                if (archive_write_header(out.get(), e.get()) != ARCHIVE_OK) {
                    ok = false;
                    why = libError(out.get(), "cannot write the archive");
                    return false;
                }
                // Without conversion the file goes through a 64 KiB buffer, so its size does not
                // matter for memory.
                std::vector<char> buf(1 << 16);
                while (ok && src) {
                    src.read(buf.data(), static_cast<std::streamsize>(buf.size()));
                    // The last read usually comes up short and puts the stream in a failed state,
                    // but gcount still tells how many bytes arrived. A file of 70000 bytes gives
                    // 65536 and then 4464.
                    const auto got = src.gcount();
                    if (got > 0 && archive_write_data(out.get(), buf.data(), static_cast<size_t>(got)) < 0) {
                        ok = false;
                        why = libError(out.get(), "cannot write the archive");
                    }
                }
                // Reaching the end is the only good way out of the loop; a stream that stopped
                // without it had a read error, and the entry would be incomplete.
                if (ok && !src.eof()) {
                    ok = false;
                    why = "cannot read " + it.source.string();
                }
            }
            return ok;
        };
        // Old entries first, in their order, except the replaced and deleted ones.
        if (ok && exists) {
            // Second pass over the old archive, which is still untouched under its own name while
            // the new one grows beside it.
            ReadPtr in(archive_read_new(), archive_read_free);
            archive_read_support_format_zip_seekable(in.get());
            // The same password serves to read encrypted old entries, as their contents must be
            // unpacked to be copied.
            if (!password.empty())
                archive_read_add_passphrase(in.get(), password.c_str());
            if (archive_read_open_filename(in.get(), archivePath.c_str(), 64 * 1024) != ARCHIVE_OK) {
                ok = false;
                why = libError(in.get(), "the archive cannot be read");
            }
            struct archive_entry* e = nullptr;
            while (ok) {
                const int r = archive_read_next_header(in.get(), &e);
                if (r == ARCHIVE_EOF)
                    break;
                if (r != ARCHIVE_OK && r != ARCHIVE_WARN) {
                    ok = false;
                    why = libError(in.get(), "the archive is damaged");
                    break;
                }
                const char* n = archive_entry_pathname_utf8(e);
                const std::string name = n ? n : "";
                if (drop.count(name)) {
                    if (delete_) {
                        progress("deleting: " + name);
                    } else {
                        // A replaced entry keeps its place.
                        const auto at = std::find_if(items.begin(), items.end(), [&](const Item& i) { return i.name == name; });
                        if (at != items.end() && !writeItem(*at))
                            break;
                        // Without this the loop below would store the item a second time at the
                        // end.
                        written.insert(name);
                    }
                    continue;
                }
                if (archive_write_header(out.get(), e) != ARCHIVE_OK || !copyData(in.get())) {
                    ok = false;
                    why = libError(in.get(), "an entry of the archive cannot be copied");
                }
            }
        }
        // New items follow the old entries in the order they were collected. When deleting there
        // are no items and the loop does nothing.
        for (const auto& it : items) {
            if (!ok)
                break;
            if (!written.count(it.name))
                writeItem(it);
        }
        // Closing writes the ZIP's central directory, without which the entries cannot be listed,
        // so a failure here, such as a full disk, spoils the whole file.
        if (ok && archive_write_close(out.get()) != ARCHIVE_OK) {
            ok = false;
            why = libError(out.get(), "cannot write the archive");
        }
    }
    if (ok) {
        // Within one file system the rename replaces the old archive in a single step, so other
        // programs see either the old or the new one.
        fs::rename(tmp, archivePath, ec);
        if (ec) {
            ok = false;
            why = "cannot replace " + archivePath.string();
        }
    }
    if (!ok) {
        fs::remove(tmp, ec);
        return fail(why);
    }
    if (verbose_)
        progress("total entries: " + std::to_string(items.size()));
    return true;
}

namespace {

// The compressed bytes of the entries of `names` (stored without folders) in
// a ZIP archive; the archive's length when its directory cannot be read.
double ZippedBytesOf(const std::string& archivePath, const std::set<std::string>& names)
{
    const DirectoryListing listing = listArchiveFile(archivePath, "zip");
    if (!listing.recognised || !listing.problem.empty())
        return static_cast<double>(SafeFileLen(archivePath));
    double bytes = 0;
    // Counts only entries at the top level, because that is where ZipFileSet stores its files; an
    // older entry "sub/a.txt" is not mistaken for "a.txt".
    for (const ArchiveEntry& e : listing.entries)
        if (e.path.empty() && names.count(e.FileName))
            bytes += static_cast<double>(e.CompSize);
    return bytes;
}

} // namespace

// Returns true only when the archive was written. A cancelled run returns false without a message;
// the other failures are told to the user.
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
        bool done = false;
        void operator()()
        {
            // Runs once, whether called by say() or by the destructor, so the second call does not
            // clear the status again.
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

    cZip z;
    z.ZipFile = archivePath;
    z.StoreFolderNames(false);
    z.RecurseSubDirs(false);
    z.ClearFileSpecs();
    StartLongWork();
    double total = 0;
    for (const auto& p : paths) {
        if (PollCancel())
            return false;
        z.AddFileSpec(p);
        total += static_cast<double>(SafeFileLen(p));
    }
    // Also keeps the percentage at the end from dividing by zero.
    if (total == 0) {
        say("nothing to zip");
        return false;
    }
    const std::string notCreated = archivePath + " was not created.\r\n\r\n";
    std::set<std::string> names;
    for (const auto& p : paths) {
        // Names are stored without folders, so a/x.txt and b/x.txt would both become "x.txt".
        // Testing here gives the user a hint in place of the writer's own error text.
        if (SafeFileLen(p) > 0 && !names.insert(FileNameOf(p)).second) {
            say(notCreated + "There may be duplicate file names in the Table.\r\nUse 'Store paths' option.");
            return false;
        }
    }
    std::error_code ec;
    // Must be noted before zipping, since afterwards the archive exists either way.
    const bool existed = fs::is_regular_file(archivePath, ec);
    t.pumpEvents();
    const bool ok = z.Zip();
    if (!ok) {
        say(notCreated + z.ErrorText);
        return false;
    }
    // An archive that existed before may hold other entries, so only those just stored are
    // counted; a new one is measured by its length. With 2000 source bytes and 500 zipped, the
    // message shows 25%.
    const double zipped = existed ? ZippedBytesOf(archivePath, names) : static_cast<double>(SafeFileLen(archivePath));
    say(platform::numberText(static_cast<double>(paths.size())) + " files zipped to:\r\n" + archivePath +
         "\r\n\r\ntotal source =\t" + FormatSize(total) + "\r\ntotal zipped =\t" + FormatSize(zipped) + " (" +
         platform::formatNumber(zipped * 100 / total, "##.#") + "% of source)");
    return true;
}

// Shows no message itself; the caller has only the return value. It ends the busy pointer but does
// not start it.
bool ZipSingleFile(const std::string& filePath, const std::string& archivePath)
{
    cZip z;
    z.ZipFile = archivePath;
    z.StoreFolderNames(false);
    z.RecurseSubDirs(false);
    z.ClearFileSpecs();
    z.AddFileSpec(filePath);
    talk().pumpEvents();
    const bool ok = z.Zip();
    talk().busyPointer(false);
    return ok;
}

} // namespace files
