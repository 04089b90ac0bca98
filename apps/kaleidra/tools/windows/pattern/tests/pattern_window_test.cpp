// The pattern window offscreen on the in-memory main window, opened through
// its menu opener and driven through its controls: Show, Apply, Cancel and
// the title-bar close with the undo and original pictures checked, the drag
// of the preview, scale and orientation, Reset, the help page, refusals
// while a pattern is being made, and unreadable or unwritable work files.
#include <gtest/gtest.h>
#include <gmock/gmock.h>

#include <filesystem>
#include <functional>

#include <QApplication>
#include <QFile>
#include <QMouseEvent>
#include <QRadioButton>
#include <QTest>
#include <QTextBrowser>
#include <QTimer>

#include "apps/kaleidra/engine/picture_files.h"
#include "apps/kaleidra/engine/work_files.h"
#include "apps/kaleidra/host/headless_main_host.h"
#include "apps/kaleidra/tests/test_pictures.h"
#include "apps/kaleidra/tools/tests/tool_window_fixtures.h"
#include "apps/kaleidra/tools/windows/pattern/pattern_window.h"
#include "apps/kaleidra/tools/windows/picture/image_canvas.h"
#include "apps/kaleidra/tools/windows/picture/release_button.h"
#include "controls/common/HelpForm.h"
#include "tests/support/text_fit.h"
#include "tests/support/window_test_env.h"

using kaleidra::PatternMakerWindow;
using kaleidra::testing::patterned;
using kaleidra::testing::release;
using kaleidra::testing::whenShown;

namespace {

QImage rgb32(const QImage& i) { return i.convertToFormat(QImage::Format_RGB32); }

// The main window in memory, with a hook that runs while the busy pointer
// is on (that is, while a pattern is being made).
class BusyWatchingHost : public kaleidra::HeadlessMainHost {
public:
    using HeadlessMainHost::HeadlessMainHost;
    std::function<void()> whileBusy;
    int busyRuns = 0;
    void SetBusyPointer(bool busy) override
    {
        HeadlessMainHost::SetBusyPointer(busy);
        if (busy) {
            ++busyRuns;
            // A copy: the hook may clear itself while it runs.
            if (auto hook = whileBusy)
                hook();
        }
    }
};

struct PatternFixture : ::testing::Test {
    testsupport::WindowTestEnv env;
    BusyWatchingHost host{std::filesystem::path(env.path().toStdString())};
    QImage original = patterned(300, 200);
    PatternMakerWindow window{host};

    PatternFixture()
    {
        host.setProgramFolder(env.path().toStdString());
        host.loadPicture(original);
    }

    QImage workFile(std::string_view name) const { return rgb32(host.files().load(name)); }

    void open(std::function<void()> act)
    {
        whenShown(std::move(act));
        kaleidra::RunMakePattern(host, window);
    }

    static void drag(QWidget* w, QPoint from, QPoint to, Qt::MouseButton button = Qt::LeftButton)
    {
        QTest::mousePress(w, button, {}, from);
        QMouseEvent move(QEvent::MouseMove, QPointF(to), w->mapToGlobal(QPointF(to)), Qt::NoButton, button,
                         Qt::NoModifier);
        QApplication::sendEvent(w, &move);
        // The widget has moved under the pointer: release where it now is.
        QTest::mouseRelease(w, button, {}, from);
    }
};

TEST_F(PatternFixture, OpeningKeepsThePictureAndShowsItInTheViewport)
{
    host.Pic1().setPicture(patterned(120, 90));   // a change since the load
    open([&] {
        EXPECT_EQ(workFile(kaleidra::kTempPicture), patterned(120, 90));
        EXPECT_TRUE(window.preview()->isVisible());
        EXPECT_EQ(window.preview()->image(), patterned(120, 90));
        EXPECT_EQ(window.tileBox(0)->image(), patterned(120, 90).copy(0, 0, 32, 32));
        EXPECT_TRUE(window.orientationOption(0)->isChecked());
        EXPECT_TRUE(window.scaleOption(0)->isChecked());
        EXPECT_THAT(testsupport::cutTexts(&window), ::testing::IsEmpty());
        window.cancelButton()->click();
    });
    // The opener recorded the undo point without a Redo entry.
    EXPECT_EQ(workFile(kaleidra::kUndoPicture), patterned(120, 90));
    EXPECT_EQ(host.LastAction(), "");
    EXPECT_TRUE(host.PictureChanged());
}

TEST_F(PatternFixture, ShowReplacesThePictureAndCancelLeavesUndoAndOriginalAsTheyWere)
{
    QImage shown;
    open([&] {
        release(window.showButton());
        shown = host.Pic1().Image;
        // Showing writes no picture file yet.
        EXPECT_EQ(workFile(kaleidra::kUndoPicture), original);
        EXPECT_EQ(workFile(kaleidra::kOriginalPicture), original);
        window.cancelButton()->click();
    });
    EXPECT_EQ(shown.size(), QSize(kaleidra::kPatternWidth, kaleidra::kPatternHeight));
    EXPECT_EQ(shown, window.lastRun().pattern);
    EXPECT_EQ(window.Result(), kaleidra::ToolResult::Cancelled);
    EXPECT_EQ(host.Pic1().Image, original);
    EXPECT_EQ(workFile(kaleidra::kUndoPicture), original);
    EXPECT_EQ(workFile(kaleidra::kOriginalPicture), original);
    // Undo All still goes back to the loaded picture.
    host.Pic1().setPicture(patterned(5, 5));
    host.UndoAll();
    EXPECT_EQ(host.Pic1().Image, original);
}

TEST_F(PatternFixture, ApplyKeepsTheLastPatternAsUndoAndOriginal)
{
    std::vector<std::string> firstRows;
    open([&] {
        release(window.showButton());
        firstRows = window.lastRun().rows;
        release(window.showButton(), Qt::RightButton);   // any button
        release(window.applyButton());
    });
    const QImage pattern = window.lastRun().pattern;
    EXPECT_NE(window.lastRun().rows, firstRows);   // a new arrangement
    EXPECT_EQ(window.Result(), kaleidra::ToolResult::Applied);
    EXPECT_EQ(host.Pic1().Image, pattern);
    EXPECT_EQ(workFile(kaleidra::kUndoPicture), pattern);
    EXPECT_EQ(workFile(kaleidra::kOriginalPicture), pattern);
    EXPECT_TRUE(host.PictureChanged());
}

TEST_F(PatternFixture, ApplyWithoutShowChangesNothing)
{
    open([&] { release(window.applyButton()); });
    EXPECT_EQ(window.Result(), kaleidra::ToolResult::Applied);
    EXPECT_EQ(host.Pic1().Image, original);
    EXPECT_EQ(workFile(kaleidra::kOriginalPicture), original);
}

TEST_F(PatternFixture, DraggedPreviewChoosesTheSquareAndRightReleaseResetsIt)
{
    QPoint afterDrag, afterRight;
    open([&] {
        drag(window.preview(), {40, 30}, {30, 22});   // picture moved 10 left, 8 up
        afterDrag = window.sourceOffset();
        window.scaleOption(2)->setChecked(true);       // scale 3: 96-pixel tiles
        release(window.showButton());
        EXPECT_EQ(window.tileBox(0)->image(), original.copy(10, 8, 96, 96));
        EXPECT_EQ(window.lastRun().tiles[0], original.copy(10, 8, 96, 96));
        // A right-button drag ends back at the origin.
        drag(window.preview(), {20, 20}, {60, 70}, Qt::RightButton);
        afterRight = window.sourceOffset();
        release(window.showButton());
        EXPECT_EQ(window.lastRun().tiles[0], original.copy(0, 0, 96, 96));
        release(window.applyButton());
    });
    EXPECT_EQ(afterDrag, QPoint(-10, -8));
    EXPECT_EQ(afterRight, QPoint(0, 0));
}

TEST_F(PatternFixture, ScaleAndOrientationReachTheRunAndStayForTheNextOpening)
{
    open([&] {
        window.orientationOption(1)->setChecked(true);   // Rotate Right
        window.scaleOption(4)->setChecked(true);         // 6
        drag(window.preview(), {50, 50}, {45, 50});
        release(window.showButton());
        release(window.applyButton());
    });
    const auto& rows = window.lastRun().rows;
    ASSERT_EQ(rows.size(), 4u);
    for (std::size_t k = 1; k < rows.size(); ++k)
        EXPECT_EQ(rows[k], rows[k - 1].substr(1) + rows[k - 1][0]);
    EXPECT_EQ(window.lastRun().tiles[3].size(), QSize(192, 192));
    EXPECT_EQ(window.PatternScale(), 6);

    open([&] {
        EXPECT_TRUE(window.orientationOption(1)->isChecked());
        EXPECT_TRUE(window.scaleOption(4)->isChecked());
        EXPECT_EQ(window.sourceOffset(), QPoint(-5, 0));
        window.cancelButton()->click();
    });
}

TEST_F(PatternFixture, TitleBarCloseKeepsThePatternAndTheNextOpeningStartsAfresh)
{
    open([&] {
        window.orientationOption(2)->setChecked(true);
        window.scaleOption(1)->setChecked(true);
        drag(window.preview(), {50, 50}, {45, 40});
        release(window.showButton());
        window.close();
    });
    const QImage pattern = window.lastRun().pattern;
    EXPECT_EQ(window.Result(), kaleidra::ToolResult::Applied);
    EXPECT_EQ(host.Pic1().Image, pattern);
    EXPECT_EQ(workFile(kaleidra::kUndoPicture), pattern);
    EXPECT_EQ(workFile(kaleidra::kOriginalPicture), pattern);

    open([&] {
        EXPECT_TRUE(window.orientationOption(0)->isChecked());
        EXPECT_TRUE(window.scaleOption(0)->isChecked());
        EXPECT_EQ(window.sourceOffset(), QPoint(0, 0));
        window.cancelButton()->click();
    });
    EXPECT_EQ(host.Pic1().Image, pattern);   // the kept picture of this opening
}

// Escape closes the window the way the title bar does: the shown pattern
// stays and becomes the undo and original picture, and the next opening
// starts afresh; it never just hides the window with neither done.
TEST_F(PatternFixture, EscapeCancelsAndKeepsNothing)
{
    open([&] {
        window.scaleOption(2)->setChecked(true);
        release(window.showButton());
        ASSERT_NE(host.Pic1().Image, original);
        QTest::keyClick(&window, Qt::Key_Escape);
        EXPECT_FALSE(window.isVisible());
    });
    ASSERT_FALSE(window.lastRun().pattern.isNull());
    EXPECT_EQ(window.Result(), kaleidra::ToolResult::Cancelled);
    EXPECT_EQ(host.Pic1().Image, original);
    EXPECT_EQ(workFile(kaleidra::kUndoPicture), original);
    EXPECT_EQ(workFile(kaleidra::kOriginalPicture), original);
}

TEST_F(PatternFixture, ResetReloadsTheViewportWithTheNewScale)
{
    open([&] {
        window.scaleOption(3)->setChecked(true);   // 4: 128-pixel tiles
        EXPECT_EQ(window.tileBox(0)->image().size(), QSize(32, 32));
        release(window.resetButton());
        EXPECT_EQ(window.tileBox(0)->image(), original.copy(0, 0, 128, 128));
        EXPECT_EQ(host.Pic1().Image, original);
        window.cancelButton()->click();
    });
}

TEST_F(PatternFixture, HelpShowsTheProgramsPageModallyAndReloadsOnReturn)
{
    const QString page = QString::fromLocal8Bit(qgetenv("SUITE_TEST_DATA")) + QStringLiteral("/../../../data/Kaleidra.htm");
    ASSERT_TRUE(QFile::copy(page, env.path() + QStringLiteral("/Kaleidra.htm"))) << page.toStdString();
    QString shownText;
    open([&] {
        release(window.showButton());
        const QImage pattern = host.Pic1().Image;
        release(window.helpButton());
        HelpForm* help = window.helpForm();
        ASSERT_NE(help, nullptr);
        EXPECT_TRUE(help->isVisible());
        EXPECT_EQ(help->windowModality(), Qt::ApplicationModal);
        EXPECT_EQ(help->Tag(), env.path() + QStringLiteral("/Kaleidra.htm"));
        shownText = help->browser()->toPlainText();
        // The kept picture changes while the help shows: coming back loads
        // it into the viewport, and the main picture stays the pattern.
        kaleidra::writePictureFile(patterned(64, 48), host.WorkFile(kaleidra::kTempPicture), kaleidra::SaveFormat::Bmp);
        help->cancelButton()->click();
        EXPECT_FALSE(help->isVisible());
        EXPECT_EQ(window.preview()->image(), patterned(64, 48));
        EXPECT_EQ(host.Pic1().Image, pattern);
        window.cancelButton()->click();
    });
    EXPECT_THAT(shownText.toStdString(), ::testing::HasSubstr("pattern"));
    EXPECT_EQ(host.Pic1().Image, patterned(64, 48));
}

TEST_F(PatternFixture, ShowApplyCancelAndCloseAreRefusedWhileAPatternIsMade)
{
    bool stillOpen = false;
    std::optional<kaleidra::ToolResult> resultMeanwhile;
    host.whileBusy = [&] {
        host.whileBusy = nullptr;
        EXPECT_TRUE(window.busy());
        release(window.showButton());
        release(window.applyButton());
        window.cancelButton()->click();
        window.close();
        stillOpen = window.isVisible();
        resultMeanwhile = window.Result();
    };
    open([&] {
        release(window.showButton());
        release(window.applyButton());
    });
    EXPECT_TRUE(stillOpen);
    EXPECT_EQ(resultMeanwhile, kaleidra::ToolResult::None);
    EXPECT_EQ(host.busyRuns, 1);   // the second Show never started
    EXPECT_EQ(window.Result(), kaleidra::ToolResult::Applied);
    EXPECT_EQ(host.Pic1().Image, window.lastRun().pattern);
}

TEST_F(PatternFixture, UnreadableWorkFileIsReportedAndThePictureStays)
{
    open([&] {
        std::filesystem::remove(host.WorkFile(kaleidra::kTempPicture));
        release(window.showButton());
        EXPECT_TRUE(window.isVisible());
        window.cancelButton()->click();
    });
    EXPECT_EQ(env.dialogs().messageTexts().size(), 2);   // Show, then Cancel
    EXPECT_EQ(host.Pic1().Image, original);
}

TEST_F(PatternFixture, UnwritableWorkFileKeepsTheWindowClosed)
{
    std::filesystem::create_directories(host.WorkFile(kaleidra::kTempPicture) + "/blocked");
    // Should the window open after all, this closes it; the timer goes with
    // the test.
    QTimer closer;
    closer.setSingleShot(true);
    bool opened = false;
    QObject::connect(&closer, &QTimer::timeout, [&] {
        opened = true;
        window.cancelButton()->click();
    });
    closer.start(0);
    kaleidra::RunMakePattern(host, window);
    EXPECT_FALSE(opened);
    ASSERT_EQ(env.dialogs().messageTexts().size(), 1);
    EXPECT_EQ(host.Pic1().Image, original);
}

} // namespace
