#include "games/patience/table/CardStrips.h"

#include "games/patience/table/CardArt.h"
#include "platform/files.h"
#include "platform/text.h"

#include <cmath>

namespace patience {

QStringList CardStrips::load(const QString& folder)
{
    QStringList missing;
    for (int s = 0; s < 5; ++s) {
        const QString name = QString::fromLatin1(kStripFiles[s]);
        const auto path = platform::findFile(folder.toStdString(), name.toStdString());
        QImage image(QString::fromStdString(path.string()));
        if (image.isNull() || image.width() < 13) {
            missing << name;
            image = s < 4 ? drawSuitStrip(s) : drawBackStrip();
        }
        source_[static_cast<std::size_t>(s)] = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    }
    setSize(size_);
    return missing;
}

void CardStrips::setSize(const CardSize& size)
{
    size_ = size;
    const int w = std::max(13, static_cast<int>(std::lround(size.stripWidth / static_cast<double>(kTwipsPerPixel))));
    const int h = std::max(1, static_cast<int>(std::lround(size.stripHeight / static_cast<double>(kTwipsPerPixel))));
    for (std::size_t s = 0; s < source_.size(); ++s)
        if (!source_[s].isNull())
            scaled_[s] = source_[s].scaled(w, h, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

QSize CardStrips::cardPixels() const
{
    return {static_cast<int>(std::lround(size_.cardWidth / static_cast<double>(kTwipsPerPixel))),
            static_cast<int>(std::lround(size_.cardHeight / static_cast<double>(kTwipsPerPixel)))};
}

QPixmap CardStrips::cell(int strip, int cell) const
{
    if (strip < 0 || strip > 4 || cell < 0 || cell > 12 || scaled_[static_cast<std::size_t>(strip)].isNull())
        return {};
    const double width = size_.cardPixelWidth();
    const int x = static_cast<int>(platform::roundHalfEven(cell * width));
    const int w = static_cast<int>(platform::roundHalfEven(width));
    const QImage& s = scaled_[static_cast<std::size_t>(strip)];
    return QPixmap::fromImage(s.copy(x, 0, std::min(w, s.width() - x), s.height()));
}

QPixmap CardStrips::fromTag(const std::string& tag) const
{
    const TagCell c = readCardTag(tag);
    return c.valid() ? cell(c.strip, c.cell) : QPixmap();
}

} // namespace patience
