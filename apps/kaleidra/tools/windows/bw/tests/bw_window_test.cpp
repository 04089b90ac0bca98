// The black and white window offscreen on the in-memory main window, driven
// through its controls: each method shown with its display name, the
// darkness bar's re-run, the main window's four methods through TriggerAG,
// the tint on the shown picture only, Invert, the two saves, Apply, Cancel,
// the opener, refusals while a method runs and a failing method.
#include <gtest/gtest.h>
#include <gmock/gmock.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "apps/kaleidra/host/headless_main_host.h"
#include "apps/kaleidra/tests/test_pictures.h"
#include "apps/kaleidra/tools/engines/bw/bw_engine.h"
#include "apps/kaleidra/tools/engines/bw/bw_files.h"
#include "apps/kaleidra/tools/tests/tool_window_fixtures.h"
#include "apps/kaleidra/tools/windows/bw/bw_window.h"
#include "apps/kaleidra/tools/windows/picture/release_button.h"
#include "apps/kaleidra/tools/windows/picture/tool_scroll_bar.h"
#include "platform/random.h"
#include "tests/support/text_fit.h"
#include "tests/support/window_test_env.h"

using kaleidra::BwBuffers;
using kaleidra::BwColour;
using kaleidra::BwColourTable;
using kaleidra::BwConstants;
using kaleidra::BwMainMethod;
using kaleidra::BwMethod;
using kaleidra::HeadlessMainHost;
using kaleidra::Trigger;
using kaleidra::testing::filled;
using kaleidra::testing::ScriptedPicker;
using kaleidra::testing::release;
using kaleidra::testing::whenShownClosing;
using kaleidra::testing::patterned;

namespace {

// A file that cannot be opened gives an empty string rather than an error, so a save that wrote
// nothing shows up as a mismatch against the expected bytes. Binary mode keeps line-end bytes
// untranslated, which the exact comparisons and reported lengths need.
std::string fileBytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// A method's result on `picture` with the constants given, worked out
// without the window.
// Random draws from the program's generator: the expectation starts from
// the state it has now, before the window's run.
BwBuffers methodResult(const QImage& picture, BwMethod method, const BwConstants& constants)
{
    // Buffers are filled from the picture first, then the method runs on them with a separate
    // generator that starts from the shared one's state. For Random this must be called before the
    // button is clicked. Once the window has drawn its numbers the shared state has moved on and
    // the two results no longer match.
    BwBuffers b;
    b.BitmapToDibArrays(picture);
    platform::Random rng(platform::rng().state());
    kaleidra::RunBwMethod(b, method, constants, {}, &rng);
    return b;
}

// The constants a plain button press is expected to use: the defaults plus the filled dither
// tables. Tests change a copy of these to work out what a bar position should give.
BwConstants initial()
{
    BwConstants c;
    kaleidra::InitDitherTables(c);
    return c;
}

// Red goes in the low byte and blue in the third: bgr(200, 100, 10) is 0x0A64C8, or 681160 in
// decimal. Channels must be 0 to 255, because nothing is masked and a larger value would spill
// into its neighbour.
std::uint32_t bgr(int r, int g, int b)
{
    return static_cast<std::uint32_t>(r) | (static_cast<std::uint32_t>(g) << 8) | (static_cast<std::uint32_t>(b) << 16);
}

// Member order matters: the host is built from the folder of env, and the window from the host, so
// each must be declared after what it uses. Destruction runs the other way, so the window goes
// before the host it was given.
struct BwFixture : ::testing::Test {
    testsupport::WindowTestEnv env;
    HeadlessMainHost host{std::filesystem::path(env.path().toStdString())};
    ScriptedPicker picker;
    QImage original = patterned(24, 20);
    kaleidra::BlackAndWhiteWindow window{host};

    BwFixture()
    {
        host.Tools().colourPicker = &picker;
        host.loadPicture(original);
    }
    // Opens the window as the menu command does, runs `act` in it and
    // returns when it hides.
    void run(std::function<void()> act)
    {
        // The action is registered before the command starts, because the command returns only
        // when the window has hidden. Each action in these tests therefore ends with Apply, Cancel
        // or close.
        whenShownClosing<kaleidra::BlackAndWhiteWindow>(std::move(act));
        kaleidra::RunBlackWhiteCommand(host, window);
    }
    std::string path(const char* name) const { return env.path().toStdString() + "/" + name; }
};

TEST_F(BwFixture, EachMethodShowsItsResultWithItsDisplayName)
{
    run([&] {
        EXPECT_FALSE(window.applyButton()->isEnabled());
        EXPECT_FALSE(window.invertButton()->isEnabled());
        EXPECT_FALSE(window.savePicButton()->isEnabled());
        // The 32-bit save is offered before any method has run, while the other three buttons wait
        // for a result.
        EXPECT_TRUE(window.save32Button()->isEnabled());
        for (const auto& info : kaleidra::kBwMethods) {
            const std::string name(info.displayName);
            // Contour leaves the bar disabled. Enabling it by hand before each press makes the
            // later check show what this method did, not what an earlier one left behind.
            window.darknessBar()->setEnabled(true);
            // Worked out before the click, since Random's expectation depends on the generator
            // state the window is about to start from.
            const QImage expected = methodResult(original, info.method, initial()).resultImage();
            window.methodButton(info.method)->click();
            EXPECT_EQ(window.patternName()->text().toStdString(), name);
            EXPECT_EQ(host.Pic1().Image, expected) << name;
            EXPECT_EQ(host.effect().runs().back().caption, std::string(info.progressCaption) + "...") << name;
            EXPECT_TRUE(window.applyButton()->isEnabled()) << name;
            EXPECT_TRUE(window.invertButton()->isEnabled()) << name;
            EXPECT_TRUE(window.savePicButton()->isEnabled()) << name;
            EXPECT_EQ(window.darknessBar()->Value(), 128);
            EXPECT_EQ(window.darknessBar()->isEnabled(), info.method != BwMethod::Contour) << name;
            // Checked once per method, because the name label changes with each press and a longer
            // name could be cut where a shorter one fits.
            for (const QString& cut : testsupport::cutTexts(&window))
                ADD_FAILURE() << name << ": " << cut.toStdString();
        }
        release(window.cancelButton());
    });
}

TEST_F(BwFixture, MethodButtonsStandInTwoColumnsOrderedByCaption)
{
    // Column by column, top to bottom, as the captions are stored ("&&" shows one "&").
    const std::vector<QString> expected{
        "Black && White", "Burkes", "Contour", "Enhanced Diffusion", " Floyd-SteinbergA", " Floyd-SteinbergB",
        "HalfTone", "HalfTone 2", "Invert",
        "Jarvis et al", "Line", "Line 2", "Nearest Color", "Ordered Dither", "PhotoCopy", "Random", "Sierra", "Stucki"};
    run([&] {
        std::vector<QPushButton*> grid;
        for (const auto& info : kaleidra::kBwMethods)
            grid.push_back(window.methodButton(info.method));
        for (const auto m : {BwMainMethod::PhotoCopy, BwMainMethod::NearestColor, BwMainMethod::EnhancedDiffusion,
                             BwMainMethod::OrderedDither})
            grid.push_back(window.mainMethodButton(m));
        grid.push_back(window.invertButton());
        // Sorting by x and then y reads the grid one column at a time. Global positions are used
        // so that the order holds whichever parent widget a button sits in.
        std::sort(grid.begin(), grid.end(), [](QPushButton* a, QPushButton* b) {
            const QPoint pa = a->mapToGlobal(QPoint()), pb = b->mapToGlobal(QPoint());
            return std::pair(pa.x(), pa.y()) < std::pair(pb.x(), pb.y());
        });
        std::vector<QString> shown;
        for (QPushButton* b : grid)
            shown.push_back(b->text());
        // The stored texts are compared as they are, so the doubled ampersand and the leading
        // blank of the two Floyd-Steinberg captions count.
        EXPECT_EQ(shown, expected);
        // Two columns of nine, each button under the one before.
        for (std::size_t i = 0; i < grid.size(); ++i) {
            const QPoint p = grid[i]->mapToGlobal(QPoint());
            // Positions 0 to 8 must share the x of button 0, and 9 to 17 that of button 9. Button
            // 12, for example, is compared with button 9 here and must then lie lower than button
            // 11.
            EXPECT_EQ(p.x(), grid[i < 9 ? 0 : 9]->mapToGlobal(QPoint()).x()) << shown[i].toStdString();
            // Buttons 0 and 9 head their columns and have no button above them to compare with.
            if (i % 9) {
                EXPECT_GT(p.y(), grid[i - 1]->mapToGlobal(QPoint()).y()) << shown[i].toStdString();
            }
        }
        release(window.cancelButton());
    });
}

TEST_F(BwFixture, DarknessBarRerunsTheLastMethodWithItsScaledConstantOnce)
{
    struct Case {
        BwMethod method;
        int bar;
    };
    const Case cases[] = {
        {BwMethod::FloydSteinbergB, 128},   // divisor 16 x 3.84 -> 61
        {BwMethod::BlackWhite, 90},         // the bar is the threshold
        {BwMethod::HalfTone1, 170},
        {BwMethod::Line2, 60},
        {BwMethod::Random, 150},
    };
    run([&] {
        for (const auto& c : cases) {
            window.methodButton(c.method)->click();
            // A method press leaves the bar at 128, and setting a bar to the value it already has
            // signals no change. Going to 127 first makes the later step to 128 a real move that
            // runs the method again.
            if (c.bar == 128)
                window.darknessBar()->setValue(127);   // a real change first
            // Scaling starts from fresh initial constants in every case. If the window scaled its
            // already scaled constants instead, its picture would drift away from this
            // expectation.
            BwConstants scaled = initial();
            scaled.bwThreshold = c.bar;
            ASSERT_TRUE(kaleidra::ScaleForDarkness(scaled, c.method, kaleidra::darknessFactor(c.bar)));
            // The expectation comes before the bar moves, for the same reason as before a click:
            // the Random case needs the generator state from before the re-run.
            const QImage rerun = methodResult(original, c.method, scaled).resultImage();
            window.darknessBar()->setValue(c.bar);
            EXPECT_EQ(host.Pic1().Image, rerun) << kaleidra::bwMethodInfo(c.method).displayName;
            EXPECT_EQ(window.darknessBar()->Value(), c.bar);   // the user's position back
            // The constants return: the next press uses the initial ones.
            const QImage again = methodResult(original, c.method, initial()).resultImage();
            window.methodButton(c.method)->click();
            EXPECT_EQ(host.Pic1().Image, again);
        }
        // This guards the first case of the table. If divisors 16 and 61 gave the same picture on
        // this fixture, that case would pass even with no scaling at all. The product 16 x 3.84 is
        // 61.44, held as the whole number 61.
        const BwBuffers fsb = methodResult(original, BwMethod::FloydSteinbergB, initial());
        BwConstants c61 = initial();
        c61.divisors[1] = 61;
        EXPECT_NE(fsb.resultImage(), methodResult(original, BwMethod::FloydSteinbergB, c61).resultImage())
            << "the fixture does not tell the divisors apart";

        // Contour is not re-run by the bar.
        window.methodButton(BwMethod::Contour)->click();
        const QImage contour = host.Pic1().Image;
        // Contour has disabled the bar, but a value set from code still changes it. The unchanged
        // picture therefore shows that the window itself declines the re-run.
        window.darknessBar()->setValue(77);
        EXPECT_EQ(host.Pic1().Image, contour);
        release(window.cancelButton());
    });
}

TEST_F(BwFixture, MainWindowMethodsPressTriggerAgWithTheirNumbersAndEnableApply)
{
    struct Case {
        BwMainMethod method;
        const char* name;
        const char* caption;
        bool barEnabled;
    };
    const Case cases[] = {
        {BwMainMethod::PhotoCopy, "PhotoCopy", "0", true},
        {BwMainMethod::NearestColor, "Nearest Color", "25", true},
        {BwMainMethod::EnhancedDiffusion, "Enhanced Diffusion", "26", false},
        {BwMainMethod::OrderedDither, "Ordered Dither", "27", false},
    };
    for (const auto& c : cases) {
        std::string caption;
        QImage atPress;
        bool frozenAtPress = false;
        // The hook takes the place of the main window's own method: it records what the window had
        // prepared at the moment of the press, then paints a plain colour that is easy to
        // recognise. It captures this pass's locals by reference, so each pass has to install its
        // own hook before the next press.
        host.setOnPress([&](Trigger t) {
            // A failed ASSERT inside a lambda leaves only the lambda. The test goes on, and the
            // empty caption and picture then fail the checks below.
            ASSERT_EQ(t, Trigger::AG);
            caption = host.TriggerCaption(Trigger::AG);
            // QImage copies share their data until one is changed, so this keeps the picture from
            // before the hook replaces it.
            atPress = host.Pic1().Image;
            frozenAtPress = host.calls().frozen;
            host.Pic1().setPicture(filled(24, 20, qRgb(9, 9, 9)));
        });
        run([&] {
            window.methodButton(BwMethod::Stucki)->click();   // a result first: the trigger starts from Dummy
            window.mainMethodButton(c.method)->click();
            EXPECT_EQ(caption, c.caption) << c.name;
            // Stucki's result was showing just before, so finding the original here proves that
            // the window put the kept picture back before pressing the trigger.
            EXPECT_EQ(atPress, original) << c.name;
            // The freeze must span the press and be lifted afterwards, which is why it is read
            // once inside the hook and once after the click.
            EXPECT_TRUE(frozenAtPress);
            EXPECT_FALSE(host.calls().frozen);
            EXPECT_EQ(window.patternName()->text().toStdString(), c.name);
            EXPECT_EQ(window.darknessBar()->isEnabled(), c.barEnabled) << c.name;
            EXPECT_TRUE(window.applyButton()->isEnabled()) << c.name;
            release(window.applyButton());
        });
        EXPECT_EQ(window.Result(), kaleidra::ToolResult::Applied);
        EXPECT_EQ(host.Pic1().Image, filled(24, 20, qRgb(9, 9, 9))) << c.name;
        // Apply has left the plain colour in the main window. Without reloading, the next pass
        // would start from that and its check of the picture at the press would fail.
        host.loadPicture(original);
    }

    // Apply is offered after a main-window method alone, too.
    host.setOnPress([&](Trigger) { host.Pic1().setPicture(filled(24, 20, qRgb(1, 2, 3))); });
    run([&] {
        // No method of the window's own runs first here, so the enabled Apply button can come only
        // from the main-window method.
        window.mainMethodButton(BwMainMethod::OrderedDither)->click();
        EXPECT_TRUE(window.applyButton()->isEnabled());
        release(window.applyButton());
    });
    EXPECT_EQ(window.Result(), kaleidra::ToolResult::Applied);
    EXPECT_EQ(host.Pic1().Image, filled(24, 20, qRgb(1, 2, 3)));
}

TEST_F(BwFixture, PhotoCopyRunsThePhotoCopyFilterAndTheBarRunsItAgain)
{
    // Two separate main windows work out the expected pictures with no hook set, so the captions
    // run the in-memory main window's own filters. The second one, with caption 40, shows that the
    // result depends on the caption: if both gave the same picture, the test could not tell a
    // wrong number from the right one.
    HeadlessMainHost reference;
    reference.loadPicture(original);
    reference.SetTriggerCaption(Trigger::AG, "0");
    reference.PressTrigger(Trigger::AG);
    const QImage photoCopy = reference.Pic1().Image;
    HeadlessMainHost spotlight;
    spotlight.loadPicture(original);
    spotlight.SetTriggerCaption(Trigger::AG, "40");
    spotlight.PressTrigger(Trigger::AG);
    ASSERT_NE(photoCopy, spotlight.Pic1().Image);

    run([&] {
        window.mainMethodButton(BwMainMethod::PhotoCopy)->click();
        EXPECT_EQ(host.Pic1().Image, photoCopy);
        // The count is taken after the button's own press, so the bar must add exactly one more.
        const auto presses = host.calls().presses.size();
        window.darknessBar()->setValue(100);
        EXPECT_EQ(host.calls().presses.size(), presses + 1);
        // The same picture after a second run means the filter started again from the kept picture
        // and that the bar's value does not alter its result.
        EXPECT_EQ(host.Pic1().Image, photoCopy);
        EXPECT_EQ(window.darknessBar()->Value(), 100);
        EXPECT_EQ(window.constants().bwThreshold, 100);   // kept until the next reset
        release(window.applyButton());
    });
    EXPECT_EQ(host.Pic1().Image, photoCopy);
}

TEST_F(BwFixture, TintColoursTheShownPictureButNeverTheResultBuffer)
{
    // Blue 10 lies below the file's bit threshold: a tinted buffer would
    // turn white pixels into colour 0.
    const std::uint32_t tint = bgr(200, 100, 10);
    run([&] {
        window.methodButton(BwMethod::BlackWhite)->click();
        const BwBuffers expected = methodResult(original, BwMethod::BlackWhite, initial());
        // The bar runs the method again at 60, and the second press returns to the initial
        // constants. The buffer then matches the expectation worked out above.
        window.darknessBar()->setValue(60);
        window.methodButton(BwMethod::BlackWhite)->click();

        picker.answer = std::to_string(tint);
        release(window.tintLabel());
        EXPECT_EQ(picker.captionIn, "Color");
        // The picker is handed the current tint as decimal text. It is still white, 16777215, as
        // nothing has been picked yet.
        EXPECT_EQ(picker.tagIn, std::to_string(0xFFFFFF));
        // BwColour lists blue first, so red 200, green 100, blue 10 is written {10, 100, 200}.
        EXPECT_EQ(host.Pic1().Image, expected.tinted(BwColour{10, 100, 200}));
        EXPECT_EQ(window.buffers().resultPixels(), expected.resultPixels());
        EXPECT_EQ(window.colourTable().light, (BwColour{10, 100, 200}));
        EXPECT_EQ(window.darknessBar()->Value(), 128);   // the tint's showing puts the bar back

        // Invert after the tint: the shown picture flips, the buffer stays.
        window.invertButton()->click();
        // Inverting replaces each channel by 255 minus its value: the tint 200, 100, 10 becomes
        // 55, 155, 245.
        QImage flipped = expected.tinted(BwColour{10, 100, 200});
        flipped.invertPixels();
        EXPECT_EQ(host.Pic1().Image, flipped);
        EXPECT_EQ(window.buffers().resultPixels(), expected.resultPixels());

        // The two-colour file: bits of the untinted buffer, the table complemented.
        env.dialogs().answerFile(QString::fromStdString(path("tinted.bmp")));
        // Both answers are queued before the click, because the save asks for the file name and
        // reports its outcome before the click returns.
        env.dialogs().answerMessage(platform::MsgResult::Ok);
        window.savePicButton()->click();
        BwColourTable table;
        table.light = BwColour{10, 100, 200};
        table.invert();
        EXPECT_EQ(fileBytes(path("tinted.bmp")), kaleidra::twoColourBmpBytes(expected, table));

        // A cancelled picker, or a system colour code, changes nothing; black changes no pixel.
        const QImage before = host.Pic1().Image;
        picker.answer = std::nullopt; // Cancel
        release(window.tintLabel());
        picker.answer = "-2147483633";
        release(window.tintLabel());
        // Checked before black is picked, so that both refused answers are seen to leave the
        // earlier tint in place.
        EXPECT_EQ(window.tintColour(), tint);
        picker.answer = "0";
        release(window.tintLabel());
        // Zero is a real colour and not a missing answer: the swatch turns black, although the
        // shown picture stays as it was.
        EXPECT_EQ(window.tintColour(), 0u);
        EXPECT_EQ(window.tintLabel()->palette().color(QPalette::Window), QColor(0, 0, 0));
        EXPECT_EQ(host.Pic1().Image, before);
        release(window.cancelButton());
    });
}

TEST_F(BwFixture, OnlyALeftClickOnTheSwatchOpensThePicker)
{
    struct Case {
        Qt::MouseButton button;
        QPoint at;   // {-1, -1}: the middle of the swatch
        int shows;
    };
    const QPoint outside(-3, -3);
    // The left click that succeeds must stay last. The tint lasts from case to case, so after it
    // the refused cases would find 0xFF0000 instead of the white they expect.
    const Case cases[] = {
        {Qt::RightButton, {-1, -1}, 0},
        {Qt::MiddleButton, {-1, -1}, 0},
        {Qt::LeftButton, outside, 0},   // pressed, then released off the swatch
        {Qt::LeftButton, {-1, -1}, 1},
    };
    run([&] {
        for (const Case& c : cases) {
            picker.shows = 0;
            // An answer is ready even where the picker must stay closed, so a picker opened by
            // mistake would change the tint as well as the count.
            picker.answer = std::to_string(bgr(0, 0, 255));
            release(window.tintLabel(), c.button, c.at);
            EXPECT_EQ(picker.shows, c.shows) << c.button << " " << c.at.x();
            EXPECT_EQ(window.tintColour(), c.shows ? bgr(0, 0, 255) : 0xFFFFFFu) << c.button;
        }
        release(window.cancelButton());
    });
}

TEST_F(BwFixture, InvertTwiceShowsTheFirstStateAndDisablesTheBar)
{
    run([&] {
        window.methodButton(BwMethod::Sierra)->click();
        const QImage first = host.Pic1().Image;
        // This is a copy, so comparing it after two inversions really tests the window's buffer
        // and not the buffer against itself.
        const auto buffer = window.buffers().resultPixels();
        window.invertButton()->click();
        QImage inverted = first;
        inverted.invertPixels();
        EXPECT_EQ(host.Pic1().Image, inverted);
        EXPECT_EQ(window.colourTable().dark, (BwColour{255, 255, 255}));
        EXPECT_EQ(window.colourTable().light, (BwColour{0, 0, 0}));
        EXPECT_FALSE(window.darknessBar()->isEnabled());
        window.invertButton()->click();
        EXPECT_EQ(host.Pic1().Image, first);
        EXPECT_EQ(window.buffers().resultPixels(), buffer);
        release(window.cancelButton());
    });
}

TEST_F(BwFixture, SavesWriteTheNamedFilesAndReportTheirLength)
{
    const std::string two = path("two.bmp"), full = path("full.bmp");
    run([&] {
        // 32-bit before any method: the empty result box.
        env.dialogs().answerFile(QString::fromStdString(path("empty.bmp")));
        env.dialogs().answerMessage(platform::MsgResult::Ok);
        window.save32Button()->click();
        // With no result yet the file holds a white picture of the loaded picture's size, 24 by
        // 20.
        EXPECT_EQ(fileBytes(path("empty.bmp")), kaleidra::bmp32Bytes(filled(24, 20, qRgb(255, 255, 255))));

        window.methodButton(BwMethod::Burkes)->click();
        const BwBuffers expected = methodResult(original, BwMethod::Burkes, initial());
        env.dialogs().answerFile(QString::fromStdString(two));
        env.dialogs().answerMessage(platform::MsgResult::Ok);
        window.savePicButton()->click();
        const std::string bytes = fileBytes(two);
        // A default colour table is plain black and white, matching a window where neither the
        // tint nor Invert has been used.
        EXPECT_EQ(bytes, kaleidra::twoColourBmpBytes(expected, BwColourTable{}));
        EXPECT_EQ(host.effect().runs().back().caption, "Saving...");

        env.dialogs().answerFile(QString::fromStdString(full));
        env.dialogs().answerMessage(platform::MsgResult::Ok);
        window.save32Button()->click();
        EXPECT_EQ(fileBytes(full), kaleidra::bmp32Bytes(expected.resultImage()));
        release(window.cancelButton());
    });
    const auto& asked = env.dialogs().asked();
    // The texts are read by index below, so a wrong count has to stop the test here. Index 0
    // belongs to the save made before any method ran, which is why the checks start at 1.
    ASSERT_EQ(env.dialogs().messageTexts().size(), 3);
    EXPECT_EQ(env.dialogs().messageTexts()[1].toStdString(),
              "Saved to file:" + two + "\n " + std::to_string(fileBytes(two).size()) + " bytes");
    EXPECT_EQ(env.dialogs().messageTexts()[2].toStdString(),
              "Saved to file:" + full + "\n " + std::to_string(fileBytes(full).size()) + " bytes");
    std::vector<QString> titles;
    // The log also holds the message boxes, so only the save dialogs are picked out, in the order
    // they were asked.
    for (const auto& a : asked)
        if (a.kind == platform::ScriptedDialogs::Asked::Save) {
            titles.push_back(a.text);
            EXPECT_EQ(a.file.filter.toStdString().find("*.bmp") != std::string::npos, true);
        }
    EXPECT_THAT(titles, ::testing::ElementsAre(QStringLiteral("Save to 32BPP"), QStringLiteral("Save to 8BPP"),
                                               QStringLiteral("Save to 32BPP")));
    EXPECT_EQ(env.dialogs().unexpected(), 0);
}

TEST_F(BwFixture, CancelledRefusedAndFailedSavesWriteNothingOrSaySo)
{
    const std::string kept = path("kept.bmp");
    {
        // The inner block closes the stream, so the old content is on disk before the window is
        // asked to overwrite it.
        std::ofstream out(kept, std::ios::binary);
        out << "old";
    }
    run([&] {
        window.methodButton(BwMethod::Stucki)->click();
        env.dialogs().answerFile(QString());   // cancelled
        window.savePicButton()->click();
        host.setOverwriteAnswer(false);          // refused
        env.dialogs().answerFile(QString::fromStdString(kept));
        window.save32Button()->click();
        EXPECT_EQ(fileBytes(kept), "old");
        // Cancelling the dialog and declining to overwrite are the user's own choices, so neither
        // brings up a message.
        EXPECT_TRUE(env.dialogs().messageTexts().isEmpty());

        // A folder that does not exist: the write fails and says so.
        for (QPushButton* save : {window.savePicButton(), window.save32Button()}) {
            env.dialogs().answerFile(QString::fromStdString(path("missing/out.bmp")));
            env.dialogs().answerMessage(platform::MsgResult::Ok);
            save->click();
        }
        release(window.cancelButton());
    });
    // Only the existing file leads to the overwrite question. The cancelled save has no name, and
    // nothing exists at the path in the absent folder.
    EXPECT_EQ(host.calls().overwriteAsked, std::vector<std::string>{kept});
    // The reason is taken from a write that fails in the same way, so the test does not depend on
    // the system's wording of the error.
    const QString said = QStringLiteral("Error in saving: ") +
                         QString::fromStdString(platform::writeAtomic(path("missing/out.bmp"), "x").reason());
    EXPECT_THAT(env.dialogs().messageTexts(), ::testing::ElementsAre(said, said));
    EXPECT_FALSE(std::filesystem::exists(path("missing/out.bmp")));
}

TEST_F(BwFixture, CancelAndTheCloseBoxRestoreTheExactKeptPicture)
{
    // The preview is switched on so that Cancel has a second picture to restore.
    host.effect().setPreviewVisible(true);
    // The black picture makes the main-window method leave a visible change, on top of the
    // window's own method, for Cancel to undo.
    host.setOnPress([&](Trigger) { host.Pic1().setPicture(filled(24, 20, qRgb(0, 0, 0))); });
    run([&] {
        window.methodButton(BwMethod::JarvisEtAl)->click();
        window.mainMethodButton(BwMainMethod::NearestColor)->click();
        release(window.cancelButton(), Qt::RightButton);
    });
    EXPECT_EQ(window.Result(), kaleidra::ToolResult::Cancelled);
    EXPECT_EQ(host.Pic1().Image, original);
    EXPECT_EQ(host.effect().calls().preview, original);
    EXPECT_EQ(host.LastAction(), "mnuBlackWhite,-999");
    EXPECT_EQ(host.Dummy().Picture, original);

    // The same window object is opened again, so anything left over from the first use would show
    // here.
    run([&] {
        EXPECT_FALSE(window.applyButton()->isEnabled());   // disabled at each opening
        window.methodButton(BwMethod::Line)->click();
        window.close();
    });
    EXPECT_EQ(window.Result(), kaleidra::ToolResult::Cancelled);
    EXPECT_EQ(host.Pic1().Image, original);
}

TEST_F(BwFixture, ApplyKeepsTheResultAndEmptiesTheBuffers)
{
    run([&] {
        window.methodButton(BwMethod::HalfTone2)->click();
        release(window.applyButton(), Qt::MiddleButton);
    });
    EXPECT_EQ(window.Result(), kaleidra::ToolResult::Applied);
    EXPECT_EQ(host.Pic1().Image, methodResult(original, BwMethod::HalfTone2, initial()).resultImage());
    // The window object lives on after Apply, so its buffers are checked to be empty once the
    // result has been handed over.
    EXPECT_TRUE(window.buffers().empty());
}

TEST_F(BwFixture, CommandsAreRefusedWhileAMethodRuns)
{
    bool busyThen = false, stillOpen = false;
    QImage during;
    // The hook runs inside the click that started the method, which lets it try every command
    // while the window is busy. Its own picture is set last, so the final comparison expects
    // exactly that colour.
    host.setOnPress([&](Trigger) {
        busyThen = window.busy();
        window.methodButton(BwMethod::Stucki)->click();
        window.mainMethodButton(BwMainMethod::PhotoCopy)->click();
        window.invertButton()->click();
        window.darknessBar()->setValue(70);
        release(window.applyButton());
        release(window.cancelButton());
        release(window.tintLabel());
        window.close();
        stillOpen = window.isVisible();
        host.Pic1().setPicture(filled(24, 20, qRgb(7, 7, 7)));
    });
    run([&] {
        // A result is made first because click() does nothing on a disabled button. Without it,
        // Invert and Apply would be off anyway and their refusal would prove nothing.
        window.methodButton(BwMethod::Burkes)->click();
        window.mainMethodButton(BwMainMethod::EnhancedDiffusion)->click();
        release(window.applyButton());
    });
    EXPECT_TRUE(busyThen);
    EXPECT_TRUE(stillOpen);
    EXPECT_EQ(picker.shows, 0);
    // Had the nested PhotoCopy click been accepted, it would have pressed the trigger a second
    // time.
    EXPECT_EQ(host.calls().presses.size(), 1u);
    EXPECT_EQ(window.Result(), kaleidra::ToolResult::Applied);
    EXPECT_EQ(host.Pic1().Image, filled(24, 20, qRgb(7, 7, 7)));
}

TEST_F(BwFixture, FailingMainWindowMethodIsReportedAndThePictureGoesBack)
{
    host.setOnPress([&](Trigger) {
        // The picture is changed before the exception is thrown. Otherwise it would still be the
        // original and the check that it goes back could not fail.
        host.Pic1().setPicture(filled(24, 20, qRgb(50, 50, 50)));
        throw std::runtime_error("out of memory");
    });
    run([&] {
        env.dialogs().answerMessage(platform::MsgResult::Ok);
        window.mainMethodButton(BwMainMethod::OrderedDither)->click();
        EXPECT_EQ(host.Pic1().Image, original);
        EXPECT_FALSE(window.busy());
        // Still usable.
        const QImage expected = methodResult(original, BwMethod::Random, initial()).resultImage();
        // A full run after the failure shows that the busy state was cleared and that the method
        // starts from the original picture, not from the half-finished one.
        window.methodButton(BwMethod::Random)->click();
        EXPECT_EQ(host.Pic1().Image, expected);
        release(window.applyButton());
    });
    ASSERT_EQ(env.dialogs().messageTexts().size(), 1);
    EXPECT_THAT(env.dialogs().messageTexts()[0].toStdString(), ::testing::HasSubstr("Ordered Dither"));
    EXPECT_THAT(env.dialogs().messageTexts()[0].toStdString(), ::testing::HasSubstr("out of memory"));
}

TEST_F(BwFixture, VerySmallPictureIsOnlyAWarning)
{
    // The fixture's own picture is replaced too, because the expectation at the end is worked out
    // from it.
    original = patterned(3, 12);
    host.loadPicture(original);
    // The answer is queued before the window opens, as the warning is the first dialog to be
    // asked.
    env.dialogs().answerMessage(platform::MsgResult::Ok);
    run([&] {
        window.methodButton(BwMethod::FloydSteinbergA)->click();
        release(window.applyButton());
    });
    ASSERT_FALSE(env.dialogs().asked().empty());
    EXPECT_EQ(env.dialogs().asked()[0].text, QStringLiteral("Very small or thin picture"));
    EXPECT_EQ(env.dialogs().asked()[0].title, QStringLiteral("Dither"));
    // The warning stops nothing: the method still gives its full result on a picture only 3 pixels
    // wide, and Apply keeps it.
    EXPECT_EQ(host.Pic1().Image, methodResult(original, BwMethod::FloydSteinbergA, initial()).resultImage());
}

} // namespace
