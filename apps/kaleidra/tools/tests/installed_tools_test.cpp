// The main window with the tool windows it installs itself: each built the
// first time it is needed, never while the main window opens; loads by path
// through the picture browser and saves JPEG files through the quality
// window.
#include <filesystem>
#include <fstream>

#include <QApplication>
#include <QFrame>
#include <QLayout>
#include <QMenu>
#include <QTimer>
#include <gtest/gtest.h>

#include "apps/kaleidra/main/FMain.h"
#include "apps/kaleidra/tools/tests/tool_window_fixtures.h"
#include "apps/kaleidra/tools/windows/picture/colour_picker_window.h"
#include "apps/kaleidra/tools/windows/picture/jpeg_save_window.h"
#include "apps/kaleidra/tools/windows/picture/picture_browser_window.h"
#include "apps/kaleidra/tools/windows/picture/release_button.h"
#include "tests/support/window_test_env.h"

namespace kaleidra {
namespace {

namespace fs = std::filesystem;

using testing::release;

class InstalledTools : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(env.isValid());
        window = std::make_unique<FMain>(ToolWindows{}, env.path().toStdString());
    }
    std::string file(const char* name) const { return (fs::path(env.path().toStdString()) / name).string(); }

    testsupport::WindowTestEnv env;
    std::unique_ptr<FMain> window;
};

TEST_F(InstalledTools, TheProgramsOwnWindowsAreInstalled)
{
    EXPECT_NE(dynamic_cast<PictureBrowserDialog*>(window->Tools().browser.get()), nullptr);
    EXPECT_NE(dynamic_cast<JpegSaveDialog*>(window->Tools().jpegSave.get()), nullptr);
    EXPECT_NE(dynamic_cast<ColourPickerDialog*>(window->Tools().colourPicker.get()), nullptr);
}

// The main window opens without building a tool window; a menu command that
// needs none offers its items all the same, and a window, once built, is the
// one every later use gets.
TEST_F(InstalledTools, ToolWindowsAreBuiltOnFirstUseOnly)
{
    EXPECT_TRUE(window->findChildren<PictureBrowserDialog*>().isEmpty());
    EXPECT_TRUE(window->findChildren<ColourPickerDialog*>().isEmpty());
    EXPECT_TRUE(window->findChildren<JpegSaveDialog*>().isEmpty());
    // Asking whether a window is installed builds nothing.
    EXPECT_TRUE(window->Tools().browser.filled());
    EXPECT_FALSE(window->Tools().colourPicker == nullptr);
    EXPECT_TRUE(window->findChildren<PictureBrowserDialog*>().isEmpty());
    EXPECT_TRUE(window->findChildren<ColourPickerDialog*>().isEmpty());

    PictureBrowser* first = window->Tools().browser;
    ToolWindows copy = window->Tools();
    EXPECT_EQ(copy.browser.get(), first);
    EXPECT_EQ(window->Tools().browser.get(), first);
    EXPECT_EQ(window->findChildren<PictureBrowserDialog*>().size(), 1);
    EXPECT_TRUE(window->findChildren<ColourPickerDialog*>().isEmpty());
}

// A slot filled with a window of its own keeps it; an empty one stays empty.
TEST(ToolSlotTest, InstalledWindowAndEmptySlot)
{
    ColourPickerDialog picker;
    ToolSlot<ColourPickerWindow> slot = &picker;
    int made = 0;
    EXPECT_EQ(slot.get(), &picker);
    slot.setMaker([&]() -> ColourPickerWindow* {
        ++made;
        return &picker;
    });
    EXPECT_EQ(made, 0);
    EXPECT_EQ(slot->Result(), picker.Result());
    EXPECT_EQ(slot.get(), &picker);
    EXPECT_EQ(made, 1);
    slot = nullptr;
    EXPECT_TRUE(slot == nullptr);
    EXPECT_FALSE(slot);
    EXPECT_EQ(slot.get(), nullptr);
}

// A file that fails to decode after a good one: the main window reports it
// and keeps the good picture, never showing the old picture under the new name.
TEST_F(InstalledTools, FailedLoadIsReportedNotPassedOffAsTheNewFile)
{
    QImage good(8, 6, QImage::Format_RGB32);
    good.fill(qRgb(200, 10, 10));
    ASSERT_TRUE(good.save(QString::fromStdString(file("good.png"))));
    std::ofstream(file("bad.pcx")) << "this is no picture file";
    window->loading().LoadPictureFromPath(file("good.png"));
    ASSERT_EQ(window->windowTitle().toStdString(), file("good.png"));
    window->loading().LoadPictureFromPath(file("bad.pcx"));
    EXPECT_EQ(window->windowTitle().toStdString(), file("good.png"));
    EXPECT_EQ(window->Pic1().Image.pixel(0, 0), qRgb(200, 10, 10));
    // The file's name, then the reader's reason on its own line.
    ASSERT_EQ(env.dialogs().messageTexts().size(), 1);
    const QString said = env.dialogs().messageTexts().front();
    EXPECT_TRUE(said.startsWith(QString::fromStdString("Error loading file: " + file("bad.pcx") + "\n"))) << said.toStdString();
    EXPECT_GT(said.section('\n', 1).size(), 5) << said.toStdString();
}

TEST_F(InstalledTools, JpegSaveGoesThroughTheQualityWindow)
{
    QImage picture(40, 30, QImage::Format_RGB32);
    picture.fill(qRgb(10, 120, 200));
    ASSERT_TRUE(picture.save(QString::fromStdString(file("pic.png"))));
    window->loading().LoadPictureFromPath(file("pic.png"));
    window->SetPictureChanged(true);
    const std::string target = file("out.jpg");
    env.dialogs().answerFile(QString::fromStdString(target));
    auto* jpeg = dynamic_cast<JpegSaveDialog*>(window->Tools().jpegSave.get());
    ASSERT_NE(jpeg, nullptr);
    QTimer::singleShot(0, jpeg, [&] {
        EXPECT_EQ(jpeg->windowTitle().toStdString(), "Save to: " + target);
        release(jpeg->showButton());
        release(jpeg->saveButton());
        jpeg->reject();
    });
    window->menus().action("Savefile0")->trigger();
    EXPECT_FALSE(QImage(QString::fromStdString(target)).isNull());
    EXPECT_FALSE(window->PictureChanged());
}

} // namespace
} // namespace kaleidra

namespace kaleidra {
namespace {

// Where a shown window cuts one of its widgets: each visible child lies
// whole inside its parent, and so inside the window. A picture that covers
// the whole inside of the frame showing part of it is that frame's content,
// not a cut widget.
QStringList cutWidgets(QWidget* window)
{
    QStringList out;
    for (QWidget* child : window->findChildren<QWidget*>()) {
        QWidget* parent = child->parentWidget();
        if (!parent || !child->isVisibleTo(window) || child->isWindow() || child->size().isEmpty())
            continue;
        // A size the window fixed is its own choice; a layout squeezing a
        // widget below its least size cuts it.
        const QSize least = child->minimumSizeHint();
        const bool narrow = child->minimumWidth() != child->maximumWidth() && child->width() < least.width();
        const bool low = child->minimumHeight() != child->maximumHeight() && child->height() < least.height();
        if (parent->layout() && least.isValid() && (narrow || low))
            out << QStringLiteral("%1 %2 squeezed to %3x%4 (needs %5x%6)")
                       .arg(QString::fromLatin1(child->metaObject()->className()), child->objectName())
                       .arg(child->width())
                       .arg(child->height())
                       .arg(least.width())
                       .arg(least.height());
        const QFrame* frame = qobject_cast<QFrame*>(parent);
        const QRect inside = frame ? frame->contentsRect() : parent->rect();
        if (!parent->rect().contains(child->geometry()) && !child->geometry().contains(inside))
            out << QStringLiteral("%1 %2 (%3,%4 %5x%6) in %7 %8 (%9x%10)")
                       .arg(QString::fromLatin1(child->metaObject()->className()), child->objectName())
                       .arg(child->x())
                       .arg(child->y())
                       .arg(child->width())
                       .arg(child->height())
                       .arg(QString::fromLatin1(parent->metaObject()->className()), parent->objectName())
                       .arg(parent->width())
                       .arg(parent->height());
    }
    return out;
}

TEST_F(InstalledTools, EveryToolWindowShowsItsWidgetsWhole)
{
    ToolWindows& tools = window->Tools();
    // Each slot builds its window, a child window of the main one.
    const void* built[] = {tools.browser.get(), tools.actionOptions.get(), tools.pattern.get(),
                           tools.jpegSave.get(), tools.colourPicker.get(), tools.outside.get(),
                           tools.blackWhite.get(), tools.colourEffects.get(), tools.ray.get(),
                           tools.mix.get(), tools.bevel.get(), tools.echo.get(),
                           tools.text.get(), tools.resize.get(), tools.quickFix.get(),
                           tools.skew.get()};
    for (const void* w : built)
        ASSERT_NE(w, nullptr);
    int checked = 0;
    for (QWidget* tool : window->findChildren<QWidget*>()) {
        if (!tool->isWindow() || tool->parentWidget() != window.get() || qobject_cast<QMenu*>(tool))
            continue;
        tool->show();
        QApplication::processEvents();
        const QString name = tool->windowTitle() + QStringLiteral(" (") +
                             QString::fromLatin1(tool->metaObject()->className()) + QStringLiteral(")");
        EXPECT_TRUE(cutWidgets(tool).isEmpty()) << name.toStdString() << ": " << cutWidgets(tool).join("; ").toStdString();
        // One size, at least what its layout needs: a window manager gives a
        // resizable window a size in its resize steps, which at a fractional
        // screen scale took a pixel row off the layout's least height.
        EXPECT_EQ(tool->minimumSize(), tool->maximumSize()) << name.toStdString();
        if (QLayout* layout = tool->layout()) {
            const QSize least = layout->totalMinimumSize();
            EXPECT_TRUE(tool->width() >= least.width() && tool->height() >= least.height())
                << name.toStdString() << " " << tool->width() << "x" << tool->height() << " below its layout's "
                << least.width() << "x" << least.height();
        }
        tool->hide();
        ++checked;
    }
    EXPECT_GE(checked, static_cast<int>(std::size(built)));
}

} // namespace
} // namespace kaleidra
