#include "games/patience/table/CardStrips.h"

#include "games/patience/table/CardArt.h"
#include "platform/files.h"
#include "platform/picture_file.h"
#include "platform/text.h"
#include "platform/units.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <memory>

namespace patience {

namespace {

int pixels(int twips)
{
    return platform::px(twips);
}

// Strip s from `folder` (any case of its name); null when it is missing or
// cannot be decoded. Says first, through `header`, whether the file reads as
// a picture at all.
QImage readStrip(const QString& folder, std::size_t s, const std::shared_ptr<std::promise<bool>>& header)
{
    bool told = false;
    try {
        const auto path = platform::findFile(folder.toStdString(), kStripFiles[s]);
        const auto reader = platform::pictureReader(QString::fromStdString(path.string()));
        const bool readable = reader->canRead() && reader->size().width() >= 13 && reader->size().height() >= 1;
        header->set_value(readable);
        told = true;
        if (!readable)
            return {};
        QImage image = reader->read();
        return image.width() >= 13 ? image : QImage();
    } catch (...) {
        if (!told)
            header->set_value(false);
        return {};
    }
}

} // namespace

void CardStrips::startLoading(const QString& folder)
{
    folder_ = folder;
    for (std::size_t s = 0; s < strips_.size(); ++s) {
        strips_[s].cells.clear();
        strips_[s].readable = true;
        startDecoding(s);
    }
    loaded_ = true;
}

void CardStrips::startDecoding(std::size_t s)
{
    auto header = std::make_shared<std::promise<bool>>();
    strips_[s].header = header->get_future().share();
    // Without a free thread the decoding waits until it is first asked for.
    strips_[s].decoding = std::async(std::launch::async | std::launch::deferred, readStrip, folder_, s, header).share();
}

QStringList CardStrips::missing() const
{
    using namespace std::chrono_literals;
    QStringList names;
    for (std::size_t s = 0; s < strips_.size(); ++s) {
        const Strip& strip = strips_[s];
        if (strip.header.valid()) {
            if (strip.decoding.valid() && strip.decoding.wait_for(0s) == std::future_status::deferred)
                strip.decoding.wait(); // runs here, and answers the header on its way
            if (!strip.header.get())
                strip.readable = false;
        }
        if (loaded_ && !strip.readable)
            names << QString::fromLatin1(kStripFiles[s]);
    }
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
        strips_[s].cells.clear();
        if (strips_[s].readable)
            startDecoding(s);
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
