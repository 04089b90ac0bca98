/*
 * Holds the default map's drawing, its checks and its stored files to one another. The first two
 * tests show that the checker accepts a fresh drawing and reports a damaged one. The other two
 * compare the files under kData with a new drawing, so a change to the drawing code needs those
 * files written again.
 */
#include "games/conquer/map/MapLayoutFile.h"
#include "games/conquer/tools/DefaultMap.h"
#include "platform/files.h"

#include <QImage>

#include <gtest/gtest.h>

namespace conquer {
namespace {

const std::filesystem::path kData = CONQUER_DATA;

TEST(DefaultMap, DrawnMapKeepsEveryPromise)
{
    const DrawnMap drawn = drawDefaultMap();
    const QStringList problems = checkDefaultMap(drawn);
    EXPECT_TRUE(problems.isEmpty()) << problems.mid(0, 20).join(QLatin1Char('\n')).toStdString();
}

TEST(DefaultMap, ChecksCatchASeedOutsideItsTerritoryAndAGapInABorder)
{
    // Area 3 takes area 9's marker position, so its fill seed no longer lies in its own territory.
    DrawnMap moved = drawDefaultMap();
    moved.map.areas[3].left = moved.map.areas[9].left;
    moved.map.areas[3].top = moved.map.areas[9].top;
    EXPECT_FALSE(checkDefaultMap(moved).isEmpty());

    // Border pixels in columns 101 to 109 become almost black, while the border mask still marks
    // them: the checker must insist on exact black.
    DrawnMap gap = drawDefaultMap();
    for (int y = 0; y < gap.picture.height(); ++y)
        for (int x = 0; x < gap.picture.width(); ++x)
            if (gap.border[static_cast<std::size_t>(y * gap.picture.width() + x)] && x > 100 && x < 110)
                gap.picture.setPixel(x, y, qRgb(1, 1, 1));
    EXPECT_FALSE(checkDefaultMap(gap).isEmpty());
}

TEST(DefaultMap, CommittedFilesAreWhatTheToolDraws)
{
    const DrawnMap drawn = drawDefaultMap();
    const QImage shipped(QString::fromStdString((kData / "DEFAULT.png").string()));
    ASSERT_FALSE(shipped.isNull());
    // QImage equality also compares formats, and a loaded PNG need not be RGB32, hence the
    // conversion.
    EXPECT_EQ(shipped.convertToFormat(QImage::Format_RGB32), drawn.picture);

    const auto lines = platform::readLines(kData / "DEFAULT.cma");
    ASSERT_TRUE(lines);
    const LayoutText text = writeMapLayout(drawn.map);
    ASSERT_TRUE(text.ok);
    ASSERT_EQ(lines->size(), text.lines.size());
    for (std::size_t k = 0; k < lines->size(); ++k) {
        if (k != 1) { // the date line
            EXPECT_EQ((*lines)[k], text.lines[k]) << "line " << k + 1;
        }
    }
    EXPECT_EQ((*lines)[3], "DEFAULT.png");
}

TEST(DefaultMap, ShippedFileReadsBackToTheSameMap)
{
    const auto bytes = platform::readBytes(kData / "DEFAULT.cma");
    ASSERT_TRUE(bytes);
    const auto read = readMapLayout(*bytes);
    ASSERT_TRUE(read) << read.error;
    EXPECT_TRUE(sameContent(read.value->map, drawDefaultMap().map));
    EXPECT_EQ(validateMap(read.value->map).code, 0);
    EXPECT_EQ(read.value->blitz[36], " ");
}

} // namespace
} // namespace conquer
