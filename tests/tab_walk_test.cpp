// Each program's window walked with the keyboard alone: from its first
// control, Tab (and Shift+Tab the other way) moves the focus to another
// control every time, until it comes back round to the first. A control that
// keeps the focus, or a round that never comes back, traps the keyboard.
// The same holds for the first window a user opens from its menus or buttons.
// Tangrams and dodge are not walked: their boards give Tab a meaning.
#include "apps/catalyx/MainForm.h"
#include "apps/kaleidra/main/FMain.h"
#include "apps/viewer/main/MainWindow.h"
#include "apps/viewer/main/window_talk.h"
#include "bench/viewer/silent_sound.h"
#include "files/session.h"
#include "files/talk.h"
#include "files/tests/recording_talk.h"
#include "games/conquer/cartoline/CartolineWindow.h"
#include "games/conquer/conquer/ConquerWindow.h"
#include "games/conquer/conquer/OptionsWindow.h"
#include "games/crossword/CrosswordWindow.h"
#include "games/marblix/MarblixWindow.h"
#include "games/patience/broken/RivideWindow.h"
#include "games/patience/clearlot/ClearlotWindow.h"
#include "games/patience/parkstack/ParkstackWindow.h"
#include "games/patience/tarnwick/TarnwickWindow.h"
#include "games/patience/vodid/SeasonsWindow.h"
#include "games/puzzles/maze/MazeWindow.h"
#include "games/puzzles/solotap/SoloWindow.h"
#include "games/puzzles/spinnel/SpinnelWindow.h"
#include "games/puzzles/sumcraft/SumWindow.h"
#include "games/puzzles/tallyboard/TallyWindow.h"
#include "games/squares/SumboxWindow.h"
#include "games/sudoku/window/SudokuWindow.h"
#include "games/versus/awari/AwariWindow.h"
#include "games/versus/codepeg/CodepegWindow.h"
#include "games/versus/facelot/FacelotWindow.h"
#include "games/versus/hex/HexWindow.h"
#include "games/versus/nim/NimWindow.h"
#include "games/versus/octavel/OctavelWindow.h"
#include "games/versus/spanwright/SpanwrightWindow.h"
#include "games/versus/tiplo/TiploWindow.h"
#include "games/vora/VoraWindow.h"
#include "games/wordchain/diamonds/DiamondsWindow.h"
#include "games/wordchain/linkweave/LinkweaveWindow.h"
#include "games/wordchain/sixlock/SixlockWindow.h"
#include "games/words/blankfill/BlankfillWindow.h"
#include "games/words/huntlet2/HuntletWindow.h"
#include "games/words/lettrix/LettrixWindow.h"
#include "games/words/lexiforge/LexiforgeWindow.h"
#include "games/words/topic/TopicWindow.h"
#include "games/words/versewright/VersewrightWindow.h"
#include "games/wordtiles/common/window/TileGameWindow.h"
#include "games/wordtiles/lexitrail/LexitrailWindow.h"
#include "tests/support/opening_controls.h"
#include "tests/support/owned_windows.h"
#include "tests/support/window_test_env.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAction>
#include <QDialog>
#include <QPointer>
#include <QSet>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>

namespace {

namespace fs = std::filesystem;

struct Program {
    const char* name;
    std::function<std::unique_ptr<QWidget>()> make;
    // What the program's start does once its window is made and shown.
    std::function<void(QWidget& window)> start = {};
};

template <typename W>
std::unique_ptr<QWidget> make()
{
    return std::make_unique<W>();
}

// The viewer's window needs a session that outlives it; its pop-up menus
// open nothing, and its modal windows are shown to be walked.
class ViewerWindow : public QWidget {
public:
    ViewerWindow()
    {
        files::setTalk(&talk_);
        viewer::WindowTalk::setMenuRunner([](QMenu*) {});
        viewer::WindowTalk::setModalRunner([](QDialog* d) { d->show(); });
        viewer::MainWindow::Setup setup;
        setup.programFolder = platform::programFolder().string() + "/";
        setup.folders.volumes = {{platform::programFolder().string(), "", 3}};
        setup.sound = std::make_unique<benchsupport::SilentSound>();
        window_ = std::make_unique<viewer::MainWindow>(session_, std::move(setup));
    }
    ~ViewerWindow() override
    {
        window_->close();
        window_.reset();
        viewer::WindowTalk::setMenuRunner({});
        viewer::WindowTalk::setModalRunner({});
        files::setTalk(nullptr);
    }
    viewer::MainWindow& window() { return *window_; }

private:
    files::RecordingTalk talk_;
    files::Session session_{files::Session::TabsFromProfile{}};
    std::unique_ptr<viewer::MainWindow> window_;
};

void writeWordList()
{
    std::ofstream(platform::programFolder() / "L2Ascii.txt", std::ios::binary) << "CAT\r\nDOG\r\nQUIZ\r\n";
}

const Program kPrograms[] = {
    {"viewer", make<ViewerWindow>},
    {"Kaleidra", make<kaleidra::FMain>},
    {"Catalyx", make<catalyx::MainForm>, [](QWidget& w) { static_cast<catalyx::MainForm&>(w).startUp(); }},
    {"broken", make<RivideWindow>},
    {"Tarnwick", make<tarnwick::TarnwickWindow>},
    {"vodid", make<SeasonsWindow>},
    {"Parkstack", make<parkstack::ParkstackWindow>},
    {"Clearlot", make<clearlot::ClearlotWindow>},
    {"Marblix", make<marblix::MarblixWindow>},
    {"Lettrove",
     [] {
         writeWordList();
         return std::unique_ptr<QWidget>(std::make_unique<wordtiles::TileGameWindow>(wordtiles::Rules::Lettrove()));
     },
     [](QWidget& w) { static_cast<wordtiles::TileGameWindow&>(w).startGame(); }},
    {"Lexitrail",
     [] {
         writeWordList();
         return std::unique_ptr<QWidget>(std::make_unique<lexitrail::LexitrailWindow>());
     },
     [](QWidget& w) { static_cast<lexitrail::LexitrailWindow&>(w).startGame(); }},
    {"Sumbox", make<SumboxWindow>},
    {"Octavel", make<OctavelWindow>},
    {"Tiplo", make<TiploWindow>},
    {"Spanwright", make<SpanwrightWindow>},
    {"Facelot", make<FacelotWindow>},
    {"Codepeg", [] { return std::unique_ptr<QWidget>(std::make_unique<CodepegWindow>([](platform::Random&) {})); }},
    {"hex", make<HexWindow>},
    {"awari", make<AwariWindow>},
    {"nim", make<NimWindow>},
    {"Cartoline", make<cartoline::CartolineWindow>},
    {"conquer", make<conquer::ConquerWindow>,
     [](QWidget& w) {
         auto& board = static_cast<conquer::ConquerWindow&>(w);
         for (const char* name : {"DEFAULT.cma", "DEFAULT.png"})
             fs::copy_file(fs::path(CONQUER_DATA) / name, platform::currentFolder() / name);
         // The options come first; the game begins, its start prompt
         // waiting for a click on the message line.
         QTimer::singleShot(0, &board, [&board] {
             if (conquer::OptionsWindow* options = board.optionsWindow())
                 options->action(QStringLiteral("Begin Game"))->trigger();
             QTimer::singleShot(0, &board, [&board] { QTest::mouseClick(board.messageLabel(), Qt::LeftButton); });
         });
         board.startUp();
     }},
    {"Gridler1", make<CrosswordWindow>},
    {"Sumcraft", make<SumWindow>},
    {"maze", make<MazeWindow>},
    {"Tallyboard", make<TallyWindow>},
    {"Spinnel", make<spinnel::SpinnelWindow>},
    {"Solotap", make<SoloWindow>},
    {"vora", make<vora::VoraWindow>},
    {"Linkweave", make<linkweave::LinkweaveWindow>},
    {"Diamonds", make<diamonds::DiamondsWindow>},
    {"Sixlock", make<sixlock::SixlockWindow>},
    {"Sudoku", make<SudokuWindow>},
    {"Blankfill", make<BlankfillWindow>},
    {"Lettrix", make<LettrixWindow>},
    {"Versewright", make<VersewrightWindow>},
    {"Lexiforge", make<LexiforgeWindow>},
    {"Huntlet2", make<HuntletWindow>},
    {"Topic", make<TopicWindow>},
};

// The program's own window: the viewer's stands inside its holder.
QWidget& programWindow(QWidget& made)
{
    if (auto* v = dynamic_cast<ViewerWindow*>(&made))
        return v->window();
    return made;
}

QString describe(const QWidget* w)
{
    if (!w)
        return QStringLiteral("nothing");
    QString text = QString::fromUtf8(w->metaObject()->className());
    if (!w->objectName().isEmpty())
        text += QLatin1Char(' ') + w->objectName();
    if (const auto* b = qobject_cast<const QAbstractButton*>(w); b && !b->text().isEmpty())
        text += QStringLiteral(" \"%1\"").arg(b->text());
    return text;
}

// A control Tab can give the focus to, as Qt's own walk picks them.
bool takesTabFocus(const QWidget* w, const QWidget& top)
{
    return w != &top && w->window() == &top && (w->focusPolicy() & Qt::TabFocus) == Qt::TabFocus &&
           w->isVisibleTo(&top) && w->isEnabled() && !w->focusProxy();
}

// The controls of `top` that Tab can give the focus to, in the focus chain's order.
QList<QWidget*> tabControls(QWidget& top)
{
    QList<QWidget*> out;
    for (QWidget* w = top.nextInFocusChain(); w && w != &top; w = w->nextInFocusChain())
        if (takesTabFocus(w, top))
            out << w;
    return out;
}

// Walks `top` from its first control with Tab, or Shift+Tab when not
// `forward`; what stopped the walk, empty when it came back round.
QString walk(QWidget& top, bool forward)
{
    const QList<QWidget*> controls = tabControls(top);
    if (controls.isEmpty())
        return {}; // nothing in it takes the focus: nothing to be trapped in
    controls.first()->setFocus(Qt::TabFocusReason);
    QCoreApplication::processEvents();
    QWidget* const start = QApplication::focusWidget();
    if (!start || start->window() != &top)
        return QStringLiteral("its first control %1 takes no focus").arg(describe(controls.first()));
    const QString key = forward ? QStringLiteral("Tab") : QStringLiteral("Shift+Tab");
    QSet<QWidget*> seen{start};
    QWidget* at = start;
    for (int step = 0; step < 500; ++step) {
        const auto* view = qobject_cast<const QAbstractItemView*>(at);
        const QModelIndex cell = view ? view->currentIndex() : QModelIndex();
        QTest::keyClick(at, forward ? Qt::Key_Tab : Qt::Key_Backtab, forward ? Qt::NoModifier : Qt::ShiftModifier);
        QCoreApplication::processEvents();
        QWidget* next = QApplication::focusWidget();
        if (next == at) {
            // A lone control keeps the focus, but Tab is not its key.
            if (view && view->currentIndex() != cell)
                return QStringLiteral("%1 on %2 moves its current cell").arg(key, describe(at));
            if (controls.size() > 1)
                return QStringLiteral("%1 on %2 leaves the focus there").arg(key, describe(at));
            return {};
        }
        if (next == start)
            return {};
        if (!next || next->window() != &top)
            return QStringLiteral("%1 on %2 puts the focus on %3 in another window")
                .arg(key, describe(at), describe(next));
        if (seen.contains(next))
            return QStringLiteral("%1 goes round to %2, never back to %3").arg(key, describe(next), describe(start));
        seen.insert(next);
        at = next;
    }
    return QStringLiteral("%1 never comes back round to %2").arg(key, describe(start));
}

// Both ways round `top`; the faults found.
QStringList walkBothWays(QWidget& top)
{
    top.activateWindow();
    if (!QTest::qWaitForWindowActive(&top))
        return {QStringLiteral("%1 never becomes the active window").arg(top.windowTitle())};
    QStringList faults;
    for (const bool forward : {true, false})
        if (const QString fault = walk(top, forward); !fault.isEmpty())
            faults << fault;
    return faults;
}

// The windows shown now that belong to `program`, but for itself.
QList<QWidget*> ownWindows(const QWidget& program)
{
    QList<QWidget*> out;
    for (QWidget* top : QApplication::topLevelWidgets()) {
        if (top == &program || !top->isVisible() || top->windowType() == Qt::Popup || top->windowType() == Qt::ToolTip)
            continue;
        if (testsupport::belongsTo(top, &program))
            out << top;
    }
    return out;
}

void closeWindow(QWidget* top)
{
    if (auto* dialog = qobject_cast<QDialog*>(top))
        dialog->reject();
    else
        top->close();
    QCoreApplication::processEvents();
}

// The first window the program's menus or buttons open (help, about,
// options), walked while it is up: a modal one from inside its own loop.
// Its title and faults; no title when they open none.
std::pair<QString, QStringList> walkFirstDialog(QWidget& program)
{
    for (QWidget* top : ownWindows(program))
        closeWindow(top);
    QList<QPointer<QObject>> openers;
    for (QAction* a : testsupport::openingActions(program))
        openers << a;
    for (QWidget* c : testsupport::openingControls(program))
        openers << c;
    for (const QPointer<QObject>& opener : openers) {
        if (!opener)
            continue;
        QString title;
        QStringList faults;
        QPointer<QWidget> walked;
        QTimer modals;
        modals.setInterval(5);
        QObject::connect(&modals, &QTimer::timeout, [&] {
            QWidget* modal = QApplication::activeModalWidget();
            if (!modal || walked || !testsupport::belongsTo(modal, &program))
                return;
            walked = modal;
            title = modal->windowTitle();
            faults = walkBothWays(*modal);
            closeWindow(modal);
        });
        modals.start();
        QString what;
        if (auto* a = qobject_cast<QAction*>(opener.data())) {
            what = a->text();
            a->trigger();
        } else if (auto* c = qobject_cast<QWidget*>(opener.data())) {
            what = c->objectName();
            QTest::mouseClick(c, Qt::LeftButton, {}, c->rect().center());
        }
        QCoreApplication::processEvents();
        modals.stop();
        if (!walked) {
            const QList<QWidget*> shown = ownWindows(program);
            if (shown.isEmpty())
                continue; // a box through the dialogs, or nothing: try the next item
            title = shown.first()->windowTitle();
            faults = walkBothWays(*shown.first());
            for (QWidget* top : shown)
                closeWindow(top);
        }
        return {title.isEmpty() ? what : title, faults};
    }
    return {};
}

TEST(TabWalk, TabAndShiftTabGoRoundEveryProgramWindowAndItsFirstDialog)
{
    for (const Program& p : kPrograms) {
        SCOPED_TRACE(p.name);
        platform::ScriptedDialogs dialogs;
        testsupport::WindowTestEnv env(dialogs);
        ASSERT_TRUE(env.isValid());
        const std::unique_ptr<QWidget> made = p.make();
        QWidget& w = programWindow(*made);
        w.show();
        QCoreApplication::processEvents();
        if (p.start)
            p.start(*made);
        QCoreApplication::processEvents();
        for (QWidget* top : ownWindows(w))
            closeWindow(top);
        const QStringList faults = walkBothWays(w);
        EXPECT_TRUE(faults.isEmpty()) << "main window: " << faults.join(QStringLiteral("; ")).toStdString();
        const auto [dialog, dialogFaults] = walkFirstDialog(w);
        EXPECT_TRUE(dialogFaults.isEmpty()) << dialog.toStdString() << ": "
                                            << dialogFaults.join(QStringLiteral("; ")).toStdString();
        w.hide();
    }
}

} // namespace
