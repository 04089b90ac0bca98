/*
 * Drives a HuntletWindow through its own controls and checks the grid, the word boxes, the
 * messages and the puzzle file on disk. The fixture writes Huntlet.puz into the test environment's
 * folder before it builds the window, so each test begins from a known file or from none. Commands
 * are clicked by caption, and answers to questions are queued before the click that raises them.
 * Results are read back from the window and, where a command writes, from the file.
 */
#include "games/words/huntlet2/HuntletWindow.h"

#include "controls/cellpane/Cellpane.h"
#include "games/words/huntlet2/gridx/Gridx.h"
#include "platform/files.h"
#include "platform/fonts.h"
#include "tests/support/garbage_bytes.h"
#include "tests/support/modifier_keys.h"
#include "tests/support/text_fit.h"
#include "tests/support/window_test_env.h"

#include <QComboBox>
#include <QFontDatabase>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// The first line is the number of puzzles. Each puzzle then has its title, a line with its word
// count and grid size, and one word per line, so Space has 4 words at size 9. A change to a word
// list needs its count changed too.
const char* kFile =
    " 2 \r\nSpace\r\n 4            9 \r\nSTAR\r\nMOON\r\nSUN\r\nCOMET\r\n"
    "Fruit\r\n 3            8 \r\nPEAR\r\nPLUM\r\nKIWI\r\n";

class HuntletWindowTest : public ::testing::Test {
protected:
    // Must run before w() is used, since the window does not exist until then. A null file writes
    // nothing, which gives a start without a puzzle file. The return type stays void because the
    // ASSERT macros return from the function they stand in.
    void start(const char* file = kFile)
    {
        ASSERT_TRUE(env_.isValid());
        if (file) {
            ASSERT_TRUE(platform::writeAtomic(path(), file));
        }
        window_ = std::make_unique<HuntletWindow>();
        window_->show();
    }
    std::filesystem::path path() const { return std::filesystem::path(env_.path().toStdString()) / "Huntlet.puz"; }
    HuntletWindow& w() { return *window_; }
    platform::ScriptedDialogs& dialogs() { return env_.dialogs(); }
    void run(const char* name)
    {
        Cellpane* b = w().command(QString::fromLatin1(name));
        ASSERT_NE(b, nullptr) << name;
        QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(5, 5));
    }
    // Parses the file afresh, so it shows what was written and not what the window holds in
    // memory.
    huntlet::PuzzleFileRead file() const { return huntlet::readPuzzleFile(path()); }

    // Declared before window_ and so destroyed after it: the window goes while its folder and
    // dialogs still exist.
    testsupport::WindowTestEnv env_;
    std::unique_ptr<HuntletWindow> window_;
};

TEST_F(HuntletWindowTest, StartsWithTheFirstPuzzleBuilt)
{
    start();
    EXPECT_EQ(w().titleBox()->currentText(), "Space");
    EXPECT_EQ(w().titleBox()->count(), 2);
    EXPECT_EQ(w().puzzleFrame()->title(), "Puzzle  1 of  2");
    EXPECT_EQ(w().wordCountLabel()->text(), " 4 words");
    EXPECT_EQ(w().gridSizeBox()->text(), "9");
    EXPECT_EQ(w().grid()->Rows(), 9);
    EXPECT_TRUE(w().gridShown());
    // The word boxes hold the words in sorted order; the grid holds each word on its record.
    EXPECT_EQ(w().wordBox(0)->text(), "COMET");
    EXPECT_EQ(w().wordBox(3)->text(), "SUN");
    // Each letter sits at the start plus its index times the step: a word from row 2, column 3
    // with steps 1 and 0 has its third letter in row 4, column 3.
    for (const auto& rec : w().layout().records)
        for (std::size_t j = 0; j < rec.word.size(); ++j)
            EXPECT_EQ(w().grid()->ReadCell(rec.startRow + rec.rowStep * static_cast<int>(j), rec.startCol + rec.colStep * static_cast<int>(j)),
                      QString(QChar(rec.word[j])));
    EXPECT_TRUE(testsupport::cutTexts(&w()).isEmpty()) << testsupport::cutTexts(&w()).join(", ").toStdString();
    run("Next Puzzle");
    EXPECT_EQ(w().titleBox()->currentText(), "Fruit");
    run("Next Puzzle"); // wraps to the first
    EXPECT_EQ(w().currentPuzzle(), 1);
    run("Previous Puzzle");
    EXPECT_EQ(w().currentPuzzle(), 2);
}

// The cell editor owns the keys pressed in it: a modifier pressed alone
// (the first half of Shift+Q) neither ends the edit nor reaches the word boxes.
TEST_F(HuntletWindowTest, KeysPressedInTheCellEditorStayInIt)
{
    start();
    w().activateWindow();
    // hasFocus() needs an active window, so the focus checks below would fail without this wait.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w()));
    Gridx* grid = w().grid();
    QTest::mouseClick(grid, Qt::LeftButton, {}, QPoint(3, 3));
    QTest::keyClick(grid, Qt::Key_F2);
    QLineEdit* editor = grid->editBox();
    ASSERT_TRUE(editor->isVisible());
    const QString cell = grid->ReadCell(0, 0);
    ASSERT_EQ(editor->text(), cell);
    const QString firstWord = w().wordBox(0)->text();
    testsupport::pressEachModifierAlone(editor, [&] {
        EXPECT_TRUE(editor->isVisible());
        EXPECT_TRUE(editor->hasFocus());
        EXPECT_EQ(editor->text(), cell);
    });
    testsupport::typeShifted(editor, 'Q');
    EXPECT_TRUE(editor->isVisible());
    EXPECT_EQ(editor->text(), "Q");
    EXPECT_EQ(w().wordBox(0)->text(), firstWord);
    // Return stores the text in the cell. The word box keeps its word, as an edit in the grid does
    // not flow back to the word list.
    QTest::keyClick(editor, Qt::Key_Return);
    EXPECT_FALSE(editor->isVisible());
    EXPECT_EQ(grid->ReadCell(0, 0), "Q");
    EXPECT_EQ(w().wordBox(0)->text(), firstWord);
}

TEST_F(HuntletWindowTest, AddNewPuzzleThenReplaceByTitleInOtherCapitals)
{
    start();
    run("Make a new Puzzle");
    EXPECT_EQ(w().puzzleFrame()->title(), "New Puzzle");
    EXPECT_EQ(w().titleBox()->currentText(), "New Title");
    w().titleBox()->setEditText("Pets");
    QTest::keyClicks(w().wordBox(0), "cat");
    QTest::keyClicks(w().wordBox(1), "DOG");
    run("Show words in grid");
    dialogs().answerMessage(platform::MsgResult::Yes);
    run("Add Puzzle to file");
    auto read = file();
    ASSERT_TRUE(read.ok()) << read.error;
    ASSERT_EQ(read.puzzles.size(), 3u);
    EXPECT_EQ(read.puzzles[2].title, "Pets");
    // The new puzzle keeps size 9 from the puzzle shown before it; a window started without a file
    // gives 13.
    EXPECT_EQ(read.puzzles[2].rows, 9);
    // Words keep the case they were typed in but not their order: D (68) sorts before c (99), so
    // DOG comes ahead of cat.
    EXPECT_EQ(read.puzzles[2].words, (std::vector<std::string>{"DOG", "cat"}));
    EXPECT_EQ(w().currentPuzzle(), 3);
    // The same title in capitals replaces the match: the new one goes last.
    w().titleBox()->setEditText("SPACE");
    // Two answers this time: one for adding, one for the replace question that the matching title
    // brings up.
    dialogs().answerMessage(platform::MsgResult::Yes);
    dialogs().answerMessage(platform::MsgResult::Yes);
    run("Add Puzzle to file");
    EXPECT_EQ(dialogs().messageTexts().last(), "Puzzle already exists, replace?");
    read = file();
    ASSERT_EQ(read.puzzles.size(), 3u);
    EXPECT_EQ(read.puzzles[0].title, "Fruit");
    EXPECT_EQ(read.puzzles[2].title, "SPACE");
    // The raw lines are compared with their spacing: index 0 is the puzzle count, index 2 the word
    // count and size of the first puzzle, now Fruit.
    const auto lines = platform::readLines(path());
    EXPECT_EQ((*lines)[0], " 3 ");
    EXPECT_EQ((*lines)[2], " 3             8 ");
}

TEST_F(HuntletWindowTest, RemoveDownToAnEmptyFileAndRemoveWithoutAPuzzle)
{
    start();
    for (int i = 0; i < 2; ++i) {
        dialogs().answerMessage(platform::MsgResult::Yes);
        run("Remove Puzzle from file");
    }
    EXPECT_EQ(dialogs().messageTexts().last(), "Puzzle not found");
    EXPECT_EQ(platform::readBytes(path()), std::optional<std::string>(" 0 \r\n"));
    EXPECT_EQ(w().puzzleCount(), 0);
    // An equal number of questions before and after shows that the command stops before it asks.
    const auto asked = dialogs().asked().size();
    run("Remove Puzzle from file"); // nothing to remove: no question, no change
    EXPECT_EQ(dialogs().asked().size(), asked);
    EXPECT_EQ(platform::readBytes(path()), std::optional<std::string>(" 0 \r\n"));
}

TEST_F(HuntletWindowTest, MissingFileStartsEmptyAndAddCreatesIt)
{
    start(nullptr);
    EXPECT_EQ(w().puzzleCount(), 0);
    EXPECT_FALSE(std::filesystem::exists(path()));
    w().titleBox()->setEditText("First");
    QTest::keyClicks(w().wordBox(0), "ALPHA");
    run("Show words in grid");
    dialogs().answerMessage(platform::MsgResult::Yes);
    run("Add Puzzle to file");
    const auto read = file();
    ASSERT_TRUE(read.ok());
    ASSERT_EQ(read.puzzles.size(), 1u);
    EXPECT_EQ(read.puzzles[0].words, std::vector<std::string>{"ALPHA"});
    EXPECT_EQ(read.puzzles[0].rows, 13);
}

// The file claims 31 words, one past the 30 that the message names. The window stays usable, but
// an add must not overwrite a file that could not be read, so the bytes are compared with what was
// written.
TEST_F(HuntletWindowTest, DamagedFileIsReportedAndLeftAlone)
{
    const char* damaged = " 1 \r\nBig\r\n 31            13 \r\nA\r\n";
    start(damaged);
    EXPECT_TRUE(dialogs().messageTexts().first().contains("30 words")) << dialogs().messageTexts().first().toStdString();
    w().titleBox()->setEditText("New");
    QTest::keyClicks(w().wordBox(0), "WORD");
    run("Show words in grid");
    dialogs().answerMessage(platform::MsgResult::Yes);
    run("Add Puzzle to file");
    EXPECT_EQ(platform::readBytes(path()), std::optional<std::string>(damaged));
}

TEST_F(HuntletWindowTest, AGarbagePuzzleFileIsReportedInPrintableTextAndLeftAlone)
{
    // A zero byte would end the C string early, and the file would then hold less than the last
    // check expects.
    const std::string garbage = " 1 \r\n" + testsupport::garbageBytes(300, false); // passed as a C string
    start(garbage.c_str());
    ASSERT_EQ(dialogs().messageTexts().size(), 1);
    const std::string text = dialogs().messageTexts().first().toStdString();
    // The two ends are matched separately because the line number between them depends on the
    // garbage.
    EXPECT_NE(text.find("Huntlet.puz cannot be used (line "), std::string::npos) << text;
    EXPECT_NE(text.find(" holds characters that are not text)."), std::string::npos) << text;
    EXPECT_EQ(platform::printableText(text, text.size()), text);
    EXPECT_EQ(w().titleBox()->count(), 0);
    EXPECT_EQ(platform::readBytes(path()), garbage);
}

// A typed size far past the limits gets the limit's answer and leaves the
// grid as it is, however large the number (a size past int once wrapped
// round to a size inside the limits).
TEST_F(HuntletWindowTest, TypedGridSizesOutOfRangeAreRefused)
{
    struct Case { const char* typed; const char* answer; };
    // Cut to 32 bits, 4294967306 would become 10 and -4294967290 would become 6, both acceptable
    // sizes. The 20-digit number is past 64 bits as well, and the exponent forms are far beyond
    // that.
    constexpr Case kCases[] = {
        {"4294967306", "Already maximum size"},  // 2^32 + 10
        {"99999999999999999999", "Already maximum size"},
        {"1E+300", "Already maximum size"},
        {"-4294967290", "Already minimum size"},
        {"-1E+300", "Already minimum size"},
    };
    start();
    const int size = w().gridSize();
    for (const auto& c : kCases)
        for (const bool byButton : {false, true}) {
            w().gridSizeBox()->setText(c.typed);
            if (byButton)
                run("Set Grid size");
            else
                QTest::keyClick(w().gridSizeBox(), Qt::Key_Return);
            ASSERT_FALSE(dialogs().messageTexts().isEmpty()) << c.typed;
            EXPECT_EQ(dialogs().messageTexts().last(), c.answer) << c.typed << (byButton ? " by the button" : " by Return");
            EXPECT_EQ(w().gridSize(), size) << c.typed;
            // gridSize() is one less than the number in the box, 8 for a grid of 9. A refused
            // entry puts the old number back.
            EXPECT_EQ(w().gridSizeBox()->text(), QString::number(size + 1)) << c.typed;
            // Without this, the next round could pass on a message left over from this one.
            dialogs().clear();
        }
}

TEST_F(HuntletWindowTest, GridSizeLimitsAndWordsThatDoNotFit)
{
    start();
    w().gridSizeBox()->setText("19");
    QTest::keyClick(w().gridSizeBox(), Qt::Key_Return);
    EXPECT_EQ(dialogs().messageTexts().last(), "Already maximum size");
    EXPECT_EQ(w().gridSizeBox()->text(), "9");
    w().gridSizeBox()->setText("5");
    QTest::keyClick(w().gridSizeBox(), Qt::Key_Return);
    // The entry 5 is accepted and gives 4. The words are no longer placed, so the cells hold dots
    // until they are shown again.
    EXPECT_EQ(w().gridSize(), 4);
    EXPECT_FALSE(w().gridShown());
    EXPECT_EQ(w().grid()->ReadCell(4, 4), ".");
    EXPECT_EQ(w().wordBox(0)->text(), "COMET"); // words stay
    run("Decrease Grid size");
    EXPECT_EQ(dialogs().messageTexts().last(), "Already minimum size");
    // COMET is five letters: fits; a six-letter word never fits in five rows.
    w().wordBox(4)->setText("PLANET");
    // PLANET has six letters and the grid five rows, so no retry can succeed. The final No ends
    // the asking and leaves the grid hidden.
    dialogs().answerMessage(platform::MsgResult::Yes);
    dialogs().answerMessage(platform::MsgResult::No);
    run("Show words in grid");
    EXPECT_EQ(dialogs().messageTexts().last(), "All words do not fit, try again?");
    EXPECT_FALSE(w().grid()->isVisible());
    EXPECT_FALSE(w().gridShown());
}

TEST_F(HuntletWindowTest, PrintToPdfAndSaveTheTextExport)
{
    start();
    const QString pdf = env_.path() + "/puzzle.pdf";
    w().setPdfOutputForTests(pdf);
    dialogs().answerMessage(platform::MsgResult::Yes);
    run("Print Puzzle");
    EXPECT_GT(QFileInfo(pdf).size(), 0);
    dialogs().answerMessage(platform::MsgResult::Yes);
    run("Save Puzzle");
    const auto lines = platform::readLines(std::filesystem::path(env_.path().toStdString()) / "HTPuzzle.txt");
    ASSERT_TRUE(lines);
    // Columns count from 1, so column 35 means 34 spaces before the title.
    EXPECT_EQ((*lines)[1], std::string(34, ' ') + "Space"); // column nearest((75 - 5) / 2) = 35
    EXPECT_NE(std::find((*lines).begin(), (*lines).end(), std::string(25, ' ') + "FIND THESE 4 WORDS"), (*lines).end());
    // An empty title refuses to print.
    w().titleBox()->setEditText("  ");
    run("Print Puzzle");
    EXPECT_EQ(dialogs().messageTexts().last(), "Enter Puzzle title first");
}

// The printout's font box starts on the font table's fixed-pitch font, not on
// whatever family the system happens to list first.
TEST_F(HuntletWindowTest, TheFontBoxStartsOnTheFixedPitchFont)
{
    start();
    EXPECT_EQ(w().fontBox()->currentText(), platform::fontFamily(QStringLiteral("Courier New")));
    EXPECT_TRUE(QFontDatabase::isFixedPitch(w().fontBox()->currentText()));
    // Printed in a proportional bold-heavy font it still makes a file.
    const int sans = w().fontBox()->findText(platform::fontFamily(QStringLiteral("Arial")));
    // findText gives -1 for a missing entry, and setCurrentIndex(-1) would clear the box instead
    // of choosing a font.
    ASSERT_GE(sans, 0);
    w().fontBox()->setCurrentIndex(sans);
    const QString pdf = env_.path() + "/sans.pdf";
    w().setPdfOutputForTests(pdf);
    dialogs().answerMessage(platform::MsgResult::Yes);
    run("Print Puzzle");
    EXPECT_GT(QFileInfo(pdf).size(), 0);
}

TEST_F(HuntletWindowTest, SelectingAWordHighlightsItAndSpacesAreRefused)
{
    start();
    w().wordBox(1)->setFocus();
    QApplication::processEvents();
    // The records run in the same order as the word boxes, so index 1 is the word in box 1.
    const auto& rec = w().layout().records[1];
    EXPECT_EQ(w().grid()->model().cellBack(rec.startRow, rec.startCol), 0x008000);
    // Counts the green cells of the whole grid. A total equal to the word's length leaves no room
    // for a second highlighted word.
    int green = 0;
    for (int r = 0; r < w().grid()->Rows(); ++r)
        for (int c = 0; c < w().grid()->Cols(); ++c)
            green += w().grid()->model().cellBack(r, c) == 0x008000;
    EXPECT_EQ(green, static_cast<int>(rec.word.size()));
    const QString before = w().wordBox(1)->text();
    // The space key leaves the text alone. Up moves to the box above and stays put in the first
    // one, without wrapping to the last.
    QTest::keyClick(w().wordBox(1), Qt::Key_Space);
    EXPECT_EQ(w().wordBox(1)->text(), before);
    QTest::keyClick(w().wordBox(1), Qt::Key_Up);
    EXPECT_TRUE(w().wordBox(0)->hasFocus());
    QTest::keyClick(w().wordBox(0), Qt::Key_Up);
    EXPECT_TRUE(w().wordBox(0)->hasFocus());
}

} // namespace
