/*
 * Decides where a copy may land and carries out copies, removals, attribute and time changes. A
 * batch copy runs from CopyFileVersioned through SameFile and NextVersionPath to CopyFileAtomic,
 * with a question through Talk in between when the target holds data. What lasts from one file to
 * the next sits in the caller's CopyBatch; the caller has to look at `running` before the next
 * file, as nothing here tests it. Failures come back as false, an empty optional or a notice.
 */
#include "apps/catalyx/engine/file_actions.h"

#include "apps/catalyx/engine/add_files.h"
#include "files/paths.h"
#include "platform/files.h"

#include <cstdio>
#include <ctime>
#include <filesystem>
#include <fstream>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace catalyx {

namespace fs = std::filesystem;

namespace {

std::string twoDigits(int n)
{
    char b[8];
    std::snprintf(b, sizeof b, "%02d", n);
    return b;
}

std::string allTakenText(const std::string& path)
{
    return "No free version name is left for" + std::string(kLineBreak) + path + kLineBreak +
           "(versions 01 to 99 are all taken)";
}

} // namespace

bool NormalFileExists(const std::string& path)
{
    if (path.empty() || path.back() == '/')
        return false;
    const std::string name = files::FileNameOf(path);
    if (name.empty() || name[0] == '.')
        return false;
    // Follows links: a link to a regular file counts, a dangling one does not, and a failed lookup
    // gives false.
    std::error_code ec;
    return fs::is_regular_file(path, ec);
}

std::optional<std::string> NextVersionPath(const std::string& path)
{
    const std::string name = files::FileNameOf(path);
    const std::string folder = path.substr(0, path.size() - name.size());
    // A name without "." takes its version at the end.
    const std::size_t dot = name.rfind('.') == std::string::npos ? name.size() : name.rfind('.');
    // With the dot first (".bashrc") no search is made, as dot - 1 would wrap round and look
    // through the whole name; the version then goes in front: ";01.bashrc".
    const std::size_t semi = dot == 0 ? std::string::npos : name.rfind(';', dot - 1);
    int n = 0;
    std::string head;
    if (semi != std::string::npos) {
        const std::string between = name.substr(semi + 1, dot - semi - 1);
        std::size_t i = 0;
        while (i < between.size() && between[i] == ' ')
            ++i;
        // The cap stops a long run of digits from overflowing n.
        while (i < between.size() && between[i] >= '0' && between[i] <= '9' && n < 1000)
            n = n * 10 + (between[i++] - '0');
        head = name.substr(0, semi + 1);
    } else {
        head = name.substr(0, dot) + ";";
    }
    const std::string tail = name.substr(dot);
    // Only the last two digits read count: "a;123.txt" gives 23, so "a;24.txt" is tried first.
    n %= 100;
    // Stepping before testing makes 99 tries visit 01 to 99 once each: from "a;98.txt" the order
    // is 99, 01, 02 and so on, with 98 last.
    for (int tries = 0; tries < 99; ++tries) {
        n = n + 1 >= 100 ? 1 : n + 1;
        const std::string candidate = folder + head + twoDigits(n) + tail;
        // The link itself is looked at, so a dangling link still takes its name.
        std::error_code ec;
        if (!fs::exists(fs::symlink_status(candidate, ec)))
            return candidate;
    }
    return std::nullopt;
}

bool SameFile(const std::string& a, const std::string& b)
{
    std::error_code ec;
    const bool same = fs::equivalent(a, b, ec);
    return !ec && same;
}

bool CopyFileAtomic(const std::string& source, const std::string& destination, std::string* why)
{
    const auto bytes = platform::readBytes(source);
    if (!bytes) {
        if (why)
            *why = "the file cannot be read";
        return false;
    }
    if (const platform::WriteResult written = platform::writeAtomic(destination, *bytes); !written) {
        if (why)
            *why = written.reason();
        return false;
    }
    // The permissions follow the write because a new file now stands at the destination. A failure
    // here is ignored: the data is in place and the copy counts as made.
    std::error_code ec;
    fs::permissions(destination, fs::status(source, ec).permissions(), ec);
    return true;
}

int ConfirmCopyOverwrite(std::string& path, int overwriteMode, Talk& talk)
{
    if (overwriteMode == 0)
        return talk.ask(path + kLineBreak + "file already exists, overwrite?", false, "Catalyx") == kYes ? kYes : kNo;
    const auto next = NextVersionPath(path);
    if (!next) {
        talk.notice(allTakenText(path));
        return kNo;
    }
    if (talk.ask(path + kLineBreak + "file already exists, create next version?" + kLineBreak + *next, false,
                 "Catalyx") != kYes)
        return kNo;
    // Worked out again: the folder may have changed while the question stood.
    const auto now = NextVersionPath(path);
    if (!now) {
        talk.notice(allTakenText(path));
        return kNo;
    }
    // The one place `path` changes; every kNo leaves it as it came in. The name used can differ
    // from the one shown if that was taken meanwhile.
    path = *now;
    return kYes;
}

void CopyFileVersioned(const std::string& sourceFolder, const std::string& name, const std::string& destinationFolder,
                       int overwriteMode, CopyBatch& batch, Talk& talk)
{
    const std::string source = sourceFolder + name;
    std::string destination = destinationFolder + name;
    auto copy = [&](const std::string& to) {
        std::string why;
        if (CopyFileAtomic(source, to, &why)) {
            ++batch.copied;
            return;
        }
        talk.notice("Error copying file:" + std::string(kLineBreak) + source + kLineBreak + "to" + kLineBreak + to +
                    kLineBreak + why);
        batch.running = false;
    };
    auto stopAllTaken = [&](const std::string& path) {
        talk.notice(allTakenText(path));
        batch.running = false;
    };
    // Comes before the overwrite question, which makes no sense for a file and itself. A link
    // reaching the source counts too, and the next version is written in either mode.
    if (SameFile(source, destination)) {
        const auto next = NextVersionPath(source);
        if (!next)
            return stopAllTaken(source);
        if (!batch.skipQuestions)
            talk.notice("Cannot copy file to itself, will copy to next version" + std::string(kLineBreak) + *next);
        return copy(*next);
    }
    if (files::SafeFileLen(destination) < 1)
        return copy(destination);
    const auto next = NextVersionPath(destination);
    // Below this, *next is read only in version mode, where it is now known to hold a name; in
    // overwrite mode it may be empty.
    if (overwriteMode != 0 && !next)
        return stopAllTaken(destination);
    if (batch.skipQuestions)
        return copy(overwriteMode == 0 ? destination : *next);

    const auto s = GetFileProperties(source);
    const auto d = GetFileProperties(destination);
    const std::string lb = kLineBreak;
    const std::string text =
        "source file:" + lb + source + lb + "(" + s[8] + " bytes, created: " + s[1] + ")" + lb + lb +
        "destinatin file:" + lb + destination + lb + "(" + d[8] + " bytes, created: " + d[1] + ")" + lb + lb +
        "destination file already exists" + lb +
        (overwriteMode == 0 ? "(press shift-YES to replace exiting files without confirmation)"
                            : "(press shift-YES to create next version without confirmation)");
    const int answer = talk.ask(text, true, "copy files");
    if (answer == kCancel) {
        batch.running = false;
        return;
    }
    if (answer != kYes) {
        batch.skipQuestions = false;
        return;
    }
    // Shift is read only after a Yes, and the choice holds for later files because it is kept in
    // the batch.
    if (talk.shiftHeld())
        batch.skipQuestions = true;
    copy(overwriteMode == 0 ? destination : *next);
}

bool RemoveFile(const std::string& path, int mode, const std::function<bool(const std::string&)>& toTrash)
{
    std::error_code ec;
    if (!fs::exists(fs::symlink_status(path, ec)))
        return false;
    SetReadOnly(path, false);
    // Mode 1 without a trash function, or with one that reports failure, ends here and never falls
    // back to plain deletion.
    if (mode == 1) {
        if (!toTrash || !toTrash(path))
            return false;
    } else {
        fs::remove(path, ec);
    }
    // The answer comes from the disk: a removal that left the entry in place gives false.
    return !fs::exists(fs::symlink_status(path, ec));
}

bool IsReadOnly(const std::string& path)
{
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0)
        return false;
    return (st.st_mode & S_IWUSR) == 0;
}

bool SetReadOnly(const std::string& path, bool readOnly)
{
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0)
        return false;
    // Turning it on takes write permission from owner, group and others; turning it off returns
    // the owner's alone. So 0666 becomes 0444, then 0644.
    const mode_t mode = readOnly ? (st.st_mode & ~(S_IWUSR | S_IWGRP | S_IWOTH)) : (st.st_mode | S_IWUSR);
    return ::chmod(path.c_str(), mode & 07777) == 0;
}

bool ChangeFileTime(const std::string& path, int kind, const Day& day)
{
    if (kind != 2 && kind != 3)
        return false;
    std::tm t{};
    t.tm_year = day.year - 1900;
    t.tm_mon = day.month - 1;
    t.tm_mday = day.day;
    // Lets mktime find out whether daylight saving applies on that day; a fixed 0 would miss
    // midnight by the shift in summer.
    t.tm_isdst = -1;
    const std::time_t when = std::mktime(&t);
    if (when == static_cast<std::time_t>(-1))
        return false;
    struct timespec times[2];
    // UTIME_OMIT leaves a time as it is. Slot 0 is the last access, slot 1 the last write, and
    // only the chosen one is filled in.
    times[0].tv_nsec = UTIME_OMIT;
    times[1].tv_nsec = UTIME_OMIT;
    struct timespec& set = times[kind == 3 ? 0 : 1];
    set.tv_sec = when;
    set.tv_nsec = 0;
    return ::utimensat(AT_FDCWD, path.c_str(), times, 0) == 0;
}

} // namespace catalyx
