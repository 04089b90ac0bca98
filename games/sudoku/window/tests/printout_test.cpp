/*
 * Drives the export and print commands of a real Sudoku window through its menu and checks the
 * resulting files byte by byte. The usual path is to load a puzzle by number, solve it if the
 * command needs a solution, queue answers for the coming dialogs, trigger the menu action, then
 * read back both the file and the recorded messages. Answers must be queued before the trigger,
 * because the dialogs are answered while the action runs. Env is declared before Shown, so its
 * folder and dialog script exist before the window and outlive it.
 */
#include "games/sudoku/window/tests/window_fixture.h"

namespace {

using namespace sudokuwindowtest;
using platform::MsgResult;

// ---- export, printing -----------------------------------------------------------------------------------

TEST(SudokuExport, TextAndCsvFilesAndTheirQuestions)
{
    Env env;
    Shown s;
    loadNumber(s.w, 3);
    s.w.menuAction(SudokuMenuCommand::SaveAsText)->trigger();
    // Comparing the whole list also proves that nothing else was said: the command stops at this
    // message.
    EXPECT_EQ(env.messages(), QStringList{"There is no solution to save"});
    QTest::mouseClick(s.w.solving().startButton(), Qt::LeftButton);
    // Drops the earlier message, so that asked()[0] further down is the file picker and not a
    // leftover from the refused attempt.
    env.dialogs.clear();

    env.dialogs.answerFile(env.path("out.txt"));
    s.w.menuAction(SudokuMenuCommand::SaveAsText)->trigger();
    const QByteArray txt = fileBytes(env.path("out.txt"));
    EXPECT_TRUE(txt.startsWith("PUZZLE\r\n530070000\r\n600195000\r\n")) << txt.toStdString();
    EXPECT_TRUE(txt.contains("\r\nSOLUTION\r\n534678912\r\n"));
    EXPECT_TRUE(txt.endsWith("345286179\r\n"));
    EXPECT_EQ(env.messages().last(), "Puzzle and its solution saved in file: " + env.path("out.txt"));
    EXPECT_EQ(env.dialogs.asked()[0].title, "Select a TXT file to save Puzzle");

    env.dialogs.answerFile(env.path("out.csv"));
    s.w.menuAction(SudokuMenuCommand::SaveAsCsv)->trigger();
    const QByteArray csv = fileBytes(env.path("out.csv"));
    // Blank cells are written as empty quoted fields, so a row keeps its nine columns: 530070000
    // becomes "5","3","","","7" and four more empty fields.
    EXPECT_TRUE(csv.startsWith("PUZZLE\r\n\"5\",\"3\",\"\",\"\",\"7\",\"\",\"\",\"\",\"\"\r\n"));

    // Declining the overwrite question leaves the file as it was, with no confirmation.
    env.dialogs.clear();
    // The file exists from the export above, and that is what brings up the overwrite question.
    env.dialogs.answerFile(env.path("out.csv"));
    env.dialogs.answerMessage(MsgResult::No);
    s.w.menuAction(SudokuMenuCommand::SaveAsCsv)->trigger();
    EXPECT_EQ(fileBytes(env.path("out.csv")), csv);
    EXPECT_EQ(env.messages(), QStringList{"OverWrite file: " + env.path("out.csv") + " ?"});

    // Cancelling the picker writes and says nothing.
    env.dialogs.clear();
    // No file answer is queued after the clear, which stands for the user cancelling the picker.
    s.w.menuAction(SudokuMenuCommand::SaveAsCsv)->trigger();
    EXPECT_TRUE(env.messages().isEmpty());
}

TEST(SudokuExport, AFailedWriteIsReportedNotConfirmed)
{
    Env env;
    Shown s;
    loadNumber(s.w, 2);
    QTest::mouseClick(s.w.solving().startButton(), Qt::LeftButton);
    env.dialogs.clear();
    struct Case { SudokuMenuCommand command; const char* extension; };
    for (const Case& c : {Case{SudokuMenuCommand::SaveAsText, ".txt"}, Case{SudokuMenuCommand::SaveAsXls, ".xls"}}) {
        // The folder is not created, so the write has to fail whichever format is asked for.
        const QString target = env.path("missing-folder/out") + c.extension;
        env.dialogs.answerFile(target);
        s.w.menuAction(c.command)->trigger();
        // The expected reason comes from making the same failing write on the same path, so the
        // test does not depend on how the system words the error.
        EXPECT_EQ(env.messages().last(), "Puzzle and its solution could not be saved in file: " + target + " (" +
                                             QString::fromStdString(platform::writeAtomic(target.toStdString(), "x").reason()) +
                                             ")")
            << c.extension;
    }
}

TEST(SudokuExport, XlsOpensInAnIndependentReader)
{
    Env env;
    Shown s;
    loadNumber(s.w, 3);
    QTest::mouseClick(s.w.solving().startButton(), Qt::LeftButton);
    env.dialogs.answerFile(env.path("out.xls"));
    s.w.menuAction(SudokuMenuCommand::SaveAsXls)->trigger();
    const QByteArray xls = fileBytes(env.path("out.xls"));
    // An ASSERT, because the size and the reader checks below mean little if the file is absent or
    // begins with something else.
    ASSERT_TRUE(xls.startsWith(QByteArray::fromHex("0900040002001000")));
    EXPECT_TRUE(xls.endsWith(QByteArray::fromHex("0A000000")));
    // Records: BOF, grid lines, 4 margins, 2 fonts, widths, 2 headings, 30 givens, 81 digits, EOF.
    const int expected = 8 + 6 + 4 * 12 + 2 * 14 + 8 + (12 + 6) + (12 + 8) + 30 * 13 + 81 * 13 + 4;
    // The sum comes to 1583 bytes. A heading takes 12 bytes plus its text, 6 for PUZZLE and 8 for
    // SOLUTION, and a digit cell takes 13. Blank cells of the puzzle add nothing, so only the 30
    // givens count on that side, against 81 digits for the solution.
    EXPECT_EQ(xls.size(), expected);

    // Only /usr/bin is searched, so a python3 found elsewhere on the PATH is not used. The byte
    // checks above have already run by now and still count when the rest is skipped.
    const QString python = QStandardPaths::findExecutable("python3", {"/usr/bin"});
    QProcess check;
    if (python.isEmpty()) GTEST_SKIP() << "no system python3 to read the file back";
    // Rows and columns count from 0: the headings sit in column 1 of rows 0 and 12, and the first
    // grid rows in columns 1 to 9 of rows 2 and 14. An empty cell is printed as 0. The reader's
    // own log goes to the null device, which leaves exactly three lines on standard output.
    check.start(python, {"-c",
                         "import os, sys, xlrd\n"
                         "book = xlrd.open_workbook(sys.argv[1], logfile=open(os.devnull, 'w'))\n"
                         "sh = book.sheet_by_index(0)\n"
                         "print(sh.cell_value(0, 1), sh.cell_value(12, 1))\n"
                         "print(''.join(str(int(sh.cell_value(14, c))) for c in range(1, 10)))\n"
                         "print(''.join(str(int(v)) if v != '' else '0' for v in sh.row_values(2)[1:10]))\n",
                         env.path("out.xls")});
    ASSERT_TRUE(check.waitForFinished(30000));
    const QString err = QString::fromUtf8(check.readAllStandardError());
    // Must come before the exit code check, since a failed import also ends the script with a
    // non-zero code.
    if (err.contains("No module named")) GTEST_SKIP() << "python3-xlrd is not installed";
    EXPECT_EQ(check.exitCode(), 0) << err.toStdString();
    EXPECT_EQ(QString::fromUtf8(check.readAllStandardOutput()), "PUZZLE SOLUTION\n534678912\n530070000\n");
}

TEST(SudokuPrint, TextPrintoutGoesToTheCurrentFolder)
{
    Env env;
    Shown s;
    loadNumber(s.w, 3);
    s.w.menuAction(SudokuMenuCommand::PrintEventLogToFile)->trigger();
    ASSERT_EQ(env.messages().size(), 1);
    // The message carries the bare file name after its 12-character prefix. Looking that name up
    // in the test folder shows where the file landed.
    const QString name = env.messages()[0].mid(QString("Printed to: ").size());
    // Only the start of the name is fixed here; what follows the @ is left unchecked.
    EXPECT_TRUE(name.startsWith("P#3@")) << name.toStdString();
    const QByteArray bytes = fileBytes(env.path(name));
    EXPECT_TRUE(bytes.startsWith("   Puzzle Number 3\r\n\r\n   +---+---+---+---+---+---+---+---+---+\r\n"
                                 "   | 5 | 3 |   |   | 7 |   |   |   |   | \r\n"));
    EXPECT_TRUE(bytes.contains("\r\n   EVENT LOG\r\n   Puzzle has been read and analysed\r\n"));
    EXPECT_TRUE(bytes.endsWith("\r\n\r\n   Quadrix Puzzle Solution and Creation\r\n"));
}

TEST(SudokuPrint, ACreatedPuzzlePrintsAsNewAndAsItsNumberOnceSaved)
{
    Env env;
    Shown s;
    loadNumber(s.w, 3);
    chooseTab(s.w, 2);
    // Set before Create is clicked, because the rest of the test needs that click to end with a
    // finished puzzle, shown as NEW in the number box.
    sudoku::test::setRetryLimit(s.w.engine(), 100000);
    QTest::mouseClick(s.w.generator().createButton(), Qt::LeftButton);
    ASSERT_EQ(s.w.puzzles().numberBox()->text(), "NEW");
    env.dialogs.clear();
    s.w.menuAction(SudokuMenuCommand::PrintPuzzleToFile)->trigger();
    ASSERT_EQ(env.messages().size(), 1);
    // Until the puzzle is saved it has no number, so NEW stands in its place in the file name and
    // in both headings.
    const QString created = env.messages()[0].mid(QString("Printed to: ").size());
    EXPECT_TRUE(created.startsWith("P#NEW@")) << created.toStdString();
    const QByteArray bytes = fileBytes(env.path(created));
    EXPECT_TRUE(bytes.startsWith("   Puzzle Number NEW\r\n")) << bytes.left(40).toStdString();
    EXPECT_TRUE(bytes.contains("\r\n   Puzzle Number NEW Solution\r\n"));

    env.dialogs.clear();
    env.dialogs.answerMessage(MsgResult::Yes);
    QTest::mouseClick(s.w.generator().saveButton(), Qt::LeftButton);
    // The puzzle file starts with three puzzles, so the appended one becomes number 4, and the
    // next printout must use that number.
    ASSERT_EQ(env.messages().last(), "Puzzle# 4 added to file: " + env.path("Puzzles.sud"));
    // Clears the save dialogs so that messages()[0] is the print message again.
    env.dialogs.clear();
    s.w.menuAction(SudokuMenuCommand::PrintPuzzleToFile)->trigger();
    ASSERT_EQ(env.messages().size(), 1);
    const QString saved = env.messages()[0].mid(QString("Printed to: ").size());
    EXPECT_TRUE(saved.startsWith("P#4@")) << saved.toStdString();
    EXPECT_TRUE(fileBytes(env.path(saved)).startsWith("   Puzzle Number 4\r\n"));
}

TEST(SudokuPrint, PrinterCommandsNeedAPuzzleAndStopAfterTheMessage)
{
    Env env;
    Shown s;
    // Sends printed pages to this file, so its absence after a command shows that nothing was
    // printed, and no real printer is involved.
    s.w.printout().setPdfOutputForTests(env.path("page.pdf"));
    s.w.menuAction(SudokuMenuCommand::PrintPuzzle)->trigger();
    EXPECT_EQ(env.messages(), QStringList{"Select a puzzle first"}) << "no question follows";
    EXPECT_FALSE(QFile::exists(env.path("page.pdf")));
    env.dialogs.clear();
    s.w.menuAction(SudokuMenuCommand::PrintEventLog)->trigger();
    EXPECT_EQ(env.messages(), QStringList{"Select a puzzle first"});

    loadNumber(s.w, 3);
    env.dialogs.clear();
    // Declining must leave no file behind. This has to be tested before the accepted print below,
    // which creates page.pdf.
    env.dialogs.answerMessage(MsgResult::No);
    s.w.menuAction(SudokuMenuCommand::PrintPuzzle)->trigger();
    EXPECT_EQ(env.messages(), QStringList{"Do you wish to print the puzzle and its solution?"});
    EXPECT_FALSE(QFile::exists(env.path("page.pdf")));

    env.dialogs.answerMessage(MsgResult::Yes);
    s.w.menuAction(SudokuMenuCommand::PrintEventLog)->trigger();
    // PDF files open with %PDF, so this tells a real document from an empty or partial file.
    EXPECT_TRUE(fileBytes(env.path("page.pdf")).startsWith("%PDF"));
}

TEST(SudokuPrint, WithoutAPrinterThePageGoesToAChosenPdf)
{
    // With a printer installed the command would not have to ask for a file, so this path can only
    // be tested without one.
    if (!platform::PrinterObject::defaultPrinterName().isEmpty()) GTEST_SKIP() << "a system printer is installed";
    Env env;
    Shown s;
    loadNumber(s.w, 1);
    env.dialogs.answerMessage(MsgResult::Yes);
    // The name is given without an extension, and the page is expected in chosen.pdf, so the
    // command must add it.
    env.dialogs.answerFile(env.path("chosen"));
    s.w.menuAction(SudokuMenuCommand::PrintPuzzle)->trigger();
    EXPECT_TRUE(fileBytes(env.path("chosen.pdf")).startsWith("%PDF"));
}

} // namespace
