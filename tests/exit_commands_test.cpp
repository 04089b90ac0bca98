// Each program's Exit, and the menu items that close one of its windows, as a
// user picks them: the item found by its caption in the window's menu bar,
// then its shortcut key pressed on the window. Either must close the window.
#include "apps/catalyx/MainForm.h"
#include "apps/catalyx/OptionsForm.h"
#include "apps/catalyx/query/FindOutForm.h"
#include "apps/kaleidra/main/FMain.h"
#include "apps/viewer/main/MainWindow.h"
#include "apps/viewer/mainlib/OptionsForm.h"
#include "bench/viewer/silent_sound.h"
#include "files/session.h"
#include "files/talk.h"
#include "files/tests/recording_talk.h"
#include "games/conquer/conquer/ConquerWindow.h"
#include "games/conquer/conquer/OptionsWindow.h"
#include "games/crossword/CrosswordWindow.h"
#include "games/patience/broken/RivideWindow.h"
#include "games/patience/clearlot/ClearlotWindow.h"
#include "games/patience/parkstack/ParkstackWindow.h"
#include "games/patience/tarnwick/TarnwickWindow.h"
#include "games/patience/vodid/SeasonsWindow.h"
#include "games/puzzles/maze/MazeWindow.h"
#include "games/puzzles/solotap/SoloWindow.h"
#include "games/puzzles/tallyboard/TallyWindow.h"
#include "games/puzzles/tangrams/ShapeMaker.h"
#include "games/puzzles/tangrams/TangramWindows.h"
#include "games/squares/SumboxWindow.h"
#include "games/versus/codepeg/CodepegWindow.h"
#include "games/versus/hex/HexWindow.h"
#include "games/versus/nim/NimWindow.h"
#include "games/versus/octavel/OctavelWindow.h"
#include "games/versus/spanwright/SpanwrightWindow.h"
#include "games/wordchain/diamonds/DiamondsWindow.h"
#include "games/wordchain/linkweave/LinkweaveWindow.h"
#include "games/wordchain/sixlock/SixlockWindow.h"
#include "games/words/lettrix/LettrixWindow.h"
#include "games/words/lexiforge/LexiforgeWindow.h"
#include "games/words/versewright/VersewrightWindow.h"
#include "games/wordtiles/common/window/TileGameWindow.h"
#include "platform/files.h"
#include "tests/support/window_test_env.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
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
    const char* caption = "Exit";
    // The item's shortcut; none when empty.
    QKeySequence shortcut = {};
    // The window whose menu bar holds the item (the program's own when not
    // given), shown first.
    std::function<QWidget*(QWidget& program)> holder = {};
    // Whether the item closes the window that holds it (a secondary window's
    // Close or Exit) rather than the program's.
    bool closesHolder = false;
    // What the program's start does after the window is made; false when it failed.
    std::function<bool(QWidget& program)> start = {};
    // The question the command asks before it ends the program, answered Yes.
    const char* question = nullptr;
};

template <typename W>
std::unique_ptr<QWidget> make()
{
    return std::make_unique<W>();
}

// The card pictures drawn at build time, as in a patience game's folder.
template <typename W>
std::unique_ptr<QWidget> withCards()
{
    for (const auto& f : fs::directory_iterator(PATIENCE_ART_DIR))
        fs::copy_file(f.path(), platform::currentFolder() / f.path().filename(), fs::copy_options::skip_existing);
    return std::make_unique<W>();
}

const QKeySequence kCtrlX(Qt::CTRL | Qt::Key_X);

std::unique_ptr<QWidget> makeViewer()
{
    static files::Session session{files::Session::TabsFromProfile{}}; // outlives every window, as in the program
    viewer::MainWindow::Setup setup;
    setup.programFolder = platform::programFolder().string() + "/";
    setup.folders.volumes = {{platform::programFolder().string(), "", 3}};
    setup.sound = std::make_unique<benchsupport::SilentSound>();
    return std::make_unique<viewer::MainWindow>(session, std::move(setup));
}

bool startCatalyx(QWidget& w)
{
    static_cast<catalyx::MainForm&>(w).startUp();
    return true;
}

bool loadTangrams(QWidget& w)
{
    std::string error;
    const bool written = tangram::writeShapesFile(platform::programFolder() / "TANGRAM.tan", 3, &error);
    EXPECT_TRUE(written) << error;
    return written && static_cast<TangramBoardWindow&>(w).load();
}

const Program kPrograms[] = {
    {"viewer", makeViewer, "Exit", kCtrlX},
    {"viewer options", makeViewer, "Exit", {},
     [](QWidget& w) -> QWidget* {
         auto& viewerWindow = static_cast<viewer::MainWindow&>(w);
         return new viewer::OptionsForm(viewerWindow.session().state.Options, viewerWindow, &viewerWindow);
     },
     true},
    {"Kaleidra", make<kaleidra::FMain>, "Exit", kCtrlX},
    {"Catalyx", make<catalyx::MainForm>, "Exit", {}, {}, false, startCatalyx},
    {"Catalyx options", make<catalyx::MainForm>, "Exit", {},
     [](QWidget& w) -> QWidget* { return static_cast<catalyx::MainForm&>(w).optionsForm(); }, true, startCatalyx},
    {"Catalyx results", make<catalyx::MainForm>, "Close", kCtrlX,
     [](QWidget& w) -> QWidget* { return new catalyx::FindOutForm(static_cast<catalyx::MainForm&>(w)); }, true,
     startCatalyx},
    {"broken", withCards<RivideWindow>},
    {"vodid", withCards<SeasonsWindow>},
    {"Tarnwick", withCards<tarnwick::TarnwickWindow>},
    {"Parkstack", withCards<parkstack::ParkstackWindow>, "Exit", kCtrlX},
    {"Clearlot", withCards<clearlot::ClearlotWindow>, "Exit", kCtrlX},
    {"Lettrove", [] { return std::unique_ptr<QWidget>(std::make_unique<wordtiles::TileGameWindow>(wordtiles::Rules::Lettrove())); }},
    {"Lexitrail", [] { return std::unique_ptr<QWidget>(std::make_unique<wordtiles::TileGameWindow>(wordtiles::Rules::Lexitrail())); }},
    {"Gridler1", make<CrosswordWindow>},
    {"Sumbox", make<SumboxWindow>},
    {"Sumbox print", make<SumboxWindow>, "Close", {},
     [](QWidget& w) -> QWidget* {
         return new PrintSolutionWindow({"2", "7", "6", "9", "5", "1", "4", "3", "8"}, 3, {}, &w);
     },
     true},
    {"Octavel", make<OctavelWindow>},
    {"Spanwright", make<SpanwrightWindow>},
    {"Codepeg", [] { return std::unique_ptr<QWidget>(std::make_unique<CodepegWindow>([](platform::Random&) {})); },
     "Exit", {}, {}, false, {}, "Do you want to Exit ?"},
    {"hex", make<HexWindow>},
    {"nim", make<NimWindow>},
    {"maze", make<MazeWindow>},
    {"Tallyboard", make<TallyWindow>},
    {"Solotap", make<SoloWindow>},
    {"Tangrams", make<TangramBoardWindow>, "Exit", {},
     [](QWidget& w) -> QWidget* { return static_cast<TangramBoardWindow&>(w).menu(); }, false, loadTangrams},
    {"Tangrams print", make<TangramBoardWindow>, "Exit", {},
     [](QWidget& w) -> QWidget* { return new PrintShapes(&static_cast<TangramBoardWindow&>(w), &w); }, true,
     loadTangrams},
    {"Diamonds", make<diamonds::DiamondsWindow>},
    {"Linkweave", make<linkweave::LinkweaveWindow>},
    {"Sixlock", make<sixlock::SixlockWindow>},
    {"Lettrix", make<LettrixWindow>},
    {"Versewright", make<VersewrightWindow>},
    {"Lexiforge", make<LexiforgeWindow>},
};

QString plain(QString text)
{
    return text.remove(QLatin1Char('&'));
}

void collect(const QMenu* menu, const QString& caption, QList<QAction*>& out)
{
    for (QAction* a : menu->actions()) {
        if (a->menu())
            collect(a->menu(), caption, out);
        else if (!a->isSeparator() && plain(a->text()) == caption)
            out << a;
    }
}

// The menu bar items of `window` with this caption, at any depth.
QList<QAction*> itemsCaptioned(const QWidget& window, const QString& caption)
{
    QList<QAction*> out;
    for (const QMenuBar* bar : window.findChildren<QMenuBar*>()) {
        if (bar->window() != &window)
            continue;
        for (QAction* top : bar->actions()) {
            if (top->menu())
                collect(top->menu(), caption, out);
            else if (plain(top->text()) == caption)
                out << top;
        }
    }
    return out;
}

// Closes any modal box that comes up (a start-up box the answers do not
// cover), so that no step waits for ever.
class ModalCloser {
public:
    ModalCloser()
    {
        timer_.setInterval(5);
        QObject::connect(&timer_, &QTimer::timeout, [] {
            if (QWidget* modal = QApplication::activeModalWidget())
                modal->close();
        });
        timer_.start();
    }

private:
    QTimer timer_;
};

struct Opened {
    Opened() { files::setTalk(&talk); }
    ~Opened()
    {
        program.reset();
        env.reset();
        files::setTalk(nullptr);
    }

    files::RecordingTalk talk;
    std::unique_ptr<platform::ScriptedDialogs> dialogs = std::make_unique<platform::ScriptedDialogs>();
    std::unique_ptr<testsupport::WindowTestEnv> env = std::make_unique<testsupport::WindowTestEnv>(*dialogs);
    std::unique_ptr<QWidget> program;
    QPointer<QWidget> holder;
    QPointer<QWidget> closing; // null once a window that deletes itself on closing has gone
};

// `forKeys`: the window must be the active one, as a key pressed on it needs.
void open(const Program& p, Opened& o, bool forKeys)
{
    ASSERT_TRUE(o.env->isValid());
    o.program = p.make();
    if (p.start) {
        ASSERT_TRUE(p.start(*o.program)) << "the program starts";
    }
    o.program->show();
    QCoreApplication::processEvents();
    o.holder = p.holder ? p.holder(*o.program) : o.program.get();
    ASSERT_TRUE(o.holder);
    o.holder->show();
    // What the start queued (a main window raising itself) runs first, so
    // the keys go to the window under test.
    QTest::qWait(20);
    o.holder->activateWindow();
    if (forKeys) {
        ASSERT_TRUE(QTest::qWaitForWindowActive(o.holder));
        ASSERT_EQ(QApplication::activeWindow(), o.holder.data());
    }
    o.closing = p.closesHolder ? o.holder.data() : o.program.get();
    ASSERT_TRUE(o.closing->isVisible());
}

void answer(const Program& p, Opened& o)
{
    o.dialogs->clear();
    if (p.question)
        o.dialogs->answerMessage(platform::MsgResult::Yes);
}

void expectAsked(const Program& p, const Opened& o)
{
    if (p.question) {
        EXPECT_EQ(o.dialogs->messageTexts(), QStringList{QString::fromLatin1(p.question)});
    }
}

TEST(ExitCommands, EachClosesItsWindowFromItsMenuItemAndItsShortcut)
{
    ModalCloser closer;
    for (const Program& p : kPrograms) {
        SCOPED_TRACE(p.name);
        {
            Opened o;
            open(p, o, false);
            if (!o.closing)
                continue;
            const QList<QAction*> items = itemsCaptioned(*o.holder, QString::fromLatin1(p.caption));
            ASSERT_EQ(items.size(), 1) << "one menu item captioned " << p.caption;
            QAction* item = items.front();
            EXPECT_TRUE(item->isEnabled());
            EXPECT_EQ(item->shortcut(), p.shortcut) << item->shortcut().toString().toStdString();
            answer(p, o);
            item->trigger();
            QCoreApplication::processEvents();
            EXPECT_TRUE(!o.closing || !o.closing->isVisible()) << "from the menu";
            expectAsked(p, o);
        }
        if (p.shortcut.isEmpty())
            continue;
        Opened o;
        open(p, o, true);
        if (!o.closing)
            continue;
        const QKeyCombination key = p.shortcut[0];
        answer(p, o);
        QTest::keyClick(o.holder, key.key(), key.keyboardModifiers());
        QCoreApplication::processEvents();
        EXPECT_TRUE(!o.closing || !o.closing->isVisible()) << "from " << p.shortcut.toString().toStdString();
        expectAsked(p, o);
    }
}

// The conquest game's first window is its options window, shown modally as
// the game starts: its Exit item ends the program before any game.
TEST(ExitCommands, TheConquestGamesOptionsExitEndsTheProgram)
{
    ModalCloser closer;
    Opened o;
    ASSERT_TRUE(o.env->isValid());
    for (const char* name : {"DEFAULT.cma", "DEFAULT.png"})
        fs::copy_file(fs::path(CONQUER_DATA) / name, platform::currentFolder() / name);
    o.program = std::make_unique<conquer::ConquerWindow>();
    auto& board = static_cast<conquer::ConquerWindow&>(*o.program);
    board.show();
    bool picked = false;
    QTimer::singleShot(0, &board, [&] {
        conquer::OptionsWindow* options = board.optionsWindow();
        ASSERT_NE(options, nullptr);
        const QList<QAction*> items = itemsCaptioned(*options, QStringLiteral("Exit"));
        ASSERT_EQ(items.size(), 1);
        picked = true;
        items.front()->trigger();
    });
    board.startUp();
    QCoreApplication::processEvents();
    EXPECT_TRUE(picked);
    EXPECT_FALSE(board.isVisible());
    EXPECT_FALSE(board.optionsWindow() && board.optionsWindow()->isVisible());
}

} // namespace
