// The effect tool windows offscreen on the in-memory main window, driven
// through their controls: the outside effects window and its opener (runs at
// once, Show, Apply, Cancel, the blend picture, the colour, a failed effect,
// refusals while an effect runs), the quick fix, echo, add text and bevel
// windows with their openers.
#include <gtest/gtest.h>
#include <gmock/gmock.h>

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTest>
#include <QTimer>

#include "apps/kaleidra/engine/picture_files.h"
#include "apps/kaleidra/engine/work_files.h"
#include "apps/kaleidra/host/headless_main_host.h"
#include "apps/kaleidra/outside/outside_effects.h"
#include "apps/kaleidra/tests/test_pictures.h"
#include "apps/kaleidra/tools/tests/recording_outside.h"
#include "apps/kaleidra/tools/tests/tool_window_fixtures.h"
#include "apps/kaleidra/tools/windows/effect/bevel_window.h"
#include "apps/kaleidra/tools/windows/effect/echo_window.h"
#include "apps/kaleidra/tools/windows/effect/effect_widgets.h"
#include "apps/kaleidra/tools/windows/effect/outside_window.h"
#include "apps/kaleidra/tools/windows/effect/photo_fix.h"
#include "apps/kaleidra/tools/windows/effect/text_window.h"
#include "apps/kaleidra/tools/windows/picture/image_canvas.h"
#include "apps/kaleidra/tools/windows/picture/release_button.h"
#include "apps/kaleidra/tools/windows/picture/tool_scroll_bar.h"
#include "imaging/effects/effect_procedures.h"
#include "platform/random.h"
#include "tests/support/text_fit.h"
#include "tests/support/window_test_env.h"
#include "tests/support/user_locale.h"

using kaleidra::HeadlessMainHost;
using kaleidra::testing::RecordingOutside;
using kaleidra::testing::ScriptedBrowser;
using kaleidra::testing::ScriptedPicker;
using kaleidra::testing::release;
using kaleidra::testing::whenShown;
using kaleidra::testing::patterned;

namespace {

// Common ground of the window fixtures. env comes first because host is built on its path. The
// host gets the addresses of picker and browser, so both must live as long as a test uses the
// host's tools. original is the main picture that tests compare with after a cancel.
struct Fixture : ::testing::Test {
    testsupport::WindowTestEnv env;
    HeadlessMainHost host{std::filesystem::path(env.path().toStdString())};
    ScriptedPicker picker;
    ScriptedBrowser browser;
    QImage original = patterned(40, 30);

    Fixture()
    {
        host.Tools().colourPicker = &picker;
        browser.host = &host;
        host.Tools().browser = &browser;
        host.loadPicture(original);
    }
};

// --- Outside effects ---

struct OutsideFixture : Fixture {
    // lib is declared before window, which takes it in its constructor. It records the name,
    // source, arguments and blend picture of a call instead of computing a real effect, so tests
    // can check what the window handed over.
    RecordingOutside lib;
    kaleidra::OutsideEffectsWindow window{host, lib};
    OutsideFixture()
    {
        window.setCopyDuration(0);
        // A result is painted in this green. Finding qRgb(0, 200, 0) in the main picture therefore
        // shows that the result was copied back.
        lib.tint = qRgb(0, 200, 0);
    }
};

TEST_F(OutsideFixture, EffectWithoutParameterRunsAtOnceWithoutTheWindow)
{
    // Larger than the fixed work surface of old: the effect still covers it.
    original = patterned(900, 650);
    // The base fixture has already loaded the 40x30 picture, so the larger one has to be loaded
    // again here.
    host.loadPicture(original);
    kaleidra::RunOutsideEffect(host, window, *kaleidra::findOutsideEffect(11));   // Sepia
    EXPECT_FALSE(window.isVisible());
    ASSERT_EQ(lib.calls.size(), 1u);
    EXPECT_EQ(lib.calls[0].name, "GPX_Sepia");
    EXPECT_EQ(lib.calls[0].source, original);
    // The last pixel of a 900x650 picture, so a result that covers less than the whole would not
    // reach it.
    EXPECT_EQ(host.Pic1().Image.pixel(899, 649), qRgb(0, 200, 0));   // the whole picture
    EXPECT_EQ(host.Dummy().Picture.pixel(0, 0), qRgb(0, 200, 0));
    EXPECT_EQ(host.Tempmem2().Picture, original);                    // kept for Cancel
    // The opener leaves the picture's width in the flags, and the picture-size option has been
    // cleared after use.
    EXPECT_EQ(host.Flags().OutsideWidth, 900);
    EXPECT_FALSE(host.Flags().PictureSizeOption);
}

TEST_F(OutsideFixture, TheTagNamesTheEffectOnlyWithinTheIntegerRange)
{
    struct Case {
        const char* tag;
        int number;
    };
    // Halves go to the even neighbour: 58.5 gives 58, but 59.5 gives 60. Text that is no number
    // gives 0, and so does a value outside the 32-bit range: 2147483647 passes, one more does not.
    constexpr Case kCases[] = {
        {"59", 59}, {"58.5", 58}, {"59.5", 60}, {"X", 0}, {"2147483647", 2147483647},
        {"2147483648", 0}, {"-2147483649", 0}, {"1E+300", 0},
    };
    // The same on a desktop under a decimal comma.
    for (const char* locale : {"C", "tr_TR.UTF-8"}) {
        testsupport::UserLocale user(locale);
        for (const Case& c : kCases) {
            // The tag is turned into a number when the window is shown, so each case sets the tag,
            // shows the window and hides it again. Without the hide the next show would change
            // nothing.
            window.SetTag(c.tag);
            window.show();
            EXPECT_EQ(window.effectNumber(), c.number) << c.tag << " under " << locale;
            window.hide();
        }
    }
}

TEST_F(OutsideFixture, ShowApplyKeepsTheResultAndBarStartsAtItsStart)
{
    int shownValue = 0;
    QString label;
    // The callback must be set up before the opener is called, because the opener blocks while the
    // window is open. The callback has to end with something that closes the window, or the test
    // would never get past the opener.
    whenShown([&] {
        shownValue = window.bar().Value();
        label = window.valueLabel()->text();
        EXPECT_EQ(window.effectFrame()->title(), QStringLiteral("Oil Paint"));
        // Effect 59 takes neither a blend picture nor a colour, so the opener leaves those
        // controls disabled.
        EXPECT_FALSE(window.blendFrame()->isEnabled());
        EXPECT_FALSE(window.swatch()->isEnabled());
        EXPECT_THAT(testsupport::cutTexts(&window), ::testing::IsEmpty());
        window.showButton()->click();
        release(window.applyButton());
    });
    kaleidra::RunOutsideEffect(host, window, *kaleidra::findOutsideEffect(59));
    EXPECT_EQ(shownValue, 25);
    // The label pads the value to three places, hence the leading blank before 25.
    EXPECT_EQ(label, QStringLiteral(" 25"));
    ASSERT_EQ(lib.calls.size(), 1u);
    // The start value of the bar, 25, arrives as the last argument, although the test never moved
    // the bar.
    EXPECT_THAT(lib.calls[0].args, ::testing::ElementsAre(0, 25));
    EXPECT_EQ(window.Result(), kaleidra::ToolResult::Applied);
    EXPECT_EQ(host.Pic1().Image.pixel(5, 5), qRgb(0, 200, 0));
}

TEST_F(OutsideFixture, ShowTwiceStartsFromTheHandedOverPictureAndCancelRestores)
{
    lib.tint = 0;
    // An effect that visibly changes what it gets: each run darkens the source.
    lib.during = [&] {};
    whenShown([&] {
        window.showButton()->click();
        // Changing the bar between the two runs makes the calls distinguishable: the second one
        // must carry 7 as its first argument.
        window.bar().setValue(7);
        window.showButton()->click();
        release(window.cancelButton(), Qt::RightButton);   // any mouse button
    });
    kaleidra::RunOutsideEffect(host, window, *kaleidra::findOutsideEffect(66));   // Block Waves
    ASSERT_EQ(lib.calls.size(), 2u);
    // The second run gets the picture as it was handed over, not the result of the first.
    // Otherwise pressing Show repeatedly would pile up the effect.
    EXPECT_EQ(lib.calls[1].source, original);
    EXPECT_THAT(lib.calls[1].args, ::testing::ElementsAre(7, 4, 1));
    EXPECT_EQ(window.Result(), kaleidra::ToolResult::Cancelled);
    EXPECT_EQ(host.Pic1().Image, original);
}

TEST_F(OutsideFixture, ClosingTheWindowCountsAsCancel)
{
    whenShown([&] {
        // Show puts a result into the main picture first, so finding the original afterwards
        // proves that the opener put it back. In the quick fix window closing counts as Applied
        // instead.
        window.showButton()->click();
        window.close();
    });
    kaleidra::RunOutsideEffect(host, window, *kaleidra::findOutsideEffect(1));
    EXPECT_EQ(window.Result(), kaleidra::ToolResult::Cancelled);
    EXPECT_EQ(host.Pic1().Image, original);
}

TEST_F(OutsideFixture, FailedEffectIsReportedAndNothingIsCopiedBack)
{
    // A value other than zero makes the recorded effect fail.
    lib.failWith = 3;
    // Emptied beforehand, so that a result copied there in spite of the failure would be noticed.
    host.Dummy().setPicture(QImage());
    whenShown([&] {
        window.showButton()->click();
        // Apply still closes the window after a failed run. It keeps the main picture, which no
        // result has reached.
        release(window.applyButton());
    });
    kaleidra::RunOutsideEffect(host, window, *kaleidra::findOutsideEffect(1));
    ASSERT_EQ(env.dialogs().messageTexts().size(), 1);
    EXPECT_THAT(env.dialogs().messageTexts()[0].toStdString(), ::testing::HasSubstr("Brightness"));
    EXPECT_EQ(host.Pic1().Image, original);
    EXPECT_TRUE(host.Dummy().Picture.isNull());

    // The same for an effect that runs at once.
    kaleidra::RunOutsideEffect(host, window, *kaleidra::findOutsideEffect(18));
    // The messages add up over both runs: one from the window, one from effect 18, which runs
    // without showing it.
    EXPECT_EQ(env.dialogs().messageTexts().size(), 2);
    EXPECT_EQ(host.Pic1().Image, original);
}

TEST_F(OutsideFixture, ShowApplyCancelAndCloseAreRefusedWhileTheEffectRuns)
{
    bool stillOpen = false;
    // Runs inside the effect call, while the window holds its busy guard. Each press and the close
    // below must therefore have no effect.
    lib.during = [&] {
        EXPECT_TRUE(window.busy());
        window.showButton()->click();
        release(window.applyButton());
        release(window.cancelButton());
        window.close();
        // Stored for a check after the opener returns; a close that got through would make it
        // false.
        stillOpen = window.isVisible();
    };
    whenShown([&] {
        window.showButton()->click();
        // The effect is over at this point, so the same Apply button now works and ends the modal
        // run. Without it the opener would not return.
        lib.during = nullptr;
        release(window.applyButton());
    });
    kaleidra::RunOutsideEffect(host, window, *kaleidra::findOutsideEffect(1));
    EXPECT_TRUE(stillOpen);
    // One recorded call means that the nested Show was refused. Had it run, during would have been
    // entered again.
    EXPECT_EQ(lib.calls.size(), 1u);
    EXPECT_EQ(window.Result(), kaleidra::ToolResult::Applied);
}

// The main window's bar during an effect of the real library: its values
// while the effect works (before its result exists), apart from the short
// copy run after it.
struct ProgressHost : HeadlessMainHost {
    using HeadlessMainHost::HeadlessMainHost;
    // Set after construction, since the window itself needs the host first. It is null until then,
    // and SetProgressValue checks for that.
    kaleidra::OutsideEffectsWindow* window = nullptr;
    std::vector<double> duringWork;
    void SetProgressValue(double value) override
    {
        // A value counts while the window is busy and has no result yet. Once the result exists
        // the values belong to the copy into the main picture, which would hide an effect that
        // reports nothing. The base class gets every value either way.
        if (window && window->busy() && window->surfaces().result().isNull())
            duringWork.push_back(value);
        HeadlessMainHost::SetProgressValue(value);
    }
};

// Uses the real library, because the recording one computes no rows. The picture is 400 rows high,
// which gives the effects enough work to report many steps.
TEST(OutsideProgress, TheBarFollowsTheRowsAnEffectComputes)
{
    testsupport::WindowTestEnv env;
    ProgressHost host{std::filesystem::path(env.path().toStdString())};
    host.loadPicture(patterned(120, 400));
    kaleidra::OutsideLibrary lib;
    kaleidra::OutsideEffectsWindow window{host, lib};
    window.setCopyDuration(0);
    host.window = &window;
    struct Run {
        int number, value;
    };
    for (const Run run : {Run{59, 100}, Run{52, 100}, Run{50, 20}}) { // Oil Paint, Zoom Blur, Far Blur
        const int number = run.number;
        // Each effect is judged by its own values. Left-over ones from the previous run would
        // break the ascending order.
        host.duringWork.clear();
        whenShown([&] {
            // Has to be set inside the callback, because the opener puts the bar at the effect's
            // start position before the window shows.
            window.bar().setValue(run.value);
            window.showButton()->click();
            release(window.applyButton());
        });
        kaleidra::RunOutsideEffect(host, window, *kaleidra::findOutsideEffect(number));
        const auto& values = host.duringWork;
        // At least 20 reports rule out a bar that just jumps from start to end. The values must
        // also never fall, stay within 0 to 100 and reach at least 90 before the result is there.
        ASSERT_GE(values.size(), 20u) << number;
        EXPECT_TRUE(std::is_sorted(values.begin(), values.end())) << number;
        EXPECT_GE(values.front(), 0);
        EXPECT_LE(values.back(), 100);
        EXPECT_GE(values.back(), 90) << number;
    }
}

TEST_F(OutsideFixture, BlendPictureIsTheChosenFileKeptByTheWindow)
{
    QImage chosen(4, 4, QImage::Format_RGB32);
    chosen.fill(qRgb(255, 0, 0));
    const std::string path = env.path().toStdString() + "/red.bmp";
    ASSERT_TRUE(chosen.save(QString::fromStdString(path)));
    browser.path = path;
    // Differs from the red file on purpose. If the window took the browser's picture instead of
    // reading the chosen path, the red pixels below would be missing.
    browser.picture = patterned(2, 2);   // whatever the hand-off holds
    whenShown([&] {
        EXPECT_TRUE(window.blendFrame()->isEnabled());
        release(window.fileButton());
        EXPECT_EQ(window.pathBox()->text().toStdString(), path);
        EXPECT_EQ(window.pathBox()->toolTip().toStdString(), path);
        // Later loads and saves use the hand-off and the work files, and the
        // file itself may change; the blend stays the picture chosen.
        host.SetClipboardPicture(patterned(3, 3));
        kaleidra::writePictureFile(patterned(5, 5), host.WorkFile(kaleidra::kTemporaryPicture), kaleidra::SaveFormat::Bmp);
        // The new content has the same 4x4 size as the red picture, so the colours are what would
        // give away a second reading of the file.
        ASSERT_TRUE(patterned(4, 4).save(QString::fromStdString(path)));
        window.showButton()->click();
        release(window.asIsOption());
        window.asIsOption()->setChecked(true);
        window.showButton()->click();
        release(window.applyButton());
    });
    kaleidra::RunOutsideEffect(host, window, *kaleidra::findOutsideEffect(68));
    ASSERT_EQ(lib.calls.size(), 2u);
    EXPECT_EQ(lib.calls[0].blend.size(), original.size());
    // The fit option is in force for the first run: the 4x4 picture is stretched to 40x30, so even
    // the last pixel (39, 29) is red.
    EXPECT_EQ(lib.calls[0].blend.pixel(39, 29), qRgb(255, 0, 0));   // stretched over the picture
    EXPECT_EQ(lib.calls[1].blend.pixel(3, 3), qRgb(255, 0, 0));     // as is, top left
    // As is, the red picture covers x and y from 0 to 3. Pixel (3, 3) is its last one, and (4, 4)
    // already lies on the white ground.
    EXPECT_EQ(lib.calls[1].blend.pixel(4, 4), qRgb(255, 255, 255));
}

TEST_F(OutsideFixture, BlendFileCancelledOrUnreadableLeavesNoBlendPicture)
{
    const std::string broken = env.path().toStdString() + "/broken.pcx";
    {
        // The inner block closes the file, so its content is on disk before the window tries to
        // load it.
        QFile f(QString::fromStdString(broken));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("not a picture at all");
    }
    browser.path = broken;   // the loader cannot read it
    browser.picture = patterned(2, 2);
    whenShown([&] {
        release(window.fileButton());
        // A path appears in the box when its picture could be loaded, so a failed load leaves the
        // box empty.
        EXPECT_TRUE(window.pathBox()->text().isEmpty());
        browser.path.clear();                // the browser cancelled
        release(window.fileButton());
        EXPECT_TRUE(window.pathBox()->text().isEmpty());
        window.showButton()->click();
        release(window.applyButton());
    });
    kaleidra::RunOutsideEffect(host, window, *kaleidra::findOutsideEffect(70));
    // One message for two attempts: the unreadable file is reported by name, while cancelling the
    // browser passes silently.
    ASSERT_EQ(env.dialogs().messageTexts().size(), 1);
    EXPECT_THAT(env.dialogs().messageTexts()[0].toStdString(), ::testing::HasSubstr("broken.pcx"));
    ASSERT_EQ(lib.calls.size(), 1u);
    // Without a blend picture the effect still runs and gets a white surface.
    EXPECT_EQ(lib.calls[0].blend.pixel(0, 0), qRgb(255, 255, 255));
}

TEST_F(OutsideFixture, ColourFromThePickerGoesIntoTheCall)
{
    whenShown([&] {
        EXPECT_TRUE(window.swatch()->isEnabled());
        EXPECT_THAT(testsupport::cutTexts(&window), ::testing::IsEmpty());
        EXPECT_EQ(window.swatch()->colour(), 0xFFFFFFu);
        // An empty answer stands for a cancelled picker. The swatch keeps the colour it had, here
        // the white it opened with.
        picker.answer = std::nullopt; // Cancel
        release(window.swatch());
        EXPECT_EQ(window.swatch()->colour(), 0xFFFFFFu);   // cancelled: white
        picker.answer = "255";
        release(window.swatch());
        EXPECT_EQ(window.swatch()->colour(), 255u);
        window.showButton()->click();
        release(window.applyButton());
    });
    kaleidra::RunOutsideEffect(host, window, *kaleidra::findOutsideEffect(13));   // Backdrop Removal, C
    ASSERT_EQ(lib.calls.size(), 1u);
    // The colour goes in twice, once as it is and once with its bits inverted: 255 and ~255, which
    // is -256 as a signed number. The 25 after them comes from the bar.
    EXPECT_THAT(lib.calls[0].args, ::testing::ElementsAre(255, static_cast<std::int32_t>(~255u), 25));
    EXPECT_FALSE(host.Flags().ColourOption);   // cleared after use
}

// --- Quick fix ---

struct QuickFixFixture : Fixture {
    // The hook below takes the place of the main window's work. It notes the tag while the trigger
    // is pressed and fills Pic1 with one colour, so a test can tell a run picture from a restored
    // one.
    kaleidra::QuickFixWindow window{host};
    std::vector<std::string> pressTags;
    QuickFixFixture()
    {
        host.setOnPress([this](kaleidra::Trigger t) {
            if (t == kaleidra::Trigger::Photofix)
                pressTags.push_back(host.TriggerTag(t));
            // The main window's run of the list: here it darkens the picture.
            host.Pic1().Image.fill(qRgb(1, 2, 3));
        });
    }
};

TEST_F(QuickFixFixture, ListsAreBuiltAndTheButtonsAskTheMainWindow)
{
    // The test opens the window without RunQuickFixCommand, so it has to fill Dummy itself for the
    // Reset at the end. show does not block, which allows the controls to be driven in plain
    // sequence.
    host.Dummy().setPicture(original);
    window.show();
    ASSERT_EQ(window.choiceList()->count(), 15);
    EXPECT_EQ(window.choiceList()->currentRow(), 0);
    EXPECT_THAT(testsupport::cutTexts(&window), ::testing::IsEmpty());

    window.choiceList()->setCurrentRow(4);
    release(window.addButton());
    // The same fix may stand in the list more than once; the second press adds another "Soften".
    release(window.addButton());
    ASSERT_EQ(window.chosenList()->count(), 2);
    EXPECT_EQ(window.chosen().items()[1], "Soften");
    window.chosenList()->setCurrentRow(-1);
    release(window.removeButton());   // nothing selected: nothing happens
    EXPECT_EQ(window.chosenList()->count(), 2);
    // Removing with nothing selected must not raise a message either.
    EXPECT_TRUE(env.dialogs().asked().empty());
    window.chosenList()->setCurrentRow(0);
    release(window.removeButton());
    EXPECT_EQ(window.chosenList()->count(), 1);
    release(window.addAllButton());
    // One fix was still in the list, yet the count is 15 and not 16: adding all replaces the list
    // instead of appending to it.
    EXPECT_EQ(window.chosenList()->count(), 15);
    release(window.removeAllButton());
    EXPECT_EQ(window.chosenList()->count(), 0);

    release(window.showButton());
    // The release buttons react to the right mouse button as well, so it is used for one of the
    // three.
    release(window.saveButton(), Qt::RightButton);
    release(window.saveHalfButton());
    EXPECT_THAT(pressTags, ::testing::ElementsAre("", "1", "2"));
    EXPECT_EQ(host.Pic1().Image.pixel(0, 0), qRgb(1, 2, 3));

    // The hook had painted the picture, so this equality shows that Reset fetched it from Dummy.
    release(window.resetButton());
    EXPECT_EQ(host.Pic1().Image, original);
}

TEST_F(QuickFixFixture, CancelBringsBackThePictureAndApplyKeepsTheFixes)
{
    whenShown([&] {
        release(window.showButton());
        // The second run starts from a picture that was already changed. Cancel must still go back
        // to the one kept at opening, not to the state before the last Show.
        release(window.showButton());
        release(window.cancelButton());
    });
    kaleidra::RunQuickFixCommand(host, window);
    EXPECT_EQ(window.Result(), kaleidra::ToolResult::Cancelled);
    EXPECT_EQ(host.Pic1().Image, original);

    whenShown([&] {
        release(window.showButton());
        release(window.applyButton());
    });
    kaleidra::RunQuickFixCommand(host, window);
    // The same window is used for a second time, so Apply must replace the Cancelled left by the
    // first run.
    EXPECT_EQ(window.Result(), kaleidra::ToolResult::Applied);
    EXPECT_EQ(host.Pic1().Image.pixel(0, 0), qRgb(1, 2, 3));
}

TEST_F(QuickFixFixture, ResetAndCancelAfterATurnGiveTheViewTheKeptSize)
{
    // The main window's run of the list turns the picture.
    host.setOnPress([this](kaleidra::Trigger) { host.Pic1().setPicture(original.transformed(QTransform().rotate(90))); });
    // A square picture would have the same size after a quarter turn, and the checks on the layout
    // count would mean nothing. Here 40x30 becomes 30x40.
    ASSERT_NE(original.width(), original.height());
    whenShown([&] {
        release(window.showButton());
        EXPECT_EQ(host.Pic1().Image.size(), original.size().transposed());
        const int before = host.calls().resizes;
        release(window.resetButton());
        EXPECT_EQ(host.Pic1().Image, original);
        // Exactly one new layout per restore that changes the size. The second Show turns the
        // picture again, so Cancel adds one more and the count ends at before + 2.
        EXPECT_EQ(host.calls().resizes, before + 1);
        release(window.showButton());
        release(window.cancelButton());
        EXPECT_EQ(host.calls().resizes, before + 2);
    });
    kaleidra::RunQuickFixCommand(host, window);
    EXPECT_EQ(host.Pic1().Image, original);
    const int settled = host.calls().resizes;
    whenShown([&] { release(window.cancelButton()); }); // same size: nothing to lay out again
    kaleidra::RunQuickFixCommand(host, window);
    // The last Cancel restores a 40x30 picture over a 40x30 picture, so the count must stay where
    // it was.
    EXPECT_EQ(host.calls().resizes, settled);
}

TEST_F(QuickFixFixture, ButtonsAreRefusedWhileTheMainWindowWorks)
{
    host.Dummy().setPicture(original);
    window.show();
    int presses = 0;
    // The hook runs inside press, with the guard held. The three releases therefore arrive in the
    // middle of the work, and each must return without acting.
    host.setOnPress([&](kaleidra::Trigger) {
        ++presses;
        release(window.showButton());
        release(window.resetButton());
        release(window.cancelButton());
        host.Pic1().Image.fill(qRgb(9, 9, 9));
    });
    release(window.showButton());
    // A nested Show that got through would call this hook again and raise the count. The window
    // still being visible shows that the nested Cancel was refused too.
    EXPECT_EQ(presses, 1);
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(host.Pic1().Image.pixel(0, 0), qRgb(9, 9, 9));
}

// --- Echo ---

struct EchoFixture : Fixture {
    kaleidra::EchoWindow window{host};
};

TEST_F(EchoFixture, BarsOpenAtTheirDefaultsWithTheLargestValueOnTop)
{
    window.show();
    EXPECT_EQ(window.valueLabel(0)->text(), QStringLiteral("05"));
    EXPECT_EQ(window.valueLabel(1)->text(), QStringLiteral("10%"));
    EXPECT_EQ(window.valueLabel(2)->text(), QStringLiteral("000"));
    // Min holds the larger end of these bars, which puts the largest value at the top.
    EXPECT_EQ(window.bar(0)->Min(), 50);
    EXPECT_EQ(window.bar(2)->Min(), 100);
    EXPECT_FALSE(window.applyButton()->isEnabled());
    window.bar(2)->setValue(-7);
    // The sign is added in front of three digits: 0 reads 000 and -7 reads -007.
    EXPECT_EQ(window.valueLabel(2)->text(), QStringLiteral("-007"));
    window.bar(1)->setValue(5);
    EXPECT_EQ(window.valueLabel(1)->text(), QStringLiteral("05%"));
    EXPECT_THAT(testsupport::cutTexts(&window), ::testing::IsEmpty());
    release(window.defaultButton(), Qt::RightButton);
    // The default button undoes both changes made above: the third bar goes back from -7 to 0, the
    // second from 5 to 10.
    EXPECT_EQ(window.bar(2)->Value(), 0);
    EXPECT_EQ(window.bar(1)->Value(), 10);
}

TEST_F(EchoFixture, ShowStartsFromTheOpeningPictureAndApplyKeepsTheLastShown)
{
    // What the echo with count 3, 20 % and a shift makes of the original.
    HeadlessMainHost reference;
    // The expected picture is made on a second host by calling the echo directly, so the window's
    // result is compared pixel by pixel with the effect itself.
    reference.loadPicture(original);
    effects::EchoPicture(reference.Frame(), 3, 20, 4, 0, false);
    const QImage expected = reference.Pic1().Image;

    whenShown([&] {
        window.bar(0)->setValue(9);
        // A first run with other settings. If the second run built on its result and not on the
        // opening picture, the comparison with expected would fail.
        window.showButton()->click();
        window.bar(0)->setValue(3);
        window.bar(1)->setValue(20);
        window.bar(2)->setValue(4);
        window.showButton()->click();
        window.bar(0)->setValue(12);   // not shown: Apply ignores it
        window.applyButton()->click();
    });
    kaleidra::RunEchoCommand(host, window);
    EXPECT_EQ(window.Result(), kaleidra::ToolResult::Applied);
    EXPECT_EQ(host.Pic1().Image, expected);
    // The undo picture is the picture from before the echo.
    EXPECT_EQ(kaleidra::loadPictureFile(host.WorkFile(kaleidra::kUndoPicture)).convertToFormat(QImage::Format_RGB32),
              original);
}

TEST_F(EchoFixture, CancelAndClosingRestoreAndRefreshThePreview)
{
    // With the preview visible, Cancel has to refresh it too. Otherwise it would go on showing the
    // dropped echo.
    host.effect().setPreviewVisible(true);
    whenShown([&] {
        window.showButton()->click();
        window.cancelButton()->click();
    });
    kaleidra::RunEchoCommand(host, window);
    EXPECT_EQ(window.Result(), kaleidra::ToolResult::Cancelled);
    EXPECT_EQ(host.Pic1().Image, original);
    EXPECT_EQ(host.effect().calls().preview, original);

    whenShown([&] {
        EXPECT_FALSE(window.applyButton()->isEnabled());   // disabled again at each opening
        window.showButton()->click();
        // Closes after a Show, so there is an echo to take back. In this window closing gives the
        // same result as Cancel.
        window.close();
    });
    kaleidra::RunEchoCommand(host, window);
    EXPECT_EQ(window.Result(), kaleidra::ToolResult::Cancelled);
    EXPECT_EQ(host.Pic1().Image, original);
    EXPECT_EQ(window.bar(0)->Value(), 5);   // settings carry over
}

// --- Add text ---

struct TextFixture : Fixture {
    kaleidra::TextWindow window{host};
    TextFixture()
    {
        // On a white picture each pixel of another colour must come from the text, which is what
        // inked counts. original is replaced as well, so the comparisons after a cancel use the
        // white picture.
        QImage white(120, 80, QImage::Format_RGB32);
        white.fill(Qt::white);
        original = white;
        host.loadPicture(white);
        // A known start for the crosshair; the pad test works out its expected position from (10,
        // 10).
        host.SetCross(10, 10);
    }
    // Counts the non-white pixels of the image on view. The comparison yields 0 or 1, so it can be
    // added directly.
    int inked()
    {
        int n = 0;
        const QImage& img = host.Pic1().Image;
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x)
                n += img.pixel(x, y) != qRgb(255, 255, 255);
        return n;
    }
};

TEST_F(TextFixture, OpensWithArialAtTwentyAndDrawsAtTheCrosshair)
{
    window.show();
    // The expected name goes through installedFamily too, so the test also holds on a machine
    // where another family takes Arial's place.
    EXPECT_EQ(window.faceBox()->currentText(), kaleidra::installedFamily(QStringLiteral("Arial")));
    EXPECT_EQ(window.sizeBox()->currentText(), QStringLiteral("20"));
    EXPECT_TRUE(window.style(0)->isChecked());
    EXPECT_FALSE(window.widthBox()->isEnabled());
    EXPECT_GT(inked(), 0);
    // While the window is open the text is drawn into Image alone. Picture keeps the untouched
    // original until Apply.
    EXPECT_EQ(host.Pic1().Picture, original);   // only a preview yet
    EXPECT_THAT(testsupport::cutTexts(&window), ::testing::IsEmpty());

    window.widthCheck()->click();
    EXPECT_TRUE(window.widthBox()->isEnabled());
}

TEST_F(TextFixture, AnAngleWithAFractionRoundsUnderADecimalComma)
{
    testsupport::UserLocale user("tr_TR.UTF-8");
    // Without this locale the test would run under another one and prove nothing, so it is
    // skipped.
    if (!user.available())
        GTEST_SKIP() << "tr_TR.UTF-8 is not installed";
    window.show();
    // A point must count as the decimal sign although the user's locale writes a comma. If it were
    // read the local way, 45.5 would not come out as 46.
    window.angleBox()->setText(QStringLiteral("45.5"));
    EXPECT_EQ(window.angleBar()->Value(), 46);
    EXPECT_EQ(window.angleBox()->text(), QStringLiteral("46"));
}

TEST_F(TextFixture, AngleBoxTakesWholeDegreesInRange)
{
    window.show();
    window.angleBox()->setText(QStringLiteral("45.5"));
    EXPECT_EQ(window.angleBar()->Value(), 46);
    // The rounded value is written back, so box and bar show the same whole number.
    EXPECT_EQ(window.angleBox()->text(), QStringLiteral("46"));
    const int before = window.redraws();
    // 400 and -5 lie outside the range. They neither move the bar nor cause a redraw, so the text
    // on the picture stays at 46 degrees.
    window.angleBox()->setText(QStringLiteral("400"));
    window.angleBox()->setText(QStringLiteral("-5"));
    EXPECT_EQ(window.angleBar()->Value(), 46);
    EXPECT_EQ(window.redraws(), before);
    // The other direction: moving the bar updates the box and redraws the text.
    window.angleBar()->setValue(90);
    EXPECT_EQ(window.angleBox()->text(), QStringLiteral("90"));
    EXPECT_GT(window.redraws(), before);
    // An empty size does not redraw.
    const int sized = window.redraws();
    window.sizeBox()->setEditText(QString());
    EXPECT_EQ(window.redraws(), sized);
}

TEST_F(TextFixture, PadDragMovesTheCrosshairByPixelsOfPointerWay)
{
    window.show();
    QTest::mousePress(window.pad(), Qt::LeftButton, {}, QPoint(20, 20));
    // Built by hand so that the event carries the left button as held during the move. The event's
    // own button is NoButton, because a move neither presses nor releases one.
    QMouseEvent move(QEvent::MouseMove, QPointF(22, 19), window.pad()->mapToGlobal(QPointF(22, 19)), Qt::NoButton,
                     Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(window.pad(), &move);
    // 30 twips right (2 pixels), 15 twips up (1 pixel).
    EXPECT_DOUBLE_EQ(host.CrossX(), 12);
    // From (20, 20) to (22, 19) the pointer goes 2 to the right and 1 up, so the crosshair goes
    // from (10, 10) to (12, 9).
    EXPECT_DOUBLE_EQ(host.CrossY(), 9);
    QTest::mouseRelease(window.pad(), Qt::LeftButton, {}, QPoint(22, 19));
}

TEST_F(TextFixture, ApplyKeepsTheTextAndCancelLeavesThePictureAsItWas)
{
    whenShown([&] {
        // Changing the text redraws the preview, so Cancel has something to take away.
        window.textBox()->setText(QStringLiteral("Hello"));
        window.cancelButton()->click();
    });
    kaleidra::RunAddTextCommand(host, window);
    EXPECT_EQ(window.Result(), kaleidra::ToolResult::Cancelled);
    EXPECT_EQ(host.Pic1().Image, original);
    // The opener hides the crosshair once the window is closed.
    EXPECT_FALSE(host.CrosshairVisible());
    EXPECT_EQ(host.LastAction(), "mnuTxt,-999");

    picker.answer = "255";
    whenShown([&] {
        release(window.colourBox());
        // The picker is told the caption and the current colour, so both are checked as it
        // received them.
        EXPECT_EQ(picker.captionIn, "Color");
        EXPECT_EQ(picker.tagIn, "0");
        window.textBox()->setText(QStringLiteral("Kept"));
        release(window.applyButton());
    });
    kaleidra::RunAddTextCommand(host, window);
    EXPECT_EQ(window.Result(), kaleidra::ToolResult::Applied);
    EXPECT_GT(inked(), 0);
    // After Apply the two surfaces agree again: what was a preview in Image now belongs to
    // Picture.
    EXPECT_EQ(host.Pic1().Picture, host.Pic1().Image);   // part of the picture now
    // One pure red pixel is enough, and both loops stop at the first. The picker's 255 has red in
    // its lowest byte, so it must appear as qRgb(255, 0, 0).
    bool red = false;
    for (int y = 0; y < 80 && !red; ++y)
        for (int x = 0; x < 120 && !red; ++x)
            red = host.Pic1().Picture.pixel(x, y) == qRgb(255, 0, 0);
    EXPECT_TRUE(red);
}

// --- Bevel ---

struct BevelFixture : Fixture {
    kaleidra::BevelWindow window{host};
};

TEST_F(BevelFixture, OpensWithItsLabelsAndTheLightRingPicksOneDirection)
{
    // The opener is not used here, so the test hands over the starting picture itself.
    window.SetDefaultPicture(original);
    window.show();
    EXPECT_EQ(window.settingLabel(0)->text(), QStringLiteral("1 Wide"));
    EXPECT_EQ(window.settingLabel(2)->text(), QStringLiteral("64 Transparency"));
    EXPECT_EQ(window.intensityText()->text(), QStringLiteral("Intensity: 0.1"));
    EXPECT_EQ(window.settings().lightAngle, 1);
    EXPECT_THAT(testsupport::cutTexts(&window), ::testing::IsEmpty());

    window.lightBox(3)->click();
    EXPECT_EQ(window.settings().lightAngle, 3);
    EXPECT_EQ(window.lightLabel()->text(), QStringLiteral("3"));
    // Ticking one direction unticks the one chosen before, so box 3 is clear after a click on box
    // 5.
    window.lightBox(5)->click();
    EXPECT_FALSE(window.lightBox(3)->isChecked());
    window.lightBox(5)->click();   // the ticked box: unticked, angle kept
    EXPECT_FALSE(window.lightBox(5)->isChecked());
    // The angle comes from the last box that was ticked. Unticking it leaves no box marked, but
    // the setting still holds 5, so there is always a direction to light from.
    EXPECT_EQ(window.settings().lightAngle, 5);

    picker.answer = std::nullopt; // Cancel
    release(window.ambientBox());
    EXPECT_EQ(picker.captionIn, "Bevel");
    // A cancelled picker leaves the ambient colour as it was.
    EXPECT_EQ(window.settings().ambient, 0xFFFFFFu);
    picker.answer = "65280";
    release(window.ambientBox());
    // 65280 is 255 * 256, the middle byte of the colour set to its maximum; it is taken over as a
    // number from the picker's text.
    EXPECT_EQ(window.settings().ambient, 65280u);
}

TEST_F(BevelFixture, RefreshRepeatsCumulativeBuildsUpAndRandomKeepsLabelsInStep)
{
    window.SetDefaultPicture(original);
    window.show();
    window.settingBar(0)->setValue(3);
    EXPECT_EQ(window.settingLabel(0)->text(), QStringLiteral("3 Wide"));
    window.refreshButton()->click();
    const QImage once = host.Pic1().Image;
    EXPECT_NE(once, original);
    // Refresh starts from the default picture each time, so the same settings give the same image
    // again. The cumulative button works on what is shown, so its result differs from a single
    // pass.
    window.refreshButton()->click();
    EXPECT_EQ(host.Pic1().Image, once);
    window.cumulativeButton()->click();
    EXPECT_NE(host.Pic1().Image, once);

    // A fixed state makes the random settings the same in every run, so a failure can be repeated.
    platform::rng().setState(4242);
    window.randomButton()->click();
    // The random button moves the bars from code, not by a user's drag, so the labels, the
    // settings and the ticked light box each have to be brought along.
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(window.settingLabel(i)->text().toStdString(),
                  kaleidra::bevelBarLabel(i, window.settingBar(i)->Value()));
    EXPECT_EQ(window.settings().bars[2], window.settingBar(2)->Value());
    EXPECT_TRUE(window.lightBox(window.settings().lightAngle)->isChecked());

    window.titleBox()->setText(QStringLiteral("Holiday"));
    window.frameButton()->click();
    // The title in the settings matches the box after the frame button has been used.
    EXPECT_EQ(window.settings().frameTitle, "Holiday");
    EXPECT_NE(host.Pic1().Image, original);
}

TEST_F(BevelFixture, CancelRestoresThePictureAndApplyKeepsTheResult)
{
    whenShown([&] {
        window.refreshButton()->click();
        window.cancelButton()->click();
    });
    kaleidra::RunBevelCommand(host, window);
    EXPECT_EQ(window.Result(), kaleidra::ToolResult::Cancelled);
    EXPECT_EQ(host.Pic1().Image, original);
    // The action is recorded although the window was cancelled.
    EXPECT_EQ(host.LastAction(), "mnuBevel,-999");

    QImage bevelled;
    whenShown([&] {
        window.refreshButton()->click();
        // Copied inside the callback, after Refresh and before Apply, to have the shown result for
        // the comparison once the opener has returned.
        bevelled = host.Pic1().Image;
        window.applyButton()->click();
    });
    kaleidra::RunBevelCommand(host, window);
    EXPECT_EQ(window.Result(), kaleidra::ToolResult::Applied);
    // Makes sure the bevel changed something. If it had not, the next check would pass even with
    // the original picture in place.
    EXPECT_NE(bevelled, original);
    EXPECT_EQ(host.Pic1().Image, bevelled);
}

} // namespace
