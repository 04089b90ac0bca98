#include "games/wordchain/common/tests/window_checks.h"
#include "games/wordchain/linkweave/LinkweaveWindow.h"

using linkweave::LinkweaveWindow;
using Fixture = wcwindow::Fixture<LinkweaveWindow>;

namespace {

// Level 1 holds too few seven-letter words for a mesh; runs use level 2.
void useLevelTwo(Fixture& f)
{
    f.loadList(QStringLiteral(WORDLISTS_DIR "/L2Ascii.txt"));
    f.dialogs().clear();
}

} // namespace

TEST(LinkweaveWindow, StartsWithLevelOneAndTheEmptyMesh)
{
    Fixture f;
    EXPECT_GT(f.w.dictionary().count, 300);
    EXPECT_TRUE(f.w.windowTitle().contains(QStringLiteral("L1Ascii.txt")));
    EXPECT_THAT(testsupport::cutTexts(&f.w), ::testing::IsEmpty());
    QTest::mouseClick(f.w.displayButton(), Qt::LeftButton);
    EXPECT_EQ(f.messages(), (QStringList{"Compile the solution first"}));
}

TEST(LinkweaveWindow, RunDisplayClearSavePrint)
{
    Fixture f;
    useLevelTwo(f);
    wcwindow::runDisplayClearSavePrint(f, QStringLiteral("Linkweave"));
    EXPECT_EQ(f.w.search()->placements().size(), 35u);
}

TEST(LinkweaveWindow, HaltQuestion)
{
    Fixture f;
    useLevelTwo(f);
    wcwindow::haltThenNoSolution(f);
}

TEST(LinkweaveWindow, RefusalsWhileSearching)
{
    Fixture f;
    wcwindow::refusalsWhileSearching(f);
}

TEST(LinkweaveWindow, MeaningOpensTheWordsPage)
{
    Fixture f;
    wcwindow::meaningOpensTheWordsPage(f, QStringLiteral("Linkweave"));
}

TEST(LinkweaveWindow, LoadDictionary)
{
    Fixture f;
    wcwindow::loadDictionary(f, "abcdefg\nabcdef\nABCDEFGH\nzyxwvut\n", 2);
}

TEST(LinkweaveWindow, TriesQuestionNamesThirtyFiveAndNoEndsTheRun)
{
    Fixture f;
    QFile file(f.path("one.txt"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("abcdefg\n");
    file.close();
    f.loadList(f.path("one.txt"));
    ASSERT_EQ(f.w.dictionary().count, 1);
    f.dialogs().clear();
    f.dialogs().answerMessage(platform::MsgResult::No);
    f.w.choose(0);
    ASSERT_TRUE(f.waitIdle(10000));
    EXPECT_EQ(f.w.lastStatus(), wordchain::Status::Declined);
    EXPECT_EQ(f.messages(), (QStringList{"No solution in more than 35 tries, do you wish to continue"}));
}
