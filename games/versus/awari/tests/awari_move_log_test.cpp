/*
 * Tests the filter that game lines pass before they are written to the log. It compares a line
 * with the last one taken, then returns the text and colour to write, or nothing if the line is
 * dropped. The kind given with a line decides its colour and whether it is numbered.
 */
#include "games/versus/awari/AwariMoveLog.h"

#include "games/versus/awari/AwariComputer.h"

#include <gtest/gtest.h>

using namespace awari;

TEST(AwariMoveLog, NumbersAndColoursEntriesBySide)
{
    AwariMoveLog log;
    auto first = log.accept(kKindHuman, "Move   3 from A");
    ASSERT_TRUE(first);
    EXPECT_EQ(first->text, "#001>Move   3 from A");
    EXPECT_EQ(first->colour, platform::rgb(0, 128, 0));

    auto reply = log.accept(kKindComputer, "Move   3 from A");
    ASSERT_TRUE(reply) << "same line, other kind, is written";
    EXPECT_EQ(reply->text, "#002>Move   3 from A");
    EXPECT_EQ(reply->colour, platform::rgb(128, 0, 0));

    auto plain = log.accept(kKindPlain, "HINT: Move   1 from B");
    ASSERT_TRUE(plain);
    EXPECT_EQ(plain->text, "HINT: Move   1 from B");
    EXPECT_EQ(plain->colour, platform::rgb(0, 0, 0));
    EXPECT_EQ(log.entryCount(), 2) << "plain lines take no number";
}

TEST(AwariMoveLog, NumbersPastThreeDigitsAreWrittenInFull)
{
    AwariMoveLog log;
    log.setEntryCount(999);
    EXPECT_EQ(log.accept(kKindHuman, "Move   1 from A")->text, "#1000>Move   1 from A");
}

// The key is the kind padded to two places, followed by the unnumbered line. That is why the same
// words from the other side are no repeat. A dropped line must not use up a number.
TEST(AwariMoveLog, RepeatsAndEmptyLinesAreDropped)
{
    AwariMoveLog log;
    ASSERT_TRUE(log.accept(kKindComputer, "Move   2 from A"));
    EXPECT_FALSE(log.accept(kKindComputer, "Move   2 from A"));
    EXPECT_EQ(log.entryCount(), 1);

    const std::string key = log.lastKey();
    EXPECT_EQ(key, " 2Move   2 from A");
    EXPECT_FALSE(log.accept(kKindHuman, ""));
    EXPECT_EQ(log.lastKey(), key) << "an empty line leaves the key alone";

    ASSERT_TRUE(log.accept(kKindHuman, "Move   5 from D"));
    EXPECT_TRUE(log.accept(kKindComputer, "Move   2 from A")) << "only a repeat in a row is dropped";
}

// Once a hint is the last line written, further hint lines are dropped whatever they say, until a
// move comes between.
TEST(AwariMoveLog, OnlyTheFirstLineOfAHintIsWritten)
{
    AwariMoveLog log;
    ASSERT_TRUE(log.accept(kKindPlain, "HINT: Move   3 from F"));
    EXPECT_EQ(log.lastKey(), "-1HINT: Move   3 from F");
    EXPECT_FALSE(log.accept(kKindPlain, std::string("HINT: ") + kExtraMoveLine));
    EXPECT_FALSE(log.accept(kKindPlain, "HINT: Move   2 from C")) << "a second hint adds nothing";
    ASSERT_TRUE(log.accept(kKindHuman, "Move   3 from F"));
    EXPECT_TRUE(log.accept(kKindPlain, "HINT: Move   1 from A")) << "a hint after a move is written";
}

// endGame must forget the key as well as the count, or the repeated line would be dropped as a
// duplicate.
TEST(AwariMoveLog, NewGameRestartsNumberingAndKeepsARepeatedFirstLine)
{
    AwariMoveLog log;
    ASSERT_TRUE(log.accept(kKindHuman, "Move   3 from A"));
    ASSERT_TRUE(log.accept(kKindHuman, "Move   1 from F"));
    log.endGame();
    // The new game opens with the line that ended the last one.
    auto first = log.accept(kKindHuman, "Move   1 from F");
    ASSERT_TRUE(first);
    EXPECT_EQ(first->text, "#001>Move   1 from F");
}
