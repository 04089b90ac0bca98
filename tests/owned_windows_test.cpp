// Each program's windows as a user opens them: its help, about, rules and
// options windows, from its menus and buttons. Every top-level window and box
// that comes up must have the program window as parent, so a desktop that
// places windows itself keeps them with it (a window without one may open
// behind the window it belongs to).
#include "apps/catalyx/MainForm.h"
#include "apps/kaleidra/main/FMain.h"
#include "games/conquer/cartoline/CartolineWindow.h"
#include "games/conquer/conquer/ConquerWindow.h"
#include "games/conquer/conquer/OptionsWindow.h"
#include "games/crossword/CrosswordWindow.h"
#include "games/marblix/MarblixWindow.h"
#include "games/patience/clearlot/ClearlotWindow.h"
#include "games/puzzles/maze/MazeWindow.h"
#include "games/puzzles/solotap/SoloWindow.h"
#include "games/puzzles/spinnel/SpinnelWindow.h"
#include "games/puzzles/sumcraft/SumWindow.h"
#include "games/puzzles/tallyboard/TallyWindow.h"
#include "games/puzzles/tangrams/ShapeMaker.h"
#include "games/puzzles/tangrams/TangramWindows.h"
#include "games/squares/SumboxWindow.h"
#include "games/sudoku/window/SudokuWindow.h"
#include "games/versus/awari/AwariWindow.h"
#include "games/versus/codepeg/CodepegWindow.h"
#include "games/versus/facelot/FacelotWindow.h"
#include "games/versus/hex/HexWindow.h"
#include "games/versus/octavel/OctavelWindow.h"
#include "games/vora/VoraWindow.h"
#include "games/wordchain/diamonds/DiamondsWindow.h"
#include "games/words/blankfill/BlankfillWindow.h"
#include "games/words/huntlet2/HuntletWindow.h"
#include "games/words/lettrix/LettrixWindow.h"
#include "games/words/topic/TopicWindow.h"
#include "games/words/versewright/VersewrightWindow.h"
#include "games/wordtiles/lexitrail/LexitrailWindow.h"
#include "tests/support/opening_controls.h"
#include "tests/support/owned_windows.h"
#include "tests/support/window_test_env.h"

#include <QAction>
#include <QDialog>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QSet>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>
#include <functional>
#include <memory>

namespace {

struct Program {
    const char* name;
    std::function<std::unique_ptr<QWidget>()> make;
    // What the program's start does after the window is made.
    std::function<void(QWidget& program)> start = {};
    // Answers a modal window the way a user goes on from it; false leaves it
    // to be closed.
    std::function<bool(QWidget& program, QWidget& modal)> answer = {};
    // The commands a program offers only on a menu it pops up or a command
    // list: what choosing Help and About runs.
    std::function<void(QWidget& program)> chooseHelpAndAbout = {};
};

template <typename W>
std::unique_ptr<QWidget> make()
{
    return std::make_unique<W>();
}

const Program kPrograms[] = {
    {"Kaleidra", make<kaleidra::FMain>},
    {"Catalyx", make<catalyx::MainForm>, [](QWidget& w) { static_cast<catalyx::MainForm&>(w).startUp(); }},
    {"Cartoline", make<cartoline::CartolineWindow>},
    {"conquer", make<conquer::ConquerWindow>,
     [](QWidget& w) {
         w.show();
         static_cast<conquer::ConquerWindow&>(w).startUp();
     },
     // The options window comes first: the game begins, and its start
     // prompt waits for a click on the message line.
     [](QWidget& program, QWidget& modal) {
         auto& board = static_cast<conquer::ConquerWindow&>(program);
         if (&modal != board.optionsWindow())
             return false;
         board.optionsWindow()->action(QStringLiteral("Begin Game"))->trigger();
         QTimer::singleShot(0, &board, [&board] { QTest::mouseClick(board.messageLabel(), Qt::LeftButton); });
         return true;
     }},
    {"Gridler1", make<CrosswordWindow>},
    {"Marblix", make<marblix::MarblixWindow>},
    {"Clearlot", make<clearlot::ClearlotWindow>},
    {"maze", make<MazeWindow>},
    {"Solotap", make<SoloWindow>},
    {"Spinnel", make<spinnel::SpinnelWindow>},
    {"Sumcraft", make<SumWindow>},
    {"Tallyboard", make<TallyWindow>},
    {"Tangrams", make<TangramBoardWindow>,
     [](QWidget& w) {
         ASSERT_TRUE(tangram::writeShapesFile(platform::programFolder() / "TANGRAM.tan", 3));
         ASSERT_TRUE(static_cast<TangramBoardWindow&>(w).load());
     },
     {},
     // Its menu window's own commands.
     [](QWidget& w) {
         TangramMenuWindow* menu = static_cast<TangramBoardWindow&>(w).menu();
         ASSERT_NE(menu, nullptr);
         QAction* help = menu->action(QStringLiteral("Help"));
         ASSERT_NE(help, nullptr);
         help->trigger();
     }},
    {"Sumbox", make<SumboxWindow>},
    {"Sudoku", make<SudokuWindow>},
    {"Awari", make<AwariWindow>},
    {"Codepeg", [] { return std::unique_ptr<QWidget>(std::make_unique<CodepegWindow>([](platform::Random&) {})); }},
    {"Facelot", make<FacelotWindow>},
    {"Hex", make<HexWindow>},
    {"Octavel", make<OctavelWindow>},
    {"vora", make<vora::VoraWindow>, {}, {},
     [](QWidget& w) {
         for (auto command : {vora::VoraWindow::Command::Help, vora::VoraWindow::Command::About})
             static_cast<vora::VoraWindow&>(w).runCommand(command);
     }},
    {"Diamonds", make<diamonds::DiamondsWindow>},
    {"Blankfill", make<BlankfillWindow>},
    {"Huntlet", make<HuntletWindow>, {}, {},
     [](QWidget& w) {
         for (auto command : {HuntletWindow::Command::Help, HuntletWindow::Command::About})
             static_cast<HuntletWindow&>(w).runCommand(command);
     }},
    {"Lettrix", make<LettrixWindow>},
    {"Topic", make<TopicWindow>},
    {"Versewright", make<VersewrightWindow>},
    {"Lexitrail", make<lexitrail::LexitrailWindow>,
     [](QWidget& w) { static_cast<lexitrail::LexitrailWindow&>(w).open(); }},
};

// Closes each modal window that comes up (an about box run modally would
// otherwise wait for ever) and notes those without the program as parent.
class ModalWatcher {
public:
    ModalWatcher(QWidget*& program, const Program& p) : program_(program), p_(p)
    {
        timer_.setInterval(5);
        QObject::connect(&timer_, &QTimer::timeout, [this] { look(); });
        timer_.start();
    }

    QStringList stray;
    int seen = 0;

private:
    void look()
    {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || !program_ || modal == program_)
            return;
        // One the answer did not end (a start that needs files the empty
        // program folder lacks) is closed after a while.
        if (modal == answered_ && ++waited_ < 40)
            return;
        if (modal != answered_) {
            ++seen;
            if (!testsupport::belongsTo(modal, program_))
                stray << modal->windowTitle();
        }
        if (modal != answered_ && p_.answer && p_.answer(*program_, *modal)) {
            answered_ = modal;
            return;
        }
        if (auto* dialog = qobject_cast<QDialog*>(modal))
            dialog->reject();
        else
            modal->close();
    }

    QWidget*& program_;
    const Program& p_;
    QPointer<QWidget> answered_;
    int waited_ = 0;
    QTimer timer_;
};

// Closes the windows a program has opened besides its own; the number closed.
int closeOthers(const QWidget& program)
{
    int closed = 0;
    for (QWidget* top : QApplication::topLevelWidgets()) {
        if (top == &program || !top->isVisible() || top->windowType() == Qt::Popup ||
            top->windowType() == Qt::ToolTip)
            continue;
        top->close();
        ++closed;
    }
    QCoreApplication::processEvents();
    return closed;
}

TEST(ProgramWindows, EveryWindowAndBoxOpenedHasTheProgramWindowAsParent)
{
    for (const Program& p : kPrograms) {
        SCOPED_TRACE(p.name);
        platform::ScriptedDialogs dialogs;
        testsupport::WindowTestEnv env(dialogs);
        ASSERT_TRUE(env.isValid());
        QWidget* watched = nullptr;
        ModalWatcher modals(watched, p);
        std::unique_ptr<QWidget> window = p.make();
        watched = window.get();
        if (p.start)
            p.start(*window);
        ASSERT_FALSE(testing::Test::HasFatalFailure()) << "the program did not start";
        window->show();
        QCoreApplication::processEvents();
        // What came up while the program started: boxes and second windows.
        QStringList stray = testsupport::strayWindows(*window);
        int opened = closeOthers(*window);

        // The program window and the windows of its own it shows (a menu
        // window) hold what a user opens next.
        QList<QPointer<QObject>> openers;
        for (QWidget* top : QApplication::topLevelWidgets()) {
            if (!top->isVisible() || !testsupport::belongsTo(top, window.get()))
                continue;
            for (QAction* a : testsupport::openingActions(*top))
                openers << a;
            for (QWidget* c : testsupport::openingControls(*top))
                openers << c;
        }
        EXPECT_TRUE(!openers.isEmpty() || p.chooseHelpAndAbout) << "the program has something that opens a window";
        for (const QPointer<QObject>& opener : openers) {
            if (!opener || !window->isVisible())
                continue;
            QString what;
            if (auto* a = qobject_cast<QAction*>(opener.data())) {
                what = a->text();
                if (a->isEnabled())
                    a->trigger();
            } else if (auto* c = qobject_cast<QWidget*>(opener.data())) {
                what = c->objectName();
                if (c->isEnabled() && c->isVisible())
                    QTest::mouseClick(c, Qt::LeftButton, {}, c->rect().center());
            }
            QCoreApplication::processEvents();
            for (const QString& s : testsupport::strayWindows(*window))
                stray << what + QStringLiteral(" -> ") + s;
            opened += closeOthers(*window);
        }
        if (p.chooseHelpAndAbout) {
            p.chooseHelpAndAbout(*window);
            QCoreApplication::processEvents();
            for (const QString& s : testsupport::strayWindows(*window))
                stray << QStringLiteral("Help or About -> ") + s;
            opened += closeOthers(*window);
        }
        QCoreApplication::processEvents();
        opened += modals.seen + static_cast<int>(dialogs.asked().size());
        EXPECT_GT(opened, 0) << "some window or box came up";
        EXPECT_TRUE(stray.isEmpty()) << stray.join("; ").toStdString();
        EXPECT_TRUE(modals.stray.isEmpty()) << "modal: " << modals.stray.join("; ").toStdString();
        const QStringList questions = testsupport::strayQuestions(dialogs, *window);
        EXPECT_TRUE(questions.isEmpty()) << "boxes: " << questions.join("; ").toStdString();
        watched = nullptr;
        window->hide();
        closeOthers(*window);
    }
}

} // namespace
