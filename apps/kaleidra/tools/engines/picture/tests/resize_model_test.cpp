/*
 * Drives `ResizeModel` the way the resize window would, without any widgets: open on a picture,
 * press a button, type or drag, then read back texts, labels, bars and preview. `activate` comes
 * first in each test, since it supplies the original size that the percent labels refer to. Texts,
 * bars and preview are checked separately because they may disagree, and `applySize` takes its
 * answer from the typed texts.
 */
#include "apps/kaleidra/tools/engines/picture/resize_model.h"

#include <functional>

#include <gtest/gtest.h>

namespace kaleidra {
namespace {

// What the window shows after one action. A typed text stays as typed even when the bar cannot
// follow: "2000" on a 640-wide picture leaves the width bar and the preview at 640.
struct Expect {
    const char* width;
    const char* height;
    // Not the same figure as the labels: after two halvings this text is 50, while the labels say
    // 25%, because 160 is a quarter of the original 640. It is empty after a fixed size or a move
    // of a bar.
    const char* percent;
    // Whole percent, rounded down: 85 of 80 is 106.25 and shows 106%, 75 of 80 is 93.75 and shows
    // 93%.
    const char* widthLabel;
    const char* heightLabel;
    // A bar need not match the preview: a picture 1600 wide opens with the width bar at 0 and the
    // preview at 1600.
    int widthBar, heightBar;
    int previewWidth, previewHeight;
};

struct Case {
    const char* name;
    int pictureWidth, pictureHeight;
    // Runs after `activate`. In the right-drag cases the corner follows the pointer: from (70, 60)
    // to (80, 65) a 100 x 80 preview grows to 110 x 85, and from (10, 10) to (20, 15) it shrinks
    // to 90 x 75.
    std::function<void(ResizeModel&)> act;
    Expect e;
};

// The window's cases, each from opening on a picture.
const Case kCases[] = {
    {"opening", 640, 480, [](ResizeModel&) {}, {"640", "480", "100", "100%", "100%", 640, 480, 640, 480}},
    {"half", 640, 480, [](ResizeModel& m) { m.half(); }, {"320", "240", "50", "50%", "50%", 320, 240, 320, 240}},
    {"half twice", 640, 480, [](ResizeModel& m) { m.half(); m.half(); },
     {"160", "120", "50", "25%", "25%", 160, 120, 160, 120}},
    {"double", 320, 240, [](ResizeModel& m) { m.twice(); }, {"640", "480", "100", "200%", "200%", 640, 480, 640, 480}},
    {"1024x768", 640, 480, [](ResizeModel& m) { m.fixedSize(1024, 768); },
     {"1024", "768", "", "160%", "160%", 1024, 768, 1024, 768}},
    {"aspect kept", 640, 480, [](ResizeModel& m) { m.setAspect(true); m.userWidthBar(320); },
     {"320", "240", "", "50%", "50%", 320, 240, 320, 240}},
    {"aspect by height", 640, 480, [](ResizeModel& m) { m.setAspect(true); m.userHeightBar(960); },
     {"1280", "960", "", "200%", "200%", 1280, 960, 1280, 960}},
    {"typed width", 640, 480, [](ResizeModel& m) { m.typeWidth("320"); },
     {"320", "480", "", "50%", "100%", 320, 480, 320, 480}},
    {"typed width beyond the bar", 640, 480, [](ResizeModel& m) { m.typeWidth("2000"); },
     {"2000", "480", "100", "100%", "100%", 640, 480, 640, 480}},
    {"typed width past any bar", 640, 480, [](ResizeModel& m) { m.typeWidth("1E+300"); },
     {"1E+300", "480", "100", "100%", "100%", 640, 480, 640, 480}},
    {"typed height far below any bar", 640, 480, [](ResizeModel& m) { m.typeHeight("-99999999999"); },
     {"640", "-99999999999", "100", "100%", "100%", 640, 480, 640, 480}},
    {"typed percent past any bar", 640, 480, [](ResizeModel& m) { m.typePercent("1E+300"); },
     {"640", "480", "1E+300", "100%", "100%", 640, 480, 640, 480}},
    {"typed text without a number", 640, 480, [](ResizeModel& m) { m.typeHeight("abc"); },
     {"640", "abc", "", "100%", "0%", 640, 0, 640, 0}},
    {"typed percent", 640, 480, [](ResizeModel& m) { m.typePercent("50"); },
     {"320", "240", "50", "50%", "50%", 320, 240, 320, 240}},
    {"wide picture", 1600, 480, [](ResizeModel&) {}, {"1600", "480", "100", "100%", "100%", 0, 480, 1600, 480}},
    {"reset after 1/2", 640, 480, [](ResizeModel& m) { m.half(); m.reset(640, 480); },
     {"640", "480", "100", "100%", "100%", 640, 480, 640, 480}},
    {"right drag bottom-right", 100, 80, [](ResizeModel& m) { m.mouseDown(70, 60); m.mouseMove(80, 65, false); },
     {"110", "85", "100", "110%", "106%", 110, 85, 110, 85}},
    {"right drag top-left", 100, 80, [](ResizeModel& m) { m.mouseDown(10, 10); m.mouseMove(20, 15, false); },
     {"90", "75", "100", "90%", "93%", 90, 75, 90, 75}},
    {"left drag moves only", 100, 80, [](ResizeModel& m) { m.mouseDown(10, 10); m.mouseMove(30, 5, true); },
     {"100", "80", "100", "100%", "100%", 100, 80, 100, 80}},
};

TEST(ResizeModel, WindowCases)
{
    for (const auto& c : kCases) {
        // A new model for each case, so no text, bar position or drag carries over from the one
        // before.
        ResizeModel m;
        m.activate(c.pictureWidth, c.pictureHeight);
        c.act(m);
        EXPECT_EQ(m.widthText(), c.e.width) << c.name;
        EXPECT_EQ(m.heightText(), c.e.height) << c.name;
        EXPECT_EQ(m.percentText(), c.e.percent) << c.name;
        EXPECT_EQ(m.widthPercentLabel(), c.e.widthLabel) << c.name;
        EXPECT_EQ(m.heightPercentLabel(), c.e.heightLabel) << c.name;
        EXPECT_EQ(m.widthBar().Value(), c.e.widthBar) << c.name;
        EXPECT_EQ(m.heightBar().Value(), c.e.heightBar) << c.name;
        EXPECT_EQ(m.previewWidth(), c.e.previewWidth) << c.name;
        EXPECT_EQ(m.previewHeight(), c.e.previewHeight) << c.name;
    }
}

TEST(ResizeModel, OpeningTextsAndPlace)
{
    ResizeModel m;
    m.activate(640, 480);
    EXPECT_EQ(m.originalSizeLabel(), " 640 x 480");
    m.mouseDown(10, 10);
    m.mouseMove(30, 5, true);
    // The preview moves by the pointer's travel, 30 - 10 = 20 across and 5 - 10 = -5 down; a
    // negative place is allowed.
    EXPECT_EQ(m.previewLeft(), 20);
    EXPECT_EQ(m.previewTop(), -5);
    m.mouseUp();
    m.mouseMove(90, 90, true);        // no button held: nothing
    EXPECT_EQ(m.previewLeft(), 20);
    m.fixedSize(800, 600);            // a size change puts it back
    EXPECT_EQ(m.previewLeft(), 0);
    EXPECT_EQ(m.previewTop(), 0);
    m.setAspect(true);
    m.typeHeight("300");
    // Typing a height releases the aspect lock set just above.
    EXPECT_FALSE(m.aspect());
}

TEST(ResizeModel, ApplyRefusesSizesOutsideOneTo32767)
{
    struct Case { const char* width; const char* height; bool ok; int w, h; };
    // Halves round to the even number: 1.5 and 2.5 both give 2, and 32766.5 gives 32766. The upper
    // limit applies before rounding, so 32767.4 is refused although it would round to 32767.
    // "2000" is accepted even though the width bar does not follow it.
    constexpr Case kCases[] = {
        {"320", "240", true, 320, 240}, {"2000", "480", true, 2000, 480}, {"640", "32767", true, 640, 32767}, {"1", "480", true, 1, 480},
        {"0", "480", false, 0, 0}, {"640", "0", false, 0, 0}, {"abc", "480", false, 0, 0},
        {"32768", "10", false, 0, 0}, {"100000", "100000", false, 0, 0}, {"640", "-5", false, 0, 0},
        {"0.4", "10", false, 0, 0}, {"1.5", "10", true, 2, 10}, {"2.5", "10", true, 2, 10},
        {"32766.5", "10", true, 32766, 10}, {"32767.4", "10", false, 0, 0}, {"1E+300", "10", false, 0, 0},
        {"640", "-1E+300", false, 0, 0},
        {"&H7FFFFFFF", "10", false, 0, 0},
    };
    for (const auto& c : kCases) {
        ResizeModel m;
        m.activate(640, 480);
        // Typing in one box brings the other in line with the preview, so the
        // width is typed last.
        m.typeHeight(c.height);
        m.typeWidth(c.width);
        // Both texts must still be as typed, or the row would be testing another size than the one
        // it names.
        ASSERT_EQ(m.widthText(), c.width);
        ASSERT_EQ(m.heightText(), c.height);
        int w = 0, h = 0;
        std::string message;
        EXPECT_EQ(m.applySize(w, h, message), c.ok) << c.width << " x " << c.height;
        // On a refusal only the message is checked, so the table's zeros for w and h are
        // placeholders there.
        if (c.ok) {
            EXPECT_EQ(w, c.w);
            EXPECT_EQ(h, c.h);
        } else {
            EXPECT_FALSE(message.empty());
        }
    }
}

} // namespace
} // namespace kaleidra
