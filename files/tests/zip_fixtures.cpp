/*
 * Builds ZIP files for the tests and reads them back through Python, so that results can be
 * compared with a second implementation. makeZip passes a kind to an embedded script that writes
 * the archive; pyList and pyRead run a second script and decode the hex text it prints.
 * writeSparseZip64 does without Python: it puts the headers together from little-endian pieces and
 * seeks over the data, and bytesOnDisk measures what such files really take. The functions share
 * no state and report failure by returning false, except bytesOnDisk, which returns what it has
 * summed.
 */
#include "files/tests/zip_fixtures.h"

#include "files/archive/entry_helpers.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include <sys/stat.h>

namespace fx {

namespace {

// Arguments are the kind, the path and, for "folder", the source folder. The literal is raw, so
// escapes such as \x and \t reach Python as written. Fixed dates and contents let tests state
// exact values. "many" stays below the 65535 entries a plain end record can count, while "zip64"
// goes past it. The long comment has 65002 bytes and starts with "PK", like a record's signature.
// Unix modes sit in the upper 16 bits of external_attr, where 0o120777 marks a symbolic link. A
// kind with no branch exits with 2, so makeZip returns false.
const char* kMaker = R"PY(
import sys, zipfile, os, time
kind, path = sys.argv[1], sys.argv[2]
def info(name, date=(2021, 6, 15, 10, 20, 30), comment=b'', extra=b'', method=zipfile.ZIP_DEFLATED):
    i = zipfile.ZipInfo(name, date)
    i.compress_type = method
    i.comment = comment
    i.extra = extra
    i.external_attr = 0o100644 << 16
    return i
if kind == 'mixed':
    with zipfile.ZipFile(path, 'w') as z:
        d = zipfile.ZipInfo('docs/', (2020, 1, 2, 3, 4, 6)); d.external_attr = (0o40755 << 16) | 0x10
        z.writestr(d, b'')
        z.writestr(info('docs/readme.txt', comment=b'first'), b'read me ' * 50)
        z.writestr(info('a.txt', extra=b'\xfe\xca\x04\x00WXYZ', method=zipfile.ZIP_STORED), b'alpha')
        z.writestr(info('b.bin', date=(1999, 12, 31, 23, 59, 58)), bytes(range(256)) * 8)
        z.writestr(info('x\\y.txt', method=zipfile.ZIP_STORED), b'backslash')
        z.writestr(info('caf\u00e9/na\u00efve.txt'), b'utf8 names')
        z.comment = b'archive comment'
elif kind == 'longcomment':
    with zipfile.ZipFile(path, 'w') as z:
        z.writestr(info('only.txt', comment=b'c'), b'one')
        z.comment = b'PK' + b'#' * 65000
elif kind == 'many':
    with zipfile.ZipFile(path, 'w') as z:
        for k in range(40000):
            z.writestr(info('d%02d/f%05d.txt' % (k % 37, k), method=zipfile.ZIP_STORED), b'')
elif kind == 'zip64':
    with zipfile.ZipFile(path, 'w', allowZip64=True) as z:
        with z.open(info('forced.txt'), 'w', force_zip64=True) as f:
            f.write(b'sixty-four')
        for k in range(70000):
            z.writestr(info('e%05d' % k, method=zipfile.ZIP_STORED), b'')
elif kind == 'empty':
    zipfile.ZipFile(path, 'w').close()
elif kind == 'seventeen':
    with zipfile.ZipFile(path, 'w') as z:
        for k in range(17):
            z.writestr(info('n%02d.txt' % k), b'x' * k)
elif kind == 'hostile':
    with zipfile.ZipFile(path, 'w') as z:
        z.writestr(info('good.txt'), b'good')
        z.writestr(info('../escape.txt'), b'up one')
        z.writestr(info('../../escape2.txt'), b'up two')
        z.writestr(info('sub/../../escape3.txt'), b'through a folder')
        z.writestr(info('/tmp/absolute-escape.txt'), b'absolute')
        l = info('link', method=zipfile.ZIP_STORED); l.external_attr = (0o120777 << 16)
        z.writestr(l, b'/tmp')
        l2 = info('uplink', method=zipfile.ZIP_STORED); l2.external_attr = (0o120777 << 16)
        z.writestr(l2, b'..')
        z.writestr(info('link/through-link.txt'), b'via link')
        z.writestr(info('uplink/through-uplink.txt'), b'via uplink')
        z.writestr(info('sub/'), b'')
elif kind == 'twins':
    with zipfile.ZipFile(path, 'w') as z:
        z.writestr(info('same.txt'), b'first of two')
        z.writestr(info('other.txt'), b'between')
        z.writestr(info('same.txt'), b'second of two')
elif kind == 'big':
    # Entries that expand far past what they take in the archive.
    line = b'a line of a big text file, one of many\n'
    with zipfile.ZipFile(path, 'w') as z:
        z.writestr(info('big.txt'), line * (24 * 1024 * 1024 // len(line)))
        z.writestr(info('big.bmp'), bytes(24 * 1024 * 1024))
        z.writestr(info('small.txt'), b'small and whole')
elif kind == 'folder':
    src = sys.argv[3]
    with zipfile.ZipFile(path, 'w') as z:
        for root, dirs, files in os.walk(src):
            for f in sorted(files):
                full = os.path.join(root, f)
                z.write(full, os.path.relpath(full, src))
else:
    sys.exit(2)
)PY";

// With "*" the script checks all the data and prints one tab-separated line per entry; with any
// other argument it prints that entry's bytes as hex. Names and comments go out as hex so that a
// tab, a line break or a byte that is not UTF-8 cannot upset the line. Flag bit 0x800 marks a
// UTF-8 name and the rest are cp437, so encoding the name again gives the bytes stored in the
// archive.
const char* kLister = R"PY(
import sys, zipfile
path = sys.argv[1]
pwd = sys.argv[3].encode() if len(sys.argv) > 3 else None
with zipfile.ZipFile(path) as z:
    if sys.argv[2] == '*':
        bad = z.testzip()
        if bad is not None:
            print('BAD', bad); sys.exit(3)
        for i in z.infolist():
            raw = i.filename.encode('utf-8' if i.flag_bits & 0x800 else 'cp437')
            print('\t'.join([raw.hex(), str(i.file_size), str(i.compress_size),
                             str(i.CRC), str(i.compress_type), str(i.flag_bits),
                             ' '.join(str(v) for v in i.date_time), i.comment.hex(), str(i.external_attr)]))
    else:
        sys.stdout.write(z.read(sys.argv[2], pwd=pwd).hex())
)PY";

// Turns pairs of digits into bytes, "6f6e65" into "one". An odd digit at the end is dropped, and a
// pair std::stoi cannot read makes it throw.
std::string unhex(const std::string& h)
{
    std::string out;
    for (std::size_t i = 0; i + 1 < h.size(); i += 2)
        out += static_cast<char>(std::stoi(h.substr(i, 2), nullptr, 16));
    return out;
}

// Appends the low byte first whatever the machine's own byte order, 0x0102 as 02 01. The wider
// versions are built on this one, so 0x04034b50 comes out as "PK" followed by 3 and 4.
void zipPut16(std::string& b, std::uint16_t v)
{
    b += static_cast<char>(v & 0xFF);
    b += static_cast<char>(v >> 8);
}
void zipPut32(std::string& b, std::uint32_t v)
{
    zipPut16(b, static_cast<std::uint16_t>(v & 0xFFFF));
    zipPut16(b, static_cast<std::uint16_t>(v >> 16));
}
void zipPut64(std::string& b, std::uint64_t v)
{
    zipPut32(b, static_cast<std::uint32_t>(v & 0xFFFFFFFFu));
    zipPut32(b, static_cast<std::uint32_t>(v >> 32));
}

} // namespace

// `at` is the offset of the next local header. The loop writes headers and first bytes straight to
// the file and gathers the central directory in memory; the directory and the end records then go
// out in one piece after the last entry's data.
bool writeSparseZip64(const std::string& path, const std::vector<SparseEntry>& entries)
{
    // The fields both headers share, from "version needed" to the extra
    // field's length; the sizes are in the ZIP64 extra field.
    auto headerFields = [](std::string& b, const SparseEntry& e, std::uint16_t extraLen) {
        // DOS format: years count from 1980, so 41 is 2021, and seconds are stored halved, so 15
        // is 30. Together that is 15 June 2021, 10:20:30.
        constexpr std::uint16_t kDate = (41 << 9) | (6 << 5) | 15, kTime = (10 << 11) | (20 << 5) | 15;
        // Version 4.5 is the one that brought in ZIP64.
        zipPut16(b, 45);
        zipPut16(b, 0);
        zipPut16(b, 0); // stored
        zipPut16(b, kTime);
        zipPut16(b, kDate);
        // The CRC of a sparse entry is left out: its data is never read whole.
        zipPut32(b, e.start.size() == e.size ? files::crc32(e.start.data(), e.start.size()) : 0);
        // All ones in the two 32-bit sizes send a reader to the ZIP64 extra field for the real
        // values.
        zipPut32(b, 0xFFFFFFFF);
        zipPut32(b, 0xFFFFFFFF);
        zipPut16(b, static_cast<std::uint16_t>(e.name.size()));
        zipPut16(b, extraLen);
    };
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (!out)
        return false;
    std::string central;
    std::uint64_t at = 0;
    for (const auto& e : entries) {
        std::string local;
        zipPut32(local, 0x04034b50);
        const std::uint64_t declared = e.declared ? e.declared : e.size;
        // The 20 bytes are the extra field's id and length, 4 in all, and two 64-bit sizes. The
        // central header's field takes 28 because it also holds the offset.
        headerFields(local, e, 20);
        local += e.name;
        zipPut16(local, 1);
        zipPut16(local, 16);
        // The uncompressed size comes first and the compressed size second. Only the first takes
        // the declared value, so the second still tells how much data really follows.
        zipPut64(local, declared);
        zipPut64(local, e.size);
        out.seekp(static_cast<std::streamoff>(at));
        out.write(local.data(), static_cast<std::streamsize>(local.size()));
        // A start longer than the entry is cut to its size, or it would run into the place of the
        // next header.
        out.write(e.start.data(), static_cast<std::streamsize>(std::min<std::uint64_t>(e.start.size(), e.size)));

        zipPut32(central, 0x02014b50);
        // The 3 in the high byte says the entry was made on Unix, which gives the mode in the
        // upper half of the external attributes its meaning.
        zipPut16(central, (3 << 8) | 45);
        headerFields(central, e, 28);
        zipPut16(central, 0);
        zipPut16(central, 0);
        zipPut16(central, 0);
        zipPut32(central, 0100644u << 16);
        // The offset is marked as well, so the extra field below carries `at` as its third value.
        zipPut32(central, 0xFFFFFFFF);
        central += e.name;
        zipPut16(central, 1);
        zipPut16(central, 24);
        zipPut64(central, declared);
        zipPut64(central, e.size);
        zipPut64(central, at);
        // A local header takes 30 bytes plus the name plus the 20 of the extra field. With a
        // 5-byte name and a size of 4096, the next header starts 4151 bytes further on.
        at += local.size() + e.size; // the rest of the data is a hole
    }
    std::string tail = central;
    const std::uint64_t end64 = at + central.size();
    zipPut32(tail, 0x06064b50);
    // The record's length leaves out its first 12 bytes, the signature and this field itself: 56 -
    // 12 = 44.
    zipPut64(tail, 44);
    zipPut16(tail, 45);
    zipPut16(tail, 45);
    zipPut32(tail, 0);
    zipPut32(tail, 0);
    zipPut64(tail, entries.size());
    zipPut64(tail, entries.size());
    zipPut64(tail, central.size());
    zipPut64(tail, at);
    zipPut32(tail, 0x07064b50);
    zipPut32(tail, 0);
    // The locator gives the offset of the ZIP64 end record, which follows straight after the
    // central directory.
    zipPut64(tail, end64);
    zipPut32(tail, 1);
    zipPut32(tail, 0x06054b50);
    zipPut16(tail, 0);
    zipPut16(tail, 0);
    // Counts, size and offset are all at their highest value, so a reader has to go through the
    // locator for the real ones.
    zipPut16(tail, 0xFFFF);
    zipPut16(tail, 0xFFFF);
    zipPut32(tail, 0xFFFFFFFF);
    zipPut32(tail, 0xFFFFFFFF);
    zipPut16(tail, 0);
    out.seekp(static_cast<std::streamoff>(at));
    out.write(tail.data(), static_cast<std::streamsize>(tail.size()));
    // A failed seek or write leaves the stream in a failed state, so this one test covers the
    // earlier steps too.
    return static_cast<bool>(out);
}

std::uint64_t bytesOnDisk(const std::string& root)
{
    std::uint64_t total = 0;
    std::error_code ec;
    // A root that cannot be opened gives 0, and an error on the way ends the walk with the sum so
    // far.
    for (auto it = fs::recursive_directory_iterator(root, ec); !ec && it != fs::recursive_directory_iterator();
         it.increment(ec)) {
        // lstat does not follow links, so a link is not counted as the file it points to. Blocks
        // are units of 512 bytes, 8 of them 4096 bytes; st_size would count the holes as well.
        struct stat st {};
        if (::lstat(it->path().c_str(), &st) == 0 && S_ISREG(st.st_mode))
            total += static_cast<std::uint64_t>(st.st_blocks) * 512u;
    }
    return total;
}

bool makeZip(const std::string& kind, const std::string& path, const std::string& sourceFolder)
{
    std::vector<std::string> args{kind, path};
    if (!sourceFolder.empty())
        args.push_back(sourceFolder);
    return python(kMaker, args) == 0;
}

// Entries are appended to whatever out already holds. On failure out is left alone and error gets
// the text the script printed.
bool pyList(const std::string& path, std::vector<PyEntry>& out, std::string* error)
{
    std::string text;
    if (python(kLister, {path, "*"}, &text) != 0) {
        if (error)
            *error = text;
        return false;
    }
    std::istringstream lines(text);
    std::string line;
    while (std::getline(lines, line)) {
        std::istringstream f(line);
        std::string name, size, comp, crc, method, flags, date, comment, attr;
        // The fields are read in the order in which the script joins them, so both must change
        // together. Reading up to the tab keeps an empty comment in its place, where >> would skip
        // it and shift the rest.
        std::getline(f, name, '\t');
        std::getline(f, size, '\t');
        std::getline(f, comp, '\t');
        std::getline(f, crc, '\t');
        std::getline(f, method, '\t');
        std::getline(f, flags, '\t');
        std::getline(f, date, '\t');
        std::getline(f, comment, '\t');
        std::getline(f, attr, '\t');
        PyEntry e;
        e.name = unhex(name);
        e.comment = unhex(comment);
        e.size = std::stoll(size);
        e.compSize = std::stoll(comp);
        // A CRC can be above the range of int, where std::stoi would throw.
        e.crc = static_cast<unsigned>(std::stoul(crc));
        e.method = std::stoi(method);
        e.flags = std::stoi(flags);
        std::istringstream(date) >> e.y >> e.mo >> e.d >> e.h >> e.mi >> e.s;
        e.attr = static_cast<unsigned>(std::stoul(attr));
        out.push_back(e);
    }
    return true;
}

// out is set only on success. The name "*" asks the script for its listing, so an entry called
// that cannot be read here. Where a name occurs twice, zipfile returns the later entry.
bool pyRead(const std::string& path, const std::string& name, std::string& out, const std::string& password)
{
    std::string text;
    std::vector<std::string> args{path, name};
    if (!password.empty())
        args.push_back(password);
    if (python(kLister, args, &text) != 0)
        return false;
    out = unhex(text);
    return true;
}

} // namespace fx
