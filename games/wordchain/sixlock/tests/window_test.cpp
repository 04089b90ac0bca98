/*
 * Drives the Sixlock window through a fixture with recorded dialogs: start-up state, a finished
 * run, a halted run, refused commands, word look-up, list loading and a start word asked from the
 * user. Each test builds its own Fixture, so no list, run or dialog carries over to the next.
 * Steps named in wcwindow are shared helpers that take the fixture; the checks written out here
 * cover Sixlock's own 19 cells, six-letter words and solution frame.
 */
#include "games/wordchain/common/tests/window_checks.h"
#include "games/wordchain/sixlock/SixlockWindow.h"

#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>

using sixlock::SixlockWindow;
using Fixture = wcwindow::Fixture<SixlockWindow>;

TEST(SixlockWindow, StartsWithLevelOneTheNumbersAndTheListLabel)
{
    Fixture f;
    EXPECT_GT(f.w.dictionary().count, 300);
    EXPECT_TRUE(f.w.dictionaryLabel()->text().endsWith(QStringLiteral("L1Ascii.txt")));
    EXPECT_TRUE(f.w.dictionaryLabel()->toolTip().startsWith(QStringLiteral("Dictionary=")));
    EXPECT_EQ(f.w.windowTitle(), QStringLiteral("Sixlock"));
    // Cells are numbered 0 to 18. Streaming i names the failing cell, and the tight rectangle
    // measures the drawn digits rather than the font's line height.
    for (int i = 0; i < 19; ++i) {
        EXPECT_TRUE(f.w.cellTag(i)->isVisible()) << i;
        // Digits a reader can make out: at least 8 pixels high.
        EXPECT_GE(QFontMetrics(f.w.cellTag(i)->font()).tightBoundingRect(QStringLiteral("0123456789")).height(), 8)
            << i;
    }
    EXPECT_THAT(testsupport::cutTexts(&f.w), ::testing::IsEmpty());
    // Clear without a puzzle draws the empty patch and says nothing;
    // Display answers.
    QTest::mouseClick(f.w.clearButton(), Qt::LeftButton);
    QTest::mouseClick(f.w.displayButton(), Qt::LeftButton);
    // The whole list is compared, so a message from the Clear click would fail here too.
    EXPECT_EQ(f.messages(), (QStringList{"Compile the solution first"}));
}

TEST(SixlockWindow, CompletedRunDisplaysClearsSavesAndPrints)
{
    Fixture f;
    wcwindow::completedRunDisplaysClearsSavesAndPrints(f, QStringLiteral("Sixlock"));
    EXPECT_TRUE(f.w.search()->complete());
    // A number label gives its hexagon's word to the Meaning box.
    QTest::mouseClick(f.w.cellTag(6), Qt::LeftButton);
    // The first three characters of a placed line come before the word, so the box is compared
    // with what follows them.
    EXPECT_EQ(f.w.wordBox()->text().toStdString(), f.w.search()->placedLines()[6].substr(3));
}

TEST(SixlockWindow, StripIsDisabledWhileSearching)
{
    Fixture f;
    f.w.choose(0);
    // Asserted first, because a run that had already ended would make the disabled check below
    // meaningless.
    ASSERT_TRUE(f.w.searching());
    EXPECT_FALSE(f.w.solutionFrame()->isEnabled());
    ASSERT_TRUE(f.waitIdle());
    EXPECT_TRUE(f.w.solutionFrame()->isEnabled());
}

TEST(SixlockWindow, HaltAsksAndYesEndsTheRunWithNoSolution)
{
    Fixture f;
    // A list of few words keeps the search trying long enough to halt it.
    QFile file(f.path("few.txt"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // All four words use the same six letters, A to F.
    file.write("ABCDEF\nFEDCBA\nBADCFE\nCABFED\n");
    // Closing flushes the buffered words to disk before loadList opens the file by name.
    file.close();
    f.loadList(f.path("few.txt"));
    f.dialogs().clear();
    wcwindow::haltThenNoSolution(f);
    EXPECT_TRUE(f.w.solutionFrame()->isEnabled());
}

TEST(SixlockWindow, CommandsAreRefusedWhileSearchingAndClosingStopsIt)
{
    Fixture f;
    wcwindow::commandsRefusedWhileSearching(f);
}

TEST(SixlockWindow, MeaningOpensTheWordsPage)
{
    Fixture f;
    wcwindow::meaningOpensTheWordsPage(f, QStringLiteral("Sixlock"));
}

TEST(SixlockWindow, ChosenListReplacesTheWordsAndAMissingOneSaysSo)
{
    Fixture f;
    // Of the three lines two have six letters; ABCDE has five, which is why the count given is 2.
    wcwindow::chosenListReplacesTheWords(f, "abcdef\nABCDE\nqwerty\n", 2);
}

TEST(SixlockWindow, GivenStartAsksEveryTryAndShortAnswersEndTheRun)
{
    Fixture f;
    // The answer must be in place before choose(1), since the run asks for its word while the test
    // waits. Three letters do not meet a request for six.
    f.dialogs().answerInput(QStringLiteral("abc"));
    f.w.choose(1);
    ASSERT_TRUE(f.waitIdle(5000));
    EXPECT_EQ(f.w.lastStatus(), wordchain::Status::Refused);
    // Asserted, not expected: front() below needs an element. A size of one also shows that the
    // refused answer was not followed by a second question.
    ASSERT_EQ(f.dialogs().asked().size(), 1u);
    EXPECT_EQ(f.dialogs().asked().front().text, QStringLiteral("Enter 6-letter word"));
    EXPECT_TRUE(f.w.solutionFrame()->isEnabled());
}
