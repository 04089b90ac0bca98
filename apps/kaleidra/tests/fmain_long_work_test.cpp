// The main window during long work, offscreen with the program's own tool
// windows: a command that works through many progress steps lets the window
// paint and the progress bar move, and every other command (and closing the
// window) is refused until it ends; saving writes the file while the window
// goes on serving its events. The window paints at every progress step here
// (paint interval 0), so nothing depends on how fast the machine is.
#include <gtest/gtest.h>

#include <set>

#include <QApplication>
#include <QFileInfo>
#include <QMenu>
#include <QMenuBar>
#include <QTimer>

#include "apps/kaleidra/engine/picture_files.h"
#include "apps/kaleidra/main/FMain.h"
#include "controls/common/ProgBar.h"
#include "tests/support/window_test_env.h"

using kaleidra::FMain;
using platform::MsgResult;

namespace {

QImage gradient(int w, int h)
{
    QImage img(w, h, QImage::Format_RGB32);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            img.setPixel(x, y, qRgb(x % 256, (y * 3) % 256, (x + y) % 256));
    return img;
}

// Watches the window while a command runs: at each pass of the event loop
// that finds a command running it notes the progress bar's value and tries
// the commands and the close it was given, and it counts the window's paints.
class Watcher : public QObject {
public:
    explicit Watcher(FMain& window) : window_(window)
    {
        qApp->installEventFilter(this);
        connect(&tick_, &QTimer::timeout, this, [this] {
            if (!window_.pacing().busy())
                return;
            ++busyTicks;
            values.insert(window_.progressBar()->Value().toDouble());
            if (busyTicks == 1) {
                for (QAction* a : window_.menuBar()->actions())
                    noteEnabled(a);
                for (const char* name : tryDuring)
                    window_.menus().action(QString::fromLatin1(name))->trigger();
                if (closeDuring)
                    closeRefused = !window_.close();
            }
        });
        tick_.start(0);
    }
    ~Watcher() override { qApp->removeEventFilter(this); }

    std::vector<const char*> tryDuring;
    bool closeDuring = false;
    bool closeRefused = false;
    int busyTicks = 0;
    int paintsDuring = 0;
    std::set<double> values;
    QStringList enabledDuring; // menu items that showed enabled while the command ran

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && window_.pacing().busy()) {
            auto* w = qobject_cast<QWidget*>(watched);
            if (w && w->window() == &window_)
                ++paintsDuring;
        }
        return false;
    }

private:
    // The menus' titles stay as they are, and so do the submenus that only
    // group items; every item and command submenu under them must show
    // disabled.
    void noteEnabled(QAction* a, bool title = true)
    {
        const bool group = a->menu() && a->objectName().isEmpty();
        if (!title && !group && !a->isSeparator() && a->isVisible() && a->isEnabled())
            enabledDuring << a->objectName();
        if (QMenu* sub = a->menu())
            for (QAction* inner : sub->actions())
                noteEnabled(inner, false);
    }

    FMain& window_;
    QTimer tick_;
};

class FMainLongWorkTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(env.isValid());
        window = std::make_unique<FMain>(kaleidra::ToolWindows{}, env.path().toStdString());
        window->pacing().setInterval(0);
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        picture = gradient(240, 160);
        const std::string path = (env.path() + "/photo.png").toStdString();
        ASSERT_TRUE(picture.save(QString::fromStdString(path)));
        window->loading().LoadPictureFromPath(path);
        ASSERT_EQ(window->Pic1().Image, picture);
    }
    void choose(const char* name) { window->menus().action(QString::fromLatin1(name))->trigger(); }

    platform::ScriptedDialogs dialogs;
    testsupport::WindowTestEnv env{dialogs};
    std::unique_ptr<FMain> window;
    QImage picture;
};

} // namespace

TEST_F(FMainLongWorkTest, ALongEffectPaintsMovesTheBarAndRefusesOtherCommands)
{
    // The effect alone, for its result and record.
    choose("mnuCharcoal");
    const QImage alone = window->Pic1().Image.copy();
    const std::string record = window->LastAction();
    ASSERT_NE(alone, picture);
    window->RestoreUndoPicture();
    ASSERT_EQ(window->Pic1().Image, picture);

    Watcher watcher(*window);
    watcher.tryDuring = {"mnuFlipx", "mnuUndo", "mnuCharcoal"};
    watcher.closeDuring = true;
    choose("mnuCharcoal");

    EXPECT_GT(watcher.busyTicks, 1);
    EXPECT_GT(watcher.paintsDuring, 0);
    EXPECT_GE(watcher.values.size(), 3u) << "the progress bar stood still";
    // Nothing tried during the effect changed it: not the flip, not Undo
    // Last, not a second run, not closing.
    EXPECT_TRUE(watcher.closeRefused);
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->Pic1().Image, alone);
    EXPECT_EQ(window->LastAction(), record);
    EXPECT_FALSE(window->pacing().busy());
    EXPECT_TRUE(dialogs.asked().empty());
    EXPECT_TRUE(watcher.enabledDuring.isEmpty()) << watcher.enabledDuring.join(' ').toStdString();

    // Once it has ended, commands run again, and their items show so.
    for (const char* name : {"mnuFlipx", "mnuCharcoal", "mnuUndo", "restorex", "Loadx", "Savefile0", "mnuExit"})
        EXPECT_TRUE(window->menus().action(QString::fromLatin1(name))->isEnabled()) << name;
    choose("mnuFlipx");
    EXPECT_EQ(window->Pic1().Image, alone.mirrored(true, false));
    choose("mnuUndo");
    EXPECT_EQ(window->Pic1().Image, alone);
}

TEST_F(FMainLongWorkTest, ShortCommandsOutsideTheMenusStillRun)
{
    // The guard belongs to the menu commands: the calls the tool windows
    // make on the window while no command runs are not refused.
    window->BeginAction("mnuKill", 1);
    window->Pic1().Image.fill(Qt::blue);
    window->RestoreUndoPicture();
    EXPECT_EQ(window->Pic1().Image, picture);
}

TEST_F(FMainLongWorkTest, SavingServesTheWindowAndRefusesCommandsUntilWritten)
{
    const QString target = env.path() + "/saved.png";
    dialogs.answerMessage(MsgResult::No); // not the current file
    dialogs.answerFile(target);
    dialogs.answerMessage(MsgResult::Ok);
    window->SetPictureChanged(true);

    const std::string record = window->LastAction();
    Watcher watcher(*window);
    watcher.tryDuring = {"mnuFlipx"};
    choose("Savefile0");

    EXPECT_GE(watcher.busyTicks, 1);
    EXPECT_EQ(window->Pic1().Image, picture); // the flip was refused
    EXPECT_EQ(window->LastAction(), record);
    ASSERT_EQ(dialogs.messageTexts().size(), 2);
    EXPECT_TRUE(dialogs.messageTexts()[1].startsWith("Entire picture copied to:\r\n" + target + "\r\n"));
    EXPECT_TRUE(dialogs.messageTexts()[1].endsWith(QString::number(QFileInfo(target).size()) + " bytes"));
    EXPECT_EQ(kaleidra::loadPictureFile(target.toStdString()), picture);
    EXPECT_FALSE(window->PictureChanged());
    EXPECT_EQ(dialogs.unexpected(), 0);
}
