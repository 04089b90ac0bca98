#include "platform/files.h"

#include "platform/text.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <chrono>
#include <climits>
#include <cstring>
#include <ctime>
#include <mutex>
#include <set>
#include <thread>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace platform {

namespace {

std::optional<fs::path> g_programFolder;
std::atomic<long long> g_failAfter{-1}; // -1: no injected failure

bool writeAll(int fd, std::string_view bytes, long long failAfter)
{
    std::size_t done = 0;
    while (done < bytes.size()) {
        std::size_t chunk = bytes.size() - done;
        if (failAfter >= 0) {
            if (done >= static_cast<std::size_t>(failAfter)) {
                errno = ENOSPC;
                return false;
            }
            chunk = std::min(chunk, static_cast<std::size_t>(failAfter) - done);
        }
        ssize_t n = ::write(fd, bytes.data() + done, chunk);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        done += static_cast<std::size_t>(n);
    }
    return true;
}

std::optional<std::string> readAll(int fd, std::size_t limit = std::string::npos)
{
    std::string out;
    char buf[65536];
    while (out.size() < limit) {
        ssize_t n = ::read(fd, buf, std::min(sizeof buf, limit - out.size()));
        if (n < 0) {
            if (errno == EINTR) continue;
            return std::nullopt;
        }
        if (n == 0) return out;
        out.append(buf, static_cast<std::size_t>(n));
    }
    return out;
}

// Calls `take` with the name of each entry of `folder` but "." and "..", in
// the order the system gives them; stops at the first error. The names are
// read into a buffer on the stack: a listing runs at every lookup of a
// missing name and every rewrite, and the library's listing allocates a
// large buffer each time.
template <class Take>
void forEachEntryName(const fs::path& folder, Take&& take)
{
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return;
    alignas(8) char buf[8192];
    for (;;) {
        const long n = ::syscall(SYS_getdents64, fd, buf, sizeof buf);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        for (long at = 0; at < n;) {
            // The fixed head of a linux_dirent64: inode, offset, record length, type, then the name.
            unsigned short length = 0;
            std::memcpy(&length, buf + at + 16, sizeof length);
            const char* name = buf + at + 19;
            const std::string_view entry(name, ::strnlen(name, static_cast<std::size_t>(length) - 19));
            if (entry != "." && entry != "..")
                take(entry);
            at += length;
        }
    }
    ::close(fd);
}

// The name of `folder`'s entry that spells `name` another way. Several
// spellings of one name can coexist on Linux: the first in byte order is
// taken, so the choice never depends on directory order.
std::optional<std::string> otherSpelling(const fs::path& folder, std::string_view name)
{
    std::optional<std::string> best;
    forEachEntryName(folder.empty() ? fs::path(".") : folder, [&](std::string_view entry) {
        if (equalsNoCase(entry, name) && (!best || entry < *best))
            best = std::string(entry);
    });
    return best;
}

// The file `path` names, found without regard to case in its folder.
fs::path lookup(const fs::path& path)
{
    if (!path.has_filename())
        return path;
    return findFile(path.parent_path(), path.filename().string());
}

// lookup(), with what lstat says of the file found; `st` is filled and true
// returned only where something stands at the name given back. The exact
// name's own lstat is the one the look-up made, not a second one.
bool lookupWithStat(const fs::path& path, fs::path& found, struct stat& st)
{
    if (!path.has_filename()) {
        found = path;
        return ::lstat(found.c_str(), &st) == 0;
    }
    const std::string name = path.filename().string();
    if (name.find('/') != std::string::npos || name.find('\\') != std::string::npos || name.empty()) {
        found = lookup(path);
        return ::lstat(found.c_str(), &st) == 0;
    }
    const fs::path folder = path.parent_path();
    fs::path exact = folder / fs::path(name);
    if (::lstat(exact.c_str(), &st) == 0) {
        found = std::move(exact);
        return true;
    }
    const std::optional<std::string> other = otherSpelling(folder, name);
    if (!other) {
        found = std::move(exact);
        return false;
    }
    found = folder / *other;
    return ::lstat(found.c_str(), &st) == 0;
}

// The folder a file is made in: its parent, or the current folder for a bare name.
fs::path parentOrCurrent(const fs::path& p)
{
    fs::path parent = p.parent_path();
    return parent.empty() ? fs::path(".") : parent;
}

} // namespace

// ---- Folders ----------------------------------------------------------------

fs::path programFolder()
{
    if (g_programFolder)
        return *g_programFolder;
    std::error_code ec;
    fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    return ec ? currentFolder() : exe.parent_path();
}

fs::path currentFolder()
{
    std::error_code ec;
    fs::path p = fs::current_path(ec);
    return ec ? fs::path(".") : p;
}

void setProgramFolder(std::optional<fs::path> folder)
{
    g_programFolder = std::move(folder);
}

fs::path findFile(const fs::path& folder, std::string_view name)
{
    if (name.find('/') != std::string_view::npos || name.find('\\') != std::string_view::npos)
        return resolvePath(folder, name);
    if (name.empty())
        return folder;
    fs::path exact = folder / fs::path(std::string(name));
    std::error_code ec;
    if (fs::exists(fs::symlink_status(exact, ec)))
        return exact;
    std::optional<std::string> other = otherSpelling(folder, name);
    return other ? folder / *other : exact;
}

fs::path resolvePath(const fs::path& base, std::string_view relative)
{
    std::string rel(relative);
    for (char& c : rel)
        if (c == '\\') c = '/';
    fs::path cur = !rel.empty() && rel[0] == '/' ? fs::path("/") : base;
    std::size_t start = 0;
    while (start <= rel.size()) {
        std::size_t end = rel.find('/', start);
        if (end == std::string::npos) end = rel.size();
        std::string part = rel.substr(start, end - start);
        start = end + 1;
        if (part.empty() || part == ".")
            continue;
        if (part == "..") {
            if (cur.has_filename() && cur.filename() != "..")
                cur = cur.parent_path().empty() ? fs::path(".") : cur.parent_path();
            else
                cur /= "..";
            continue;
        }
        cur = findFile(cur, part);
    }
    return cur;
}

bool fileExists(const fs::path& path)
{
    std::error_code ec;
    return fs::is_regular_file(lookup(path), ec);
}

std::string folderOf(std::string_view path)
{
    const auto cut = path.find_last_of("/\\");
    return std::string(cut == std::string_view::npos ? std::string_view() : path.substr(0, cut + 1));
}

std::string nameOf(std::string_view path)
{
    const auto cut = path.find_last_of("/\\");
    return std::string(cut == std::string_view::npos ? path : path.substr(cut + 1));
}

std::string withSlash(std::string_view folder)
{
    std::string s(folder);
    if (!s.empty() && s.back() != '/')
        s += '/';
    return s;
}

// ---- Whole files --------------------------------------------------------------

std::optional<std::string> readBytes(const fs::path& path)
{
    return readNamedBytes(lookup(path));
}

std::optional<std::string> readNamedBytes(const fs::path& path)
{
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return std::nullopt;
    struct stat st{};
    std::optional<std::string> out;
    if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode))
        out = readAll(fd);
    ::close(fd);
    return out;
}

std::optional<FileStart> readStart(const fs::path& path, std::size_t maxBytes, std::string* why)
{
    auto fail = [why](std::string reason) -> std::optional<FileStart> {
        if (why)
            *why = std::move(reason);
        return std::nullopt;
    };
    // Not blocking, so a named pipe with no writer is refused, not waited on.
    int fd = ::open(lookup(path).c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0)
        return fail(printableText(std::strerror(errno), 80));
    struct stat st{};
    std::optional<FileStart> out;
    std::string reason;
    if (::fstat(fd, &st) != 0)
        reason = printableText(std::strerror(errno), 80);
    else if (S_ISDIR(st.st_mode))
        reason = "it is a folder";
    else if (!S_ISREG(st.st_mode))
        reason = "it is not a regular file";
    else if (auto bytes = readAll(fd, maxBytes)) {
        // The size the system states is only a promise: a /sys or /proc file
        // states a page and holds a line, another shrinks as it is read. A
        // read that met the end of the file has it whole, whatever was
        // stated; one that stopped at the bound asks for one byte more.
        std::uint64_t size = bytes->size();
        if (bytes->size() >= maxBytes) {
            char more = 0;
            ssize_t n = 0;
            do
                n = ::read(fd, &more, 1);
            while (n < 0 && errno == EINTR);
            // A file that grew while it was read counts what was read.
            if (n != 0)
                size = std::max<std::uint64_t>(static_cast<std::uint64_t>(st.st_size), bytes->size() + 1);
        }
        out = FileStart{std::move(*bytes), size};
    } else {
        reason = printableText(std::strerror(errno), 80);
    }
    ::close(fd);
    return out ? out : fail(reason);
}

void failAtomicWritesAfter(std::optional<std::size_t> bytes)
{
    g_failAfter = bytes ? static_cast<long long>(*bytes) : -1;
}

namespace {

std::mutex g_marksMutex;
std::set<std::string> g_damaged; // resolved paths whose last read was refused

// The key of a path already resolved by lookup().
// An absolute name with no empty, "." or ".." part and no final slash: one
// that lexically_normal() gives back as it is.
bool isPlainAbsolute(std::string_view p)
{
    if (p.size() < 2 || p.front() != '/' || p.back() == '/')
        return false;
    for (std::size_t at = 1; at <= p.size();) {
        const std::size_t end = std::min(p.find('/', at), p.size());
        const std::string_view part = p.substr(at, end - at);
        if (part.empty() || part == "." || part == "..")
            return false;
        at = end + 1;
    }
    return true;
}

std::string markKeyOfResolved(const fs::path& resolved)
{
    if (isPlainAbsolute(resolved.native()))
        return resolved.native();
    std::error_code ec;
    fs::path p = resolved.is_absolute() ? resolved : fs::absolute(resolved, ec);
    return (ec ? resolved : p).lexically_normal().string();
}

bool isMarkedResolved(const fs::path& resolved);
int removeLeftoversOfResolved(const fs::path& target);

void markResolved(const fs::path& resolved)
{
    std::string key = markKeyOfResolved(resolved);
    std::lock_guard lock(g_marksMutex);
    g_damaged.insert(std::move(key));
}

void clearMark(const std::string& key)
{
    std::lock_guard lock(g_marksMutex);
    g_damaged.erase(key);
}

bool anyMarked()
{
    std::lock_guard lock(g_marksMutex);
    return !g_damaged.empty();
}

bool isRunningProgram(const struct stat& st)
{
    // The link names the file the process started from for its whole life,
    // even once that file is replaced or removed: asked once.
    static const std::optional<std::pair<dev_t, ino_t>> self = []() -> std::optional<std::pair<dev_t, ino_t>> {
        struct stat exe{};
        if (::stat("/proc/self/exe", &exe) != 0)
            return std::nullopt;
        return std::pair{exe.st_dev, exe.st_ino};
    }();
    return self && self->first == st.st_dev && self->second == st.st_ino;
}

bool modeAllowsWrite(const struct stat& st)
{
    return (st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) != 0;
}

// What every temporary file of a rewrite carries after the name it stands
// for, and the letters after it: a name no user picks.
constexpr std::string_view kTemporaryMarker = ".~partial~";
constexpr std::size_t kTemporaryLetters = 8;
// An unlocked temporary file younger than this may still be in the hands of
// a writer that made it and is about to lock it.
constexpr std::chrono::minutes kLeftoverAge{5};

// The name a rewrite of `stem` gives its temporary file: "." stem, the marker, its letters.
bool isLeftoverOf(std::string_view entry, std::string_view stem)
{
    const std::size_t head = 1 + stem.size() + kTemporaryMarker.size();
    if (entry.size() != head + kTemporaryLetters || entry[0] != '.' || entry.substr(1, stem.size()) != stem
        || entry.substr(1 + stem.size(), kTemporaryMarker.size()) != kTemporaryMarker)
        return false;
    return std::all_of(entry.begin() + static_cast<std::ptrdiff_t>(head), entry.end(),
                       [](char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'); });
}

std::string tempStem(const fs::path& target)
{
    return target.filename().string().substr(0, 200);
}

std::string randomLetters()
{
    static constexpr char kAlphabet[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    unsigned char bytes[kTemporaryLetters] = {};
    if (::getrandom(bytes, sizeof bytes, 0) != static_cast<ssize_t>(sizeof bytes)) {
        // No random source: the clock and the process, taken apart byte by byte.
        static std::atomic<unsigned long long> count{0};
        unsigned long long mix = static_cast<unsigned long long>(
                                     std::chrono::steady_clock::now().time_since_epoch().count())
                                 ^ (static_cast<unsigned long long>(::getpid()) << 32) ^ (++count * 0x9E3779B97F4A7C15ull);
        for (unsigned char& b : bytes) {
            b = static_cast<unsigned char>(mix);
            mix = (mix >> 8) | (mix << 56);
        }
    }
    std::string out;
    for (unsigned char b : bytes)
        out += kAlphabet[b % (sizeof kAlphabet - 1)];
    return out;
}

} // namespace

TemporaryFile makeTemporaryFile(const fs::path& target)
{
    const fs::path folder = parentOrCurrent(target);
    const std::string head = "." + tempStem(target) + std::string(kTemporaryMarker);
    constexpr int kTries = 100;
    // Made without a name and locked, then named: no other process ever sees it unlocked.
    int fd = ::open(folder.c_str(), O_TMPFILE | O_RDWR | O_CLOEXEC, 0600);
    if (fd >= 0) {
        ::flock(fd, LOCK_EX);
        const std::string self = "/proc/self/fd/" + std::to_string(fd);
        for (int i = 0; i < kTries; ++i) {
            std::string path = (folder / (head + randomLetters())).string();
            if (::linkat(AT_FDCWD, self.c_str(), AT_FDCWD, path.c_str(), AT_SYMLINK_FOLLOW) == 0)
                return {fd, std::move(path), 0};
            if (errno != EEXIST)
                break;
        }
        ::close(fd);
    }
    // A file system without unnamed files: locked at once, and young enough
    // meanwhile for every cleaner to leave it.
    for (int i = 0; i < kTries; ++i) {
        std::string path = (folder / (head + randomLetters())).string();
        fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
        if (fd >= 0) {
            ::flock(fd, LOCK_EX);
            return {fd, std::move(path), 0};
        }
        if (errno != EEXIST)
            return {-1, {}, errno};
    }
    return {-1, {}, EEXIST};
}

std::string WriteResult::reason() const
{
    // The system's own words where it gave a cause other than the refusal itself.
    const std::string cause = errnum && errnum != EACCES ? " (" + printableText(std::strerror(errnum), 80) + ")" : "";
    switch (error) {
    case WriteError::None: return {};
    case WriteError::ReadOnlyFile: return "the file is read-only" + cause;
    case WriteError::FolderNotWritable: return "its folder cannot be written" + cause;
    case WriteError::NotAFile: return "something other than a file stands in its place";
    case WriteError::ProgramFile: return "it is a program, not a data file";
    case WriteError::DamagedNotSetAside: return "it is damaged and was not set aside";
    case WriteError::Failed: break;
    }
    return errnum ? printableText(std::strerror(errnum), 80) : std::string("the write failed");
}

namespace {

// userMayWrite() of a file whose stat is in hand.
bool userMayWriteWith(const fs::path& path, const struct stat& st)
{
    if (!modeAllowsWrite(st))
        return false;
    return ::geteuid() == 0 || ::access(path.c_str(), W_OK) == 0;
}

} // namespace

bool userMayWrite(const fs::path& path)
{
    struct stat st{};
    if (::stat(path.c_str(), &st) != 0)
        return false;
    return userMayWriteWith(path, st);
}

void markDamaged(const fs::path& path)
{
    markResolved(lookup(path));
}

bool isMarkedDamaged(const fs::path& path)
{
    return anyMarked() && isMarkedResolved(lookup(path));
}

namespace {

bool isMarkedResolved(const fs::path& resolved)
{
    const std::string key = markKeyOfResolved(resolved);
    std::lock_guard lock(g_marksMutex);
    return g_damaged.count(key) != 0;
}

} // namespace

int removeWriteLeftovers(const fs::path& path)
{
    return removeLeftoversOfResolved(lookup(path));
}

namespace {

int removeLeftoversOfResolved(const fs::path& target)
{
    if (!target.has_filename())
        return 0;
    const std::string stem = tempStem(target);
    const fs::path folder = parentOrCurrent(target);
    if (!userMayWrite(folder))
        return 0; // a folder the user keeps as it is
    struct timespec now{};
    ::clock_gettime(CLOCK_REALTIME, &now);
    const auto oldest = now.tv_sec - std::chrono::duration_cast<std::chrono::seconds>(kLeftoverAge).count();
    // The names first, the files after: a removal never disturbs the listing.
    std::vector<std::string> leftovers;
    forEachEntryName(folder, [&](std::string_view entry) {
        if (isLeftoverOf(entry, stem))
            leftovers.emplace_back(entry);
    });
    int removed = 0;
    for (const std::string& entry : leftovers) {
        const fs::path leftover = folder / entry;
        const int fd = ::open(leftover.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK);
        if (fd < 0)
            continue;
        struct stat held{}, named{};
        // A writer holds its lock until its rename; an old unlocked one is debris.
        if (::fstat(fd, &held) == 0 && S_ISREG(held.st_mode) && held.st_mtim.tv_sec < oldest
            && ::flock(fd, LOCK_EX | LOCK_NB) == 0 && ::lstat(leftover.c_str(), &named) == 0
            && named.st_ino == held.st_ino && named.st_dev == held.st_dev && ::unlink(leftover.c_str()) == 0)
            ++removed;
        ::close(fd);
    }
    return removed;
}

} // namespace

// A program, a library or an executable: what no data file of the suite may be.
static bool looksLikeProgram(const fs::path& path, const struct stat& st)
{
    if (st.st_mode & (S_IXUSR | S_IXGRP | S_IXOTH))
        return true;
    const std::string name = path.filename().string();
    const auto so = name.find(".so");
    if (so != std::string::npos && (so + 3 == name.size() || name[so + 3] == '.'))
        return true;
    char head[4] = {};
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0)
        return false;
    const ssize_t n = ::read(fd, head, sizeof head);
    ::close(fd);
    return (n == 4 && std::memcmp(head, "\x7f" "ELF", 4) == 0) || (n >= 2 && head[0] == '#' && head[1] == '!');
}

// Why `target` may not be written, before anything is made: what stands
// there (`st`, null when nothing does), a program where one of the
// program's own files (`ownFile`) should be, a damage mark, the user's bits,
// and the folder's bits where a new file has to be made in it (`makesFile`).
static WriteResult refusedWrite(const fs::path& target, const struct stat* st, bool makesFile, bool ownFile)
{
    if (st && !S_ISREG(st->st_mode))
        return {WriteError::NotAFile, 0};
    if (st && (isRunningProgram(*st) || (ownFile && looksLikeProgram(target, *st))))
        return {WriteError::ProgramFile, 0};
    if (isMarkedResolved(target))
        return {WriteError::DamagedNotSetAside, 0};
    if (st && !userMayWriteWith(target, *st))
        return {WriteError::ReadOnlyFile, EACCES};
    struct stat folder{};
    if (makesFile && ::stat(parentOrCurrent(target).c_str(), &folder) == 0 && !modeAllowsWrite(folder))
        return {WriteError::FolderNotWritable, EACCES};
    return {};
}

// A rewrite in its steps: the refusals and the locked temporary file first,
// then the bytes as they come, then the read-back check and the rename.
// What was written is checked against a checksum of what was given, so
// nothing of the file needs to be held in memory.
struct StreamedWrite::State {
    fs::path target, folder;
    TemporaryFile made;
    WriteResult result;
    std::uint64_t written = 0;
    std::uint64_t sum = 0xcbf29ce484222325ull; // FNV-1a

    static std::uint64_t add(std::uint64_t sum, std::string_view bytes)
    {
        for (const char c : bytes)
            sum = (sum ^ static_cast<unsigned char>(c)) * 0x100000001b3ull;
        return sum;
    }
    void fail(int err)
    {
        ::unlink(made.path.c_str()); // still locked, so no cleaner meets it half-removed
        ::close(made.fd);
        made.fd = -1;
        result = {WriteError::Failed, err};
    }
};

StreamedWrite::StreamedWrite(const fs::path& path, bool programsOwnFile) : s_(std::make_unique<State>())
{
    State& s = *s_;
    if (!path.has_filename()) {
        s.result = {WriteError::NotAFile, 0};
        return;
    }
    struct stat st{};
    bool existed = lookupWithStat(path, s.target, st); // an existing file keeps its spelling
    if (existed && S_ISLNK(st.st_mode)) {
        std::error_code ec;
        fs::path real = fs::canonical(s.target, ec); // write through the link
        if (!ec) s.target = real;
        existed = ::stat(s.target.c_str(), &st) == 0;
    }
    if (const WriteResult refused = refusedWrite(s.target, existed ? &st : nullptr, true, programsOwnFile); !refused) {
        s.result = refused;
        return;
    }
    s.folder = parentOrCurrent(s.target);
    removeLeftoversOfResolved(s.target);
    s.made = makeTemporaryFile(s.target); // locked until the rename
    if (s.made.fd < 0) {
        const int err = s.made.errnum;
        s.result = {err == EACCES || err == EROFS || err == EPERM ? WriteError::FolderNotWritable : WriteError::Failed,
                    err};
        return;
    }
    mode_t mode;
    if (existed) {
        mode = st.st_mode & 07777;
    } else {
        mode_t mask = ::umask(0); // the mask can only be read by setting it
        ::umask(mask);
        mode = 0666 & ~mask;
    }
    if (::fchmod(s.made.fd, mode) != 0)
        s.fail(errno);
}

StreamedWrite::~StreamedWrite()
{
    if (s_->made.fd >= 0)
        s_->fail(0);
}

bool StreamedWrite::write(std::string_view bytes)
{
    State& s = *s_;
    if (!s.result || s.made.fd < 0)
        return false;
    // The test hook's limit counts every byte of this rewrite.
    long long limit = g_failAfter.load();
    if (limit >= 0)
        limit = std::max(0LL, limit - static_cast<long long>(s.written));
    if (!writeAll(s.made.fd, bytes, limit)) {
        s.fail(errno);
        return false;
    }
    s.written += bytes.size();
    s.sum = State::add(s.sum, bytes);
    return true;
}

WriteResult StreamedWrite::finish()
{
    State& s = *s_;
    if (!s.result || s.made.fd < 0)
        return s.result;
    const int fd = s.made.fd;
    if (::fsync(fd) != 0 || ::lseek(fd, 0, SEEK_SET) != 0) {
        s.fail(errno);
        return s.result;
    }
    // Read back what reached the file before it replaces the old one.
    std::uint64_t back = 0xcbf29ce484222325ull, length = 0;
    char buf[65536];
    for (;;) {
        const ssize_t n = ::read(fd, buf, sizeof buf);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            s.fail(errno);
            return s.result;
        }
        if (n == 0)
            break;
        back = State::add(back, std::string_view(buf, static_cast<std::size_t>(n)));
        length += static_cast<std::uint64_t>(n);
    }
    if (length != s.written || back != s.sum) {
        s.fail(EIO);
        return s.result;
    }
    if (::rename(s.made.path.c_str(), s.target.c_str()) != 0) {
        s.fail(errno);
        return s.result;
    }
    ::close(fd);
    s.made.fd = -1;
    // Make the rename itself durable; a failure here no longer loses data.
    int dirFd = ::open(s.folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dirFd >= 0) {
        ::fsync(dirFd);
        ::close(dirFd);
    }
    return {};
}

static WriteResult writeReplacing(const fs::path& path, std::string_view bytes, bool ownFile)
{
    StreamedWrite out(path, ownFile);
    out.write(bytes);
    return out.finish();
}

WriteResult writeFileAtomic(const fs::path& path, std::string_view bytes)
{
    return writeReplacing(path, bytes, false);
}

WriteResult writeAtomic(const fs::path& path, std::string_view bytes)
{
    return writeFileAtomic(path, bytes);
}

// ---- Damaged files ------------------------------------------------------------

std::optional<fs::path> keepDamagedFile(const fs::path& path)
{
    fs::path source;
    struct stat st{};
    if (!lookupWithStat(path, source, st) || !S_ISREG(st.st_mode))
        return std::nullopt;
    // A folder the user made read-only stays as it is, for root too.
    if (!userMayWrite(parentOrCurrent(source)))
        return std::nullopt;
    // The mark's key while the file still stands there: once it is moved, the
    // name could resolve to another spelling of it in the folder. The file
    // was just found under this name, so the name is its own key.
    const std::string key = markKeyOfResolved(source);
    const std::string base = source.filename().string() + ".damaged";
    for (int n = 1; n < 1000; ++n) {
        fs::path kept = parentOrCurrent(source) / (n == 1 ? base : base + "." + std::to_string(n));
        // No-replace rename: an earlier kept copy is never overwritten, even
        // by another process naming its copy at the same moment.
        if (::renameat2(AT_FDCWD, source.c_str(), AT_FDCWD, kept.c_str(), RENAME_NOREPLACE) == 0) {
            clearMark(key);
            return kept;
        }
        if (errno == EEXIST)
            continue;
        if (errno != EINVAL && errno != ENOSYS)
            return std::nullopt;
        // A file system without no-replace renames: a hard link never replaces either.
        if (::link(source.c_str(), kept.c_str()) == 0) {
            if (::unlink(source.c_str()) == 0) {
                clearMark(key);
                return kept;
            }
            ::unlink(kept.c_str());
            return std::nullopt;
        }
        if (errno != EEXIST)
            return std::nullopt;
    }
    return std::nullopt;
}

// ---- Names read from files and the program's own files -----------------------

std::optional<fs::path> dataFileNamed(const fs::path& folder, std::string_view nameFromFile)
{
    const std::string base = nameOf(nameFromFile);
    if (base.empty() || base == "." || base == "..")
        return std::nullopt;
    fs::path path = findFile(folder, base);
    struct stat st{};
    if (::stat(path.c_str(), &st) == 0) {
        if (!S_ISREG(st.st_mode) || looksLikeProgram(path, st) || isMarkedDamaged(path))
            return std::nullopt;
    } else if (::lstat(path.c_str(), &st) == 0) {
        return std::nullopt; // a dangling link
    }
    return path;
}

OwnFile::OwnFile(fs::path path) : path_(lookup(path)) {}

OwnFile::OwnFile(const fs::path& folder, std::string_view name) : path_(findFile(folder, name)) {}

OwnFileRead OwnFile::read() const
{
    // The name was looked up when the file was named: neither the clean-up
    // nor the mark looks it up again.
    removeLeftoversOfResolved(path_);
    if (anyMarked())
        clearMark(markKeyOfResolved(path_)); // this read decides anew
    OwnFileRead out;
    struct stat st{};
    std::error_code linkError; // a link that loops or cannot be followed is left to the open below
    if (::lstat(path_.c_str(), &st) != 0) {
        out.state = errno == ENOENT || errno == ENOTDIR ? OwnFileState::Missing : OwnFileState::Unreadable;
        if (out.state == OwnFileState::Unreadable)
            out.reason = printableText(std::strerror(errno), 80);
    } else if (S_ISDIR(st.st_mode) || (S_ISLNK(st.st_mode) && fs::is_directory(path_, linkError))) {
        out.state = OwnFileState::Folder;
        out.reason = "a folder stands in its place";
    } else {
        const int fd = ::open(path_.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
        struct stat real{};
        if (fd < 0) {
            out.state = errno == ENOENT ? OwnFileState::Missing : OwnFileState::Unreadable;
            if (out.state == OwnFileState::Unreadable)
                out.reason = "it cannot be read (" + printableText(std::strerror(errno), 80) + ")";
        } else if (::fstat(fd, &real) != 0 || !S_ISREG(real.st_mode)) {
            out.state = OwnFileState::Unreadable;
            out.reason = "it is not a regular file";
        } else if (static_cast<std::uint64_t>(real.st_size) > kMaxBytes) {
            out.state = OwnFileState::Damaged;
            out.reason = "it is far too large for this file";
        } else if (std::optional<std::string> bytes = readAll(fd, kMaxBytes + 1); !bytes) {
            out.state = OwnFileState::Unreadable;
            out.reason = "it cannot be read (" + printableText(std::strerror(errno), 80) + ")";
        } else if (bytes->size() > kMaxBytes) {
            out.state = OwnFileState::Damaged;
            out.reason = "it is far too large for this file";
        } else {
            out.state = OwnFileState::Whole;
            out.bytes = std::move(*bytes);
        }
        if (fd >= 0)
            ::close(fd);
    }
    if (out.inTheWay())
        markResolved(path_);
    return out;
}

void OwnFile::damaged() const
{
    markResolved(path_);
}

std::optional<fs::path> OwnFile::setAside() const
{
    return keepDamagedFile(path_);
}

WriteResult OwnFile::write(std::string_view bytes) const
{
    return writeReplacing(path_, bytes, true);
}

std::string printableText(std::string_view bytes, std::size_t maxChars)
{
    std::string out;
    out.reserve(std::min(bytes.size(), maxChars) + 3);
    std::size_t chars = 0;
    std::size_t i = 0;
    while (i < bytes.size()) {
        if (chars == maxChars) {
            out += "...";
            break;
        }
        // Plain printable ASCII goes across a run at a time.
        std::size_t run = 0;
        const std::size_t room = std::min(bytes.size() - i, maxChars - chars);
        while (run < room && bytes[i + run] >= 0x20 && bytes[i + run] < 0x7F)
            ++run;
        if (run > 0) {
            out.append(bytes.substr(i, run));
            i += run;
            chars += run;
            continue;
        }
        const auto lead = static_cast<unsigned char>(bytes[i]);
        std::size_t length = lead < 0x80 ? 1 : (lead & 0xE0) == 0xC0 ? 2 : (lead & 0xF0) == 0xE0 ? 3
                           : (lead & 0xF8) == 0xF0 ? 4 : 0;
        bool valid = length != 0 && i + length <= bytes.size();
        for (std::size_t k = 1; valid && k < length; ++k)
            valid = (static_cast<unsigned char>(bytes[i + k]) & 0xC0) == 0x80;
        if (valid && length > 1) {
            // Overlong forms, surrogates and code points past U+10FFFF are not text.
            unsigned cp = lead & (0x7F >> length);
            for (std::size_t k = 1; k < length; ++k)
                cp = (cp << 6) | (static_cast<unsigned char>(bytes[i + k]) & 0x3F);
            constexpr unsigned kLeast[] = {0, 0, 0x80, 0x800, 0x10000};
            valid = cp >= kLeast[length] && cp <= 0x10FFFF && (cp < 0xD800 || cp > 0xDFFF);
            // A C1 control, or a line or paragraph separator: one mark for the whole character.
            if (valid && (cp < 0xA0 || cp == 0x2028 || cp == 0x2029)) {
                out += '?';
                i += length;
                ++chars;
                continue;
            }
        }
        if (!valid) {
            out += '?';
            ++i;
        } else if (length == 1) {
            out += (lead < 0x20 || lead == 0x7F) ? '?' : static_cast<char>(lead);
            ++i;
        } else {
            out.append(bytes.substr(i, length));
            i += length;
        }
        ++chars;
    }
    return out;
}

// ---- Lines ------------------------------------------------------------------

namespace {

std::size_t rawLineCount(std::string_view bytes)
{
    std::size_t count = 0;
    forEachRawLine(bytes, [&count](std::string_view) { ++count; });
    return count;
}

} // namespace

std::vector<std::string> splitRawLines(std::string_view bytes)
{
    std::vector<std::string> lines;
    lines.reserve(rawLineCount(bytes));
    forEachRawLine(bytes, [&](std::string_view line) { lines.emplace_back(line); });
    return lines;
}

std::vector<std::string> splitLines(std::string_view bytes)
{
    std::vector<std::string> lines;
    lines.reserve(rawLineCount(bytes));
    forEachRawLine(bytes, [&](std::string_view line) { lines.push_back(fromCp1252(line)); });
    return lines;
}

// Windows-1252 turns into UTF-8 byte by byte and leaves CR and LF as they
// are, so the whole text converted once splits into the lines that each
// line converted alone gives.
TextLines::TextLines(std::string_view bytes) : text_(fromCp1252(bytes))
{
    lines_.reserve(rawLineCount(text_));
    forEachRawLine(text_, [this](std::string_view line) { lines_.push_back(line); });
}

std::vector<std::string_view> lineViews(std::span<const std::string> lines)
{
    return {lines.begin(), lines.end()};
}

std::optional<std::vector<std::string>> readLines(const fs::path& path)
{
    std::optional<std::string> bytes = readBytes(path);
    if (!bytes)
        return std::nullopt;
    return splitLines(*bytes);
}

std::string joinLines(const std::vector<std::string>& lines)
{
    std::size_t size = 0; // converting never lengthens a line
    for (const auto& line : lines)
        size += line.size() + 2;
    std::string out;
    out.reserve(size);
    for (const auto& line : lines) {
        appendCp1252(out, line);
        out += "\r\n";
    }
    return out;
}

WriteResult writeLines(const fs::path& path, const std::vector<std::string>& lines)
{
    return writeAtomic(path, joinLines(lines));
}

std::string decodeTextFile(std::string_view bytes)
{
    if (bytes.starts_with(kUtf8Bom))
        return std::string(bytes.substr(kUtf8Bom.size()));
    return decodeUserText(bytes);
}

std::vector<std::string> splitTextLines(std::string_view bytes)
{
    return splitRawLines(decodeTextFile(bytes));
}

std::optional<std::vector<std::string>> readTextLines(const fs::path& path)
{
    std::optional<std::string> bytes = readBytes(path);
    if (!bytes)
        return std::nullopt;
    return splitTextLines(*bytes);
}

void TextLinesForm::add(std::string_view line)
{
    if (!codePage_ || std::all_of(line.begin(), line.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; }))
        return;
    // Windows-1252 bytes that happen to spell valid UTF-8 or a UTF-16 mark
    // ("\xC3\xA9" of "Ã©") would read back as other text, whether the file
    // is read whole or, as older line-by-line readers do, one line at a time.
    codePage_ = fitsCp1252(line) && decodeUserText(toCp1252(line)) == line;
}

void appendTextLine(std::string& out, std::string_view line, bool codePage)
{
    if (codePage)
        appendCp1252(out, line);
    else
        out += line;
    out += "\r\n";
}

std::string joinTextLines(const std::vector<std::string>& lines)
{
    TextLinesForm form;
    std::size_t size = kUtf8Bom.size();
    for (const auto& line : lines) {
        form.add(line);
        size += line.size() + 2;
    }
    std::string out;
    out.reserve(size);
    if (!form.codePage())
        out.append(kUtf8Bom);
    for (const auto& line : lines)
        appendTextLine(out, line, form.codePage());
    return out;
}

TextLinesWrite::TextLinesWrite(const fs::path& path, bool codePage) : out_(path), codePage_(codePage)
{
    if (!codePage_)
        buffer_.append(kUtf8Bom);
}

bool TextLinesWrite::line(std::string_view text)
{
    appendTextLine(buffer_, text, codePage_);
    if (buffer_.size() < kBufferBytes)
        return true;
    const bool written = out_.write(buffer_);
    buffer_.clear();
    return written;
}

WriteResult TextLinesWrite::finish()
{
    out_.write(buffer_);
    buffer_.clear();
    return out_.finish();
}

WriteResult writeTextLines(const fs::path& path, const std::vector<std::string>& lines)
{
    return writeAtomic(path, joinTextLines(lines));
}

WriteResult appendLines(const fs::path& path, const std::vector<std::string>& lines)
{
    // The same refusals as a rewrite; the folder counts only for a new file.
    const fs::path target = lookup(path);
    struct stat st{};
    const bool exists = ::stat(target.c_str(), &st) == 0;
    if (const WriteResult refused = refusedWrite(target, exists ? &st : nullptr, !exists, true); !refused)
        return refused;
    // Made here only when nothing stands there, so a failed append knows
    // whether the file it leaves behind is its own.
    bool made = false;
    int fd = -1;
    for (int tries = 0; tries < 8; ++tries) {
        made = false;
        fd = ::open(target.c_str(), O_WRONLY | O_CLOEXEC);
        if (fd < 0 && errno == ENOENT) {
            fd = ::open(target.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
            made = fd >= 0;
            if (fd < 0 && errno == EEXIST)
                fd = ::open(target.c_str(), O_WRONLY | O_CLOEXEC);
        }
        if (fd < 0)
            return {WriteError::Failed, errno};
        // Another copy appending at once waits, so the length put back on a
        // failure is never one that already holds the other copy's record.
        ::flock(fd, LOCK_EX);
        // A copy that made the file and failed removes it while this one
        // waited: append to the file that stands there now, not to that one.
        struct stat held{}, named{};
        if (::fstat(fd, &held) == 0 && ::stat(target.c_str(), &named) == 0 && held.st_ino == named.st_ino
            && held.st_dev == named.st_dev)
            break;
        ::close(fd);
        fd = -1;
    }
    if (fd < 0)
        return {WriteError::Failed, ENOENT};
    const off_t before = ::lseek(fd, 0, SEEK_END);
    int err = before < 0 ? errno : 0;
    if (!err && !writeAll(fd, joinLines(lines), g_failAfter.load()))
        err = errno;
    if (!err && ::fsync(fd) != 0)
        err = errno;
    if (err) {
        // A full disk may take part of the record: the file goes back to its old length.
        if (made)
            ::unlink(target.c_str());
        else if (before >= 0)
            while (::ftruncate(fd, before) != 0 && errno == EINTR) {}
    }
    if (::close(fd) != 0 && !err)
        err = errno;
    return err ? WriteResult{WriteError::Failed, err} : WriteResult{};
}

// ---- Items ------------------------------------------------------------------

namespace {

// The line (from 1) that byte `at` of `text` stands on; CR LF counts once.
std::size_t lineAt(std::string_view text, std::size_t at)
{
    std::size_t line = 1;
    for (std::size_t i = 0; i < at && i < text.size(); ++i)
        if (text[i] == '\n' || (text[i] == '\r' && (i + 1 >= text.size() || text[i + 1] != '\n')))
            ++line;
    return line;
}

std::vector<std::string> itemStrings(const ItemReader& items)
{
    std::vector<std::string> out;
    out.reserve(items.size());
    for (std::size_t k = 0; k < items.size(); ++k)
        out.emplace_back(items[k]);
    return out;
}

} // namespace

std::vector<std::string> readItems(std::string_view line)
{
    ItemReader items;
    items.readLine(line);
    return itemStrings(items);
}

CsvRecords readCsvRecords(std::string_view text)
{
    CsvRecords out;
    ItemReader items;
    std::size_t i = 0;
    while (i < text.size()) {
        i = items.readRecord(text, i);
        if (items.openQuote() != std::string_view::npos) {
            out.fault = "line " + std::to_string(lineAt(text, items.openQuote())) + ": a quoted field is not closed";
            return out;
        }
        out.records.push_back(itemStrings(items));
    }
    return out;
}

CsvRecords readCsvFile(const fs::path& path, std::uint64_t maxBytes)
{
    CsvRecords out;
    std::error_code ec;
    const fs::path target = lookup(path);
    // A folder or a pipe has no size here and is refused by readStart.
    const std::uint64_t size = fs::file_size(target, ec);
    if (!ec && size > maxBytes) {
        out.fault = "it is too large to load (" + std::to_string(size >> 20) + " MB, at most " +
                    std::to_string(maxBytes >> 20) + " MB)";
        return out;
    }
    const std::optional<FileStart> start = readStart(target, static_cast<std::size_t>(maxBytes));
    if (!start) {
        out.fault = "it cannot be read";
        return out;
    }
    if (start->cut()) { // it grew since it was measured
        out.fault = "it is too large to load (at most " + std::to_string(maxBytes >> 20) + " MB)";
        return out;
    }
    return readCsvRecords(decodeTextFile(start->bytes));
}

Item Item::number(double v)
{
    return {plainNumberText(v), false};
}

Item Item::field(std::string s)
{
    const bool edge = !s.empty() && (isItemBlank(s.front()) || isItemBlank(s.back()));
    const bool quoted = edge || s.find_first_of(",\"\r\n") != std::string::npos;
    return {std::move(s), quoted};
}

namespace {

std::string itemLine(std::span<const Item> items)
{
    // Sized once: the commas, each text with its quotes and doubled quotes.
    std::size_t size = items.empty() ? 0 : items.size() - 1;
    for (const Item& item : items)
        size += item.text.size() +
                (item.quoted ? 2 + static_cast<std::size_t>(std::count(item.text.begin(), item.text.end(), '"')) : 0);
    std::string out;
    out.reserve(size);
    for (std::size_t k = 0; k < items.size(); ++k) {
        if (k > 0) out += ',';
        if (!items[k].quoted) {
            out += items[k].text;
            continue;
        }
        out += '"';
        for (char c : items[k].text) {
            out += c;
            if (c == '"')
                out += '"';
        }
        out += '"';
    }
    return out;
}

} // namespace

std::string writeItems(const std::vector<Item>& items) { return itemLine(items); }

std::string writeItems(std::initializer_list<Item> items) { return itemLine({items.begin(), items.size()}); }

std::string zoneLine(const std::vector<double>& numbers)
{
    std::string line;
    for (std::size_t k = 0; k < numbers.size(); ++k) {
        if (k > 0) {
            const std::size_t zone = (line.size() + kPrintZoneWidth - 1) / kPrintZoneWidth * kPrintZoneWidth;
            line.resize(zone, ' ');
        }
        line += numberText(numbers[k]) + " ";
    }
    return line;
}

// ---- Records ----------------------------------------------------------------

RecordFile::RecordFile(fs::path path, std::size_t recordSize)
    : path_(std::move(path)), size_(recordSize)
{
}

std::optional<std::string> RecordFile::read(std::int64_t number) const
{
    if (size_ == 0 || number < 1 || static_cast<std::uint64_t>(number - 1) > LLONG_MAX / size_ - 1)
        return std::nullopt;
    int fd = ::open(lookup(path_).c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return std::nullopt;
    std::string buf(size_, '\0');
    std::size_t got = 0;
    auto offset = static_cast<off_t>(static_cast<std::uint64_t>(number - 1) * size_);
    while (got < size_) {
        ssize_t n = ::pread(fd, buf.data() + got, size_ - got, offset + static_cast<off_t>(got));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        got += static_cast<std::size_t>(n);
    }
    ::close(fd);
    if (got < size_)
        return std::nullopt; // past the end, or a cut-off last record
    return buf;
}

WriteResult RecordFile::write(std::int64_t number, std::string_view bytes)
{
    if (size_ == 0 || number < 1 || static_cast<std::uint64_t>(number - 1) > LLONG_MAX / size_ - 1)
        return {WriteError::Failed, EINVAL};
    std::string record(bytes.substr(0, size_));
    record.resize(size_, '\0');
    int fd = ::open(lookup(path_).c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
    if (fd < 0)
        return {WriteError::Failed, errno};
    auto offset = static_cast<off_t>(static_cast<std::uint64_t>(number - 1) * size_);
    std::size_t done = 0;
    int err = 0;
    // Writing past the end leaves a hole, which reads back as zero bytes.
    while (done < size_) {
        ssize_t n = ::pwrite(fd, record.data() + done, size_ - done, offset + static_cast<off_t>(done));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            err = n < 0 ? errno : ENOSPC;
            break;
        }
        done += static_cast<std::size_t>(n);
    }
    if (::close(fd) != 0 && err == 0)
        err = errno;
    return err ? WriteResult{WriteError::Failed, err} : WriteResult{};
}

std::int64_t RecordFile::count() const
{
    if (size_ == 0)
        return 0;
    std::error_code ec;
    auto bytes = fs::file_size(lookup(path_), ec);
    return ec ? 0 : static_cast<std::int64_t>(bytes / size_);
}

// ---- Locks ------------------------------------------------------------------

FileLock::FileLock(const fs::path& path, int timeoutMs)
{
    lock(lookup(path), timeoutMs);
}

FileLock::FileLock(Found found, int timeoutMs)
{
    lock(found.path, timeoutMs);
}

void FileLock::lock(const fs::path& target, int timeoutMs)
{
    fs::path lockPath = findFile(target.parent_path(), target.filename().string() + ".lock");
    auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(std::max(timeoutMs, 0));
    for (;;) {
        int fd = ::open(lockPath.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
        if (fd < 0)
            return;
        bool held = false;
        for (;;) {
            if (::flock(fd, LOCK_EX | LOCK_NB) == 0) {
                held = true;
                break;
            }
            if ((errno != EWOULDBLOCK && errno != EINTR) || std::chrono::steady_clock::now() >= deadline)
                break;
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        if (!held) {
            ::close(fd);
            return;
        }
        // The holder before may have removed the file while this one waited
        // on it: the lock counts only on the file that stands at the path.
        struct stat mine {}, there {};
        if (::fstat(fd, &mine) == 0 && ::stat(lockPath.c_str(), &there) == 0 && mine.st_dev == there.st_dev &&
            mine.st_ino == there.st_ino) {
            fd_ = fd;
            lockPath_ = lockPath;
            return;
        }
        ::close(fd);
    }
}

FileLock::~FileLock()
{
    if (fd_ >= 0) {
        // Removed while still held, so nobody can lock it after the unlock.
        ::unlink(lockPath_.c_str());
        ::flock(fd_, LOCK_UN);
        ::close(fd_);
    }
}

} // namespace platform

namespace platform {

namespace {

// The device of `path`, or of its nearest folder that exists.
std::optional<dev_t> deviceOfNearest(fs::path path)
{
    for (;;) {
        struct stat st {};
        if (::stat(path.c_str(), &st) == 0)
            return st.st_dev;
        if (!path.has_relative_path())
            return std::nullopt;
        path = path.parent_path();
    }
}

// The top of the mount holding the folder `folder` (absolute).
fs::path mountTop(fs::path folder, dev_t device)
{
    while (folder.has_relative_path()) {
        struct stat st {};
        const fs::path up = folder.parent_path();
        if (::stat(up.c_str(), &st) != 0 || st.st_dev != device)
            break;
        folder = up;
    }
    return folder;
}

bool makeOwnFolder(const fs::path& folder)
{
    if (::mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST)
        return false;
    struct stat st {};
    if (::lstat(folder.c_str(), &st) != 0)
        return false;
    if (!S_ISDIR(st.st_mode) || st.st_uid != ::getuid()) {
        errno = EPERM;
        return false;
    }
    return true;
}

// Each missing folder down to `folder` made the user's alone, as the
// wastebasket and the data folders above it are to be.
bool makeFolders(const fs::path& folder)
{
    fs::path made;
    for (const fs::path& part : folder) {
        made /= part;
        if (::mkdir(made.c_str(), 0700) == 0)
            continue;
        const int refused = errno;
        struct stat st {};
        if (::stat(made.c_str(), &st) == 0 && S_ISDIR(st.st_mode))
            continue;
        errno = refused == EEXIST ? ENOTDIR : refused;
        return false;
    }
    return true;
}

struct TrashPlace {
    fs::path folder; // holds files/ and info/
    fs::path top;    // what Path= is named from; empty for an absolute name
};

// Where a thing on `device` goes: the user's wastebasket on its disk, else
// the disk's own. Null, with errno set, when there is none to be had.
std::optional<TrashPlace> trashFor(const fs::path& item, dev_t device)
{
    fs::path home;
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && data[0] == '/')
        home = fs::path(data) / "Trash";
    else if (const char* h = std::getenv("HOME"); h && h[0] == '/')
        home = fs::path(h) / ".local/share/Trash";
    if (!home.empty() && deviceOfNearest(home) == device) {
        if (!makeFolders(home))
            return std::nullopt;
        return TrashPlace{home, {}};
    }
    const fs::path top = mountTop(item.parent_path(), device);
    const std::string uid = std::to_string(::getuid());
    // A shared ".Trash" counts only when it is a real folder with the sticky
    // bit, so that no one else can plant a link or take what others put there.
    struct stat st {};
    const fs::path shared = top / ".Trash";
    if (::lstat(shared.c_str(), &st) == 0 && S_ISDIR(st.st_mode) && (st.st_mode & S_ISVTX) &&
        makeOwnFolder(shared / uid))
        return TrashPlace{shared / uid, top};
    const fs::path own = top / (".Trash-" + uid);
    if (makeOwnFolder(own))
        return TrashPlace{own, top};
    return std::nullopt;
}

// The name a thing takes in the wastebasket on the `n`th try: its own, then
// with a number before its extension; short enough for its .trashinfo name.
std::string trashedName(const std::string& name, int n)
{
    constexpr std::size_t kMaxName = NAME_MAX - std::char_traits<char>::length(".trashinfo");
    const std::size_t dot = name.rfind('.');
    const bool hasExtension = dot != std::string::npos && dot > 0 && name.size() - dot <= 16;
    std::string stem = hasExtension ? name.substr(0, dot) : name;
    const std::string extension = hasExtension ? name.substr(dot) : std::string();
    const std::string number = n > 1 ? "." + std::to_string(n) : std::string();
    const std::size_t room = kMaxName - extension.size() - number.size();
    if (stem.size() > room)
        stem.resize(room);
    return stem + number + extension;
}

} // namespace

bool moveToTrash(const fs::path& path, std::string* why)
{
    auto fail = [why](std::string reason) {
        if (why)
            *why = std::move(reason);
        return false;
    };
    auto systemFail = [&fail]() { return fail(printableText(std::strerror(errno), 80)); };
    std::error_code ec;
    const fs::path item = fs::absolute(path, ec).lexically_normal();
    if (ec || !item.has_filename())
        return fail("it has no name to be put in the wastebasket by");
    struct stat st {};
    if (::lstat(item.c_str(), &st) != 0)
        return systemFail();
    const std::optional<TrashPlace> place = trashFor(item, st.st_dev);
    if (!place)
        return fail("there is no wastebasket on its disk (" + printableText(std::strerror(errno), 80) + ")");
    const fs::path files = place->folder / "files", info = place->folder / "info";
    if (!makeFolders(files) || !makeFolders(info))
        return systemFail();
    const std::string named = place->top.empty() ? item.string() : item.lexically_relative(place->top).string();
    const std::string record = "[Trash Info]\nPath=" + percentEncodedPath(named) + "\nDeletionDate=" + localTimeNow("%Y-%m-%dT%H:%M:%S") + "\n";
    const std::string name = item.filename().string();
    for (int n = 1; n <= 10000; ++n) {
        const std::string trashed = trashedName(name, n);
        const fs::path infoFile = info / (trashed + ".trashinfo");
        const int fd = ::open(infoFile.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
        if (fd < 0) {
            if (errno == EEXIST)
                continue;
            return systemFail();
        }
        errno = EIO; // a short write says nothing itself
        bool written = ::write(fd, record.data(), record.size()) == static_cast<ssize_t>(record.size());
        int saved = errno;
        if (::close(fd) != 0 && written) {
            written = false;
            saved = errno;
        }
        if (!written) {
            ::unlink(infoFile.c_str());
            errno = saved;
            return systemFail();
        }
        if (::renameat2(AT_FDCWD, item.c_str(), AT_FDCWD, (files / trashed).c_str(), RENAME_NOREPLACE) == 0)
            return true;
        const int refused = errno;
        ::unlink(infoFile.c_str());
        if (refused == EEXIST)
            continue; // a leftover with no record holds the name
        errno = refused;
        return systemFail();
    }
    return fail("the wastebasket holds too many things of this name");
}

} // namespace platform
