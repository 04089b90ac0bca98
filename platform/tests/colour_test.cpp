/*
 * Checks conversion between Colour values and QColor. A fixed value holds red in its low byte,
 * then green, then blue, while a value with the top bit set names a palette role through its low
 * byte. The early tests need no palette; the later ones run kSystemCases against
 * distinctPalette(), first passed as an argument and then installed on the application by
 * AppPalette.
 */
#include "platform/colour.h"

#include <QApplication>
#include <QColor>
#include <QPalette>
#include <gtest/gtest.h>

namespace {

using namespace platform;

TEST(Colour, FixedValuesRoundTripThroughQColor)
{
    struct Case {
        Colour value;
        int r, g, b;
    };
    // The rows use unequal channels as well as greys, so swapped bytes show: 0x00C0FFEE must give
    // red 0xEE, green 0xFF and blue 0xC0.
    constexpr Case kCases[] = {
        {0x00000000, 0, 0, 0},       {0x00FFFFFF, 255, 255, 255}, {0x000000FF, 255, 0, 0},
        {0x0000FF00, 0, 255, 0},     {0x00FF0000, 0, 0, 255},     {0x00C0FFEE, 0xEE, 0xFF, 0xC0},
        {0x00808080, 128, 128, 128}, {rgb(1, 2, 3), 1, 2, 3},
    };
    for (const auto& c : kCases) {
        const QColor q = toQColor(c.value);
        // QColor equality also compares the spec and alpha, so the result must be an opaque RGB
        // colour, not merely one with the same three channels.
        EXPECT_EQ(q, QColor(c.r, c.g, c.b)) << std::hex << c.value;
        EXPECT_EQ(fromQColor(q), c.value) << std::hex << c.value;
        EXPECT_EQ(resolveColour(c.value), c.value) << std::hex << c.value;
    }
}

TEST(Colour, ComponentHelpersAgreeWithLayout)
{
    const Colour c = rgb(0x12, 0x34, 0x56);
    EXPECT_EQ(c, 0x00563412u);
    EXPECT_EQ(redOf(c), 0x12);
    EXPECT_EQ(greenOf(c), 0x34);
    EXPECT_EQ(blueOf(c), 0x56);
    EXPECT_FALSE(isSystemColour(c));
    EXPECT_TRUE(isSystemColour(sys::ButtonFace));
}

TEST(Colour, StrayHighByteOfFixedColourIsIgnored)
{
    // The high bytes 0x01 and 0x7F both leave the top bit clear, so the values stay fixed colours
    // and lose only that byte.
    EXPECT_EQ(resolveColour(0x01123456), 0x00123456u);
    EXPECT_EQ(toQColor(0x7F0000FF), QColor(255, 0, 0));
}

TEST(Colour, FromQColorDropsAlphaAndConvertsOtherSpecs)
{
    EXPECT_EQ(fromQColor(QColor(10, 20, 30, 40)), rgb(10, 20, 30));
    EXPECT_EQ(fromQColor(QColor::fromHsv(0, 255, 255)), rgb(255, 0, 0));
    // An invalid QColor has zero channels and therefore comes back as black, not as an error
    // value.
    EXPECT_EQ(fromQColor(QColor()), 0u);
}

// A palette in which every group and role has a colour of its own, so a
// system colour that reads the wrong role or group shows.
QPalette distinctPalette()
{
    QPalette p;
    int n = 1;
    for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        for (int role = 0; role < QPalette::NColorRoles; ++role) {
            const auto r = static_cast<QPalette::ColorRole>(role);
            // NoRole sits among the real roles in the enum but names no colour, so it is passed
            // over without using up a number.
            if (r == QPalette::NoRole)
                continue;
            // The first entry is (3, 7, 11) and the second (6, 14, 22). Red alone keeps entries
            // apart, since multiples of 3 modulo 256 repeat only after 256 steps, far more than
            // three groups of roles need. It also never reaches 0 here, so no entry is black.
            p.setColor(group, r, QColor(n * 3 % 256, n * 7 % 256, n * 11 % 256));
            ++n;
        }
    return p;
}

struct SystemCase {
    Colour value;
    QPalette::ColorGroup group;
    QPalette::ColorRole role;
};

// GrayText is the one row read from the Disabled group; even the inactive title and border colours
// come from Active.
constexpr SystemCase kSystemCases[] = {
    {sys::ScrollBars, QPalette::Active, QPalette::Button},
    {sys::Desktop, QPalette::Active, QPalette::Dark},
    {sys::ActiveTitle, QPalette::Active, QPalette::Highlight},
    {sys::InactiveTitle, QPalette::Active, QPalette::Mid},
    {sys::MenuBar, QPalette::Active, QPalette::Window},
    {sys::WindowBackground, QPalette::Active, QPalette::Base},
    {sys::WindowFrame, QPalette::Active, QPalette::Shadow},
    {sys::MenuText, QPalette::Active, QPalette::WindowText},
    {sys::WindowText, QPalette::Active, QPalette::Text},
    {sys::TitleBarText, QPalette::Active, QPalette::HighlightedText},
    {sys::ActiveBorder, QPalette::Active, QPalette::Button},
    {sys::InactiveBorder, QPalette::Active, QPalette::Button},
    {sys::ApplicationWorkspace, QPalette::Active, QPalette::Dark},
    {sys::Highlight, QPalette::Active, QPalette::Highlight},
    {sys::HighlightText, QPalette::Active, QPalette::HighlightedText},
    {sys::ButtonFace, QPalette::Active, QPalette::Button},
    {sys::ButtonShadow, QPalette::Active, QPalette::Dark},
    {sys::GrayText, QPalette::Disabled, QPalette::Text},
    {sys::ButtonText, QPalette::Active, QPalette::ButtonText},
    {sys::InactiveCaptionText, QPalette::Active, QPalette::Midlight},
    {sys::ButtonHighlight, QPalette::Active, QPalette::Light},
    {sys::ButtonDarkShadow, QPalette::Active, QPalette::Shadow},
    {sys::ButtonLight, QPalette::Active, QPalette::Midlight},
    {sys::InfoText, QPalette::Active, QPalette::ToolTipText},
    {sys::InfoBackground, QPalette::Active, QPalette::ToolTipBase},
};

TEST(Colour, SystemColoursResolveThroughGivenPalette)
{
    const QPalette p = distinctPalette();
    for (const auto& c : kSystemCases) {
        const QColor expected = p.color(c.group, c.role);
        EXPECT_EQ(toQColor(c.value, p), expected) << std::hex << c.value;
        EXPECT_EQ(resolveColour(c.value, p), fromQColor(expected)) << std::hex << c.value;
        EXPECT_FALSE(isSystemColour(resolveColour(c.value, p))) << std::hex << c.value;
    }
}

// Installs a palette on the application for one test.
class AppPalette : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The application's palette is shared by the whole test program, so it is saved before the
        // change and put back in TearDown.
        saved_ = QApplication::palette();
        QApplication::setPalette(distinctPalette());
    }
    void TearDown() override { QApplication::setPalette(saved_); }

private:
    QPalette saved_;
};

TEST_F(AppPalette, SystemColoursWithoutPaletteUseTheApplications)
{
    const QPalette p = distinctPalette();
    for (const auto& c : kSystemCases) {
        EXPECT_EQ(toQColor(c.value), p.color(c.group, c.role)) << std::hex << c.value;
        EXPECT_EQ(resolveColour(c.value), fromQColor(p.color(c.group, c.role))) << std::hex << c.value;
    }
}

TEST_F(AppPalette, UnknownSystemIndexesGiveBlack)
{
    const QPalette p = distinctPalette();
    // The low bytes 0x19, 0xFF and 0x34 must name no role. Black cannot be a palette entry picked
    // by mistake, because distinctPalette() contains none.
    for (const Colour c : {Colour{0x80000019}, Colour{0x800000FF}, Colour{0x80001234}, Colour{0xFFFFFFFF}}) {
        EXPECT_EQ(resolveColour(c, p), 0u) << std::hex << c;
        EXPECT_EQ(resolveColour(c), 0u) << std::hex << c;
        EXPECT_EQ(toQColor(c), QColor(0, 0, 0)) << std::hex << c;
    }
}

TEST_F(AppPalette, SystemColourIsNamedByItsLowByte)
{
    const QPalette p = distinctPalette();
    // 0x80000108 keeps only 0x08, which is WindowText, and 0x8012340F keeps only 0x0F, which is
    // ButtonFace. The last check proves that the two differ, so the equalities above it mean
    // something.
    EXPECT_EQ(resolveColour(Colour{0x80000108}, p), resolveColour(sys::WindowText, p));
    EXPECT_EQ(resolveColour(Colour{0x8012340F}, p), resolveColour(sys::ButtonFace, p));
    EXPECT_NE(resolveColour(sys::WindowText, p), resolveColour(sys::ButtonFace, p));
}

} // namespace
