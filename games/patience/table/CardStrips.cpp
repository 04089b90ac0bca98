#include "games/patience/table/CardStrips.h"

#include "games/patience/table/CardArt.h"
#include "platform/files.h"
#include "platform/picture_file.h"
#include "platform/text.h"
#include "platform/units.h"

#include <algorithm>
#include <cmath>
#include <memory>

namespace patience {

namespace {

int pixels(int twips)
{
    return platform::px(twips);
}

// Whether strip s is in `folder` (any case of its name) and its header reads
// as a picture wide enough for thirteen cells; nothing is decoded.
bool stripReadable(const QString& folder, std::size_t s)
{
    try {
        const auto path = platform::findFile(folder.toStdString(), kStripFiles[s]);
        const auto reader = platform::pictureReader(QString::fromStdString(path.string()));
        return reader->canRead() && reader->size().width() >= 13 && reader->size().height() >= 1;
    } catch (...) {
        return false;
    }
}

// Strip s decoded; null when it has gone or cannot be decoded.
QImage readStrip(const QString& folder, std::size_t s)
{
    try {
        const auto path = platform::findFile(folder.toStdString(), kStripFiles[s]);
        QImage image = platform::pictureReader(QString::fromStdString(path.string()))->read();
        return image.width() >= 13 ? image : QImage();
    } catch (...) {
        return {};
    }
}

} // namespace

void CardStrips::startLoading(const QString& folder)
{
    folder_ = folder;
    for (std::size_t s = 0; s < strips_.size(); ++s) {
        strips_[s].cells.clear();
        strips_[s].decoding = {};
        strips_[s].readable = stripReadable(folder_, s);
    }
    loaded_ = true;
}

void CardStrips::decodeAhead() const
{
    // Started by the first card asked for, so none of it delays the window's
    // showing; the strips not yet cut decode side by side while it waits.
    for (std::size_t s = 0; s < strips_.size(); ++s) {
        const Strip& strip = strips_[s];
        if (strip.cells.empty() && strip.readable && !strip.decoding.valid())
            strip.decoding = std::async(std::launch::async | std::launch::deferred, readStrip, folder_, s).share();
    }
}

QStringList CardStrips::missing() const
{
    QStringList names;
    for (std::size_t s = 0; s < strips_.size(); ++s)
        if (loaded_ && !strips_[s].readable)
            names << QString::fromLatin1(kStripFiles[s]);
    return names;
}

void CardStrips::setSize(const CardSize& size)
{
    const bool samePixels =
        size.cardWidth == size_.cardWidth && size.stripWidth == size_.stripWidth && size.cardHeight == size_.cardHeight;
    size_ = size;
    if (samePixels)
        return; // the cells cut so far still fit
    for (std::size_t s = 0; s < strips_.size(); ++s) {
        if (strips_[s].cells.empty())
            continue; // still decoded, or never needed yet
        strips_[s].cells.clear(); // decoded again when next asked for
    }
}

QSize CardStrips::cardPixels() const
{
    return {pixels(size_.cardWidth), pixels(size_.cardHeight)};
}

QSize CardStrips::cellPixels(int cell) const
{
    // The strip at the card size is round(strip twips / 15) pixels wide; cell
    // i starts at i card widths, rounded, and is a card width wide, the last
    // one no wider than the strip.
    const int stripWidth = std::max(13, pixels(size_.stripWidth));
    const double width = size_.cardPixelWidth();
    const int x = static_cast<int>(platform::roundHalfEven(cell * width));
    const int w = std::max(1, std::min(static_cast<int>(platform::roundHalfEven(width)), stripWidth - x));
    return {w, std::max(1, pixels(size_.stripHeight))};
}

int CardStrips::stripsCut() const
{
    return static_cast<int>(std::count_if(strips_.begin(), strips_.end(), [](const Strip& s) { return !s.cells.empty(); }));
}

void CardStrips::cut(std::size_t s) const
{
    const Strip& strip = strips_[s];
    if (!strip.decoding.valid())
        decodeAhead();
    QImage source;
    if (strip.decoding.valid())
        source = strip.decoding.get(); // waits while its worker still decodes
    strip.decoding = {};
    if (source.isNull()) {
        strip.readable = false;
        source = s < 4 ? drawSuitStrip(static_cast<int>(s)) : drawBackStrip();
    }

    // Each cell is scaled from its own thirteenth of the source.
    strip.cells.resize(13);
    for (int i = 0; i < 13; ++i) {
        const QSize size = cellPixels(i);
        const int from = static_cast<int>(std::lround(i * source.width() / 13.0));
        const int to = static_cast<int>(std::lround((i + 1) * source.width() / 13.0));
        QImage cell = source.copy(from, 0, to - from, source.height());
        if (cell.size() != size)
            cell = cell.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        strip.cells[static_cast<std::size_t>(i)] = QPixmap::fromImage(std::move(cell));
    }
}

QPixmap CardStrips::cell(int strip, int cell) const
{
    if (!loaded_ || strip < 0 || strip > 4 || cell < 0 || cell > 12)
        return {};
    const auto s = static_cast<std::size_t>(strip);
    if (strips_[s].cells.empty())
        cut(s);
    return strips_[s].cells[static_cast<std::size_t>(cell)];
}

QPixmap CardStrips::fromTag(const std::string& tag) const
{
    const TagCell c = readCardTag(tag);
    return c.valid() ? cell(c.strip, c.cell) : QPixmap();
}

} // namespace patience
