/*
 * Each writer checks its arguments, builds a record from a four-byte header and a body with the
 * low byte first, and passes it to put, which appends it to bytes_ while a file is open.
 * CreateFile has to come first and CloseFile last, since CloseFile adds the end record and writes
 * everything to disk. Arguments are checked before the open state, so a bad argument gives its own
 * error even with no file open.
 */
#include "games/sudoku/window/XlsWorksheet.h"

#include "platform/files.h"
#include "platform/text.h"

#include <cmath>
#include <cstring>
#include <limits>

namespace {

void put16(std::string& out, std::uint16_t v)
{
    out += static_cast<char>(v & 0xFF);
    out += static_cast<char>(v >> 8);
}

void putDouble(std::string& out, double v)
{
    static_assert(sizeof(double) == 8 && std::numeric_limits<double>::is_iec559);
    unsigned char bytes[8];
    std::memcpy(bytes, &v, 8); // the platform is little-endian, as the format
    out.append(reinterpret_cast<const char*>(bytes), 8);
}

std::string header(std::uint16_t record, std::size_t length)
{
    // The length counts the body only, not these four bytes, and it is written before the body
    // exists, so callers must work it out exactly.
    std::string out;
    put16(out, record);
    put16(out, static_cast<std::uint16_t>(length));
    return out;
}

// A row or column number (from 1) as the record's 16-bit field (from 0):
// numbers above 32767 count down from 65536 first, so 32768 itself overflows.
bool cellIndex(int n, std::uint16_t& out)
{
    // Traced: 1 becomes 0; 40000 becomes -25536, then -25537, which is stored as 39999.
    if (n < -32767 || n > 65536) return false;
    int v = n > 32767 ? n - 65536 : n;
    v -= 1;
    if (v < -32768) return false;
    out = static_cast<std::uint16_t>(v);
    return true;
}

} // namespace

XlsWorksheet::~XlsWorksheet()
{
    // An error from this close is lost, so a caller that needs the result calls CloseFile itself.
    if (open_) CloseFile();
}

std::int16_t XlsWorksheet::put(const std::string& bytes)
{
    if (!open_) return ErrBadFile;
    bytes_ += bytes;
    return 0;
}

std::int16_t XlsWorksheet::CreateFile(const std::string& path)
{
    // Cleared first, so that after a failed create the later writers return ErrBadFile.
    open_ = false;
    std::string bof = header(0x0009, 4);
    put16(bof, 2);
    put16(bof, WorksheetType);
    // The file is replaced at once, so a path that cannot be written fails here.
    lastWrite_ = platform::writeAtomic(path, bof);
    if (!lastWrite_) return ErrPathAccess;
    path_ = path;
    bytes_ = bof;
    open_ = true;
    return 0;
}

std::int16_t XlsWorksheet::CloseFile()
{
    if (!open_) return 0;
    // The end record must go in before open_ is cleared, because put refuses a closed file. The
    // records are dropped even when the write fails, so a second CloseFile returns 0 and writes
    // nothing.
    put(header(0x000A, 0));
    open_ = false;
    lastWrite_ = platform::writeAtomic(path_, bytes_);
    bytes_.clear();
    return lastWrite_ ? 0 : ErrPathAccess;
}

std::int16_t XlsWorksheet::WriteValue(int valueType, int cellFont, int alignment, int hiddenLocked, int row, int col,
                                   const Value& value)
{
    // An unknown value type is ignored: nothing is written and 0 is returned.
    if (valueType < 0 || valueType > 2) return 0;
    std::uint16_t r = 0, c = 0;
    if (!cellIndex(row, r) || !cellIndex(col, c)) return ErrOverflow;
    if (hiddenLocked < 0 || hiddenLocked > 255 || cellFont < 0 || cellFont > 255 || alignment < 0 || alignment > 255)
        return ErrOverflow;
    // The common start of a cell record takes 7 bytes: row 2, column 2 and three single bytes.
    // Hence the lengths below: 8 plus the text with its length byte, 9 with a 16-bit integer, 15
    // with a double.
    auto fixed = [&](std::uint16_t record, std::size_t length) {
        std::string out = header(record, length);
        put16(out, r);
        put16(out, c);
        out += static_cast<char>(hiddenLocked);
        out += static_cast<char>(cellFont);
        out += static_cast<char>(alignment);
        return out;
    };
    if (valueType == xlsText) {
        std::string text;
        if (const auto* s = std::get_if<std::string>(&value)) text = platform::toCp1252(*s);
        else text = platform::plainNumberText(std::get<double>(value));
        // The length has one byte in the record, so the limit applies to the converted bytes.
        if (text.size() > 255) return ErrOverflow;
        std::string out = fixed(0x0004, 8 + text.size());
        out += static_cast<char>(text.size());
        if (const std::int16_t e = put(out)) return e;
        return put(text);
    }
    double number = 0;
    if (const auto* d = std::get_if<double>(&value)) {
        number = *d;
    } else {
        const auto read = platform::realNumber(platform::trim(std::get<std::string>(value)));
        if (!read) return ErrTypeMismatch;
        number = *read;
    }
    if (valueType == xlsInteger) {
        const std::int64_t v = platform::roundHalfEven(number);
        // A number outside 16 bits is refused and not turned into a real number record: 40000
        // returns ErrOverflow.
        if (!std::isfinite(number) || v < -32768 || v > 32767) return ErrOverflow;
        std::string out = fixed(0x0002, 9);
        put16(out, static_cast<std::uint16_t>(static_cast<std::int16_t>(v)));
        return put(out);
    }
    std::string out = fixed(0x0003, 15);
    putDouble(out, number);
    return put(out);
}

std::int16_t XlsWorksheet::SetMargin(int marginType, double inches)
{
    if (marginType < 0 || marginType > 0xFFFF) return ErrOverflow;
    // The margin type is itself the record number: xlsLeftMargin, 38, writes record 0x0026.
    std::string out = header(static_cast<std::uint16_t>(marginType), 8);
    putDouble(out, inches);
    return put(out);
}

std::int16_t XlsWorksheet::SetColumnWidth(int firstColumn, int lastColumn, int width)
{
    if (firstColumn < 1 || firstColumn > 256 || lastColumn < 1 || lastColumn > 256 || width < 0 || width > 127)
        return ErrOverflow;
    std::string out = header(0x0024, 4);
    // Columns are single bytes counted from 0, so column 256 is stored as 255. A width of 12 is
    // stored as 3072, and the limit of 127 gives 32512, which still fits 16 bits.
    out += static_cast<char>(firstColumn - 1);
    out += static_cast<char>(lastColumn - 1);
    put16(out, static_cast<std::uint16_t>(width * 256));
    return put(out);
}

std::int16_t XlsWorksheet::textRecord(std::uint16_t record, std::string fixedPart, std::string_view text,
                                   bool lengthIsPartOfFixed)
{
    const std::string bytes = platform::toCp1252(text);
    if (bytes.size() > 255) return ErrOverflow;
    // The 1 is the text's length byte. A font named "Arial" has 4 fixed bytes, so the length is 4
    // + 1 + 5 = 10.
    std::string out = header(record, fixedPart.size() + 1 + bytes.size());
    out += fixedPart;
    if (lengthIsPartOfFixed) out += static_cast<char>(bytes.size());
    if (const std::int16_t e = put(out)) return e;
    return put(bytes);
}

std::int16_t XlsWorksheet::SetFont(std::string_view name, int height, int attributes)
{
    // The height is stored times 20 in 16 bits: 10 becomes 200, and 3276 is the largest that fits.
    if (height < 0 || height * 20 > 0xFFFF || attributes < 0 || attributes > 255) return ErrOverflow;
    std::string fixedPart;
    put16(fixedPart, static_cast<std::uint16_t>(height * 20));
    fixedPart += static_cast<char>(attributes);
    fixedPart += '\0';
    return textRecord(0x0031, fixedPart, name, true);
}

std::int16_t XlsWorksheet::SetHeader(std::string_view text) { return textRecord(0x0014, {}, text, true); }
std::int16_t XlsWorksheet::SetFooter(std::string_view text) { return textRecord(0x0015, {}, text, true); }
std::int16_t XlsWorksheet::SetFilePassword(std::string_view text) { return textRecord(0x002F, {}, text, true); }

void XlsWorksheet::PrintGridLines(bool on)
{
    std::string out = header(0x002B, 2);
    put16(out, on ? 1 : 0);
    put(out);
}

void XlsWorksheet::ProtectSpreadsheet(bool on)
{
    std::string out = header(0x0012, 2);
    put16(out, on ? 1 : 0);
    put(out);
}
