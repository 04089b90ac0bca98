// The action options window offscreen on the in-memory main window, opened
// by the main window's opener and driven through its controls: frames and
// opening values, value labels, the size pair, colours and strips, Show,
// Apply, Cancel and closing, the trigger rows, the crosshair pad, and the
// faults mended (busy refusals, blending rows that pile up, the reset on a
// colour pick, a failing effect).
#include <algorithm>

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "apps/kaleidra/host/headless_main_host.h"
#include "apps/kaleidra/main/FMain.h"
#include "apps/kaleidra/tests/test_pictures.h"
#include "apps/kaleidra/tools/tests/recording_procs.h"
#include "apps/kaleidra/tools/tests/tool_window_fixtures.h"
#include "apps/kaleidra/tools/windows/action/action_options_window.h"
#include "apps/kaleidra/tools/windows/pattern/pattern_window.h"
#include "apps/kaleidra/tools/windows/picture/image_canvas.h"
#include "apps/kaleidra/tools/windows/picture/tool_scroll_bar.h"
#include "tests/support/text_fit.h"
#include "tests/support/window_test_env.h"

namespace kaleidra {
namespace {

using testing::RecordingProcedures;
using testing::ScriptedPicker;
using testing::whenShown;

// A colour number carries red in its lowest byte, green in the next and blue in the third, the
// reverse of QRgb. So 255 is pure red and 65280 (0x00FF00) pure green; bits above the third byte
// are dropped.
QRgb pixelOf(std::int32_t c)
{
    return qRgb(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF);
}

// The window is declared last, so it is destroyed first, while the host and picker that it was
// wired to still exist. The recorder belongs to the window once made, so the raw pointer here is
// good just as long as that window lives.
struct ActionOptionsDialogTest : ::testing::Test {
    testsupport::WindowTestEnv env;
    HeadlessMainHost host{std::filesystem::path(env.path().toStdString())};
    ScriptedPicker picker;
    QImage original = kaleidra::testing::patterned(40, 30);
    RecordingProcedures* recorder = nullptr;
    std::unique_ptr<ActionOptionsDialog> window;

    // The picker goes in before any window is made, so a click on a swatch gets a scripted answer
    // instead of a real colour dialog.
    ActionOptionsDialogTest()
    {
        host.Tools().colourPicker = &picker;
        host.loadPicture(original);
        // Read back from the host so that later equality checks compare with the picture as the
        // host holds it after loading, not with the generated one.
        original = host.Pic1().Image;
    }
    // The window on the real effects, or on a recorder.
    void make(bool recording = false)
    {
        // Stays null unless a recorder is asked for; a null set of procedures gives the window the
        // real effects.
        std::unique_ptr<ActionProcedures> procs;
        if (recording) {
            auto r = std::make_unique<RecordingProcedures>();
            // The raw pointer has to be taken before the move, which leaves `r` empty and hands
            // the recorder over to the window.
            recorder = r.get();
            procs = std::move(r);
        }
        window = std::make_unique<ActionOptionsDialog>(host, nullptr, std::move(procs));
        // The opener is handed the host alone, so the window must be registered here to be the one
        // it shows.
        host.Tools().actionOptions = window.get();
    }
    // Opens the window as a menu command would; `act` runs while it shows,
    // and the window is cancelled afterwards if `act` left it open.
    void open(const std::string& title, int number, int maximum, int minimum, std::function<void()> act)
    {
        // No fade or spotlight is named on this path, so for number 48 the Show button has no
        // light operation to run.
        open(title, number, maximum, minimum, FilterAction::None, std::move(act));
    }
    // Number 48's frame, opened for one of its fades or spotlights.
    void open(const std::string& title, int number, int maximum, int minimum, FilterAction fade,
              std::function<void()> act)
    {
        // A test that wants the recorder calls make(true) before its first open; otherwise a
        // window on the real effects is made here and reused by later openings in the same test,
        // which is how state kept between openings can be checked.
        if (!window)
            make();
        // Queued before the opener is called, because that call returns only when the window has
        // closed. For the same reason `act` may hold references to the test's locals, and the
        // checks after open() see the final result.
        whenShown([this, act] {
            act();
            // Without this click a test that leaves the window open would never return from the
            // modal show. If `act` has already applied, cancelled or closed, the click is skipped
            // and that result stands.
            if (window->isVisible())
                window->cancelButton()->click();
        });
        ShowActionOptions(host, title, number, maximum, minimum, fade);
    }
    ToolScrollBar* bar(Bar b, int i) { return window->slider(b, i); }
    std::string label(Bar b, int i) { return window->valueLabel(b, i)->text().toStdString(); }
};

// --- Opening ---

TEST_F(ActionOptionsDialogTest, OpeningBringsTheFrameForwardWithItsStrength)
{
    // The maximum comes before the minimum, as in the opener's own arguments. A strength of -1
    // marks a frame for which the strength slider is not checked.
    struct Case { const char* title; int number, maximum, minimum, frame, strength; const char* caption; };
    // The expected strengths lie six tenths of the way from minimum to maximum, with the fraction
    // dropped: 1 to 255 gives 1 + 0.6 * 254 = 153.4, so 153; -200 to 200 gives -200 + 240 = 40; 1
    // to 10 gives 6.4, so 6. Three different numbers share frame 51, while Lines has frame 14 to
    // itself in this table.
    const Case kCases[] = {
        {"Emboss", 51, 255, 1, 51, 153, "Emboss Scale"},
        {"Darken/Lighten", 75, 200, -200, 51, 40, "Darken/Lighten Scale"},
        {"Blur Picture", 93, 10, 1, 51, 6, "Blur Picture Scale"},
        {"Lines", 14, 0, 0, 14, -1, "Lines Scale"},
    };
    for (const auto& c : kCases) {
        open(c.title, c.number, c.maximum, c.minimum, [&] {
            EXPECT_EQ(window->frontFrame(), c.frame) << c.title;
            EXPECT_EQ(window->frame(c.frame)->title().toStdString(), c.caption);
            EXPECT_EQ(window->EffectNumber(), c.number);
            if (c.strength >= 0) {
                EXPECT_EQ(window->StrengthValue(), c.strength) << c.title;
                EXPECT_EQ(bar(Bar::HScroll8, 10)->Max(), c.maximum);
                EXPECT_EQ(bar(Bar::HScroll8, 10)->Min(), c.minimum);
                EXPECT_EQ(label(Bar::HScroll8, 10), valueLabelText(Bar::HScroll8, c.strength));
            }
            // Nothing has been previewed yet, so there is nothing to apply.
            EXPECT_FALSE(window->applyButton()->isEnabled());
        });
    }
}

// Some numbers show a background colour row, some lock the strength slider, and the two don't
// always go together: 91 shows the row but leaves the slider free, 79 and 83 do both, 84 and 90
// neither.
TEST_F(ActionOptionsDialogTest, BackgroundRowAndLockedSliderByNumber)
{
    struct Case { int number; bool rowShown, sliderEnabled; int strength; };
    // With a range of 1 to 100 the usual start is 60. Number 79 is opened from 60 to 100, which
    // gives 60 + 0.6 * 40 = 84. Number 91 breaks the pattern and starts at 2.
    constexpr Case kCases[] = {{79, true, false, 84}, {83, true, false, 60}, {91, true, true, 2}, {90, false, true, 60}, {84, false, true, 60}};
    for (const auto& c : kCases) {
        open("Effect", c.number, 100, c.number == 79 ? 60 : 1, [&] {
            // isHidden() tells whether the widget itself was hidden, so the answer doesn't hang on
            // whether its parents are showing.
            EXPECT_EQ(!window->swatch(ActionControl::Label9, 19)->isHidden(), c.rowShown) << c.number;
            EXPECT_EQ(!window->swatchCaption(ActionControl::Label9, 19)->isHidden(), c.rowShown) << c.number;
            EXPECT_EQ(bar(Bar::HScroll8, 10)->isEnabled(), c.sliderEnabled) << c.number;
            EXPECT_EQ(window->StrengthValue(), c.strength) << c.number;
        });
    }
    open("Sketch Picture", 91, 100, 1, [&] { EXPECT_EQ(window->SwatchColour(ActionControl::Label9, 19), 0x010101); });
}

TEST_F(ActionOptionsDialogTest, EveryActivationResetsSlidersChecksAndApplyButNotTheBorderPair)
{
    // The first opening moves every kind of control checked below away from its start and presses
    // Show, so that the second opening has something to reset. It ends through Cancel, which keeps
    // the same window with its border pair.
    open("Blinds", 8, 0, 0, [&] {
        bar(Bar::HScroll4, 4)->setValue(77);
        window->check(ActionControl::Check2, 0)->setChecked(true);
        bar(Bar::HScroll8, 9)->setValue(300);
        bar(Bar::HScroll9, 16)->setValue(7);
        window->showButton()->click();
        EXPECT_TRUE(window->applyButton()->isEnabled());
    });
    open("Blinds", 8, 0, 0, [&] {
        EXPECT_EQ(bar(Bar::HScroll4, 4)->Value(), 10);
        EXPECT_EQ(label(Bar::HScroll4, 4), "10");
        EXPECT_FALSE(window->check(ActionControl::Check2, 0)->isChecked());
        EXPECT_FALSE(window->applyButton()->isEnabled());
        // Bars 9 and 16 are the border pair: they keep the user's values through a new activation,
        // whereas bar 4 above went back to 10.
        EXPECT_EQ(bar(Bar::HScroll8, 9)->Value(), 300);
        EXPECT_EQ(bar(Bar::HScroll9, 16)->Value(), 7);
    });
}

TEST_F(ActionOptionsDialogTest, FreshWindowLabelsAndUserLabels)
{
    make();
    // Created values show from the start.
    EXPECT_EQ(label(Bar::HScroll8, 9), "010");
    // This bar counts in tenths, so its created value of 1 reads as 0.1.
    EXPECT_EQ(label(Bar::HScroll9, 16), "0.1");
    EXPECT_EQ(label(Bar::HScroll8, 10), "128");
    open("Addjust Color", 0, 0, 0, [&] {
        bar(Bar::HScroll1, 0)->setValue(-50);
        // The sign stands before the zero padding, so the three digits stay three for a negative
        // value.
        EXPECT_EQ(label(Bar::HScroll1, 0), "-050%");
        bar(Bar::HScroll5, 0)->setValue(5);
        EXPECT_EQ(label(Bar::HScroll5, 0), "0.5");
        // Also in tenths, but padded to two digits before the point: 5 reads 00.5 here and 0.5 on
        // the bar above.
        bar(Bar::HScroll12, 0)->setValue(5);
        EXPECT_EQ(label(Bar::HScroll12, 0), "00.5");
        bar(Bar::HScroll12, 0)->setValue(250);
        EXPECT_EQ(label(Bar::HScroll12, 0), "25.0");
        // The user's drag of the bar itself reaches the label too.
        bar(Bar::HScroll1, 1)->bar()->triggerAction(QAbstractSlider::SliderPageStepAdd);
        EXPECT_EQ(bar(Bar::HScroll1, 1)->Value(), 10);
        EXPECT_EQ(label(Bar::HScroll1, 1), "010%");
    });
}

TEST_F(ActionOptionsDialogTest, SizePairKeepsTheAspect)
{
    // Each bar reaches three times the picture's side, so 40 by 30 gives tops of 120 and 90, and
    // each starts at the present size.
    open("Adjust", 2, 0, 0, [&] {
        EXPECT_EQ(bar(Bar::HScroll2, 0)->Max(), 120);
        EXPECT_EQ(bar(Bar::HScroll3, 0)->Max(), 90);
        EXPECT_EQ(bar(Bar::HScroll2, 0)->Value(), 40);
        EXPECT_EQ(bar(Bar::HScroll3, 0)->Value(), 30);
        EXPECT_EQ(label(Bar::HScroll2, 0), "040");
        // Moving one bar moves the other by the picture's 4 to 3 ratio: 80 wide gives 80 * 30 / 40
        // = 60 high, and below, 15 high gives 15 * 40 / 30 = 20 wide.
        bar(Bar::HScroll2, 0)->setValue(80);
        EXPECT_EQ(bar(Bar::HScroll3, 0)->Value(), 60);
        EXPECT_EQ(label(Bar::HScroll3, 0), "060");
        bar(Bar::HScroll3, 0)->setValue(15);
        EXPECT_EQ(bar(Bar::HScroll2, 0)->Value(), 20);
        // 41 wide gives 30.75 high, 31; 31 high gives 41.33 wide, 41 again.
        bar(Bar::HScroll2, 0)->setValue(41);
        EXPECT_EQ(bar(Bar::HScroll3, 0)->Value(), 31);
        EXPECT_EQ(bar(Bar::HScroll2, 0)->Value(), 41);
    });
}

// Three times a wide picture passes the bar's 16-bit top: the top stops there.
TEST_F(ActionOptionsDialogTest, SizePairOfAVeryWidePicture)
{
    // Three times 12000 is 36000, above 32767, while three times 3 is just 9, so only the width
    // bar is cut.
    host.loadPicture(kaleidra::testing::patterned(12000, 3));
    open("Adjust", 2, 0, 0, [&] {
        EXPECT_EQ(bar(Bar::HScroll2, 0)->Max(), 32767);
        EXPECT_EQ(bar(Bar::HScroll2, 0)->Value(), 12000);
        EXPECT_EQ(bar(Bar::HScroll3, 0)->Max(), 9);
        EXPECT_EQ(bar(Bar::HScroll3, 0)->Value(), 3);
        // Twice the height asks for twice the width, 24000, which still fits under the cut top;
        // the ratio comes from the picture and not from the two tops.
        bar(Bar::HScroll3, 0)->setValue(6);
        EXPECT_EQ(bar(Bar::HScroll2, 0)->Value(), 24000);
    });
}

// --- Colours and strips ---

TEST_F(ActionOptionsDialogTest, StripsFollowPicksSwapsAndCancelledPicks)
{
    open("Mix", 36, 0, 0, [&] {
        // A copy of the strip before any pick. Its first column is the exact first colour, which
        // makes pixel (0, 0) the handy place to tell which way the strip runs.
        const QImage before = window->strip(6)->image();
        ASSERT_FALSE(before.isNull());
        EXPECT_EQ(before.pixel(0, 0), pixelOf(kFirstColour));
        // The picker answers with a decimal colour number as text; 255 is pure red.
        picker.answer = "255";
        QTest::mouseClick(window->swatch(ActionControl::Ficolor, 6), Qt::LeftButton);
        // The picker is handed the swatch's present colour, so it can open on it.
        EXPECT_EQ(picker.tagIn, std::to_string(kFirstColour));
        EXPECT_EQ(window->SwatchColour(ActionControl::Ficolor, 6), 255);
        const QImage picked = window->strip(6)->image();
        EXPECT_EQ(picked.pixel(0, 0), qRgb(255, 0, 0));
        // The last column is one step short of the second colour (yellow).
        const int n = picked.width();
        EXPECT_EQ(qRed(picked.pixel(n - 1, 0)), 255);
        // Column i is i steps of 1/n from the first colour, so the last one, i = n - 1, has green
        // at 255 - 255/n. A strip 51 wide would end at 250. The margin of 1 allows for rounding.
        EXPECT_NEAR(qGreen(picked.pixel(n - 1, 0)), 255 - 255.0 / n, 1.0);
        // Swap: the strip runs the other way.
        window->swapButton(6)->click();
        EXPECT_EQ(window->SwatchColour(ActionControl::Ficolor, 6), kSecondColour);
        EXPECT_EQ(window->SwatchColour(ActionControl::SColor, 6), 255);
        EXPECT_EQ(window->strip(6)->image().pixel(0, 0), pixelOf(kSecondColour));
        // A cancelled pick through the caption label keeps the colour and
        // still draws the strip again (here at a new width).
        window->strip(6)->setFixedWidth(60);
        // A new width alone doesn't redraw the strip; its image keeps the old width. That makes
        // the width a sign of whether the cancelled pick below drew it again.
        ASSERT_EQ(window->strip(6)->image().width(), n);
        picker.answer = std::nullopt; // Cancel
        QTest::mouseClick(window->swatchCaption(ActionControl::SColor, 6), Qt::LeftButton);
        // The cancelled pick counts as well: the picker was shown once through the swatch and once
        // through its caption.
        EXPECT_EQ(picker.shows, 2);
        EXPECT_EQ(window->SwatchColour(ActionControl::SColor, 6), 255);
        EXPECT_EQ(window->strip(6)->image().width(), 60);
        EXPECT_EQ(window->strip(6)->image().pixel(0, 0), pixelOf(kSecondColour));
        // Another strip is untouched.
        EXPECT_EQ(window->strip(7)->image().pixel(0, 0), pixelOf(kFirstColour));
    });
    // The colours stay for the next opening.
    open("Mix", 36, 0, 0, [&] { EXPECT_EQ(window->SwatchColour(ActionControl::SColor, 6), 255); });
}

TEST_F(ActionOptionsDialogTest, FadeColourAnswersAnyButtonAndReachesTheFilters)
{
    open("Fade Right Down", 48, 50, 1, FilterAction::FadeRightDown, [&] {
        // 65280 is 0x00FF00, green.
        picker.answer = "65280";
        QTest::mouseClick(window->swatch(ActionControl::Lab, 3), Qt::RightButton);
        EXPECT_EQ(window->SwatchColour(ActionControl::Lab, 3), 0x00FF00);
        // The filters hold their own copy of the fade settings, so a pick has to be passed on to
        // them and not just painted on the swatch.
        EXPECT_EQ(host.NamedFilters().settings().fadeColour, 0x00FF00);
        // The scope opens at 1 + 0.6 * 49 = 30.4, so 30, and its maximum is the 50 the window was
        // opened with.
        EXPECT_EQ(host.NamedFilters().settings().scopeValue, 30);
        EXPECT_EQ(host.NamedFilters().settings().scopeMax, 50);
        EXPECT_EQ(host.NamedFilters().settings().intensity, 255);
        // A moved slider reaches the filters at once, with no need for Show.
        bar(Bar::HScroll13, 1)->setValue(99);
        EXPECT_EQ(host.NamedFilters().settings().intensity, 99);
        // A line colour answers the left button only.
        QTest::mouseClick(window->swatch(ActionControl::Label9, 19), Qt::RightButton);
        // Still the one pick made on the fade colour; the right click on the line colour opened
        // nothing.
        EXPECT_EQ(picker.shows, 1);
    });
}

// --- Show, Apply, Cancel, close ---

TEST_F(ActionOptionsDialogTest, CancelRestoresTheExactPictureAfterPreviews)
{
    open("Photo Negative", 54, 255, 1, [&] {
        window->showButton()->click();
        EXPECT_NE(host.Pic1().Image, original);
        // A second preview at another strength: the kept picture must survive it, or Cancel would
        // bring back the first preview instead of the original.
        bar(Bar::HScroll8, 10)->setValue(20);
        window->showButton()->click();
        EXPECT_TRUE(window->applyButton()->isEnabled());
        // Cancelled here, so open() finds the window hidden and doesn't click again.
        window->cancelButton()->click();
    });
    EXPECT_EQ(window->Result(), kaleidra::ToolResult::Cancelled);
    EXPECT_EQ(host.Pic1().Image, original);
}

TEST_F(ActionOptionsDialogTest, ApplyKeepsTheLastPreviewAndEachShowStartsAfresh)
{
    QImage first, second;
    open("Addjust Color", 0, 0, 0, [&] {
        bar(Bar::HScroll1, 0)->setValue(-50);
        window->showButton()->click();
        first = host.Pic1().Image;
        window->showButton()->click();
        second = host.Pic1().Image;
        window->applyButton()->click();
    });
    EXPECT_EQ(window->Result(), kaleidra::ToolResult::Applied);
    EXPECT_NE(first, original);
    EXPECT_EQ(first, second); // not the adjustment applied twice
    EXPECT_EQ(host.Pic1().Image, second);
    // Apply also puts the finished picture on the host's clipboard.
    EXPECT_EQ(host.ClipboardPicture(), second);
}

TEST_F(ActionOptionsDialogTest, CloseBoxRestoresKeepsTheCrosshairAndRemakesTheWindow)
{
    open("Spotlight Circle", 48, 200, 1, FilterAction::SpotlightCircle, [&] {
        // Spotlights need a centre, so opening one shows the crosshair; the fade opened further
        // down hides it.
        EXPECT_TRUE(host.CrosshairVisible());
        picker.answer = "255";
        QTest::mouseClick(window->swatch(ActionControl::Lab, 3), Qt::LeftButton);
        bar(Bar::HScroll9, 16)->setValue(9);
        // The picture is changed directly, without Show, so its return below is the work of
        // closing the window.
        host.Pic1().Image.fill(Qt::blue); // as a preview would
        window->close();
        EXPECT_FALSE(window->isVisible());
    });
    EXPECT_EQ(window->Result(), kaleidra::ToolResult::Cancelled);
    EXPECT_EQ(host.Pic1().Image, original);
    EXPECT_TRUE(host.CrosshairVisible());
    // After the close box the next opening starts from created values: the picked fade colour is
    // back to its default and the border bar back to 1. After Cancel or Apply both kinds of
    // setting are kept.
    open("Fade Right Down", 48, 50, 1, FilterAction::FadeRightDown, [&] {
        EXPECT_FALSE(host.CrosshairVisible());
        EXPECT_EQ(window->SwatchColour(ActionControl::Lab, 3), kFadeColour);
        EXPECT_EQ(bar(Bar::HScroll9, 16)->Value(), 1);
    });
}

TEST_F(ActionOptionsDialogTest, NumberWithoutARowShowsTheKeptPicture)
{
    make(true);
    // Numbers with no preview row. Show then puts the kept picture back over the red and still
    // enables Apply, and no effect procedure is called.
    for (int number : {2, 52, 120}) {
        open("Nothing", number, 10, 1, [&] {
            host.Pic1().Image.fill(Qt::red);
            window->showButton()->click();
            EXPECT_EQ(host.Pic1().Image, original) << number;
            EXPECT_TRUE(window->applyButton()->isEnabled());
        });
    }
    EXPECT_TRUE(recorder->calls.empty());
}

// A tag that is no number opens effect 0; a negative number keeps the front
// frame; one beyond 16 bits keeps the last number.
TEST_F(ActionOptionsDialogTest, TagsTheOpenerMightWrite)
{
    make();
    struct Case { const char* tag; int number, frame; };
    // The order of the cases matters, as the last ones lean on those before. " 36" brings frame 36
    // forward; "-3" is taken as the number but leaves that frame in front; "99999" changes
    // neither, so -3 and 36 stay; "2.5" is read as 2 and moves to frame 2.
    constexpr Case kCases[] = {{" 14", 14, 14}, {"abc", 0, 0}, {" 36", 36, 36}, {"-3", -3, 36}, {"99999", -3, 36}, {"2.5", 2, 2}};
    for (const auto& c : kCases) {
        ActionOptionsSetup setup;
        setup.tag = c.tag;
        setup.frame = -1;
        // Prepared and shown by hand, because the opener takes its number as an integer and could
        // not pass on text such as "abc".
        window->Prepare(setup);
        whenShown([&] {
            EXPECT_EQ(window->EffectNumber(), c.number) << c.tag;
            EXPECT_EQ(window->frontFrame(), c.frame) << c.tag;
            window->cancelButton()->click();
        });
        window->ShowModal();
    }
}

// --- Early rows ---

// Each fade and spotlight item runs its own operation through TriggerAG on
// Show; only the spotlights show the crosshair.
TEST_F(ActionOptionsDialogTest, LightItemsRunTheirOwnTriggerOperation)
{
    make();
    std::vector<std::string> captions;
    // Captions are noted at the moment of the press, since the window or the next command may
    // write the trigger again afterwards.
    host.setOnPress([&](Trigger t) {
        if (t == Trigger::AG)
            captions.push_back(host.TriggerCaption(Trigger::AG));
    });
    struct Case { const char* menu; bool spot; };
    const Case kCases[] = {{"mnuFadeRightDown", false},  {"mnuFadeBottomLeft", false}, {"mnuFadeBottomHalf", false},
                           {"mnuFadeRightHalf", false},  {"mnuFadeCentreOut", false},  {"mnuFadeCentreDown", false},
                           {"mnuSpotLightDown", true},   {"mnuSpotLightCircle", true}};
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.menu);
        const ActionEffect* e = nullptr;
        // The effect is looked up by menu name; if the table has no such row the pointer stays
        // null and the assertion ends the test before it is used.
        for (const auto& r : kActionEffects)
            if (std::string(r.menu) == c.menu)
                e = &r;
        ASSERT_NE(e, nullptr);
        whenShown([&] {
            EXPECT_EQ(host.CrosshairVisible(), c.spot);
            // The starts of 120 and 30 are what ranges of 1 to 200 and 1 to 50 give by the six
            // tenths rule: 120.4 and 30.4 with the fraction dropped.
            EXPECT_EQ(bar(Bar::HScroll13, 0)->Value(), c.spot ? 120 : 30);
            window->showButton()->click();
            EXPECT_TRUE(window->applyButton()->isEnabled());
            window->cancelButton()->click();
        });
        RunActionCommand(host, *e);
        // Cancel hides the crosshair again, unlike the close box, which leaves it showing.
        EXPECT_FALSE(host.CrosshairVisible());
    }
    // The operation numbers in the order of the cases above. The leading space stands where a
    // minus sign would.
    const std::vector<std::string> expected{" 33", " 34", " 35", " 36", " 37", " 38", " 39", " 40"};
    EXPECT_EQ(captions, expected);
}

// The frame's caption does not choose the operation: the effect the window
// was opened for does, whatever the title reads.
TEST_F(ActionOptionsDialogTest, TheOpeningsEffectNotTheCaptionChoosesTheOperation)
{
    std::vector<std::string> captions;
    host.setOnPress([&](Trigger t) {
        if (t == Trigger::AG)
            captions.push_back(host.TriggerCaption(Trigger::AG));
    });
    // Title and effect disagree on purpose. The effect wins on both counts: no crosshair is shown,
    // and the operation is 37, that of the fade from the centre.
    open("Spotlight Down", 48, 200, 1, FilterAction::FadeCentreOut, [&] {
        EXPECT_FALSE(host.CrosshairVisible());
        window->showButton()->click();
    });
    // Opened without an effect, Show runs no operation at all.
    open("Fade Right Down", 48, 50, 1, [&] { window->showButton()->click(); });
    EXPECT_EQ(captions, std::vector<std::string>{" 37"});
}

TEST_F(ActionOptionsDialogTest, EdgeEnhanceAndPictureOperationsGoThroughTheirTriggers)
{
    std::vector<std::pair<Trigger, std::string>> presses;
    host.setOnPress([&](Trigger t) {
        // The two triggers carry their operand differently: AG has the operation number in its
        // caption, while Picx has the strength in its tag, so the record takes whichever applies.
        presses.push_back({t, t == Trigger::AG ? host.TriggerCaption(t) : host.TriggerTag(t)});
    });
    open("Enhance Edge", 92, 100, 1, [&] { window->showButton()->click(); });
    host.SetTriggerCaption(Trigger::Picx, "9");
    open("Fade Picture", 72, 200, -200, [&] {
        bar(Bar::HScroll8, 10)->setValue(128);
        window->showButton()->click();
        EXPECT_TRUE(window->applyButton()->isEnabled());
        EXPECT_EQ(host.TriggerTag(Trigger::Picx), " 128");
        window->applyButton()->click();
    });
    // The tag holds the strength only while the window is in use; by the time Apply has closed it,
    // it is empty again.
    EXPECT_EQ(host.TriggerTag(Trigger::Picx), "");
    open("Stratize", 88, 100, -100, [&] {
        bar(Bar::HScroll8, 10)->setValue(-5);
        window->showButton()->click();
    });
    // One press for each Show. Moving the slider and applying press no trigger.
    ASSERT_EQ(presses.size(), 3u);
    EXPECT_EQ(presses[0], std::make_pair(Trigger::AG, std::string("13")));
    EXPECT_EQ(presses[1], std::make_pair(Trigger::Picx, std::string(" 128")));
    // A negative strength has its sign where " 128" has a space.
    EXPECT_EQ(presses[2], std::make_pair(Trigger::Picx, std::string("-5")));
}

// The trigger's filter reads the strength through the window: 100 - 60.
TEST_F(ActionOptionsDialogTest, EdgeEnhanceRunsOnTheKeptPicture)
{
    QImage shown;
    open("Enhance Edge", 92, 100, 1, [&] {
        // Red stands in for an earlier preview. The effect must start from the kept picture, so
        // none of this red may show in its result.
        host.Pic1().Image.fill(Qt::red);
        window->showButton()->click();
        shown = host.Pic1().Image;
    });
    // The expected picture is made by running the same filter directly on the original: the slider
    // opens at 60, and the filter is given 100 - 60 = 40.
    host.Pic1().setPicture(original);
    host.NamedFilters().RunNamedFilter(6, host.Pic1().Image, 40);
    EXPECT_EQ(shown, host.Pic1().Image);
    // Guards the check above, which would also pass if both runs left the picture as it was.
    EXPECT_NE(shown, original);
}

// --- The crosshair pad ---

void mouse(QWidget* w, QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons buttons)
{
    // `button` is the one that caused the event and `buttons` those held during it. A drag
    // therefore sends NoButton with a held button, and a release sends the button with none held.
    QMouseEvent e(type, QPointF(at), w->mapToGlobal(QPointF(at)), button, buttons, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}

TEST_F(ActionOptionsDialogTest, DragPadMovesTheCrosshairByScreenPixels)
{
    // Fractions show the rounding. The drag starts from (20, 16), so ten pixels to the right give
    // 30 and the unmoved y reads 16 rather than 15.6.
    host.SetCross(20.4, 15.6);
    open("Spotlight Circle", 48, 200, 1, FilterAction::SpotlightCircle, [&] {
        ImageCanvas* pad = window->crossPad();
        mouse(pad, QEvent::MouseButtonPress, {50, 50}, Qt::LeftButton, Qt::LeftButton);
        mouse(pad, QEvent::MouseMove, {60, 50}, Qt::NoButton, Qt::LeftButton);
        EXPECT_DOUBLE_EQ(host.CrossX(), 30);
        EXPECT_DOUBLE_EQ(host.CrossY(), 16);
        // Far outside the picture, and beyond the pad.
        mouse(pad, QEvent::MouseMove, {250, 250}, Qt::NoButton, Qt::RightButton);
        // The pointer is now 200 pixels from the press on both axes: 20 + 200 = 220 and 16 + 200 =
        // 216. The crosshair isn't held inside the 40 by 30 picture, and the right button drags as
        // well as the left.
        EXPECT_DOUBLE_EQ(host.CrossX(), 220);
        EXPECT_DOUBLE_EQ(host.CrossY(), 216);
        mouse(pad, QEvent::MouseButtonRelease, {250, 250}, Qt::RightButton, Qt::NoButton);
        // A move with no button held does nothing.
        mouse(pad, QEvent::MouseMove, {0, 0}, Qt::NoButton, Qt::NoButton);
        EXPECT_DOUBLE_EQ(host.CrossX(), 220);
        // The spotlight reads the new centre.
        host.setOnPress([&](Trigger) {
            RunFilterAction(host, 40);
            EXPECT_DOUBLE_EQ(host.NamedFilters().settings().crossX, 220);
        });
        window->showButton()->click();
    });
}

// --- Faults mended ---

TEST_F(ActionOptionsDialogTest, CommandsAreRefusedWhileTheEffectRunsAndCancelLaterRestores)
{
    make(true);
    bool busyInside = false, openInside = false;
    // Runs inside the effect, while Show is still at work. Cancel, Apply, another Show and a
    // colour pick are all tried here and must be refused.
    recorder->during = [&] {
        busyInside = window->busy();
        window->cancelButton()->click();
        window->applyButton()->click();
        window->showButton()->click();
        QTest::mouseClick(window->swatch(ActionControl::Label9, 17), Qt::LeftButton);
        openInside = window->isVisible();
        // Drawn after the refused clicks, so a green result shows that the effect went on to its
        // end with its picture intact.
        host.Pic1().Image.fill(Qt::green); // the effect draws onto the picture
    };
    QImage shown;
    open("Mix", 35, 0, 0, [&] {
        window->showButton()->click();
        shown = host.Pic1().Image;
        recorder->during = nullptr;
        // The same click that was refused during the effect is accepted once Show has returned.
        window->cancelButton()->click();
    });
    EXPECT_TRUE(busyInside);
    EXPECT_TRUE(openInside);
    // One call means the Show pressed inside the effect didn't start a second run.
    EXPECT_EQ(recorder->calls.size(), 1u);
    EXPECT_EQ(picker.shows, 0);
    EXPECT_EQ(shown.pixel(0, 0), qRgb(0, 255, 0));
    EXPECT_EQ(window->Result(), kaleidra::ToolResult::Cancelled);
    EXPECT_EQ(host.Pic1().Image, original);
}

TEST_F(ActionOptionsDialogTest, CloseDuringTheEffectWaitsForItsEnd)
{
    make(true);
    bool openInside = false;
    recorder->during = [&] {
        window->close();
        // The close request is put off: the window is still visible inside the effect and goes
        // away when the effect ends.
        openInside = window->isVisible();
        host.TempMem().Image.fill(Qt::green);
    };
    // The window has closed by the time the click returns, so open() has nothing left to cancel.
    open("Mozaic", 42, 0, 0, [&] { window->showButton()->click(); });
    EXPECT_TRUE(openInside);
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(window->Result(), kaleidra::ToolResult::Cancelled);
    EXPECT_EQ(host.Pic1().Image, original);
}

TEST_F(ActionOptionsDialogTest, BlendingRowsNeverPileUpOverTheLastPreview)
{
    QImage first, second;
    // Mixing over the first preview would blend the colours in twice and give a different picture;
    // both runs must start from the kept one.
    open("Mix", 35, 0, 0, [&] {
        window->showButton()->click();
        first = host.Pic1().Image;
        window->showButton()->click();
        second = host.Pic1().Image;
    });
    EXPECT_NE(first, original);
    EXPECT_EQ(first, second);
}

// Whatever an earlier preview left in the colour arrays, the next row reads
// the picture it starts from.
TEST_F(ActionOptionsDialogTest, ColourArraysAreRefilledBeforeEachRow)
{
    make(true);
    std::vector<std::int32_t> reds;
    // Looks at the first red value as the effect begins, which is after the window has filled the
    // arrays.
    recorder->during = [&] { reds.push_back(host.Frame().reds()[0]); };
    open("Mix", 37, 0, 0, [&] {
        // Marks the arrays with a wrong value before each Show. If a row ran on what was left
        // there, 7 and then 9 would be recorded.
        std::ranges::fill(host.Frame().reds(), 7);
        window->showButton()->click();
        std::ranges::fill(host.Frame().reds(), 9);
        window->showButton()->click();
    });
    // Round brackets make two copies of the pixel's red, one for each Show; braces would make a
    // list of 2 and the red value.
    const std::vector<std::int32_t> expected(2, qRed(original.pixel(0, 0)));
    EXPECT_EQ(reds, expected);
}

TEST_F(ActionOptionsDialogTest, ColourPickKeepsTheUsersSettingsAndTheKeptPicture)
{
    // A modal picker takes the activation away from the window and gives it back, which a plain
    // scripted answer would not exercise.
    picker.modal = true;
    picker.answer = "255";
    QImage preview;
    open("Lines", 14, 0, 0, [&] {
        // The window has to be active first for the picker to take that activation from it.
        window->activateWindow();
        bar(Bar::HScroll4, 10)->setValue(50);
        window->check(ActionControl::Check3, 0)->setChecked(true);
        window->showButton()->click();
        preview = host.Pic1().Image;
        QTest::mouseClick(window->swatch(ActionControl::Label9, 2), Qt::LeftButton);
        // Lets waiting activation events arrive before the checks; otherwise a reset they caused
        // would come too late to be seen.
        QCoreApplication::processEvents();
        EXPECT_EQ(picker.shows, 1);
        EXPECT_EQ(window->SwatchColour(ActionControl::Label9, 2), 255);
        EXPECT_EQ(bar(Bar::HScroll4, 10)->Value(), 50);
        EXPECT_TRUE(window->check(ActionControl::Check3, 0)->isChecked());
        EXPECT_TRUE(window->applyButton()->isEnabled());
        // Coming back from the picker must not take the preview on screen as the new kept picture,
        // or Cancel would restore the preview.
        EXPECT_EQ(window->SavedPicture(), original);
    });
    EXPECT_NE(preview, original);
}

TEST_F(ActionOptionsDialogTest, FailingEffectIsReportedAndThePictureGoesBack)
{
    make(true);
    recorder->fail = true;
    // The effect spoils the picture before it fails, so there is something to put back.
    recorder->during = [&] { host.Pic1().Image.fill(Qt::magenta); };
    open("Emboss", 51, 255, 1, [&] {
        window->showButton()->click();
        EXPECT_EQ(host.Pic1().Image, original);
        EXPECT_FALSE(window->applyButton()->isEnabled());
        // The busy mark must be cleared on failure too, or the window would go on refusing its
        // buttons, Cancel included.
        EXPECT_FALSE(window->busy());
        EXPECT_TRUE(window->isVisible());
        // Still usable: a working effect previews.
        recorder->fail = false;
        // This time the effect draws on TempMem, and the window brings that result onto the
        // picture.
        recorder->during = [&] { host.TempMem().Image.fill(Qt::green); };
        window->showButton()->click();
        EXPECT_TRUE(window->applyButton()->isEnabled());
        EXPECT_EQ(host.Pic1().Image.pixel(0, 0), qRgb(0, 255, 0));
    });
    // One message for the one failure; the working run after it adds none.
    ASSERT_EQ(env.dialogs().messageTexts().size(), 1);
    EXPECT_TRUE(env.dialogs().messageTexts()[0].contains("could not be shown"));
    // The recorder counts the failed run as well as the working one.
    EXPECT_EQ(recorder->calls.size(), 2u);
}

TEST_F(ActionOptionsDialogTest, RowsReadTheWindowsControls)
{
    make(true);
    open("Lines", 12, 0, 0, [&] {
        bar(Bar::HScroll4, 8)->setValue(30);
        bar(Bar::HScroll5, 0)->setValue(7);
        window->showButton()->click();
    });
    ASSERT_EQ(recorder->calls.size(), 1u);
    EXPECT_EQ(recorder->calls[0].proc, ActionProc::HorzLines);
    // The picture's corners come first, the far one being 40 - 1 = 39 and 30 - 1 = 29, then the
    // two sliders and the line colour. The second slider is passed as its raw 7, although its
    // label shows tenths.
    const std::vector<double> args{0, 0, 39, 29, 30, 7, kLabel9Colour};
    EXPECT_EQ(recorder->calls[0].args, args);
}

// Every control a preview row reads exists in the window and lies in the
// frame its number brings forward (a missing one would read as 0 unseen).
TEST_F(ActionOptionsDialogTest, EveryRowReadsControlsOfItsOwnFrame)
{
    make();
    // Both tables are walked, so a row added to either is checked here without naming it.
    for (auto rows : {framedRows(), sliderRows()}) {
        for (const PreviewRow& row : rows) {
            const int f = frameForNumber(row.number);
            for (int k = 0; k < row.argCount; ++k) {
                const RowArg& a = row.args[static_cast<std::size_t>(k)];
                QWidget* control = nullptr;
                switch (a.kind) {
                // All three kinds read a slider and differ just in how its value is passed on, so
                // the same lookup serves them.
                case ArgKind::Slider:
                case ArgKind::Single:
                case ArgKind::Long: control = window->slider(a.control, a.index); break;
                case ArgKind::Check:
                case ArgKind::CheckFlag: control = window->check(a.control, a.index); break;
                case ArgKind::Colour: control = window->swatch(a.control, a.index); break;
                // Other kinds name no control. The continue belongs to the loop over arguments, so
                // it also skips the checks below the switch.
                default: continue;
                }
                // Stops the test at a missing control, since the ancestor check that follows needs
                // a real widget.
                ASSERT_NE(control, nullptr) << "row " << row.number << " argument " << k << " " << controlName(a.control)
                                            << "(" << a.index << ")";
                // True for a control at any depth inside the frame, so nested groups are fine.
                EXPECT_TRUE(window->frame(f)->isAncestorOf(control)) << "row " << row.number << " argument " << k;
            }
        }
    }
}

TEST_F(ActionOptionsDialogTest, TextsShowWhole)
{
    // Numbers chosen to bring different frames forward; 91 also shows the background colour row.
    // The long title puts the frame's caption to the test.
    for (int number : {0, 20, 28, 36, 48, 51, 91}) {
        open("Gradient Circular Border Scale", number, 100, 1, [&] {
            EXPECT_TRUE(testsupport::cutTexts(window.get()).isEmpty()) << number << ": "
                << testsupport::cutTexts(window.get()).join(", ").toStdString();
        });
    }
}

// What the menu commands do before the window opens, by their table rows.
TEST_F(ActionOptionsDialogTest, MenuCommandsRecordPrepareAndOpen)
{
    make();
    // A picture of another size, so that Dummy equals the original only if the command copied the
    // picture there.
    const QImage other = kaleidra::testing::patterned(5, 5);
    struct Case { const char* menu; int index; const char* record; bool dummy; const char* picx; int frame; const char* caption; };
    // A menu index of -1 means the menu has no index and is recorded as -999. The `dummy` column
    // tells whether the command puts the picture into Dummy before opening the window.
    const Case kCases[] = {
        {"mnuEffLines", 2, "mnuEffLines, 2", true, "TriggerPicx", 14, "Lines Scale"},
        {"mnuFilterEmboss", -1, "mnuFilterEmboss,-999", false, "TriggerPicx", 51, "Emboss Scale"},
        {"mnuPixelize", -1, "mnuPixelize,-999", false, "13", 51, "Pixelize Scale"},
        {"mnuSpotLightDown", -1, "mnuSpotLightDown,-999", true, "13", 48, "Spotlight Down Scale"},
    };
    for (const auto& c : kCases) {
        const ActionEffect* e = nullptr;
        for (const auto& r : kActionEffects)
            if (std::string(r.menu) == c.menu && r.menuIndex == c.index)
                e = &r;
        ASSERT_NE(e, nullptr) << c.menu;
        // Set anew for each case, or a copy made by an earlier command would pass for one made by
        // this command.
        host.Dummy().setPicture(other);
        whenShown([&] {
            EXPECT_EQ(window->frontFrame(), c.frame) << c.menu;
            EXPECT_EQ(window->frame(c.frame)->title().toStdString(), c.caption);
            window->cancelButton()->click();
        });
        RunActionCommand(host, *e);
        EXPECT_EQ(host.LastAction(), c.record);
        EXPECT_EQ(host.Dummy().Image == original, c.dummy) << c.menu;
        EXPECT_EQ(host.TriggerCaption(Trigger::Picx), c.picx) << c.menu;
    }
}

// The program's main window installs this window (and the pattern maker)
// and opens it on its picture.
TEST(ActionOptionsDialogInstalled, MainWindowOpensItOnItsPicture)
{
    testsupport::WindowTestEnv env;
    // Given no tool windows of its own, so those found below are the ones the main window
    // installed.
    FMain main(ToolWindows{}, env.path().toStdString());
    // The cast gives null if another kind of window is installed, which the next check would
    // report.
    auto* window = dynamic_cast<ActionOptionsDialog*>(main.Tools().actionOptions.get());
    ASSERT_NE(window, nullptr);
    EXPECT_NE(dynamic_cast<PatternMakerWindow*>(main.Tools().pattern.get()), nullptr);
    const QImage picture = kaleidra::testing::patterned(24, 16);
    ASSERT_TRUE(picture.save(env.path() + "/p.bmp"));
    main.loading().LoadPictureFromPath((env.path() + "/p.bmp").toStdString());
    const QImage before = main.Pic1().Image;
    ASSERT_EQ(before.size(), QSize(24, 16));
    whenShown([&] {
        EXPECT_EQ(window->frontFrame(), 51);
        // The range 1 to 255 starts at 153, as on the in-memory host.
        EXPECT_EQ(window->StrengthValue(), 153);
        window->showButton()->click();
        window->applyButton()->click();
    });
    ShowActionOptions(main, "Photo Negative", 54, 255, 1);
    EXPECT_EQ(window->Result(), kaleidra::ToolResult::Applied);
    // Apply has kept the preview, so the picture differs from the one that was loaded.
    EXPECT_NE(main.Pic1().Image, before);
}

} // namespace
} // namespace kaleidra
