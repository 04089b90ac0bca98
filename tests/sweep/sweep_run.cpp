/*
 * Starts one executable of a private folder, waits for it under a time limit and turns what it
 * left behind into a Run, with helpers that copy, compare and remove such folders. runProgram sets
 * up environment, file actions and folder watch before the start, polls until the child is reaped,
 * and only then drains the watch and reads the log and output file. Snapshots are separate: a
 * caller takes one before and one after a run and compares the entries. Copies and starts share
 * one mutex, while the runs themselves overlap freely.
 */
#include "tests/sweep/sweep_run.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstring>
#include <fstream>
#include <memory>
#include <mutex>
#include <sstream>
#include <stdexcept>
#include <thread>

// POSIX leaves this declaration to the program; runProgram builds the child's environment from it.
extern char** environ;

namespace sweep {

namespace {

// A program started by one thread holds copies of every descriptor open in
// the process until it execs (see copyFile).
std::mutex g_descriptors;

// Whole nanoseconds in one integer, so two times compare exactly: 2 s and 5 ns give 2000000005.
std::int64_t ns(const struct timespec& t) { return static_cast<std::int64_t>(t.tv_sec) * 1000000000 + t.tv_nsec; }

// Gives -1 for anything but a hex digit, which percentDecoded uses as its test for a valid escape.
int hexValue(char c)
{
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

// Turns %XX into the byte it names: "%41" gives 4 * 16 + 1 = 65, "A". A percent sign without two
// hex digits after it stays as it is, so "100%" comes back unchanged.
std::string percentDecoded(const std::string& text)
{
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '%' && i + 2 < text.size() && hexValue(text[i + 1]) >= 0 && hexValue(text[i + 2]) >= 0) {
            out += static_cast<char>(hexValue(text[i + 1]) * 16 + hexValue(text[i + 2]));
            // Skips the two digits; the loop's own step passes the percent sign.
            i += 2;
        } else {
            out += text[i];
        }
    }
    return out;
}

// One record per line, split at tabs. A log that does not exist gives no records, and an empty
// line gives a record with one empty field, so no record from here is without fields.
std::vector<Record> readLog(const fs::path& path)
{
    std::vector<Record> records;
    std::ifstream in(path, std::ios::binary);
    std::string line;
    while (std::getline(in, line)) {
        Record r;
        std::size_t from = 0;
        for (;;) {
            const std::size_t tab = line.find('\t', from);
            // Split first, decode after: an encoded tab (%09) is then part of its field and cannot
            // divide it. The line "a%09b", tab, "c" gives two fields, the first with a real tab
            // inside.
            r.push_back(percentDecoded(line.substr(from, tab == std::string::npos ? std::string::npos : tab - from)));
            if (tab == std::string::npos)
                break;
            from = tab + 1;
        }
        records.push_back(std::move(r));
    }
    return records;
}

// Watches every folder of a tree for opens, creations and renames into it.
class Watch {
public:
    explicit Watch(const fs::path& root) : root_(root)
    {
        // Non-blocking, so drain ends when the queue is empty instead of waiting; close-on-exec,
        // so a started program does not inherit the queue.
        fd_ = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
        if (fd_ < 0)
            throw std::runtime_error("inotify_init1: " + std::string(std::strerror(errno)));
        // An inotify watch covers one folder, not what lies below it, so each subfolder gets its
        // own. Folders made after this point are not watched.
        add(root, "");
        for (const auto& e : fs::recursive_directory_iterator(root))
            if (e.is_directory() && !e.is_symlink())
                add(e.path(), fs::relative(e.path(), root).string());
    }
    ~Watch() { ::close(fd_); }
    Watch(const Watch&) = delete;
    Watch& operator=(const Watch&) = delete;

    // Empties the queue and gives each file once, by its path relative to the root, however many
    // events it had.
    std::set<std::string> drain()
    {
        std::set<std::string> names;
        alignas(struct inotify_event) char buffer[64 * 1024];
        for (;;) {
            // With nothing left to read this gives -1, which ends the loop like any other error.
            const ssize_t n = ::read(fd_, buffer, sizeof buffer);
            if (n <= 0)
                break;
            for (ssize_t at = 0; at < n;) {
                const auto* ev = reinterpret_cast<const struct inotify_event*>(buffer + at);
                // Events vary in size: the header is followed by len bytes of name, padding
                // included. The step must come before the tests below, or a skipped event would be
                // read again for ever.
                at += static_cast<ssize_t>(sizeof(struct inotify_event) + ev->len);
                // An event without a name concerns the watched folder itself, and folder events
                // include those from listing the tree; neither says that a file was opened.
                if (ev->len == 0 || (ev->mask & IN_ISDIR))
                    continue;
                const auto dir = dirs_.find(ev->wd);
                if (dir == dirs_.end())
                    continue;
                // The name ends at its first null byte; len may count further nulls used as
                // padding.
                const std::string name = ev->name;
                names.insert(dir->second.empty() ? name : dir->second + "/" + name);
            }
        }
        return names;
    }

private:
    void add(const fs::path& dir, const std::string& rel)
    {
        const int wd = ::inotify_add_watch(fd_, dir.c_str(), IN_OPEN | IN_CREATE | IN_MOVED_TO);
        if (wd >= 0)
            dirs_[wd] = rel;
    }

    fs::path root_;
    int fd_ = -1;
    // Watch descriptor to folder path relative to the root, which is empty for the root itself. An
    // event carries only the descriptor, so drain needs this to build the path.
    std::map<int, std::string> dirs_;
};

} // namespace

// Lists the tree without following links. An error while listing ends the walk quietly, and the
// entries found up to then are returned.
Snapshot snapshot(const fs::path& folder)
{
    Snapshot out;
    std::error_code ec;
    for (auto it = fs::recursive_directory_iterator(folder, ec); !ec && it != fs::recursive_directory_iterator();
         it.increment(ec)) {
        struct stat st {};
        // Asks about the link, not its target, so a symbolic link is recorded as Other. An entry
        // that vanished since it was listed is left out.
        if (::lstat(it->path().c_str(), &st) != 0)
            continue;
        Entry e;
        e.kind = S_ISREG(st.st_mode) ? Entry::Kind::File : S_ISDIR(st.st_mode) ? Entry::Kind::Folder : Entry::Kind::Other;
        e.size = e.kind == Entry::Kind::File ? static_cast<std::uintmax_t>(st.st_size) : 0;
        // A file replaced by a rename gets another inode, so it compares as changed even with the
        // same bytes, size and mode.
        e.inode = st.st_ino;
        // With times zeroed, a folder differs only when its kind, inode or mode does.
        e.mtimeNs = e.kind == Entry::Kind::Folder ? 0 : ns(st.st_mtim); // a folder's times follow its entries
        e.ctimeNs = e.kind == Entry::Kind::Folder ? 0 : ns(st.st_ctim);
        e.mode = st.st_mode & 07777;
        out[fs::relative(it->path(), folder).string()] = e;
    }
    return out;
}

Run runProgram(const fs::path& folder, const std::string& program, const fs::path& work, bool watch,
               double boundSeconds)
{
    const fs::path logPath = work / "sweep.log";
    const fs::path errPath = work / "stderr.txt";
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e) {
        const std::string v = *e;
        // Drops inherited settings of these two names. Each may appear once only, since a lookup
        // commonly takes the first match and would miss the values added below.
        if (v.rfind("SUITE_SWEEP=", 0) != 0 && v.rfind("QT_QPA_PLATFORM=", 0) != 0)
            env.push_back(v);
    }
    env.push_back("QT_QPA_PLATFORM=offscreen");
    env.push_back("SUITE_SWEEP=" + logPath.string());
    // These pointers refer into the strings of env, so env must not change or go away before the
    // start.
    std::vector<char*> envp;
    for (std::string& v : env)
        envp.push_back(v.data());
    envp.push_back(nullptr);
    std::string exe = (folder / program).string();
    std::vector<char*> argv = {exe.data(), nullptr};

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // File actions run in the child in the order they are added. Input is /dev/null, so a program
    // that reads it gets end of file and does not wait.
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 1, errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    // Output and errors share one open file and one position, so neither overwrites the other, and
    // run.errors holds both.
    posix_spawn_file_actions_adddup2(&actions, 1, 2);
    // Comes after the output file is opened, so a relative work path is still resolved against the
    // caller's current folder.
    posix_spawn_file_actions_addchdir_np(&actions, folder.c_str());
    posix_spawnattr_t attr;
    posix_spawnattr_init(&attr);
    posix_spawnattr_setpgroup(&attr, 0); // its own group, so a hang is ended with all it started
    posix_spawnattr_setflags(&attr, POSIX_SPAWN_SETPGROUP);

    // Must exist before the start, or the files opened first would be missed.
    std::unique_ptr<Watch> watcher = watch ? std::make_unique<Watch>(folder) : nullptr;
    const auto start = std::chrono::steady_clock::now();
    pid_t pid = -1;
    int spawned = 0;
    {
        // Held for the start alone; holding it through the wait would make parallel runs go one at
        // a time.
        std::lock_guard lock(g_descriptors);
        spawned = ::posix_spawn(&pid, exe.c_str(), &actions, &attr, argv.data(), envp.data());
    }
    posix_spawn_file_actions_destroy(&actions);
    posix_spawnattr_destroy(&attr);
    // posix_spawn returns the error number itself, so the message uses that value and not errno.
    if (spawned != 0)
        throw std::runtime_error("cannot start " + exe + ": " + std::strerror(spawned));

    Run run;
    int status = 0;
    for (;;) {
        // Polls without blocking so the time limit can be checked between looks, about every 5 ms.
        const pid_t done = ::waitpid(pid, &status, WNOHANG);
        if (done == pid)
            break;
        const std::chrono::duration<double> spent = std::chrono::steady_clock::now() - start;
        // The kill is sent once. The loop then goes on until waitpid has reaped the child, so no
        // zombie remains.
        if (spent.count() > boundSeconds && run.end != Run::End::Hung) {
            run.end = Run::End::Hung;
            ::kill(-pid, SIGKILL);
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    ::kill(-pid, SIGKILL); // anything it left running in its group
    run.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    // A hung run also ends by a signal, the SIGKILL sent above. Its end stays Hung and its code 0,
    // so it is not taken for a crash.
    if (run.end != Run::End::Hung) {
        if (WIFSIGNALED(status)) {
            run.end = Run::End::Signalled;
            run.code = WTERMSIG(status);
        } else {
            run.code = WEXITSTATUS(status);
        }
    }
    if (watcher)
        run.opened = watcher->drain();
    run.log = readLog(logPath);
    // The private folder's name differs in every run; messages name it alike.
    const std::string where = folder.string();
    for (Record& r : run.log)
        for (std::string& field : r)
            for (std::size_t at; (at = field.find(where)) != std::string::npos;)
                field.replace(at, where.size(), "<program folder>");
    run.errors = readBytes(errPath);
    return run;
}

// A file that cannot be opened gives an empty string, the same as an empty file.
std::string readBytes(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

void writeBytes(const fs::path& path, const std::string& bytes)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!out)
        throw std::runtime_error("cannot write " + path.string());
}

// A program started by one thread holds copies of every descriptor open in
// the process until it execs; if one is a copy of an executable still open for
// writing, that copy is "busy" when its own run starts. Copies and starts
// therefore take turns.
static void copyFile(const fs::path& from, const fs::path& to, mode_t mode)
{
    std::lock_guard lock(g_descriptors);
    const int in = ::open(from.c_str(), O_RDONLY | O_CLOEXEC);
    if (in < 0)
        throw std::runtime_error("cannot read " + from.string());
    // Refuses a target that already exists. The file stays private to its owner until its bytes
    // are in; fchmod then sets the final mode exactly, which the umask would otherwise trim.
    const int out = ::open(to.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (out < 0) {
        ::close(in);
        throw std::runtime_error("cannot create " + to.string());
    }
    bool ok = true;
    for (;;) {
        // Null offsets make the call use and advance both file positions, so each round goes on
        // where the last one stopped. It may copy less than asked; 0 means the end of the source.
        const ssize_t n = ::copy_file_range(in, nullptr, out, nullptr, 1 << 30, 0);
        if (n == 0)
            break;
        if (n < 0) {
            ok = false;
            break;
        }
    }
    // The call stands before "&& ok" here and below so that it runs even after a failure; the
    // other way round, a failed copy would leave the descriptor open.
    ok = ::fchmod(out, mode) == 0 && ok;
    ok = ::close(out) == 0 && ok;
    ::close(in);
    if (!ok)
        throw std::runtime_error("cannot copy " + from.string());
}

void copyFolder(const fs::path& from, const fs::path& to)
{
    fs::create_directories(to);
    // A folder is listed before its entries, so the parent of each target is already made. Links
    // and special files are not copied.
    for (const auto& e : fs::recursive_directory_iterator(from)) {
        const fs::path target = to / fs::relative(e.path(), from);
        struct stat st {};
        if (::lstat(e.path().c_str(), &st) != 0)
            continue;
        if (S_ISDIR(st.st_mode))
            fs::create_directory(target);
        else if (S_ISREG(st.st_mode))
            copyFile(e.path(), target, st.st_mode & 07777);
    }
}

std::vector<std::string> copyShipped(const fs::path& bin, const fs::path& stamps, const std::string& program,
                                     const fs::path& to)
{
    std::vector<std::string> missing;
    // Seeded with the executable, which has no line in a list of its own. A later entry of the
    // same name replaces the earlier source.
    std::map<std::string, fs::path> files = {{program, bin / program / program}};
    std::error_code ec;
    std::vector<fs::path> lists;
    for (fs::directory_iterator it(stamps / program, ec), end; !ec && it != end; it.increment(ec))
        if (it->path().extension() == ".shipped")
            lists.push_back(it->path());
    // Listing order is unspecified; sorting fixes which list wins when two name the same file.
    std::sort(lists.begin(), lists.end());
    for (const fs::path& list : lists) {
        std::istringstream lines(readBytes(list));
        for (std::string line; std::getline(lines, line);) {
            // The line "sub/level.txt", tab, "/data/level.txt" maps the name to that source. Lines
            // without a tab or with an empty name are passed over.
            const std::size_t tab = line.find('\t');
            if (tab != std::string::npos && tab > 0)
                files[line.substr(0, tab)] = line.substr(tab + 1);
        }
    }
    fs::create_directories(to);
    for (const auto& [name, source] : files) {
        struct stat st {};
        // Follows links, unlike copyFolder, so a source that is a link is copied as the file it
        // leads to.
        if (::stat(source.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) {
            missing.push_back(name + " (from " + source.string() + ")");
            continue;
        }
        fs::create_directories((to / name).parent_path());
        copyFile(source, to / name, st.st_mode & 07777);
    }
    return missing;
}

void removeTree(const fs::path& path)
{
    std::error_code ec;
    // Looks at the path itself, so a link whose target is gone still counts as present and is
    // removed.
    if (!fs::exists(fs::symlink_status(path, ec)))
        return;
    ::chmod(path.c_str(), 0755);
    // Removing an entry needs write permission on its folder, not on the file. Each folder is
    // opened up when it is reached, before the next step descends into it.
    for (auto it = fs::recursive_directory_iterator(path, ec); !ec && it != fs::recursive_directory_iterator();
         it.increment(ec))
        if (it->is_directory() && !it->is_symlink())
            ::chmod(it->path().c_str(), 0755);
    fs::remove_all(path, ec);
}

std::string escaped(const std::string& bytes, std::size_t max)
{
    static const char* hex = "0123456789ABCDEF";
    std::string out;
    for (unsigned char c : bytes) {
        // Tested before each byte, so the result can pass max a little: at 119 of 120 an escape
        // still fits in, giving 123, and then the dots follow.
        if (out.size() >= max) {
            out += "...";
            break;
        }
        // The backslash is escaped too, as \x5C, so a \x in the result is never text from the
        // input.
        if (c >= 0x20 && c < 0x7F && c != '\\') {
            out += static_cast<char>(c);
        } else {
            out += "\\x";
            out += hex[c >> 4];
            out += hex[c & 15];
        }
    }
    return out;
}

// Decodes one character at a time and reports the first problem only.
std::string unprintable(const std::string& bytes)
{
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
    const std::size_t n = bytes.size();
    for (std::size_t i = 0; i < n;) {
        const unsigned c = p[i];
        // The lead byte's high bits give the length: 0xC3 >> 5 is 6, so two bytes. Zero marks a
        // byte that cannot begin a character, such as a stray 0x80.
        std::size_t len = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 0;
        if (len == 0 || i + len > n)
            return "invalid UTF-8 in \"" + escaped(bytes) + "\"";
        // Keeps the lead byte's payload bits: for two bytes 0x7F >> 2 is 0x1F. C3 A9 gives 3, then
        // 3 * 64 + 0x29 = 0xE9.
        std::uint32_t cp = len == 1 ? c : c & (0x7F >> len);
        for (std::size_t k = 1; k < len; ++k) {
            if ((p[i + k] & 0xC0) != 0x80)
                return "invalid UTF-8 in \"" + escaped(bytes) + "\"";
            cp = (cp << 6) | (p[i + k] & 0x3F);
        }
        // Smallest code point that needs each length. C0 AF decodes to 0x2F, below 0x80, and is
        // refused as overlong; ED A0 80 gives 0xD800, a surrogate.
        const std::uint32_t least[] = {0, 0, 0x80, 0x800, 0x10000};
        if (cp < least[len] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))
            return "invalid UTF-8 in \"" + escaped(bytes) + "\"";
        // The padding makes four digits: 0x4 is shown as U+0004 and 0x81 as U+0081.
        if ((cp < 0x20 && cp != '\t' && cp != '\r' && cp != '\n') || (cp >= 0x7F && cp <= 0x9F))
            return "control character U+" + std::string(cp < 0x10 ? "000" : "00") +
                   [&] { std::ostringstream s; s << std::hex << std::uppercase << cp; return s.str(); }() +
                   " in \"" + escaped(bytes) + "\"";
        if (cp == 0xFFFD)
            return "undecodable bytes (U+FFFD) in \"" + escaped(bytes) + "\"";
        i += len;
    }
    return {};
}

} // namespace sweep
