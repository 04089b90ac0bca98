// The suite-wide damage sweep: every program of the suite, started offscreen
// in a private copy of its program folder as the build makes it (never as
// earlier runs left the build's own), with each file it reads damaged in
// turn (300 random bytes, cut to half, empty, a folder in its place, mode
// 0444) and once with the whole folder read-only. Each run goes through the
// program's start-up and close path with every question answered by its
// default button (platform/sweep_hook.cpp). A run fails when the program
// crashes or hangs, loses the damaged bytes (they must stay at their name or
// be set aside as "<name>.damaged", ".damaged.2", ...), changes its executable
// or another file in a way its next start complains about, changes or removes
// a user's own file of another name kept beside its files (hidden copies,
// names one letter off), leaves a temporary file, or shows a title or text
// that is not printable.
//
// Each failure is one line: program | file | damage | what went wrong; the
// lines also go to the file SUITE_SWEEP_FINDINGS names. Runs go in parallel,
// as many as the processors this process may use, or SUITE_SWEEP_JOBS.

#include "tests/sweep/sweep_run.h"
#include "tests/sweep/sweep_table.h"

#include <gtest/gtest.h>

#include <sched.h>
#include <sys/stat.h>

#include <algorithm>
#include <cctype>
#include <csignal>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <iostream>
#include <mutex>
#include <random>
#include <regex>
#include <sstream>
#include <thread>

namespace sweep {
namespace {

constexpr double kBoundSeconds = 20; // a run still going after this is a hang
constexpr const char* kMarker = "kept by the sweep";

enum class Damage { Random, Half, Empty, Folder, ReadOnly };
constexpr Damage kDamages[] = {Damage::Random, Damage::Half, Damage::Empty, Damage::Folder, Damage::ReadOnly};

std::string damageName(Damage d)
{
    switch (d) {
    case Damage::Random: return "300 random bytes";
    case Damage::Half: return "cut to half";
    case Damage::Empty: return "empty";
    case Damage::Folder: return "a folder in its place";
    case Damage::ReadOnly: return "read-only file (0444)";
    }
    return {};
}

const std::string kNoDamage = "none";
const std::string kFolderReadOnly = "read-only folder (0555)";

std::string env(const char* name)
{
    const char* v = std::getenv(name);
    return v ? v : "";
}

std::vector<std::string> split(std::string_view text, char sep)
{
    std::vector<std::string> out;
    std::size_t from = 0;
    while (from <= text.size() && !text.empty()) {
        const std::size_t at = text.find(sep, from);
        const std::string_view part = text.substr(from, at == std::string_view::npos ? std::string_view::npos : at - from);
        if (!part.empty())
            out.emplace_back(part);
        if (at == std::string_view::npos)
            break;
        from = at + 1;
    }
    return out;
}

unsigned jobCount()
{
    if (const std::string v = env("SUITE_SWEEP_JOBS"); !v.empty())
        return static_cast<unsigned>(std::max(1, std::atoi(v.c_str())));
    cpu_set_t set;
    if (sched_getaffinity(0, sizeof set, &set) == 0)
        return static_cast<unsigned>(std::max(1, CPU_COUNT(&set)));
    return std::max(1u, std::thread::hardware_concurrency());
}

void parallel(std::size_t count, unsigned jobs, const std::function<void(std::size_t)>& work)
{
    std::atomic<std::size_t> next{0};
    std::vector<std::thread> threads;
    for (unsigned t = 0; t < std::min<std::size_t>(jobs, count); ++t)
        threads.emplace_back([&] {
            for (std::size_t i; (i = next++) < count;)
                work(i);
        });
    for (std::thread& t : threads)
        t.join();
}

// "<name>.damaged" and its numbered followers, as platform::keepDamagedFile names them.
bool isAsideOf(const std::string& path, const std::string& file)
{
    const std::string base = file + ".damaged";
    if (path == base)
        return true;
    if (path.rfind(base + ".", 0) != 0)
        return false;
    const std::string n = path.substr(base.size() + 1);
    return !n.empty() && std::all_of(n.begin(), n.end(), [](char c) { return c >= '0' && c <= '9'; });
}

bool isAside(const std::string& path) { return std::regex_search(path, std::regex(R"(\.damaged(\.[0-9]+)?$)")); }

// ".<name>.~partial~XXXXXXXX", the temporary file of an atomic rewrite.
bool isTemporary(const std::string& path)
{
    const std::string name = fs::path(path).filename().string();
    return std::regex_match(name, std::regex(R"(\..+\.~partial~[A-Za-z0-9]{8})"));
}

// What the folder watch calls a file made without a name ("#" and its inode
// number), as a rewrite makes its temporary file before it names it.
bool isUnnamed(const std::string& path)
{
    return std::regex_match(path, std::regex(R"(#[0-9]+)"));
}

bool sameNoCase(const std::string& a, const std::string& b)
{
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

// The name with its last letter or digit turned to the next one ("scores.sco" -> "scores.scp").
std::string oneLetterOff(std::string name)
{
    for (auto it = name.rbegin(); it != name.rend(); ++it) {
        char& c = *it;
        if (std::isalpha(static_cast<unsigned char>(c))) {
            c = c == 'z' ? 'a' : c == 'Z' ? 'A' : static_cast<char>(c + 1);
            return name;
        }
        if (std::isdigit(static_cast<unsigned char>(c))) {
            c = c == '9' ? '0' : static_cast<char>(c + 1);
            return name;
        }
    }
    return name + "x";
}

// Files a user keeps beside a program's own ones, of other names: hidden
// copies (".<name>.backup", ".<name>.before", and ".<name>.Ab12Yz" of the
// shape an older temporary file had) and names one letter off the program's
// own. No name equals, in any case, one of `own`.
std::map<std::string, std::string> usersFilesBeside(const std::vector<std::string>& own)
{
    std::map<std::string, std::string> out;
    auto take = [&](const std::string& path) {
        if (std::any_of(own.begin(), own.end(), [&](const std::string& o) { return sameNoCase(o, path); }))
            return;
        out[path] = "a user's own file, " + path + ", kept beside the program's\r\n";
    };
    for (const std::string& f : own) {
        const fs::path at(f);
        const std::string folder = at.parent_path().empty() ? "" : at.parent_path().string() + "/";
        const std::string name = at.filename().string();
        for (const char* tail : {".backup", ".before", ".Ab12Yz"})
            take(folder + "." + name + tail);
        take(folder + oneLetterOff(name));
    }
    return out;
}

// Puts the user's files into a run's folder, last written an hour ago, as a
// user's files are.
void putUsersFiles(const fs::path& folder, const std::map<std::string, std::string>& files)
{
    for (const auto& [path, bytes] : files) {
        fs::create_directories((folder / path).parent_path());
        writeBytes(folder / path, bytes);
        const auto hourAgo = fs::file_time_type::clock::now() - std::chrono::hours(1);
        fs::last_write_time(folder / path, hourAgo);
    }
}

// What a run did to the user's files: one line for each one changed or gone.
std::vector<std::string> usersFilesHarmed(const fs::path& folder, const std::map<std::string, std::string>& files)
{
    std::vector<std::string> out;
    for (const auto& [path, bytes] : files) {
        std::error_code ec;
        const auto st = fs::symlink_status(folder / path, ec);
        if (!fs::exists(st))
            out.push_back("removed the user's file \"" + escaped(path) + "\"");
        else if (!fs::is_regular_file(st) || readBytes(folder / path) != bytes)
            out.push_back("changed the user's file \"" + escaped(path) + "\"");
    }
    return out;
}

std::string replaced(std::string text, const std::string& from, const std::string& to)
{
    for (std::size_t at = 0; (at = text.find(from, at)) != std::string::npos; at += to.size())
        text.replace(at, from.size(), to);
    return text;
}

// As long as a run's folder path, so fixed-size records keep their size.
std::string placeholder(const fs::path& folder) { return std::string(folder.string().size(), '\x01'); }

std::string quoted(const std::string& text) { return "\"" + escaped(text, 100) + "\""; }

// A message's identity for comparing what two starts said.
std::set<std::string> messagesOf(const Run& run)
{
    std::set<std::string> out;
    for (const Record& r : run.log)
        if (!r.empty() && (r[0] == "message" || r[0] == "qtmessage") && r.size() >= 3)
            out.insert(r[1] + "\x1f" + r[2]);
    return out;
}

std::string messageText(const std::string& key)
{
    const std::size_t at = key.find('\x1f');
    return quoted(key.substr(at + 1));
}

std::string firstMessage(const Run& run)
{
    for (const Record& r : run.log)
        if (!r.empty() && (r[0] == "message" || r[0] == "qtmessage") && r.size() >= 3)
            return "message " + quoted(r[2]);
    return "no message";
}

struct Finding {
    std::string program, file, damage, what;
    bool operator<(const Finding& o) const
    {
        return std::tie(program, file, damage, what) < std::tie(o.program, o.file, o.damage, o.what);
    }
};

// One program: its pristine folder, its files, and what two undamaged starts did.
struct Program {
    std::string name;
    fs::path pristine;
    std::vector<std::string> files;          // from the table, scratch files too
    std::set<std::string> scratch;           // files it may remove itself
    std::map<std::string, std::string> base; // each file's undamaged content, where it has one
    std::set<std::string> knownMessages;     // what undamaged starts say
    std::set<std::string> firstWrites;       // files the first start wrote
    std::map<std::string, std::string> usersFiles; // a user's own files put beside them, with their bytes
    bool ready = false;                      // its undamaged starts ran
};

struct Job {
    Program* program;
    std::string file;     // empty for the read-only folder
    Damage damage = Damage::Random;
};

// Files a damaged run changed whose next start must still be content.
// Paths the files hold to their run's own folder are kept as a placeholder.
struct Overlay {
    Program* program = nullptr;
    std::map<std::string, std::string> files;
    std::vector<Finding> origins; // program, file, damage; `what` names the files
};

class Sweeper {
public:
    explicit Sweeper(fs::path root) : root_(std::move(root)) {}

    void add(const std::string& program, const std::string& file, const std::string& damage, const std::string& what)
    {
        std::lock_guard lock(mutex_);
        findings_.insert({program, file, damage, what});
    }

    std::set<Finding> findings() const { return findings_; }
    std::set<std::string> notes() const { return notes_; }
    int runs() const { return runs_; }

    fs::path freshWork()
    {
        // Every run's folder path has the same length, so a file that records
        // its own folder can be moved to another run's folder (see verify).
        char name[16];
        std::snprintf(name, sizeof name, "run%06d", next_++);
        const fs::path work = root_ / name;
        fs::create_directories(work);
        return work;
    }

    Run run(const Program& p, const fs::path& folder, const fs::path& work, bool watch)
    {
        Run r = runProgram(folder, p.name, work, watch, kBoundSeconds);
        std::lock_guard lock(mutex_);
        ++runs_;
        runSeconds_ += r.seconds;
        return r;
    }

    double runSeconds() const { return runSeconds_; }

    // Crashes, hangs, sanitizer reports, windows that stayed open, and every
    // title and text the run showed that is not printable.
    void checkRun(const Program& p, const std::string& file, const std::string& damage, const Run& run)
    {
        bool started = false;
        for (const Record& r : run.log) {
            if (r.empty())
                continue;
            started = started || r[0] == "start";
            if (r[0] == "rejected" && r.size() >= 2) {
                std::lock_guard lock(mutex_);
                notes_.insert(p.name + ": modal window " + quoted(r[1]) +
                              " has no default button (or stayed after it) and was rejected");
            }
            if (r[0] == "stillopen" && r.size() >= 3)
                add(p.name, file, damage, "window " + quoted(r[2]) + " (" + r[1] + ") stayed open after its close path");
            if (r[0] == "endless")
                add(p.name, file, damage, "asked more than 60 questions in one run: asks in a loop");
            for (std::size_t i = 1; i < r.size(); ++i) {
                if (r[0] == "start" || r[0] == "pressed" || (r[0] == "message" && i >= 3))
                    continue;
                if (r[0] == "modal" || r[0] == "window" || r[0] == "stillopen")
                    if (i == 1)
                        continue; // the class name
                if (const std::string bad = unprintable(r[i]); !bad.empty())
                    add(p.name, file, damage, "shows text that is not printable (" + r[0] + "): " + bad);
            }
        }
        switch (run.end) {
        case Run::End::Signalled:
            add(p.name, file, damage, "crashed: signal " + std::to_string(run.code) + " (" + strsignal(run.code) + ")");
            break;
        case Run::End::Hung:
            add(p.name, file, damage, "hung: still running after " + std::to_string(int(kBoundSeconds)) + " s");
            break;
        case Run::End::Exited:
            if (run.code == 70 || run.code == 72)
                break; // said above
            if (!started)
                add(p.name, file, damage, "the sweep's hook never started (exit code " + std::to_string(run.code) + ")");
            break;
        }
        for (const char* sign : {"ERROR: AddressSanitizer", "runtime error:", "ERROR: LeakSanitizer"}) {
            const std::size_t at = run.errors.find(sign);
            if (at != std::string::npos) {
                const std::size_t end = run.errors.find('\n', at);
                add(p.name, file, damage, "sanitizer: " + escaped(run.errors.substr(at, end - at), 160));
            }
        }
    }

    // The two undamaged starts: the first from the pristine folder, the second
    // on what the first left. Finds the files the program opens.
    void prepare(Program& p)
    {
        const fs::path work = freshWork();
        const fs::path folder = work / p.name;
        copyFolder(p.pristine, folder);
        putUsersFiles(folder, p.usersFiles);
        const Snapshot before = snapshot(folder);
        const Run first = run(p, folder, work, true);
        checkRun(p, "-", kNoDamage, first);
        for (const std::string& harm : usersFilesHarmed(folder, p.usersFiles))
            add(p.name, "-", kNoDamage, harm);
        const Snapshot after = snapshot(folder);
        for (const auto& [path, e] : after) {
            const auto was = before.find(path);
            if (e.kind == Entry::Kind::File && (was == before.end() || !(was->second == e))) {
                if (isTemporary(path))
                    add(p.name, path, kNoDamage, "left temporary file " + quoted(path));
                else
                    p.firstWrites.insert(path);
            }
        }
        for (const std::string& f : p.files) {
            if (fs::is_regular_file(p.pristine / f))
                p.base[f] = readBytes(p.pristine / f);
            else if (fs::is_regular_file(folder / f))
                p.base[f] = readBytes(folder / f);
        }
        const Run second = run(p, folder, work, true);
        checkRun(p, "-", "none (second start)", second);
        for (const std::string& harm : usersFilesHarmed(folder, p.usersFiles))
            add(p.name, "-", "none (second start)", harm);
        const std::set<std::string> firstSaid = messagesOf(first);
        for (const std::string& m : messagesOf(second))
            if (!firstSaid.count(m))
                add(p.name, "-", "none (second start)",
                    "after an undamaged start and close, the next start says " + messageText(m));
        p.knownMessages = firstSaid;
        p.knownMessages.merge(messagesOf(second));

        std::set<std::string> opened = first.opened;
        opened.insert(second.opened.begin(), second.opened.end());
        for (const std::string& path : opened) {
            if (path == p.name || isTemporary(path) || isUnnamed(path) || isAside(path) || p.usersFiles.count(path))
                continue;
            if (std::find(p.files.begin(), p.files.end(), path) == p.files.end())
                add(p.name, path, kNoDamage, "opens " + quoted(path) + ", which the sweep's table does not name");
        }
        // A file read only when it is there is looked for in its damaged runs.
        for (const std::string& f : p.files)
            if (!opened.count(f) && p.base.count(f))
                add(p.name, f, kNoDamage, neverOpens(f));
        p.ready = true;
        removeTree(work);
    }

    static std::string neverOpens(const std::string& f)
    {
        return "the sweep's table names " + quoted(f) + ", which the program never opens";
    }

    std::string damaged(const Program& p, const std::string& file, Damage d) const
    {
        const auto it = p.base.find(file);
        const std::string base = it == p.base.end() ? std::string() : it->second;
        if (d == Damage::Half)
            return base.substr(0, base.size() / 2);
        if (d == Damage::ReadOnly)
            return base;
        if (d != Damage::Random)
            return {};
        std::mt19937 gen(0x5eed0065u + static_cast<unsigned>(std::hash<std::string>{}(p.name + "/" + file) & 0xFFFF));
        std::string bytes(300, '\0');
        for (char& c : bytes)
            c = static_cast<char>(gen() & 0xFF);
        return bytes;
    }

    // True when the damage makes sense for the file (cutting or protecting
    // needs content).
    bool applies(const Program& p, const std::string& file, Damage d) const
    {
        if (d != Damage::Half && d != Damage::ReadOnly)
            return true;
        const auto it = p.base.find(file);
        return it != p.base.end() && it->second.size() >= (d == Damage::Half ? 2u : 1u);
    }

    void damage(const fs::path& folder, const std::string& file, Damage d, const std::string& bytes)
    {
        const fs::path target = folder / file;
        removeTree(target);
        fs::create_directories(target.parent_path());
        if (d == Damage::Folder) {
            fs::create_directory(target);
            writeBytes(target / "marker", kMarker);
            return;
        }
        writeBytes(target, bytes);
        if (d == Damage::ReadOnly)
            fs::permissions(target, fs::perms(0444));
    }

    std::string describe(const fs::path& folder, const std::string& file)
    {
        std::error_code ec;
        const auto st = fs::symlink_status(folder / file, ec);
        if (!fs::exists(st))
            return "it is gone";
        if (fs::is_directory(st))
            return "a folder is there";
        return "it now holds " + std::to_string(fs::file_size(folder / file, ec)) + " other bytes";
    }

    // One damaged start: the damaged bytes must survive, nothing else may change
    // for the worse; files it rewrote are checked by a next start (verify).
    void damageRun(const Job& job)
    {
        Program& p = *job.program;
        const std::string dname = job.file.empty() ? kFolderReadOnly : damageName(job.damage);
        const std::string fname = job.file.empty() ? "(folder)" : job.file;
        const fs::path work = freshWork();
        const fs::path folder = work / p.name;
        copyFolder(p.pristine, folder);
        putUsersFiles(folder, p.usersFiles);
        const std::string bytes = job.file.empty() ? std::string() : damaged(p, job.file, job.damage);
        if (!job.file.empty())
            damage(folder, job.file, job.damage, bytes);
        else
            fs::permissions(folder, fs::perms(0555));
        const Snapshot before = snapshot(folder);
        const bool seeded = !job.file.empty() && job.damage == Damage::Random && !p.base.count(job.file);
        const Run r = run(p, folder, work, seeded);
        checkRun(p, fname, dname, r);
        if (seeded && !r.opened.count(job.file))
            add(p.name, job.file, kNoDamage, neverOpens(job.file) + ", even when it is there");
        const Snapshot after = snapshot(folder);
        const std::string said = firstMessage(r);
        for (const std::string& harm : usersFilesHarmed(folder, p.usersFiles))
            add(p.name, fname, dname, harm + " (" + said + ")");

        if (job.file.empty()) {
            bool wrote = false;
            for (const auto& [path, e] : after) {
                const auto was = before.find(path);
                if (p.usersFiles.count(path))
                    continue; // told above
                if (was == before.end())
                    add(p.name, fname, dname, "created " + quoted(path) + " in a read-only folder");
                else if (!(was->second == e) && e.kind != Entry::Kind::Folder)
                    add(p.name, fname, dname, "changed " + quoted(path) + " in a read-only folder");
                wrote = wrote || was == before.end() || !(was->second == e);
            }
            for (const auto& [path, e] : before)
                if (!after.count(path) && !p.usersFiles.count(path))
                    add(p.name, fname, dname, "removed " + quoted(path) + " from a read-only folder");
            if (!wrote && !p.firstWrites.empty() && said == "no message")
                add(p.name, fname, dname,
                    "could not save " + quoted(*p.firstWrites.begin()) + " (it does in a writable folder) and said nothing");
            removeTree(work);
            return;
        }

        // The damaged file: untouched, or set aside whole.
        std::vector<std::string> candidates = {job.file};
        for (const auto& [path, e] : after)
            if (isAsideOf(path, job.file))
                candidates.push_back(path);
        bool survived = false;
        bool rewritten = false; // an empty file may be replaced: nothing of the user's is lost
        for (const std::string& c : candidates) {
            const auto it = after.find(c);
            if (it == after.end())
                continue;
            const Entry& e = it->second;
            switch (job.damage) {
            case Damage::Random:
            case Damage::Half:
            case Damage::Empty:
                survived = survived || (e.kind == Entry::Kind::File && readBytes(folder / c) == bytes);
                break;
            case Damage::Folder:
                survived = survived || (e.kind == Entry::Kind::Folder && readBytes(folder / c / "marker") == kMarker);
                break;
            case Damage::ReadOnly:
                survived = survived || (c == job.file && e == before.at(job.file));
                break;
            }
        }
        if (!survived && p.scratch.count(job.file) && job.damage != Damage::Folder &&
            !fs::exists(fs::symlink_status(folder / job.file))) {
            survived = true; // its own lock, removed when done
        }
        if (!survived && job.damage == Damage::Empty && fs::is_regular_file(folder / job.file)) {
            survived = true;
            rewritten = true;
        }
        if (!survived) {
            std::string what;
            if (job.damage == Damage::ReadOnly) {
                const auto it = after.find(job.file);
                if (it == after.end())
                    what = "the read-only file is gone";
                else if (it->second.kind != Entry::Kind::File)
                    what = "the read-only file was replaced by something else";
                else if (readBytes(folder / job.file) != bytes)
                    what = "the read-only file was written over (" + std::to_string(it->second.size) + " bytes now)";
                else if (it->second.mode != 0444)
                    what = "the read-only file was replaced (its mode is now " +
                           [&] { std::ostringstream s; s << std::oct << it->second.mode; return s.str(); }() + ")";
                else
                    what = "the read-only file was replaced";
                for (const std::string& c : candidates)
                    if (c != job.file)
                        what += ", and it was set aside as " + quoted(c);
            } else if (job.damage == Damage::Folder) {
                what = "the folder in its place was removed or emptied; " + describe(folder, job.file);
            } else {
                what = "the damaged bytes were lost: " + describe(folder, job.file) + ", no copy set aside";
            }
            add(p.name, job.file, dname, what + " (" + said + ")");
        }

        // Everything else: unchanged, or rewritten so that the next start is content.
        Overlay overlay;
        overlay.program = &p;
        std::set<std::string> seen;
        for (const auto& [path, e] : before)
            seen.insert(path);
        for (const auto& [path, e] : after)
            seen.insert(path);
        for (const std::string& path : seen) {
            const bool damagedOne = path == job.file || isAsideOf(path, job.file) || path.rfind(job.file + "/", 0) == 0;
            if ((damagedOne && !(rewritten && path == job.file)) || p.usersFiles.count(path))
                continue; // the user's files are told above
            const auto was = before.find(path);
            const auto now = after.find(path);
            if (now == after.end()) {
                add(p.name, job.file, dname, "removed " + quoted(path));
                continue;
            }
            if (was != before.end() && was->second == now->second)
                continue;
            if (now->second.kind == Entry::Kind::Folder)
                continue;
            if (isTemporary(path)) {
                add(p.name, job.file, dname, "left temporary file " + quoted(path));
                continue;
            }
            if (isAside(path)) {
                add(p.name, job.file, dname, "set aside " + quoted(path) + ", which was not damaged");
                continue;
            }
            if (was != before.end() && (path == p.name || (was->second.mode & 0111))) {
                add(p.name, job.file, dname, "changed the program file " + quoted(path) + " (" + said + ")");
                continue;
            }
            if (now->second.kind != Entry::Kind::File) {
                add(p.name, job.file, dname, "put something that is not a file at " + quoted(path));
                continue;
            }
            if (was == before.end() && std::find(p.files.begin(), p.files.end(), path) == p.files.end())
                add(p.name, job.file, dname, "created " + quoted(path) + ", a file the sweep's table does not name");
            const std::string content = readBytes(folder / path);
            if (was != before.end() && fs::is_regular_file(p.pristine / path) && path != job.file &&
                readBytes(p.pristine / path) == content)
                continue; // written again as it was
            overlay.files[path] = replaced(content, folder.string(), placeholder(folder));
        }
        if (!overlay.files.empty()) {
            std::string names;
            for (const auto& [path, content] : overlay.files)
                names += (names.empty() ? "" : ", ") + quoted(path);
            overlay.origins.push_back({p.name, job.file, dname, names});
            std::lock_guard lock(mutex_);
            overlays_.push_back(std::move(overlay));
        }
        removeTree(work);
    }

    // A start on the pristine folder with the rewritten files in place must
    // say nothing the undamaged starts did not, and end cleanly.
    void verify(const Overlay& o)
    {
        const Program& p = *o.program;
        const fs::path work = freshWork();
        const fs::path folder = work / p.name;
        copyFolder(p.pristine, folder);
        putUsersFiles(folder, p.usersFiles);
        for (const auto& [path, content] : o.files) {
            removeTree(folder / path);
            fs::create_directories((folder / path).parent_path());
            writeBytes(folder / path, replaced(content, placeholder(folder), folder.string()));
        }
        const Run r = run(p, folder, work, false);
        std::vector<std::string> problems;
        if (r.end == Run::End::Signalled)
            problems.push_back("crashed (signal " + std::to_string(r.code) + ")");
        else if (r.end == Run::End::Hung)
            problems.push_back("hung");
        for (const std::string& m : messagesOf(r))
            if (!p.knownMessages.count(m))
                problems.push_back("says " + messageText(m));
        for (const std::string& harm : usersFilesHarmed(folder, p.usersFiles))
            problems.push_back(harm);
        for (const std::string& problem : problems)
            for (const Finding& f : o.origins)
                add(f.program, f.file, f.damage, "rewrote " + f.what + ", and the next start " + problem);
        removeTree(work);
    }

    // Runs that left the same files behind need one check.
    std::vector<Overlay> mergedOverlays()
    {
        std::map<std::string, Overlay> byKey;
        for (Overlay& o : overlays_) {
            std::string key = o.program->name;
            for (const auto& [path, content] : o.files)
                key += "\n" + path + "\n" + std::to_string(std::hash<std::string>{}(content));
            auto [it, fresh] = byKey.try_emplace(key, o);
            if (!fresh)
                it->second.origins.insert(it->second.origins.end(), o.origins.begin(), o.origins.end());
        }
        std::vector<Overlay> out;
        for (auto& [key, o] : byKey)
            out.push_back(std::move(o));
        return out;
    }

private:
    fs::path root_;
    std::mutex mutex_;
    std::set<Finding> findings_;
    std::set<std::string> notes_; // what limits a run without failing it
    std::vector<Overlay> overlays_;
    std::atomic<int> next_{0};
    int runs_ = 0;
    double runSeconds_ = 0;
};

// The check of shown texts flags what a user could not read, and only that.
TEST(DamageSweep, PrintableCheckFlagsBytesAUserCannotRead)
{
    struct Case {
        std::string text;
        bool printable;
    };
    const Case cases[] = {
        {"Scores file \"Tarnwick.Sco\" is damaged.\r\nIt was kept as Tarnwick.Sco.damaged.", true},
        {"tab\tand line\nends", true},
        {"caf\xC3\xA9 \xE2\x80\x94 \xF0\x9F\x83\x8F", true},
        {"", true},
        {"name \x04\x1B", false},     // C0 controls
        {"name \xC2\x81", false},     // U+0081, a C1 control
        {"name \x7F", false},          // DEL
        {"name \xEF\xBF\xBD", false}, // U+FFFD: bytes Qt could not decode
        {"name \xFF\xFE", false},     // not UTF-8
        {"name \xC3", false},          // cut inside a character
        {"name \xC0\xAF", false},     // overlong form
        {"name \xED\xA0\x80", false}, // a lone surrogate
    };
    for (const Case& c : cases)
        EXPECT_EQ(unprintable(c.text).empty(), c.printable) << escaped(c.text) << ": " << unprintable(c.text);
}

// The user's files put beside a program's own never share a name with them,
// and a run that changed or removed one is told, each by its name.
TEST(DamageSweep, UsersFilesBesideTheProgramsAreNamedApartAndTheirHarmIsTold)
{
    const std::vector<std::string> own = {"scores.sco", "Catalyx.cfg", "L1Ascii.txt", "a1", "A2", "Catalyx"};
    const auto users = usersFilesBeside(own);
    for (const char* expected : {".scores.sco.backup", ".scores.sco.before", ".scores.sco.Ab12Yz", "scores.scp",
                                 "Catalyx.cfh", "L1Ascii.txu", "Catalyy", ".a1.backup"})
        EXPECT_TRUE(users.count(expected)) << expected;
    for (const auto& [path, bytes] : users)
        for (const std::string& o : own)
            EXPECT_FALSE(sameNoCase(path, o)) << path << " is the program's own " << o;

    char pattern[] = "/tmp/sweep-users.XXXXXX";
    ASSERT_NE(::mkdtemp(pattern), nullptr);
    const fs::path folder = pattern;
    putUsersFiles(folder, users);
    EXPECT_EQ(usersFilesHarmed(folder, users), std::vector<std::string>{});
    fs::remove(folder / ".scores.sco.Ab12Yz");
    writeBytes(folder / "scores.scp", "written over");
    fs::remove(folder / ".a1.backup");
    fs::create_directory(folder / ".a1.backup");
    const std::vector<std::string> harmed = usersFilesHarmed(folder, users);
    EXPECT_EQ(harmed, (std::vector<std::string>{"changed the user's file \".a1.backup\"",
                                                 "removed the user's file \".scores.sco.Ab12Yz\"",
                                                 "changed the user's file \"scores.scp\""}));
    removeTree(folder);
}

// A run starts from what the build ships, from its sources: not from a file an
// earlier run left in the build's folder, nor a shipped file a run rewrote.
TEST(DamageSweep, ARunStartsFromTheFilesTheBuildShips)
{
    char pattern[] = "/tmp/sweep-shipped.XXXXXX";
    ASSERT_NE(::mkdtemp(pattern), nullptr);
    const fs::path root = pattern;
    fs::create_directories(root / "bin" / "Prog");
    fs::create_directories(root / "data" / "sub");
    fs::create_directories(root / "stamps" / "Prog");
    writeBytes(root / "bin" / "Prog" / "Prog", "the program");
    writeBytes(root / "bin" / "Prog" / "Prog.cfg", "left by a run");
    writeBytes(root / "bin" / "Prog" / "Prog.dat", "rewritten by a run");
    writeBytes(root / "data" / "Prog.dat", "as shipped");
    writeBytes(root / "data" / "sub" / "level.txt", "a level");
    writeBytes(root / "stamps" / "Prog" / "data.shipped", "Prog.dat\t" + (root / "data" / "Prog.dat").string()
                                                             + "\nsub/level.txt\t" + (root / "data" / "sub" / "level.txt").string() + "\n");
    writeBytes(root / "stamps" / "Prog" / "art.shipped", "gone.png\t" + (root / "nowhere" / "gone.png").string() + "\n");
    const fs::path to = root / "copy";
    const std::vector<std::string> missing = copyShipped(root / "bin", root / "stamps", "Prog", to);
    EXPECT_EQ(missing, std::vector<std::string>{"gone.png (from " + (root / "nowhere" / "gone.png").string() + ")"});
    std::set<std::string> made;
    for (const auto& [path, e] : snapshot(to))
        if (e.kind == Entry::Kind::File)
            made.insert(path);
    EXPECT_EQ(made, (std::set<std::string>{"Prog", "Prog.dat", "sub/level.txt"}));
    EXPECT_EQ(readBytes(to / "Prog.dat"), "as shipped");
    removeTree(root);
}

// The runner tells a crash, a hang and an ordinary end apart, and sees which
// folder files a program opened, with a shell script as the program.
TEST(DamageSweep, RunnerTellsHowAProgramEndedAndWhatItOpened)
{
    char pattern[] = "/tmp/sweep-runner.XXXXXX";
    ASSERT_NE(::mkdtemp(pattern), nullptr);
    const fs::path root = pattern;
    struct Case {
        const char* script;
        sweep::Run::End end;
        int code;
    };
    const Case cases[] = {
        {"cat data.txt > /dev/null; kill -SEGV $$", sweep::Run::End::Signalled, SIGSEGV},
        {"cat data.txt > /dev/null; exec sleep 30", sweep::Run::End::Hung, 0},
        {"cat data.txt > /dev/null; exit 3", sweep::Run::End::Exited, 3},
    };
    for (const Case& c : cases) {
        const fs::path folder = root / "prog";
        fs::create_directories(folder);
        writeBytes(folder / "prog", std::string("#!/bin/sh\n") + c.script + "\n");
        fs::permissions(folder / "prog", fs::perms(0755));
        writeBytes(folder / "data.txt", "x");
        writeBytes(folder / "unread.txt", "y");
        const sweep::Run r = runProgram(folder, "prog", root, true, 1.0);
        EXPECT_EQ(r.end, c.end) << c.script;
        EXPECT_EQ(r.code, c.code) << c.script;
        EXPECT_LT(r.seconds, 5) << c.script;
        EXPECT_TRUE(r.opened.count("data.txt")) << c.script;
        EXPECT_FALSE(r.opened.count("unread.txt")) << c.script;
        removeTree(folder);
    }
    removeTree(root);
}

TEST(DamageSweep, EveryProgramKeepsItsUsersFilesAndEndsCleanly)
{
    const fs::path bin = env("SUITE_BIN");
    ASSERT_FALSE(bin.empty()) << "SUITE_BIN names the folder of the program folders";
    const std::vector<std::string> built = split(readBytes(env("SUITE_SWEEP_PROGRAMS_FILE")), '\n');
    ASSERT_FALSE(built.empty()) << "SUITE_SWEEP_PROGRAMS_FILE lists the programs the build makes";
    const auto start = std::chrono::steady_clock::now();

    char pattern[] = "/tmp/suite-sweep.XXXXXX";
    const std::string tmpRoot = env("TMPDIR").empty() ? std::string(pattern) : env("TMPDIR") + "/suite-sweep.XXXXXX";
    std::string rootText = tmpRoot;
    ASSERT_NE(::mkdtemp(rootText.data()), nullptr);
    const fs::path root = rootText;
    const fs::path stamps = env("SUITE_SWEEP_SHIPPED");
    ASSERT_FALSE(stamps.empty()) << "SUITE_SWEEP_SHIPPED names the folder of the build's lists of shipped files";
    Sweeper sweeper(root);

    std::vector<Program> programs;
    for (const ProgramFiles& entry : kPrograms) {
        Program p;
        p.name = std::string(entry.program);
        p.pristine = root / "shipped" / p.name;
        p.files = split(entry.files, '|');
        for (const std::string& f : split(entry.scratch, '|')) {
            p.files.push_back(f);
            p.scratch.insert(f);
        }
        std::vector<std::string> own = p.files;
        own.push_back(p.name);
        p.usersFiles = usersFilesBeside(own);
        if (std::find(built.begin(), built.end(), p.name) == built.end()) {
            sweeper.add(p.name, "-", kNoDamage, "the sweep's table names a program the build does not make");
            continue;
        }
        if (!fs::is_regular_file(bin / p.name / p.name)) {
            sweeper.add(p.name, "-", kNoDamage, "its executable " + (bin / p.name / p.name).string() + " is missing");
            continue;
        }
        // The folder as the build makes it, whatever runs left in the build's own.
        for (const std::string& missing : copyShipped(bin, stamps, p.name, p.pristine))
            sweeper.add(p.name, "-", kNoDamage, "a file the build ships is missing: " + missing);
        programs.push_back(std::move(p));
    }
    for (const std::string& name : built)
        if (std::none_of(std::begin(kPrograms), std::end(kPrograms),
                         [&](const ProgramFiles& e) { return e.program == name; }))
            sweeper.add(name, "-", kNoDamage, "the program is missing from the sweep's table");

    const unsigned jobs = jobCount();
    auto guarded = [&](const std::string& program, const std::function<void()>& work) {
        try {
            work();
        } catch (const std::exception& e) {
            sweeper.add(program, "-", "-", std::string("the sweep itself failed: ") + e.what());
        }
    };
    parallel(programs.size(), jobs, [&](std::size_t i) { guarded(programs[i].name, [&] { sweeper.prepare(programs[i]); }); });

    std::vector<Job> runs;
    for (Program& p : programs) {
        if (!p.ready)
            continue;
        runs.push_back({&p, {}, Damage::Random});
        for (const std::string& f : p.files)
            for (Damage d : kDamages)
                if (sweeper.applies(p, f, d))
                    runs.push_back({&p, f, d});
    }
    parallel(runs.size(), jobs, [&](std::size_t i) { guarded(runs[i].program->name, [&] { sweeper.damageRun(runs[i]); }); });
    const std::vector<Overlay> checks = sweeper.mergedOverlays();
    parallel(checks.size(), jobs, [&](std::size_t i) { guarded(checks[i].program->name, [&] { sweeper.verify(checks[i]); }); });
    removeTree(root);

    const std::set<Finding> findings = sweeper.findings();
    std::ostringstream report;
    for (const Finding& f : findings)
        report << f.program << " | " << f.file << " | " << f.damage << " | " << f.what << "\n";
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::cout << "sweep: " << programs.size() << " programs, " << sweeper.runs() << " runs on " << jobs
              << " threads in " << static_cast<int>(seconds + 0.5) << " s (a run takes "
              << static_cast<int>(1000 * sweeper.runSeconds() / std::max(1, sweeper.runs())) << " ms on average), "
              << findings.size() << " findings\n";
    for (const std::string& note : sweeper.notes())
        std::cout << "sweep note: " << note << "\n";
    if (const std::string out = env("SUITE_SWEEP_FINDINGS"); !out.empty())
        writeBytes(out, report.str());
    EXPECT_TRUE(findings.empty()) << "program | file | damage | what went wrong\n" << report.str();
}

} // namespace
} // namespace sweep
