#include "games/patience/clearlot/ClearlotWindow.h"

#include "controls/score/Score.h"
#include "games/patience/table/CardTableWindow.h"
#include "platform/dialogs.h"
#include "platform/files.h"
#include "tests/support/card_table_test_env.h"
#include "tests/support/text_fit.h"
#include "games/patience/table/tests/card_codes.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QMenu>
#include <QScrollBar>

#include <gtest/gtest.h>

using namespace clearlot;

namespace {

using patiencetest::c;

// Speed 1: cards jump, so moves need no clock. AutoMove as given.
std::string settingsText(bool autoMove, int speed = 1)
{
    return "00.720\r\n " + std::to_string(speed) + " \r\n 0 \r\n" + (autoMove ? "Y" : "N") + "\r\n";
}

// The program's files in the fixture's folder, which is also the current folder.
struct Env {
    explicit Env(const std::optional<std::string>& settings)
    {
        old = QDir::currentPath();
        QDir::setCurrent(f.folder.path());
        if (settings)
            platform::writeAtomic(file("Clearlot.pro"), *settings);
    }
    ~Env() { QDir::setCurrent(old); }
    std::string file(const char* name) const { return f.folder.file(QString::fromLatin1(name)).toStdString(); }
    std::optional<std::string> read(const char* name) const { return platform::readBytes(file(name)); }
    testsupport::CardTableFixture f;
    QString old;
};

// Cells 9..12: QC, JD, 10S, 9C. Column tops: 1 7H, 2 6H, 3 6S, 4 5C over the
// ace of hearts, 5 6C, 6 2H, 7 9D, 8 KC; the other cards lie under them from
// the aces up, so no other ace or two is free.
std::array<int, 52> testDeck()
{
    std::vector<int> fixed(52, 0);
    const std::pair<int, int> kFixed[] = {{0, c(12, 'C')}, {1, c(11, 'D')}, {2, c(10, 'S')}, {3, c(9, 'C')},
                                          {9, c(7, 'H')},  {15, c(6, 'H')}, {21, c(6, 'S')}, {26, c(1, 'H')},
                                          {27, c(5, 'C')}, {33, c(6, 'C')}, {39, c(2, 'H')}, {45, c(9, 'D')},
                                          {51, c(13, 'C')}};
    for (const auto& [i, card] : kFixed)
        fixed[static_cast<std::size_t>(i)] = card;
    std::vector<int> rest;
    for (int k = 1; k <= 52; ++k)
        if (std::find(fixed.begin(), fixed.end(), k) == fixed.end())
            rest.push_back(k);
    std::stable_sort(rest.begin(), rest.end(), [](int a, int b) { return (a - 1) % 13 < (b - 1) % 13; });
    std::array<int, 52> deck{};
    for (std::size_t i = 0; i < 52; ++i) {
        if (fixed[i]) {
            deck[i] = fixed[i];
        } else {
            deck[i] = rest.front();
            rest.erase(rest.begin());
        }
    }
    return deck;
}

// The kings in the cells; for each suit one column holds Q down to 7 and the
// next 6 down to the ace, so the aces lie on top and everything can go up.
std::array<int, 52> finishingDeck()
{
    std::array<int, 52> deck{};
    std::size_t i = 0;
    for (int s = 0; s < 4; ++s)
        deck[i++] = 13 * s + 13;
    for (int s = 0; s < 4; ++s)
        for (int r = 12; r >= 1; --r)
            deck[i++] = 13 * s + r;
    return deck;
}

QPoint pixels(QPoint twips)
{
    return {patience::toPixels(twips.x()), patience::toPixels(twips.y())};
}

} // namespace

TEST(ClearlotWindow, FirstRunWritesTheDefaultFileAndDeals)
{
    Env e(std::nullopt);
    ClearlotWindow w(e.f.folder.path());
    ASSERT_EQ(e.f.dialogs.asked().size(), 1u);
    EXPECT_EQ(e.f.dialogs.asked()[0].text, QStringLiteral("Clearlot.pro not found, new file created"));
    EXPECT_EQ(e.f.dialogs.asked()[0].title, QStringLiteral("CLEARLOT"));
    EXPECT_EQ(e.read("Clearlot.pro"), std::string(".92\r\n75\r\n0\r\nY\r\n"));
    EXPECT_EQ(w.windowTitle(), QStringLiteral("CLEARLOT"));
    EXPECT_EQ(w.programSettings(), (Settings{0.92, 75, 0, true}));
    EXPECT_DOUBLE_EQ(w.strips().size().factor, 0.92);
    EXPECT_EQ(w.speedFrame()->bar()->value(), 75);
    EXPECT_EQ(w.speedFrame()->bar()->orientation(), Qt::Horizontal);
    EXPECT_EQ(w.speedFrame()->toolTip(), QStringLiteral(" Incease/decrease Autosolve speed"));
    EXPECT_EQ(w.glideMs(), 562);
    // The slow end lies at the left: its arrow makes glides slower.
    w.show();
    QScrollBar* bar = w.speedFrame()->bar();
    bar->setValue(50);
    QTest::mouseClick(bar, Qt::LeftButton, {}, QPoint(3, bar->height() / 2));
    EXPECT_EQ(bar->value(), 55);
    QTest::mouseClick(bar, Qt::LeftButton, {}, QPoint(bar->width() - 3, bar->height() / 2));
    QTest::mouseClick(bar, Qt::LeftButton, {}, QPoint(bar->width() - 3, bar->height() / 2));
    EXPECT_EQ(bar->value(), 45);
    EXPECT_EQ(w.glideMs(), glideMsForSpeed(45));
    bar->setValue(75);
    EXPECT_TRUE(w.action(QStringLiteral("AutoMove"))->isChecked());
    EXPECT_TRUE(QFile::exists(e.f.folder.file("scores.sco")));
    for (int p = 1; p <= 8; ++p)
        EXPECT_EQ(w.game().count(p), 6);
    for (int p = 9; p <= 12; ++p)
        EXPECT_EQ(w.game().count(p), 1);
    w.show();
    for (int k = 1; k <= 72; ++k)
        EXPECT_TRUE(w.picture(k)->isVisible()) << k;
    for (int k = 73; k <= 76; ++k)
        EXPECT_FALSE(w.picture(k)->isVisible()) << k;
    // The cells lie on their slots; the foundations half a card lower than
    // the upper cells; a column's cards fanned by the deal's step.
    const int ch = w.strips().size().cardHeight;
    EXPECT_EQ(w.home(w.game().pile(9)[0]), w.home(slotOf(9)));
    EXPECT_EQ(w.home(slotOf(17)).y() - w.home(slotOf(9)).y(), patience::roundTwips(ch / 2.0));
    EXPECT_EQ(w.home(slotOf(1)).y(), patience::roundTwips(2.8 * ch));
    EXPECT_EQ(w.home(w.game().pile(1)[5]).y(), patience::roundTwips(2.8 * ch + 5 * ch * 0.92 * 0.22));
    EXPECT_EQ(w.cardStepY(), patience::roundTwips(ch / 5.0));
    // The table keeps the last foundation and column 8 in sight.
    const int cw = w.strips().size().cardWidth;
    EXPECT_EQ(w.table()->minimumSize(),
              QSize(patience::toPixels(w.home(slotOf(20)).x() + 1.5 * cw),
                    patience::toPixels(w.home(w.game().topCardOf(8)).y() + 3.0 * ch)));
    EXPECT_TRUE(testsupport::cutTexts(&w).isEmpty());
}

TEST(ClearlotWindow, AFolderInTheSettingsFilesPlaceIsNotCalledMissing)
{
    Env e(std::nullopt);
    ASSERT_TRUE(QDir(e.f.folder.path()).mkdir(QStringLiteral("Clearlot.pro")));
    ClearlotWindow w(e.f.folder.path());
    ASSERT_EQ(e.f.dialogs.asked().size(), 1u);
    EXPECT_EQ(e.f.dialogs.asked()[0].text,
              QStringLiteral("The file \"Clearlot.pro\" could not be read: a folder stands in its place.\r\nIt could "
                             "not be moved aside, so it is left as it is and nothing is written in its place."));
    EXPECT_EQ(e.f.dialogs.asked()[0].title, QStringLiteral("CLEARLOT"));
    EXPECT_EQ(w.programSettings(), (Settings{0.92, 75, 0, true})) << "the run goes on with the defaults";
    EXPECT_TRUE(QFileInfo(e.f.folder.file("Clearlot.pro")).isDir()) << "the folder is left alone";
}

TEST(ClearlotWindow, AboutWindowNamesTheProgramOnce)
{
    Env e(settingsText(true));
    ClearlotWindow w(e.f.folder.path());
    w.show();
    EXPECT_EQ(testsupport::modalTitleDuring([&] { w.action(QStringLiteral("About"))->trigger(); }),
              QStringLiteral("About CLEARLOT"));
}

TEST(ClearlotWindow, DragsAcceptedAndRefused)
{
    Env e(settingsText(false));
    ClearlotWindow w(e.f.folder.path());
    w.startDeal(testDeck());
    w.show();
    // Refused: the six of spades onto the seven of hearts returns home.
    const QPoint sixHome = w.home(c(6, 'S'));
    w.dragCardTo(c(6, 'S'), w.home(c(7, 'H')) + QPoint(30, 30));
    EXPECT_EQ(w.game().topCardOf(3), c(6, 'S'));
    EXPECT_EQ(w.picture(c(6, 'S'))->pos(), pixels(sixHome));
    EXPECT_TRUE(w.action(QStringLiteral("Increase Card Size"))->isEnabled()) << "a refused drop leaves them";
    // A drop whose corner lies just left of every card of the column goes home.
    w.dragCardTo(c(6, 'H'), w.home(c(7, 'H')) + QPoint(-2, 30));
    EXPECT_EQ(w.game().topCardOf(2), c(6, 'H'));
    // Accepted: the six of hearts one fan step below the seven.
    w.dragCardTo(c(6, 'H'), w.home(c(7, 'H')) + QPoint(30, 30));
    EXPECT_EQ(w.game().topCardOf(1), c(6, 'H'));
    EXPECT_EQ(w.home(c(6, 'H')), w.home(c(7, 'H')) + QPoint(0, w.cardStepY()));
    EXPECT_FALSE(w.action(QStringLiteral("Increase Card Size"))->isEnabled());
    EXPECT_FALSE(w.action(QStringLiteral("Decrease Card Size"))->isEnabled());
    EXPECT_EQ(w.game().history().size(), 1u);
    // A card dropped back on its own column is no move.
    w.dragCardTo(c(6, 'H'), w.home(c(7, 'H')) + QPoint(30, 10));
    EXPECT_EQ(w.game().history().size(), 1u);
    // Reset Positions lays the deal out again and enables the size commands.
    w.action(QStringLiteral("Reset Positions"))->trigger();
    EXPECT_EQ(w.game().piles(), w.game().startPiles());
    EXPECT_TRUE(w.game().history().empty());
    EXPECT_TRUE(w.action(QStringLiteral("Increase Card Size"))->isEnabled());
}

TEST(ClearlotWindow, GroupIntoTheCellsAndUndo)
{
    Env e(settingsText(false));
    ClearlotWindow w(e.f.folder.path());
    w.startDeal(testDeck());
    w.show();
    const std::vector<int> column1 = w.game().pile(1);
    const int two = column1[4]; // the card under the seven of hearts
    // Two cards that are no run, into the empty cell 15: they fill 15 and 13.
    w.dragCardTo(two, w.home(slotOf(15)) + QPoint(30, 30));
    EXPECT_EQ(w.game().pile(15), std::vector<int>{two});
    EXPECT_EQ(w.game().pile(13), std::vector<int>{c(7, 'H')});
    EXPECT_EQ(w.home(c(7, 'H')), w.home(slotOf(13)));
    // A move between columns, then two undos give the table back.
    w.dragCardTo(c(5, 'C'), w.home(c(6, 'C')) + QPoint(30, 30));
    ASSERT_EQ(w.game().history().size(), 2u);
    w.action(QStringLiteral("Undo Last Move"))->trigger();
    EXPECT_EQ(w.game().topCardOf(4), c(5, 'C'));
    w.action(QStringLiteral("Undo Last Move"))->trigger();
    EXPECT_EQ(w.game().pile(1), column1);
    EXPECT_TRUE(w.game().pile(13).empty());
    EXPECT_TRUE(w.game().pile(15).empty());
    EXPECT_EQ(w.home(c(7, 'H')), w.home(two) + QPoint(0, w.cardStepY()));
    // Nothing more to take back.
    w.action(QStringLiteral("Undo Last Move"))->trigger();
    EXPECT_EQ(w.game().pile(1), column1);
}

TEST(ClearlotWindow, AutoMovesFollowADropButNotARightClick)
{
    {
        Env e(settingsText(true));
        ClearlotWindow w(e.f.folder.path());
        w.startDeal(testDeck());
        w.show();
        // Freeing the ace of hearts sends it up, then the two from column 6.
        w.dragCardTo(c(5, 'C'), w.home(c(6, 'C')) + QPoint(30, 30));
        EXPECT_EQ(w.game().pile(17), (std::vector<int>{c(1, 'H'), c(2, 'H')}));
        EXPECT_EQ(w.home(c(2, 'H')), w.home(slotOf(17)));
        EXPECT_TRUE(w.game().history().empty()) << "a foundation move empties the history";
        EXPECT_FALSE(w.busy());
    }
    {
        Env e(settingsText(true));
        ClearlotWindow w(e.f.folder.path());
        w.startDeal(testDeck());
        w.show();
        // A right-click on a covered card or one no foundation takes moves nothing.
        QTest::mouseClick(w.picture(c(1, 'H')), Qt::RightButton);
        QTest::mouseClick(w.picture(c(7, 'H')), Qt::RightButton);
        EXPECT_TRUE(w.game().pile(17).empty());
        w.action(QStringLiteral("AutoMove"))->trigger(); // off
        w.dragCardTo(c(5, 'C'), w.home(c(6, 'C')) + QPoint(30, 30));
        EXPECT_TRUE(w.game().pile(17).empty()) << "AutoMove is off";
        w.action(QStringLiteral("AutoMove"))->trigger(); // on again, but a right-click runs none
        QTest::mousePress(w.picture(c(1, 'H')), Qt::RightButton);
        EXPECT_EQ(w.game().pile(17), std::vector<int>{c(1, 'H')});
        EXPECT_EQ(w.game().topCardOf(6), c(2, 'H'));
        EXPECT_EQ(w.game().history().size(), 0u);
    }
}

TEST(ClearlotWindow, DoubleClicks)
{
    Env e(settingsText(false));
    ClearlotWindow w(e.f.folder.path());
    w.startDeal(testDeck());
    w.show();
    // The king of clubs has no foundation and no empty column: it stays.
    QTest::mouseDClick(w.picture(c(13, 'C')), Qt::LeftButton);
    EXPECT_EQ(w.game().topCardOf(8), c(13, 'C'));
    // A covered card does not move.
    const int covered = w.game().pile(2)[4];
    QTest::mouseDClick(w.picture(covered), Qt::LeftButton);
    EXPECT_EQ(w.game().pile(2)[4], covered);
    // The six of hearts goes onto the seven of hearts; the size commands stay.
    QTest::mouseDClick(w.picture(c(6, 'H')), Qt::LeftButton);
    EXPECT_EQ(w.game().topCardOf(1), c(6, 'H'));
    EXPECT_EQ(w.home(c(6, 'H')), w.home(c(7, 'H')) + QPoint(0, w.cardStepY()));
    EXPECT_TRUE(w.action(QStringLiteral("Increase Card Size"))->isEnabled());
    EXPECT_EQ(w.game().history().size(), 1u);
}

TEST(ClearlotWindow, FinishedGameIsScoredAndSaved)
{
    Env e(settingsText(true));
    ClearlotWindow w(e.f.folder.path());
    w.startDeal(finishingDeck());
    w.show();
    w.speedFrame()->bar()->setValue(1);
    w.action(QStringLiteral("Increase Card Size"))->trigger();
    QString fileAtQuestion;
    e.f.dialogs.onMessage = [&](const QString&) { fileAtQuestion = QString::fromStdString(*e.read("Clearlot.pro")); };
    e.f.dialogs.answerMessage(platform::MsgResult::No);
    // One double-click sends the ace of spades up; the automatic moves do the rest.
    QTest::mouseDClick(w.picture(c(1, 'S')), Qt::LeftButton);
    ASSERT_EQ(e.f.dialogs.asked().size(), 1u);
    EXPECT_EQ(e.f.dialogs.asked()[0].text, QStringLiteral("another game ?"));
    EXPECT_EQ(e.f.dialogs.asked()[0].title, QStringLiteral("CONGRATULATIONS - GAME COMPLETED"));
    EXPECT_EQ(fileAtQuestion, QStringLiteral("00.740\r\n 1 \r\n 0 \r\nY\r\n")) << "written before the question";
    for (int f = 17; f <= 20; ++f)
        EXPECT_EQ(w.game().count(f), 13);
    EXPECT_FALSE(w.isVisible()) << "No ends the program";
    Score other;
    other.SetGame(QStringLiteral("Clearlot"));
    other.SetShowScore(true);
    EXPECT_EQ(other.thisGameLabel()->text().simplified(), QStringLiteral("This game: 1, 1, 0, 0"));
}

TEST(ClearlotWindow, AnotherGameAndDealAgainCountLosses)
{
    Env e(settingsText(true));
    ClearlotWindow w(e.f.folder.path());
    w.startDeal(finishingDeck());
    w.show();
    // A drop sends the ace of spades to the second foundation, the automatic
    // moves finish the game, and Yes deals anew.
    e.f.dialogs.answerMessage(platform::MsgResult::Yes);
    bool sizeDisabledAtQuestion = false;
    e.f.dialogs.onMessage = [&](const QString&) {
        sizeDisabledAtQuestion = !w.action(QStringLiteral("Increase Card Size"))->isEnabled();
    };
    w.dragCardTo(c(1, 'S'), w.home(slotOf(18)) + QPoint(30, 30));
    ASSERT_EQ(e.f.dialogs.asked().size(), 1u);
    EXPECT_EQ(e.f.dialogs.asked()[0].title, QStringLiteral("CONGRATULATIONS - GAME COMPLETED"));
    EXPECT_TRUE(sizeDisabledAtQuestion) << "the drop disabled the size commands";
    // Yes deals anew, with the size commands enabled.
    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(w.game().count(17), 0);
    EXPECT_EQ(w.game().count(1), 6);
    EXPECT_TRUE(w.action(QStringLiteral("Increase Card Size"))->isEnabled());
    // Deal Again counts the game left as lost, moved or not.
    w.action(QStringLiteral("Deal Again"))->trigger();
    w.action(QStringLiteral("Show Scores"))->trigger();
    EXPECT_TRUE(w.score()->isVisible());
    EXPECT_EQ(w.score()->thisGameLabel()->text().simplified(), QStringLiteral("This game: 2, 1, 0, 1"));
}

TEST(ClearlotWindow, CommandsWaitForAGlideAndClosingFinishesTheMove)
{
    Env e(settingsText(false, 75));
    testsupport::ManualTime time;
    ClearlotWindow w(e.f.folder.path());
    w.startDeal(testDeck());
    w.show();
    w.speedFrame()->bar()->setValue(60);
    int historyMidGlide = -1;
    testsupport::eachPass(
        [&](int pass) {
            if (pass == 1) {
                EXPECT_TRUE(w.busy());
                EXPECT_FALSE(w.gameMenu()->isEnabled());
                for (const char* command : {"Undo Last Move", "Deal Again", "Reset Positions", "Increase Card Size", "Exit"})
                    w.action(QString::fromLatin1(command))->trigger();
                // A drag started now picks nothing up.
                w.dragCardTo(c(5, 'C'), w.home(c(6, 'C')) + QPoint(30, 30));
                historyMidGlide = static_cast<int>(w.game().history().size());
                time.clock.advance(100);
            } else if (pass == 3) {
                w.close(); // ends the glide; the card lands at once
            }
        },
        [&] { QTest::mouseDClick(w.picture(c(6, 'H')), Qt::LeftButton); });
    EXPECT_EQ(historyMidGlide, 0);
    EXPECT_TRUE(e.f.dialogs.asked().empty());
    EXPECT_EQ(w.game().topCardOf(1), c(6, 'H'));
    EXPECT_EQ(w.game().topCardOf(4), c(5, 'C'));
    EXPECT_EQ(w.game().history().size(), 1u);
    EXPECT_FALSE(w.busy());
    EXPECT_FALSE(w.isVisible());
    EXPECT_EQ(e.read("Clearlot.pro"), std::string("00.720\r\n 60 \r\n 0 \r\nN\r\n")) << "closing keeps the settings";
}

TEST(ClearlotWindow, CardSizeLaysTheDealOutAgain)
{
    Env e(settingsText(false));
    ClearlotWindow w(e.f.folder.path());
    w.startDeal(testDeck());
    w.show();
    QTest::mouseDClick(w.picture(c(6, 'H')), Qt::LeftButton);
    const int oldWidth = w.strips().size().cardWidth;
    w.action(QStringLiteral("Increase Card Size"))->trigger();
    EXPECT_GT(w.strips().size().cardWidth, oldWidth);
    EXPECT_EQ(w.game().piles(), w.game().startPiles()) << "the same deal from its start";
    EXPECT_TRUE(w.game().history().empty());
    EXPECT_EQ(w.cardStepY(), patience::roundTwips(w.strips().size().cardHeight / 4.75));
    EXPECT_EQ(w.picture(c(6, 'H'))->size(), w.strips().cardPixels());
    // A covered ace shows whole while pressed, then hides.
    patience::CardPicture* copy = w.picture(kFirstAceCopy + 2);
    QTest::mousePress(w.picture(c(1, 'H')), Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_TRUE(copy->isVisible());
    EXPECT_EQ(copy->pos(), w.picture(c(1, 'H'))->pos());
    EXPECT_FALSE(w.table()->dragging());
    QTest::mouseRelease(w.picture(c(1, 'H')), Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_FALSE(copy->isVisible());
    // Exit writes the settings, the new size among them.
    w.action(QStringLiteral("Exit"))->trigger();
    EXPECT_FALSE(w.isVisible());
    EXPECT_EQ(e.read("Clearlot.pro"), std::string("00.740\r\n 1 \r\n 0 \r\nN\r\n"));
}

TEST(ClearlotWindow, DamagedSettingsAreKeptAsideAndTheirValuesKeptInRange)
{
    Env e(std::string("0\r\n500\r\n99\r\n"));
    ClearlotWindow w(e.f.folder.path());
    ASSERT_EQ(e.f.dialogs.asked().size(), 1u);
    EXPECT_EQ(e.f.dialogs.asked()[0].text, QStringLiteral("The file \"Clearlot.pro\" could not be read: its settings "
                                                          "lines cannot be read.\r\nIt is kept as "
                                                          "\"Clearlot.pro.damaged\" and the program goes on without it."));
    EXPECT_EQ(e.read("Clearlot.pro.damaged"), "0\r\n500\r\n99\r\n");
    EXPECT_EQ(e.read("Clearlot.pro"), std::string("00.400\r\n 100 \r\n 17 \r\nY\r\n"));
    EXPECT_DOUBLE_EQ(w.strips().size().factor, 0.4);
    EXPECT_GT(w.strips().size().cardWidth, 0);
    EXPECT_EQ(w.speedFrame()->bar()->value(), 100);
    EXPECT_EQ(w.glideMs(), 1000);
    EXPECT_EQ(w.programSettings().background, 17);
    EXPECT_TRUE(w.programSettings().autoMove) << "a missing line takes the default file's value";
}
