// The ZIP central directory reader. Nothing is trusted: the end record must
// account for the file's tail, the directory must lie before it, every
// header must carry its signature and fit the directory, and a damaged
// directory ends the listing after the last whole entry.
#include "files/archive/archive_entry.h"
#include "files/archive/byte_source.h"
#include "files/archive/entry_helpers.h"
#include "platform/text.h"

#include <algorithm>
#include <cstring>

namespace files {

namespace {

constexpr std::uint32_t kEndSig = 0x06054b50;
constexpr std::uint32_t kEnd64Sig = 0x06064b50;
constexpr std::uint32_t kLocator64Sig = 0x07064b50;
constexpr std::uint32_t kHeaderSig = 0x02014b50;
constexpr std::uint32_t kLocalSig = 0x04034b50;
constexpr std::size_t kEndSize = 22;
constexpr std::size_t kCentralHeaderSize = 46;
constexpr std::size_t kLongestTail = kEndSize + 0xFFFF;

bool validUtf8(std::string_view s)
{
    for (std::size_t i = 0; i < s.size();) {
        const unsigned c = static_cast<unsigned char>(s[i]);
        std::size_t extra = 0;
        if (c < 0x80)
            extra = 0;
        else if (c >= 0xC2 && c <= 0xDF)
            extra = 1;
        else if (c >= 0xE0 && c <= 0xEF)
            extra = 2;
        else if (c >= 0xF0 && c <= 0xF4)
            extra = 3;
        else
            return false;
        if (s.size() - i - 1 < extra)
            return false;
        for (std::size_t k = 1; k <= extra; ++k)
            if ((static_cast<unsigned char>(s[i + k]) >> 6) != 2)
                return false;
        i += extra + 1;
    }
    return true;
}

// Names are UTF-8 when the entry says so or when they read as UTF-8 (what
// tools on this system write); otherwise the old single-byte code page.
std::string decodeName(const std::string& raw, bool utf8Flag)
{
    if (utf8Flag || validUtf8(raw))
        return raw;
    return platform::fromCp1252(raw);
}

struct EndRecord {
    std::uint64_t position = 0;   // of the end record in the file
    std::uint64_t entries = 0;
    std::uint64_t cdSize = 0;
    std::uint64_t cdOffset = 0;
    bool zip64 = false;
};

bool findEnd(ByteSource& src, EndRecord& end, std::string& problem)
{
    const std::uint64_t size = src.size();
    if (size == 0)
        return false; // an empty file holds nothing to complain of
    // With no end record, an archive's first entry tells a cut-short archive from another kind of file.
    const auto noEnd = [&] {
        unsigned char head[4];
        const bool entryFirst = src.read(0, head, 4) && le32(head) == kLocalSig;
        problem = entryFirst ? "the archive's end record is missing: the file is cut short"
                             : "no ZIP end record was found: the file is not a ZIP archive";
        return false;
    };
    if (size < kEndSize)
        return noEnd();
    const std::uint64_t tailLen = std::min<std::uint64_t>(size, kLongestTail);
    const std::uint64_t tailStart = size - tailLen;
    std::string tail;
    if (!src.readText(tailStart, static_cast<std::size_t>(tailLen), tail)) {
        problem = "the file cannot be read";
        return false;
    }
    const auto* b = reinterpret_cast<const unsigned char*>(tail.data());
    // Last record whose comment ends the file; failing that, the last one whose comment fits.
    std::int64_t exact = -1, fits = -1;
    for (std::int64_t p = static_cast<std::int64_t>(tailLen - kEndSize); p >= 0; --p) {
        if (le32(b + p) != kEndSig)
            continue;
        const std::uint64_t stop = static_cast<std::uint64_t>(p) + kEndSize + le16(b + p + 20);
        if (stop == tailLen) {
            exact = p;
            break;
        }
        if (stop <= tailLen && fits < 0)
            fits = p;
    }
    const std::int64_t p = exact >= 0 ? exact : fits;
    if (p < 0)
        return noEnd();
    const unsigned char* r = b + p;
    end.position = tailStart + static_cast<std::uint64_t>(p);
    end.entries = le16(r + 8);
    end.cdSize = le32(r + 12);
    end.cdOffset = le32(r + 16);
    if (le16(r + 4) != 0 || le16(r + 6) != 0)
        problem = "the archive spans several disks";
    if (end.entries != 0xFFFF && end.cdSize != 0xFFFFFFFF && end.cdOffset != 0xFFFFFFFF)
        return true;
    // ZIP64: the locator stands right before the end record.
    unsigned char loc[20];
    if (end.position < 20 || !src.read(end.position - 20, loc, sizeof loc) || le32(loc) != kLocator64Sig)
        return true; // a plain archive that happens to hold the marker values
    const std::uint64_t at = le64(loc + 8);
    unsigned char rec[56];
    if (at > end.position - 20 || end.position - 20 - at < sizeof rec || !src.read(at, rec, sizeof rec) ||
        le32(rec) != kEnd64Sig) {
        problem = "the ZIP64 end record is damaged";
        return true;
    }
    end.entries = le64(rec + 24);
    end.cdSize = le64(rec + 40);
    end.cdOffset = le64(rec + 48);
    end.position = at; // the directory ends before the ZIP64 record
    end.zip64 = true;
    return true;
}

// Sizes that do not fit 32 bits live in the ZIP64 extra field.
void applyZip64Extra(const std::string& extra, ArchiveEntry& e, bool sizeMarked, bool compMarked)
{
    const auto* b = reinterpret_cast<const unsigned char*>(extra.data());
    std::size_t i = 0;
    while (i + 4 <= extra.size()) {
        const std::uint16_t id = le16(b + i);
        const std::uint16_t len = le16(b + i + 2);
        if (i + 4 + len > extra.size())
            return;
        if (id == 0x0001) {
            std::size_t k = i + 4;
            const std::size_t stop = i + 4 + len;
            if (sizeMarked && k + 8 <= stop) {
                e.size = static_cast<std::int64_t>(le64(b + k) & 0x7FFFFFFFFFFFFFFFULL);
                k += 8;
            }
            if (compMarked && k + 8 <= stop)
                e.packedSize = static_cast<std::int64_t>(le64(b + k) & 0x7FFFFFFFFFFFFFFFULL);
            return;
        }
        i += 4 + len;
    }
}

// The Unicode path extra field holds the UTF-8 name when its CRC matches the stored name.
bool unicodePath(const std::string& extra, const std::string& rawName, std::string& out)
{
    const auto* b = reinterpret_cast<const unsigned char*>(extra.data());
    std::size_t i = 0;
    while (i + 4 <= extra.size()) {
        const std::uint16_t id = le16(b + i);
        const std::uint16_t len = le16(b + i + 2);
        if (i + 4 + len > extra.size())
            return false;
        if (id == 0x7075 && len >= 5 && b[i + 4] == 1 &&
            le32(b + i + 5) == crc32(rawName.data(), rawName.size())) {
            out.assign(extra, i + 9, len - 5);
            return validUtf8(out);
        }
        i += 4 + len;
    }
    return false;
}

} // namespace

DirectoryListing readZipDirectory(ByteSource& src)
{
    DirectoryListing out;
    EndRecord end;
    if (!findEnd(src, end, out.problem))
        return out;
    out.recognised = true;

    // A prefix before the archive (a self-extractor stub) moves every offset.
    std::uint64_t cdOffset = end.cdOffset;
    unsigned char sig[4];
    const bool atStated = cdOffset <= end.position && src.read(cdOffset, sig, 4) && le32(sig) == kHeaderSig;
    if (!atStated && end.cdSize <= end.position) {
        const std::uint64_t moved = end.position - end.cdSize;
        if (moved > cdOffset && src.read(moved, sig, 4) && le32(sig) == kHeaderSig)
            cdOffset = moved;
    }
    if (cdOffset > end.position || end.cdSize > end.position - cdOffset) {
        if (end.entries > 0)
            out.problem = "the archive's directory lies outside the file";
        return out;
    }
    if (end.entries == 0)
        return out;
    std::string cd;
    if (!src.readText(cdOffset, static_cast<std::size_t>(end.cdSize), cd)) {
        out.problem = "the archive's directory cannot be read";
        return out;
    }
    const auto* b = reinterpret_cast<const unsigned char*>(cd.data());
    out.entries.reserve(static_cast<std::size_t>(std::min<std::uint64_t>(end.entries, cd.size() / kCentralHeaderSize)));
    std::size_t pos = 0;
    for (std::uint64_t n = 1; n <= end.entries; ++n) {
        if (cd.size() - pos < kCentralHeaderSize || le32(b + pos) != kHeaderSig)
            break;
        const unsigned char* h = b + pos;
        const std::size_t nameLen = le16(h + 28), extraLen = le16(h + 30), commentLen = le16(h + 32);
        if (cd.size() - pos - kCentralHeaderSize < nameLen + extraLen + commentLen)
            break;
        ArchiveEntry e;
        e.index = static_cast<std::int64_t>(n);
        e.kind = ArchiveKind::Zip;
        e.flags = le16(h + 8);
        e.method = le16(h + 10);
        e.modified = DosTimeToDate(le16(h + 14), le16(h + 12));
        e.crc = le32(h + 16);
        e.packedSize = le32(h + 20);
        e.size = le32(h + 24);
        e.attributes = le32(h + 38);
        const std::string raw(cd, pos + kCentralHeaderSize, nameLen);
        const std::string extra(cd, pos + kCentralHeaderSize + nameLen, extraLen);
        const std::string comment(cd, pos + kCentralHeaderSize + nameLen + extraLen, commentLen);
        const bool utf8 = (e.flags & 0x800) != 0;
        applyZip64Extra(extra, e, le32(h + 24) == 0xFFFFFFFF, le32(h + 20) == 0xFFFFFFFF);
        std::string name;
        if (utf8 || !unicodePath(extra, raw, name))
            name = decodeName(raw, utf8);
        SplitPath(name, e.folder, e.name);
        e.comment = decodeName(comment, utf8);
        out.entries.push_back(std::move(e));
        pos += kCentralHeaderSize + nameLen + extraLen + commentLen;
    }
    if (out.entries.size() < end.entries)
        out.problem = "the archive's directory is damaged: " + std::to_string(out.entries.size()) + " of " +
                      std::to_string(end.entries) + " entries could be read";
    return out;
}

} // namespace files
