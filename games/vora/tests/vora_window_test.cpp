/*
 * Drives the Vora board window through clicks, typed commands, pop-up menus and scripted dialogs,
 * and checks the game state, log, sounds and settings file that result. A test usually builds its
 * environment first, puts vora.cfg in the current directory and then creates the window, which
 * looks for that file as it is built. Starting the game or finishing a move runs the game loop
 * inside the call, up to the next human stop or the game's end, so checks can follow at once.
 * Answers to menus and dialogs must therefore be queued before the action that raises them.
 */
#include "games/vora/VoraWindow.h"

#include "controls/cellpane/Cellpane.h"
#include "controls/combolist/ComboList.h"
#include "tests/support/garbage_bytes.h"
#include "tests/support/own_files.h"
#include "tests/support/owned_windows.h"
#include "tests/support/text_fit.h"
#include "tests/support/window_test_env.h"

#include "platform/fonts.h"
#include "platform/pace.h"
#include "platform/sound.h"

#include <QApplication>
#include <QScreen>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTest>
#include <QTimer>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <random>

using namespace vora;

namespace {

// Seat kinds, as the settings file writes them.
constexpr PlayerKind H = PlayerKind::Human;
constexpr PlayerKind C = PlayerKind::Computer;

// The shipped settings file, with the pause between computer moves set to
// none: tests that want a pause set it themselves.
void copyCfg()
{
    // The data folder comes from the environment; without the variable the path is taken from the
    // current directory.
    const char* root = std::getenv("SUITE_TEST_DATA");
    auto bytes = platform::readBytes(std::filesystem::path(root ? root : ".") / "data" / "vora.cfg");
    // An ASSERT here leaves this helper but not the test that called it. The test then stops at
    // its own check that the window is ready.
    ASSERT_TRUE(bytes);
    // Swaps the text of the first line and keeps its line break, since find gives the offset of
    // the break and so the length to replace. The lines below stay as shipped, which the test of
    // the written settings relies on.
    bytes->replace(0, bytes->find("\r\n"), "\"Speed Factor\",30,1");
    ASSERT_TRUE(platform::writeAtomic(std::filesystem::current_path() / "vora.cfg", *bytes));
}

// Scripted dice for the window's game.
struct Dice6 {
    // Faces come out in a circle: {6, 3} gives 6, 3, 6, 3 and so on, whichever seat throws. The
    // list must not be empty, because its size is the divisor. A new list put in later goes on
    // from the old count, not from its first face.
    std::vector<int> draws;
    std::size_t next = 0;
    int operator()() { return draws[next++ % draws.size()]; }
};

// Enters a command as a user would, ending with Return. The key event is delivered before keyClick
// returns, so whatever the command sets off, a run of the game loop included, has happened when
// this returns.
void type(QLineEdit* line, const QString& text)
{
    line->clear();
    line->setText(text);
    QTest::keyClick(line, Qt::Key_Return);
}

} // namespace

TEST(VoraWindow, MissingSettingsFileIsReportedNotCrashed)
{
    // No settings file is copied here, so the window is built without one.
    testsupport::WindowTestEnv env;
    VoraWindow w;
    EXPECT_FALSE(w.ready());
    // Exactly one box may appear. This is an ASSERT because the next line indexes the list.
    ASSERT_EQ(env.dialogs().asked().size(), 1u);
    EXPECT_TRUE(env.dialogs().asked()[0].text.contains("vora.cfg"));
    EXPECT_TRUE(testsupport::strayQuestions(env.dialogs(), w).isEmpty()) << "the box is the board's own";
}

TEST(VoraWindow, TheWindowNeverShrinksBelowTheBoardAndPanels)
{
    testsupport::WindowTestEnv env;
    copyCfg();
    VoraWindow w;
    ASSERT_TRUE(w.ready());
    w.show();
    // Asks for far less room than the board needs, so the window's minimum size has to hold
    // against the request.
    w.resize(120, 90);
    for (const QGroupBox* part : w.findChildren<QGroupBox*>(Qt::FindDirectChildrenOnly)) {
        if (!part->isVisible())
            continue;
        // Panel positions are brought into the window's coordinates, so that containment in the
        // window's own rectangle can be tested.
        const QRect placed(part->mapTo(&w, QPoint()), part->size());
        EXPECT_TRUE(w.rect().contains(placed)) << part->title().toStdString() << " at " << placed.x() << ","
                                               << placed.y() << " " << placed.width() << "x" << placed.height()
                                               << " in " << w.width() << "x" << w.height();
    }
    // Without a panel the loop would check nothing and the test would still pass, so at least one
    // has to exist.
    EXPECT_GT(w.findChildren<QGroupBox*>(Qt::FindDirectChildrenOnly).size(), 0);
}

TEST(VoraWindow, ASettingsFileThatIsThereButUnusableSaysWhatIsWrongAndIsLeft)
{
    struct Case {
        const char* what;
        bool folder;
        std::string bytes;
        const char* reason;
    };
    // Three ways a path can exist and still give no settings. The message has to name the matching
    // reason, so the cases also tell the three texts apart.
    const Case cases[] = {
        {"garbage", false, testsupport::garbageBytes(300), "it holds "},
        {"empty", false, "", "it is empty"},
        {"folder", true, "", "a folder stands in its place"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The environment and its dialogs are made anew for each case, so the count of one message
        // below belongs to this case alone.
        testsupport::WindowTestEnv env;
        const auto cfg = std::filesystem::current_path() / "vora.cfg";
        if (c.folder)
            std::filesystem::create_directory(cfg);
        else
            ASSERT_TRUE(platform::writeAtomic(cfg, c.bytes));
        {
            // The inner block destroys the window before the file is looked at, so something
            // written while closing would show up as well.
            VoraWindow w;
            EXPECT_FALSE(w.ready());
        }
        ASSERT_EQ(env.dialogs().messageTexts().size(), 1);
        const QString text = env.dialogs().messageTexts()[0];
        EXPECT_TRUE(text.contains(c.reason)) << text.toStdString();
        // The file or folder is there, so a message calling it missing would mislead the user.
        EXPECT_FALSE(text.contains("missing")) << text.toStdString();
        EXPECT_TRUE(testsupport::printableMessage(text.toStdString())) << text.toStdString();
        if (c.folder) {
            // A folder has no bytes to compare, so it is enough that it still stands there as a
            // folder.
            EXPECT_TRUE(std::filesystem::is_directory(cfg));
        } else {
            EXPECT_EQ(platform::readBytes(cfg), c.bytes) << "left as it is";
        }
    }
}

TEST(VoraWindow, HumanMovesByClicksAndTypingAndAutoMove)
{
    testsupport::WindowTestEnv env;
    copyCfg();
    VoraWindow w;
    ASSERT_TRUE(w.ready());
    w.show();
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    // The frame, title bar included, is what is centred. The checks below allow two pixels either
    // way for rounding.
    const QPoint off = w.frameGeometry().center() - screen.center();
    EXPECT_LE(std::abs(off.x()), 2) << "centred on the screen";
    EXPECT_LE(std::abs(off.y()), 2) << "centred on the screen";
    Game& g = w.game();
    // Humans sit at seats 0 and 2 with computers between them, so the loop must play a computer's
    // turn before it stops again.
    g.setKinds({H, C, H, C});
    // A six is followed by another throw in the same turn, so these two faces make one turn of 9.
    // That takes a piece from the yard to position 4: the six brings it out at position 1 and the
    // 3 moves it on.
    Dice6 dice{{6, 3}};
    // The source refers to dice rather than holding a copy, so changing dice.draws later changes
    // the throws still to come.
    g.setDieSource([&] { return dice(); });
    w.runCommand(VoraWindow::Command::Start);
    ASSERT_TRUE(g.humanCanAct());
    EXPECT_EQ(g.currentPlayer(), 0);
    EXPECT_TRUE(w.commandLine()->text().startsWith(">Take your turn"));
    // Click piece 1 in its yard: its first option is the whole 9.
    w.squareReleased(76, 1);
    ASSERT_TRUE(w.stepMarker()->isVisible());
    // Captions on the step marker have a plus sign and two digits, so 9 reads +09.
    EXPECT_EQ(w.stepMarker()->Caption(), "+09");
    w.stepMarkerReleased(2);
    EXPECT_EQ(g.board().position(0, 0), 4);
    // A piece out on the track is shown with a leading space before its number, while in the yard
    // the number stands alone.
    EXPECT_EQ(w.square(4)->Caption(), " 1");
    // The loop ran seat 1 (computer) and stopped for seat 2.
    ASSERT_TRUE(g.humanCanAct());
    EXPECT_EQ(g.currentPlayer(), 2);
    // Seat 2 has already thrown its 6 and 3 when the loop stops, so the new faces count for later
    // turns. The 9 typed below is still valid.
    dice.draws = {6, 2};
    type(w.commandLine(), "2=7"); // no such option for this throw: nothing happens
    type(w.commandLine(), "5=1"); // no piece 5
    // Yard squares are numbered from 76, four to a seat, so piece 2 of seat 2 waits at 76 + 4 * 2
    // + 1 = 85. Typed piece numbers start at 1, while seats and pieces in the calls start at 0.
    EXPECT_EQ(g.board().position(2, 1), 85);
    EXPECT_EQ(g.currentPlayer(), 2);
    type(w.commandLine(), "2=9");
    EXPECT_EQ(g.board().position(2, 1), 4) << "seat 2 took 9 with piece 2";
    ASSERT_EQ(g.currentPlayer(), 0);
    // The letter A alone lets the program choose the move for the human. The turn must then have
    // passed on from seat 0.
    type(w.commandLine(), "A");
    EXPECT_NE(g.currentPlayer(), 0);
    EXPECT_TRUE(w.movesLog()->isVisible());
    EXPECT_THAT(testsupport::cutTexts(&w), ::testing::IsEmpty());
}

// Input can reach the window while a computer seat is pausing, because the pause keeps handling
// events. This test sends a typed move, an automatic move and a click during such a pause and
// expects the game to stay as it was.
TEST(VoraWindow, TypedMoveDuringAComputerPauseIsRefused)
{
    testsupport::WindowTestEnv env;
    copyCfg();
    VoraWindow w;
    ASSERT_TRUE(w.ready());
    w.show();
    Game& g = w.game();
    g.setKinds({C, H, C, C});
    // The copied settings ask for no pause, so the speed has to be lowered here to make a gap in
    // which the timer can fire.
    g.setSpeed(29); // half a second between computer moves
    Dice6 dice{{6, 3}};
    g.setDieSource([&] { return dice(); });
    std::string seen;
    int tries = 0;
    // While seat 0's pause runs, type a move and "A" for the human seat.
    QTimer::singleShot(100, &w, [&] {
        ++tries;
        // The saved form of the game serves as a snapshot of its state. It is taken inside the
        // pause, just before the input, so that what the loop did earlier does not count as a
        // change.
        seen = g.savedGameBytes();
        type(w.commandLine(), "1=9");
        type(w.commandLine(), "A");
        // Square 80 is the yard place of seat 1's first piece: the same human seat is tried with
        // the mouse as well.
        w.squareReleased(80, 2);
        EXPECT_EQ(g.savedGameBytes(), seen);
        EXPECT_TRUE(g.running());
    });
    // This call stays in the game loop through seat 0's pause, and the single-shot timer above
    // fires within it.
    w.runCommand(VoraWindow::Command::Start);
    // Shows that the timer did fire during the call. Without this the test could pass with the
    // input not sent at all.
    EXPECT_EQ(tries, 1);
    ASSERT_TRUE(g.humanCanAct());
    EXPECT_EQ(g.currentPlayer(), 1);
    EXPECT_EQ(g.board().positionsText(1), "80,81,82,83") << "nothing of seat 1 moved during seat 0's turn";
}

// Saves during a human's turn, has a damaged file refused and then loads the good one. Saving
// asked for in the middle of a turn is only noted at first; the file is written once the turn is
// complete.
TEST(VoraWindow, SaveAndLoadThroughTheDialogs)
{
    platform::ScriptedDialogs dialogs;
    testsupport::WindowTestEnv env(dialogs);
    copyCfg();
    VoraWindow w;
    ASSERT_TRUE(w.ready());
    w.show();
    Game& g = w.game();
    g.setKinds({H, C, C, C});
    Dice6 dice{{6, 3, 5, 2, 4, 6, 1, 3, 2, 6, 5}};
    g.setDieSource([&] { return dice(); });
    w.runCommand(VoraWindow::Command::Start);
    ASSERT_TRUE(g.humanCanAct());
    dialogs.answerMessage(platform::MsgResult::Ok); // "Game will be saved ..."
    w.runCommand(VoraWindow::Command::SaveGame);
    // The request is still waiting, because the human has yet to move.
    EXPECT_TRUE(g.pending(Request::Save));
    const QString path = QDir::current().filePath("game");
    // The path is queued after the save command but before the move, as the file dialog comes up
    // when the loop carries out the request. The name has no ending: the window adds .lud itself.
    dialogs.answerFile(path);
    type(w.commandLine(), "1=9"); // the turn completes, the loop saves
    ASSERT_TRUE(QFile::exists(path + ".lud"));
    const auto saved = platform::readBytes((path + ".lud").toStdString());
    ASSERT_TRUE(saved);
    // Seat 0 after its move: piece 1 at position 4, written with two digits, and the other three
    // still on yard squares 77 to 79.
    EXPECT_NE(saved->find("\"04,77,78,79\""), std::string::npos);

    // A damaged file is refused and changes nothing.
    const QString bad = QDir::current().filePath("bad.lud");
    // Two short lines are far from a whole game, so loading has to fail after the file was opened
    // and read.
    ASSERT_TRUE(platform::writeAtomic(bad.toStdString(), "0\r\n30,1\r\n"));
    const std::string before = g.savedGameBytes();
    // Two answers are needed, one to choose the file and one to close the message that refuses it.
    dialogs.answerFile(bad);
    dialogs.answerMessage(platform::MsgResult::Ok);
    w.runCommand(VoraWindow::Command::LoadGame);
    EXPECT_EQ(g.savedGameBytes(), before);
    EXPECT_TRUE(dialogs.messageTexts().last().contains("cannot be loaded"));

    // The good one loads and the game goes on.
    dialogs.answerFile(path + ".lud");
    dialogs.answerMessage(platform::MsgResult::Ok); // "Start loaded game ?"
    w.runCommand(VoraWindow::Command::LoadGame);
    EXPECT_EQ(g.board().position(0, 0), 4);
    EXPECT_TRUE(dialogs.messageTexts().last().contains("Start loaded game"));
}

namespace {

// Dice scripted per seat: each seat draws from its own list, the last face
// repeating once the list runs out.
struct SeatDice {
    const Game* game = nullptr;
    // One list for each seat makes a seat's throws independent of how many throws the others take.
    // With {3, 2} a seat throws 3 in its first turn and 2 from then on, while {1} keeps a seat
    // without the six it needs to leave the yard.
    std::array<std::vector<int>, kSeats> faces;
    std::array<std::size_t, kSeats> next{};
    int operator()()
    {
        // The current player is -1 while no game runs, which must not be used as an index; such a
        // throw is taken from seat 0's list.
        const int s = std::max(0, game->currentPlayer());
        const auto& f = faces[s];
        if (f.empty())
            return 1;
        // The counter may run past the end of the list; the smaller of it and the last index is
        // used. For two faces the indexes are 0, 1, 1, 1 and so on.
        return f[std::min(next[s]++, f.size() - 1)];
    }
};

// Copies the log from its first line to its newest, so last() on the result is the latest message
// and a copy kept aside does not change when the log does.
QStringList logLines(const VoraWindow& w)
{
    QStringList out;
    for (int i = 0; i < w.movesLog()->ListCount(); ++i)
        out << w.movesLog()->List(i);
    return out;
}

// What a pop-up menu listed: every item's caption, and the disabled ones.
struct MenuSeen {
    // Filled while the menu is open, so the object handed to answerNextMenu has to live until the
    // click that opens the menu has returned.
    QStringList items;
    QStringList disabled;
};

// Answers the next pop-up menu as a user would: a click on the item with
// this caption (then Escape if the menu is still open, as after a click on a
// disabled item), or Escape alone for an empty caption.
void answerNextMenu(const QString& caption, MenuSeen* seen = nullptr)
{
    // Call this before the click that opens the menu. That click does not return while the menu is
    // open, so the answer has to come from a timer that fires inside the menu's own event
    // handling.
    auto* poll = new QTimer;
    // The count is shared through a pointer because the lambda's own captures are read-only.
    auto tries = std::make_shared<int>(0);
    QObject::connect(poll, &QTimer::timeout, poll, [poll, caption, seen, tries] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        // Ticks are counted only while no menu is visible. After 400 of them at 5 ms, about two
        // seconds, the waiting is given up, so a menu that fails to open ends in a failed check
        // and not in an endless timer.
        if ((!menu || !menu->isVisible()) && ++*tries < 400)
            return;
        // Stopped before the click, since choosing an item may handle further events and the timer
        // would otherwise fire again. Deletion is put off because this code runs from the timer's
        // own signal.
        poll->stop();
        poll->deleteLater();
        if (!menu)
            return;
        QAction* pick = nullptr;
        for (QAction* a : menu->actions()) {
            if (a->isSeparator())
                continue;
            // Items are recorded before the menu is answered, as the captions may change with the
            // choice.
            if (seen) {
                seen->items << a->text();
                if (!a->isEnabled())
                    seen->disabled << a->text();
            }
            if (!caption.isEmpty() && a->text() == caption)
                pick = a;
        }
        if (pick)
            QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(pick).center());
        // A click on a disabled item leaves the menu open. Escape has to close it then, or the
        // click that opened it would not return.
        if (menu->isVisible())
            QTest::keyClick(menu, Qt::Key_Escape);
    });
    poll->start(5);
}

// Puts the steady clock back when a test that moved time by hand ends.
struct ClockGuard {
    // Declare the guard after the clock it installs. Locals go in reverse order, so the guard
    // takes the clock out of use before the clock itself is destroyed.
    explicit ClockGuard(platform::Clock& c) { platform::setClock(&c); }
    ~ClockGuard() { platform::setClock(nullptr); }
};

// Sounds are recorded with the path they were played from; comparing bare file names keeps the
// tests free of the folder.
QString wavName(const QString& path) { return QFileInfo(path).fileName(); }

QStringList wavNames(const platform::RecordingSoundPlayer& sounds)
{
    QStringList out;
    for (const QString& p : sounds.played())
        out << wavName(p);
    return out;
}

} // namespace

// A whole capture by mouse: choose the piece, see where it would land, play the move, and find the
// other piece back in its yard. Board, captions, pictures, log and sound must agree about it.
TEST(VoraWindow, HumanCaptureByClicksSendsThePieceHomeToItsYard)
{
    platform::RecordingSoundPlayer sounds;
    platform::ScopedSoundPlayer player(sounds);
    testsupport::WindowTestEnv env;
    copyCfg();
    VoraWindow w;
    ASSERT_TRUE(w.ready());
    w.show();
    Game& g = w.game();
    g.setKinds({H, C, C, C});
    // Seat 0's piece 1 twenty steps out, seat 1's piece 1 three squares ahead of it.
    g.placePiece(0, 0, 20);
    // The throw will be a 3, so the target is position 20 + 3 = 23 as seat 0 counts.
    const int from = squareOfPosition(0, 20), onto = squareOfPosition(0, 23);
    int theirs = 0;
    // Positions are counted from each seat's own start, so seat 1 has another number for the same
    // square. The loop tries 1 to 51 and stops at the first match; 0 means none was found and
    // fails the test below.
    for (int p = 1; p <= 51 && !theirs; ++p)
        if (squareOfPosition(1, p) == onto)
            theirs = p;
    ASSERT_GT(theirs, 0);
    g.placePiece(1, 0, theirs);
    SeatDice dice{&g, {{{3, 2}, {1}, {1}, {1}}}};
    g.setDieSource([&] { return dice(); });

    answerNextMenu(QStringLiteral("Start game"));
    testsupport::click(w.startBox());
    ASSERT_TRUE(g.humanCanAct());
    ASSERT_EQ(g.currentPlayer(), 0);
    EXPECT_EQ(w.square(onto)->Caption(), " 1");
    // Pictures of both seats are taken from squares 77 and 81, where their second pieces wait,
    // because the first pieces are out on the track.
    const QImage mine = w.square(77)->Picture(), theirsPic = w.square(81)->Picture();
    // If the two pictures were alike, the later comparisons could not tell whose piece stands on
    // the square.
    ASSERT_NE(mine, theirsPic);
    EXPECT_EQ(w.square(onto)->Picture(), theirsPic);

    testsupport::click(w.square(from));
    ASSERT_TRUE(w.stepMarker()->isVisible());
    EXPECT_EQ(w.stepMarker()->Caption(), "+03");
    EXPECT_LE(testsupport::captionOffCentre(w.stepMarker()), 1);
    // The step marker covers the piece that will move, and the target marker the square it would
    // reach.
    EXPECT_EQ(w.stepMarker()->geometry(), w.square(from)->geometry());
    ASSERT_TRUE(w.targetMarker()->isVisible());
    EXPECT_EQ(w.targetMarker()->geometry(), w.square(onto)->geometry());

    // Forgets the sounds of the start, so that the capture sound found at the end must come from
    // this move.
    sounds.clear();
    // The left click on the piece only offered the move. The right click on the marker plays it
    // and runs the loop on through the three computers.
    testsupport::click(w.stepMarker(), Qt::RightButton);
    // Seats 1 to 3 threw no six and the loop stopped for seat 0 again.
    ASSERT_TRUE(g.humanCanAct());
    EXPECT_EQ(g.currentPlayer(), 0);
    EXPECT_FALSE(w.stepMarker()->isVisible());
    EXPECT_FALSE(w.targetMarker()->isVisible());
    EXPECT_EQ(g.board().position(0, 0), 23);
    // Seat 1's yard starts at 76 + 4 = 80, the square whose caption is checked further down.
    EXPECT_EQ(g.board().position(1, 0), yardSquare(1, 0));
    EXPECT_EQ(w.square(onto)->Caption(), " 1");
    EXPECT_EQ(w.square(onto)->Picture(), mine);
    EXPECT_TRUE(w.square(from)->Caption().isEmpty());
    EXPECT_TRUE(w.square(from)->Picture().isNull());
    EXPECT_EQ(w.square(80)->Caption(), "1") << "the captured piece is back in its yard";
    EXPECT_LE(testsupport::captionOffCentre(w.square(80)), 1);
    EXPECT_LE(testsupport::captionOffCentre(w.square(onto)), 1);
    EXPECT_EQ(w.square(80)->Picture(), theirsPic);
    const QStringList lines = logLines(w);
    // The removal must follow its own move directly in the log, so the place of the move line is
    // looked up first. Players and pieces are numbered from 1 in these texts.
    const qsizetype moved = lines.indexOf("Move piece 1 by 3");
    ASSERT_GE(moved, 0) << lines.join('|').toStdString();
    EXPECT_EQ(lines.value(moved + 1), "Removed player 2 piece 1");
    EXPECT_TRUE(wavNames(sounds).contains("ludcap.wav"));
}

// Step counts that no int can hold must be turned down before they are converted, with one error
// sound and no change to the game.
TEST(VoraWindow, ATypedStepCountBeyondAnIntIsRefusedWithTheErrorSound)
{
    platform::RecordingSoundPlayer sounds;
    platform::ScopedSoundPlayer player(sounds);
    testsupport::WindowTestEnv env;
    copyCfg();
    VoraWindow w;
    ASSERT_TRUE(w.ready());
    w.show();
    Game& g = w.game();
    g.setKinds({H, C, H, C});
    Dice6 dice{{6, 3}};
    g.setDieSource([&] { return dice(); });
    w.runCommand(VoraWindow::Command::Start);
    ASSERT_TRUE(g.humanCanAct());
    ASSERT_EQ(g.currentPlayer(), 0);
    const std::string before = g.savedGameBytes();
    // The three texts leave the int range in different ways: 99999999999 is above 2147483647, -3e9
    // is below -2147483648, and 1e300 fits a double but is far beyond both. The second one also
    // uses a comma between piece and count.
    for (const char* typed : {"1=99999999999", "1,-3e9", "1=1e300"}) {
        // Cleared for each text, because the comparison below asks for exactly one sound.
        sounds.clear();
        type(w.commandLine(), typed);
        EXPECT_EQ(wavNames(sounds), QStringList{"cnqerr2.wav"}) << typed;
        EXPECT_EQ(g.savedGameBytes(), before) << typed;
        EXPECT_TRUE(g.humanCanAct()) << typed;
    }
    // A count that fits but matches no option still does nothing, silently.
    sounds.clear();
    // The largest int is still a readable number, so it counts as a move that is not on offer
    // rather than as a mistake in the typing.
    type(w.commandLine(), "1=2147483647");
    EXPECT_TRUE(sounds.played().isEmpty());
    EXPECT_EQ(g.savedGameBytes(), before);
    type(w.commandLine(), "1=9");
    EXPECT_EQ(g.board().position(0, 0), 4) << "piece 1 took the whole 9";
    // Refused input did not use up the turn: the valid move was accepted, seat 1 played, and seat
    // 2 is the next human.
    EXPECT_EQ(g.currentPlayer(), 2);
}

TEST(VoraWindow, ABlockShowsBothPieceNumbersCentred)
{
    testsupport::WindowTestEnv env;
    copyCfg();
    VoraWindow w;
    ASSERT_TRUE(w.ready());
    w.show();
    Game& g = w.game();
    g.setKinds({H, C, C, C});
    g.placePiece(0, 0, 20);
    // Three squares behind piece 1, so the first throw of 3 brings piece 2 onto the same square:
    // 17 + 3 = 20.
    g.placePiece(0, 1, 17);
    SeatDice dice{&g, {{{3, 2}, {1}, {1}, {1}}}};
    g.setDieSource([&] { return dice(); });
    w.runCommand(VoraWindow::Command::Start);
    ASSERT_TRUE(g.humanCanAct());
    const int block = squareOfPosition(0, 20);
    EXPECT_EQ(w.square(block)->Caption(), " 1");
    testsupport::click(w.square(squareOfPosition(0, 17)));
    ASSERT_EQ(w.stepMarker()->Caption(), "+03");
    testsupport::click(w.stepMarker(), Qt::RightButton);
    ASSERT_EQ(g.board().count(block), 2);
    // Each number on the square comes with a space before it, so the caption grows from two to
    // four characters and has to be placed afresh.
    EXPECT_EQ(w.square(block)->Caption(), " 1 2");
    EXPECT_LE(testsupport::captionOffCentre(w.square(block)), 1) << "the longer caption is centred again";
    EXPECT_THAT(testsupport::cutTexts(&w), ::testing::IsEmpty());
}

// Items in this menu show the seat's present state, and clicking one switches it to the opposite.
// The test goes through pause and type both ways and checks the state and the log after each step.
TEST(VoraWindow, PlayerOptionsMenuShowsTheSeatAndSwitchesTypeAndPause)
{
    testsupport::WindowTestEnv env;
    copyCfg();
    VoraWindow w;
    ASSERT_TRUE(w.ready());
    w.show();
    Game& g = w.game();
    // No kinds are set by the test, so these are the ones read from the settings file.
    ASSERT_EQ(g.kinds(), (std::array<PlayerKind, kSeats>{H, C, C, C}));

    MenuSeen human;
    answerNextMenu(QString(), &human);
    testsupport::click(w.optionsBox(0));
    EXPECT_EQ(human.items, (QStringList{"Human", "Playing", "Not paused", "Cancel"}));
    EXPECT_EQ(human.disabled, QStringList{"Not paused"}) << "a human seat cannot be paused";
    // The item is disabled, so the click must leave the pause off and write nothing in the log.
    answerNextMenu(QStringLiteral("Not paused"));
    testsupport::click(w.optionsBox(0));
    EXPECT_EQ(g.paused(0), 0);
    EXPECT_EQ(w.movesLog()->ListCount(), 0);

    MenuSeen computer;
    // For a computer seat the same item is enabled. The caption names the state before the click,
    // so choosing Not paused turns the pause on.
    answerNextMenu(QStringLiteral("Not paused"), &computer);
    testsupport::click(w.optionsBox(1));
    EXPECT_EQ(computer.items, (QStringList{"Computer", "Playing", "Not paused", "Cancel"}));
    EXPECT_TRUE(computer.disabled.isEmpty());
    EXPECT_EQ(g.paused(1), 1);
    EXPECT_TRUE(w.movesLog()->isVisible()) << "a status line shows the hidden log";
    EXPECT_EQ(logLines(w).value(0), "PAUSE ON");
    MenuSeen pausedSeen;
    answerNextMenu(QStringLiteral("Paused"), &pausedSeen);
    testsupport::click(w.optionsBox(1));
    EXPECT_TRUE(pausedSeen.items.contains("Paused"));
    EXPECT_EQ(g.paused(1), 0);
    EXPECT_EQ(logLines(w).last(), "NO PAUSE");

    // Choosing Computer hands the seat to a human, and choosing Human a few lines down gives it
    // back.
    answerNextMenu(QStringLiteral("Computer"));
    testsupport::click(w.optionsBox(1));
    EXPECT_EQ(g.kind(1), H);
    EXPECT_EQ(logLines(w).last(), "set to HUMAN");
    answerNextMenu(QStringLiteral("Human"));
    testsupport::click(w.optionsBox(1));
    EXPECT_EQ(g.kind(1), C);
    EXPECT_EQ(logLines(w).last(), "set to COMPUTER");

    // Cancel, and Escape, change nothing.
    const std::string before = g.savedGameBytes();
    const int lines = w.movesLog()->ListCount();
    answerNextMenu(QStringLiteral("Cancel"));
    testsupport::click(w.optionsBox(2));
    answerNextMenu(QString());
    testsupport::click(w.optionsBox(3));
    EXPECT_EQ(g.savedGameBytes(), before);
    EXPECT_EQ(w.movesLog()->ListCount(), lines);
}

TEST(VoraWindow, TypePictureFollowsTheOptionsMenu)
{
    testsupport::WindowTestEnv env;
    copyCfg();
    VoraWindow w;
    ASSERT_TRUE(w.ready());
    w.show();
    Cellpane* pic = w.typePicture(1);
    EXPECT_EQ(pic->ToolTipText(), "Computer to play for this Player");
    const QImage computerPic = pic->Picture();
    answerNextMenu(QStringLiteral("Computer"));
    testsupport::click(w.optionsBox(1));
    EXPECT_EQ(pic->ToolTipText(), "Human to play for this Player");
    // The tooltip and the picture are checked separately, as one could follow the change without
    // the other.
    EXPECT_NE(pic->Picture(), computerPic);
}

// Seat 0 has thrown and is waiting when its type changes. The computer has to use that throw, not
// make a new one, and the loop then goes on to the next human.
TEST(VoraWindow, SwitchingTheHumanWhoseTurnItIsLetsTheComputerPlayTheThrow)
{
    testsupport::WindowTestEnv env;
    copyCfg();
    VoraWindow w;
    ASSERT_TRUE(w.ready());
    w.show();
    Game& g = w.game();
    g.setKinds({H, H, C, C});
    // Both human seats open with 6 and 3, worth 9, which takes a piece from the yard to position
    // 4.
    SeatDice dice{&g, {{{6, 3}, {6, 3}, {1}, {1}}}};
    g.setDieSource([&] { return dice(); });
    w.runCommand(VoraWindow::Command::Start);
    ASSERT_TRUE(g.humanCanAct());
    ASSERT_EQ(g.currentPlayer(), 0);
    answerNextMenu(QStringLiteral("Human"));
    testsupport::click(w.optionsBox(0));
    EXPECT_EQ(g.kind(0), C);
    int out = 0;
    // The computer is free to choose the piece, so the pieces at position 4 are counted instead of
    // looking at one of them.
    for (int k = 0; k < kPieces; ++k)
        out += g.board().position(0, k) == 4;
    EXPECT_EQ(out, 1) << "the computer played the whole 6 and 3 of seat 0";
    const QStringList lines = logLines(w);
    const qsizetype set = lines.indexOf("set to COMPUTER");
    ASSERT_GE(set, 0);
    // The move must come straight after the change of type in the log, which shows that no other
    // throw was made in between.
    EXPECT_TRUE(lines.value(set + 1).startsWith("Open piece ")) << lines.join('|').toStdString();
    // The loop went on and stopped for the next human.
    ASSERT_TRUE(g.humanCanAct());
    EXPECT_EQ(g.currentPlayer(), 1);
    EXPECT_TRUE(w.commandLine()->text().startsWith(">Take your turn"));
}

// Removing a seat asks first and hides its panel at once, but its pieces go only when its turn
// comes round. With two seats left a further removal is refused, and a removed seat can be brought
// back.
TEST(VoraWindow, RemovedSeatLeavesAtItsTurnAndOnlyTwoSeatsAlwaysStay)
{
    platform::RecordingSoundPlayer sounds;
    platform::ScopedSoundPlayer player(sounds);
    platform::ScriptedDialogs dialogs;
    testsupport::WindowTestEnv env(dialogs);
    copyCfg();
    VoraWindow w;
    ASSERT_TRUE(w.ready());
    w.show();
    Game& g = w.game();
    g.placePiece(2, 0, 20);
    const int seat2Square = squareOfPosition(2, 20);
    // Seat 0 needs its 9 to move. Its next throw is a 2, which stops the loop again when the turn
    // comes back to it.
    SeatDice dice{&g, {{{6, 3, 2}, {1}, {1}, {1}}}};
    g.setDieSource([&] { return dice(); });
    w.runCommand(VoraWindow::Command::Start);
    ASSERT_TRUE(g.humanCanAct());

    dialogs.answerMessage(platform::MsgResult::No);
    answerNextMenu(QStringLiteral("Playing"));
    testsupport::click(w.optionsBox(2));
    EXPECT_EQ(dialogs.messageTexts().last(), "Remove Player 3 ?");
    EXPECT_EQ(g.enabled(2), 1) << "No keeps the seat";

    dialogs.answerMessage(platform::MsgResult::Yes);
    answerNextMenu(QStringLiteral("Playing"));
    testsupport::click(w.optionsBox(2));
    EXPECT_EQ(g.enabled(2), 0);
    EXPECT_FALSE(w.infoFrame(2)->isVisible());
    EXPECT_EQ(logLines(w).last(), "DISABLED");
    EXPECT_TRUE(wavNames(sounds).contains("ludcap.wav"));
    EXPECT_EQ(w.square(seat2Square)->Caption(), " 1") << "its pieces stay until its turn";

    // The human's move runs the loop; seat 2's turn takes its pieces off.
    type(w.commandLine(), "1=9");
    ASSERT_TRUE(g.humanCanAct());
    EXPECT_EQ(g.currentPlayer(), 0);
    EXPECT_EQ(g.board().position(2, 0), yardSquare(2, 0));
    EXPECT_TRUE(w.square(seat2Square)->Caption().isEmpty());
    for (int k = 0; k < kPieces; ++k)
        EXPECT_FALSE(w.square(yardSquare(2, k))->isVisible());

    // Takes out a second seat, leaving seats 0 and 1, the smallest number that may play.
    dialogs.answerMessage(platform::MsgResult::Yes);
    answerNextMenu(QStringLiteral("Playing"));
    testsupport::click(w.optionsBox(3));
    ASSERT_EQ(g.playersInGame(), 2);
    // The number of questions so far. It must be the same after the next click, because the
    // refusal comes with a sound and without a question.
    const auto asked = dialogs.asked().size();
    sounds.clear();
    answerNextMenu(QStringLiteral("Playing"));
    testsupport::click(w.optionsBox(1));
    EXPECT_EQ(g.enabled(1), 1) << "two seats always play";
    EXPECT_EQ(dialogs.asked().size(), asked) << "no question asked";
    EXPECT_EQ(wavNames(sounds), QStringList{"cnqerr2.wav"});

    // For a removed seat the item reads Not playing, and clicking it puts the seat back without
    // asking.
    answerNextMenu(QStringLiteral("Not playing"));
    testsupport::click(w.optionsBox(2));
    EXPECT_EQ(g.enabled(2), 1);
    EXPECT_TRUE(w.infoFrame(2)->isVisible());
    EXPECT_EQ(w.infoFrame(2)->title(), "PLAYER 3");
    EXPECT_EQ(logLines(w).last(), "ENABLED");
    for (int k = 0; k < kPieces; ++k) {
        EXPECT_TRUE(w.square(yardSquare(2, k))->isVisible());
        EXPECT_EQ(w.square(yardSquare(2, k))->Caption(), QString::number(k + 1));
    }
    EXPECT_EQ(dialogs.unexpected(), 0);
}

// With a clock moved by hand, each pause of 14.5 seconds has to end when space is pressed. The
// test reads the game clock and not the real one, so it stays quick and exact.
TEST(VoraWindow, SpaceBarEndsThePauseBetweenAutoMovesAndIsSwallowed)
{
    platform::ManualClock clock;
    ClockGuard clockGuard(clock);
    testsupport::WindowTestEnv env;
    copyCfg();
    VoraWindow w;
    ASSERT_TRUE(w.ready());
    w.show();
    Game& g = w.game();
    g.setKinds({C, H, C, C});
    w.speedBar()->setValue(1);
    // The pause is counted in half seconds and grows as the bar goes down: 30 - 1 = 29 halves,
    // shown as 14.5 seconds.
    EXPECT_EQ(g.autoPause(), 29);
    EXPECT_EQ(w.pauseLabel()->text(), " 14.5 secs");
    EXPECT_THAT(testsupport::cutTexts(&w), ::testing::IsEmpty());
    SeatDice dice{&g, {{{6, 3}, {6, 3}, {1}, {1}}}};
    g.setDieSource([&] { return dice(); });

    // Time moves a millisecond a tick. Each time a pause begins (a wait right
    // after a new log line), press space once.
    qint64 firstPress = -1;
    // The log length at the last press marks a pause as already handled. It starts at -1, which no
    // log length can equal.
    int presses = 0, pressedAtLine = -1;
    QString headBefore, headAfter, lineAfter;
    QStringList pressedAfter;
    QTimer ticker;
    QObject::connect(&ticker, &QTimer::timeout, [&] {
        const QStringList lines = logLines(w);
        // A press needs a running wait, a game under way and a log that has changed in length
        // since the last press. Without the last condition one pause could get several presses and
        // the count of three would mean nothing.
        if (w.pacer().waiting() && g.currentPlayer() >= 0 && lines.size() != pressedAtLine && !lines.isEmpty()) {
            pressedAtLine = static_cast<int>(lines.size());
            pressedAfter << lines.last();
            if (presses++ == 0) {
                firstPress = clock.nowMs();
                headBefore = w.diceHead(0)->text();
                // Puts a known text in the line: if the space got through, it would be seen as an
                // extra character after the 1.
                w.commandLine()->setText("1");
            }
            QTest::keyClick(w.commandLine(), Qt::Key_Space);
            // The count was raised above, so this is still the first press, and the effects are
            // read right after the key.
            if (presses == 1) {
                headAfter = w.diceHead(0)->text();
                lineAfter = w.commandLine()->text();
            }
            // Time stands still on a tick that presses the key, so the clock adds up only the
            // ticks without a press.
            return;
        }
        clock.advance(1);
    });
    ticker.start(1);
    // The whole run up to seat 1's turn happens inside this call, with the ticker firing during
    // its waits.
    w.runCommand(VoraWindow::Command::Start);
    ticker.stop();
    // Seat 0 pauses before its move and after the move line, seat 1 (a
    // human) before its turn.
    ASSERT_EQ(presses, 3) << pressedAfter.join('|').toStdString();
    EXPECT_TRUE(pressedAfter[0].startsWith("Dice throw")) << "the pause before the move";
    EXPECT_TRUE(QRegularExpression("^Open piece [1-4] by 9$").match(pressedAfter[1]).hasMatch())
        << "the pause after the move line: " << pressedAfter[1].toStdString();
    EXPECT_TRUE(pressedAfter[2].startsWith("Dice throw")) << "seat 1's pause before its turn";
    // One pause left to run out would alone add 14500 ms, so a total under 200 shows that the
    // presses ended them.
    EXPECT_LT(clock.nowMs() - firstPress, 200) << "a pause ran on after the space bar";
    EXPECT_EQ(headBefore, "move by");
    EXPECT_TRUE(headAfter.isEmpty());
    EXPECT_EQ(lineAfter, "1") << "the space never reaches the command line";
    ASSERT_TRUE(g.humanCanAct());
    EXPECT_EQ(g.currentPlayer(), 1);
}

// A paused computer seat prompts on the command line and waits for space or for a minute to pass.
// One wait is timed to the millisecond and the next is ended by the key.
TEST(VoraWindow, PausedComputerWaitsAMinuteAfterEachLogLineUntilSpace)
{
    platform::RecordingSoundPlayer sounds;
    platform::ScopedSoundPlayer player(sounds);
    platform::ManualClock clock;
    ClockGuard clockGuard(clock);
    testsupport::WindowTestEnv env;
    copyCfg();
    VoraWindow w;
    ASSERT_TRUE(w.ready());
    w.show();
    Game& g = w.game();
    g.setKinds({C, H, C, C});
    // The seat is paused through the menu before the start, so its very first log line already
    // leads to a wait.
    answerNextMenu(QStringLiteral("Not paused"));
    testsupport::click(w.optionsBox(0));
    ASSERT_EQ(g.paused(0), 1);
    SeatDice dice{&g, {{{6, 3}, {6, 3}, {1}, {1}}}};
    g.setDieSource([&] { return dice(); });

    // The first wait must last exactly 60000 ms of the clock; the second is
    // ended by the space bar. Outside the waits time moves 1 ms a tick.
    int stage = 0;
    bool endedEarly = false, ranOver = false;
    int staleTicks = 0;
    QString style, lineOfFirstWait, lineOfSecondWait;
    int beepsAtFirstWait = 0;
    QTimer ticker;
    QObject::connect(&ticker, &QTimer::timeout, [&] {
        // The prompt on the command line tells whether the seat is waiting at this tick.
        const bool prompt = w.commandLine()->text() == ">player paused, hit space bar to continue";
        if (!prompt) {
            // In stage 1 the clock stands one millisecond short of the minute, so a prompt that is
            // gone by now ended too soon.
            if (stage == 1)
                endedEarly = true;
            clock.advance(1);
            return;
        }
        if (stage == 0) {
            style = w.commandLine()->styleSheet();
            lineOfFirstWait = logLines(w).last();
            beepsAtFirstWait = static_cast<int>(wavNames(sounds).count("beep2.wav"));
            // The clock moves only in this handler, so no time has passed since the prompt came
            // up. The step goes to 59999 ms, and the next tick adds the last one to make 60000.
            clock.advance(59999);
            stage = 1;
        } else if (stage == 1) {
            clock.advance(1);
            // From here the prompt may still be seen for a few ticks. A changed last log line is
            // the sign that the second wait has begun.
            stage = 2;
        } else if (stage == 2 && logLines(w).last() != lineOfFirstWait) {
            lineOfSecondWait = logLines(w).last();
            QTest::keyClick(w.commandLine(), Qt::Key_Space);
            stage = 3;
        } else if (stage == 2 && ++staleTicks > 50) {
            // still the first wait after its minute: move time on to see the test end
            ranOver = true;
            // Keeps a wait that is too long from hanging the test: after 50 ticks without a new
            // line, each further tick adds a second and the overrun is reported.
            clock.advance(1000);
        }
    });
    ticker.start(1);
    w.runCommand(VoraWindow::Command::Start);
    ticker.stop();
    // Stage 3 is reached only when both waits were seen, so the flags below were really put to the
    // test.
    EXPECT_EQ(stage, 3);
    EXPECT_FALSE(endedEarly) << "the paused seat's wait ended before its minute";
    EXPECT_FALSE(ranOver) << "the paused seat's wait ran past its minute";
    EXPECT_TRUE(lineOfFirstWait.startsWith("Dice throw")) << lineOfFirstWait.toStdString();
    EXPECT_TRUE(lineOfSecondWait.startsWith("Open piece")) << lineOfSecondWait.toStdString();
    EXPECT_TRUE(style.contains(QColor(0, 0, 155).name())) << style.toStdString();
    EXPECT_EQ(beepsAtFirstWait, 1);
    // One beep for each of the two waits; the first was already counted when the prompt appeared.
    EXPECT_EQ(wavNames(sounds).count("beep2.wav"), 2);
    ASSERT_TRUE(g.humanCanAct());
    EXPECT_EQ(g.currentPlayer(), 1);

    answerNextMenu(QStringLiteral("Paused"));
    testsupport::click(w.optionsBox(0));
    EXPECT_EQ(g.paused(0), 0);
    EXPECT_EQ(logLines(w).last(), "NO PAUSE");
}

TEST(VoraWindow, RightClicksOnTheLogCycleItsFont)
{
    testsupport::WindowTestEnv env;
    copyCfg();
    VoraWindow w;
    ASSERT_TRUE(w.ready());
    w.show();
    Game& g = w.game();
    g.setKinds({H, C, C, C});
    SeatDice dice{&g, {{{6, 3}, {1}, {1}, {1}}}};
    g.setDieSource([&] { return dice(); });
    w.runCommand(VoraWindow::Command::Start);
    ASSERT_GT(w.movesLog()->ListCount(), 0);
    // The rows are drawn on an inner widget, and the mouse events have to go there and not to the
    // list as a whole.
    QWidget* rows = w.movesLog()->parts().listArea();
    ASSERT_TRUE(rows->isVisible());
    EXPECT_EQ(w.movesLog()->look().FontSize(), 8);
    QTest::mouseClick(rows, Qt::LeftButton, {}, QPoint(10, 3));
    EXPECT_EQ(w.movesLog()->look().FontSize(), 8) << "a left click keeps the size";
    const QStringList lines = logLines(w);
    // Each right click adds 3 points, and after 17 the size goes back to 8, so four clicks make a
    // full round.
    for (double size : {11.0, 14.0, 17.0, 8.0}) {
        const QImage before = w.movesLog()->parts().listAreaImage();
        QTest::mouseClick(rows, Qt::RightButton, {}, QPoint(10, 3));
        EXPECT_EQ(w.movesLog()->look().FontSize(), size);
        // The log is drawn again at once, in rows that fit the size, and keeps its lines.
        EXPECT_NE(w.movesLog()->parts().listAreaImage(), before) << size;
        const QFontMetrics metrics(platform::withPoints(w.movesLog()->font(), size));
        // The row height counts fifteen units to a pixel, so a font 20 pixels high needs a height
        // of at least 300.
        EXPECT_GE(w.movesLog()->look().RowHeight().toInt(), metrics.height() * 15) << size;
        EXPECT_EQ(logLines(w), lines);
    }
}

// With the option on, a human's throw that has a single use is played without a stop. The test
// turns it on, sees one such move made, turns it off and sees the same kind of throw wait.
TEST(VoraWindow, SingleAutoPlaysAHumansOnlyMoveUntilSwitchedOff)
{
    platform::ScriptedDialogs dialogs;
    testsupport::WindowTestEnv env(dialogs);
    copyCfg();
    VoraWindow w;
    ASSERT_TRUE(w.ready());
    w.show();
    Game& g = w.game();
    g.setKinds({H, C, C, C});
    // Seat 0's turns are 6 and 3 for 9, then 2, then 6 and 1 for 7, then 2 again. The other seats
    // throw ones and stay in their yards.
    SeatDice dice{&g, {{{6, 3, 2, 6, 1, 2}, {1}, {1}, {1}}}};
    g.setDieSource([&] { return dice(); });
    dialogs.answerMessage(platform::MsgResult::Ok);
    type(w.commandLine(), "singleauto");
    EXPECT_EQ(dialogs.messageTexts().last(), "Single moves will be automatic");
    EXPECT_TRUE(w.commandLine()->text().isEmpty());

    w.runCommand(VoraWindow::Command::Start);
    ASSERT_TRUE(g.humanCanAct());
    // The 9 could open more than one piece, so the option does not apply and the human is asked.
    ASSERT_GT(g.candidates().size(), 1u);
    type(w.commandLine(), "1=9");
    // Seat 0's next throw, a 2, had one use: it was played without a stop.
    ASSERT_TRUE(g.humanCanAct());
    EXPECT_EQ(g.currentPlayer(), 0);
    // Position 4 from the 9, then the automatic 2 makes 6. The loop stopped at the 7 that
    // followed, as its six gives other pieces a move too.
    EXPECT_EQ(g.board().position(0, 0), 6);
    EXPECT_EQ(logLines(w).count("Auto move piece 1 by 2"), 1) << logLines(w).join('|').toStdString();

    dialogs.answerMessage(platform::MsgResult::Ok);
    // The same word turns the option off again, and capital letters make no difference.
    type(w.commandLine(), "SingleAuto");
    EXPECT_EQ(dialogs.messageTexts().last(), "Single moves will not be automatic");
    type(w.commandLine(), "1=7");
    ASSERT_EQ(g.board().position(0, 0), 13);
    ASSERT_TRUE(g.humanCanAct());
    EXPECT_EQ(g.currentPlayer(), 0);
    EXPECT_EQ(g.candidates().size(), 1u) << "a single move now waits for the human";
    EXPECT_TRUE(w.commandLine()->text().startsWith(">Take your turn"));
    // Still one automatic move in the log, so the second throw of 2 was not played by the program.
    EXPECT_EQ(logLines(w).count("Auto move piece 1 by 2"), 1);
    EXPECT_EQ(dialogs.unexpected(), 0);
}

// Loads, through the dialogs, a game in which seats 1 to 3 have every piece
// home and seat 4 none out: at the next pass the places are given out and the
// game ends. Every seat plays by the computer.
void loadNearlyFinishedGame(VoraWindow& w, platform::ScriptedDialogs& dialogs, platform::MsgResult restart,
                            int speed = 30)
{
    // Works on a copy, so the window's own game changes only by the loading that is being tested.
    Game finished = w.game();
    finished.setKinds({C, C, C, C});
    finished.setSpeed(speed);
    for (int s = 0; s < 3; ++s)
        for (int k = 0; k < kPieces; ++k)
            finished.placePiece(s, k, kHome);
    finished.setCurrentPlayer(3);
    const QString path = QDir::current().filePath("end.lud");
    ASSERT_TRUE(platform::writeAtomic(path.toStdString(), finished.savedGameBytes()));
    // The answers are queued in the order the questions come: the file, the start of the loaded
    // game, then the restart at its end. The last click goes through all of them before it
    // returns.
    dialogs.answerFile(path);
    dialogs.answerMessage(platform::MsgResult::Ok); // "Start loaded game ?"
    dialogs.answerMessage(restart);                 // "Game finished, restart?"
    answerNextMenu(QStringLiteral("Load saved game"));
    testsupport::click(w.startBox());
}

TEST(VoraWindow, GameEndShowsThePlacesWholeAndYesStartsAfresh)
{
    // These dialogs call back while a message is up, the one moment when the final board can be
    // read: answering Yes clears it before the helper returns.
    testsupport::WatchingDialogs dialogs;
    testsupport::WindowTestEnv env(dialogs);
    copyCfg();
    VoraWindow w;
    ASSERT_TRUE(w.ready());
    w.show();
    Game& g = w.game();
    QStringList titles, cut, linesAtEnd;
    QString homeCaption;
    int homeOffCentre = -1;
    dialogs.onMessage = [&] {
        // The question about starting the loaded game comes while no game is running, so it is
        // passed over and the titles are gathered once.
        if (!g.running())
            return; // only the question the loop asks
        for (int s = 0; s < kSeats; ++s)
            titles << w.infoFrame(s)->title();
        homeCaption = w.square(homeSquare(0))->Caption();
        homeOffCentre = testsupport::captionOffCentre(w.square(homeSquare(0)));
        cut = testsupport::cutTexts(&w);
        linesAtEnd = logLines(w);
    };
    loadNearlyFinishedGame(w, dialogs, platform::MsgResult::Yes);
    ASSERT_EQ(dialogs.messageTexts(), (QStringList{"Start loaded game ?", "Game finished, restart?"}));
    EXPECT_EQ(titles, (QStringList{"1st = Player 1", "2nd = Player 2", "3rd = Player 3", "LAST = Player 4"}));
    EXPECT_EQ(homeCaption, " 1 2 3 4");
    EXPECT_LE(homeOffCentre, 1);
    EXPECT_TRUE(cut.isEmpty()) << cut.join("\n").toStdString();
    EXPECT_TRUE(linesAtEnd.contains("FINISHED 1st"));
    EXPECT_TRUE(linesAtEnd.contains("FINISHED 3rd"));
    EXPECT_TRUE(linesAtEnd.contains("FINISHED LAST"));
    EXPECT_EQ(linesAtEnd.last(), "GAME ENDED IN 3 TURNS") << linesAtEnd.join("|").toStdString();
    // Yes: a new board, a fresh log, and no game until Start.
    EXPECT_EQ(logLines(w), QStringList{"NEW GAME"});
    // No seat is to move, which is how the game shows that it has not started.
    EXPECT_EQ(g.currentPlayer(), -1);
    EXPECT_TRUE(w.isVisible());
    for (int s = 0; s < kSeats; ++s) {
        EXPECT_EQ(w.infoFrame(s)->title(), QStringLiteral("PLAYER %1").arg(s + 1));
        // The starting squares again, four to a seat from 76; for the last seat they are 88, 89,
        // 90 and 91.
        EXPECT_EQ(g.board().positionsText(s), QStringLiteral("%1,%2,%3,%4")
                                                .arg(76 + 4 * s).arg(77 + 4 * s).arg(78 + 4 * s).arg(79 + 4 * s)
                                                .toStdString());
    }
    EXPECT_TRUE(w.square(homeSquare(0))->Caption().isEmpty());
}

// Answering No closes the window and writes the settings. The first lines must come from the
// loaded game and the rest must match the shipped file exactly.
TEST(VoraWindow, GameEndAnsweredNoWritesTheSettingsAndCloses)
{
    platform::RecordingSoundPlayer sounds;
    platform::ScopedSoundPlayer player(sounds);
    platform::ScriptedDialogs dialogs;
    testsupport::WindowTestEnv env(dialogs);
    copyCfg();
    VoraWindow w;
    ASSERT_TRUE(w.ready());
    w.show();
    // Speed 24 differs from the 30 that the copied file starts with, so finding 24 in the written
    // file shows that it was taken from the loaded game.
    loadNearlyFinishedGame(w, dialogs, platform::MsgResult::No, 24);
    EXPECT_EQ(dialogs.messageTexts().last(), "Game finished, restart?");
    EXPECT_FALSE(w.isVisible());
    EXPECT_EQ(wavNames(sounds).last(), "Thanks.Wav");
    const auto written = platform::readBytes("vora.cfg");
    const char* root = std::getenv("SUITE_TEST_DATA");
    const auto shipped = platform::readBytes(std::filesystem::path(root ? root : ".") / "data" / "vora.cfg");
    ASSERT_TRUE(written && shipped);
    // The loaded game's settings (all computers, its speed) are what is kept.
    EXPECT_EQ(written->substr(0, written->find("\"Player Enabled\"")),
              "\"Speed Factor\",24,1\r\n\"Player Type\",\"C\",\"C\",\"C\",\"C\"\r\n");
    // Finds the Player Pause line and returns what follows its text, starting with the line break.
    // The lines before it belong to the game and may differ from the shipped ones.
    const auto tail = [](const std::string& s) { return s.substr(s.find("\r\n", s.find("\"Player Pause\""))); };
    EXPECT_EQ(tail(*written), tail(*shipped)) << "lines 5 on are kept byte for byte";
}

TEST(VoraWindow, ANewGamesLogHasRowsForTheChosenFontSize)
{
    platform::ScriptedDialogs dialogs;
    testsupport::WindowTestEnv env(dialogs);
    copyCfg();
    VoraWindow w;
    ASSERT_TRUE(w.ready());
    w.show();
    answerNextMenu(QStringLiteral("Computer")); // "set to HUMAN": a line to click on
    testsupport::click(w.optionsBox(2));
    ASSERT_GT(w.movesLog()->ListCount(), 0);
    // Three right clicks go from 8 through 11 and 14 to 17 points.
    for (int i = 0; i < 3; ++i)
        QTest::mouseClick(w.movesLog()->parts().listArea(), Qt::RightButton, {}, QPoint(10, 3));
    ASSERT_EQ(w.movesLog()->look().FontSize(), 17);
    // Answering Yes empties the log and starts it again, which must not bring back the row height
    // of a smaller font.
    loadNearlyFinishedGame(w, dialogs, platform::MsgResult::Yes);
    ASSERT_EQ(logLines(w), QStringList{"NEW GAME"});
    const QFontMetrics big(platform::withPoints(w.movesLog()->font(), 17));
    EXPECT_GE(w.movesLog()->look().RowHeight().toInt(), big.height() * 15) << "17-point rows fit";
}

TEST(VoraWindow, AReadOnlySettingsFileIsLeftAsItIsAndTheUserTold)
{
    platform::ScriptedDialogs dialogs;
    testsupport::WindowTestEnv env(dialogs);
    copyCfg();
    const auto before = platform::readBytes("vora.cfg");
    // Comes after the copy, since the file still had to be written, and before the window is
    // built.
    testsupport::makeReadOnly("vora.cfg");
    VoraWindow w;
    ASSERT_TRUE(w.ready());
    w.show();
    dialogs.answerMessage(platform::MsgResult::Yes); // quit the current game
    answerNextMenu(QStringLiteral("Exit"));
    testsupport::click(w.startBox());
    // One question about quitting and one notice that the settings were not saved. The size is
    // asserted because the second text is read by index.
    ASSERT_EQ(dialogs.messageTexts().size(), 2) << dialogs.messageTexts().join("|").toStdString();
    EXPECT_TRUE(dialogs.messageTexts()[1].endsWith("could not be written: the file is read-only."))
        << dialogs.messageTexts()[1].toStdString();
    EXPECT_EQ(platform::readBytes("vora.cfg"), before);
}

// Compares the menu with the typed commands: what the menu lists, what both can do, and how the
// line treats words that only the menu knows.
TEST(VoraWindow, TheMenuBoxAndTheCommandLineShareTheirCommands)
{
    platform::RecordingSoundPlayer sounds;
    platform::ScopedSoundPlayer player(sounds);
    platform::ScriptedDialogs dialogs;
    testsupport::WindowTestEnv env(dialogs);
    copyCfg();
    VoraWindow w;
    ASSERT_TRUE(w.ready());
    w.show();
    Game& g = w.game();
    MenuSeen seen;
    // An empty caption lists the items and leaves the menu by Escape.
    answerNextMenu(QString(), &seen);
    testsupport::click(w.startBox());
    EXPECT_EQ(seen.items, (QStringList{"Start game", "Sound on/off", "Save Game", "Load saved game", "Help", "About",
                                       "Cancel", "Exit"}));
    EXPECT_TRUE(seen.disabled.isEmpty());
    ASSERT_TRUE(g.soundOn());
    answerNextMenu(QStringLiteral("Cancel"));
    testsupport::click(w.startBox());
    EXPECT_TRUE(g.soundOn()) << "Cancel changes nothing";
    answerNextMenu(QStringLiteral("Sound on/off"));
    testsupport::click(w.startBox());
    EXPECT_FALSE(g.soundOn());
    // Typed, a command may come in any case and with spaces in it.
    type(w.commandLine(), " s Ou nd ");
    EXPECT_TRUE(g.soundOn());
    EXPECT_TRUE(w.commandLine()->text().isEmpty());

    // Words the menu has but the line does not take are read as moves: with
    // no game they do nothing, and in a game they are a piece that is not there.
    for (const char* typed : {"ABOUT", "MENU", "STARTGAME"}) {
        sounds.clear();
        type(w.commandLine(), typed);
        EXPECT_TRUE(sounds.played().isEmpty()) << typed;
        EXPECT_FALSE(g.gameRunning()) << typed;
    }
    // ABOUT is an item of the menu, and typed it must not have opened a box.
    EXPECT_TRUE(dialogs.messageTexts().isEmpty());
    g.setKinds({H, C, C, C});
    Dice6 dice{{6, 3}};
    g.setDieSource([&] { return dice(); });
    // The word start alone begins the game, while STARTGAME above was not taken as a command.
    type(w.commandLine(), "start");
    ASSERT_TRUE(g.humanCanAct());
    // A alone would play an automatic move, so A B C shows that the line is read as a whole and
    // not cut at its first space.
    for (const char* typed : {"ABOUT", "A B C"}) {
        sounds.clear();
        type(w.commandLine(), typed);
        EXPECT_EQ(wavNames(sounds), QStringList{"cnqerr2.wav"}) << typed;
        // A refused word costs the human nothing: the turn is still open for a valid move.
        EXPECT_TRUE(g.humanCanAct()) << typed;
    }
}
