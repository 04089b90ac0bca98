// The cabinet directory reader: header, folder table and file entries, all
// offsets checked against the file; a damaged entry ends the listing after
// the last whole one.
#include "files/archive/archive_entry.h"
#include "files/archive/byte_source.h"
#include "files/archive/entry_helpers.h"
#include "platform/text.h"

#include <vector>

namespace files {

namespace {
constexpr std::size_t kCabHeaderSize = 36;
// The fixed part of a file entry; its NUL-terminated name follows directly.
constexpr std::size_t kFileFixed = 16;
constexpr std::size_t kLongestName = 256; // name bytes including its NUL

// Reads a NUL-terminated text of at most `limit` bytes at `pos`; false when none ends in time.
bool readCString(ByteSource& src, std::uint64_t pos, std::size_t limit, std::string& out)
{
    // A position past the end gives 0 here; the plain subtraction would wrap round to a huge
    // number.
    const std::uint64_t avail = pos <= src.size() ? src.size() - pos : 0;
    // Near the end of the file fewer bytes than the limit are asked for: 10 bytes before the end,
    // 10 and not 256.
    const std::size_t n = static_cast<std::size_t>(std::min<std::uint64_t>(avail, limit));
    std::string buf;
    if (!src.readText(pos, n, buf))
        return false;
    const auto nul = buf.find('\0');
    if (nul == std::string::npos)
        return false;
    out = buf.substr(0, nul);
    return true;
}
} // namespace

// A wrong signature returns with recognised false and no problem text. Once it matches, later
// trouble is reported in problem, beside the entries read so far.
DirectoryListing readCabDirectory(ByteSource& src)
{
    DirectoryListing out;
    unsigned char h[kCabHeaderSize];
    if (!src.read(0, h, kCabHeaderSize) || std::string_view(reinterpret_cast<char*>(h), 4) != "MSCF")
        return out;
    out.recognised = true;
    const std::uint32_t filesAt = le32(h + 16);
    const unsigned folders = le16(h + 26);
    const unsigned files = le16(h + 28);
    const std::uint16_t flags = le16(h + 30);
    // A cabinet without files is valid and gives an empty listing.
    if (files == 0)
        return out;

    // Optional reserve sizes and neighbour cabinet names stand before the folder table.
    std::uint64_t pos = kCabHeaderSize;
    std::size_t folderReserve = 0;
    if (flags & 4) {
        unsigned char r[4];
        if (!src.read(pos, r, 4)) {
            out.problem = "the cabinet header is damaged";
            return out;
        }
        // The first two bytes give the extra header length to jump over, the third the extra bytes
        // after each folder entry. An extra header of 20 bytes moves pos from 36 to 60.
        folderReserve = r[2];
        pos += 4 + le16(r);
    }
    // Each neighbour brings two texts, its cabinet name and its disk name, so flags of 3 mean four
    // texts. They are read only to find where the folder table starts.
    for (int k = 0; k < ((flags & 1) ? 2 : 0) + ((flags & 2) ? 2 : 0); ++k) {
        std::string skipped;
        if (!readCString(src, pos, kLongestName, skipped)) {
            out.problem = "the cabinet header is damaged";
            return out;
        }
        pos += skipped.size() + 1;
    }
    std::vector<int> folderType;
    folderType.reserve(folders);
    for (unsigned f = 0; f < folders; ++f) {
        unsigned char entry[8];
        if (!src.read(pos, entry, 8)) {
            out.problem = "the cabinet's folder table is damaged";
            return out;
        }
        folderType.push_back(le16(entry + 6));
        pos += 8 + folderReserve;
    }

    // The file table is found by the header's offset, not by where the folder table ended.
    pos = filesAt;
    if (pos < kCabHeaderSize) {
        out.problem = "the cabinet's file table lies inside its header";
        return out;
    }
    // The count comes from the file and may be far too large. An entry takes at least 17 bytes, so
    // a file of 1700 bytes reserves at most 100.
    out.entries.reserve(std::min<std::uint64_t>(files, src.size() / (kFileFixed + 1)));
    for (unsigned n = 1; n <= files; ++n) {
        unsigned char fe[kFileFixed];
        std::string raw;
        // Leaves the loop with the whole entries kept; the count test at the end turns the
        // shortfall into a message.
        if (!src.read(pos, fe, kFileFixed) || !readCString(src, pos + kFileFixed, kLongestName, raw))
            break;
        const unsigned folder = le16(fe + 8);
        // Stays 0 only for a cabinet that declares no folders at all; otherwise an unknown folder
        // number ends the listing.
        int method = 0;
        if (folder < folderType.size())
            method = folderType[folder];
        else if ((folder == 0xFFFD || folder == 0xFFFF) && !folderType.empty())
            method = folderType.front(); // continued from the previous cabinet
        else if (folder == 0xFFFE && !folderType.empty())
            method = folderType.back();  // continued into the next cabinet
        else if (!folderType.empty() || folders != 0)
            break;
        ArchiveEntry e;
        e.index = n;
        e.kind = ArchiveKind::Cab;
        e.size = le32(fe);
        e.modified = DosTimeToDate(le16(fe + 10), le16(fe + 12));
        e.attributes = le16(fe + 14);
        e.method = method;
        e.flags = flags;
        // Attribute bit 0x80 marks a name stored as UTF-8; other names are converted from code
        // page 1252.
        const std::string name = (e.attributes & 0x80) ? raw : platform::fromCp1252(raw);
        SplitPath(name, e.folder, e.name);
        out.entries.push_back(std::move(e));
        // Uses the raw length, as conversion can change the number of bytes; the 1 is the NUL.
        pos += kFileFixed + raw.size() + 1;
    }
    if (out.entries.size() < files)
        out.problem = "the cabinet's file table is damaged: " + std::to_string(out.entries.size()) + " of " +
                      std::to_string(files) + " entries could be read";
    return out;
}

} // namespace files
