// Reading a picture file by the kind its name says. Qt's picture reader, left
// to find a file's kind itself, first loads every picture plugin on the
// system (a dozen libraries and their own, tens of milliseconds at a start)
// to ask each whether it reads that kind. Here a file named *.png or *.bmp is
// read by that kind's reader alone; only a file whose content is not of the
// kind its name says is read the usual way, by its content.
//
// Every picture a program reads from a user's file or bytes comes through
// here, because of SVG: Qt's SVG reader loads an <image> that names a file
// through the same picture readers, so an SVG that names itself (or two
// that name each other) recursed until the stack ran out, whatever its own
// name said (a file named .png whose content is SVG is read as SVG). Here
// an SVG reaches Qt's reader only after svgWithoutReferences.
#pragma once

#include <QBuffer>
#include <QByteArray>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QString>

#include <cstddef>
#include <memory>
#include <string>

namespace platform {

// A reader at a picture; canRead() is false for a file that is missing or
// no picture. An SVG is read from its cleaned copy; errorString() (this
// class's) says why one was refused. A picture whose orientation tag says to
// turn it comes out turned (size() still gives the stored size).
class PictureReader : public QImageReader {
public:
    PictureReader();
    ~PictureReader();
    PictureReader(const PictureReader&) = delete;
    PictureReader& operator=(const PictureReader&) = delete;

    QString errorString() const;

    // Reads the file at `path` (a name's bytes, as qs() gives them), opened
    // by its own bytes; false, with the reason kept, when it cannot be.
    bool takeFile(const QString& path);
    // Reads from `bytes`, their kind found from their content.
    void takeBytes(QByteArray bytes);
    // Reads the file taken again from its start, with a new handler.
    void restartFile();
    // Reads the SVG `svg` (the picture's whole bytes) from its cleaned copy.
    void takeSvg(const QByteArray& svg);
    // Reads the SVG the file taken holds from its cleaned copy.
    void takeSvgOfFile();

private:
    std::unique_ptr<QFile> file_;
    QByteArray bytes_;
    QBuffer buffer_;
    QString refused_;
};

// How the kind of a file is chosen: by its name first (then by content when
// the content is not of that kind), or by content alone.
enum class PictureKind { NameFirst, Content };

std::unique_ptr<PictureReader> pictureReader(const QString& path, PictureKind kind = PictureKind::NameFirst);
// A picture held in memory, its kind found from its content.
std::unique_ptr<PictureReader> pictureReaderOf(const QByteArray& bytes);
// The whole picture; null when the file is missing or no picture.
QImage readPictureFile(const QString& path, PictureKind kind = PictureKind::NameFirst);
QImage readPicture(const QByteArray& bytes);

// Whether Qt reads a picture of this format name with its SVG reader.
bool isSvgFormat(const QByteArray& format);

// An SVG (plain or gzip-compressed) as Qt's reader may be given it: every
// <image> that names anything but a picture held in the file itself is
// taken out, and a held picture that is an SVG is cleaned the same way, up
// to kSvgNesting deep (deeper ones are taken out). Processing instructions
// (an outside style sheet) and the document type (entities) go too; the
// entities' values already stand in the text. An SVG that is not
// well-formed XML, or larger than kSvgBytes (compressed or not), is refused
// with the reason in `problem`.
inline constexpr std::size_t kSvgBytes = std::size_t(64) << 20;
inline constexpr int kSvgNesting = 4;
struct CleanSvg {
    QByteArray svg;
    std::string problem; // empty when svg holds the picture
};
CleanSvg svgWithoutReferences(const QByteArray& svg);

} // namespace platform
