// The programs' fixed windows as a window manager sees them: one size (no
// resize handle, no grip), no maximise button, every control inside.
#include "apps/kaleidra/main/FMain.h"
#include "games/puzzles/maze/MazeWindow.h"
#include "games/puzzles/solotap/SoloWindow.h"
#include "games/puzzles/spinnel/SpinnelWindow.h"
#include "games/puzzles/tallyboard/TallyWindow.h"
#include "games/versus/codepeg/CodepegWindow.h"
#include "games/versus/dodge/DodgeWindow.h"
#include "games/versus/octavel/OctavelWindow.h"
#include "games/versus/spanwright/SpanwrightWindow.h"
#include "games/wordtiles/common/window/TileGameWindow.h"
#include "tests/support/window_test_env.h"

#include <QMainWindow>
#include <QSizeGrip>
#include <QStatusBar>

#include <gtest/gtest.h>
#include <memory>

namespace {

// Builds the windows in a table one after another, shows them and reads back their size limits,
// window flags and child widgets. A table entry pairs a name, which labels failures, with a plain
// function pointer, so a lambda there can capture nothing. The loop makes a new environment and
// window per entry, and a failed EXPECT lets it go on to the next, while a failed ASSERT ends the
// whole test.
struct Program {
    const char* name;
    std::unique_ptr<QWidget> (*make)();
};

template <typename W>
std::unique_ptr<QWidget> make()
{
    return std::make_unique<W>();
}

const Program kPrograms[] = {
    {"maze", make<MazeWindow>},
    {"Solotap", make<SoloWindow>},
    {"Tallyboard", make<TallyWindow>},
    {"Codepeg", [] { return std::unique_ptr<QWidget>(std::make_unique<CodepegWindow>([](platform::Random&) {})); }},
    {"dodge", make<DodgeWindow>},
    {"Spanwright", make<SpanwrightWindow>},
    {"Kaleidra", make<kaleidra::FMain>},
    {"Octavel", make<OctavelWindow>},
    {"Spinnel", make<spinnel::SpinnelWindow>},
    {"Lexitrail",
     [] { return std::unique_ptr<QWidget>(std::make_unique<wordtiles::TileGameWindow>(wordtiles::Rules::Lexitrail())); }},
};

TEST(FixedProgramWindows, HaveOneSizeNoGripAndNoMaximise)
{
    for (const Program& program : kPrograms) {
        // Declared before the window, so it is destroyed after it.
        testsupport::WindowTestEnv env;
        ASSERT_TRUE(env.isValid());
        const auto window = program.make();
        window->show();

        // Equal limits leave one size; the next check makes sure the window really has it.
        EXPECT_EQ(window->minimumSize(), window->maximumSize()) << program.name;
        EXPECT_EQ(window->size(), window->minimumSize()) << program.name;
        const Qt::WindowFlags flags = window->windowFlags();
        EXPECT_FALSE(flags & Qt::WindowMaximizeButtonHint) << program.name;
        EXPECT_TRUE(flags & Qt::CustomizeWindowHint) << program.name; // else Qt puts maximise back
        EXPECT_TRUE(flags & Qt::WindowTitleHint) << program.name;
        // A child counts as visible only while its window is shown, so this has to follow show().
        for (const QSizeGrip* grip : window->findChildren<QSizeGrip*>())
            EXPECT_FALSE(grip->isVisible()) << program.name;
        if (const auto* main = qobject_cast<const QMainWindow*>(window.get())) {
            // The fixed board fits the fixed window whole.
            const QWidget* centre = main->centralWidget();
            ASSERT_NE(centre, nullptr) << program.name;
            // The central widget's corner is mapped to window coordinates: at (0, 20) and 300 by
            // 200, it fits a window of 300 by 240.
            EXPECT_TRUE(window->rect().contains(QRect(centre->mapTo(window.get(), QPoint()), centre->size())))
                << program.name;
            // Looked up as a child because QMainWindow::statusBar() would create a bar where there
            // is none.
            if (const QStatusBar* bar = main->findChild<QStatusBar*>()) {
                EXPECT_FALSE(bar->isSizeGripEnabled()) << program.name;
            }
        }
        window->close();
    }
}

} // namespace
