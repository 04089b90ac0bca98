/*
 * Builds the inputs of the tests and reads back what the code under test leaves behind. Shell
 * commands and Python scripts go through one pipe reader, and a script lives in a private folder
 * until its command has ended. The archive writers assemble each header in a string first, since
 * its checksum and size stand before the bytes they describe, and then append the stored data. The
 * bytes come back as a string, which a test saves with writeFile before it hands the path to
 * listArchive.
 */
#include "files/tests/fixtures.h"

#include "files/archive/list_archive.h"
#include "files/archive/entry_helpers.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace fx {

TempDir::TempDir()
{
    // mkdtemp overwrites the six X in place, so the pattern is a string of its own and becomes the
    // path after the call.
    std::string pattern = (fs::temp_directory_path() / "files-test-XXXXXX").string();
    if (!::mkdtemp(pattern.data()))
        throw std::runtime_error("mkdtemp");
    path = pattern;
}

TempDir::~TempDir()
{
    // The error_code overloads keep this destructor from throwing, which would end the whole test
    // program.
    std::error_code ec;
    // Extracted files may be read-only folders' contents; make them removable.
    for (auto it = fs::recursive_directory_iterator(path, ec); it != fs::recursive_directory_iterator(); it.increment(ec))
        if (!it->is_symlink(ec))
            fs::permissions(it->path(), fs::perms::owner_all, fs::perm_options::add, ec);
    // Removing an entry needs write permission on its parent folder, so the loop above comes
    // first. It skips links because permissions() would change their targets, which may lie
    // outside this folder.
    fs::remove_all(path, ec);
}

bool haveTool(const std::string& name)
{
    return run("command -v " + name + " >/dev/null 2>&1") == 0;
}

// Returns the exit code, or -1 when the pipe can't be opened or the command was ended by a signal.
// *out is replaced, not appended to.
int run(const std::string& command, std::string* out)
{
    FILE* p = ::popen(command.c_str(), "r");
    if (!p)
        return -1;
    std::string text;
    std::array<char, 4096> buf{};
    std::size_t n;
    // Reads to the end before pclose, so a command with more output than the pipe holds can finish
    // writing.
    while ((n = std::fread(buf.data(), 1, buf.size(), p)) > 0)
        text.append(buf.data(), n);
    const int status = ::pclose(p);
    if (out)
        *out = text;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

int python(const std::string& script, const std::vector<std::string>& args, std::string* out)
{
    // The folder must outlive the run() call below, as the interpreter reads the script from it.
    TempDir dir;
    const auto file = dir.path / "fixture.py";
    writeFile(file, script);
    // The system's interpreter when there is one: it starts much faster than a wrapper.
    static const std::string interpreter = fs::exists("/usr/bin/python3") ? "/usr/bin/python3" : "python3";
    std::string cmd = interpreter + " '" + file.string() + "'";
    for (const auto& a : args)
        cmd += " '" + a + "'";
    // Error output is dropped, so a failing script shows itself by its exit code alone.
    return run(cmd + " 2>/dev/null", out);
}

void writeFile(const fs::path& p, const std::string& bytes)
{
    fs::create_directories(p.parent_path());
    // The temporary stream closes at the end of this statement, so the bytes can be read back as
    // soon as the function returns.
    std::ofstream(p, std::ios::binary) << bytes;
}

// A missing file gives an empty string, just as an empty file does.
std::string readFile(const fs::path& p)
{
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// Folders are entries of their own, and links to folders are listed but not entered. With root /t,
// the file /t/a/b adds "a" and "a/b".
std::vector<std::string> treeOf(const fs::path& root)
{
    std::vector<std::string> out;
    std::error_code ec;
    for (auto it = fs::recursive_directory_iterator(root, ec); it != fs::recursive_directory_iterator(); it.increment(ec))
        out.push_back(it->path().lexically_relative(root).string());
    // Directory order is unspecified, so the tests compare sorted lists.
    std::sort(out.begin(), out.end());
    return out;
}

namespace {

// Low byte first, and bits above the sixteenth are dropped: 0x1234 gives 34 12.
void put16(std::string& s, std::uint32_t v)
{
    s += static_cast<char>(v & 0xFF);
    s += static_cast<char>((v >> 8) & 0xFF);
}
void put32(std::string& s, std::uint32_t v)
{
    put16(s, v & 0xFFFF);
    put16(s, v >> 16);
}

// A RAR 4 block: CRC (low half of the CRC-32 of what follows), type, flags, size, body.
std::string rarBlock(std::uint8_t type, std::uint16_t flags, const std::string& body)
{
    std::string h;
    h += static_cast<char>(type);
    put16(h, flags);
    // The 7 counts the CRC, type, flags and this size field itself. A body of 6 bytes gives 13.
    put16(h, static_cast<std::uint32_t>(7 + body.size()));
    h += body;
    std::string out;
    put16(out, files::crc32(h.data(), h.size()) & 0xFFFF);
    return out + h;
}

// An ACE block: header CRC (low half of the CRC-32 register over the header
// from its type byte on, not inverted at the end), header size (the bytes
// after the size field), then type, flags and body.
std::string aceBlock(std::uint8_t type, std::uint16_t flags, const std::string& body)
{
    std::string h;
    h += static_cast<char>(type);
    put16(h, flags);
    h += body;
    std::string out;
    // The complement undoes the final inversion of files::crc32, and is taken before the mask cuts
    // it to 16 bits.
    put16(out, ~files::crc32(h.data(), h.size()) & 0xFFFF);
    // Unlike the RAR size, this one leaves out the CRC and itself: the main header's 24 body bytes
    // give 27, in a block of 31.
    put16(out, static_cast<std::uint32_t>(h.size()));
    return out + h;
}

} // namespace

std::string makeAce(const std::vector<RarItem>& items)
{
    std::string main = "**ACE**"; // at offset 7: after CRC, size, type and flags
    main += '\x14';                 // version needed to extract: 2.0
    main += '\x14';                 // version that made it
    main += '\x02';                 // host system
    main += '\x00';                 // volume number
    // The archive takes its date and time from the first item, or zero when there is none.
    put32(main, (std::uint32_t(items.empty() ? 0 : items.front().dosDate) << 16) |
                    (items.empty() ? 0 : items.front().dosTime));
    main += std::string(8, '\0');   // reserved
    main += '\x00';                 // no maker's name
    std::string out = aceBlock(0, 0, main);
    constexpr std::uint16_t kPackedSizeFollows = 1;
    for (const auto& it : items) {
        // A folder carries no data even if its item holds some, so both sizes and the CRC describe
        // an empty string.
        const std::string data = it.folder ? std::string() : it.data;
        std::string body;
        put32(body, static_cast<std::uint32_t>(data.size())); // packed
        put32(body, static_cast<std::uint32_t>(data.size())); // unpacked
        put32(body, (std::uint32_t(it.dosDate) << 16) | it.dosTime);
        put32(body, it.folder ? 0x10u : 0x20u);
        put32(body, files::crc32(data.data(), data.size()));
        put32(body, 0);                                       // stored, no parameters
        put16(body, 0);                                       // reserved
        put16(body, static_cast<std::uint32_t>(it.name.size()));
        body += it.name;
        // The data follows the block and is not covered by the header's CRC or size. A reader
        // skips it by the packed size at the start of the body.
        out += aceBlock(1, kPackedSizeFollows, body) + data;
    }
    return out;
}

std::string makeRar4(const std::vector<RarItem>& items)
{
    // The explicit length keeps the closing zero byte, at which a plain C string would end.
    std::string out = std::string("Rar!\x1a\x07\x00", 7);
    out += rarBlock(0x73, 0, std::string(6, '\0'));
    for (const auto& it : items) {
        std::string body;
        const std::string data = it.folder ? std::string() : it.data;
        put32(body, static_cast<std::uint32_t>(data.size())); // packed
        put32(body, static_cast<std::uint32_t>(data.size())); // unpacked
        body += '\x03';                                        // Unix
        put32(body, files::crc32(data.data(), data.size()));
        put32(body, static_cast<std::uint32_t>(it.dosDate) << 16 | it.dosTime);
        body += static_cast<char>(29);                         // version 2.9
        body += '\x30';                                        // stored
        // The name's length stands before the mode, but the name itself comes after it. The fixed
        // fields take 25 bytes, so "a.txt" makes a block size of 7 + 25 + 5 = 37.
        put16(body, static_cast<std::uint32_t>(it.name.size()));
        put32(body, it.folder ? 040755u : 0100644u);
        body += it.name;
        std::uint16_t flags = 0x8000;
        if (it.folder)
            flags |= 0xE0;
        if (it.encrypted)
            flags |= 0x04;
        out += rarBlock(0x74, flags, body) + data;
    }
    out += rarBlock(0x7B, 0x4000, {});
    return out;
}

std::string makeCab(const std::vector<std::uint16_t>& folderTypes, const std::vector<CabItem>& items,
                    std::uint16_t flags, std::uint16_t headerReserve, std::uint8_t folderReserve)
{
    std::string reserve;
    // Bit 4 announces these fields, so the reserve sizes should be non-zero only together with it.
    if (flags & 4) {
        put16(reserve, headerReserve);
        reserve += static_cast<char>(folderReserve);
        reserve += '\0';
        reserve += std::string(headerReserve, 'R');
    }
    std::string folders;
    for (auto t : folderTypes) {
        put32(folders, 0);
        put16(folders, 0);
        put16(folders, t);
        folders += std::string(folderReserve, 'F');
    }
    std::string entries;
    for (const auto& it : items) {
        put32(entries, it.size);
        put32(entries, 0);
        put16(entries, it.folder);
        // Date comes before time here, whereas the packed 32-bit form above puts the time's bytes
        // first.
        put16(entries, it.dosDate);
        put16(entries, it.dosTime);
        put16(entries, it.attr);
        entries += it.name;
        entries += '\0';
    }
    // 36 is the length of the fixed header written below. One folder without reserves puts the
    // file entries at 36 + 8 = 44.
    const std::uint32_t filesAt = static_cast<std::uint32_t>(36 + reserve.size() + folders.size());
    std::string h = "MSCF";
    put32(h, 0);
    // The total ends with the file entries: one entry named "a.txt" adds 16 + 6 bytes to 44,
    // giving 66.
    put32(h, static_cast<std::uint32_t>(filesAt + entries.size()));
    put32(h, 0);
    put32(h, filesAt);
    put32(h, 0);
    h += '\x03';
    h += '\x01';
    put16(h, static_cast<std::uint32_t>(folderTypes.size()));
    put16(h, static_cast<std::uint32_t>(items.size()));
    put16(h, flags);
    put16(h, 0x1234);
    put16(h, 0);
    return h + reserve + folders + entries;
}

Listing listArchive(const std::string& path, const std::string& ext, files::ArchiveQuery* query)
{
    const auto kind = files::archiveKindOf(ext);
    if (!kind)
        return {};
    files::ArchiveQuery listAll;
    // Both arms are lvalues of one type, so the choice makes no copy of the caller's query.
    const files::ArchiveContents got = files::listForQuery(path, *kind, query ? *query : listAll);
    return {got.entries(), got.count(), got.reason()};
}

} // namespace fx
