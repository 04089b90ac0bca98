/*
 * Checks how the font names used in layouts map to the Liberation families, and what size each
 * font maker gives. Screen fonts carry a pixel size and printer fonts a point size, and fontPoints
 * gives points for either. Checks through QFontInfo ask which family Qt really resolved, so they
 * need the Liberation fonts available to the running application.
 */
#include "platform/fonts.h"

#include <QApplication>
#include <QFontInfo>
#include <QFontMetrics>
#include <gtest/gtest.h>

namespace {

TEST(Fonts, LayoutNamesMapToMetricCompatibleFamilies)
{
    struct Case {
        const char* name;
        const char* family;
    };
    // Matching ignores case, and a name without an entry falls back to Liberation Sans.
    // "monospace" takes that same fallback and not the Mono family.
    constexpr Case kCases[] = {
        {"MS Sans Serif", "Liberation Sans"},   {"ms sans serif", "Liberation Sans"},
        {"Arial", "Liberation Sans"},           {"Times New Roman", "Liberation Serif"},
        {"Courier New", "Liberation Mono"},     {"Courier", "Liberation Mono"},
        {"Some Unknown Face", "Liberation Sans"}, {"", "Liberation Sans"},
        {"monospace", "Liberation Sans"},       {"Liberation Mono", "Liberation Mono"},
    };
    for (const Case& c : kCases)
        EXPECT_EQ(platform::fontFamily(QString::fromLatin1(c.name)), QString::fromLatin1(c.family)) << c.name;
}

TEST(Fonts, ScreenFontsResolveToTheTableFamilyAtNinetySixDpi)
{
    const QFont font = platform::screenFont(QStringLiteral("Courier New"), 9, true);
    EXPECT_EQ(QFontInfo(font).family(), QStringLiteral("Liberation Mono"));
    // 9 points at 96 dots per inch are 9 * 96 / 72 = 12 pixels.
    EXPECT_EQ(font.pixelSize(), 12);
    EXPECT_TRUE(font.bold());
    EXPECT_EQ(platform::defaultFont().pixelSize(), 11);
    EXPECT_EQ(QFontInfo(platform::defaultFont()).family(), QStringLiteral("Liberation Sans"));
}

TEST(Fonts, LayoutNamesSetDirectlyOnAWidgetGetTheMappedFont)
{
    platform::installFonts();
    // Built straight from the layout name, without screenFont, so the mapping has to come from
    // what installFonts set up.
    QFont named(QStringLiteral("MS Sans Serif"));
    EXPECT_EQ(QFontInfo(named).family(), QStringLiteral("Liberation Sans"));
    EXPECT_EQ(QFontInfo(QApplication::font()).family(), QStringLiteral("Liberation Sans"));
}

TEST(Fonts, PointsReadBackFromEitherKindOfSize)
{
    EXPECT_DOUBLE_EQ(platform::fontPoints(platform::screenFont(QStringLiteral("Arial"), 12)), 12);
    // The default font's 11 pixels read back as 11 * 72 / 96 = 8.25 points.
    EXPECT_DOUBLE_EQ(platform::fontPoints(platform::defaultFont()), 8.25);
    EXPECT_DOUBLE_EQ(platform::fontPoints(platform::printFont(QStringLiteral("Arial"), 9.5)), 9.5);
}

TEST(Fonts, PrinterFontsKeepPoints)
{
    const QFont font = platform::printFont(QStringLiteral("Times New Roman"), 12);
    EXPECT_DOUBLE_EQ(font.pointSizeF(), 12);
    EXPECT_EQ(font.family(), QStringLiteral("Liberation Serif"));
}

} // namespace
