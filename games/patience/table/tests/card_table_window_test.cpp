/*
 * Drives a whole table window built over a stub game: start-up, menu commands, pauses, glides and
 * the ways out. The stub class records what the window asks of it, so a test can tell a command
 * that got through from one that was refused. State passes through the score file in a temporary
 * folder, written before the window is made and read back after it has saved. Pauses and glides
 * block their caller, so timers and test helpers act from inside their event loops.
 */
#include "games/patience/table/CardTableWindow.h"

#include "games/patience/table/SummedScoreFile.h"
#include "platform/files.h"
#include "tests/support/card_table_test_env.h"

#include <QAction>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

using namespace patience;

namespace {

// The rules of a patience, reduced to what the window asks of them.
struct StubGame {
    // Starts false, while the start-up setting is true, so a true value after construction shows
    // that the window passed the setting on.
    bool autoMove = false;
    // Tests set this directly; a value above 0 makes the window refuse a change of card size.
    int taken = 0;
    void setAutoMoveOn(bool on) { autoMove = on; }
    int turns() const { return taken; }
};

TableWindowLook testLook()
{
    // The score file's name is repeated in scoreFile() below, and the texts of messages are
    // compared with these names, so they have to change together.
    return {QStringLiteral("TEST TABLE"),
            QStringLiteral("test-1"),
            QStringLiteral("Test.Sco"),
            {50, 51, 52, 53, 54, 55, 56, 57, 58, 59},
            QStringLiteral("TEST RECORD"),
            {QStringLiteral("Scores"), 2760, 570, 2415, 2895, 120, 1710, false},
            120,
            900,
            QStringLiteral("Test Help"),
            QStringLiteral("test.htm"),
            QStringLiteral("Test"),
            QStringLiteral("TEST"),
            1};
}

// A patience of two cards that records what the table asks of it.
class StubPatience : public GameTableWindow<StubGame> {
public:
    explicit StubPatience(const QString& folder) : GameTableWindow(testLook(), folder, nullptr)
    {
        // The set-up runs here and not in the base constructor, where a virtual call such as
        // buildMenu() would not yet reach this class. The two pictures are made first, so they
        // exist while the table is set up.
        createPictures(2);
        setUpTable();
    }

    StubGame& rules() { return game_; }
    bool pause() { return waitForSpaceBar(); }
    // Positions are in twips, 15 to a pixel. The call returns when the glide is over: true if it
    // reached its target, false if the window was closed.
    bool glideCard(int i, QPoint from, QPoint to) { return glide(picture(i), from, to); }
    using TableWindow::busyGuard;

    int newDeals = 0;
    int sameDeals = 0;
    int sizeChanges = 0;
    // Holds one value for each solve command in the order they came: true with a pause, false
    // without.
    std::vector<bool> solves;
    std::vector<int> presses;
    std::vector<int> doubleClicks;
    int settingsWrites = 0;

private:
    void writeSettings() override
    {
        // Counts the call and then lets the base class do the real writing, so tests can check
        // both the number of writes and the file.
        ++settingsWrites;
        GameTableWindow::writeSettings();
    }
    void buildMenu() override
    {
        // Tests look commands up by their menu texts, so a text changed here or in the base class
        // has to be changed in the tests too.
        addGameMenu();
        addDealCommands();
        addCardSizeCommands(QStringLiteral("Increase Card Size"));
        addAutoSolveCommands();
        addAutoMoveCommand(QStringLiteral("Auto Move"));
        addSpeedBarCommand();
        addScoresHelpAboutExit();
    }
    void newDeal() override { ++newDeals; }
    void sameDeal() override { ++sameDeals; }
    void autoSolve(bool pause) override { solves.push_back(pause); }
    void cardSizeChanged() override { ++sizeChanges; }
    void cardPressed(int index, Qt::MouseButton, QPoint) override { presses.push_back(index); }
    void cardDoubleClicked(int index) override { doubleClicks.push_back(index); }
    void cardDropped(int, int, int) override {}
};

std::string scoreFile(const testsupport::CardArtFolder& folder)
{
    return folder.file(QStringLiteral("Test.Sco")).toStdString();
}

} // namespace

TEST(CardTableWindow, StartUpAppliesTheSettingsLinesOfTheScoreFile)
{
    testsupport::CardTableFixture f;
    const TopTenTable table({50, 51, 52, 53, 54, 55, 56, 57, 58, 59});
    // The five settings are card size 1.0, speed 9, background 3, back design 4 and auto move off.
    // The last four differ from the start-up values, so the checks below cannot pass by chance.
    ASSERT_TRUE(SummedScoreFile(scoreFile(f.folder)).write(table, TableSettings{1.0, 9, 3, 4, false}));
    StubPatience w(f.folder.path());
    EXPECT_TRUE(f.dialogs.asked().empty());
    EXPECT_EQ(w.windowTitle(), QStringLiteral("TEST TABLE"));
    EXPECT_EQ(w.speedFrame()->bar()->value(), 9);
    EXPECT_EQ(w.glideMs(), glideMsFor(9));
    EXPECT_FALSE(w.action(QStringLiteral("Auto Move"))->isChecked());
    EXPECT_FALSE(w.rules().autoMove);
    EXPECT_EQ(w.backDesign(), 4);
    EXPECT_EQ(w.keeper().settings().background, 3);
    EXPECT_FALSE(w.table()->backgroundTile().isNull());
    EXPECT_TRUE(w.scoresPanel()->isHidden());
    EXPECT_EQ(w.scoresPanel()->turnsLabel(0)->text(), QStringLiteral(" 050"));
}

TEST(CardTableWindow, EmptyFolderNamesTheMissingPicturesThenRebuildsTheScoreFile)
{
    platform::ScriptedDialogs dialogs;
    platform::ScopedDialogs scoped(dialogs);
    QTemporaryDir empty;
    StubPatience w(empty.path());
    // The order matters: the pictures are loaded and complained of first, then the score file is
    // found missing and made.
    ASSERT_EQ(dialogs.asked().size(), 2u);
    EXPECT_TRUE(dialogs.asked()[0].text.startsWith(QStringLiteral("Error loading file: clubs2.")))
        << dialogs.asked()[0].text.toStdString();
    EXPECT_EQ(dialogs.asked()[0].title, QStringLiteral("test-1"));
    EXPECT_EQ(dialogs.asked()[1].text, QStringLiteral("Test.Sco incorrect, new file will be created"));
    EXPECT_EQ(dialogs.asked()[1].title, QStringLiteral("test-1"));
    // The start-up values stand and the drawn pictures take the files' place.
    EXPECT_TRUE(w.rules().autoMove);
    EXPECT_TRUE(w.action(QStringLiteral("Auto Move"))->isChecked());
    EXPECT_EQ(w.glideMs(), glideMsFor(kSpeedDesign));
    EXPECT_TRUE(w.table()->backgroundTile().isNull());
    EXPECT_TRUE(QFile::exists(empty.filePath(QStringLiteral("Test.Sco"))));
}

TEST(CardTableWindow, AScoreFileCutInHalfIsKeptAsideAndItsWholeScoresStay)
{
    testsupport::CardTableFixture f;
    TopTenTable table({50, 51, 52, 53, 54, 55, 56, 57, 58, 59});
    table.insert(12, "Keeper");
    const std::string bytes = SummedScoreFile(scoreFile(f.folder)).format(table, TableSettings{1.0, 9, 3, 4, false});
    // Half the bytes hold five whole records. The entry for "Keeper" is the first of them, so it
    // must survive the cut.
    const std::string half = bytes.substr(0, bytes.size() / 2);
    ASSERT_TRUE(platform::writeAtomic(scoreFile(f.folder), half));
    StubPatience w(f.folder.path());
    ASSERT_EQ(f.dialogs.asked().size(), 1u);
    EXPECT_EQ(f.dialogs.asked()[0].text, QStringLiteral("The file \"Test.Sco\" could not be read: only 5 of its 10 "
                                                        "scores are whole.\r\nIt is kept as \"Test.Sco.damaged\" and "
                                                        "the program goes on without it."));
    EXPECT_EQ(f.dialogs.asked()[0].title, QStringLiteral("test-1"));
    EXPECT_EQ(platform::readBytes(scoreFile(f.folder) + ".damaged"), half);
    EXPECT_EQ(w.scoresPanel()->turnsLabel(0)->text(), QStringLiteral("  12"));
    EXPECT_EQ(w.scoresPanel()->nameLabel(0)->text(), QStringLiteral(" Keeper   "));
    // Ten zeros are no scores of this table, so the entries compared below can only have come from
    // the file.
    TopTenTable back({0, 0, 0, 0, 0, 0, 0, 0, 0, 0});
    TableSettings s;
    ASSERT_TRUE(SummedScoreFile(scoreFile(f.folder)).read(back, s)) << "made anew";
    EXPECT_EQ(back.entries(), w.keeper().table().entries());
    EXPECT_EQ(back.entry(0), " 12 Keeper  ");
}

TEST(CardTableWindow, AReadOnlyScoreFileOrFolderIsLeftAndSaidSo)
{
    for (const bool folder : {false, true}) {
        SCOPED_TRACE(folder ? "read-only folder" : "read-only file");
        testsupport::CardTableFixture f;
        const TopTenTable table({50, 51, 52, 53, 54, 55, 56, 57, 58, 59});
        ASSERT_TRUE(SummedScoreFile(scoreFile(f.folder)).write(table, TableSettings{1.0, 9, 3, 4, false}));
        const auto before = platform::readBytes(scoreFile(f.folder));
        const auto readOnly = QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther;
        // A folder keeps its execute bit, without which the files inside could not be reached at
        // all. The read then succeeds and just the writing fails.
        if (folder)
            QFile::setPermissions(f.folder.path(), readOnly | QFile::ExeOwner);
        else
            QFile::setPermissions(f.folder.file(QStringLiteral("Test.Sco")), readOnly);
        {
            // The window lives in a block of its own, so it is gone before the permissions are
            // changed back.
            StubPatience w(f.folder.path());
            w.show();
            // Starting only reads, so nothing is said yet. The message comes when the window saves
            // on closing.
            EXPECT_TRUE(f.dialogs.asked().empty());
            w.speedFrame()->bar()->setValue(12);
            w.close();
            EXPECT_FALSE(w.isVisible());
        }
        // Given back in both cases, so that the temporary folder can be removed at the end of the
        // pass.
        QFile::setPermissions(f.folder.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        ASSERT_EQ(f.dialogs.asked().size(), 1u);
        EXPECT_EQ(f.dialogs.asked()[0].text,
                  folder ? QStringLiteral("Error writing file: Test.Sco\r\nits folder cannot be written; it is left "
                                          "as it is.")
                         : QStringLiteral("Error writing file: Test.Sco\r\nthe file is read-only; it is left as it is."));
        EXPECT_EQ(platform::readBytes(scoreFile(f.folder)), before);
    }
}

TEST(CardTableWindow, DealAndCardSizeCommandsAreRefusedWhileBusyAndSizeAfterTheFirstTurn)
{
    testsupport::CardTableFixture f;
    StubPatience w(f.folder.path());
    w.action(QStringLiteral("Deal Again"))->trigger();
    w.action(QStringLiteral("Reset Positions"))->trigger();
    w.action(QStringLiteral("Increase Card Size"))->trigger();
    EXPECT_EQ(w.newDeals, 1);
    EXPECT_EQ(w.sameDeals, 1);
    EXPECT_EQ(w.sizeChanges, 1);
    EXPECT_DOUBLE_EQ(w.keeper().settings().cardSizeFactor, kStartCardFactor * 1.05);

    struct Case {
        const char* why;
        bool busy;
        int turns;
        int deals; // Deal Again still taken
    };
    // The two refusals differ: a busy table takes none of the three commands, while after a turn
    // the deals still go through and the card size stays.
    for (const Case& c : {Case{"busy", true, 0, 0}, Case{"a turn taken", false, 1, 1}}) {
        w.newDeals = w.sameDeals = w.sizeChanges = 0;
        // The optional is filled in the busy case alone. The hold then lasts to the end of this
        // pass and is let go before the next case.
        std::optional<platform::BusyGuard::Hold> hold;
        if (c.busy)
            hold.emplace(w.busyGuard());
        EXPECT_EQ(w.gameMenu()->isEnabled(), !c.busy) << c.why;
        w.rules().taken = c.turns;
        const double factor = w.keeper().settings().cardSizeFactor;
        w.action(QStringLiteral("Decrease Card Size"))->trigger();
        w.action(QStringLiteral("Deal Again"))->trigger();
        w.action(QStringLiteral("Reset Positions"))->trigger();
        EXPECT_EQ(w.sizeChanges, 0) << c.why;
        EXPECT_DOUBLE_EQ(w.keeper().settings().cardSizeFactor, factor) << c.why;
        EXPECT_EQ(w.newDeals, c.deals) << c.why;
        EXPECT_EQ(w.sameDeals, c.deals) << c.why;
    }
}

TEST(CardTableWindow, MenuCommandsReachTheProgramAndTheSettings)
{
    testsupport::CardTableFixture f;
    StubPatience w(f.folder.path());
    w.show();
    w.action(QStringLiteral("Auto Solve with Pause"))->trigger();
    w.action(QStringLiteral("AutoSolve without Pause"))->trigger();
    EXPECT_EQ(w.solves, (std::vector<bool>{true, false}));
    w.action(QStringLiteral("Auto Move"))->trigger();
    EXPECT_FALSE(w.rules().autoMove);
    EXPECT_FALSE(w.keeper().settings().autoMove);
    // The bar's ends: the slow end glides longest, the fast end jumps.
    for (int value : {kSpeedSlow, kSpeedFast}) {
        w.speedFrame()->bar()->setValue(value);
        EXPECT_EQ(w.glideMs(), glideMsFor(value));
        EXPECT_EQ(w.keeper().settings().speed, value);
    }
    // The action is kept in a variable because its text changes when it is triggered, and a second
    // search for the old text would not find it.
    QAction* bar = w.action(QStringLiteral("Hide Speed Bar"));
    bar->trigger();
    EXPECT_EQ(bar->text(), QStringLiteral("Show Speed Bar"));
    EXPECT_FALSE(w.speedFrame()->isVisible());
    bar->trigger();
    EXPECT_EQ(bar->text(), QStringLiteral("Hide Speed Bar"));
    EXPECT_TRUE(w.speedFrame()->isVisible());
    // Presses and double-clicks on a picture reach the program.
    QTest::mousePress(w.picture(2), Qt::LeftButton);
    QTest::mouseDClick(w.picture(1), Qt::LeftButton);
    // A double-click also sends ordinary presses to its picture, so only the first recorded press
    // is compared.
    EXPECT_EQ(w.presses.front(), 2);
    EXPECT_EQ(w.doubleClicks, std::vector<int>{1});
}

TEST(CardTableWindow, PauseEndsOnTheSpaceBarOrTheCloseOnly)
{
    testsupport::CardTableFixture f;
    StubPatience w(f.folder.path());
    int keys = 0;
    QTimer timer;
    // With an interval of 0 the timer fires whenever the event loop is idle, and so also inside
    // the loop in which the pause waits. It sends the letter A twice and then the space bar.
    timer.setInterval(0);
    QObject::connect(&timer, &QTimer::timeout, [&] {
        ++keys;
        QTest::keyClick(&w, keys < 3 ? Qt::Key_A : Qt::Key_Space);
    });
    timer.start();
    EXPECT_TRUE(w.pause());
    timer.stop();
    // At least and not exactly three, because the timer may fire again before the pause returns.
    EXPECT_GE(keys, 3) << "other keys leave the pause waiting";

    testsupport::closeDuring(&w, [] { return true; }, [&] { EXPECT_FALSE(w.pause()) << "ended by the close"; });
    EXPECT_TRUE(w.pacer().stopped()) << "the close ends the glides too";
    // Nothing sends keys any more, so this would hang if a closed window still waited. It has to
    // return false at once.
    EXPECT_FALSE(w.pause()) << "closed: no more waiting";
    TopTenTable back({0, 0, 0, 0, 0, 0, 0, 0, 0, 0});
    TableSettings s;
    EXPECT_TRUE(SummedScoreFile(scoreFile(f.folder)).read(back, s)) << "the close box saved the file";
    EXPECT_FALSE(w.exited());
}

TEST(CardTableWindow, ExitSavesTheChangesOnce)
{
    testsupport::CardTableFixture f;
    StubPatience w(f.folder.path());
    w.speedFrame()->bar()->setValue(12);
    // A right click on the bare table moves the background from 0 to 1, which gives a second
    // changed setting to find in the file.
    QTest::mousePress(w.table(), Qt::RightButton, {}, QPoint(2, 2));
    w.action(QStringLiteral("Exit"))->trigger();
    EXPECT_TRUE(w.exited());
    TopTenTable back({0, 0, 0, 0, 0, 0, 0, 0, 0, 0});
    TableSettings s;
    ASSERT_TRUE(SummedScoreFile(scoreFile(f.folder)).read(back, s));
    EXPECT_EQ(s.speed, 12);
    EXPECT_EQ(s.background, 1);
    EXPECT_EQ(back.entry(0).substr(0, 3), "050");
}

TEST(CardTableWindow, SettingsAreWrittenOnceOnEveryWayOut)
{
    // Exit writes them and closes; the close box alone writes them too.
    for (const bool exit : {true, false}) {
        SCOPED_TRACE(exit ? "Exit" : "close box");
        testsupport::CardTableFixture f;
        StubPatience w(f.folder.path());
        w.show();
        w.speedFrame()->bar()->setValue(12);
        if (exit)
            w.action(QStringLiteral("Exit"))->trigger();
        else
            w.close();
        EXPECT_FALSE(w.isVisible());
        // Exit saves and also closes the window, and closing by itself saves too. The count of 1
        // shows that the two do not add up.
        EXPECT_EQ(w.settingsWrites, 1);
        TopTenTable back({0, 0, 0, 0, 0, 0, 0, 0, 0, 0});
        TableSettings s;
        ASSERT_TRUE(SummedScoreFile(scoreFile(f.folder)).read(back, s));
        EXPECT_EQ(s.speed, 12);
    }
}

TEST(CardTableWindow, GlideStepsFollowTheClockNotTheEventLoop)
{
    testsupport::CardTableFixture f;
    // Made before the window, so the manual clock is in place when the window is built and is
    // still there when it is destroyed.
    testsupport::ManualTime time;
    StubPatience w(f.folder.path());
    w.speedFrame()->bar()->setValue(kSpeedDesign);
    ASSERT_EQ(w.glideMs(), 300);
    CardPicture* card = w.picture(1);
    card->show();
    const QPoint from(1500, 1500), to(4500, 3000); // twips: 100,100 to 300,200 pixels
    std::vector<QPoint> afterEachAdvance;
    bool stillBetweenAdvances = true;
    int passes = 0;
    QPoint last;
    bool ended = false;
    testsupport::eachPass(
        [&](int pass) {
            passes = pass;
            // The first pass has no earlier position to compare with, so the check begins with the
            // second.
            if (pass > 1 && card->pos() != last)
                stillBetweenAdvances = false; // moved without the clock
            // Three passes without a change of time come before each step. A glide that counted
            // passes and not milliseconds would move the card during them.
            if (pass % 4 == 0) {
                time.clock.advance(60);
                // The position is taken straight after the advance, so the card has to move within
                // that call and not in a later pass.
                afterEachAdvance.push_back(card->pos());
            }
            last = card->pos();
        },
        [&] { ended = w.glideCard(1, from, to); });
    EXPECT_TRUE(ended);
    EXPECT_TRUE(stillBetweenAdvances) << "between clock ticks the card stands still, however many passes";
    ASSERT_EQ(afterEachAdvance.size(), 5u) << "300 ms in steps of 60 ms";
    // The way is 200 by 100 pixels in five steps, so each adds 40 across and 20 down: after 120 ms
    // the card is at (180, 140).
    for (int k = 1; k <= 4; ++k)
        EXPECT_EQ(afterEachAdvance[static_cast<std::size_t>(k - 1)], QPoint(100 + 40 * k, 100 + 20 * k)) << k * 60 << " ms";
    EXPECT_EQ(card->pos(), QPoint(300, 200)) << "the last step lands on the target";
    // Five steps at every fourth pass need twenty passes, which shows that the glide did not end
    // early.
    EXPECT_GE(passes, 20);
}

TEST(CardTableWindow, ClosingEndsAGlideAndEveryLaterGlideAndPauseAtOnce)
{
    testsupport::CardTableFixture f;
    testsupport::ManualTime time;
    StubPatience w(f.folder.path());
    w.show();
    w.speedFrame()->bar()->setValue(kSpeedSlow);
    CardPicture* card = w.picture(2);
    card->show();
    // Starts true, so the false expected below must have come from the glide.
    bool ended = true;
    testsupport::eachPass(
        [&](int pass) {
            // The slow end takes 2400 ms, so 1200 ms is half of the 3000 twips, or 100 of 200
            // pixels. The close follows three passes later with the clock standing still.
            if (pass == 3)
                time.clock.advance(1200); // half way
            if (pass == 6)
                w.close();
        },
        [&] { ended = w.glideCard(2, QPoint(0, 0), QPoint(3000, 0)); });
    EXPECT_FALSE(ended);
    EXPECT_EQ(card->pos(), QPoint(100, 0)) << "it stops where the close found it";
    EXPECT_TRUE(w.pacer().stopped());
    // A refused glide moves nothing: the card goes neither to the start at 0 nor to the target at
    // 200 but stays at 100.
    EXPECT_FALSE(w.glideCard(2, QPoint(0, 0), QPoint(3000, 0))) << "no glide once closed";
    EXPECT_EQ(card->pos(), QPoint(100, 0));
    EXPECT_FALSE(w.pause());
}
