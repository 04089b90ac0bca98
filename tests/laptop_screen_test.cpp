// Program windows on a 1366 by 768 screen, set by the offscreen platform's
// screen configuration. A card table that first shows for its start-up box
// (no settings file yet) and only then takes the size of its cards still
// ends up whole on the work area; and changing the card size up and back
// down brings the window back to the size it had.
#include "games/patience/broken/RivideWindow.h"
#include "games/patience/clearlot/ClearlotWindow.h"
#include "games/patience/parkstack/ParkstackWindow.h"
#include "games/patience/vodid/SeasonsWindow.h"
#include "platform/window_place.h"
#include "tests/support/window_test_env.h"
#include "tests/support/work_area.h"

#include <QAction>
#include <QMainWindow>
#include <QMenuBar>
#include <QScreen>
#include <QTest>

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>

namespace {

namespace fs = std::filesystem;

// Answers as the scripted dialogs do, after showing the box's window first
// as the real boxes do while a program window is still being built; the
// desktop puts that window, small as it still is, in the middle of the area.
class OwnerShowingDialogs : public platform::ScriptedDialogs {
public:
    int shownFirst = 0;

    platform::MsgResult message(const platform::MessageRequest& request, QWidget* parent = nullptr) override
    {
        if (parent && !parent->window()->isVisible()) {
            QWidget* w = parent->window();
            w->move(w->screen()->availableGeometry().center() - w->rect().center());
            w->show();
            QCoreApplication::processEvents();
            ++shownFirst;
        }
        return ScriptedDialogs::message(request, parent);
    }
};

// The card pictures drawn at build time, as in the program folder.
void copyCardArt()
{
    for (const auto& f : fs::directory_iterator(PATIENCE_ART_DIR))
        fs::copy_file(f.path(), platform::currentFolder() / f.path().filename());
}

struct Table {
    const char* name;
    std::function<std::unique_ptr<QMainWindow>()> make;
};

template <typename W>
std::unique_ptr<QMainWindow> make()
{
    copyCardArt();
    return std::make_unique<W>();
}

// Opened as each program's main() opens it, then left to settle.
void openAsTheProgramDoes(QWidget& w)
{
    platform::openWithinWorkArea(w);
    w.show();
    QTest::qWait(20);
}

TEST(LaptopScreen, ACardTableFirstStartedOpensWithinTheWorkArea)
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    ASSERT_NE(screen, nullptr);
    ASSERT_EQ(screen->availableGeometry().size(), QSize(1366, 768)) << "the test's screen (support/laptop_screen.json)";
    const Table tables[] = {
        {"Clearlot", make<clearlot::ClearlotWindow>},
        {"broken", make<RivideWindow>},
        {"vodid", make<SeasonsWindow>},
    };
    for (const Table& t : tables) {
        SCOPED_TRACE(t.name);
        OwnerShowingDialogs dialogs;
        testsupport::WindowTestEnv env(dialogs);
        ASSERT_TRUE(env.isValid());
        const std::unique_ptr<QMainWindow> w = t.make();
        ASSERT_GE(dialogs.shownFirst, 1) << "the settings box came up over the window while it was built";
        openAsTheProgramDoes(*w);
        EXPECT_TRUE(testsupport::withinWorkArea(*w));
        EXPECT_GT(w->height(), 400) << "the window holds its cards";
    }
}

TEST(LaptopScreen, LargerCardsAndBackLeaveTheWindowAtItsSize)
{
    const Table tables[] = {
        {"Clearlot", make<clearlot::ClearlotWindow>},
        {"Parkstack", make<parkstack::ParkstackWindow>},
    };
    for (const Table& t : tables) {
        SCOPED_TRACE(t.name);
        testsupport::WindowTestEnv env;
        ASSERT_TRUE(env.isValid());
        const std::unique_ptr<QMainWindow> w = t.make();
        openAsTheProgramDoes(*w);
        w->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(w.get()));
        const QSize first = w->size();
        QTest::keyClick(w.get(), Qt::Key_I, Qt::ControlModifier);
        QTest::qWait(20);
        const QSize larger = w->size();
        EXPECT_GT(larger.width(), first.width()) << "Ctrl+I: larger cards, a larger window";
        EXPECT_GT(larger.height(), first.height());
        QTest::keyClick(w.get(), Qt::Key_D, Qt::ControlModifier);
        QTest::qWait(20);
        EXPECT_EQ(w->size(), first) << "Ctrl+D: back to the size it had";
        // And the same again, twice over.
        for (int i = 0; i < 2; ++i)
            QTest::keyClick(w.get(), Qt::Key_I, Qt::ControlModifier);
        for (int i = 0; i < 2; ++i)
            QTest::keyClick(w.get(), Qt::Key_D, Qt::ControlModifier);
        QTest::qWait(20);
        EXPECT_EQ(w->size(), first);
    }
}

} // namespace
