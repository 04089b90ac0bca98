#include "files/tests/zip_fixtures.h"

#include <sstream>

namespace fx {

namespace {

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

std::string unhex(const std::string& h)
{
    std::string out;
    for (std::size_t i = 0; i + 1 < h.size(); i += 2)
        out += static_cast<char>(std::stoi(h.substr(i, 2), nullptr, 16));
    return out;
}

} // namespace

bool makeZip(const std::string& kind, const std::string& path, const std::string& sourceFolder)
{
    std::vector<std::string> args{kind, path};
    if (!sourceFolder.empty())
        args.push_back(sourceFolder);
    return python(kMaker, args) == 0;
}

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
        e.crc = static_cast<unsigned>(std::stoul(crc));
        e.method = std::stoi(method);
        e.flags = std::stoi(flags);
        std::istringstream(date) >> e.y >> e.mo >> e.d >> e.h >> e.mi >> e.s;
        e.attr = static_cast<unsigned>(std::stoul(attr));
        out.push_back(e);
    }
    return true;
}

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
