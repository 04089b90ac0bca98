// The workbook check: the compound file is walked as the library will walk
// it, with every offset, chain and length held against what the file holds,
// then the workbook stream's records and the strings in them.
#include "apps/viewer/view/engine/workbook_check.h"

#include "files/archive/byte_source.h"
#include "platform/files.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <vector>

namespace viewer {

namespace {

// Walks a compound file held in memory to its workbook stream, copies that stream out, then splits
// it into records and measures the strings in them. Each stage of CompoundFile leaves members the
// next one reads: the header gives the sector size and count, these allow the allocation table to
// be loaded, and the table allows the directory and the workbook's chain to be followed. Failures
// inside that class travel as a thrown Refusal and become a text at its one public method. The
// record check returns its text directly instead, and an empty text means nothing was found.
constexpr std::uint32_t kEndOfChain = 0xFFFFFFFE;
// Compared before the sector count in sectorStart, so a marker value such as kEndOfChain is
// refused as a position whatever the file's size.
constexpr std::uint32_t kLastRegularSector = 0xFFFFFFFA;
constexpr std::size_t kHeaderBytes = 512;
constexpr std::size_t kDirectoryEntryBytes = 128;
// The header's own list of table sectors starts at 0x4C (76), and 76 + 109 * 4 = 512, so it ends
// exactly where the header does.
constexpr std::size_t kHeaderAllocationEntries = 109;

const std::string kDamaged = "the workbook is damaged: ";

// Neither this nor u32 checks a bound: the caller must already know that the two or four bytes at
// `at` lie within `b`.
std::uint16_t u16(std::string_view b, std::size_t at)
{
    return files::le16(reinterpret_cast<const unsigned char*>(b.data() + at));
}

std::uint32_t u32(std::string_view b, std::size_t at)
{
    return files::le32(reinterpret_cast<const unsigned char*>(b.data() + at));
}

// A failed step of the check: why, in the user's words.
struct Refusal {
    std::string why;
};

// Holds only a view of the file, so the caller's bytes must outlive the object. The stream it
// hands back is a copy of its own.
class CompoundFile {
public:
    explicit CompoundFile(std::string_view bytes) : bytes_(bytes) {}

    // The workbook stream's bytes, or why there are none.
    std::optional<std::string> workbookStream(std::string& why)
    {
        // The order matters: sectors cannot be placed before the header gives their size, and no
        // chain can be followed before the table is loaded. Every refusal below unwinds to this
        // one handler, so the steps need no return codes.
        try {
            readHeader();
            readAllocation();
            readDirectory();
            return findWorkbook();
        } catch (const Refusal& r) {
            why = r.why;
            return std::nullopt;
        }
    }

private:
    // For damage to something that is a compound file. The two places that find the file to be no
    // workbook at all throw Refusal themselves, to leave out the "damaged" prefix.
    [[noreturn]] static void refuse(const std::string& why) { throw Refusal{kDamaged + why}; }

    void readHeader()
    {
        static constexpr std::string_view kSignature("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8);
        // The size test comes first and covers the whole header, so the fixed offsets read from
        // `bytes_` here and in later steps need no test of their own.
        if (bytes_.size() < kHeaderBytes || bytes_.substr(0, 8) != kSignature)
            throw Refusal{"the file is no workbook: it is not a compound file"};
        if (u16(bytes_, 0x1C) != 0xFFFE)
            refuse("its header gives an unknown byte order");
        const std::uint16_t shift = u16(bytes_, 0x1E);
        if (shift != 9 && shift != 12)
            refuse("its header gives an unknown sector size");
        // A shift of 9 gives 512 bytes and 12 gives 4096. No other size gets past the line above,
        // so dividing by sectorBytes_ or by four is exact later on.
        sectorBytes_ = std::size_t{1} << shift;
        // The exponent 6 means mini sectors of 64 bytes; findWorkbook relies on this when it uses
        // a fixed 64.
        if (u16(bytes_, 0x20) != 6)
            refuse("its header gives an unknown mini sector size");
        miniCutoff_ = u32(bytes_, 0x38);
        // Sectors the file holds whole; the last may be cut short only by
        // bytes no chain needs.
        sectorCount_ = bytes_.size() <= sectorBytes_ ? 0 : (bytes_.size() - sectorBytes_ + sectorBytes_ - 1) / sectorBytes_;
    }

    // Where a sector's bytes begin, or a refusal when the file does not hold it.
    std::size_t sectorStart(std::uint32_t sector, const char* what) const
    {
        if (sector > kLastRegularSector || sector >= sectorCount_)
            refuse(std::string(what) + " lies outside the file");
        // Sector 0 follows the header, which takes up one whole sector, hence the + 1. The sum is
        // done in size_t so that it cannot wrap in 32 bits. Because the sector is below
        // sectorCount_, the result lies before the file's end, and substr in sector() does not
        // throw.
        return (std::size_t{sector} + 1) * sectorBytes_;
    }

    // May return fewer bytes than a sector for the file's last one, so each caller must compare
    // the size with what it needs before reading.
    std::string_view sector(std::uint32_t n, const char* what) const
    {
        const std::size_t at = sectorStart(n, what);
        return bytes_.substr(at, sectorBytes_); // the last may be short
    }

    // Fills table_, where entry n names the sector that follows sector n in its chain. The
    // positions of the table's own sectors are gathered first, from the header and then from the
    // list chain, and the table is read in that order, since an entry's index is its meaning.
    void readAllocation()
    {
        const std::uint32_t tableSectors = u32(bytes_, 0x2C);
        // Bounds the reserve further down by the file's real size, so a false count cannot ask for
        // a huge amount of memory.
        if (tableSectors > sectorCount_)
            refuse("its sector allocation table is larger than the file");
        std::vector<std::uint32_t> tableAt;
        for (std::size_t i = 0; i < kHeaderAllocationEntries && tableAt.size() < tableSectors; ++i)
            tableAt.push_back(u32(bytes_, 0x4C + 4 * i));
        // More table sectors are listed in a chain of their own.
        std::uint32_t next = u32(bytes_, 0x44);
        // The last four bytes of a list sector are the link to the next one: with 512 bytes there
        // are 127 positions, and the link is at 508.
        const std::size_t perSector = sectorBytes_ / 4 - 1;
        std::size_t listSectors = 0;
        while (tableAt.size() < tableSectors) {
            // This chain has no table to mark visited sectors in, so a loop is found by counting:
            // a chain longer than the file has sectors must have repeated one.
            if (++listSectors > sectorCount_)
                refuse("the list of its allocation table's sectors runs in a loop");
            const std::string_view list = sector(next, "a sector of its allocation table's list");
            if (list.size() < sectorBytes_)
                refuse("a sector of its allocation table's list is cut short");
            for (std::size_t i = 0; i < perSector && tableAt.size() < tableSectors; ++i)
                tableAt.push_back(u32(list, 4 * i));
            next = u32(list, 4 * perSector);
        }
        table_.reserve(tableSectors * (sectorBytes_ / 4));
        for (const std::uint32_t at : tableAt) {
            const std::string_view part = sector(at, "a sector of its allocation table");
            if (part.size() < sectorBytes_)
                refuse("a sector of its allocation table is cut short");
            for (std::size_t i = 0; i < sectorBytes_; i += 4)
                table_.push_back(u32(part, i));
        }
    }

    // A chain's sectors in order, from the table given; refused when a link
    // leaves the table, the chain meets itself, or it ends without its end mark.
    static std::vector<std::uint32_t> chain(const std::vector<std::uint32_t>& table, std::uint32_t first,
                                            const char* what)
    {
        std::vector<std::uint32_t> out;
        // One flag for each table entry, so the walk ends after at most table.size() steps even
        // when the links form a loop.
        std::vector<bool> seen(table.size(), false);
        for (std::uint32_t at = first; at != kEndOfChain;) {
            // Also catches the special marks other than the end mark, since they are far larger
            // than the table of any ordinary file. It must come before seen[at] and table[at],
            // which do not check the index.
            if (at >= table.size())
                refuse(std::string("the sector chain of ") + what + " leaves its allocation table");
            if (seen[at])
                refuse(std::string("the sector chain of ") + what + " runs in a loop");
            seen[at] = true;
            out.push_back(at);
            at = table[at];
        }
        return out;
    }

    // A stream's bytes: `size` of them along its chain, which must hold them
    // (no size: the whole chain).
    std::string regularStream(std::uint32_t first, std::optional<std::uint64_t> wanted, const char* what) const
    {
        // An empty stream that starts at the end mark has no sectors and is accepted. The same
        // start with a size above zero gets an empty chain and fails the length test below.
        const std::vector<std::uint32_t> sectors = first == kEndOfChain && wanted.value_or(0) == 0
                                                       ? std::vector<std::uint32_t>()
                                                       : chain(table_, first, what);
        // Without a wanted size every sector of the chain has to be complete, the file's last one
        // included.
        const std::uint64_t size = wanted.value_or(std::uint64_t{sectors.size()} * sectorBytes_);
        // Compared before the reserve, so memory is asked for only up to what the chain could
        // hold.
        if (size > std::uint64_t{sectors.size()} * sectorBytes_)
            refuse(std::string(what) + " is longer than its sector chain");
        std::string out;
        out.reserve(static_cast<std::size_t>(size));
        for (const std::uint32_t s : sectors) {
            if (out.size() >= size)
                break;
            const std::string_view part = sector(s, what);
            // Only the stream's last sector may be used in part: for 1000 bytes in 512-byte
            // sectors this is 512 and then 488. That is why a short sector at the file's end is
            // accepted when the stream needs no more than it has.
            const std::size_t want = std::min<std::uint64_t>(sectorBytes_, size - out.size());
            if (part.size() < want)
                refuse(std::string(what) + " runs past the end of the file");
            out.append(part.substr(0, want));
        }
        return out;
    }

    // The directory has no size to go by here, so its whole chain is read. directory_ is therefore
    // a multiple of the sector size, which 128-byte entries divide evenly.
    void readDirectory()
    {
        directory_ = regularStream(u32(bytes_, 0x30), std::nullopt, "its directory");
    }

    struct Entry {
        std::string name;   // ASCII letters as they stand; others as '?'
        int type = 0;
        std::uint32_t start = 0;
        std::uint64_t size = 0;
    };

    // The index must be below the number of whole entries in directory_; the fixed offsets are
    // then all within the 128 bytes.
    Entry entry(std::size_t i) const
    {
        const std::string_view e = std::string_view(directory_).substr(i * kDirectoryEntryBytes, kDirectoryEntryBytes);
        Entry out;
        out.type = static_cast<unsigned char>(e[0x42]);
        const std::uint16_t nameBytes = u16(e, 0x40);
        if (out.type == 0)
            return out; // an unused entry: nothing in it is read
        if (nameBytes > 64 || nameBytes % 2 != 0)
            refuse("a directory entry's name is longer than its entry");
        // The name's length counts its closing two-byte zero, which the + 2 leaves out: "Workbook"
        // is stored with 18 bytes, and c runs from 0 to 14 for eight characters.
        for (std::size_t c = 0; c + 2 < nameBytes; c += 2) {
            const std::uint16_t ch = u16(e, c);
            out.name.push_back(ch < 0x80 ? static_cast<char>(ch) : '?');
        }
        out.start = u32(e, 0x74);
        out.size = u32(e, 0x78);
        // Large sectors allow the size's upper half.
        if (sectorBytes_ == 4096)
            out.size |= std::uint64_t{u32(e, 0x7C)} << 32;
        return out;
    }

    // Setting bit 0x20 folds ASCII case. This is exact only when `wanted` is made of letters, as
    // both callers' names are; a '?' put in for another character never equals a letter.
    static bool namedAs(const std::string& name, std::string_view wanted)
    {
        if (name.size() != wanted.size())
            return false;
        for (std::size_t i = 0; i < name.size(); ++i)
            if ((name[i] | 0x20) != (wanted[i] | 0x20))
                return false;
        return true;
    }

    // Takes the first matching stream in the order of the directory's entries, without following
    // its tree. From there the bytes come either from ordinary sectors or, for a small stream,
    // through two levels: the root entry's stream, and a second table whose links count 64-byte
    // pieces of it.
    std::string findWorkbook()
    {
        const std::size_t entries = directory_.size() / kDirectoryEntryBytes;
        if (entries == 0)
            refuse("it has no directory");
        const Entry root = entry(0);
        if (root.type != 5)
            refuse("its directory begins with no root entry");
        std::optional<Entry> book;
        for (std::size_t i = 1; i < entries && !book; ++i) {
            const Entry e = entry(i);
            if (e.type == 2 && (namedAs(e.name, "Workbook") || namedAs(e.name, "Book")))
                book = e;
        }
        if (!book)
            throw Refusal{"the file is no workbook: it holds no workbook stream"};
        if (book->size > bytes_.size())
            refuse("its workbook stream is longer than the file");
        // The limit is the header's own, not a fixed one. With 4096, a stream of 4095 bytes is
        // looked for in mini sectors and one of 4096 in ordinary sectors.
        if (book->size >= miniCutoff_)
            return regularStream(book->start, book->size, "its workbook stream");
        // A small stream lies in mini sectors inside the root entry's stream.
        if (root.size > bytes_.size())
            refuse("its mini stream is longer than the file");
        const std::string mini = regularStream(root.start, root.size, "its mini stream");
        const std::uint32_t miniTableSectors = u32(bytes_, 0x40);
        // Keeps the size asked for below in proportion to the file, as for the main table.
        if (miniTableSectors > sectorCount_)
            refuse("its mini allocation table is larger than the file");
        const std::string miniTableBytes =
            regularStream(u32(bytes_, 0x3C), std::uint64_t{miniTableSectors} * sectorBytes_, "its mini allocation table");
        std::vector<std::uint32_t> miniTable;
        for (std::size_t i = 0; i + 4 <= miniTableBytes.size(); i += 4)
            miniTable.push_back(u32(miniTableBytes, i));
        const std::vector<std::uint32_t> sectors =
            book->size == 0 ? std::vector<std::uint32_t>() : chain(miniTable, book->start, "its workbook stream");
        constexpr std::size_t kMini = 64;
        if (book->size > std::uint64_t{sectors.size()} * kMini)
            refuse("its workbook stream is longer than its sector chain");
        std::string out;
        for (const std::uint32_t s : sectors) {
            if (out.size() >= book->size)
                break;
            const std::size_t at = std::size_t{s} * kMini;
            const std::size_t want = std::min<std::uint64_t>(kMini, book->size - out.size());
            // The first half of the test keeps the subtraction from wrapping. For a workbook of
            // 150 bytes the three pieces need 64, 64 and 22 bytes, so the last mini sector need
            // not be complete.
            if (at >= mini.size() || mini.size() - at < want)
                refuse("its workbook stream lies outside its mini stream");
            out.append(mini, at, want);
        }
        return out;
    }

    std::string_view bytes_;
    std::size_t sectorBytes_ = 512;
    std::size_t sectorCount_ = 0;
    std::uint32_t miniCutoff_ = 4096;
    std::vector<std::uint32_t> table_;
    std::string directory_;
};

// Record kinds whose strings are checked.
constexpr std::uint16_t kBof = 0x0809;
constexpr std::uint16_t kContinue = 0x003C;
constexpr std::uint16_t kBoundSheet = 0x0085;
constexpr std::uint16_t kFormat = 0x041E;
constexpr std::uint16_t kLabel = 0x0204;
constexpr std::uint16_t kRichLabel = 0x00D6;
constexpr std::uint16_t kFormulaString = 0x0207;
constexpr std::uint16_t kSharedStrings = 0x00FC;

// `data` points into the stream given to checkRecords and is valid only as long as that stream.
struct Record {
    std::uint16_t type = 0;
    std::string_view data;
};

// Bytes read across a record and the CONTINUE records after it.
class Pieces {
public:
    explicit Pieces(std::vector<std::string_view> pieces) : pieces_(std::move(pieces)) {}

    // Goes on into the next piece with no flags byte between, as numbers and formatting runs need.
    // When a piece is used up exactly, the position moves at once to the start of the next;
    // takeCharacters depends on that. On failure the position and `out` keep what was taken so
    // far.
    bool take(std::size_t n, std::string* out = nullptr)
    {
        while (n > 0) {
            if (piece_ >= pieces_.size())
                return false;
            const std::size_t here = std::min(n, pieces_[piece_].size() - at_);
            if (out)
                out->append(pieces_[piece_].substr(at_, here));
            at_ += here;
            n -= here;
            if (at_ == pieces_[piece_].size()) {
                ++piece_;
                at_ = 0;
            }
        }
        return true;
    }
    // Characters of a string, which begin each new piece with their own flags
    // byte (whether they are one byte or two each), also when the string's
    // header filled the piece before.
    bool takeCharacters(std::size_t count, bool wide)
    {
        // At offset 0 of a later piece the header ended exactly with the piece before, so the
        // characters must start by reading a flags byte. Otherwise the width from the string's
        // header holds for the first stretch.
        bool first = !(at_ == 0 && piece_ > 0);
        while (count > 0) {
            if (!first && at_ == 0) {
                std::string flags;
                if (!take(1, &flags))
                    return false;
                // The width can change in the middle of a string. Ten wide characters with 8 bytes
                // left in the piece take four there; if the next piece's flags byte is 0, the
                // other six take one byte each.
                wide = (flags[0] & 1) != 0;
            }
            first = false;
            if (piece_ >= pieces_.size())
                return false;
            const std::size_t width = wide ? 2 : 1;
            const std::size_t fit = (pieces_[piece_].size() - at_) / width;
            if (fit == 0)
                return false; // a character cut by the piece's end
            const std::size_t here = std::min(count, fit);
            take(here * width);
            count -= here;
            // Characters are still due but the piece is not used up: one odd byte is left, half of
            // a wide character, and a character may not be split between pieces.
            if (count > 0 && at_ != 0)
                return false;
        }
        return true;
    }
    std::uint32_t lastNumber(std::size_t n) const
    {
        std::uint32_t v = 0;
        // Lowest byte first, so 2C 01 gives 0x012C, or 300. The cast to unsigned char keeps a byte
        // above 0x7F from spreading its sign over the higher bits. At most four bytes fit the
        // result.
        for (std::size_t i = 0; i < n; ++i)
            v |= static_cast<std::uint32_t>(static_cast<unsigned char>(last_[i])) << (8 * i);
        return v;
    }
    bool number(std::size_t n, std::uint32_t& v)
    {
        // take appends, so the bytes of the number before must go first.
        last_.clear();
        if (!take(n, &last_))
            return false;
        v = lastNumber(n);
        return true;
    }

private:
    std::vector<std::string_view> pieces_;
    std::size_t piece_ = 0;
    std::size_t at_ = 0;
    std::string last_;
};

// One string of the newer form: its character count in `countBytes`, a
// flags byte, then its runs and extension if flagged.
bool takeString(Pieces& in, std::size_t countBytes)
{
    // runs and extension stay 0 when their flags are unset, and the takes at the end then ask for
    // nothing.
    std::uint32_t count = 0, flags = 0, runs = 0, extension = 0;
    if (!in.number(countBytes, count) || !in.number(1, flags))
        return false;
    if ((flags & 0x08) && !in.number(2, runs))
        return false;
    if ((flags & 0x04) && !in.number(4, extension))
        return false;
    // The two lengths stand before the characters, what they measure after them. A string of 5
    // wide characters with 2 runs and a two-byte count has flags 0x09 and takes 2 + 1 + 2 + 10 + 8
    // = 23 bytes.
    return in.takeCharacters(count, (flags & 1) != 0) && in.take(std::size_t{runs} * 4) &&
           in.take(extension);
}

// One string of the older form: its byte count in `countBytes`, then bytes.
bool takeByteString(Pieces& in, std::size_t countBytes)
{
    std::uint32_t count = 0;
    return in.number(countBytes, count) && in.take(count);
}

// Works in two passes: first the whole stream is cut into records, so that a bad length anywhere
// is found, then the strings are measured. The second pass needs the full list because a string
// may go on into the records that follow its own.
std::string checkRecords(std::string_view stream)
{
    std::vector<Record> records;
    for (std::size_t at = 0; at < stream.size();) {
        if (stream.size() - at < 4) {
            // Padding after the last record is no record.
            if (stream.substr(at).find_first_not_of('\0') == std::string_view::npos)
                break;
            return kDamaged + "a record runs past its stream";
        }
        const std::uint16_t type = u16(stream, at);
        const std::uint16_t length = u16(stream, at + 2);
        // At least four bytes are known to remain, so the subtraction cannot wrap, as adding the
        // length to `at` might. A record of length 0 is allowed, and the loop still moves on by
        // four.
        if (stream.size() - at - 4 < length)
            return kDamaged + "a record runs past its stream";
        records.push_back({type, stream.substr(at + 4, length)});
        at += 4 + std::size_t{length};
    }
    // Newer workbooks begin with a BOF of version 0x0600; older ones keep
    // the byte-counted strings.
    if (records.empty() || (records[0].type & 0xFF) != 0x09 || records[0].data.size() < 2)
        return kDamaged + "its workbook stream does not begin with a workbook record";
    const bool byteStrings = records[0].type != kBof || u16(records[0].data, 0) < 0x0600;
    if (records[0].type != kBof)
        return {}; // the oldest forms: their records were checked, their strings are not looked at
    const std::string stringPast = kDamaged + "a string runs past its record";
    for (std::size_t i = 0; i < records.size(); ++i) {
        const Record& r = records[i];
        std::vector<std::string_view> pieces{r.data};
        // Only the formula strings and shared strings below use these joined pieces. The sheet,
        // format and label cases measure against their own record alone, so a string there may not
        // go on into a CONTINUE record.
        for (std::size_t j = i + 1; j < records.size() && records[j].type == kContinue; ++j)
            pieces.push_back(records[j].data);
        switch (r.type) {
        case kBoundSheet: {
            if (r.data.size() < 4)
                return kDamaged + "a sheet record is cut short";
            // The record's first four bytes are the position in the stream where the sheet begins.
            if (u32(r.data, 0) >= stream.size())
                return kDamaged + "a sheet lies outside its stream";
            // The name follows six fixed bytes. substr throws when its start is past the end, so
            // the start is capped at the record's size; a record of 5 bytes gives an empty piece
            // here and is refused by the size test on the next line.
            Pieces in({r.data.substr(std::min<std::size_t>(6, r.data.size()))});
            if (r.data.size() < 6 || !(byteStrings ? takeByteString(in, 1) : takeString(in, 1)))
                return stringPast;
            break;
        }
        case kFormat: {
            Pieces in({r.data.substr(std::min<std::size_t>(2, r.data.size()))});
            // The count is one byte in the older form and two in the newer, unlike a sheet's name,
            // which has one byte in both.
            if (r.data.size() < 2 || !(byteStrings ? takeByteString(in, 1) : takeString(in, 2)))
                return stringPast;
            break;
        }
        case kLabel:
        case kRichLabel: {
            Pieces in({r.data.substr(std::min<std::size_t>(6, r.data.size()))});
            if (r.data.size() < 6 || !(byteStrings ? takeByteString(in, 2) : takeString(in, 2)))
                return stringPast;
            break;
        }
        case kFormulaString: {
            Pieces in(pieces);
            if (!(byteStrings ? takeByteString(in, 2) : takeString(in, 2)))
                return stringPast;
            break;
        }
        // These strings are read in the newer form whatever the workbook's version.
        case kSharedStrings: {
            Pieces in(pieces);
            std::uint32_t total = 0, unique = 0;
            if (!in.number(4, total) || !in.number(4, unique))
                return stringPast;
            // The count needs no limit of its own: each string uses at least three bytes, so a
            // false count fails as soon as the pieces run out.
            for (std::uint32_t s = 0; s < unique; ++s)
                if (!takeString(in, 2))
                    return stringPast;
            break;
        }
        // Other kinds have had only their length checked against the stream.
        default: break;
        }
    }
    return {};
}

} // namespace

std::string workbookDamage(std::string_view bytes)
{
    std::string why;
    // `stream` owns its bytes, so it stays valid after the temporary CompoundFile is gone, and the
    // records can point into it.
    const std::optional<std::string> stream = CompoundFile(bytes).workbookStream(why);
    if (!stream)
        return why;
    return checkRecords(*stream);
}

std::string workbookFileDamage(const std::string& path)
{
    const std::optional<std::string> bytes = platform::readBytes(path);
    if (!bytes)
        return "the workbook cannot be read";
    return workbookDamage(*bytes);
}

} // namespace viewer
