// Program windows on a small screen: 800 by 600, the logical size of a
// 1600 by 1200 screen at a scale of 2. Opened as each program opens it, a
// window whose controls need more room than the work area opens within it,
// its content scrolling, and every control can be scrolled into view.
#include "games/conquer/conquer/ConquerWindow.h"
#include "games/conquer/conquer/OptionsWindow.h"
#include "games/patience/clearlot/ClearlotWindow.h"
#include "games/squares/SumboxWindow.h"
#include "platform/window_place.h"
#include "tests/support/window_test_env.h"
#include "tests/support/work_area.h"

#include <QAction>
#include <QScreen>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>

namespace {

namespace fs = std::filesystem;

struct Program {
    const char* name;
    std::function<std::unique_ptr<QWidget>()> make;
    // What the program's main() does to open its window.
    std::function<void(QWidget& window)> open;
    // What its start does once the window is open.
    std::function<void(QWidget& window)> start = {};
};

const Program kPrograms[] = {
    {"conquer", [] { return std::unique_ptr<QWidget>(std::make_unique<conquer::ConquerWindow>()); },
     [](QWidget& w) {
         w.move(0, 0);
         platform::openWithinWorkArea(w);
         w.showMaximized();
     },
     [](QWidget& w) {
         auto& board = static_cast<conquer::ConquerWindow&>(w);
         for (const char* name : {"DEFAULT.cma", "DEFAULT.png"})
             fs::copy_file(fs::path(CONQUER_DATA) / name, platform::currentFolder() / name);
         // The options come first, within the work area too; the game
         // begins, its start prompt waiting for a click on the message line.
         bool optionsSeen = false;
         QTimer::singleShot(0, &board, [&board, &optionsSeen] {
             conquer::OptionsWindow* options = board.optionsWindow();
             ASSERT_NE(options, nullptr);
             optionsSeen = true;
             EXPECT_TRUE(testsupport::withinWorkArea(*options)) << "the options";
             EXPECT_EQ(testsupport::unreachableControls(*options).join(QStringLiteral("; ")).toStdString(), "")
                 << "the options";
             options->action(QStringLiteral("Begin Game"))->trigger();
             QTimer::singleShot(0, &board, [&board] { QTest::mouseClick(board.messageLabel(), Qt::LeftButton); });
         });
         board.startUp();
         EXPECT_TRUE(optionsSeen);
         EXPECT_EQ(board.game().state().areaCount, 36) << "a game is dealt";
     }},
    // Its start-up box (no settings file yet) needs the window shown first;
    // the deal then sizes the table to the cards.
    {"Clearlot",
     [] {
         // The card pictures drawn at build time, as in its program folder.
         for (const auto& f : fs::directory_iterator(PATIENCE_ART_DIR))
             fs::copy_file(f.path(), platform::currentFolder() / f.path().filename());
         return std::unique_ptr<QWidget>(std::make_unique<clearlot::ClearlotWindow>());
     },
     [](QWidget& w) {
         platform::openWithinWorkArea(w);
         w.show();
     }},
    {"Sumbox", [] { return std::unique_ptr<QWidget>(std::make_unique<SumboxWindow>()); },
     [](QWidget& w) {
         w.move(w.screen()->availableGeometry().center() - w.rect().center());
         platform::openWithinWorkArea(w, w.pos());
         w.show();
     }},
};

TEST(SmallScreen, EachWindowOpensWithinTheWorkAreaWithEveryControlInReach)
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    ASSERT_NE(screen, nullptr);
    const QRect area = screen->availableGeometry();
    ASSERT_EQ(area.size(), QSize(800, 600)) << "the test's screen (support/small_screen.json)";
    for (const Program& p : kPrograms) {
        SCOPED_TRACE(p.name);
        testsupport::WindowTestEnv env;
        ASSERT_TRUE(env.isValid());
        const std::unique_ptr<QWidget> w = p.make();
        p.open(*w);
        QCoreApplication::processEvents();
        if (p.start)
            p.start(*w);
        EXPECT_TRUE(testsupport::withinWorkArea(*w));
        // Made only where the window, its frame included, cannot fit.
        EXPECT_NE(testsupport::workAreaScroll(*w), nullptr) << "its content scrolls";
        EXPECT_EQ(testsupport::unreachableControls(*w).join(QStringLiteral("; ")).toStdString(), "");
    }
}

} // namespace
