/*
 * Drives a real DiamondsWindow through the shared fixture, which stands in for the dialogs and
 * collects the messages shown. Answers are queued before the action that asks for them. Behaviour
 * common to the word-chain windows is checked by the wcwindow helpers, with this window's name and
 * word length supplied here.
 */
#include "games/wordchain/common/tests/window_checks.h"
#include "games/wordchain/diamonds/DiamondsWindow.h"

using diamonds::DiamondsWindow;
using Fixture = wcwindow::Fixture<DiamondsWindow>;

TEST(DiamondsWindow, StartsWithLevelOneAndTheEmptyMap)
{
    Fixture f;
    EXPECT_GT(f.w.dictionary().count, 300);
    EXPECT_TRUE(f.w.windowTitle().endsWith(QStringLiteral(" words")));
    EXPECT_TRUE(f.w.windowTitle().contains(QStringLiteral("L1Ascii.txt")));
    EXPECT_TRUE(f.messages().isEmpty());
    EXPECT_THAT(testsupport::cutTexts(&f.w), ::testing::IsEmpty());
    // Clear and Print before a run answer alike.
    QTest::mouseClick(f.w.clearButton(), Qt::LeftButton);
    f.release(f.w.printButton());
    EXPECT_EQ(f.messages(), (QStringList{"Compile the solution first", "Compile the solution first"}));
    // No search: a click on the picture asks nothing.
    f.dialogs().clear();
    f.release(f.w.picture());
    EXPECT_TRUE(f.dialogs().asked().empty());
}

TEST(DiamondsWindow, NumberBoxRedrawsTheHeader)
{
    Fixture f;
    const QImage before = f.w.picture()->image();
    QTest::keyClicks(f.w.numberBox(), QStringLiteral("12"));
    EXPECT_NE(f.w.picture()->image(), before);
    f.w.numberBox()->clear();
    // Equal to the pixel because the header paints its corner over before printing; leftover
    // digits would show up here.
    EXPECT_EQ(f.w.picture()->image(), before);
}

TEST(DiamondsWindow, CompletedRunDisplaysClearsSavesAndPrints)
{
    Fixture f;
    wcwindow::completedRunDisplaysClearsSavesAndPrints(f, QStringLiteral("Diamonds"));
    // One placement for each of the map's 20 lines.
    EXPECT_EQ(f.w.search()->placements().size(), 20u);
}

TEST(DiamondsWindow, HaltAsksAndYesEndsTheRunWithNoSolution)
{
    Fixture f;
    wcwindow::haltThenNoSolution(f);
}

TEST(DiamondsWindow, CommandsAreRefusedWhileSearchingAndClosingStopsIt)
{
    Fixture f;
    wcwindow::commandsRefusedWhileSearching(f);
}

TEST(DiamondsWindow, MeaningOpensTheWordsPage)
{
    Fixture f;
    wcwindow::meaningOpensTheWordsPage(f, QStringLiteral("Diamonds"));
}

TEST(DiamondsWindow, ChosenListReplacesTheWordsAndAMissingOneSaysSo)
{
    Fixture f;
    // Of these, crane and TRACE have exactly five characters; abc is too short and slate carries a
    // trailing space. That leaves 2 words.
    wcwindow::chosenListReplacesTheWords(f, "crane\r\nabc\r\nTRACE\r\nslate \r\n", 2);
    EXPECT_TRUE(f.w.windowTitle().endsWith(QStringLiteral("gone.txt, 0 words")));
}

TEST(DiamondsWindow, GivenStartWordIsCheckedInTheWindow)
{
    Fixture f;
    f.dialogs().answerInput(QStringLiteral("abcd"));
    f.w.choose(1);
    // The run goes on after choose() returns, so the status is read once the window is idle.
    ASSERT_TRUE(f.waitIdle(5000));
    EXPECT_EQ(f.w.lastStatus(), wordchain::Status::Refused);
    ASSERT_FALSE(f.dialogs().asked().empty());
    EXPECT_EQ(f.dialogs().asked().front().text, QStringLiteral("Enter 5-Letter Word"));
    EXPECT_EQ(f.dialogs().asked().front().title, QStringLiteral("Set Starting Word"));
    EXPECT_THAT(f.messages(), ::testing::Contains(QStringLiteral("Word must be 5-Letter long")));
}

TEST(DiamondsWindow, ABitmapThatCannotBeWrittenIsReported)
{
    Fixture f;
    const QString path = f.path("no-such-folder/puzzle.bmp");
    f.dialogs().answerFile(path);
    f.release(f.w.saveButton());
    EXPECT_FALSE(QFile::exists(path));
    // The expected reason comes from making the same failing write here, so the test does not
    // depend on the system's wording.
    EXPECT_THAT(f.messages(),
                ::testing::ElementsAre(QStringLiteral("The bitmap could not be written to:\r\n") + path + QStringLiteral("\r\n") +
                                       QString::fromStdString(platform::writeAtomic(path.toStdString(), "x").reason())));
}
