// The mix picture window offscreen on the in-memory main window, opened
// through the Blending menu's opener: choosing through a scripted browser
// (thumbnail, labels, a cancelled or failed choice), Show without pile-up
// (also after a browser visit), Apply with the undo picture, Cancel and the
// title-bar close, the pattern mode, and refusals while a blend runs.
#include <gtest/gtest.h>
#include <gmock/gmock.h>

#include <filesystem>
#include <functional>

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

#include "apps/kaleidra/engine/work_files.h"
#include "apps/kaleidra/host/headless_main_host.h"
#include "apps/kaleidra/tests/test_pictures.h"
#include "apps/kaleidra/tools/tests/tool_window_fixtures.h"
#include "apps/kaleidra/tools/windows/pattern/mix_picture_window.h"
#include "apps/kaleidra/tools/windows/picture/image_canvas.h"
#include "apps/kaleidra/tools/windows/picture/tool_scroll_bar.h"
#include "controls/common/FNDialog.h"
#include "imaging/effects/effect_procedures.h"
#include "tests/support/text_fit.h"
#include "tests/support/window_test_env.h"

using kaleidra::FPicture;
using kaleidra::testing::ScriptedBrowser;
using kaleidra::testing::filled;
using kaleidra::testing::patterned;
using kaleidra::testing::whenShown;

namespace {

// Counts the blends and gives a test a way to act in the middle of one, since each blend starts
// its progress through the host.
class WatchingHost : public kaleidra::HeadlessMainHost {
public:
    using HeadlessMainHost::HeadlessMainHost;
    std::function<void()> duringBlend;   // runs as a blend starts its progress
    int blends = 0;
    void StartProgress(double count, std::string_view caption) override
    {
        // The base call comes first, so the hook finds the progress already started.
        HeadlessMainHost::StartProgress(count, caption);
        ++blends;
        // A copy: the hook may clear itself while it runs.
        if (auto hook = duringBlend)
            hook();
    }
};

// A picture with black spots, which the blends leave out.
QImage spotted(int w, int h)
{
    QImage image = filled(w, h, qRgb(250, 40, 10));
    // One black pixel in every third row, at x = y % w. A 30 by 20 picture gets seven, in rows 0
    // to 18; a 7 by 5 picture gets two, at (0, 0) and (3, 3).
    for (int y = 0; y < h; y += 3)
        image.setPixel(y % w, y, qRgb(0, 0, 0));
    return image;
}

// Member order matters: the host takes its folder from env and the window keeps a reference to the
// host, so each must be built after what it uses and destroyed before it.
struct MixFixture : ::testing::Test {
    testsupport::WindowTestEnv env;
    WatchingHost host{std::filesystem::path(env.path().toStdString())};
    ScriptedBrowser browser;
    QImage original = patterned(60, 40);
    FPicture window{host};

    MixFixture()
    {
        browser.host = &host;
        // choosePicture does nothing without a browser in the host's tools, so this has to be set
        // before any choice.
        host.Tools().browser = &browser;
        // Loaded before any opening, since activate keeps whatever the main picture holds then.
        host.loadPicture(original);
    }

    // Scripts the browser's answer first and then clicks, because the click runs the whole choice
    // before it returns. An empty path stands for a cancelled browser, a null picture for a failed
    // load.
    void choose(const std::string& path, const QImage& picture)
    {
        browser.path = path;
        browser.picture = picture;
        window.fileButton()->button()->click();
    }

    void open(int index, std::function<void()> act)
    {
        // The action has to be registered first: RunMixCommand blocks in exec until the window
        // hides. Each action must therefore close the window, or the test would never go on.
        whenShown(std::move(act));
        kaleidra::RunMixCommand(host, window, index);
    }

    // What one blend of `chosen` over the original gives, on a host of its own.
    QImage reference(int level, const QImage& chosen, bool fit, bool pattern = false) const
    {
        // A separate host, so the expected picture cannot be affected by anything the window did.
        // With pattern set, the fit argument is not used.
        kaleidra::HeadlessMainHost other;
        other.loadPicture(original);
        if (pattern)
            effects::BlendWithPattern(other.Frame(), level, chosen);
        else
            effects::BlendWithPicture(other.Frame(), level, chosen, fit);
        return other.Pic1().Image;
    }
};

TEST_F(MixFixture, OpeningShowsTheModesFrameWithBarsAtHalfAndNothingChosen)
{
    open(8, [&] {
        EXPECT_TRUE(window.frame(0)->isVisible());
        EXPECT_FALSE(window.frame(1)->isVisible());
        EXPECT_FALSE(window.showButton()->isEnabled());
        EXPECT_FALSE(window.applyButton()->isEnabled());
        EXPECT_EQ(window.pathLabel()->text(), QStringLiteral("No file selected"));
        EXPECT_EQ(window.sizeLabel()->text(), QStringLiteral("Picture: 000 X 000"));
        EXPECT_TRUE(window.option(0)->isChecked());
        EXPECT_EQ(window.bar(0)->Value(), 5);
        EXPECT_EQ(window.levelLabel(0)->text(), QStringLiteral("0.5"));
        // Moving the bar alone must rewrite the label, without Show; 10 tenths read as 1.0.
        window.bar(0)->setValue(10);
        EXPECT_EQ(window.levelLabel(0)->text(), QStringLiteral("1.0"));
        EXPECT_THAT(testsupport::cutTexts(&window), ::testing::IsEmpty());
        window.cancelButton()->click();
    });
    // Checked after the window has closed: the opener stored the mode and recorded the action with
    // its menu index.
    EXPECT_EQ(host.Flags().MixMode, 0);
    EXPECT_EQ(host.LastAction(), "mnuMix, 8");
    EXPECT_EQ(window.Result(), kaleidra::ToolResult::Cancelled);
}

TEST_F(MixFixture, ChoosingShowsTheFittedThumbnailAndTheSize)
{
    struct Case {
        int w, h;
        QRect thumb;
        const char* size;
    };
    // All three thumbnails are centred on (132, 112). For 101 by 50 the size is 91 by 45, so left
    // is 132 - 45.5 = 86.5 and top is 112 - 22.5 = 89.5. The 64 by 30 picture is not enlarged, and
    // sizes are padded to three digits.
    const Case cases[] = {
        {250, 120, {82, 88, 100, 48}, "Picture: 250 X 120"},
        {101, 50, {86, 90, 91, 45}, "Picture: 101 X 050"},   // 86.5 and 89.5, halves to even
        {64, 30, {100, 97, 64, 30}, "Picture: 064 X 030"},
    };
    open(8, [&] {
        // All cases run in one opening, so each choice also has to replace the thumbnail, labels
        // and path of the one before.
        for (const auto& c : cases) {
            const std::string path = "/pictures/p" + std::to_string(c.w) + ".bmp";
            choose(path, patterned(c.w, c.h));
            EXPECT_EQ(window.thumbnail()->geometry(), c.thumb) << c.w;
            EXPECT_EQ(window.thumbnail()->image().size(), c.thumb.size()) << c.w;
            EXPECT_EQ(window.sizeLabel()->text(), QString::fromLatin1(c.size));
            EXPECT_EQ(window.pathLabel()->text().toStdString(), path);
            EXPECT_EQ(window.pathLabel()->toolTip().toStdString(), path);
            // Image comparison includes the pixel format, so this also checks that the full-size
            // picture is kept in the expected format, not the scaled thumbnail.
            EXPECT_EQ(window.chosenPicture(), patterned(c.w, c.h));
            EXPECT_TRUE(window.showButton()->isEnabled());
            // Choosing is not enough for Apply; only a finished blend enables it.
            EXPECT_FALSE(window.applyButton()->isEnabled());
        }
        window.cancelButton()->click();
    });
}

TEST_F(MixFixture, ShowTwiceGivesOneBlendAndApplyKeepsItWithTheUndoPicture)
{
    const QImage chosen = spotted(30, 20);
    QImage first;
    open(8, [&] {
        choose("/pictures/spots.bmp", chosen);
        window.bar(0)->setValue(3);
        window.showButton()->click();
        first = host.Pic1().Image;
        EXPECT_TRUE(window.applyButton()->isEnabled());
        window.showButton()->click();
        // The second Show must start from the kept picture again; blending over the first outcome
        // would give a different image.
        EXPECT_EQ(host.Pic1().Image, first);
        window.applyButton()->click();
    });
    EXPECT_EQ(first, reference(3, chosen, true));
    // Guards against a blend that does nothing, which the comparison with the reference could not
    // reveal.
    EXPECT_NE(first, original);
    EXPECT_EQ(window.Result(), kaleidra::ToolResult::Applied);
    EXPECT_EQ(host.Pic1().Image, first);
    // The undo file must hold the picture from before the blend, which works only because apply
    // puts it back before taking the undo point. The conversion is needed because images of
    // different formats never compare equal.
    EXPECT_EQ(host.files().load(kaleidra::kUndoPicture).convertToFormat(QImage::Format_RGB32), original);
    EXPECT_TRUE(host.PictureChanged());
}

TEST_F(MixFixture, AsIsCentresThePictureAtItsOwnSize)
{
    const QImage chosen = spotted(30, 20);
    open(8, [&] {
        choose("/pictures/spots.bmp", chosen);
        window.option(1)->setChecked(true);
        window.showButton()->click();
        window.applyButton()->click();
    });
    // Level 5 is the bar's opening value, as this test never moves it.
    EXPECT_EQ(host.Pic1().Image, reference(5, chosen, false));
}

TEST_F(MixFixture, ABrowserVisitKeepsTheBarsAndTheKeptPicture)
{
    const QImage second = filled(12, 12, qRgb(0, 90, 200));
    open(8, [&] {
        choose("/pictures/spots.bmp", spotted(30, 20));
        window.bar(0)->setValue(7);
        // A blend is now in the main picture, so the visit to the browser below would show up in
        // the kept picture if the opening reset ran again.
        window.showButton()->click();
        choose("/pictures/blue.bmp", second);
        EXPECT_EQ(window.bar(0)->Value(), 7);
        // Still the picture from the opening, not the first blend.
        EXPECT_EQ(window.savedPicture(), original);
        window.showButton()->click();
        window.applyButton()->click();
    });
    // The second blend starts from the picture as opened, not over the first.
    EXPECT_EQ(host.Pic1().Image, reference(7, second, true));
}

TEST_F(MixFixture, ACancelledOrFailedChoiceKeepsTheChosenPicture)
{
    const QImage chosen = spotted(30, 20);
    open(8, [&] {
        choose("/pictures/spots.bmp", chosen);
        choose("", patterned(9, 9));                  // the browser was cancelled
        // A cancelled browser is silent; only the failed load below may bring up a message.
        EXPECT_EQ(env.dialogs().messageTexts().size(), 0);
        choose("/pictures/broken.bmp", QImage());     // the loader failed
        EXPECT_EQ(window.chosenPicture(), chosen);
        EXPECT_EQ(window.pathLabel()->text(), QStringLiteral("/pictures/spots.bmp"));
        EXPECT_EQ(window.sizeLabel()->text(), QStringLiteral("Picture: 030 X 020"));
        EXPECT_TRUE(window.showButton()->isEnabled());
        // The blend must still use the first choice, which shows that the chosen picture itself
        // survived and not just its labels.
        window.showButton()->click();
        window.applyButton()->click();
    });
    // Must hold before the first message is read on the next line.
    ASSERT_EQ(env.dialogs().messageTexts().size(), 1);
    EXPECT_THAT(env.dialogs().messageTexts()[0].toStdString(), ::testing::HasSubstr("/pictures/broken.bmp"));
    // All three clicks reached the browser, so the two later choices were dropped on its answer
    // and not refused beforehand.
    EXPECT_EQ(browser.shows, 3);
    EXPECT_EQ(host.Pic1().Image, reference(5, chosen, true));
}

TEST_F(MixFixture, CancelRestoresTheExactPictureAndThePreview)
{
    // Needed for the last check: the opener gives the preview the main picture after a cancel only
    // while the preview is visible.
    host.effect().setPreviewVisible(true);
    open(8, [&] {
        choose("/pictures/spots.bmp", spotted(30, 20));
        window.showButton()->click();
        // Makes sure there is a blend to undo; otherwise the restore below would prove nothing.
        EXPECT_NE(host.Pic1().Image, original);
        window.cancelButton()->click();
    });
    EXPECT_EQ(window.Result(), kaleidra::ToolResult::Cancelled);
    EXPECT_EQ(host.Pic1().Image, original);
    EXPECT_EQ(host.effect().calls().preview, original);
}

TEST_F(MixFixture, PatternModeTilesThePictureFromTheTopLeft)
{
    const QImage tile = spotted(7, 5);
    open(9, [&] {
        // The mode decides which frame shows, the reverse of the test for item 8.
        EXPECT_FALSE(window.frame(0)->isVisible());
        EXPECT_TRUE(window.frame(1)->isVisible());
        choose("/pictures/tile.bmp", tile);
        // Pattern mode reads the second bar. The first stays at 5, so a blend that took the wrong
        // bar would not match the reference at 8.
        window.bar(1)->setValue(8);
        EXPECT_EQ(window.levelLabel(1)->text(), QStringLiteral("0.8"));
        window.showButton()->click();
        window.applyButton()->click();
    });
    EXPECT_EQ(host.Flags().MixMode, 1);
    EXPECT_EQ(host.LastAction(), "mnuMix, 9");
    EXPECT_EQ(host.Pic1().Image, reference(8, tile, false, true));
}

TEST_F(MixFixture, ReopeningKeepsTheChoiceButResetsBarsAndApply)
{
    open(8, [&] {
        choose("/pictures/spots.bmp", spotted(30, 20));
        window.bar(0)->setValue(2);
        window.showButton()->click();
        window.applyButton()->click();
    });
    // The applied blend, which the second opening must take as its own starting picture.
    const QImage kept = host.Pic1().Image;
    open(8, [&] {
        EXPECT_TRUE(window.showButton()->isEnabled());
        EXPECT_FALSE(window.applyButton()->isEnabled());
        EXPECT_EQ(window.bar(0)->Value(), 5);
        // The kept picture is taken anew at each opening, so it is the applied blend and no longer
        // the original.
        EXPECT_EQ(window.savedPicture(), kept);
        EXPECT_EQ(window.pathLabel()->text(), QStringLiteral("/pictures/spots.bmp"));
        window.applyButton()->click();   // refused: nothing shown yet
        // Apply hides the window when it acts, so a visible window shows that the click had no
        // effect.
        EXPECT_TRUE(window.isVisible());
        window.cancelButton()->click();
    });
    // Cancelling the second opening goes back only as far as the first one's applied blend.
    EXPECT_EQ(host.Pic1().Image, kept);
}

TEST_F(MixFixture, TitleBarCloseCancelsAndTheNextOpeningStartsAfresh)
{
    open(8, [&] {
        choose("/pictures/spots.bmp", spotted(30, 20));
        window.showButton()->click();
        // Goes through closeEvent to reject, which restores the picture and, unlike the Cancel
        // button, also clears the choice.
        window.close();
    });
    EXPECT_EQ(window.Result(), kaleidra::ToolResult::Cancelled);
    EXPECT_EQ(host.Pic1().Image, original);
    open(8, [&] {
        EXPECT_EQ(window.pathLabel()->text(), QStringLiteral("No file selected"));
        EXPECT_FALSE(window.showButton()->isEnabled());
        // The picture itself is gone, not only its label, so Show has nothing to work with.
        EXPECT_TRUE(window.chosenPicture().isNull());
        window.cancelButton()->click();
    });
}

// Escape closes the window as the title bar does: the shown blend is
// dropped and the opener reads Cancelled; it never just hides the window with the
// unapplied blend left in the picture.
TEST_F(MixFixture, EscapeCancelsAsTheTitleBarCloseDoes)
{
    host.effect().setPreviewVisible(true);
    open(8, [&] {
        choose("/pictures/spots.bmp", spotted(30, 20));
        window.showButton()->click();
        // Without a visible change here, the restored picture below would be no evidence.
        ASSERT_NE(host.Pic1().Image, original);
        // Sent to the window itself, where QDialog turns Escape into reject.
        QTest::keyClick(&window, Qt::Key_Escape);
        EXPECT_FALSE(window.isVisible());
    });
    EXPECT_EQ(window.Result(), kaleidra::ToolResult::Cancelled);
    EXPECT_EQ(host.Pic1().Image, original);
    EXPECT_EQ(host.effect().calls().preview, original);
}

TEST_F(MixFixture, ShowApplyCancelChooseAndCloseAreRefusedWhileABlendRuns)
{
    // Both start at values that would fail the checks below, so a hook that never ran cannot pass
    // unnoticed.
    bool stillOpen = false;
    int blendsMeanwhile = -1;
    host.duringBlend = [&] {
        // Cleared at once, so a blend started from inside the hook would be counted but would not
        // run the hook again.
        host.duringBlend = nullptr;
        EXPECT_TRUE(window.busy());
        window.showButton()->click();
        window.applyButton()->click();
        window.cancelButton()->click();
        window.fileButton()->button()->click();
        // Must be ignored by closeEvent, as the blend is still running inside this call.
        window.close();
        stillOpen = window.isVisible();
        // Read inside the hook, while the first blend is under way: a count of 1 means the Show
        // click above started no second one.
        blendsMeanwhile = host.blends;
    };
    const QImage chosen = spotted(30, 20);
    open(8, [&] {
        choose("/pictures/spots.bmp", chosen);
        window.showButton()->click();
        window.applyButton()->click();
    });
    EXPECT_TRUE(stillOpen);
    EXPECT_EQ(blendsMeanwhile, 1);
    // Only the choice made before the blend reached the browser; the click in the hook did not.
    EXPECT_EQ(browser.shows, 1);
    EXPECT_EQ(window.Result(), kaleidra::ToolResult::Applied);
    // The interrupted blend still ran to its end and gave the same picture as an undisturbed one.
    EXPECT_EQ(host.Pic1().Image, reference(5, chosen, true));
}

} // namespace
