/*
 * Opens pictures through Qt's image reader while giving its SVG handler only a rewritten copy.
 * pictureReader() and pictureReaderOf() make a reader, attach a file or bytes, ask for the format,
 * and when that is SVG swap the source for what clean() produced. clean() and heldPicture() call
 * each other for an SVG held inside an SVG, with a depth count that ends the recursion. The reader
 * owns the file, bytes and buffer Qt reads from, so the device is detached before one of them is
 * replaced.
 */
#include "platform/picture_file.h"

#include "platform/files.h"
#include "platform/qt_files.h"
#include "platform/qt_text.h"

#include <QFileInfo>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <zlib.h>

#include <cerrno>
#include <cstring>

namespace platform {

namespace {

bool gzipped(const QByteArray& bytes) { return bytes.startsWith("\x1f\x8b"); }

// The whole of a gzip stream, at most kSvgBytes; false when it is damaged,
// cut or larger.
bool gunzip(const QByteArray& in, QByteArray& out)
{
    z_stream z{};
    if (inflateInit2(&z, 16 + MAX_WBITS) != Z_OK)
        return false;
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(in.constData()));
    z.avail_in = static_cast<uInt>(in.size());
    char chunk[64 * 1024];
    int got = Z_OK;
    while (got == Z_OK) {
        z.next_out = reinterpret_cast<Bytef*>(chunk);
        z.avail_out = sizeof chunk;
        got = inflate(&z, Z_NO_FLUSH);
        if (got != Z_OK && got != Z_STREAM_END)
            break;
        out.append(chunk, static_cast<qsizetype>(sizeof chunk - z.avail_out));
        // Checked after each chunk, so a small file that expands hugely is stopped at most 64 KB
        // past the limit; the error code set here only makes the result false.
        if (static_cast<std::size_t>(out.size()) > kSvgBytes) {
            got = Z_MEM_ERROR;
            break;
        }
        // A full chunk may leave output waiting inside zlib, so running out of input ends the loop
        // only when the chunk was not filled.
        if (got == Z_OK && z.avail_in == 0 && z.avail_out != 0)
            break; // the input ended before the stream did
    }
    inflateEnd(&z);
    return got == Z_STREAM_END;
}

// Drops a prefix, so "xlink:href" and "href" both give "href"; needed because clean() reads names
// with their prefixes on.
QStringView localPart(QStringView qualified)
{
    const qsizetype colon = qualified.lastIndexOf(u':');
    return colon < 0 ? qualified : qualified.mid(colon + 1);
}

CleanSvg clean(const QByteArray& given, int depth);

// The picture an href holds, as a data address every reader decodes alike;
// empty when the href names anything else (a file, an address) or holds an
// SVG that cannot be cleaned or lies too deep.
QString heldPicture(QStringView href, int depth)
{
    if (!href.trimmed().startsWith(u"data:", Qt::CaseInsensitive))
        return {};
    const qsizetype at = href.lastIndexOf(u"base64,");
    if (at < 0)
        return {};
    QByteArray payload = QByteArray::fromBase64(href.mid(at + 7).toLatin1());
    QBuffer probe(&payload);
    probe.open(QIODevice::ReadOnly);
    // The kind comes from the decoded bytes, not from the type the address states, so an SVG
    // labelled as PNG is still cleaned.
    QByteArray kind = QImageReader(&probe).format();
    if (isSvgFormat(kind)) {
        // The outer file is depth 0, so with a limit of 4 an SVG held at depth 4 is kept, and one
        // inside it gives 5 and is refused.
        if (depth + 1 > kSvgNesting)
            return {};
        CleanSvg inner = clean(payload, depth + 1);
        if (!inner.problem.empty())
            return {};
        payload = inner.svg;
        kind = "svg+xml";
    }
    return QStringLiteral("data:image/%1;base64,%2")
        .arg(QString::fromLatin1(kind.isEmpty() ? QByteArray("unknown") : kind), QString::fromLatin1(payload.toBase64()));
}

CleanSvg clean(const QByteArray& given, int depth)
{
    CleanSvg out;
    if (static_cast<std::size_t>(given.size()) > kSvgBytes) {
        out.problem = "the SVG picture is larger than 64 Mb";
        return out;
    }
    QByteArray plain;
    if (gzipped(given)) {
        if (!gunzip(given, plain)) {
            out.problem = "the compressed SVG picture is damaged or larger than 64 Mb";
            return out;
        }
    } else {
        plain = given;
    }
    // Names are read as written: Qt's reader looks attributes up by the
    // prefixed name, so prefixes must come through unchanged.
    QXmlStreamReader xml(plain);
    xml.setNamespaceProcessing(false);
    QXmlStreamWriter w(&out.svg);
    while (!xml.atEnd()) {
        switch (xml.readNext()) {
        // These tokens are dropped by not being written. After an error token atEnd() is true, so
        // the loop ends and the error is dealt with below.
        case QXmlStreamReader::DTD:
        case QXmlStreamReader::EntityReference:
        case QXmlStreamReader::ProcessingInstruction:
        case QXmlStreamReader::Invalid:
            break;
        case QXmlStreamReader::StartElement: {
            const QStringView name = xml.qualifiedName();
            if (localPart(name).compare(u"image", Qt::CaseInsensitive) != 0) {
                w.writeCurrentToken(xml);
                break;
            }
            QXmlStreamAttributes kept;
            bool safe = true;
            for (const QXmlStreamAttribute& a : xml.attributes()) {
                if (localPart(a.qualifiedName()).compare(u"href", Qt::CaseInsensitive) != 0) {
                    kept.append(a.qualifiedName().toString(), a.value().toString());
                    continue;
                }
                const QString held = heldPicture(a.value(), depth);
                if (held.isEmpty()) {
                    safe = false;
                    break;
                }
                kept.append(a.qualifiedName().toString(), held);
            }
            if (!safe) {
                // One refused href drops the whole image; skipping goes past its children and end
                // tag, so no stray end tag reaches the writer.
                xml.skipCurrentElement();
                break;
            }
            w.writeStartElement(name.toString());
            w.writeAttributes(kept);
            break;
        }
        default:
            w.writeCurrentToken(xml);
            break;
        }
    }
    if (xml.hasError()) {
        // The tokens before the error are already written, so the partial copy is thrown away.
        out.svg.clear();
        out.problem = "the SVG picture is damaged: " + xml.errorString().toStdString() + " (line " +
                      std::to_string(xml.lineNumber()) + ")";
    }
    return out;
}

} // namespace

bool isSvgFormat(const QByteArray& format)
{
    return format.compare("svg", Qt::CaseInsensitive) == 0 || format.compare("svgz", Qt::CaseInsensitive) == 0;
}

CleanSvg svgWithoutReferences(const QByteArray& svg) { return clean(svg, 0); }

// A photograph lying on its side with its camera's orientation tag (as
// phones save portraits) is read turned as the tag says, so every program
// shows it upright.
PictureReader::PictureReader() { setAutoTransform(true); }

PictureReader::~PictureReader()
{
    setDevice(nullptr); // before buffer_ goes
}

QString PictureReader::errorString() const
{
    return refused_.isEmpty() ? QImageReader::errorString() : refused_;
}

bool PictureReader::takeFile(const QString& path)
{
    // Assigning file_ destroys the earlier file, which the reader must no longer point to.
    setDevice(nullptr);
    file_ = openForReading(ss(path));
    if (!file_) {
        refused_ = qs(printableText(std::strerror(errno), 80));
        return false;
    }
    refused_.clear();
    setDevice(file_.get());
    return true;
}

// The format settings stay as they were, so the caller resets them; if the seek fails the reader
// has no device.
void PictureReader::restartFile()
{
    setDevice(nullptr);
    if (file_ && file_->seek(0))
        setDevice(file_.get());
}

void PictureReader::takeSvgOfFile()
{
    QByteArray svg;
    // One byte past the limit is enough for clean() to refuse a larger file without the rest being
    // read.
    if (file_ && file_->seek(0))
        svg = file_->read(static_cast<qint64>(kSvgBytes) + 1);
    takeSvg(svg);
}

void PictureReader::takeBytes(QByteArray bytes)
{
    setDevice(nullptr);
    // A QBuffer takes a new array only while closed.
    buffer_.close();
    bytes_ = std::move(bytes);
    buffer_.setBuffer(&bytes_);
    buffer_.open(QIODevice::ReadOnly);
    setDevice(&buffer_);
    setFormat(QByteArray());
    setAutoDetectImageFormat(true);
}

void PictureReader::takeSvg(const QByteArray& svg)
{
    CleanSvg cleaned = svgWithoutReferences(svg);
    refused_ = QString::fromStdString(cleaned.problem);
    // A refused SVG leaves an empty copy, so nothing can be drawn and errorString() gives the
    // reason.
    takeBytes(std::move(cleaned.svg));
    // Set after takeBytes(), which turns detection by content back on.
    setFormat("svg");
    setAutoDetectImageFormat(false);
}

std::unique_ptr<PictureReader> pictureReader(const QString& path, PictureKind kind)
{
    auto reader = std::make_unique<PictureReader>();
    if (!reader->takeFile(path))
        return reader;
    if (kind == PictureKind::Content) {
        reader->setDecideFormatFromContent(true);
    } else if (const QByteArray named = QFileInfo(path).suffix().toLower().toLatin1(); !named.isEmpty()) {
        reader->setFormat(named);
        reader->setAutoDetectImageFormat(false);
        // A JPEG named photo.png fails here and is read again by content.
        if (!reader->canRead()) {
            reader->restartFile(); // a new handler, chosen by content
            reader->setFormat(QByteArray());
            reader->setAutoDetectImageFormat(true);
        }
    }
    // Asked after either route, so SVG content under another name is caught too.
    if (isSvgFormat(reader->format()))
        reader->takeSvgOfFile();
    return reader;
}

std::unique_ptr<PictureReader> pictureReaderOf(const QByteArray& bytes)
{
    auto reader = std::make_unique<PictureReader>();
    reader->takeBytes(bytes);
    if (isSvgFormat(reader->format()))
        reader->takeSvg(bytes);
    return reader;
}

QImage readPictureFile(const QString& path, PictureKind kind) { return pictureReader(path, kind)->read(); }

QImage readPicture(const QByteArray& bytes) { return pictureReaderOf(bytes)->read(); }

} // namespace platform
