/*
 * Copies basket rows into a folder and settles the rows whose destination already holds data. Both
 * file-set calls hand copyRows a function that names the copies; copyRows empties the session's
 * overwrite list, sends the rows through copyOneRow, then opens the overwrite window or tells the
 * count. The click and flip calls change the Yes/No text in column 1, which CopyMarkedPairs later
 * reads. The copying itself is done in CopyFileSafely. Pairs exist only as grid text, so row order
 * and the exact flag words carry meaning.
 */
#include "files/basket/copy.h"

#include "files/basket/basket.h"
#include "files/paths.h"
#include "files/session.h"
#include "files/talk.h"
#include "files/tree/file_info.h"
#include "files/view_window.h"
#include "platform/files.h"
#include "platform/qt_text.h"
#include "platform/text.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace files {

namespace {

// One write may take fewer bytes than asked: of 65536, 40000 may go first, and the loop sends the
// other 25536. On false, errno still holds the write error that CopyFileSafely turns into its
// reason, so nothing that could change errno may come before that return.
bool writeAll(int fd, const char* p, std::size_t n)
{
    while (n > 0) {
        const ssize_t w = ::write(fd, p, n);
        if (w < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        p += w;
        n -= static_cast<std::size_t>(w);
    }
    return true;
}

// `why`, the system's reason when a copy was tried, goes on a line of its own.
void reportFailure(const std::string& from, const std::string& to, const std::string& why = {})
{
    tell("error copying:\r\n" + from + "\r\nTO\r\n" + to + (why.empty() ? std::string() : "\r\n" + why));
}

// A name taken from a list may only name a file in the target folder.
bool plainFileName(const std::string& name)
{
    return !name.empty() && name != "." && name != ".." && name.find('/') == std::string::npos;
}

// copyRows counts Copied; a Pair waits in the overwrite list, and a Skipped row has already been
// told to the user.
enum class RowResult { Copied, Pair, Skipped, Cancelled };

RowResult copyOneRow(OverwriteList& list, const std::string& source, const std::string& destination,
                     const std::string& name)
{
    // Tested first, so a file that would land on itself is neither listed as a pair nor copied.
    if (SameFile(source, destination)) {
        tell("source and destination files are same, copying ignored");
        return RowResult::Skipped;
    }
    if (!plainFileName(name)) {
        reportFailure(source, destination);
        return RowResult::Skipped;
    }
    // An existing destination of 0 bytes counts as free and is replaced at once; from 1 byte up
    // the user has to decide.
    if (SafeFileLen(destination) > 0) {
        AddOverwritePair(list, destination, FormatSize(static_cast<double>(SafeFileLen(destination))),
                         FileTimeText(destination, 1), source,
                         FormatSize(static_cast<double>(SafeFileLen(source))), FileTimeText(source, 1));
        return RowResult::Pair;
    }
    if (std::string why; !CopyFileSafely(source, destination, &why)) {
        talk().busyPointer(false);
        reportFailure(source, destination, why);
        return RowResult::Skipped;
    }
    return RowResult::Copied;
}

// `folder` is changed for the caller too: "/tmp/out" comes back as "/tmp/out/". destinationOf gets
// the row, its running number and the source path, and returns a bare file name.
template <typename DestinationOf>
void copyRows(Session& s, std::string& folder, int firstRow, int lastRow, DestinationOf destinationOf)
{
    talk().busyPointer(true);
    if (folder.empty() || folder.back() != '/')
        folder += "/";
    ResetOverwriteList(s.overwrites);
    StartLongWork();
    const platform::GridModel& basket = s.basket.grid;
    int copied = 0;
    int counter = 0;
    for (int r = firstRow; r <= lastRow; ++r) {
        // A cancel stops between two files, never inside one. Copies already made stay, and
        // neither the count nor the overwrite window is shown.
        if (PollCancel()) {
            talk().busyPointer(false);
            return;
        }
        // Counts positions in the range, not successes: if the second of three rows fails, the
        // third still gets number 3.
        ++counter;
        if (r < 1 || r >= basket.rows())
            continue;
        const std::string source = platform::ss(basket.text(r, 0));
        const std::string name = destinationOf(r, counter, source);
        if (copyOneRow(s.overwrites, source, folder + name, name) == RowResult::Copied)
            ++copied;
    }
    talk().busyPointer(false);
    // More than the header row means at least one pair; the window then takes the place of the
    // count message.
    if (s.overwrites.grid.rows() > 1) {
        if (s.overwrites.openWindow)
            s.overwrites.openWindow();
    } else if (copied > 0) {
        tell(platform::numberText(copied) + " files copied to:\r\n" + folder);
    }
}

void setPairFlag(platform::GridModel& g, int row, const std::string& flag)
{
    // Pairs sit in rows 1-2, 3-4 and so on, so an even row's partner is above it and an odd row's
    // below: row 4 gives 3, row 3 gives 4.
    const int partner = row % 2 == 0 ? row - 1 : row + 1;
    g.setText(row, 1, platform::qs(flag));
    if (partner >= 1 && partner < g.rows())
        g.setText(partner, 1, platform::qs(flag));
}

} // namespace

platform::GridModel emptyOverwriteGrid()
{
    platform::GridModel g(2, 5, 1, 0);
    g.formatString("<No   |OverWrite?|>Size              |>LastUpdated                  |"
                   "Name (destination,source)           ");
    // Drops the empty data row: an empty list has rows() == 1, which pairs() and copyRows rely on.
    g.setRows(1);
    return g;
}

void ResetOverwriteList(OverwriteList& list)
{
    platform::GridModel& g = list.grid;
    g.setRows(1);
    for (int c = 0; c < 5; ++c)
        g.setMergeCol(c, true);
}

bool SameFile(const std::string& a, const std::string& b)
{
    // Equal text counts as the same file even when nothing exists there.
    if (a == b)
        return true;
    std::error_code ec;
    // A destination that does not exist yet cannot be the source, and equivalent() would report an
    // error for it.
    if (!fs::exists(a, ec) || !fs::exists(b, ec))
        return false;
    return fs::equivalent(a, b, ec) && !ec;
}

// Reads the source into a temporary file, gives that file the source's mode and times, flushes it,
// and only then renames it over `to`. Each failing step records its reason before later calls can
// overwrite errno.
bool CopyFileSafely(const std::string& from, const std::string& to, std::string* why)
{
    auto fail = [&](const std::string& reason) {
        if (why)
            *why = reason;
        return false;
    };
    if (SameFile(from, to))
        return fail("source and destination are one file");
    const int in = ::open(from.c_str(), O_RDONLY | O_CLOEXEC);
    if (in < 0)
        return fail(std::strerror(errno));
    struct stat st {};
    // A folder can be opened for reading as well, so the type is checked here. Asking the open
    // descriptor also ties the mode and times used below to the very file being read.
    if (::fstat(in, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(in);
        return fail("not a file");
    }
    const platform::TemporaryFile made = platform::makeTemporaryFile(to);
    const int out = made.fd;
    const std::string& tmp = made.path;
    if (out < 0) {
        const std::string reason = std::strerror(made.errnum);
        ::close(in);
        return fail(reason);
    }
    bool ok = true;
    std::string reason;
    char buf[1 << 16];
    for (;;) {
        const ssize_t n = ::read(in, buf, sizeof buf);
        if (n == 0)
            break;
        if (n < 0) {
            if (errno == EINTR)
                continue;
            ok = false;
            reason = std::strerror(errno);
            break;
        }
        if (!writeAll(out, buf, static_cast<std::size_t>(n))) {
            ok = false;
            reason = std::strerror(errno);
            break;
        }
    }
    // The times are set after the last write, because writing would move the modification time
    // again. The flush comes before the rename, so the final name does not point at data that has
    // not reached the disk.
    if (ok) {
        ::fchmod(out, st.st_mode & 07777);
        const struct timespec times[2] = {st.st_atim, st.st_mtim};
        ::futimens(out, times);
        if (::fsync(out) != 0) {
            ok = false;
            reason = std::strerror(errno);
        }
    }
    ::close(in);
    // Renamed or removed while its lock still holds it.
    if (ok && ::rename(tmp.c_str(), to.c_str()) != 0) {
        ok = false;
        reason = std::strerror(errno);
    }
    // After a successful rename the temporary name is gone; only a failed copy has one to remove.
    if (!ok)
        ::unlink(tmp.c_str());
    if (::close(out) != 0 && ok) {
        ok = false;
        reason = std::strerror(errno);
    }
    return ok ? true : fail(reason);
}

void AddOverwritePair(OverwriteList& list, const std::string& destination, const std::string& destinationSize,
                      const std::string& destinationTime, const std::string& source,
                      const std::string& sourceSize, const std::string& sourceTime)
{
    platform::GridModel& g = list.grid;
    // Both rows share the number: with 1 row in the grid the pair is 1, with 3 rows it is 2. The
    // destination must be added first, since CopyMarkedPairs takes the odd row as the target.
    const std::string number = platform::numberText(g.rows() / 2 + 1);
    g.addItem(platform::qs(number + "\tNo\t" + destinationSize + "\t" + destinationTime + "\t" + destination));
    g.addItem(platform::qs(number + "\tNo\t" + sourceSize + "\t" + sourceTime + "\t" + source));
}

std::string NextVersionName(const std::string& folder, const std::string& name)
{
    // The version goes into the file name, never into a folder on the path.
    const auto slash = name.rfind('/');
    const std::size_t nameStart = slash == std::string::npos ? 0 : slash + 1;
    auto dot = name.rfind('.');
    // A dot before the last slash belongs to a folder: "/a.b/notes" has no extension and becomes
    // "/a.b/notes;01".
    if (dot == std::string::npos || dot < nameStart)
        dot = name.size();
    const std::string tail = name.substr(dot);
    // Looks for the ";" only before the extension. In "report;07.txt" it is at 6 and the dot at 9,
    // giving head "report;", digits "07" and tail ".txt".
    const auto semi = name.rfind(';', dot == 0 ? 0 : dot - 1);
    std::string head;
    int version = 0;
    if (semi != std::string::npos && semi >= nameStart && semi < dot) {
        head = name.substr(0, semi + 1);
        const std::string digits = name.substr(semi + 1, dot - semi - 1);
        std::size_t k = 0;
        while (k < digits.size() && digits[k] >= '0' && digits[k] <= '9')
            ++k;
        // At most six digits are converted, so a long run of digits cannot overflow stoi; no
        // leading digits count as version 0.
        version = k ? std::stoi(digits.substr(0, std::min<std::size_t>(k, 6))) : 0;
    } else {
        head = name.substr(0, dot) + ";";
    }
    // Numbers wrap from 99 to 1, so 99 tries test each version once, wherever the count starts.
    for (int tries = 0; tries < 99; ++tries) {
        ++version;
        if (version >= 100 || version < 1)
            version = 1;
        char two[8];
        std::snprintf(two, sizeof two, "%02d", version);
        const std::string candidate = head + two + tail;
        if (!FileExists(folder + candidate))
            return candidate;
    }
    return {};
}

void CopyFileSet(Session& s, std::string& folder, int firstRow, int lastRow)
{
    const platform::GridModel& basket = s.basket.grid;
    // Two entries "x/a.txt" and "y/a.txt" both become "a.txt"; the second then meets the first
    // one's copy and, unless that is empty, is listed as a pair.
    copyRows(s, folder, firstRow, lastRow, [&](int row, int, const std::string&) {
        std::string name = platform::ss(basket.text(row, 1));
        const auto slash = name.rfind('/');
        if (slash != std::string::npos)
            name = name.substr(slash + 1); // an archive entry in a sub-folder of its archive
        return name;
    });
}

void TimestampCopyFileSet(Session& s, std::string& folder, int firstRow, int lastRow)
{
    // The running number keeps files with equal stamps apart. The extension comes from the path on
    // disk, not from the name in column 1, and a single blank is treated as no extension.
    copyRows(s, folder, firstRow, lastRow, [](int, int counter, const std::string& source) {
        std::string ext = GetExtension(FileNameOf(source));
        if (ext == " ")
            ext.clear();
        return CreationStamp(source) + "-" + platform::formatNumber(counter, "000") + ext;
    });
}

void ClickOverwriteCell(OverwriteList& list, int row, int col)
{
    platform::GridModel& g = list.grid;
    if (col != 1 || row < 1 || row >= g.rows())
        return;
    setPairFlag(g, row, g.text(row, 1) == "No" ? "Yes" : "No");
}

void FlipAllOverwriteFlags(OverwriteList& list)
{
    platform::GridModel& g = list.grid;
    if (g.rows() < 2)
        return;
    // Row 1 decides for the whole list, so mixed flags become uniform: No in row 1 and Yes in row
    // 3 turn every row to Yes.
    const QString flag = g.text(1, 1) == "No" ? QStringLiteral("Yes") : QStringLiteral("No");
    for (int r = 1; r < g.rows(); ++r)
        g.setText(r, 1, flag);
}

bool CopyMarkedPairs(OverwriteList& list)
{
    platform::GridModel& g = list.grid;
    talk().busyPointer(true);
    int marked = 0;
    // Steps over destination rows only; both rows of a pair carry the same flag, so one look per
    // pair is enough.
    for (int r = 1; r + 1 < g.rows(); r += 2)
        if (g.text(r, 1) == "Yes")
            ++marked;
    if (marked == 0) {
        talk().busyPointer(false);
        tell("nothing marked Yes to copy");
        return false;
    }
    int copied = 0;
    for (int r = 1; r + 1 < g.rows(); r += 2) {
        if (g.text(r, 1) != "Yes")
            continue;
        const std::string destination = platform::ss(g.text(r, 4));
        const std::string source = platform::ss(g.text(r + 1, 4));
        std::string target = destination;
        if (list.useNextVersion) {
            // The destination is already a full path, so the folder part is empty.
            target = NextVersionName("", destination);
            if (target.empty())
                continue; // every version taken: this pair is not copied
        }
        // A pair that fails is left out of the count; one success is enough to return true.
        if (CopyFileSafely(source, target))
            ++copied;
    }
    talk().busyPointer(false);
    if (copied == 0) {
        tell("no files copied");
        return false;
    }
    tell(platform::numberText(copied) + " files copied");
    return true;
}

} // namespace files
