// Files as the programs use them: line-by-line Windows-1252 text (any line end
// read, CR LF written), case-insensitive name lookup inside a folder, atomic
// rewrites, comma-and-quote item lines, print-zone lines, fixed-size record
// files, advisory locks, and the program and current folders. Std-only.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace platform {

namespace fs = std::filesystem;

// The folder of the running executable, and the folder the program was started in.
fs::path programFolder();
fs::path currentFolder();
// Overrides programFolder() (tests; nullopt restores).
void setProgramFolder(std::optional<fs::path> folder);

// The existing entry of `folder` whose name equals `name` without regard to
// case (an exact match wins); otherwise folder / name with the given spelling.
fs::path findFile(const fs::path& folder, std::string_view name);
// Resolves a path the same way, one component at a time; "\" counts as a separator.
fs::path resolvePath(const fs::path& base, std::string_view relative);
bool fileExists(const fs::path& path); // a regular file, after case-insensitive lookup

// The two parts of a path held as text, split at its last separator ('/' or
// '\\', both taken as separators, as the programs' stored paths use either):
// folderOf keeps that separator ("a/b/c.txt" -> "a/b/", "/x" -> "/", "C:\\x" ->
// "C:\\") and is empty when there is none; nameOf is the rest. For every path,
// folderOf(p) + nameOf(p) == p. Texts only: nothing is looked up on disk.
std::string folderOf(std::string_view path);
std::string nameOf(std::string_view path);

// Raw bytes; nullopt when the file cannot be read.
std::optional<std::string> readBytes(const fs::path& path);
// At most `maxBytes` from the start of a regular file, with the file's whole
// size, so the start of a file of any size can be shown without reading the
// rest; nullopt when the file cannot be read.
struct FileStart {
    std::string bytes;
    std::uint64_t size = 0;
    bool cut() const { return size > bytes.size(); }
};
std::optional<FileStart> readStart(const fs::path& path, std::size_t maxBytes);
// Writes to a unique temporary file in the same folder, flushes it to disk,
// reads it back to check, then renames it over `path`. On any failure the old
// file is left whole and false is returned.
bool writeAtomic(const fs::path& path, std::string_view bytes);

// A user's file that cannot be read whole is kept, never overwritten unseen:
// the regular file at `path` (found without regard to case) is renamed to
// "<name>.damaged" in its folder, or "<name>.damaged.2", ".3", ... when an
// earlier one is there (an earlier one is never replaced). Gives the kept
// path; nullopt when there is no regular file there or it could not be moved,
// in which case the caller must not write over it either.
std::optional<fs::path> keepDamagedFile(const fs::path& path);

// Bytes from a file made safe to show in a message: UTF-8 text passes, any
// control character or byte that is not valid UTF-8 becomes '?', and more
// than `maxChars` characters are cut and end in "...".
std::string printableText(std::string_view bytes, std::size_t maxChars = 40);

// Text lines from Windows-1252 bytes as UTF-8, accepting CR LF, LF or CR ends.
// A final line without an end is kept; an empty file gives no lines.
std::vector<std::string> splitLines(std::string_view bytes);
// The same lines with their bytes as they are (scrambled or hex lines).
std::vector<std::string> splitRawLines(std::string_view bytes);
std::optional<std::vector<std::string>> readLines(const fs::path& path);
// Each line converted to Windows-1252 and ended with CR LF; written atomically.
bool writeLines(const fs::path& path, const std::vector<std::string>& lines);
std::string joinLines(const std::vector<std::string>& lines); // UTF-8 in, cp1252 CR LF bytes out
// Text files in the encodings people have (decodeUserText: byte-order marks,
// valid UTF-8, else Windows-1252), written so that no character is lost:
// Windows-1252 when every line fits (joinLines' bytes), else UTF-8 after
// kUtf8Bom; CR LF ends, written atomically.
std::optional<std::vector<std::string>> readTextLines(const fs::path& path);
std::string joinTextLines(const std::vector<std::string>& lines);
bool writeTextLines(const fs::path& path, const std::vector<std::string>& lines);
// Appends lines (CR LF, Windows-1252) to the end of a file, creating it.
bool appendLines(const fs::path& path, const std::vector<std::string>& lines);

// Test hook: makes every following writeAtomic stop writing after `bytes`
// bytes, as a full disk would, so tests can interrupt a rewrite half-way;
// nullopt turns it off.
void failAtomicWritesAfter(std::optional<std::size_t> bytes);

// Comma-and-quote item lines (Write # / Input #): texts quoted, numbers bare,
// items separated by commas. Reading accepts quoted or bare items; a quoted
// item may hold commas and ends at the next single quote (an unclosed one
// takes the rest of the line); bare items are trimmed of blanks and tabs.
// n commas give n + 1 items. A quote inside a text is written doubled and
// read back as one, so no text is cut short or changed.
std::vector<std::string> readItems(std::string_view line);
struct Item {
    std::string text;
    bool quoted = true;
    static Item number(double v);
    static Item string(std::string s) { return {std::move(s), true}; }
};
std::string writeItems(const std::vector<Item>& items);

// Numbers laid out in print zones of 14 columns (Print # with commas between):
// each number as numberText gives it (a blank or "-" first, decimals in their
// shortest form) and one blank after it. The n-th starts at column
// 1 + 14 x (n - 1); where a long number before it has run past that column,
// it starts at the first zone boundary at or after the end of that number.
inline constexpr std::size_t kPrintZoneWidth = 14;
std::string zoneLine(const std::vector<double>& numbers);
template <typename... Numbers>
    requires(std::is_arithmetic_v<Numbers> && ...)
std::string zoneLine(Numbers... numbers)
{
    return zoneLine(std::vector<double>{static_cast<double>(numbers)...});
}

// A file of fixed-size records numbered from 1. Reading past the end gives
// nullopt; writing past the end extends the file with zero bytes.
class RecordFile {
public:
    RecordFile(fs::path path, std::size_t recordSize);
    std::optional<std::string> read(std::int64_t number) const;
    bool write(std::int64_t number, std::string_view bytes); // padded or cut to the size
    std::int64_t count() const;                               // whole records in the file
    const fs::path& path() const { return path_; }
    std::size_t recordSize() const { return size_; }

private:
    fs::path path_;
    std::size_t size_;
};

// An exclusive advisory lock (flock on a companion "<name>.lock" file) held for
// the object's lifetime, so two processes never interleave a read-modify-write
// of the same file. locked() is false when the lock could not be had in time.
// The holder removes the companion file as it lets go, so none is left behind;
// a waiter that then finds its file gone locks the new one instead.
class FileLock {
public:
    explicit FileLock(const fs::path& path, int timeoutMs = 5000);
    ~FileLock();
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;
    bool locked() const { return fd_ >= 0; }

private:
    int fd_ = -1;
    fs::path lockPath_;
};

} // namespace platform
