// The board window driven offscreen as a player would.
#include "games/marblix/MarblixWindow.h"

#include "controls/cellpane/Cellpane.h"
#include "controls/combolist/ComboList.h"
#include "controls/common/HelpForm.h"
#include "platform/files.h"
#include "platform/sound.h"
#include "tests/support/garbage_bytes.h"
#include "tests/support/own_files.h"
#include "tests/support/owned_windows.h"
#include "tests/support/shown_message_box.h"
#include "tests/support/text_fit.h"
#include "tests/support/window_test_env.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QScreen>
#include <QTimer>
#include <QTest>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cerrno>

#include <filesystem>
#include <fstream>
#include <optional>

using namespace marblix;
using platform::MsgResult;
using testing::IsEmpty;

namespace {

// Each test gets a fresh fixture, and the members are built in the order written: the environment,
// the sound recorder, then the scope object that refers to the recorder. Tests make their windows
// as locals, so a window is gone before these members are torn down in reverse order.
class MarblixWindowTest : public ::testing::Test {
protected:
    testsupport::WindowTestEnv env_;
    platform::RecordingSoundPlayer sounds_;
    platform::ScopedSoundPlayer scopedSounds_{sounds_};

    // A settings file so start-up asks nothing; red played by the person.
    void writeSettings(const char* line3 = " 0 0 1 0", const char* line5 = " 0 0 0 0 0 1")
    {
        // The stream is a temporary, so the file is closed when the statement ends and a window
        // built next finds it complete. The first two numbers of the third line make green and red
        // automatic, and its fourth is the pause: " 0 1 1 0" lets the computer answer for red.
        std::ofstream(QDir(env_.path()).filePath("marblix.cfg").toStdString())
            << " 1200 1500\r\n 0 0\r\n" << line3 << "\r\n 0 1 0 0\r\n" << line5 << "\r\n";
    }
    QStringList logLines(MarblixWindow& w)
    {
        // The list is copied from index 0, which holds the newest entry, so a test finds the
        // latest move at [0] and "Begin game" at the end.
        QStringList out;
        for (int i = 0; i < w.movesLog()->ListCount(); ++i)
            out << w.movesLog()->List(i);
        return out;
    }
    void click(MarblixWindow& w, int cell, Qt::MouseButton b)
    {
        // The point is the centre of the cell in the board's own coordinates. The left button
        // marks the marbles to move, and the right button names the target.
        QTest::mouseClick(w.board(), b, Qt::NoModifier, w.board()->cellRect(cell).center());
    }
    void press(Cellpane* b) { QTest::mouseClick(b, Qt::LeftButton, Qt::NoModifier, QPoint(b->width() / 2, b->height() / 2)); }
};

TEST_F(MarblixWindowTest, StartsWithoutSettings)
{
    MarblixWindow w;
    w.show();
    // Messages are read once the window is built and shown, so the count of one covers the whole
    // of start-up.
    const auto texts = env_.dialogs().messageTexts();
    ASSERT_EQ(texts.size(), 1);
    EXPECT_EQ(texts[0], "Error reading configuration file:\r\nmarblix.cfg\r\ndefaults assumed");
    EXPECT_TRUE(w.redAuto()->isChecked());
    EXPECT_FALSE(w.greenAuto()->isChecked());
    EXPECT_EQ(w.game().sideToMove(), kGreen);
    EXPECT_EQ(w.game().board().cellOf(1), 3);
    EXPECT_FALSE(w.movesLogForm()->isVisible());
    EXPECT_FALSE(w.showPieceNums()->isChecked());
    EXPECT_EQ(w.settings().sound, 0);
    EXPECT_TRUE(sounds_.played().isEmpty());
    EXPECT_EQ(logLines(w), QStringList{"Begin game - Standard Layout"});
    EXPECT_EQ(w.messLabel()->text(), "Green to start");
    EXPECT_THAT(testsupport::cutTexts(&w), IsEmpty());
}

TEST_F(MarblixWindowTest, DamagedSettingsAreKeptAsideAndExitWritesNewOnes)
{
    const std::string cfg = QDir(env_.path()).filePath("marblix.cfg").toStdString();
    struct Case {
        const char* what;
        std::string bytes;
        const char* reason;
    };
    const Case cases[] = {
        {"garbage", testsupport::garbageBytes(300), "its settings cannot be read"},
        {"cut short", " 1200 1500\r\n 0", "its settings cannot be read"},
        {"empty", "", "it is empty"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The copy set aside by the case before must go first, or the byte comparison below could
        // pass on a leftover.
        std::filesystem::remove(cfg + ".damaged");
        // Binary mode writes the bytes as they are, which the later byte-for-byte check relies on.
        // Opening also empties the file that the previous case's exit wrote.
        std::ofstream(cfg, std::ios::binary) << c.bytes;
        env_.dialogs().clear();
        MarblixWindow w;
        w.show();
        const auto texts = env_.dialogs().messageTexts();
        // The dialogs were cleared for this case, so exactly one message may have come from this
        // window. The check also guards the [0] below.
        ASSERT_EQ(texts.size(), 1);
        EXPECT_TRUE(texts[0].contains(c.reason)) << texts[0].toStdString();
        EXPECT_TRUE(texts[0].contains("marblix.cfg.damaged"));
        EXPECT_TRUE(testsupport::printableMessage(texts[0].toStdString()));
        // The answer is queued before the press because the question is asked and answered while
        // the click is still being handled.
        env_.dialogs().answerMessage(MsgResult::Yes);
        press(w.button("Exit"));
        EXPECT_EQ(platform::readBytes(cfg + ".damaged"), c.bytes) << "kept byte for byte";
        ASSERT_TRUE(platform::readLines(cfg));
        EXPECT_EQ(platform::readLines(cfg)->size(), 5u) << "new settings written";
    }
}

TEST_F(MarblixWindowTest, SettingsThatCannotBeWrittenAreLeftAsTheyAreAndTheUserTold)
{
    const std::string cfg = QDir(env_.path()).filePath("marblix.cfg").toStdString();
    // A folder in its place, and garbage in a read-only folder: neither can be moved aside.
    for (const bool folder : {true, false}) {
        SCOPED_TRACE(folder ? "folder" : "read-only folder");
        // The path may hold a folder, a file or nothing by now, and remove_all copes with all
        // three.
        std::filesystem::remove_all(cfg);
        const std::string garbage = testsupport::garbageBytes(300);
        if (folder)
            std::filesystem::create_directory(cfg);
        else
            std::ofstream(cfg, std::ios::binary) << garbage;
        // The lock is taken only after the garbage has been written. It is declared before the
        // window, so at the end of the round the window goes first and the folder becomes writable
        // again after it.
        std::optional<testsupport::ReadOnlyFolder> locked;
        if (!folder)
            locked.emplace(env_.path().toStdString());
        env_.dialogs().clear();
        MarblixWindow w;
        w.show();
        ASSERT_EQ(env_.dialogs().messageTexts().size(), 1);
        EXPECT_TRUE(env_.dialogs().messageTexts()[0].contains("could not be moved aside"));
        env_.dialogs().answerMessage(MsgResult::Yes);
        press(w.button("Exit"));
        // The two messages are the start-up warning and the exit question. A third would mean that
        // the exit had tried to write the settings and reported a failure.
        EXPECT_EQ(env_.dialogs().messageTexts().size(), 2) << "the exit question only";
        if (folder) {
            EXPECT_TRUE(std::filesystem::is_directory(cfg));
        } else {
            EXPECT_EQ(platform::readBytes(cfg), garbage);
        }
    }
    // A good file the user made read-only.
    std::filesystem::remove_all(cfg);
    writeSettings();
    // The bytes are read before the window exists, so the last check compares against what the
    // test wrote and not against something the window changed.
    const auto before = platform::readBytes(cfg);
    testsupport::makeReadOnly(cfg);
    env_.dialogs().clear();
    MarblixWindow w;
    w.show();
    EXPECT_TRUE(env_.dialogs().messageTexts().isEmpty());
    env_.dialogs().answerMessage(MsgResult::Yes);
    press(w.button("Exit"));
    // Start-up was silent here, so the messages are the exit question at [0] and the write error
    // at [1].
    ASSERT_EQ(env_.dialogs().messageTexts().size(), 2) << env_.dialogs().messageTexts().join("|").toStdString();
    EXPECT_EQ(env_.dialogs().messageTexts()[1], "Error writing: marblix.cfg\r\nthe file is read-only");
    EXPECT_EQ(platform::readBytes(cfg), before);
}

TEST_F(MarblixWindowTest, PlayerMovesAndTheComputerReplies)
{
    writeSettings(" 0 1 1 0");
    MarblixWindow w;
    w.show();
    EXPECT_THAT(env_.dialogs().messageTexts(), IsEmpty());
    // Green's marble 12 (cell 21, position 14) steps to cell 29 (position 22).
    click(w, 21, Qt::LeftButton);
    EXPECT_TRUE(w.game().isSelected(12));
    click(w, 29, Qt::RightButton);
    EXPECT_EQ(w.game().board().cellOf(12), 29);
    EXPECT_EQ(w.game().moveNumber(), 2); // red replied at once
    EXPECT_EQ(w.game().sideToMove(), kGreen);
    EXPECT_EQ(w.messLabel()->text(), "Green move");
    const QStringList log = logLines(w);
    // Two moves and the opening line make at least three entries, which makes the indexes below
    // valid.
    ASSERT_GE(log.size(), 3);
    // The log gives positions, not cells: cell 21 is written as 14 and cell 29 as 21.
    EXPECT_EQ(log[1], "0001 Green>from 14, to 21,");
    EXPECT_TRUE(log[0].startsWith("0002 Red  >from ")) << log[0].toStdString();
    // Red's reply is the computer's choice, so either of the two sounds is accepted.
    EXPECT_TRUE(sounds_.played().filter("cnqmove").size() + sounds_.played().filter("beep3").size() >= 1);
    // A refused target: err3 and "Invalid move".
    click(w, 22, Qt::LeftButton);
    // Neighbouring cells differ by 1, 8 or 9. Cell 39 is 17 on from 22, which is two steps, so the
    // move is refused.
    click(w, 39, Qt::RightButton);
    EXPECT_EQ(w.messLabel()->text(), "Invalid move");
    EXPECT_TRUE(sounds_.played().last().endsWith("err3.wav"));
    // A row of two in line, then undo twice.
    w.freeAreaClicked();
    // With red automatic, the next move would be answered at once. Turned off, red stays to move
    // and one Undo takes back green's move alone.
    w.redAuto()->setChecked(false);
    click(w, 13, Qt::LeftButton); // marble on 13 (piece 8)
    click(w, 22, Qt::LeftButton); // piece 13 on 22: a row down-right
    click(w, 31, Qt::RightButton);
    // The row runs in steps of 9: 13, 22, 31. Piece 13 leads from 22 to 31, and the marble behind
    // it moves up from 13.
    EXPECT_EQ(w.game().board().cellOf(13), 31);
    EXPECT_EQ(w.game().sideToMove(), kRed);
    press(w.button("Undo"));
    EXPECT_EQ(w.game().board().cellOf(13), 22);
    EXPECT_EQ(w.game().sideToMove(), kGreen);
    EXPECT_TRUE(logLines(w)[0].startsWith("Move back from "));
}

TEST_F(MarblixWindowTest, BroadsidePushAndEjectionThroughTheWindow)
{
    writeSettings(" 0 0 1 0");
    MarblixWindow w;
    w.show();
    Game& g = w.game();
    // Hand-set position: green 23 and 14 behind red on the edge cell 5.
    Board b;
    // All 28 pieces are set to cell 0 first, so the position holds only what is placed below,
    // whatever a new Board starts with.
    for (int p = 1; p <= 28; ++p)
        b.place(p, 0);
    // The pairs are piece and cell. Pieces 1 to 14 are green and 15 to 28 are red.
    const std::pair<int, int> placed[] = {{1, 23}, {2, 14}, {3, 38}, {4, 39}, {15, 5}, {16, 40}};
    int greenSlot = 77, redSlot = 83;
    std::array<bool, 29> used{};
    for (auto [p, c] : placed) {
        b.place(p, c);
        used[static_cast<std::size_t>(p)] = true;
    }
    // Of the pieces not placed, the first two of each colour go to eject slots: green 5 and 6 to
    // 78 and 79, red 17 and 18 to 84 and 85. That agrees with the counts of 12 out of 14 given to
    // setPosition; the other pieces stay at 0.
    for (int p = 1; p <= 28; ++p)
        if (!used[static_cast<std::size_t>(p)] && (p < 15 ? greenSlot < 79 : redSlot < 85))
            b.place(p, p < 15 ? ++greenSlot : ++redSlot);
    // The game is told the last slot used for each colour, 79 and 85, so that the next ejected red
    // marble goes to 86 and does not land on an occupied slot.
    b.setLastEjectSlots(greenSlot, redSlot);
    g.setPosition(b, {12, 12});
    // The position was changed directly in the game and not through the window, so the window is
    // brought up to date before the clicks.
    w.refresh();
    // Ejection: select 23 and 14, right-click the red marble on 5.
    click(w, 23, Qt::LeftButton);
    click(w, 14, Qt::LeftButton);
    click(w, 5, Qt::RightButton);
    // Cells 23, 14 and 5 lie in a line in steps of 9, and red's marble on 5 is at the edge, so the
    // push sends it to the slot after 85.
    EXPECT_EQ(g.board().cellOf(15), redSlot + 1);
    EXPECT_EQ(w.pieceCount(1)->text(), "11");
    // The log again uses positions: the edge cell 5 is written as 03.
    EXPECT_TRUE(logLines(w)[0].contains(" eject 03,"));
    // Red passes a move; then a broadside of 38, 39 with 39 as lead, down.
    g.setSideToMove(kGreen);
    click(w, 38, Qt::LeftButton);
    click(w, 39, Qt::LeftButton);
    click(w, 39, Qt::RightButton);
    // The lead marble goes from 39 to 48, a step of 9, and its partner makes the same step from 38
    // to 47. The row moves sideways, so neither marble follows the other.
    click(w, 48, Qt::RightButton);
    EXPECT_EQ(g.board().cellOf(3), 47);
    EXPECT_EQ(g.board().cellOf(4), 48);
    // An opponent marble alone is refused and never selected.
    g.setSideToMove(kGreen);
    click(w, 40, Qt::RightButton);
    EXPECT_TRUE(g.selection().empty());
}

TEST_F(MarblixWindowTest, AutoMoveForBothSidesRunsToTheEndOfGameQuestion)
{
    writeSettings(" 1 1 1 0");
    MarblixWindow w;
    w.show();
    // Yes starts the next game, which ends the run.
    env_.dialogs().answerMessage(MsgResult::Yes);
    // With both sides automatic, the whole game is played inside this one click, which is why the
    // answer had to be queued first.
    press(w.button("Auto Move"));
    EXPECT_EQ(env_.dialogs().unexpected(), 0);
    const auto& asked = env_.dialogs().asked();
    ASSERT_FALSE(asked.empty());
    const QString question = asked.back().text;
    EXPECT_TRUE(question.contains(" lost, play another game?")) << question.toStdString();
    EXPECT_TRUE(question.contains("TraceOfLastGame;01.mrq"));
    EXPECT_TRUE(platform::fileExists(platform::programFolder() / "TraceOfLastGame;01.mrq"));
    // The trace game holds the position before the losing move.
    const auto trace = platform::readLines(platform::findFile(platform::programFolder(), "TraceOfLastGame;01.mrq"));
    ASSERT_TRUE(trace);
    const auto saved = parseGame(*trace);
    ASSERT_TRUE(saved);
    // The trace is taken one move early, so both sides, the loser included, still show at least
    // nine marbles.
    EXPECT_GE(saved->greenCount, 9);
    EXPECT_GE(saved->redCount, 9);
    EXPECT_GT(saved->moveNumber, 10);
    // And a new game has begun.
    EXPECT_EQ(w.game().moveNumber(), 0);
    EXPECT_EQ(logLines(w), QStringList{"Begin game - Standard Layout"});
    EXPECT_FALSE(w.busy().busy());
}

TEST_F(MarblixWindowTest, HintAnsweredNoChangesNothing)
{
    writeSettings();
    MarblixWindow w;
    w.show();
    // The board is copied, so the comparison after the hint is with the earlier position and not
    // with the live one.
    const Board before = w.game().board();
    env_.dialogs().answerMessage(MsgResult::No);
    press(w.button("Give Hint"));
    ASSERT_EQ(env_.dialogs().asked().size(), 1u);
    EXPECT_EQ(env_.dialogs().asked()[0].title, "Hint");
    EXPECT_TRUE(env_.dialogs().asked()[0].text.endsWith("\r\n\r\nDo you wish to action this move?"));
    EXPECT_EQ(w.game().board(), before);
    EXPECT_EQ(w.game().moveNumber(), 0);
    // The hint is logged even though it was turned down, while the board and the move number stay
    // as they were.
    EXPECT_TRUE(logLines(w)[0].startsWith("Hint>Move Green>from "));
    EXPECT_TRUE(w.hintPieces().empty());
}

TEST_F(MarblixWindowTest, SaveAndLoad)
{
    writeSettings();
    MarblixWindow w;
    w.show();
    click(w, 21, Qt::LeftButton);
    click(w, 29, Qt::RightButton);
    // This copy of the position after green's move is the yardstick twice: the refused load must
    // leave it alone, and the good load must bring it back.
    const Board after = w.game().board();
    // The path has no ending on purpose. The message and the file checked below show that the
    // window adds ".mrq".
    const QString path = QDir(env_.path()).filePath("mine");
    env_.dialogs().answerFile(path);
    env_.dialogs().answerMessage(MsgResult::Ok);
    press(w.button("Save Game"));
    ASSERT_GE(env_.dialogs().asked().size(), 1u);
    EXPECT_EQ(env_.dialogs().asked()[0].file.title, "Select file to Save Marblix Game");
    EXPECT_EQ(env_.dialogs().asked()[1].text, "Game saved to:\r\n" + path + ".mrq");
    const auto lines = platform::readLines((path + ".mrq").toStdString());
    ASSERT_TRUE(lines);
    EXPECT_EQ(lines->size(), 51u);

    // A damaged file is refused and the game in play stays.
    std::ofstream(QDir(env_.path()).filePath("bad.mrq").toStdString()) << "Title\r\nGREEN\r\n 83 77\r\n14,14\r\n 1 999\r\n";
    env_.dialogs().answerFile(QDir(env_.path()).filePath("bad.mrq"));
    env_.dialogs().answerMessage(MsgResult::Ok);
    press(w.button("Load Game"));
    // The six numbers are 83, 77, 14, 14, 1 and 999; the two lines of words do not count.
    EXPECT_EQ(env_.dialogs().asked().back().text, "Error reading: " + QDir(env_.path()).filePath("bad.mrq") +
                                                      "\r\nit ends before the move number: 6 of 78 numbers")
        << "the message says what is wrong with the file";
    EXPECT_EQ(w.game().board(), after);
    // A refused load must not leave the window with painting switched off.
    EXPECT_TRUE(w.updatesEnabled());

    // The undo makes the board differ from the saved one; without it the load below could do
    // nothing and still pass.
    press(w.button("Undo"));
    EXPECT_NE(w.game().board(), after);
    env_.dialogs().answerFile(path + ".mrq");
    env_.dialogs().answerMessage(MsgResult::Ok);
    press(w.button("Load Game"));
    EXPECT_EQ(w.game().board(), after);
    EXPECT_EQ(w.game().moveNumber(), 1);
    EXPECT_EQ(w.game().sideToMove(), kRed);
    EXPECT_TRUE(w.redStart()->isChecked());
    const QStringList log = logLines(w);
    // A load replaces the log and does not add to it, so no line of the earlier moves remains, and
    // the newest entry is again first.
    ASSERT_EQ(log.size(), 3);
    EXPECT_EQ(log[0], "Saved game had Standard Layout");
    EXPECT_EQ(log[1], "Loaded>" + path + ".mrq");
    EXPECT_EQ(log[2], "Begin game - Standard Layout");
}

TEST_F(MarblixWindowTest, ASaveOnAFullDiskSaysWhyAndKeepsTheOldFile)
{
    writeSettings();
    MarblixWindow w;
    w.show();
    const QString path = QDir(env_.path()).filePath("mine.mrq");
    // A known old content is put in place so that the test can tell a file left alone from one cut
    // short or replaced.
    ASSERT_TRUE(platform::writeAtomic(path.toStdString(), "old"));
    click(w, 21, Qt::LeftButton);
    click(w, 29, Qt::RightButton);
    env_.dialogs().clear();
    env_.dialogs().answerFile(path);
    env_.dialogs().answerMessage(MsgResult::Ok);
    platform::failAtomicWritesAfter(20);
    press(w.button("Save Game"));
    // The failure setting is not tied to this test's scope, so it is switched off right after the
    // press, before an ASSERT can leave the test early and spoil later writes.
    platform::failAtomicWritesAfter(std::nullopt);
    ASSERT_GE(env_.dialogs().asked().size(), 2u);
    const QString shown = env_.dialogs().asked().back().text;
    EXPECT_TRUE(shown.startsWith("Error reading: " + path + "\r\n")) << shown.toStdString();
    // The expected reason is built from the same error code, so the test does not depend on how
    // the system words a full disk.
    EXPECT_TRUE(shown.contains(QString::fromStdString(platform::WriteResult{platform::WriteError::Failed, ENOSPC}.reason())))
        << shown.toStdString();
    EXPECT_EQ(platform::readBytes(path.toStdString()), std::string("old"));
}

TEST_F(MarblixWindowTest, TraceLogicNeedsTheAccessCode)
{
    writeSettings(" 0 0 1 0", " 0 1 0 0 0 0");
    MarblixWindow w;
    w.show();
    EXPECT_EQ(w.settings().trace, 0); // never on after start-up
    OptionsForm* options = w.optionsForm();
    options->activateForm();
    env_.dialogs().answerInput(QStringLiteral("wrong"));
    options->traceOn()->click();
    EXPECT_EQ(w.settings().trace, 0);
    // After a wrong code the choice must go back to off, or the form would show a trace setting
    // that is not in force.
    EXPECT_TRUE(options->traceOff()->isChecked());
    EXPECT_EQ(env_.dialogs().asked().back().text, "Enter Code");
    // The code is asked of the window and not written out here, so the test holds whichever code
    // is in use.
    env_.dialogs().answerInput(w.traceAccessCode());
    options->traceOn()->click();
    EXPECT_EQ(w.settings().trace, 1);
    // A right release on Help now opens the trace view.
    Cellpane* help = w.button("Help");
    QTest::mouseClick(help, Qt::RightButton, Qt::NoModifier, QPoint(5, 5));
    EXPECT_TRUE(w.debugPanel()->isVisible());
    EXPECT_TRUE(w.rankingForm()->isVisible());
    const QRect avail = w.screen()->availableGeometry();
    // It ends on the work area, or where even its narrowest trace view is
    // wider, starts at the area's left edge.
    EXPECT_TRUE(w.frameGeometry().right() <= avail.right() || w.frameGeometry().left() == avail.left())
        << w.frameGeometry().left() << ".." << w.frameGeometry().right();
    QTest::mouseClick(help, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    // The form is checked for null before its visibility is read, as a missing form would
    // otherwise crash the test.
    ASSERT_NE(w.helpForm(), nullptr);
    EXPECT_TRUE(w.helpForm()->isVisible());
    EXPECT_TRUE(testsupport::strayWindows(w).isEmpty()) << testsupport::strayWindows(w).join(", ").toStdString();
    EXPECT_TRUE(testsupport::strayQuestions(env_.dialogs(), w).isEmpty());
}

TEST_F(MarblixWindowTest, AccessCodeComesFromTheIniFile)
{
    // The ini file is written before the window is built, in the same folder as the settings. The
    // window is never shown, so the code must be there without that.
    std::ofstream(QDir(env_.path()).filePath("Marblix.ini").toStdString()) << "[Settings]\r\nTraceAccessCode=opensesame\r\n";
    writeSettings();
    MarblixWindow w;
    EXPECT_EQ(w.traceAccessCode(), "opensesame");
}

// The window takes the keys that type a character, whatever control has the
// focus; Tab still moves the focus, and its other windows keep their keys.
TEST_F(MarblixWindowTest, TheWindowTakesTypedKeysOnlyTabAndOtherWindowsKeepTheirs)
{
    writeSettings();
    MarblixWindow w;
    w.show();
    w.activateWindow();
    // Keyboard focus belongs to the active window, so without this wait the focus checks below
    // could fail for no fault of the key handling.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    QCheckBox* box = w.greenAuto();
    box->setFocus(Qt::OtherFocusReason);
    ASSERT_EQ(QApplication::focusWidget(), box);
    const bool ticked = box->isChecked();
    QTest::keyClick(box, Qt::Key_Plus);
    EXPECT_EQ(w.settings().pauseInterval, 1) << "a command key on a control";
    QTest::keyClick(box, Qt::Key_Space);
    EXPECT_EQ(box->isChecked(), ticked) << "Space swallowed: the box keeps its tick";
    QTest::keyClick(box, Qt::Key_Tab);
    QWidget* next = QApplication::focusWidget();
    EXPECT_NE(next, box) << "Tab moved the focus on";
    ASSERT_NE(next, nullptr);
    QTest::keyClick(next, Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(QApplication::focusWidget(), box) << "and Shift+Tab back";
    // The sound setting is kept because "s" is a command key in the main window and will be typed
    // into another window later.
    const int sound = w.settings().sound;

    // "a" makes the side to move play once, then goes on to the control.
    w.greenAuto()->setChecked(false);
    // Both sides are played by hand here; an automatic reply would add to the move number and hide
    // whether the key acted once.
    w.redAuto()->setChecked(false);
    ASSERT_EQ(w.game().moveNumber(), 0);
    QTest::keyClick(box, Qt::Key_A);
    EXPECT_EQ(w.game().moveNumber(), 1) << "one move for one key";

    QWidget* ranking = w.rankingForm();
    ranking->show();
    ranking->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(ranking));
    auto* value = ranking->findChild<QLineEdit*>();
    ASSERT_NE(value, nullptr);
    value->setFocus(Qt::OtherFocusReason);
    // The text mixes two command keys, "+" and "s", with digits. If the main window took them, the
    // pause would go to 2 and the box would lack characters.
    QTest::keyClicks(value, "+12s");
    EXPECT_EQ(value->text(), "+12s") << "typed into the ranking window's box";
    EXPECT_EQ(w.settings().pauseInterval, 1);
    EXPECT_EQ(w.settings().sound, sound) << "\"s\" there is no command";
    ranking->hide();
}

TEST_F(MarblixWindowTest, KeysChangeThePauseAndExitWritesSettings)
{
    writeSettings();
    MarblixWindow w;
    w.show();
    w.activateWindow();
    QApplication::setActiveWindow(&w);
    // The pause starts at 0, so this shows that minus stops there and does not go negative.
    QTest::keyClick(&w, Qt::Key_Minus, Qt::NoModifier);
    EXPECT_EQ(w.settings().pauseInterval, 0);
    for (int i = 0; i < 3; ++i)
        QTest::keyClicks(&w, "+");
    EXPECT_EQ(w.settings().pauseInterval, 3);
    // The options form has not been opened in this test, yet its box already follows the keys.
    EXPECT_EQ(w.optionsForm()->pauseText()->text(), "3");
    env_.dialogs().answerMessage(MsgResult::No);
    // No is answered first to show that the window lives on: the second press works only if the
    // first did not close it.
    press(w.button("Exit"));
    env_.dialogs().answerMessage(MsgResult::Yes);
    press(w.button("Exit"));
    const auto lines = platform::readLines(platform::findFile(platform::currentFolder(), "marblix.cfg"));
    ASSERT_TRUE(lines);
    ASSERT_EQ(lines->size(), 5u);
    // The whole line is compared, padding included, because the column layout is part of what is
    // saved. The last number is the pause of 3 set by the keys.
    EXPECT_EQ((*lines)[2], " 0             0             1             3 ");
}

} // namespace

namespace {

// Answers as scripted and counts the end-of-game questions; past `allowed`
// of them it closes the window, which ends any automatic play, so a run that
// would go on asking cannot hang the test.
class EndWatch : public platform::ScriptedDialogs {
public:
    // The pointer is not owned and is set after the window is built, since the dialogs must exist
    // before it. While it is null, questions are counted but nothing is closed.
    MarblixWindow* window = nullptr;
    int allowed = 1;
    int endQuestions = 0;
    MsgResult message(const platform::MessageRequest& request, QWidget* parent = nullptr) override
    {
        // The order of the tests matters: other questions never reach the counter, and an end
        // question is counted even without a window. With allowed at 1, the first gives 1 > 1 and
        // passes, and the second gives 2 > 1 and closes the window.
        if (request.text.contains(" lost, play another game?") && ++endQuestions > allowed && window)
            window->close();
        // The request still goes to the scripted dialogs after a close, so it gets its answer like
        // the others.
        return ScriptedDialogs::message(request, parent);
    }
};

QStringList traceFiles(const QString& folder)
{
    // The pattern takes in whatever number follows the name, so a second trace file would show up
    // in the list and fail the comparison.
    return QDir(folder).entryList({QStringLiteral("TraceOfLastGame*")}, QDir::Files, QDir::Name);
}

void writeBothAutoSettings(const QString& folder)
{
    std::ofstream(QDir(folder).filePath("marblix.cfg").toStdString())
        << " 1200 1500\r\n 0 0\r\n 1 1 1 0\r\n 0 1 0 0\r\n 0 0 0 0 0 1\r\n";
}

// An earlier test's Exit ended the application (QCoreApplication::exit),
// after which every nested event loop returns at once and the pauses between
// automatic moves deliver nothing; the application's own loop, run briefly,
// clears that as it ends.
void freshEventLoops()
{
    // The quit is queued before exec starts, so the loop handles it as soon as it runs and
    // returns.
    QTimer::singleShot(0, qApp, [] { QCoreApplication::quit(); });
    QCoreApplication::exec();
}

void pressButton(Cellpane* b)
{
    QTest::mouseClick(b, Qt::LeftButton, Qt::NoModifier, QPoint(b->width() / 2, b->height() / 2));
}

} // namespace

TEST_F(MarblixWindowTest, ExitQuestionIgnoresEscapeAndTheCloseButton)
{
    // The exit question waits in a nested event loop, which would return at once if an earlier
    // test had ended the application.
    freshEventLoops();
    writeSettings();
    MarblixWindow w;
    w.show();
    // The helper must be in place before the press, because the press does not return until the
    // box has been answered.
    testsupport::EscapeThenAnswer boxes(QMessageBox::No);
    press(w.button("Exit"));
    EXPECT_EQ(boxes.texts, QStringList{"Exit this game?"});
    EXPECT_EQ(boxes.stayedOpen, std::vector<bool>{true});
    EXPECT_TRUE(w.isVisible());
}

TEST(MarblixAutomaticPlay, CancelAtTheEndStopsItAndTheGameKeepsOneTraceFile)
{
    EndWatch dialogs;
    // The environment uses the dialogs given to it, so they are declared first and outlive both it
    // and the window.
    testsupport::WindowTestEnv env(dialogs);
    platform::RecordingSoundPlayer sounds;
    platform::ScopedSoundPlayer scopedSounds(sounds);
    writeBothAutoSettings(env.path());
    MarblixWindow w;
    dialogs.window = &w;
    w.show();

    dialogs.answerMessage(MsgResult::Cancel);
    pressButton(w.button("Auto Move"));
    EXPECT_EQ(dialogs.endQuestions, 1) << "no second question: Cancel stopped the automatic play";
    EXPECT_TRUE(w.isVisible());
    EXPECT_FALSE(w.busy().busy());
    EXPECT_EQ(traceFiles(env.path()), QStringList{"TraceOfLastGame;01.mrq"});
    // The number is kept to show below that play goes on from here and does not start again at 0.
    const int movesAtCancel = w.game().moveNumber();
    EXPECT_GT(movesAtCancel, 10);

    // Played on, the same game ends again: its one trace file is rewritten.
    dialogs.allowed = 2;
    // The limit counts questions over the whole test, so it was raised to 2 to let this second one
    // pass without closing the window.
    dialogs.answerMessage(MsgResult::Cancel);
    pressButton(w.button("Auto Move"));
    ASSERT_EQ(dialogs.endQuestions, 2);
    EXPECT_GE(w.game().moveNumber(), movesAtCancel);
    EXPECT_EQ(traceFiles(env.path()), QStringList{"TraceOfLastGame;01.mrq"});
    EXPECT_TRUE(dialogs.asked().back().text.endsWith("TraceOfLastGame;01.mrq"));
}

TEST(MarblixAutomaticPlay, EscapeInTheMovesLogStopsIt)
{
    EndWatch dialogs;
    // With none allowed, the first end question closes the window, so the test still ends if
    // Escape fails to stop the play.
    dialogs.allowed = 0;
    testsupport::WindowTestEnv env(dialogs);
    platform::RecordingSoundPlayer sounds;
    platform::ScopedSoundPlayer scopedSounds(sounds);
    writeBothAutoSettings(env.path());
    freshEventLoops();
    MarblixWindow w;
    dialogs.window = &w;
    w.show();
    pressButton(w.button("Log on/off"));
    QWidget* log = w.movesLogForm();
    ASSERT_TRUE(log->isVisible());
    log->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(log));

    // The first pause between moves delivers Escape to the log window.
    QTimer::singleShot(0, log, [log] { QTest::keyClick(log, Qt::Key_Escape); });
    // The click returns only when the play stops, so the key had to be queued beforehand; it
    // arrives while this call is still running.
    pressButton(w.button("Auto Move"));
    EXPECT_EQ(dialogs.endQuestions, 0) << "play stopped long before an end";
    // Escape does more than break off the run: it also unticks both automatic boxes.
    EXPECT_FALSE(w.greenAuto()->isChecked());
    EXPECT_FALSE(w.redAuto()->isChecked());
    EXPECT_LE(w.game().moveNumber(), 3);
    EXPECT_FALSE(w.busy().busy());
}

TEST(MarblixMovesLog, FirstOpensBesideTheBoardOnTheScreen)
{
    testsupport::WindowTestEnv env;
    platform::RecordingSoundPlayer sounds;
    platform::ScopedSoundPlayer scopedSounds(sounds);
    MarblixWindow w; // no settings: the log has never been placed
    w.show();
    ASSERT_FALSE(w.movesLogForm()->isVisible());
    pressButton(w.button("Log on/off"));
    QWidget* log = w.movesLogForm();
    ASSERT_TRUE(log->isVisible());
    const QRect placed = log->frameGeometry();
    ASSERT_NE(w.screen(), nullptr);
    EXPECT_TRUE(w.screen()->availableGeometry().contains(placed));
    const QRect covered = placed.intersected(w.frameGeometry());
    // The overlap of the two frames must be less than half the log's area. If they do not touch,
    // the intersection is empty and the area is 0.
    EXPECT_LT(covered.width() * covered.height(), placed.width() * placed.height() / 2)
        << "most of the log lies beside the board, not over it";
    EXPECT_NE(placed.topLeft(), QPoint(0, 0));
}

TEST_F(MarblixWindowTest, OptionsWindowChangesWhatItsControlsName)
{
    writeSettings();
    MarblixWindow w;
    w.show();
    OptionsForm* options = w.optionsForm();
    options->activateForm();
    // The flat look is chosen first, so the test starts from a known state whatever the settings
    // file held.
    options->raisedNo()->click();
    ASSERT_EQ(w.settings().raised, 0);
    const QImage flat = w.marbleImage(1, false), up = w.marbleImage(1, true);
    // If the two pictures were the same, the later comparisons would prove nothing, so the test
    // stops here.
    ASSERT_NE(flat, up);
    const QImage before = w.board()->grab().toImage();
    options->raisedYes()->click();
    EXPECT_EQ(w.settings().raised, 1);
    EXPECT_EQ(w.marbleImage(1, false), up) << "resting marbles look raised";
    EXPECT_NE(w.board()->grab().toImage(), before) << "the board shows the new look at once";
    options->raisedNo()->click();
    EXPECT_EQ(w.board()->grab().toImage(), before);

    options->allowRepeat()->click();
    // The choice has to reach both the rule the game plays by and the setting that is saved, so
    // both are checked.
    EXPECT_TRUE(w.game().repeatAllowed());
    EXPECT_EQ(w.settings().repeat, 1);
    options->noRepeat()->click();
    EXPECT_FALSE(w.game().repeatAllowed());
    EXPECT_EQ(w.settings().repeat, 0);

    const struct {
        const char* typed;
        int seconds;
    } pauses[] = {{"7", 7}, {"2.5", 2}, {"3.5", 4}, {"99999", 32767}, {"-3", 0}, {"x", 0}, {"12s", 12}};
    for (const auto& p : pauses) {
        options->pauseText()->setText(QString::fromUtf8(p.typed));
        // The setting follows the text at once; neither Enter nor a change of focus is needed.
        EXPECT_EQ(w.settings().pauseInterval, p.seconds) << p.typed;
    }
    // Shown again, the box reads the settings without changing them.
    w.settings().pauseInterval = 5;
    // The box still holds "12s" from the loop while the setting is now 5. Opening the form must
    // fill the box from the setting, and not write the old text back.
    options->activateForm();
    EXPECT_EQ(options->pauseText()->text(), "5");
    EXPECT_EQ(w.settings().pauseInterval, 5);
}
