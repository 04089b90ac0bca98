// The IFF reader against pictures made by a small chunky (PBM) encoder here,
// and a planar file made once by an outside encoder.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <QByteArray>
#include <QImage>

#include "apps/kaleidra/engine/iff_reader.h"

using kaleidra::IlbmPicture;
using kaleidra::ReadIlbmPicture;

namespace {

void put32(std::string& s, std::uint32_t v)
{
    for (int shift = 24; shift >= 0; shift -= 8)
        s.push_back(static_cast<char>((v >> shift) & 0xFF));
}
void put16(std::string& s, int v)
{
    s.push_back(static_cast<char>((v >> 8) & 0xFF));
    s.push_back(static_cast<char>(v & 0xFF));
}
// The FORM's length made to match the bytes after an edit.
void fitFormLength(std::string& bytes)
{
    std::string n;
    put32(n, static_cast<std::uint32_t>(bytes.size() - 8));
    bytes.replace(4, 4, n);
}
std::string chunk(const std::string& id, const std::string& data)
{
    std::string s = id;
    put32(s, static_cast<std::uint32_t>(data.size()));
    s += data;
    if (data.size() & 1)
        s.push_back('\0');
    return s;
}

struct FileShape {
    int width = 4, height = 2, planes = 8, compression = 1;
    std::string formType = "PBM ";
    bool withBmhd = true, withCmap = true, withBody = true;
    std::string body;         // the BODY's bytes as given
    std::string after;        // chunks after the BODY
};

std::string bmhd(const FileShape& s)
{
    std::string d;
    put16(d, s.width);
    put16(d, s.height);
    put32(d, 0);                              // origin
    d.push_back(static_cast<char>(s.planes));
    d.push_back('\0');                        // masking
    d.push_back(static_cast<char>(s.compression));
    d.append(9, '\0');                        // pad, transparent colour, aspect, page size
    return d;
}

// Palette entry i is (i, 255 - i, 2i mod 256).
std::string cmap()
{
    std::string d;
    for (int i = 0; i < 256; ++i) {
        d.push_back(static_cast<char>(i));
        d.push_back(static_cast<char>(255 - i));
        d.push_back(static_cast<char>((2 * i) & 0xFF));
    }
    return d;
}
QRgb colourOf(int i) { return qRgb(i, 255 - i, (2 * i) & 0xFF); }

std::string file(const FileShape& s)
{
    std::string inner = s.formType;
    if (s.withBmhd)
        inner += chunk("BMHD", bmhd(s));
    if (s.withCmap)
        inner += chunk("CMAP", cmap());
    if (s.withBody)
        inner += chunk("BODY", s.body);
    inner += s.after;
    std::string out = "FORM";
    put32(out, static_cast<std::uint32_t>(inner.size()));
    return out + inner;
}

// Byte-run rows as an encoder writes them: each row padded to an even
// length with index 0, as literals of at most 128 bytes.
std::string literalRows(const std::vector<std::vector<int>>& rows)
{
    std::string body;
    for (auto row : rows) {
        if (row.size() & 1)
            row.push_back(0);
        for (std::size_t at = 0; at < row.size(); at += 128) {
            const std::size_t n = std::min<std::size_t>(128, row.size() - at);
            body.push_back(static_cast<char>(n - 1));
            for (std::size_t k = 0; k < n; ++k)
                body.push_back(static_cast<char>(row[at + k]));
        }
    }
    return body;
}

std::string readFixture(const char* name)
{
    const char* root = std::getenv("SUITE_TEST_DATA");
    std::ifstream in(std::string(root ? root : ".") + "/tests/data/" + name, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

} // namespace

TEST(IffReader, DecodesLiteralsAndRunsWithThePaletteColours)
{
    FileShape s;
    s.width = 4;
    s.height = 2;
    // Row 0: literal 1, 2 then a run of two 3s; row 1: run of four 200s.
    s.body = std::string("\x01\x01\x02\xFF\x03\xFD\xC8", 7);
    const IlbmPicture p = ReadIlbmPicture(file(s));
    ASSERT_EQ(p.status, IlbmPicture::Status::Ok) << p.reason;
    ASSERT_EQ(p.image.size(), QSize(4, 2));
    const QRgb want[2][4] = {{colourOf(1), colourOf(2), colourOf(3), colourOf(3)},
                             {colourOf(200), colourOf(200), colourOf(200), colourOf(200)}};
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 4; ++x)
            EXPECT_EQ(p.image.pixel(x, y) | 0xFF000000u, want[y][x]) << x << "," << y;
    EXPECT_EQ(kaleidra::ilbmSummary(p, "/p/a.lbm"), "/p/a.lbm  4x2x256");
    EXPECT_EQ(kaleidra::ilbmMessage(p, "/p/a.lbm"), "");
}

TEST(IffReader, PaletteBytesGoRedGreenBlue)
{
    FileShape s;
    s.width = 2;
    s.height = 1;
    s.body = std::string("\xFF\x12", 2);
    std::string bytes = file(s);
    // Entry 0x12 becomes red 0x12, green 0x34, blue 0x56.
    const std::size_t cmapData = bytes.find("CMAP") + 8;
    bytes[cmapData + 3 * 0x12] = 0x12;
    bytes[cmapData + 3 * 0x12 + 1] = 0x34;
    bytes[cmapData + 3 * 0x12 + 2] = 0x56;
    const IlbmPicture p = ReadIlbmPicture(bytes);
    ASSERT_EQ(p.status, IlbmPicture::Status::Ok) << p.reason;
    EXPECT_EQ(p.image.pixel(0, 0), qRgb(0x12, 0x34, 0x56));
    EXPECT_EQ(p.image.pixel(1, 0), qRgb(0x12, 0x34, 0x56));
}

TEST(IffReader, OddWidthRowsSkipTheirPadByte)
{
    FileShape s;
    s.width = 3;
    s.height = 3;
    s.body = literalRows({{1, 2, 3}, {4, 5, 6}, {7, 8, 9}});
    const IlbmPicture p = ReadIlbmPicture(file(s));
    ASSERT_EQ(p.status, IlbmPicture::Status::Ok) << p.reason;
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 3; ++x)
            EXPECT_EQ(p.image.pixel(x, y) | 0xFF000000u, colourOf(1 + 3 * y + x)) << x << "," << y;
}

TEST(IffReader, ControlBytesAtTheEndsOfTheirRanges)
{
    // 128 is a literal of 129 indexes; 129 repeats 128 times; 255 twice.
    FileShape s;
    s.width = 130;
    s.height = 3;
    std::string body;
    body.push_back(static_cast<char>(128));
    for (int i = 0; i < 129; ++i)
        body.push_back(static_cast<char>(i));
    body += std::string("\xFF\x07", 2); // two 7s from x 129: the second lies past the row and is lost
    body += std::string("\x81\x05\xFF\x06", 4); // row 1: 128 fives, then two sixes
    body += std::string("\x81\x09\x00\x0A\xFF\x0B", 6); // row 2: 128 nines, one 10, run of two 11s (pad lost)
    s.body = body;
    const IlbmPicture p = ReadIlbmPicture(file(s));
    ASSERT_EQ(p.status, IlbmPicture::Status::Ok) << p.reason;
    EXPECT_EQ(p.image.pixel(128, 0) | 0xFF000000u, colourOf(128));
    EXPECT_EQ(p.image.pixel(129, 0) | 0xFF000000u, colourOf(7));
    EXPECT_EQ(p.image.pixel(127, 1) | 0xFF000000u, colourOf(5));
    EXPECT_EQ(p.image.pixel(128, 1) | 0xFF000000u, colourOf(6));
    EXPECT_EQ(p.image.pixel(129, 1) | 0xFF000000u, colourOf(6));
    EXPECT_EQ(p.image.pixel(128, 2) | 0xFF000000u, colourOf(10));
    EXPECT_EQ(p.image.pixel(129, 2) | 0xFF000000u, colourOf(11));
}

TEST(IffReader, DecodingStopsAtThePictureAndIgnoresLaterChunks)
{
    FileShape s;
    s.width = 2;
    s.height = 1;
    s.body = std::string("\xFF\x04\xFF\x09\xFF\x09", 6); // one row, then two runs too many
    s.after = chunk("ANNO", "trailing text");
    const IlbmPicture p = ReadIlbmPicture(file(s));
    ASSERT_EQ(p.status, IlbmPicture::Status::Ok) << p.reason;
    EXPECT_EQ(p.image.pixel(0, 0) | 0xFF000000u, colourOf(4));
    EXPECT_EQ(p.image.pixel(1, 0) | 0xFF000000u, colourOf(4));
}

TEST(IffReader, RefusalsAndTheirMessages)
{
    const std::string path = "/pics/x.lbm";
    struct Case {
        const char* name;
        FileShape shape;
        IlbmPicture::Status status;
        bool header;
        const char* summary; // empty: no header read
    };
    FileShape sixteen;
    sixteen.planes = 4;
    FileShape raw;
    raw.compression = 0;
    FileShape planar; // 8 planes of 2 bytes a row need 32 bytes
    planar.formType = "ILBM";
    FileShape nine;
    nine.formType = "ILBM";
    nine.planes = 9;
    FileShape packed;
    packed.formType = "ILBM";
    packed.compression = 2;
    FileShape otherForm;
    otherForm.formType = "ACBM";
    FileShape noBmhd;
    noBmhd.withBmhd = false;
    FileShape noCmap;
    noCmap.withCmap = false;
    FileShape noBody;
    noBody.withBody = false;
    FileShape shortBody;
    shortBody.body = std::string("\xFD\x01", 2); // four of eight pixels
    FileShape zero;
    zero.width = 0;
    FileShape huge;
    huge.width = 65535;
    huge.height = 65535;
    for (FileShape* s : {&sixteen, &raw, &planar, &nine, &packed, &otherForm, &noBmhd, &noCmap, &noBody, &zero, &huge})
        if (s->body.empty())
            s->body = std::string("\xF9\x01", 2); // a run of eight
    const Case cases[] = {
        {"16 colours", sixteen, IlbmPicture::Status::CannotRead, true, "/pics/x.lbm  4x2x16"},
        {"uncompressed", raw, IlbmPicture::Status::CannotRead, true, "/pics/x.lbm  4x2x256"},
        {"short planar body", planar, IlbmPicture::Status::CannotRead, true, "/pics/x.lbm  4x2x256"},
        {"nine planes", nine, IlbmPicture::Status::CannotRead, true, "/pics/x.lbm  4x2x0"},
        {"unknown compression", packed, IlbmPicture::Status::CannotRead, true, "/pics/x.lbm  4x2x256"},
        {"other form", otherForm, IlbmPicture::Status::CannotRead, true, "/pics/x.lbm  4x2x256"},
        {"no BMHD", noBmhd, IlbmPicture::Status::CannotRead, false, ""},
        {"no CMAP", noCmap, IlbmPicture::Status::CannotRead, true, "/pics/x.lbm  4x2x256"},
        {"no BODY", noBody, IlbmPicture::Status::CannotRead, true, "/pics/x.lbm  4x2x256"},
        {"short body", shortBody, IlbmPicture::Status::CannotRead, true, "/pics/x.lbm  4x2x256"},
        {"zero width", zero, IlbmPicture::Status::CannotRead, true, "/pics/x.lbm  0x2x256"},
        {"too many pixels", huge, IlbmPicture::Status::CannotRead, true, "/pics/x.lbm  65535x65535x256"},
    };
    for (const auto& c : cases) {
        const IlbmPicture p = ReadIlbmPicture(file(c.shape));
        EXPECT_EQ(p.status, c.status) << c.name;
        EXPECT_TRUE(p.image.isNull()) << c.name;
        EXPECT_EQ(p.haveHeader, c.header) << c.name;
        if (c.header) {
            EXPECT_EQ(kaleidra::ilbmSummary(p, path), c.summary) << c.name;
        }
        EXPECT_EQ(kaleidra::ilbmMessage(p, path), "Cannot read: /pics/x.lbm") << c.name;
        EXPECT_FALSE(p.reason.empty()) << c.name;
    }
}

TEST(IffReader, NotAnIffContainer)
{
    for (const std::string& bytes : {std::string(), std::string("FOR"), std::string("RIFF0000PBM BMHD")}) {
        const IlbmPicture p = ReadIlbmPicture(bytes);
        EXPECT_EQ(p.status, IlbmPicture::Status::NotIff);
        EXPECT_FALSE(p.haveHeader);
        EXPECT_EQ(kaleidra::ilbmMessage(p, "a.lbm"), "This is no IFF Picture");
    }
}

TEST(IffReader, ChunkLengthsAreWalkedNotSearched)
{
    // "BODY" inside an earlier chunk's data is not the body.
    FileShape s;
    s.width = 2;
    s.height = 1;
    s.body = std::string("\xFF\x02", 2);
    std::string bytes = file(s);
    const std::string decoy = chunk("TEXT", std::string("BODY\0\0\0\x02\xFF\x09", 10));
    bytes.insert(12, decoy);
    fitFormLength(bytes);
    const IlbmPicture p = ReadIlbmPicture(bytes);
    ASSERT_EQ(p.status, IlbmPicture::Status::Ok) << p.reason;
    EXPECT_EQ(p.image.pixel(0, 0) | 0xFF000000u, colourOf(2));
}

TEST(IffReader, ChunksBeyondTheFormAreNotRead)
{
    // The FORM's length ends before the BODY: the body is not found.
    FileShape s;
    s.body = std::string("\xF9\x01", 2);
    std::string bytes = file(s);
    const std::size_t body = bytes.find("BODY");
    std::string n;
    put32(n, static_cast<std::uint32_t>(body - 8));
    bytes.replace(4, 4, n);
    EXPECT_EQ(ReadIlbmPicture(bytes).status, IlbmPicture::Status::CannotRead);
}

namespace {

QImage readPpm(const std::string& name)
{
    const std::string bytes = readFixture(name.c_str());
    return QImage::fromData(QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size())), "PPM")
        .convertToFormat(QImage::Format_RGB32);
}

} // namespace

// Planar pictures written by an independent encoder (tests/data/ilbm/README
// says how), each against the picture it was made from: 1, 3, 5 and 8
// planes with a colour map, 24-bit, byte-run and uncompressed, odd widths.
TEST(IffReader, PlanarPicturesFromAnOutsideEncoder)
{
    struct Case {
        const char* file;
        const char* source;
        const char* summary;
    };
    constexpr Case kCases[] = {
        {"ilbm/one_plane.lbm", "ilbm/two.ppm", "p  13x5x2"},
        {"ilbm/three_planes_raw.iff", "ilbm/six.ppm", "p  21x4x8"},
        {"ilbm/five_planes.ilbm", "ilbm/thirty.ppm", "p  17x6x32"},
        {"ilbm/eight_planes.lbm", "ilbm/many.ppm", "p  19x11x256"},
        {"ilbm/eight_planes_raw.lbm", "ilbm/many.ppm", "p  19x11x256"},
        {"ilbm/deep.iff", "ilbm/rgb.ppm", "p  29x13x16777216"},
        {"ilbm/deep_raw.iff", "ilbm/rgb.ppm", "p  29x13x16777216"},
        {"planar.lbm", "planar.ppm", "p  5x3x256"},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.file);
        const std::string bytes = readFixture(c.file);
        ASSERT_GT(bytes.size(), 12u);
        ASSERT_EQ(bytes.substr(8, 4), "ILBM");
        const QImage source = readPpm(c.source);
        ASSERT_FALSE(source.isNull());
        const IlbmPicture p = ReadIlbmPicture(bytes);
        ASSERT_EQ(p.status, IlbmPicture::Status::Ok) << p.reason;
        EXPECT_EQ(kaleidra::ilbmSummary(p, "p"), c.summary);
        EXPECT_EQ(p.image.convertToFormat(QImage::Format_RGB32), source);
    }
}

// Hold-and-modify (6 planes, CAMG 0x800) against the encoder's own decoder.
// That decoder widens a modified 4-bit level v to 16v, this reader to 17v so
// that level 15 is full brightness; the colour map here holds only levels of
// 17k, so every channel c of the decoder's picture is (c >> 4) x 17 here.
TEST(IffReader, HoldAndModifyPicture)
{
    const IlbmPicture p = ReadIlbmPicture(readFixture("ilbm/ham.iff"));
    ASSERT_EQ(p.status, IlbmPicture::Status::Ok) << p.reason;
    EXPECT_EQ(kaleidra::ilbmSummary(p, "p"), "p  29x13x64");
    const QImage decoded = readPpm("ilbm/ham.ppm");
    ASSERT_EQ(p.image.size(), decoded.size());
    for (int y = 0; y < decoded.height(); ++y)
        for (int x = 0; x < decoded.width(); ++x) {
            const QRgb d = decoded.pixel(x, y);
            ASSERT_EQ(p.image.pixel(x, y) | 0xFF000000u,
                      qRgb((qRed(d) >> 4) * 17, (qGreen(d) >> 4) * 17, (qBlue(d) >> 4) * 17))
                << x << "," << y;
        }
    // The source was a smooth picture; the reader's result stays close to it.
    const QImage source = readPpm("ilbm/rgb.ppm");
    long off = 0;
    for (int y = 0; y < source.height(); ++y)
        for (int x = 0; x < source.width(); ++x)
            off += std::abs(qRed(source.pixel(x, y)) - qRed(p.image.pixel(x, y)));
    EXPECT_LT(off / (source.width() * source.height()), 40);
}

// The uncompressed three-plane picture given a mask plane after each row's
// colour planes (masking 1): the mask is skipped. The same picture marked
// with a transparent colour (masking 2) has no extra plane.
TEST(IffReader, MaskPlanesAreSkipped)
{
    const std::string plain = readFixture("ilbm/three_planes_raw.iff");
    const QImage source = readPpm("ilbm/six.ppm");
    const std::size_t bmhdAt = plain.find("BMHD");
    const std::size_t bodyAt = plain.find("BODY");
    ASSERT_NE(bmhdAt, std::string::npos);
    ASSERT_NE(bodyAt, std::string::npos);
    const std::size_t rowBytes = 4, planes = 3, height = 4; // 21 pixels padded to 32
    std::string body;
    for (std::size_t y = 0; y < height; ++y) {
        body += plain.substr(bodyAt + 8 + y * planes * rowBytes, planes * rowBytes);
        body += std::string("\xA5\x5A\xFF\x00", rowBytes); // the mask: any bits
    }
    std::string masked = plain.substr(0, bodyAt) + chunk("BODY", body);
    masked[bmhdAt + 8 + 9] = 1;
    fitFormLength(masked);
    const IlbmPicture p = ReadIlbmPicture(masked);
    ASSERT_EQ(p.status, IlbmPicture::Status::Ok) << p.reason;
    EXPECT_EQ(p.image.convertToFormat(QImage::Format_RGB32), source);

    std::string transparent = plain;
    transparent[bmhdAt + 8 + 9] = 2;
    const IlbmPicture t = ReadIlbmPicture(transparent);
    ASSERT_EQ(t.status, IlbmPicture::Status::Ok) << t.reason;
    EXPECT_EQ(t.image.convertToFormat(QImage::Format_RGB32), source);
}

// Every planar fixture cut short anywhere in its body is refused with a
// reason, never shown with rows that were not read.
TEST(IffReader, PlanarBodiesCutShortAreRefused)
{
    for (const char* name : {"ilbm/one_plane.lbm", "ilbm/three_planes_raw.iff", "ilbm/eight_planes.lbm", "ilbm/deep.iff"}) {
        const std::string bytes = readFixture(name);
        const std::size_t body = bytes.find("BODY");
        ASSERT_NE(body, std::string::npos) << name;
        for (std::size_t cut = body + 8; cut + 1 < bytes.size(); cut += 3) {
            const IlbmPicture p = ReadIlbmPicture(bytes.substr(0, cut));
            EXPECT_EQ(p.status, IlbmPicture::Status::CannotRead) << name << " cut at " << cut;
            EXPECT_TRUE(p.image.isNull()) << name << " cut at " << cut;
            EXPECT_EQ(p.reason, "the picture's data ends before its last row") << name << " cut at " << cut;
        }
        // Cut before the body: refused too, inside a chunk with its own reason.
        for (std::size_t cut = 12; cut < body + 8; ++cut) {
            const IlbmPicture p = ReadIlbmPicture(bytes.substr(0, cut));
            EXPECT_EQ(p.status, IlbmPicture::Status::CannotRead) << name << " cut at " << cut;
            EXPECT_FALSE(p.reason.empty()) << name << " cut at " << cut;
        }
        EXPECT_EQ(ReadIlbmPicture(bytes.substr(0, body - 5)).reason, "the file ends before the picture's data") << name;
    }
}

TEST(IffReader, IffNames)
{
    for (const char* name : {"a.lbm", "B.LBM", "c.iff", "d.Iff", "e.ilbm", "F.ILBM", "/x.y/g.lbm"})
        EXPECT_TRUE(kaleidra::isIffName(name)) << name;
    for (const char* name : {"a.bbm", "lbm", "ilbm", "x.ilbmx", "x.lbm.png", ""})
        EXPECT_FALSE(kaleidra::isIffName(name)) << name;
}
