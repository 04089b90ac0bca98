/*
 * Reads shapes files into targets and edits them as lists of text lines. A record passes through
 * parseRecord both when it is read and before it is appended, so reader and writer keep the same
 * limits. parseShapes turns shown records into box-relative targets and also keeps the raw lines,
 * from which linesWithoutShown builds the shortened file. The functions that take a path wrap
 * these line functions: they find the file, read it whole, change the lines in memory and hand
 * them to the platform's writer.
 */
#include "games/puzzles/tangrams/ShapesFile.h"

#include "platform/files.h"
#include "platform/text.h"

#include <system_error>

namespace tangram {

namespace fs = std::filesystem;

long long fileLength(const fs::path& path)
{
    // The error_code overloads report a failed lookup through ec instead of throwing, so it ends
    // as 0.
    std::error_code ec;
    const fs::path found = platform::findFile(path.parent_path(), path.filename().string());
    if (!fs::is_regular_file(found, ec))
        return 0;
    const auto n = fs::file_size(found, ec);
    if (ec)
        return 0;
    return static_cast<long long>(n);
}

namespace {

// An empty line counts as blank too, since the search then finds nothing.
bool isBlank(const std::string& s)
{
    return s.find_first_not_of(" \t") == std::string::npos;
}

// The record's numbers, or an error text to follow "line N" or "the tangram".
bool parseRecord(const std::string& line, Record& r, std::string& error)
{
    std::size_t start = 0;
    int i = 0;
    while (true) {
        std::size_t comma = line.find(',', start);
        const std::string_view item = std::string_view(line).substr(start, comma == std::string::npos ? std::string::npos : comma - start);
        // Tested before the item is parsed or stored, so a 25th item can never be written past the
        // end of r.
        if (i >= 24) {
            error = " holds more than 24 numbers";
            return false;
        }
        auto v = numberField(item);
        if (!v) {
            error = " holds \"" + std::string(item) + "\" where a number belongs";
            return false;
        }
        // The number and the box corner may be large; piece fields are 16 bits.
        const long long limit = i >= 3 ? 32767 : 1000000000;
        const auto n = platform::numberInRange<long long>(*v, i >= 3 ? -32768 : -limit, limit,
                                                          platform::Rounding::HalfEven);
        if (!n) {
            error = ": " + n.reason;
            return false;
        }
        r[static_cast<std::size_t>(i++)] = *n;
        if (comma == std::string::npos)
            break;
        start = comma + 1;
    }
    if (i != 24) {
        error = " holds " + std::to_string(i) + " numbers, not 24";
        return false;
    }
    // Orientations sit at indexes 3, 6, 9 and so on up to 21, each followed by its piece's x and
    // y. A code must lie from 0 to orientCount(p) - 1, because it later selects the piece's
    // outline.
    for (int p = 0; p < kPieces; ++p) {
        const long long o = r[static_cast<std::size_t>(3 + 3 * p)];
        if (o < 0 || o >= orientCount(p)) {
            error = " gives piece " + std::to_string(p) + " an orientation it does not have";
            return false;
        }
    }
    return true;
}

std::vector<std::string> readFileLines(const fs::path& path, bool& ok)
{
    auto lines = platform::readLines(platform::findFile(path.parent_path(), path.filename().string()));
    // An unreadable file and an empty one both give no lines; ok tells them apart.
    ok = lines.has_value();
    return lines ? *lines : std::vector<std::string>{};
}

// The same lookup as in readFileLines, so a rewrite goes to the file that was read.
fs::path realPath(const fs::path& path)
{
    return platform::findFile(path.parent_path(), path.filename().string());
}

} // namespace

ShapesRead parseShapes(const std::vector<std::string>& lines)
{
    ShapesRead out;
    // Kept before any check, because linesWithoutShown works from these lines and not from the
    // targets.
    out.lines = lines;
    if (lines.size() < 65) {
        out.error = "it has " + std::to_string(lines.size()) + " lines, fewer than the 65 of its header";
        return out;
    }
    for (std::size_t i = 65; i < lines.size(); ++i) {
        if (isBlank(lines[i]))
            continue;
        Record r{};
        std::string why;
        if (!parseRecord(lines[i], r, why)) {
            out.error = "line " + std::to_string(i + 1) + why;
            return out;
        }
        // Hidden records are skipped only after parsing, so a malformed hidden record also refuses
        // the file.
        if (r[0] <= 0)
            continue;
        // Tested before adding: the 500th shown record is taken and a 501st refuses the file.
        // Hidden records do not count.
        if (out.targets.size() >= static_cast<std::size_t>(kMaxTangrams)) {
            out.error = kTooMany;
            return out;
        }
        Target t;
        for (int p = 0; p < kPieces; ++p) {
            t.orient[p] = static_cast<int>(r[static_cast<std::size_t>(3 + 3 * p)]);
            // Subtracting the box corner makes the target independent of where it was saved: box
            // left 35 and piece x 60 give 25. With the corner within a billion and the piece
            // within 16 bits, the difference fits a 32-bit int.
            t.x[p] = static_cast<int>(r[static_cast<std::size_t>(4 + 3 * p)] - r[1]);
            t.y[p] = static_cast<int>(r[static_cast<std::size_t>(5 + 3 * p)] - r[2]);
        }
        out.targets.push_back(t);
    }
    out.ok = true;
    return out;
}

ShapesRead readShapes(const fs::path& path)
{
    bool ok = false;
    auto lines = readFileLines(path, ok);
    if (!ok) {
        ShapesRead out;
        out.error = "it cannot be read";
        return out;
    }
    return parseShapes(lines);
}

std::string recordLine(const Record& r)
{
    std::string s;
    for (std::size_t i = 0; i < r.size(); ++i) {
        if (i)
            s += ',';
        s += std::to_string(r[i]);
    }
    return s;
}

std::vector<std::string> linesWithoutShown(const ShapesRead& read, int shown)
{
    // Needs at least 65 lines, which a successful read guarantees; with fewer, the iterator and
    // the index below would run past the end.
    std::vector<std::string> out(read.lines.begin(), read.lines.begin() + 64);
    out.push_back(platform::trim(read.lines[64]));
    int k = 0;
    for (std::size_t i = 65; i < read.lines.size(); ++i) {
        if (isBlank(read.lines[i]))
            continue;
        Record r{};
        std::string why;
        parseRecord(read.lines[i], r, why); // checked by the read
        if (r[0] <= 0) {
            out.push_back(read.lines[i]); // hidden: kept as it is
            continue;
        }
        // k counts shown records only, in the same order as the targets, so `shown` means the same
        // tangram in both.
        ++k;
        if (k == shown)
            continue;
        // Closes the gap: with shown = 3, records 1 and 2 keep their numbers and the fourth
        // becomes 3.
        r[0] = k < shown ? k : k - 1;
        out.push_back(recordLine(r));
    }
    return out;
}

bool removeShown(const fs::path& path, int shown, std::string* error)
{
    // The whole file must pass the read checks first, since linesWithoutShown ignores the result
    // of its own parsing.
    const ShapesRead read = readShapes(path);
    if (!read.ok) {
        if (error)
            *error = read.error;
        return false;
    }
    if (const platform::WriteResult written = platform::writeLines(realPath(path), linesWithoutShown(read, shown));
        !written) {
        if (error)
            *error = "it could not be written (" + written.reason() + ")";
        return false;
    }
    return true;
}

namespace {

// A record the reader would refuse would make the whole file unreadable.
bool recordReadable(const Record& record, std::string* error)
{
    // Writes the record as text and parses it back, so the test is exactly the reader's and cannot
    // drift from it.
    Record checked{};
    std::string why;
    if (parseRecord(recordLine(record), checked, why))
        return true;
    if (error)
        *error = "the tangram" + why;
    return false;
}

} // namespace

bool appendRecordTo(std::vector<std::string>& lines, const Record& record, std::string* error)
{
    if (!recordReadable(record, error))
        return false;
    // Trailing blank lines go, so the new record directly follows the last one. The size test
    // keeps the 65 header lines even when the section line is blank.
    while (!lines.empty() && lines.size() > 65 && isBlank(lines.back()))
        lines.pop_back();
    lines.push_back(recordLine(record));
    return true;
}

bool appendRecord(const fs::path& path, const Record& record, std::string* error)
{
    // Checked before the file is touched; the same check inside appendRecordTo therefore passes
    // below, and its result needs no test.
    if (!recordReadable(record, error))
        return false;
    bool ok = false;
    auto lines = readFileLines(path, ok);
    if (!ok) {
        if (error)
            *error = "it cannot be read";
        return false;
    }
    appendRecordTo(lines, record, error);
    if (const platform::WriteResult written = platform::writeLines(realPath(path), lines); !written) {
        if (error)
            *error = "it could not be written (" + written.reason() + ")";
        return false;
    }
    return true;
}

bool copyShapes(const fs::path& from, const fs::path& to, std::string* error)
{
    // Copied as bytes and not as lines, so nothing is parsed or normalised and the copy matches
    // the source exactly.
    auto bytes = platform::readBytes(realPath(from));
    if (!bytes) {
        if (error)
            *error = "it cannot be read";
        return false;
    }
    if (const platform::WriteResult written = platform::writeAtomic(realPath(to), *bytes); !written) {
        if (error)
            *error = "the copy could not be written (" + written.reason() + ")";
        return false;
    }
    return true;
}

std::vector<std::string> emptyShapesFile()
{
    std::vector<std::string> lines = makeHeader();
    lines.push_back("0");
    lines.push_back("Tangrams");
    return lines;
}

} // namespace tangram
