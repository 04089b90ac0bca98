/*
 * Builds small SVG and PNG pictures in memory or in a temporary folder, reads them back through
 * the platform picture readers and checks sizes and single pixels. The helpers nest: redSvg paints
 * a red ground, imageTo makes the element that goes on it, and dataAddress turns bytes into a
 * reference that imageTo can carry, so a picture can hold a picture that holds another. Red at (5,
 * 5) therefore means that the inner image was left out, and another colour that it was drawn. The
 * SvgCleaning tests also look at the cleaned text itself.
 */
#include "platform/picture_file.h"

#include "platform/files.h"
#include "platform/qt_text.h"
#include "tests/support/byte_names.h"
#include "tests/support/picture_headers.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <zlib.h>

namespace {

using platform::PictureKind;

// A 40 x 30 red SVG that also draws `image` (an <image> element's text).
QByteArray redSvg(const QString& image)
{
    // The rectangle comes before %1, so whatever `image` adds is painted over the red. An empty
    // string leaves the plain red ground.
    return QStringLiteral("<svg xmlns=\"http://www.w3.org/2000/svg\" xmlns:xlink=\"http://www.w3.org/1999/xlink\" "
                          "width=\"40\" height=\"30\"><rect width=\"40\" height=\"30\" fill=\"#ff0000\"/>%1</svg>\n")
        .arg(image)
        .toUtf8();
}

QString imageTo(const QString& href, const char* attribute = "xlink:href")
{
    // The two-argument arg fills both markers in one pass, so a percent sign inside `href`, as in
    // the %3Csvg case below, is not taken for a further marker. The image covers 0 to 10 both
    // ways, which is why the tests probe pixel (5, 5).
    return QStringLiteral("<image %1=\"%2\" x=\"0\" y=\"0\" width=\"10\" height=\"10\"/>").arg(attribute, href);
}

QByteArray gzip(const QByteArray& plain)
{
    // Zeroed allocator fields make zlib use its own default allocation.
    z_stream z{};
    // Adding 16 to the window bits makes zlib write a gzip header and trailer instead of its own,
    // which is the form an .svgz file has.
    EXPECT_EQ(deflateInit2(&z, 9, Z_DEFLATED, 16 + MAX_WBITS, 8, Z_DEFAULT_STRATEGY), Z_OK);
    // deflateBound gives the most that one pass can produce, so the single Z_FINISH call below has
    // room to reach Z_STREAM_END.
    QByteArray out(static_cast<qsizetype>(deflateBound(&z, static_cast<uLong>(plain.size())) + 32), '\0');
    // next_in may be declared without const, but deflate only reads from it.
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(plain.constData()));
    z.avail_in = static_cast<uInt>(plain.size());
    z.next_out = reinterpret_cast<Bytef*>(out.data());
    z.avail_out = static_cast<uInt>(out.size());
    EXPECT_EQ(deflate(&z, Z_FINISH), Z_STREAM_END);
    out.resize(static_cast<qsizetype>(z.total_out));
    deflateEnd(&z);
    return out;
}

QByteArray pngOf(QColor colour, int side)
{
    QImage image(side, side, QImage::Format_RGB32);
    image.fill(colour);
    QByteArray bytes;
    QBuffer out(&bytes);
    out.open(QIODevice::WriteOnly);
    image.save(&out, "PNG");
    return bytes;
}

// `kind` goes into the media type and is not compared with `bytes`; one test below relies on this
// to label an SVG as a PNG.
QString dataAddress(const char* kind, const QByteArray& bytes)
{
    return QStringLiteral("data:image/%1;base64,%2").arg(kind, QString::fromLatin1(bytes.toBase64()));
}

class SvgFiles : public ::testing::Test {
protected:
    QString path(const QString& name) const { return dir_.filePath(name); }
    // Returns the full path, so the call can stand as a reader's argument. The QFile closes as the
    // function returns, so the content is on disk before a reader opens it.
    QString write(const QString& name, const QByteArray& bytes) const
    {
        QFile f(path(name));
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        return path(name);
    }
    QTemporaryDir dir_;
};

// Each of these recursed through Qt's SVG reader until the stack ran out;
// each is now drawn, its own red showing, the named files left out.
TEST_F(SvgFiles, PicturesThatNameThemselvesOrEachOtherAreDrawnWithoutTheirReferences)
{
    write("self.svg", redSvg(imageTo("self.svg")));
    write("plain_href.svg", redSvg(imageTo("plain_href.svg", "href")));
    write("absolute.svg", redSvg(imageTo(path("absolute.svg"))));
    // A cycle of two: reading either file leads to the other and back again.
    write("a.svg", redSvg(imageTo("b.svg")));
    write("b.svg", redSvg(imageTo("a.svg")));
    write("named_png.png", redSvg(imageTo("named_png.png"))); // SVG content, picture name
    write("packed.svgz", gzip(redSvg(imageTo("packed.svgz"))));
    // The reference hides in a picture held in the file, itself an SVG.
    write("held.svg", redSvg(imageTo(dataAddress("png", redSvg(imageTo(path("held.svg")))))));
    const char* names[] = {"self.svg",      "plain_href.svg", "absolute.svg", "a.svg", "b.svg",
                           "named_png.png", "packed.svgz",    "held.svg"};
    for (const char* name : names) {
        // Both ways of choosing a format are tried, since named_png.png has a name and a content
        // that disagree.
        for (PictureKind kind : {PictureKind::NameFirst, PictureKind::Content}) {
            const QImage image = platform::readPictureFile(path(name), kind);
            ASSERT_EQ(image.size(), QSize(40, 30)) << name;
            EXPECT_EQ(image.pixel(5, 5), qRgb(255, 0, 0)) << name; // nothing drawn over it
        }
        // The same bytes are read once more from memory, where no file name goes along with them.
        QFile f(path(name));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        EXPECT_EQ(platform::readPicture(f.readAll()).size(), QSize(40, 30)) << name;
    }
}

TEST_F(SvgFiles, PicturesHeldInTheFileAreStillDrawn)
{
    const QByteArray green = pngOf(QColor(0, 255, 0), 10);
    const QByteArray blueSvg = QByteArrayLiteral(
        "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"10\" height=\"10\"><rect width=\"10\" height=\"10\" "
        "fill=\"#0000ff\"/></svg>");
    write("held.svg", "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n" + redSvg(imageTo(dataAddress("png", green)) +
                             QStringLiteral("<image xlink:href=\"%1\" x=\"20\" y=\"0\" width=\"10\" height=\"10\"/>")
                                 .arg(dataAddress("svg+xml", blueSvg))));
    // Three probes for three areas: green covers x 0 to 10, blue x 20 to 30, and (35, 25) lies
    // outside both, so the red ground must still show there.
    const QImage image = platform::readPictureFile(path("held.svg"));
    ASSERT_EQ(image.size(), QSize(40, 30));
    EXPECT_EQ(image.pixel(5, 5), qRgb(0, 255, 0));
    EXPECT_EQ(image.pixel(25, 5), qRgb(0, 0, 255));
    EXPECT_EQ(image.pixel(35, 25), qRgb(255, 0, 0));
}

TEST(SvgCleaning, WhatCouldReachOutsideGoesAndThePictureStays)
{
    struct Case {
        const char* what;
        QByteArray svg;
        const char* gone; // absent from the cleaned text
    };
    const Case cases[] = {
        {"a file", redSvg(imageTo("/etc/passwd")), "passwd"},
        {"an address", redSvg(imageTo("http://example.invalid/x.png")), "example"},
        {"a data address not in base64", redSvg(imageTo("data:image/svg+xml,%3Csvg%20/%3E")), "%3C"},
        {"an outside style sheet",
         QByteArrayLiteral("<?xml-stylesheet type=\"text/css\" href=\"/dev/zero\"?>") + redSvg(QString()), "/dev/zero"},
        {"an entity that names the file",
         QByteArrayLiteral("<!DOCTYPE svg [<!ENTITY pic \"self.svg\">]>") + redSvg(imageTo("&pic;")), "self.svg"},
        {"a prefixed image", redSvg(QStringLiteral("<s:image xmlns:s=\"http://www.w3.org/2000/svg\" "
                                                   "xlink:href=\"self.svg\"/>")),
         "self.svg"},
    };
    for (const Case& c : cases) {
        const platform::CleanSvg out = platform::svgWithoutReferences(c.svg);
        // An empty problem means that the reference was taken out without the whole picture being
        // refused.
        ASSERT_EQ(out.problem, "") << c.what;
        EXPECT_FALSE(out.svg.contains(c.gone)) << c.what << "\n" << out.svg.toStdString();
        // Without this check, an empty result would pass the one above it.
        EXPECT_TRUE(out.svg.contains("<rect")) << c.what;
        // This reads the uncleaned bytes, so it shows that readPicture copes with the reference by
        // itself.
        EXPECT_EQ(platform::readPicture(c.svg).pixel(5, 5), qRgb(255, 0, 0)) << c.what;
    }
}

TEST(SvgCleaning, SvgsHeldTooDeepAreLeftOut)
{
    QByteArray svg = redSvg(QString());
    // Each pass wraps the picture so far in another one, giving one level more than is kept. Were
    // kSvgNesting 2, there would be three wraps, and two must survive.
    for (int level = 0; level < platform::kSvgNesting + 1; ++level)
        svg = redSvg(imageTo(dataAddress("svg+xml", svg)));
    const QByteArray cleaned = platform::svgWithoutReferences(svg).svg;
    QByteArray inner = cleaned;
    int depth = 0;
    // Peels one layer a turn: the data starts 7 characters after the match, the length of
    // "base64,", and runs to the closing quote of the attribute. The loop ends at the first layer
    // that holds no further picture.
    for (;;) {
        const qsizetype at = inner.indexOf("base64,");
        if (at < 0)
            break;
        inner = QByteArray::fromBase64(inner.mid(at + 7, inner.indexOf('"', at) - at - 7));
        ++depth;
    }
    EXPECT_EQ(depth, platform::kSvgNesting);
}

TEST_F(SvgFiles, DamagedOrOversizedSvgIsRefusedWithItsReason)
{
    struct Case {
        const char* name;
        QByteArray bytes;
        const char* reason;
    };
    // At 150 bytes the SVG text stops before its closing tag. The 30 bytes of the packed one hold
    // the ten-byte gzip header and only the start of the deflated data. The huge one passes the
    // limit by the five characters of its opening tag.
    const Case cases[] = {
        {"cut.svg", redSvg(imageTo("cut.svg")).left(150), "the SVG picture is damaged"},
        {"cut.svgz", gzip(redSvg(QString())).left(30), "the compressed SVG picture is damaged"},
        {"huge.svg", QByteArray("<svg>") + QByteArray(qsizetype(platform::kSvgBytes), ' '), "larger than 64 Mb"},
    };
    for (const Case& c : cases) {
        const auto reader = platform::pictureReader(write(c.name, c.bytes));
        // The read comes first, because the reason is asked for after it has failed.
        EXPECT_TRUE(reader->read().isNull()) << c.name;
        EXPECT_TRUE(reader->errorString().contains(QString::fromLatin1(c.reason)))
            << c.name << ": " << reader->errorString().toStdString();
    }
}

TEST_F(SvgFiles, OtherPicturesReadAsBefore)
{
    write("green.png", pngOf(QColor(0, 255, 0), 3));
    write("green.bmp", pngOf(QColor(0, 255, 0), 3)); // PNG content under another name
    for (const char* name : {"green.png", "green.bmp"}) {
        const auto reader = platform::pictureReader(path(name));
        // Both files must report png, so the content wins over the .bmp name.
        EXPECT_EQ(reader->format(), "png") << name;
        EXPECT_EQ(reader->read().pixel(1, 1), qRgb(0, 255, 0)) << name;
    }
    // A missing file still gives a reader object, whose read returns a null image.
    const auto missing = platform::pictureReader(path("none.png"));
    EXPECT_FALSE(missing->canRead());
    EXPECT_TRUE(missing->read().isNull());
}

// A phone's portrait is read upright by both readers, from a file (whatever
// its name's bytes) and from memory; the size asked before reading is the
// stored one.
TEST(PictureOrientation, APortraitTaggedToBeTurnedIsReadUpright)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const testsupport::RemovedAtEnd removed{platform::ss(dir.path())};
    const std::string photo = testsupport::sidewaysPortrait();
    // The hex escape ends at the dot, which is no hex digit. A lone E9 byte there is not valid
    // UTF-8, so the file is found only if the conversions to and from QString keep the byte.
    const std::string named = platform::ss(dir.path()) + "/portrait\xE9.jpg";
    const std::string unnamed = platform::ss(dir.path()) + "/portrait"; // read by its content
    ASSERT_TRUE(platform::writeAtomic(named, photo));
    ASSERT_TRUE(platform::writeAtomic(unnamed, photo));
    const QByteArray bytes(photo.data(), static_cast<qsizetype>(photo.size()));
    struct Case {
        const char* label;
        std::unique_ptr<platform::PictureReader> reader;
    };
    Case cases[] = {
        {"by its name", platform::pictureReader(platform::qs(named))},
        {"by its content", platform::pictureReader(platform::qs(unnamed), PictureKind::Content)},
        {"from memory", platform::pictureReaderOf(bytes)},
    };
    for (Case& c : cases) {
        SCOPED_TRACE(c.label);
        EXPECT_EQ(c.reader->size(), QSize(48, 32));
        // A quarter turn swaps the sides, from 48 by 32 to 32 by 48. The size would be the same
        // after a turn the wrong way, so the colours of the quarters are compared too.
        const QImage read = c.reader->read();
        ASSERT_EQ(read.size(), QSize(32, 48));
        EXPECT_EQ(testsupport::quarterColours(read), testsupport::uprightPortraitColours());
    }
    EXPECT_EQ(platform::readPicture(bytes).size(), QSize(32, 48));
    EXPECT_EQ(platform::readPictureFile(platform::qs(named)).size(), QSize(32, 48));
}

} // namespace
