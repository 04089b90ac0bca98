// Files as the programs use them: line-by-line Windows-1252 text (any line end
// read, CR LF written), case-insensitive name lookup inside a folder, atomic
// rewrites, comma-and-quote item lines and CSV records, print-zone lines,
// fixed-size record files, advisory locks, and the program and current
// folders. Std-only.
#pragma once

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <initializer_list>
#include <memory>
#include <optional>
#include <span>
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
// A folder's text ending in "/", the way the programs join a name to it:
// "a" -> "a/"; one that ends in "/" stays, and so does an empty text (no
// folder is not the root).
std::string withSlash(std::string_view folder);

// Raw bytes; nullopt when the file cannot be read.
std::optional<std::string> readBytes(const fs::path& path);
// readBytes() of a name already looked up: the name is opened as it stands.
std::optional<std::string> readNamedBytes(const fs::path& path);
// At most `maxBytes` from the start of a regular file, with the file's whole
// size, so the start of a file of any size can be shown without reading the
// rest. cut() says bytes were left unread: a read that reaches the end of the
// file before the size the system stated (a /sys file states 4 Kb and holds
// a line) is whole, and its size is what it held. nullopt when the file cannot be read, with the reason in `why`
// when given ("Permission denied", "it is a folder"). Something other than a
// regular file (a folder, a pipe, a device) is refused without waiting on it.
struct FileStart {
    std::string bytes;
    std::uint64_t size = 0;
    bool cut() const { return size > bytes.size(); }
};
std::optional<FileStart> readStart(const fs::path& path, std::size_t maxBytes, std::string* why = nullptr);
// Why a rewrite did not happen. Every rewrite is refused, before anything is
// made, over a file the user made read-only (no write bit, whoever runs the
// program), over something that is not a regular file, over the running
// program itself, and over a file whose last read found it damaged and that
// was not set aside since (markDamaged). A rewrite of one of the program's own
// files (OwnFile::write) or an append is refused over any program as well.
enum class WriteError {
    None,
    ReadOnlyFile,       // the file has no write permission
    FolderNotWritable,  // no temporary file can be made beside it
    NotAFile,           // a folder or another non-file stands in its place
    ProgramFile,        // the running program; for its own files also any program, library or executable
    DamagedNotSetAside, // its last read was damaged and it is still there
    Failed,             // the write or its read-back failed (errnum says why)
};
struct WriteResult {
    WriteError error = WriteError::None;
    int errnum = 0;
    explicit operator bool() const { return error == WriteError::None; }
    // What went wrong in a few plain words ("the file is read-only"), in the
    // system's own words where the system gave the cause ("No space left on
    // device", in the user's locale); empty when written.
    std::string reason() const;
};
// Writes to a temporary file in the same folder (makeTemporaryFile), flushes
// it to disk, reads it back to check, then renames it over `path`. On any
// failure the old file is left whole. Leftovers of this file's earlier
// interrupted writes are removed first (removeWriteLeftovers). For a file the
// user chose: of programs it refuses only the running one, as every file on
// some mounts carries an execute bit; the program's own files go through
// OwnFile::write.
WriteResult writeFileAtomic(const fs::path& path, std::string_view bytes);
WriteResult writeAtomic(const fs::path& path, std::string_view bytes); // writeFileAtomic

// The same rewrite written as it goes, for a file too large to build in
// memory first (a whole listing's export): the same refusals, temporary file
// and rename, the read-back checked against a checksum of what was given.
// Nothing replaces `path` until finish() succeeds; a writer left unfinished,
// or one whose write failed, removes its temporary file and the old file
// stays whole. `programsOwnFile` refuses any program too (OwnFile::write).
class StreamedWrite {
public:
    explicit StreamedWrite(const fs::path& path, bool programsOwnFile = false);
    ~StreamedWrite();
    StreamedWrite(const StreamedWrite&) = delete;
    StreamedWrite& operator=(const StreamedWrite&) = delete;
    // False once the rewrite was refused or a write failed (finish says why).
    bool write(std::string_view bytes);
    WriteResult finish();

private:
    struct State;
    std::unique_ptr<State> s_;
};

// A temporary file beside `target`, for a rewrite renamed over it: named
// ".<name>.~partial~" and eight letters or digits, a name no user picks (the
// name cut to 200 bytes, so the whole stays within the system's 255). It is
// locked before any other process can see it, and stays locked while `fd` is
// open, so no cleaner takes it for debris: rename it into place, or remove
// it, before closing `fd`. `fd` is -1 and `errnum` says why when none could
// be made.
struct TemporaryFile {
    int fd = -1;
    std::string path;
    int errnum = 0;
};
TemporaryFile makeTemporaryFile(const fs::path& target);

// The temporary files an interrupted rewrite of `path` left in its folder,
// removed when no process holds them and they were last written minutes
// ago. Nothing of another name is touched, nor anything in a folder the user
// may not write (userMayWrite). Gives how many were removed.
int removeWriteLeftovers(const fs::path& path);

// Whether the user may change `path`: its permission bits say so. Root, whom
// the bits do not stop, is held to them too, so a file or folder the user made
// read-only stays read-only for every program of the suite.
bool userMayWrite(const fs::path& path);

// Damage marks, process-wide, keyed by the file's resolved path: a file whose
// content a reader refused is marked until it is set aside (keepDamagedFile)
// or read again; writeFileAtomic refuses to write over a marked file.
void markDamaged(const fs::path& path);
bool isMarkedDamaged(const fs::path& path);

// A data file named inside another file (a list, a profile, a map): its base
// name resolved without regard to case in `folder`. Nothing when the name is
// empty or names a folder, a program or library (ELF, "#!" script, ".so"), a
// file with an execute bit, or a file whose content was refused (marked
// damaged): such a name is never read as data, and is written only through
// OwnFile::write, which refuses the same programs should one appear there since.
std::optional<fs::path> dataFileNamed(const fs::path& folder, std::string_view nameFromFile);

// One of the program's own files (settings, scores, records, top-ten lists,
// profiles, pointer files, picture and word lists), found without regard to
// case in its folder. read() says what stands there; a caller whose reader
// refuses the bytes calls damaged(reason), after which nothing may be written
// there until the file is set aside (setDamagedFileAside in platform/dialogs,
// or setAside here); write() says why it refused or failed, and never writes
// over a program (ELF or "#!"), a library (".so") or a file with an execute bit.
enum class OwnFileState { Whole, Missing, Damaged, Unreadable, Folder };
struct OwnFileRead {
    OwnFileState state = OwnFileState::Missing;
    std::string bytes;  // the whole file when Whole
    std::string reason; // printable: what is wrong, when not Whole or Missing
    bool whole() const { return state == OwnFileState::Whole; }
    bool missing() const { return state == OwnFileState::Missing; }
    // Something stands there that must not be written over until set aside.
    bool inTheWay() const { return !whole() && !missing(); }
};
class OwnFile {
public:
    // Files larger than this are taken as damaged, not read into memory.
    static constexpr std::size_t kMaxBytes = std::size_t{64} << 20;

    explicit OwnFile(fs::path path);
    OwnFile(const fs::path& folder, std::string_view name);
    // The path as it is on disk (an existing spelling kept) or as given.
    const fs::path& path() const { return path_; }
    std::string name() const { return path_.filename().string(); }

    // Reads the whole file; removes leftovers of interrupted writes first.
    // Anything in the way (unreadable, too large, a folder) is marked damaged.
    OwnFileRead read() const;
    // The reader refused what read() gave: marks the file damaged.
    void damaged() const;
    // Moves the file aside as "<name>.damaged" (numbered); gives the new path.
    std::optional<fs::path> setAside() const;
    WriteResult write(std::string_view bytes) const;

private:
    fs::path path_;
};

// A user's file that cannot be read whole is kept, never overwritten unseen:
// the regular file at `path` (found without regard to case) is renamed to
// "<name>.damaged" in its folder, or "<name>.damaged.2", ".3", ... when an
// earlier one is there (an earlier one is never replaced). Gives the kept
// path; nullopt when there is no regular file there or it could not be moved,
// in which case the caller must not write over it either.
std::optional<fs::path> keepDamagedFile(const fs::path& path);

// Bytes from a file made safe to show in a message: UTF-8 text passes, any
// control character, line or paragraph separator, or byte that is not valid
// UTF-8 becomes '?' (so the text stays on one line), and more
// than `maxChars` characters are cut and end in "...".
std::string printableText(std::string_view bytes, std::size_t maxChars = 40);

// Text lines from Windows-1252 bytes as UTF-8, accepting CR LF, LF or CR ends.
// A final line without an end is kept; an empty file gives no lines.
std::vector<std::string> splitLines(std::string_view bytes);
// The same lines with their bytes as they are (scrambled or hex lines).
std::vector<std::string> splitRawLines(std::string_view bytes);

// The lines splitLines gives, held in one block of text with a view of each:
// for a reader that looks at a file's lines and keeps only what it parses,
// so a file of many lines costs two allocations, not one a line. Neither
// copied nor moved, as the views point into the block.
class TextLines {
public:
    explicit TextLines(std::string_view bytes);
    TextLines(const TextLines&) = delete;
    TextLines& operator=(const TextLines&) = delete;

    std::span<const std::string_view> lines() const { return lines_; }

private:
    std::string text_;
    std::vector<std::string_view> lines_;
};
// Views of lines held elsewhere, for a reader of views; valid while they are.
std::vector<std::string_view> lineViews(std::span<const std::string> lines);
// Calls `take` with each of those lines in place, copying nothing.
template <class Take>
void forEachRawLine(std::string_view bytes, Take&& take)
{
    if (bytes.empty())
        return;
    // The next CR and the next LF are each looked for once past the last one
    // found, by the library's byte search rather than a test per byte.
    const char* const end = bytes.data() + bytes.size();
    const auto next = [end](const char* from, char c) {
        const void* at = std::memchr(from, c, static_cast<std::size_t>(end - from));
        return at ? static_cast<const char*>(at) : end;
    };
    const char* start = bytes.data();
    const char* cr = next(start, '\r');
    const char* lf = next(start, '\n');
    for (;;) {
        const char* stop = cr < lf ? cr : lf;
        if (stop == end)
            break;
        take(std::string_view(start, static_cast<std::size_t>(stop - start)));
        start = stop + 1;
        if (*stop == '\r' && start < end && *start == '\n')
            ++start; // CR LF ends one line
        if (start == end)
            return;
        if (cr < start)
            cr = next(start, '\r');
        if (lf < start)
            lf = next(start, '\n');
    }
    take(std::string_view(start, static_cast<std::size_t>(end - start)));
}
std::optional<std::vector<std::string>> readLines(const fs::path& path);
// Each line converted to Windows-1252 and ended with CR LF; written atomically.
WriteResult writeLines(const fs::path& path, const std::vector<std::string>& lines);
std::string joinLines(const std::vector<std::string>& lines); // UTF-8 in, cp1252 CR LF bytes out
// Text files in the encodings people have (decodeUserText: byte-order marks,
// valid UTF-8, else Windows-1252), written so that no character is lost:
// Windows-1252 when every line fits (joinLines' bytes), else UTF-8 after
// kUtf8Bom; CR LF ends, written atomically.
//
// A name is bytes, and one whose bytes are not UTF-8 (a Latin-1 name from an
// old disk) fits neither form. The rule for it: in a file that starts with
// kUtf8Bom, every byte that is not part of valid UTF-8 stands for itself.
// joinTextLines writes such a line after the mark with its bytes as they
// are, and decodeTextFile gives them back as they were, so the same bytes
// come back; no escape character is needed, so no text the older writers
// put in a file (Windows-1252, or UTF-8 after the mark) reads differently.
// Every file of the suite's own that holds a path or a name (settings and
// pointer files, lists, baskets, exports) is written by joinTextLines and
// read by decodeTextFile / splitTextLines.
std::optional<std::vector<std::string>> readTextLines(const fs::path& path);
std::string joinTextLines(const std::vector<std::string>& lines);
// The text of such a file: after kUtf8Bom its bytes as they are, else as
// decodeUserText reads it (a UTF-16 mark, valid UTF-8, else Windows-1252).
std::string decodeTextFile(std::string_view bytes);
// Its lines, with any line end (splitRawLines of decodeTextFile).
std::vector<std::string> splitTextLines(std::string_view bytes);
WriteResult writeTextLines(const fs::path& path, const std::vector<std::string>& lines);
// joinTextLines' choice learnt one line at a time, so lines too many to hold
// together are written in the same form: every line passes through add()
// before the first is written (TextLinesWrite).
class TextLinesForm {
public:
    void add(std::string_view line);
    bool codePage() const { return codePage_; } // Windows-1252; else UTF-8 after kUtf8Bom
private:
    bool codePage_ = true;
};
// One line in that form with its CR LF, appended to `out`.
void appendTextLine(std::string& out, std::string_view line, bool codePage);
// Lines written as they come, in the form chosen before the first, through
// a StreamedWrite; at most kBufferBytes are held at a time.
class TextLinesWrite {
public:
    static constexpr std::size_t kBufferBytes = std::size_t{1} << 16;
    TextLinesWrite(const fs::path& path, bool codePage);
    bool line(std::string_view text); // false once the write failed
    WriteResult finish();

private:
    StreamedWrite out_;
    bool codePage_;
    std::string buffer_;
};
// Appends lines (CR LF, Windows-1252) to the end of one of the program's own
// files, creating it. Refused, and nothing written, where its rewrite would be
// refused: a read-only file or folder (whoever runs the program), a folder or
// other non-file in its place, a program, library or executable, a file
// marked damaged. A write that fails part-way (a full disk)
// puts the file back to its old length, or removes the file it made, and
// gives the system's reason.
WriteResult appendLines(const fs::path& path, const std::vector<std::string>& lines);

// Test hook: makes every following rewrite and append stop writing after
// `bytes` bytes of its own and fail with ENOSPC, as a full disk would, so
// tests can interrupt a write half-way; nullopt turns it off.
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
    // Quoted only where a reader would otherwise change it: a comma, a quote,
    // a line end, or a blank or tab at either end.
    static Item field(std::string s);
};
std::string writeItems(const std::vector<Item>& items);
// The same for a line written in place ({a, b, c}), with no list of its own.
std::string writeItems(std::initializer_list<Item> items);

// CSV text: records of the items above, where a quoted item may also hold
// CR and LF; outside quotes CR LF, LF or CR ends a record. A blank line is a
// record of one empty item. Every field writeItems writes reads back as it
// was, whatever it holds. A quoted item still open at the end of the text is
// damage: the records before it are kept and `fault` says where it starts.
struct CsvRecords {
    std::vector<std::vector<std::string>> records;
    std::string fault; // empty when the whole text was read
    bool whole() const { return fault.empty(); }
};
CsvRecords readCsvRecords(std::string_view text);
// A CSV file in the encodings people have (as readTextLines). A file that
// cannot be read or is larger than `maxBytes` gives no records and its
// reason, before anything is read into memory.
inline constexpr std::uint64_t kMaxCsvBytes = std::uint64_t{256} << 20;
CsvRecords readCsvFile(const fs::path& path, std::uint64_t maxBytes = kMaxCsvBytes);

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
    WriteResult write(std::int64_t number, std::string_view bytes); // padded or cut to the size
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
    // The lock of a name already looked up (findFile's answer for it), which
    // is not looked up a second time.
    struct Found {
        const fs::path& path;
    };
    explicit FileLock(Found found, int timeoutMs = 5000);
    ~FileLock();
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;
    bool locked() const { return fd_ >= 0; }

private:
    void lock(const fs::path& target, int timeoutMs);
    int fd_ = -1;
    fs::path lockPath_;
};

// Moves the file, link or folder at `path` (a name's bytes) to the
// desktop's wastebasket, as the freedesktop layout keeps it: the thing under
// files/ and, under info/, "<its name there>.trashinfo" naming where it came
// from (percent-encoded bytes) and when. The user's own wastebasket
// ($XDG_DATA_HOME/Trash) takes what lies on its disk; what lies on another
// disk goes to that disk's ".Trash/<uid>" or ".Trash-<uid>" at its top,
// named there from the top. Nothing is copied: false, with the reason in
// `why`, when it cannot be moved so. A name already in the wastebasket is
// never replaced: a number goes into the new one.
bool moveToTrash(const fs::path& path, std::string* why = nullptr);

} // namespace platform
