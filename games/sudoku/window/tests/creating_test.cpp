/*
 * Drives the whole Sudoku window through its Create tab and the dialog for entering a puzzle by
 * hand. Each test builds an Env, which supplies the file paths and collects the message texts, and
 * then a Shown, whose member w is the window. A click that opens a dialog does not return until
 * the dialog is answered, so the answer is scheduled before the click, with a single-shot timer or
 * with WhenShown. Results are checked in the displayed grid, the engine, the messages and the
 * bytes of the puzzle file.
 */
#include "games/sudoku/window/tests/window_fixture.h"

namespace {

using namespace sudokuwindowtest;
using platform::MsgResult;

// ---- edit dialog --------------------------------------------------------------------------------

TEST(SudokuCreate, SavingAnEmptyGridIsRefused)
{
    Env env;
    Shown s;
    // Read before the click, so that the comparison at the end proves the refusal left the file
    // untouched.
    const QByteArray before = fileBytes(env.path("Puzzles.sud"));
    chooseTab(s.w, 2);
    QTest::mouseClick(s.w.generator().saveButton(), Qt::LeftButton);
    EXPECT_EQ(env.messages(), QStringList{"Create a valid puzzle first"});
    EXPECT_EQ(fileBytes(env.path("Puzzles.sud")), before);
}

TEST(SudokuEdit, NewPuzzleDialogWritesTheGivens)
{
    Env env;
    Shown s;
    loadNumber(s.w, 1);
    QString offered;
    // Queued before the edit button is clicked. It runs from the dialog's own event loop, while
    // the click below is still waiting.
    QTimer::singleShot(0, [&] {
        SudokuEntryForm* f = s.w.solving().newPuzzleForm();
        offered = f->text();
        // Two fives and 79 zeros make the full 81 cells, so the length is right and the repeated 5
        // in row 1 is what gets refused. The dialog stays open after a refusal, which lets the
        // same callback try again.
        f->textBox()->setPlainText(QString("5").repeated(2) + QString("0").repeated(79));
        QTest::mouseClick(f->okButton(), Qt::LeftButton); // refused: a duplicate
        // Three digits and 78 dots are 81 cells again. Dots count as blanks just as zeros do.
        f->textBox()->setPlainText(QString("123") + QString(".").repeated(78));
        QTest::mouseClick(f->okButton(), Qt::LeftButton);
    });
    QTest::mouseClick(s.w.solving().editButton(), Qt::LeftButton);
    EXPECT_TRUE(offered.startsWith("8.9......\n.1..83...\n")) << offered.toStdString();
    EXPECT_EQ(env.messages(), QStringList{"row 1 has duplicate numbers"});
    EXPECT_EQ(s.w.solving().newPuzzleForm()->answer(), SudokuEntryForm::Answer::Accepted);
    EXPECT_EQ(gridText(s.w, 0), "1");
    EXPECT_EQ(gridText(s.w, 2), "3");
    EXPECT_EQ(gridText(s.w, 3), "");
    // The engine numbers cells from 1 and gridText from 0, so given(1) and gridText 0 are the same
    // cell. A cell entered as a blank must not become a given.
    EXPECT_TRUE(s.w.engine().grid().given(1));
    EXPECT_FALSE(s.w.engine().grid().given(4));
}

// A complete grid is accepted as a puzzle and Start stays enabled. The missing blanks are reported
// when Start is pressed.
TEST(SudokuEdit, AFullGridEnteredHasNothingToSolve)
{
    Env env;
    Shown s;
    loadNumber(s.w, 1);
    QTimer::singleShot(0, [&] {
        s.w.solving().newPuzzleForm()->textBox()->setPlainText(
            "534678912672195348198342567859761423426853791713924856961537284287419635345286179");
        QTest::mouseClick(s.w.solving().newPuzzleForm()->okButton(), Qt::LeftButton);
    });
    QTest::mouseClick(s.w.solving().editButton(), Qt::LeftButton);
    ASSERT_TRUE(gridFull(s.w));
    ASSERT_TRUE(s.w.solving().startButton()->isEnabled());
    QTest::mouseClick(s.w.solving().startButton(), Qt::LeftButton);
    EXPECT_EQ(env.messages(), QStringList{"There are no blanks in this puzzle"});
}

TEST(SudokuEdit, CancelLeavesTheGridAndAnswersCancelled)
{
    Env env;
    Shown s;
    loadNumber(s.w, 1);
    QTimer::singleShot(0, [&] { QTest::mouseClick(s.w.solving().newPuzzleForm()->cancelButton(), Qt::LeftButton); });
    QTest::mouseClick(s.w.solving().editButton(), Qt::LeftButton);
    EXPECT_EQ(s.w.solving().newPuzzleForm()->answer(), SudokuEntryForm::Answer::Cancelled);
    EXPECT_EQ(gridText(s.w, 0), "8");
}

// Runs `act` once `dialog` is up; the timer lives as long as the caller's scope.
struct WhenShown {
    QTimer timer;
    // Polls every millisecond because the test may still type into other fields before the dialog
    // opens, and a single shot could fire too early. The timer is also the context of the
    // connection, so no callback outlives this object. If the dialog does not appear, act does not
    // run.
    WhenShown(QWidget* dialog, std::function<void()> act)
    {
        timer.setInterval(1);
        QObject::connect(&timer, &QTimer::timeout, [this, dialog, act] {
            if (!dialog->isVisible()) return;
            // Stopped before act() runs, since act() sends clicks that can process events, and
            // another tick would then start it a second time.
            timer.stop();
            act();
        });
        timer.start();
    }
};

// ---- creating --------------------------------------------------------------------------------

TEST(SudokuCreate, ManualBlanksDialogAndItsFallback)
{
    Env env;
    Shown s;
    chooseTab(s.w, 2);
    QTest::mouseClick(s.w.generator().distributionChoice(sudoku::BlankSpread::Manual), Qt::LeftButton);
    QString offered;
    // Has to exist before Create is pressed, because that click blocks until the blanks dialog is
    // closed.
    WhenShown cancel(s.w.generator().blanksForm(), [&] {
        offered = s.w.generator().blanksForm()->text();
        QTest::mouseClick(s.w.generator().blanksForm()->cancelButton(), Qt::LeftButton);
    });
    s.w.generator().blankTotalBox()->clear();
    QTest::keyClicks(s.w.generator().blankTotalBox(), "30");
    QTest::mouseClick(s.w.generator().createButton(), Qt::LeftButton);
    // The dialog opens with nine rows of nine X, so no cell is marked blank yet.
    EXPECT_EQ(offered, QString("XXXXXXXXX\n").repeated(9));
    EXPECT_TRUE(env.messages().contains("Random placement will be used"));
    // Cancelling does not stop the creation: the choice switches to Random and a puzzle with the
    // 30 blanks typed above is still made.
    EXPECT_TRUE(s.w.generator().distributionChoice(sudoku::BlankSpread::Random)->isChecked());
    int blanks = 0;
    for (int i = 0; i < 81; ++i) blanks += gridText(s.w, i).isEmpty() ? 1 : 0;
    EXPECT_EQ(blanks, 30);
    EXPECT_EQ(s.w.puzzles().numberBox()->text(), "NEW");

    // A created puzzle is not one of the file: the printer command stops.
    env.dialogs.clear();
    s.w.menuAction(SudokuMenuCommand::PrintPuzzle)->trigger();
    EXPECT_EQ(env.messages(), QStringList{"Select a puzzle first"});
}

TEST(SudokuCreate, AutoSaveAppendsToThePuzzleFileAndNumbersTheLast)
{
    Env env;
    Shown s;
    sudoku::test::setRetryLimit(s.w.engine(), 100000); // no try gives up
    chooseTab(s.w, 2);
    s.w.generator().countBox()->clear();
    QTest::keyClicks(s.w.generator().countBox(), "2");
    s.w.generator().blankTotalBox()->clear();
    QTest::keyClicks(s.w.generator().blankTotalBox(), "40");
    QTest::mouseClick(s.w.generator().autoSaveButton(), Qt::LeftButton);
    EXPECT_EQ(env.messages(), QStringList{" 2 puzzles added to file: " + env.path("Puzzles.sud")});
    // The file started with three puzzles, and the two new ones bring it to five.
    EXPECT_EQ(s.w.engine().puzzlePlace().count, 5);
    EXPECT_EQ(s.w.puzzles().numberFrame()->title(), "Puzzle 5 of 5 (40 blanks)");
    EXPECT_EQ(s.w.puzzles().numberBox()->text(), "5");
    EXPECT_EQ(s.w.generator().countBox()->text(), "2") << "the count comes back after the countdown";
    const QByteArray file = fileBytes(env.path("Puzzles.sud"));
    // Reads the last puzzle back from the file itself, so its blanks and cells are checked against
    // what was stored and not just against the window.
    const auto fifth = sudoku::SudokuPuzzleFile::read(file.toStdString(), 5);
    ASSERT_EQ(fifth.status, sudoku::SudokuPuzzleFile::Status::Ok);
    EXPECT_EQ(std::count(fifth.cells.begin(), fifth.cells.end(), '0'), 40);
    EXPECT_EQ(s.w.engine().grid().snapshot(), fifth.cells) << "the grid shows the last puzzle saved";

    // A puzzle file that cannot be written: the message names it, and the
    // created puzzle is not numbered as if it had been saved.
    env.dialogs.clear();
    // The folder does not exist, so the write must fail.
    const QString nowhere = env.path("missing-folder/Puzzles.sud");
    s.w.puzzles().fileBox()->setText(nowhere);
    s.w.generator().countBox()->clear();
    QTest::keyClicks(s.w.generator().countBox(), "1");
    QTest::mouseClick(s.w.generator().autoSaveButton(), Qt::LeftButton);
    // Repeats the same failing write to get the reason in the platform's own words, which keeps
    // the expected message free of fixed system text.
    const QString why = QString::fromStdString(platform::writeAtomic(nowhere.toStdString(), "x").reason());
    EXPECT_EQ(env.messages(),
              (QStringList{"Error writing Puzzle File: " + nowhere + " (" + why + ")", " 0 puzzles added to file: " + nowhere}));
    EXPECT_EQ(s.w.puzzles().numberBox()->text(), "NEW");
    EXPECT_EQ(s.w.puzzles().numberFrame()->title(), "New Puzzle (40 blanks)");
    // The engine still reports the five puzzles of the earlier file after the failed save.
    EXPECT_EQ(s.w.engine().puzzlePlace().count, 5);
}

TEST(SudokuCreate, ANoteUnderTheButtonsSaysWhenOneSolutionAllowsFewerBlanks)
{
    Env env;
    Shown s;
    sudoku::test::setRetryLimit(s.w.engine(), 100000);
    chooseTab(s.w, 2);
    EXPECT_EQ(s.w.generator().noteLabel()->text(), "");
    s.w.generator().blankTotalBox()->clear();
    // 72 blanks would leave 9 givens. A Sudoku with a single solution needs at least 17, so this
    // request cannot be met and the generator has to stop earlier.
    QTest::keyClicks(s.w.generator().blankTotalBox(), "72");
    QTest::mouseClick(s.w.generator().createButton(), Qt::LeftButton);
    int blanks = 0;
    QString cells;
    for (int i = 0; i < 81; ++i) {
        const QString t = gridText(s.w, i);
        blanks += t.isEmpty() ? 1 : 0;
        // Blanks become 0, so the solutions counted are those of the puzzle the user sees.
        cells += t.isEmpty() ? QStringLiteral("0") : t;
    }
    EXPECT_LT(blanks, 72);
    EXPECT_EQ(sudoku::test::SolutionCounter(cells.toStdString()).count(2), 1) << cells.toStdString();
    EXPECT_EQ(s.w.generator().noteLabel()->text(),
              QString("%1 blanks, not 72: any more would give the puzzle a second solution").arg(blanks));
    EXPECT_TRUE(s.w.generator().noteLabel()->isVisible());
    EXPECT_EQ(s.w.puzzles().numberFrame()->title(), QString("New Puzzle (%1 blanks)").arg(blanks));
    EXPECT_TRUE(env.messages().isEmpty()) << "a note, not a box to click away";

    // A count one solution allows: no note.
    s.w.generator().blankTotalBox()->clear();
    QTest::keyClicks(s.w.generator().blankTotalBox(), "40");
    QTest::mouseClick(s.w.generator().createButton(), Qt::LeftButton);
    EXPECT_EQ(s.w.generator().noteLabel()->text(), "");
}

TEST(SudokuCreate, ManualPatternBlanksTheMarkedCells)
{
    Env env;
    Shown s;
    chooseTab(s.w, 2);
    QTest::mouseClick(s.w.generator().distributionChoice(sudoku::BlankSpread::Manual), Qt::LeftButton);
    WhenShown answer(s.w.generator().blanksForm(), [&] {
        SudokuEntryForm* f = s.w.generator().blanksForm();
        f->textBox()->setPlainText(QString("X").repeated(80)); // too short: refused, shown on one line
        QTest::mouseClick(f->okButton(), Qt::LeftButton);
        EXPECT_EQ(f->text(), QString("X").repeated(80));
        // A space marks a cell to blank and an X one that keeps its digit: 9 spaces and 72 X make
        // 81, with the spaces covering row 1.
        f->textBox()->setPlainText(QString(" ").repeated(9) + QString("X").repeated(72));
        QTest::mouseClick(f->okButton(), Qt::LeftButton);
    });
    QTest::mouseClick(s.w.generator().createButton(), Qt::LeftButton);
    // Takes the first message alone, as others may follow once the puzzle is created.
    EXPECT_EQ(env.messages().first(), "Grid must have a total of 81 Xs and blanks");
    for (int i = 0; i < 9; ++i) EXPECT_EQ(gridText(s.w, i), "") << i;
    for (int i = 9; i < 81; ++i) EXPECT_NE(gridText(s.w, i), "") << i;
}

} // namespace
