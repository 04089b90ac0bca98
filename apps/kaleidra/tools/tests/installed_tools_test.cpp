// The main window with the tool windows it installs itself: loads by path
// through the picture browser and saves JPEG files through the quality
// window.
#include <filesystem>
#include <fstream>

#include <QTimer>
#include <gtest/gtest.h>

#include "apps/kaleidra/main/FMain.h"
#include "apps/kaleidra/tools/Form1jpg.h"
#include "apps/kaleidra/tools/ReleaseButton.h"
#include "apps/kaleidra/tools/frmColor.h"
#include "apps/kaleidra/tools/frmFolder.h"
#include "apps/kaleidra/tools/tests/tool_window_fixtures.h"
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
    EXPECT_NE(dynamic_cast<frmFolder*>(window->Tools().browser), nullptr);
    EXPECT_NE(dynamic_cast<Form1jpg*>(window->Tools().jpegSave), nullptr);
    EXPECT_NE(dynamic_cast<frmColor*>(window->Tools().colourPicker), nullptr);
}

// A file that fails to decode after a good one: the main window reports it
// and keeps the good picture, never showing the old picture under the new name.
TEST_F(InstalledTools, FailedLoadIsReportedNotPassedOffAsTheNewFile)
{
    QImage good(8, 6, QImage::Format_RGB32);
    good.fill(qRgb(200, 10, 10));
    ASSERT_TRUE(good.save(QString::fromStdString(file("good.png"))));
    std::ofstream(file("bad.pcx")) << "this is no picture file";
    window->LoadPictureFromPath(file("good.png"));
    ASSERT_EQ(window->windowTitle().toStdString(), file("good.png"));
    window->LoadPictureFromPath(file("bad.pcx"));
    EXPECT_EQ(window->windowTitle().toStdString(), file("good.png"));
    EXPECT_EQ(window->Pic1().Image.pixel(0, 0), qRgb(200, 10, 10));
    EXPECT_EQ(env.dialogs().messageTexts(),
              QStringList({QString::fromStdString("Error loading file: " + file("bad.pcx"))}));
}

TEST_F(InstalledTools, JpegSaveGoesThroughTheQualityWindow)
{
    QImage picture(40, 30, QImage::Format_RGB32);
    picture.fill(qRgb(10, 120, 200));
    ASSERT_TRUE(picture.save(QString::fromStdString(file("pic.png"))));
    window->LoadPictureFromPath(file("pic.png"));
    window->SetPictureChanged(true);
    const std::string target = file("out.jpg");
    env.dialogs().answerFile(QString::fromStdString(target));
    auto* jpeg = dynamic_cast<Form1jpg*>(window->Tools().jpegSave);
    ASSERT_NE(jpeg, nullptr);
    QTimer::singleShot(0, jpeg, [&] {
        EXPECT_EQ(jpeg->windowTitle().toStdString(), "Save to: " + target);
        release(jpeg->showButton());
        release(jpeg->saveButton());
        jpeg->reject();
    });
    window->Savefile(0);
    EXPECT_FALSE(QImage(QString::fromStdString(target)).isNull());
    EXPECT_FALSE(window->PictureChanged());
}

} // namespace
} // namespace kaleidra
