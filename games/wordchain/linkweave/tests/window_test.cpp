#include "games/wordchain/common/tests/window_checks.h"
#include "games/wordchain/linkweave/LinkweaveWindow.h"

using linkweave::LinkweaveWindow;
using Fixture = wcwindow::Fixture<LinkweaveWindow>;

#include <QElapsedTimer>

namespace {

// Level 1 holds too few seven-letter words for a mesh; runs use level 2.
void useLevelTwo(Fixture& f)
{
    f.loadList(QStringLiteral(WORDLISTS_DIR "/L2Ascii.txt"));
    f.dialogs().clear();
}

} // namespace

// The rows of `picture` between `top` and `bottom` (pixels) that hold ink
// right of `left`, as bands of touching rows: one band per line of text.
int inkBands(const QImage& picture, int left, int top, int bottom)
{
    int bands = 0;
    bool inBand = false;
    for (int y = top; y < bottom; ++y) {
        bool ink = false;
        for (int x = left; x < picture.width() && !ink; ++x)
            ink = qGray(picture.pixel(x, y)) < 235; // any trace of a letter, paper is 250
        if (ink && !inBand)
            ++bands;
        inBand = ink;
    }
    return bands;
}

TEST(LinkweaveWindow, FirstRunStartsOnAListItCompletesAPuzzleFrom)
{
    // The program folder as installed: all three levels.
    testsupport::WindowTestEnv env;
    for (const char* level : {"L1Ascii.txt", "L2Ascii.txt", "L3Ascii.txt"})
        ASSERT_TRUE(QFile::copy(QStringLiteral(WORDLISTS_DIR "/") + QString::fromLatin1(level),
                                env.path() + "/" + QString::fromLatin1(level)));
    platform::rng().setState(0x1357);
    LinkweaveWindow w;
    w.setClockSeeding(false);
    w.show();
    EXPECT_TRUE(w.windowTitle().contains(QStringLiteral("L2Ascii.txt"))) << w.windowTitle().toStdString();
    // A new user presses Compile, Start with Random Word, and goes on when asked.
    for (int i = 0; i < 10; ++i)
        env.dialogs().answerMessage(platform::MsgResult::Yes);
    w.choose(0);
    QElapsedTimer t;
    t.start();
    while (w.searching() && t.elapsed() < 60000)
        QTest::qWait(5);
    ASSERT_FALSE(w.searching());
    EXPECT_EQ(w.lastStatus(), wordchain::Status::Completed);
    EXPECT_EQ(w.search()->placements().size(), 35u);

    // Display: the 35 solution lines stand apart, none touching the next.
    QTest::mouseClick(w.displayButton(), Qt::LeftButton);
    const QImage shown = w.picture()->image();
    const int left = (7200 + 400) / 15, top = 700 / 15, bottom = 7100 / 15;
    EXPECT_EQ(inkBands(shown, left, top, bottom), 35);
}

TEST(LinkweaveWindow, WithoutTheLevelTwoListStartsOnLevelOne)
{
    Fixture f;
    EXPECT_GT(f.w.dictionary().count, 300);
    EXPECT_TRUE(f.w.windowTitle().contains(QStringLiteral("L1Ascii.txt")));
    EXPECT_THAT(testsupport::cutTexts(&f.w), ::testing::IsEmpty());
    QTest::mouseClick(f.w.displayButton(), Qt::LeftButton);
    EXPECT_EQ(f.messages(), (QStringList{"Compile the solution first"}));
}

TEST(LinkweaveWindow, CompletedRunDisplaysClearsSavesAndPrints)
{
    Fixture f;
    useLevelTwo(f);
    wcwindow::completedRunDisplaysClearsSavesAndPrints(f, QStringLiteral("Linkweave"));
    EXPECT_EQ(f.w.search()->placements().size(), 35u);
}

TEST(LinkweaveWindow, HaltAsksAndYesEndsTheRunWithNoSolution)
{
    Fixture f;
    useLevelTwo(f);
    wcwindow::haltThenNoSolution(f);
}

TEST(LinkweaveWindow, CommandsAreRefusedWhileSearchingAndClosingStopsIt)
{
    Fixture f;
    wcwindow::commandsRefusedWhileSearching(f);
}

TEST(LinkweaveWindow, MeaningOpensTheWordsPage)
{
    Fixture f;
    wcwindow::meaningOpensTheWordsPage(f, QStringLiteral("Linkweave"));
}

TEST(LinkweaveWindow, ChosenListReplacesTheWordsAndAMissingOneSaysSo)
{
    Fixture f;
    wcwindow::chosenListReplacesTheWords(f, "abcdefg\nabcdef\nABCDEFGH\nzyxwvut\n", 2);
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
