#include "files/archive/unzip.h"

#include "files/paths.h"
#include "files/talk.h"
#include "platform/files.h"
#include "platform/text.h"

#include "files/archive/utf8_locale.h"

#include "files/archive/archive_calls.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <fcntl.h>
#include <filesystem>
#include <memory>
#include <utility>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

namespace files {

namespace fs = std::filesystem;

namespace {

constexpr const char* kLeadsOutside = "its name leads outside the folder it would be extracted to";
constexpr const char* kNotAFile = "it is a folder or a link, not a file";

struct PasswordState {
    const PasswordQuestion* question = nullptr; // null or empty: the talk's box
    bool declined = false;
    bool wrongGiven = false; // a password given before was wrong
    std::string current;
};

const char* askPassword(struct archive*, void* data)
{
    auto* s = static_cast<PasswordState*>(data);
    if (s->declined)
        return nullptr;
    const auto answer = s->question && *s->question ? (*s->question)()
                                                    : talk().password("Please Enter The Password!", "Lookwise");
    const std::string text = answer ? *answer : std::string();
    if (text.empty()) {
        s->declined = true;
        return nullptr;
    }
    s->current = text;
    return s->current.c_str();
}

// A name that stays inside the folder it is extracted to.
bool staysInside(const std::string& name)
{
    if (name.empty() || name.front() == '/' || name.back() == '/')
        return false;
    for (const auto& part : fs::path(name))
        if (part == "..")
            return false;
    return true;
}

// Runs extraction with the current folder set to `folder`, restoring it after,
// so libarchive's secure-path checks apply to a relative name.
class InFolder {
public:
    explicit InFolder(const std::string& folder)
    {
        saved_ = ::open(".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        ok_ = saved_ >= 0 && ::chdir(folder.c_str()) == 0;
    }
    ~InFolder()
    {
        if (saved_ >= 0) {
            if (::fchdir(saved_) != 0)
                std::perror("fchdir");
            ::close(saved_);
        }
    }
    bool ok() const { return ok_; }

private:
    int saved_ = -1;
    bool ok_ = false;
};

// The library's words for what went wrong, else `otherwise`.
std::string libraryWords(struct archive* a, const char* otherwise)
{
    const char* why = a ? la().archive_error_string(a) : nullptr;
    return why && *why ? platform::printableText(why, 200) : std::string(otherwise);
}

std::string systemWords(const std::error_code& ec)
{
    return platform::printableText(ec.message(), 120);
}

std::uint64_t fnv1a(const std::string& s)
{
    std::uint64_t h = 1469598103934665603ULL;
    for (unsigned char c : s) {
        h ^= c;
        h *= 1099511628211ULL;
    }
    return h;
}

bool sameName(struct archive_entry* e, const std::string& wanted)
{
    const char* utf8 = la().archive_entry_pathname_utf8(e);
    if (utf8 && wanted == utf8)
        return true;
    const char* raw = la().archive_entry_pathname(e);
    return raw && (wanted == raw || platform::toCp1252(wanted) == raw);
}

// Nothing written, for `problem`, with why in a few plain words.
void notWritten(Unzipped& result, UnzipProblem problem, std::string why)
{
    result.problem = problem;
    result.why = std::move(why);
}

FreeSpaceProbe& freeSpaceProbe()
{
    static FreeSpaceProbe probe;
    return probe;
}

using EntryReader = std::unique_ptr<struct archive, decltype(&archive_read_free)>;
using EntryWriter = std::unique_ptr<struct archive, decltype(&archive_write_free)>;

// The zip's reader, asking for a password through `password`; null, with the
// reason in `result`, when the archive cannot be opened.
EntryReader openZipReader(const std::string& zipFile, PasswordState& password, Unzipped& result)
{
    EntryReader in(la().archive_read_new(), la().archive_read_free);
    la().archive_read_support_format_zip_seekable(in.get());
    la().archive_read_set_passphrase_callback(in.get(), &password, askPassword);
    if (la().archive_read_open_filename(in.get(), zipFile.c_str(), 64 * 1024) != ARCHIVE_OK) {
        notWritten(result, UnzipProblem::ArchiveUnreadable,
                   "the archive cannot be read: " + libraryWords(in.get(), "it is damaged"));
        return EntryReader(nullptr, la().archive_read_free);
    }
    return in;
}

EntryWriter openDiskWriter()
{
    EntryWriter out(la().archive_write_disk_new(), la().archive_write_free);
    la().archive_write_disk_set_options(out.get(), ARCHIVE_EXTRACT_TIME | ARCHIVE_EXTRACT_SECURE_NODOTDOT |
                                                  ARCHIVE_EXTRACT_SECURE_SYMLINKS |
                                                  ARCHIVE_EXTRACT_SECURE_NOABSOLUTEPATHS);
    la().archive_write_disk_set_standard_lookup(out.get());
    return out;
}

// The header of the `occurrence`th entry named `entryName`; null, with why in
// `result`, when there is none or the directory breaks off before it.
struct archive_entry* findZipEntry(struct archive* in, const std::string& entryName, int occurrence, Unzipped& result)
{
    struct archive_entry* entry = nullptr;
    notWritten(result, UnzipProblem::NoEntry, "the archive holds no entry of this name");
    for (;;) {
        const int r = la().archive_read_next_header(in, &entry);
        if (r == ARCHIVE_FATAL)
            notWritten(result, UnzipProblem::ArchiveUnreadable,
                       "the archive is damaged: " + libraryWords(in, "its directory cannot be read"));
        if (r == ARCHIVE_EOF || r == ARCHIVE_FATAL)
            return nullptr;
        if (r != ARCHIVE_OK && r != ARCHIVE_WARN)
            continue;
        if (!sameName(entry, entryName) || --occurrence > 0)
            continue;
        notWritten(result, UnzipProblem::None, {});
        return entry;
    }
}

// Checks the entry may be written into `base` and readies its header for the
// disk writer. Whether it is cut to `keep` bytes; nothing, with why in
// `result`, when it is not to be written.
std::optional<bool> readyToWrite(struct archive_entry* entry, const std::string& entryName, const fs::path& base,
                                 std::uint64_t keep, Unzipped& result)
{
    // Only plain files: folders, links and hard links are not extracted.
    if (la().archive_entry_filetype(entry) != AE_IFREG || la().archive_entry_hardlink(entry) ||
        la().archive_entry_symlink(entry)) {
        notWritten(result, UnzipProblem::NotAFile, kNotAFile);
        return std::nullopt;
    }
    const bool sized = la().archive_entry_size_is_set(entry) != 0;
    const std::uint64_t declared =
        sized ? static_cast<std::uint64_t>(std::max<la_int64_t>(0, la().archive_entry_size(entry))) : 0;
    result.entryBytes = declared;
    // The writer fills a file up to the size its header gives, so a cut
    // entry is given its cut size.
    const bool cutShort = keep > 0 && sized && declared > keep;
    const std::uint64_t toWrite = cutShort ? keep : declared;
    if (const auto room = FreeBytesIn(base.string()); room && toWrite > *room) {
        result.refusal = "there is no room to extract " + entryName + ": it takes " + FormatSize(static_cast<double>(toWrite)) +
                         " and the temporary folder has " + FormatSize(static_cast<double>(*room)) + " free";
        result.problem = UnzipProblem::NoRoom;
        return std::nullopt;
    }
    if (cutShort)
        la().archive_entry_set_size(entry, static_cast<la_int64_t>(keep));
    la().archive_entry_set_pathname(entry, entryName.c_str());
    la().archive_entry_set_perm(entry, 0644);
    return cutShort;
}

// Copies the entry's data from `in` to `out`, never past the bound asked for
// (`keep` bytes when keep > 0); sets result.cut when data was left out. False
// when the data cannot be read or written.
bool copyEntryData(struct archive* in, struct archive* out, std::uint64_t keep, bool cutShort, Unzipped& result)
{
    // Data running on past the size the entry declares is damaged, and needs
    // no check here: the reader refuses an entry of the wrong size, and where
    // it compares no sizes (ZIP64) the disk writer refuses a write past the
    // size its header holds ("Too much data").
    const std::uint64_t bound = keep > 0 ? keep : UINT64_MAX;
    bool dataOk = true;
    const void* buf = nullptr;
    size_t size = 0;
    la_int64_t offset = 0;
    for (;;) {
        const int d = la().archive_read_data_block(in, &buf, &size, &offset);
        if (d == ARCHIVE_EOF)
            break;
        if (d != ARCHIVE_OK || offset < 0) {
            dataOk = false;
            break;
        }
        if (size == 0)
            continue;
        const auto at = static_cast<std::uint64_t>(offset);
        if (at >= bound) {
            result.cut = true; // data goes on past the bound
            break;
        }
        const size_t take = size > bound - at ? static_cast<size_t>(bound - at) : size;
        if (take > 0 && la().archive_write_data_block(out, buf, take, offset) != ARCHIVE_OK) {
            dataOk = false;
            break;
        }
        if (take < size || (cutShort && at + take >= bound)) {
            result.cut = true;
            break;
        }
    }
    result.cut = result.cut || cutShort;
    return dataOk;
}

// Why a copied entry was not written, into `result`: a wrong or missing
// password, damaged data, or a writer that refused it. Sets wrongPassword
// when a password given was wrong, so it is asked again.
void judgeCopy(struct archive* in, struct archive* out, struct archive_entry* entry, bool dataOk, bool finished,
               const PasswordState& password, bool& wrongPassword, Unzipped& result)
{
    const bool encrypted = la().archive_entry_is_data_encrypted(entry) != 0;
    wrongPassword = !dataOk && encrypted && !password.current.empty();
    if (!dataOk && encrypted && password.declined && (password.wrongGiven || wrongPassword))
        notWritten(result, UnzipProblem::WrongPassword, "the password given is wrong");
    else if (!dataOk && encrypted && password.declined)
        notWritten(result, UnzipProblem::NoPassword, "it is encrypted and no password was given");
    else if (!dataOk)
        notWritten(result, UnzipProblem::Damaged,
                   "its data is damaged: " + libraryWords(in, "it does not match what the archive declares"));
    else if (!finished)
        notWritten(result, UnzipProblem::WriteFailed,
                   "it cannot be written: " + libraryWords(out, "the temporary folder refused it"));
}

// Writes the found entry into `base`; true when all of it, as far as asked,
// was written.
bool writeZipEntry(struct archive* in, struct archive* out, struct archive_entry* entry, const std::string& entryName,
                   const fs::path& base, std::uint64_t keep, const PasswordState& password, bool& wrongPassword,
                   Unzipped& result)
{
    const auto cutShort = readyToWrite(entry, entryName, base, keep, result);
    if (!cutShort)
        return false;
    InFolder here(base.string());
    if (!here.ok()) {
        notWritten(result, UnzipProblem::NoFolder,
                   "the temporary folder cannot be entered: " +
                       systemWords(std::error_code(errno, std::generic_category())));
        return false;
    }
    if (la().archive_write_header(out, entry) != ARCHIVE_OK) {
        notWritten(result, UnzipProblem::WriteFailed,
                   "it cannot be written: " + libraryWords(out, "the temporary folder refused it"));
        return false;
    }
    const bool dataOk = copyEntryData(in, out, keep, *cutShort, result);
    const bool finished = la().archive_write_finish_entry(out) == ARCHIVE_OK;
    judgeCopy(in, out, entry, dataOk, finished, password, wrongPassword, result);
    return finished && dataOk;
}

// True when `target` stands as a plain file after a pass that wrote it; else
// any part of it goes and `result` says why, if nothing said so yet.
bool keptOnDisk(const fs::path& target, bool written, Unzipped& result)
{
    std::error_code ec;
    const auto st = fs::symlink_status(target, ec);
    if (written && fs::is_regular_file(st))
        return true;
    if (fs::is_regular_file(st))
        fs::remove(target, ec);
    if (result.why.empty())
        result.why = "it did not reach the temporary folder";
    if (result.problem == UnzipProblem::None)
        result.problem = UnzipProblem::WriteFailed;
    return false;
}

// One pass over the archive for one entry; true when it was written as far
// as asked (the whole entry, or its first `keep` bytes when keep > 0).
bool extractEntry(const std::string& zipFile, const std::string& entryName, int occurrence, const fs::path& base,
                  const fs::path& target, std::uint64_t keep, PasswordState& password, bool& wrongPassword,
                  Unzipped& result)
{
    const Utf8Names utf8Names;
    const EntryReader in = openZipReader(zipFile, password, result);
    if (!in)
        return false;
    const EntryWriter out = openDiskWriter();
    bool written = false;
    if (struct archive_entry* entry = findZipEntry(in.get(), entryName, occurrence, result))
        written = writeZipEntry(in.get(), out.get(), entry, entryName, base, keep, password, wrongPassword, result);
    la().archive_write_close(out.get());
    return keptOnDisk(target, written, result);
}

} // namespace

std::optional<fs::path> PathInsideFolder(const fs::path& folder, const std::string& name)
{
    const auto under = [&folder](const fs::path& p) {
        const std::string prefix = folder.string() + "/";
        return p.string().size() > prefix.size() && p.string().rfind(prefix, 0) == 0;
    };
    const fs::path target = (folder / fs::path(name)).lexically_normal();
    std::error_code ec;
    // The entry's own name may be a stale link (it is removed, not followed);
    // the folders on its way are followed.
    const fs::path resolved = fs::weakly_canonical(target.parent_path(), ec) / target.filename();
    if (ec || !under(target) || !under(resolved))
        return std::nullopt;
    return target;
}

std::string UnzipFolderFor(const std::string& zipFile, const std::string& destFolder)
{
    std::error_code ec;
    const auto absolute = fs::weakly_canonical(fs::absolute(zipFile, ec), ec);
    char name[24];
    std::snprintf(name, sizeof name, "z%016llx", static_cast<unsigned long long>(fnv1a(absolute.string())));
    std::string folder = destFolder;
    if (!folder.empty() && folder.back() != '/')
        folder += '/';
    return folder + name + "/";
}

std::optional<std::uint64_t> FreeBytesIn(const std::string& folder)
{
    if (const auto& probe = freeSpaceProbe())
        return probe(folder);
    struct statvfs st {};
    if (::statvfs(folder.c_str(), &st) != 0)
        return std::nullopt;
    return static_cast<std::uint64_t>(st.f_bavail) * st.f_frsize;
}

void setFreeSpaceProbe(FreeSpaceProbe probe) { freeSpaceProbe() = std::move(probe); }

std::string UnzipFiles(const std::string& zipFile, const std::string& destFolder, const std::string& entryName,
                       int occurrence)
{
    return UnzipEntry(zipFile, destFolder, entryName, occurrence).path;
}

Unzipped UnzipEntry(const std::string& zipFile, const std::string& destFolder, const std::string& entryName,
                    int occurrence, std::uint64_t keepBytes, const PasswordQuestion& question)
{
    const auto refused = [](UnzipProblem problem, std::string why) {
        Unzipped none;
        notWritten(none, problem, std::move(why));
        return none;
    };
    // An empty destination only lists: nothing is extracted.
    if (destFolder.empty())
        return refused(UnzipProblem::NoFolder, "no temporary folder is set to extract it to");
    if (entryName.empty() || entryName.back() == '/')
        return refused(UnzipProblem::NotAFile, kNotAFile);
    if (!staysInside(entryName))
        return refused(UnzipProblem::LeadsOutside, kLeadsOutside);
    std::error_code ec;
    if (!fs::is_regular_file(zipFile, ec))
        return refused(UnzipProblem::ArchiveUnreadable,
                       ec ? "the archive cannot be read: " + systemWords(ec) : "the archive is not a file");
    if (std::string missing; !archiveCalls(&missing)) {
        // Said once: a search through many entries would say it each time.
        static bool told = false;
        if (!std::exchange(told, true))
            tell(missing);
        return refused(UnzipProblem::NoReader, missing);
    }
    const std::string folder = UnzipFolderFor(zipFile, destFolder);
    fs::create_directories(folder, ec);
    if (ec)
        return refused(UnzipProblem::NoFolder, "the temporary folder " + folder + " cannot be made: " + systemWords(ec));
    if (!fs::is_directory(folder, ec) || fs::is_symlink(fs::path(folder).parent_path(), ec))
        return refused(UnzipProblem::NoFolder, "the temporary folder " + folder + " is not a plain folder");
    const fs::path base = fs::canonical(folder, ec);
    if (ec)
        return refused(UnzipProblem::NoFolder, "the temporary folder " + folder + " cannot be found: " + systemWords(ec));
    const auto inside = PathInsideFolder(base, entryName);
    if (!inside)
        return refused(UnzipProblem::LeadsOutside, kLeadsOutside);
    const fs::path& target = *inside;
    // No folder on the way may be a link (it could point anywhere).
    for (fs::path p = target.parent_path(); p != base && p.string().size() > base.string().size(); p = p.parent_path())
        if (fs::is_symlink(p, ec))
            return refused(UnzipProblem::LeadsOutside, kLeadsOutside);
    // No stale copy may stand in for this entry; a link there goes, not what it points to.
    if (fs::is_directory(fs::symlink_status(target, ec)))
        return refused(UnzipProblem::InTheWay, "a folder of its name stands where it would be extracted");
    fs::remove(target, ec);

    // A wrong password can pass the archive's one-byte check and then fail
    // on the data; that counts as a wrong password and is asked again.
    PasswordState password;
    password.question = &question;
    for (;;) {
        bool wrongPassword = false;
        Unzipped got;
        if (extractEntry(zipFile, entryName, occurrence, base, target, keepBytes, password, wrongPassword, got)) {
            got.path = target.string();
            return got;
        }
        if (!wrongPassword || password.declined)
            return {std::string(), got.refusal, got.why, got.entryBytes, false, got.problem};
        password.wrongGiven = true;
    }
}

} // namespace files
