// The program's engines behind the menu rows, on the in-memory main window
// with the real outside effects and action options windows offscreen: where
// the outside slider opens, Cancel and Apply, the flags, a picture larger
// than the outside window's own box, Fade's trigger caption, and the pixel
// engines on the whole picture.
#include <gtest/gtest.h>
#include <gmock/gmock.h>

#include <memory>

#include <QPushButton>

#include "apps/kaleidra/commands/live_engines.h"
#include "apps/kaleidra/commands/menu_rows.h"
#include "apps/kaleidra/commands/tests/menu_bench.h"
#include "apps/kaleidra/engine/colour_filters.h"
#include "apps/kaleidra/tools/tests/recording_outside.h"
#include "apps/kaleidra/tools/windows/action/action_options_window.h"
#include "apps/kaleidra/tools/windows/effect/outside_window.h"
#include "apps/kaleidra/tools/windows/picture/release_button.h"
#include "apps/kaleidra/tools/windows/picture/tool_scroll_bar.h"

namespace kaleidra {
namespace {

using testing::RecordingOutside;
using testing::whenShown;

// The recording library paints with this colour, so a pixel equal to it shows that the library's
// result has reached the picture.
const QRgb kTint = qRgb(0, 200, 0);

// HostBench is a base, so host exists before the members that are built on it; lib likewise has to
// stand before outside. Inside kaleidra the plain name testing means kaleidra::testing, so
// GoogleTest's own needs the leading colons.
struct LiveFixture : ::testing::Test, testing::HostBench {
    RecordingOutside lib;
    OutsideEffectsWindow outside{host, lib};
    LiveCommandEngines engines{host};
    QImage original = testing::patterned(40, 30);

    LiveFixture()
    {
        outside.setCopyDuration(0);
        lib.tint = kTint;
        host.Tools().outside = &outside;
        load(original);
    }
    void load(const QImage& picture)
    {
        host.loadPicture(picture);
        // Read back from the host instead of kept from the argument: QImage's == also compares the
        // format, so the checks hold even if loading converts the picture.
        original = host.Pic1().Image;
    }
    // Returns a reference, so it can't use ASSERT_NE, which needs a void function. An unknown
    // control is reported as a failure and a blank separator row stands in for it; that row is
    // static so the reference outlives the call.
    const MenuRow& row(const char* control, int index = -1)
    {
        const MenuRow* found = findMenuRow(control, index);
        EXPECT_NE(found, nullptr) << control;
        static const MenuRow none{"", "", "", "", -1, "", Kind::Separator};
        return found != nullptr ? *found : none;
    }
    void run(const char* control, int index = -1) { RunMenuCommand(host, engines, row(control, index)); }
};

TEST_F(LiveFixture, OutsideSliderOpensWhereItsRangeAllowsAndCancelPutsEverythingBack)
{
    struct Case {
        const char* control;
        int opensAt;
        bool apply;
    };
    const Case cases[] = {
        {"dnuFishEyeEx", 227, false}, // 128 + 99.9 rounded down
        {"dnuNeon", 0, false},        // a tenth of 0..5 rounds down to nothing
        {"dnuAmbient", 255, false},   // 255 + 25 would pass the maximum
        {"dnuFishEyeEx", 227, true},
        {"dnuAmbient", 255, true},
    };
    // The Cancel cases below also look at the preview.
    host.effect().setPreviewVisible(true);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.control) + (c.apply ? " apply" : " cancel"));
        // An applied case leaves the picture tinted, so each case starts from a fresh one. The
        // preview is emptied as well, or the Cancel check could pass on what an earlier case left
        // there.
        load(testing::patterned(40, 30));
        host.SetPreviewPicture(QImage());
        // No case opens at a negative value, so -1 makes the check fail if the window never shows.
        int opened = -1;
        bool colourOffered = false;
        // Has to be set up before run, because the window opens and closes inside that call. The
        // flag is read here, while the window is up, since it is down again by the time run
        // returns.
        whenShown([&] {
            opened = outside.bar().Value();
            colourOffered = host.Flags().ColourOption;
            outside.showButton()->click();
            testing::release(c.apply ? outside.applyButton() : outside.cancelButton());
        });
        run(c.control);
        EXPECT_EQ(opened, c.opensAt);
        EXPECT_EQ(colourOffered, std::string(c.control) == "dnuAmbient");
        // A negative number follows the comma directly, a positive one after a blank:
        // "dnuNeon,-999" here, but "mnuKill, 1" for a row with an index.
        EXPECT_EQ(host.LastAction(), std::string(c.control) + ",-999");
        EXPECT_FALSE(host.Flags().ColourOption);
        EXPECT_FALSE(host.Flags().PictureSizeOption);
        if (c.apply) {
            EXPECT_EQ(host.Pic1().Image.pixel(20, 15), kTint);
        } else {
            EXPECT_EQ(host.Pic1().Image, original);
            EXPECT_EQ(host.effect().calls().preview, original);
        }
    }
}

TEST_F(LiveFixture, OutsideEffectsCoverAPictureLargerThanTheWindowsOwnBox)
{
    load(testing::patterned(900, 700));
    run("dnuSepia"); // at once, no size option
    // Stops the test here on failure, because back() on an empty list is undefined.
    ASSERT_FALSE(lib.calls.empty());
    EXPECT_EQ(lib.calls.back().source.size(), QSize(900, 700));
    // The last pixel of 900 x 700; a result cut to a smaller box would leave it untinted.
    EXPECT_EQ(host.Pic1().Image.pixel(899, 699), kTint);
    EXPECT_FALSE(host.Flags().ColourOption);
    EXPECT_FALSE(host.Flags().PictureSizeOption);

    // The first run left the picture tinted, so without a reload the pixel checks below would pass
    // even if the second run did nothing.
    load(testing::patterned(900, 700));
    whenShown([&] {
        outside.showButton()->click();
        testing::release(outside.applyButton());
    });
    run("dnuOilPaint"); // through the window
    EXPECT_EQ(lib.calls.back().source.size(), QSize(900, 700));
    EXPECT_EQ(host.Pic1().Image.size(), QSize(900, 700));
    EXPECT_EQ(host.Pic1().Image.pixel(899, 699), kTint);
    EXPECT_EQ(host.Pic1().Image.pixel(0, 0), kTint);
}

TEST_F(LiveFixture, OutsideWithoutItsWindowClearsTheFlagsAndKeepsThePicture)
{
    // dnuAmbient is the row used because it raises ColourOption, as the slider test shows; with no
    // window to close, the flag must still come down.
    host.Tools().outside = nullptr;
    run("dnuAmbient");
    EXPECT_FALSE(host.Flags().ColourOption);
    EXPECT_EQ(host.Pic1().Image, original);
    EXPECT_TRUE(lib.calls.empty());
}

TEST_F(LiveFixture, FadeLeavesItsOperationOnTheTriggerAfterACancel)
{
    ActionOptionsDialog options(host);
    host.Tools().actionOptions = &options;
    host.effect().setPreviewVisible(true);
    whenShown([&] {
        options.showButton()->click();
        options.cancelButton()->click();
    });
    run("mnuFadeAll");
    EXPECT_EQ(options.Result(), kaleidra::ToolResult::Cancelled);
    // Cancel puts the picture and the preview back but not this caption, which stays as the
    // command set it.
    EXPECT_EQ(host.TriggerCaption(Trigger::Picx), "9");
    EXPECT_EQ(host.LastAction(), "mnuFadeAll,-999");
    EXPECT_EQ(host.Pic1().Image, original);
    EXPECT_EQ(host.effect().calls().preview, original);
}

TEST_F(LiveFixture, ProceduresAndFiltersReachTheLastRowAndColumn)
{
    run("mnuKill", 1); // green
    const QImage killed = host.Pic1().Image;
    // Covers x up to 39 and y up to 29, so a loop that stops one short shows up. ASSERT ends the
    // test at the first wrong pixel instead of reporting up to 1200 of them.
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 40; ++x) {
            ASSERT_EQ(qGreen(killed.pixel(x, y)), 0) << x << "," << y;
            ASSERT_EQ(qRed(killed.pixel(x, y)), qRed(original.pixel(x, y))) << x << "," << y;
        }
    EXPECT_EQ(host.LastAction(), "mnuKill, 1");

    load(testing::patterned(40, 30));
    run("mnuFilterColor", 0); // red
    const QImage red = host.Pic1().Image;
    // Only red survives the filter; the two opposite corners stand for the whole picture.
    EXPECT_EQ(red.pixel(39, 29), qRgb(qRed(original.pixel(39, 29)), 0, 0));
    EXPECT_EQ(red.pixel(0, 0), qRgb(qRed(original.pixel(0, 0)), 0, 0));
    EXPECT_FALSE(host.effect().calls().busyPointer);
}

TEST_F(LiveFixture, AnyColorCancelledChangesNothing)
{
    picker.answer = std::nullopt; // Cancel
    // Compared as a count, so the check shows that no progress was even started. The action is
    // still recorded, although the picker was cancelled.
    const std::size_t runs = host.effect().runs().size();
    run("mnuFilterColor", 6);
    EXPECT_EQ(host.Pic1().Image, original);
    EXPECT_EQ(host.effect().runs().size(), runs);
    EXPECT_EQ(host.LastAction(), "mnuFilterColor, 6");
}

TEST_F(LiveFixture, XNoiseDrawsFromTheProgramsOneGenerator)
{
    // Seeded away from the generator's opening state, X-Noise through its menu
    // item must scatter exactly as the filter does with that state, and leave
    // the program's generator where the filter left it.
    constexpr std::uint32_t kSeed = 0x2468AC;
    platform::rng().setState(kSeed);
    run("mnuxnoise");
    const QImage fromMenu = host.Pic1().Image;
    // Taken straight after the run, before anything else can draw from the shared generator.
    const std::uint32_t after = platform::rng().state();
    EXPECT_FALSE(host.effect().calls().busyPointer);

    // The same pattern again, so both runs start from equal pixels as well as from an equal state.
    load(testing::patterned(40, 30));
    platform::Random own(kSeed);
    XNoiseFilter(host, own);
    // Without this, two runs that both did nothing would pass the comparison below.
    EXPECT_NE(fromMenu, original);
    EXPECT_EQ(fromMenu, host.Pic1().Image);
    EXPECT_EQ(after, own.state());
}

TEST_F(LiveFixture, KernelFilterShowsItsTitleAndPutsThePointerBack)
{
    run("mnuEmbossDirectional", 6);
    ASSERT_FALSE(host.effect().runs().empty());
    EXPECT_EQ(host.effect().runs().back().caption, "Emboss 11...");
    EXPECT_EQ(host.effect().runs().back().max, 37); // a count of W - 2 = 38 steps
    EXPECT_NE(host.Pic1().Image, original);
    EXPECT_FALSE(host.effect().calls().busyPointer);
    EXPECT_EQ(host.effect().caption(), ""); // the progress has ended
}

// The kernel's progress begins and ends once: one preview refresh after it.
TEST_F(LiveFixture, KernelFilterEndsItsProgressOnce)
{
    // Set before the counts are taken; the test then compares differences, so refreshes and runs
    // from the setup don't matter.
    host.effect().setPreviewVisible(true);
    const int refreshes = host.effect().calls().previewRefreshes;
    const std::size_t runs = host.effect().runs().size();
    run("mnuEmbossDirectional", 6);
    EXPECT_EQ(host.effect().runs().size(), runs + 1);
    EXPECT_EQ(host.effect().calls().previewRefreshes, refreshes + 1);
    EXPECT_EQ(host.effect().calls().preview, host.Pic1().Image);
}

TEST_F(LiveFixture, IncreaseEdgesDarkensTheCornersTwice)
{
    // On plain white, any value below 255 is the filter's own darkening.
    load(testing::filled(40, 30, qRgb(255, 255, 255)));
    run("mnuEdge", 0);
    const QImage result = host.Pic1().Image;
    // Inside the graded band, next to the corner, the top and the left edge.
    const int corner = qRed(result.pixel(3, 3));
    // This point lies in the top band only and the next in the left band only, while (3, 3) lies
    // in both.
    const int top = qRed(result.pixel(20, 3));
    const int left = qRed(result.pixel(3, 15));
    EXPECT_LT(top, 255);
    EXPECT_LT(left, 255);
    // The top pass read the picture the side passes left.
    EXPECT_LT(corner, top);
    EXPECT_LT(corner, left);
    EXPECT_EQ(result.pixel(20, 15), qRgb(255, 255, 255));
}

TEST_F(LiveFixture, ToolRowsWithoutTheirWindowDoNothing)
{
    // A marker record: a row that began an action would replace it. The fixture fills only the
    // colour picker and outside slots, so the tool rows find no window.
    host.BeginAction("before", 3);
    for (const MenuRow& r : menuRows())
        if (r.kind == Kind::Tool)
            RunMenuCommand(host, engines, r);
    EXPECT_EQ(host.LastAction(), "before, 3");
    EXPECT_EQ(host.Pic1().Image, original);
}

// A tool window that is cancelled as soon as it shows.
struct CancelledWindow : ToolWindow {
    int shows = 0;
    // Returns at once, so no test waits for a user.
    void ShowModal() override { ++shows; }
    ToolResult Result() const override { return ToolResult::Cancelled; }
};

TEST_F(LiveFixture, ToolRowsOpenTheirOwnWindowWhichRecordsTheAction)
{
    struct Case {
        const char* control;
        // A pointer to member, so each case names the one slot its row should open.
        ToolSlot<ToolWindow> ToolWindows::*slot;
        const char* record;
    };
    const Case cases[] = {
        {"mnuBlackWhite", &ToolWindows::blackWhite, "mnuBlackWhite,-999"},
        {"mnuColEffects", &ToolWindows::colourEffects, "mnuColEffects,-999"},
        {"mnuray", &ToolWindows::ray, "mnuray,-999"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.control);
        CancelledWindow window;
        // Each window lives for one pass only, so the slot set in the pass before must not be used
        // again. Clearing all three also leaves a row nothing to open but its own slot.
        host.Tools().blackWhite = host.Tools().colourEffects = host.Tools().ray = nullptr;
        host.Tools().*c.slot = &window;
        host.BeginAction("before", 3);
        run(c.control);
        EXPECT_EQ(window.shows, 1);
        // The new record stands although the window reports Cancelled.
        EXPECT_EQ(host.LastAction(), c.record);
        EXPECT_EQ(host.Pic1().Image, original);
    }
}

TEST_F(LiveFixture, SoftenWithTheSavedSettingsRecordsNothing)
{
    host.BeginAction("before", 3);
    // Goes straight to the engines without a menu row, so the marker record must survive while the
    // picture changes.
    engines.Run(SoftenRequest{});
    EXPECT_NE(host.Pic1().Image, original);
    EXPECT_EQ(host.Pic1().Image.size(), original.size());
    EXPECT_FALSE(host.effect().calls().busyPointer);
    EXPECT_EQ(host.LastAction(), "before, 3");
}

TEST_F(LiveFixture, ImageRowsRunTheImageCommands)
{
    run("mnuFlipx");
    // Mirrored left to right, column 0 takes old column 39 (40 - 1 - 0).
    EXPECT_EQ(host.Pic1().Image.pixel(0, 0), original.pixel(39, 0));
    EXPECT_EQ(host.LastAction(), "mnuFlipx,-999");
}

// Tiny pictures: every row that runs without a window of its own leaves a
// picture of a sensible size, however few pixels it has to work on.
TEST(LiveTinyPictures, EveryRowCopesWithPicturesOfOneOrTwoPixels)
{
    for (const QSize size : {QSize(1, 1), QSize(2, 1), QSize(1, 2), QSize(3, 2)}) {
        // A bench of its own for each size, with no outside window in its slot.
        testing::HostBench bench;
        HeadlessMainHost& host = bench.host;
        LiveCommandEngines engines{host};
        for (const MenuRow& row : menuRows()) {
            SCOPED_TRACE(actionName(row) + " on " + std::to_string(size.width()) + "x" +
                         std::to_string(size.height()));
            host.loadPicture(testing::patterned(size.width(), size.height()));
            // One answer per row, in case the row shows a message on so small a picture.
            bench.dialogs.answerMessage(platform::MsgResult::Ok);
            RunMenuCommand(host, engines, row);
            const QSize after = host.Pic1().Image.size();
            // A quarter turn swaps the sides, so 2 x 1 may come back as 1 x 2; no other size is
            // accepted.
            EXPECT_TRUE(after == size || after == size.transposed()) << after.width() << "x" << after.height();
            EXPECT_FALSE(host.effect().calls().busyPointer);
        }
        engines.Run(SoftenRequest{});
        EXPECT_EQ(host.Pic1().Image.size(), size);
    }
}

} // namespace
} // namespace kaleidra
