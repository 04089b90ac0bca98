// The conquest board window offscreen, driven as a user would: the first
// start, a human turn of placing, attacking, occupying, fortifying and
// trading into computer turns, a win, and closing while a prompt waits.
#include "games/conquer/conquer/ConquerWindow.h"

#include "games/conquer/cartoline/CartolineWindow.h"

#include "games/conquer/conquer/CustomListBox.h"
#include "games/conquer/conquer/OptionsWindow.h"
#include "games/conquer/conquer/Profile.h"
#include "games/conquer/conquer/SavedGame.h"
#include "games/conquer/map/MapLayoutFile.h"

#include "controls/cellpane/Cellpane.h"
#include "controls/common/HelpForm.h"
#include "platform/files.h"
#include "platform/sound.h"
#include "tests/support/owned_windows.h"
#include "tests/support/garbage_bytes.h"
#include "tests/support/own_files.h"
#include "tests/support/qt_print.h"
#include "tests/support/text_fit.h"
#include "tests/support/user_locale.h"
#include "tests/support/window_test_env.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QTextEdit>
#include <QLabel>
#include <QListWidget>
#include <QTest>
#include <QTimer>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>

namespace conquer {
namespace {

namespace fs = std::filesystem;

// Fixture shared by the tests. Calls such as startUp() and many button presses return only after
// their question or prompt has been answered, so a test first queues a zero timer holding the
// answer and then makes the call; the timer fires inside the wait. Answers for file and message
// dialogs are likewise handed to env_.dialogs() beforehand.
class ConquerWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A fatal assertion in SetUp keeps the test body from running, so no test goes on without
        // a folder of its own.
        ASSERT_TRUE(env_.isValid());
        const fs::path dir = env_.path().toStdString();
        for (const char* name : {"DEFAULT.cma", "DEFAULT.png"})
            fs::copy_file(fs::path(CONQUER_DATA) / name, dir / name);
        // CONQUER_OWN_DATA is a second source folder. The help page has to stand beside the map,
        // since the help test expects the form to show a path ending in this file name.
        fs::copy_file(fs::path(CONQUER_OWN_DATA) / "CONQUER.htm", dir / "CONQUER.htm");
        // The shared generator starts each test from the same state, so what is drawn from it does
        // not depend on the tests run before.
        platform::rng().setState(4242);
    }

    // A profile in the folder: Player#1 human, the others computers that never pause.
    void writeProfile(const std::vector<std::string>& types = {"H", "C", "C"})
    {
        // The number of codes is the number of players: {"H", "C"} gives a two-player game. A code
        // that is not known makes value() throw, so a misspelt type stops the test here instead of
        // giving a different game. Call this before the window starts, because the start reads the
        // file.
        Profile p = defaultProfile();
        p.playerCount = static_cast<int>(types.size());
        for (std::size_t i = 0; i < types.size(); ++i)
            p.types[i] = conquer::playerKindFromCode(types[i], static_cast<int>(i)).value();
        p.pauses = {0, 0, 0, 0};
        ASSERT_TRUE(platform::writeLines(fs::path(env_.path().toStdString()) / "DEFAULT.cpr", conquer::writeProfile(p)));
    }

    // Plays the whole opening and returns with the first human turn on the board. To start twice
    // in a test, reset window_ first: make_unique builds the new window before the assignment
    // destroys the old one, so two boards would exist for a moment.
    void start()
    {
        window_ = std::make_unique<ConquerWindow>();
        window_->show();
        // The options window opens first; "Begin Game" starts the game,
        // whose start prompt waits until the message line is clicked.
        chooseInOptions("Begin Game");
        // The timer must already be queued here, because startUp() does not return until the
        // options window and the start prompt have been dealt with.
        window_->startUp();
    }

    // Picks a command of the options window once it is shown, then clicks
    // the prompt that follows it.
    void chooseInOptions(const char* command, std::function<void(OptionsWindow&)> before = {})
    {
        // The command and the hook are captured by value because this method returns before the
        // timer fires. The hook runs while the options window is open and before the command,
        // which makes it the place to read labels or positions. A failed ASSERT here leaves only
        // the lambda, not the test.
        QTimer::singleShot(0, [this, command, before] {
            OptionsWindow* options = window_->optionsWindow();
            ASSERT_NE(options, nullptr);
            if (before)
                before(*options);
            options->action(QString::fromLatin1(command))->trigger();
            // Queued after the trigger, so the click reaches the prompt that follows the options
            // window and not the options window itself.
            QTimer::singleShot(0, [this] { clickMessage(); });
        });
    }

    void clickMessage() { QTest::mouseClick(window_->messageLabel(), Qt::LeftButton); }

    // Clicks the middle of the area's rectangle as the board reports it. In the tests below a left
    // click selects an area or moves one army, a left click with Shift places all waiting armies,
    // and a right click attacks.
    void clickArea(int area, Qt::MouseButton button = Qt::LeftButton, Qt::KeyboardModifiers mods = {})
    {
        QTest::mouseClick(window_->board(), button, mods, window_->board()->areaRect(area).center());
    }

    // Sends a real mouse click at a fixed point inside the button, so the modifiers reach it as
    // they would from a user. The call comes back only when the command is finished, including any
    // question it asks.
    void press(const char* name, Qt::KeyboardModifiers mods = {})
    {
        QTest::mouseClick(window_->button(QString::fromLatin1(name)), Qt::LeftButton, mods, QPoint(10, 10));
    }

    GameState& s() { return window_->game().state(); }

    // Gives the lowest-numbered area of the player with enough armies. Areas count from 1, so 0
    // can stand for "none found"; a caller that passes the result on must be sure that one exists.
    int ownArea(int player, int minArmies = 1)
    {
        for (int a = 1; a <= s().areaCount; ++a)
            if (s().areaOwner[static_cast<std::size_t>(a)] == player && s().areaArmies[static_cast<std::size_t>(a)] >= minArmies)
                return a;
        return 0;
    }

    // Player#2 down to one area next to a strong area of Player#1, which
    // attacks it with dice that win; gives the last area, whose right-click
    // makes the winning attack.
    int lastAttackReady()
    {
        int last = 0, from = 0;
        // Takes the first area that has a neighbour at all, together with its first neighbour. The
        // inner test on `from` keeps later neighbours from replacing that pair, and the outer one
        // ends the search.
        for (int a = 1; a <= s().areaCount && !from; ++a)
            for (int n : window_->game().board().neighbours(a))
                if (!from) {
                    last = a;
                    from = n;
                }
        // All areas but the last go to Player#1 with 9 armies, and the last keeps 1 army of
        // Player#2. One successful attack therefore ends the game.
        for (int a = 1; a <= s().areaCount; ++a) {
            s().areaOwner[static_cast<std::size_t>(a)] = a == last ? 1 : 0;
            s().areaArmies[static_cast<std::size_t>(a)] = a == last ? 1 : 9;
        }
        // Nothing is left to place and attacking is allowed, so the Attack command can be used at
        // once, whatever phase the dealt turn was in.
        s().armiesToAdd[0] = 0;
        s().attackEnabled = true;
        press("Attack");
        // The dice repeat 6, 6, 6, 1. With three attacking dice and one defending die, each attack
        // is 6-6-6 against 1 and the attacker wins. The counter lives in the mutable lambda and
        // starts at 0 with each new source.
        window_->game().dice().setSource([calls = 0](int) mutable { return calls++ % 4 < 3 ? 6 : 1; });
        clickArea(from);
        // The winning click is left to the caller, because it waits on the announcement and the
        // caller has to queue an answer first.
        return last;
    }

    // The order of these members matters: the guard is built with sounds_, so sounds_ comes first,
    // and window_ comes after env_ so that the window is destroyed while the player and the test
    // environment still exist.
    platform::RecordingSoundPlayer sounds_;
    platform::ScopedSoundPlayer soundGuard_{sounds_};
    testsupport::WindowTestEnv env_;
    std::unique_ptr<ConquerWindow> window_;
    // Filled in the options callback of the corner test and read after startUp() has returned,
    // when the options window may no longer be asked.
    QSize optionsFrame_;
};

TEST_F(ConquerWindowTest, FirstStartCreatesTheStartFileAndDealsAGame)
{
    writeProfile();
    start();
    EXPECT_THAT(env_.dialogs().messageTexts(), ::testing::ElementsAre("File CNQSTART.DAT not found - new one created"));
    EXPECT_TRUE(testsupport::strayQuestions(env_.dialogs(), *window_).isEmpty()) << "the box is the board's own";
    EXPECT_EQ(sounds_.played().filter("Cnqerr2").size(), 0);
    // The message writes the name in capitals, while the file on disk is in small letters. Its
    // three lines are a time stamp, the profile and the map, and the stamp is not compared because
    // it changes from run to run.
    const auto lines = platform::readLines(fs::path(env_.path().toStdString()) / "cnqstart.dat");
    ASSERT_TRUE(lines);
    ASSERT_EQ(lines->size(), 3u);
    EXPECT_EQ((*lines)[1], "DEFAULT.cpr");
    EXPECT_EQ((*lines)[2], "DEFAULT.cma");
    EXPECT_EQ(s().areaCount, 36);
    EXPECT_EQ(s().playerOnMove, 0);
    EXPECT_EQ(window_->turnLabel(0)->text(), "Player One's turn");
    EXPECT_TRUE(window_->turnLabel(1)->text().startsWith("PLACE"));
    // Every area is painted in its owner's colour on the picture itself.
    const QImage& map = window_->mapPicture();
    for (int a = 1; a <= s().areaCount; ++a) {
        const auto i = static_cast<std::size_t>(a);
        // The test point is the area's left top, moved 32 to the right when bit 1 of the fill
        // corner is set and 16 down when bit 2 is set. For an area at (100, 50) with corner 3 that
        // gives (132, 66).
        const QPoint seed(static_cast<int>(s().areaLeft[i]) + ((s().areaFillCorner[i] & 1) ? 32 : 0),
                          static_cast<int>(s().areaTop[i]) + ((s().areaFillCorner[i] & 2) ? 16 : 0));
        const platform::Colour c = s().playerColour[static_cast<std::size_t>(s().areaOwner[i])];
        // The mask drops the alpha byte, so only red, green and blue are compared.
        EXPECT_EQ(map.pixel(seed) & 0xFFFFFF, qRgb(platform::redOf(c), platform::greenOf(c), platform::blueOf(c)) & 0xFFFFFF)
            << a;
    }
    // The texts are joined into one string so that a failure prints which ones are cut off.
    EXPECT_EQ(testsupport::cutTexts(window_.get()).join(QStringLiteral("; ")).toStdString(), "");
    // The next start reads the file it wrote: no message.
    window_.reset();
    // The messages of the first start are dropped, so the list checked below holds only those of
    // the second.
    env_.dialogs().clear();
    start();
    EXPECT_TRUE(env_.dialogs().messageTexts().isEmpty());
}

// Each round puts a different bad start file in place and expects the same result: one message
// with the reason, the old bytes under the ".damaged" name, a new three-line file, and a game
// dealt on the default map.
TEST_F(ConquerWindowTest, ADamagedStartFileIsKeptAsideAndItsBytesNeverShown)
{
    writeProfile();
    const fs::path dir = env_.path().toStdString();
    std::string garbage = testsupport::garbageBytes(300);
    struct Case {
        const char* what;
        std::string bytes;
        const char* reason;
    };
    // The second case ends after the profile line, so the map line is the one lacking. The reasons
    // are matched as parts of the message, since the rest of it names files.
    const Case cases[] = {
        {"garbage", garbage, "is not a file name"},
        {"cut short", "01-01-2030 00:00:00\r\nDEFAULT.cpr\r\n", "it is cut short"},
        {"empty", "", "it is empty"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The copy of the previous round has to go, otherwise it could pass for the copy this
        // round should make. In the first round there is nothing to remove, and remove() then just
        // returns false.
        fs::remove(dir / "cnqstart.dat.damaged");
        std::ofstream(dir / "cnqstart.dat", std::ios::binary) << c.bytes;
        env_.dialogs().clear();
        int optionsWidth = 0;
        QString mapTitle;
        window_ = std::make_unique<ConquerWindow>();
        window_->show();
        // The locals may be captured by reference because startUp() below returns only after the
        // callback has run.
        chooseInOptions("Begin Game", [&](OptionsWindow& o) {
            optionsWidth = o.frameGeometry().width();
            for (const QLabel* l : o.findChildren<QLabel*>())
                if (l->text().startsWith("Map:"))
                    mapTitle = l->text();
        });
        window_->startUp();
        const QStringList texts = env_.dialogs().messageTexts();
        ASSERT_EQ(texts.size(), 1) << texts.join("|").toStdString();
        EXPECT_TRUE(texts[0].contains("cnqstart.dat.damaged")) << texts[0].toStdString();
        EXPECT_TRUE(texts[0].contains(c.reason)) << texts[0].toStdString();
        EXPECT_FALSE(texts[0].contains("new one created"));
        EXPECT_EQ(platform::readBytes(dir / "cnqstart.dat.damaged"), c.bytes) << "kept byte for byte";
        const auto lines = platform::readLines(dir / "cnqstart.dat");
        ASSERT_TRUE(lines);
        ASSERT_EQ(lines->size(), 3u);
        EXPECT_EQ((*lines)[2], "DEFAULT.cma");
        EXPECT_EQ(mapTitle, "Map: DEFAULT.cma");
        // A name taken from the damaged bytes could stretch the window through its labels, so the
        // width is bounded as well as the text.
        EXPECT_LE(optionsWidth, 1600);
        EXPECT_EQ(s().playerOnMove, 0) << "the game is dealt on the defaults";
        window_.reset();
    }
}

TEST_F(ConquerWindowTest, AStartFileThatCannotBeReplacedIsLeftAndNothingClaimedCreated)
{
    writeProfile();
    const fs::path dir = env_.path().toStdString();
    {
        // A folder with the start file's name can be neither read as a file nor replaced by one,
        // and the game must still start on the defaults.
        fs::create_directory(dir / "cnqstart.dat");
        start();
        const QStringList texts = env_.dialogs().messageTexts();
        ASSERT_EQ(texts.size(), 1) << texts.join("|").toStdString();
        EXPECT_TRUE(texts[0].contains("a folder stands in its place")) << texts[0].toStdString();
        EXPECT_TRUE(texts[0].contains("could not be moved aside"));
        EXPECT_TRUE(fs::is_directory(dir / "cnqstart.dat"));
        // The window goes first, then the folder, so the second half begins with neither a board
        // nor a start file.
        window_.reset();
        fs::remove(dir / "cnqstart.dat");
    }
    // No start file, in a folder the user made read-only.
    env_.dialogs().clear();
    // Locked only now, because the profile and the first half needed to write here. The guard is a
    // local, so it ends before the fixture's own members do.
    testsupport::ReadOnlyFolder locked(dir);
    start();
    EXPECT_EQ(env_.dialogs().messageTexts(),
              QStringList{"File CNQSTART.DAT not found - a new one could not be created (its folder cannot be written)"});
    EXPECT_FALSE(fs::exists(dir / "cnqstart.dat"));
    EXPECT_EQ(s().playerOnMove, 0);
}

TEST_F(ConquerWindowTest, AReadOnlyStartFileIsLeftAsItIsAndTheUserTold)
{
    writeProfile();
    const fs::path dir = env_.path().toStdString();
    // A complete and valid file, so the start itself has nothing to replace. The write is provoked
    // further down by loading a profile.
    platform::writeLines(dir / "cnqstart.dat", {"01-01-2030 00:00:00", "DEFAULT.cpr", "DEFAULT.cma"});
    const auto before = platform::readBytes(dir / "cnqstart.dat");
    testsupport::makeReadOnly(dir / "cnqstart.dat");
    window_ = std::make_unique<ConquerWindow>();
    window_->show();
    // The answer has to be waiting before startUp(), because the click on LoadProfile opens the
    // file dialog from inside that call.
    env_.dialogs().answerFile(QString::fromStdString((dir / "DEFAULT.cpr").string()));
    chooseInOptions("Begin Game", [](OptionsWindow& o) {
        emit o.findChild<Cellpane*>(QStringLiteral("LoadProfile"))->Click();
    });
    window_->startUp();
    EXPECT_EQ(env_.dialogs().messageTexts(),
              QStringList{"The file \"cnqstart.dat\" could not be written: the file is read-only.\r\n"
                          "It is left as it is and the changes are not saved in it."});
    // Comparing the bytes shows that the refused write did not shorten or partly change the file.
    EXPECT_EQ(platform::readBytes(dir / "cnqstart.dat"), before);
}

TEST_F(ConquerWindowTest, AStartFileNamingAMissingProfileCopiesTheDefaultUnderThatNameOnly)
{
    writeProfile();
    const fs::path dir = env_.path().toStdString();
    // The default profile is stored in small letters, so finding it under the name DEFAULT.cpr
    // depends on a search that ignores case.
    fs::rename(dir / "DEFAULT.cpr", dir / "default.cpr");
    // The path in the start file leads two folders up with backslashes. Only its last part,
    // mine.cpr, may be used, which the two exists() checks below confirm from both sides.
    platform::writeLines(dir / "cnqstart.dat", {"01-01-2030 00:00:00", "..\\..\\mine.cpr", "DEFAULT.cma"});
    start();
    EXPECT_THAT(env_.dialogs().messageTexts(),
                ::testing::ElementsAre("Profile file mine.cpr not found - using DEFAULT.cpr"));
    EXPECT_TRUE(fs::exists(dir / "mine.cpr"));                 // in the current folder
    EXPECT_FALSE(fs::exists(dir.parent_path().parent_path() / "mine.cpr"));
    EXPECT_EQ(s().settings.playerKinds[1], PlayerKind::Computer);                        // "default.cpr" found as DEFAULT.cpr
    EXPECT_EQ(s().playerOnMove, 0);
}

TEST_F(ConquerWindowTest, ABadMapGivesAMessageAndNoGame)
{
    writeProfile();
    // Three lines cannot make a map layout, so the failure comes from reading the file, not from a
    // missing one.
    platform::writeLines(fs::path(env_.path().toStdString()) / "DEFAULT.cma", {"TITLE", "date", "x,y"});
    window_ = std::make_unique<ConquerWindow>();
    window_->show();
    // "Begin Game" cannot load the map: the options window stays, usable,
    // and its Exit ends the program.
    bool stayed = false;
    QTimer::singleShot(0, [this, &stayed] {
        OptionsWindow* options = window_->optionsWindow();
        ASSERT_NE(options, nullptr);
        options->action(QStringLiteral("Begin Game"))->trigger();
        // Read between the two commands: "Begin Game" has already been refused at this point, and
        // "Exit" has not yet closed the window. No click on the message line is queued, because no
        // start prompt comes without a game.
        stayed = options->isVisible() && options->outcome() == OptionsWindow::None;
        options->action(QStringLiteral("Exit"))->trigger();
    });
    window_->startUp();
    EXPECT_TRUE(stayed);
    EXPECT_FALSE(window_->isVisible());
    // The first message reports the new start file, so the one about the map is at index 1.
    ASSERT_EQ(env_.dialogs().messageTexts().size(), 2);
    EXPECT_TRUE(env_.dialogs().messageTexts()[1].startsWith("Map layout file DEFAULT.cma cannot be read: "));
    EXPECT_EQ(s().areaCount, 0);
    clickArea(1); // nothing to click: no crash
}

// A map whose BLITZ chain holds a number no area can have is refused with
// the line and the number named, before any game is begun on it.
TEST_F(ConquerWindowTest, AMapWithAnOutOfRangeChainNumberIsRefusedWithItsReason)
{
    writeProfile();
    auto lines = platform::readLines(fs::path(CONQUER_DATA) / "DEFAULT.cma");
    ASSERT_TRUE(lines);
    // The line after "BLITZ" is overwritten in place. Assigning to an element leaves iterators
    // valid, so `blitz` can still be used to work out the line number.
    const auto blitz = std::find(lines->begin(), lines->end(), std::string("BLITZ"));
    ASSERT_NE(blitz, lines->end());
    *(blitz + 1) = "1,\"02,99999999999,03\"";
    const auto line = std::to_string(blitz + 2 - lines->begin());
    platform::writeLines(fs::path(env_.path().toStdString()) / "DEFAULT.cma", *lines);
    window_ = std::make_unique<ConquerWindow>();
    window_->show();
    QTimer::singleShot(0, [this] {
        OptionsWindow* options = window_->optionsWindow();
        ASSERT_NE(options, nullptr);
        options->action(QStringLiteral("Begin Game"))->trigger();
        options->action(QStringLiteral("Exit"))->trigger();
    });
    window_->startUp();
    ASSERT_EQ(env_.dialogs().messageTexts().size(), 2);
    EXPECT_EQ(env_.dialogs().messageTexts()[1].toStdString(),
              "Map layout file DEFAULT.cma cannot be read: line " + line +
                  ": blitz chain: 99999999999 is out of range (-2147483648 to 2147483647)");
    // No areas means the refused map has left nothing of itself in the game state.
    EXPECT_EQ(s().areaCount, 0);
}

// The options open over the board's corner, and stay there when the window
// system places the board only after they opened (a start with no message).
TEST_F(ConquerWindowTest, TheOptionsOpenOverTheBoardsCornerWhereverItIsPlaced)
{
    writeProfile();
    QPoint openedAt, openedCorner, placedAt, placedCorner;
    window_ = std::make_unique<ConquerWindow>();
    window_->show();
    chooseInOptions("Begin Game", [&](OptionsWindow& options) {
        openedAt = options.pos();
        optionsFrame_ = options.frameGeometry().size();
        openedCorner = window_->mapToGlobal(QPoint(0, 0));
        // The board is moved while the options are open, in place of a window system that places
        // it late. Both positions are read again straight after, so the options must have followed
        // within the move.
        window_->move(window_->pos() + QPoint(37, 23));
        placedAt = options.pos();
        placedCorner = window_->mapToGlobal(QPoint(0, 0));
    });
    window_->startUp();
    // At the corner's height, moved left only as far as keeps them whole on
    // the work area (the offscreen screen is narrower than they are).
    const QRect area = window_->screen()->availableGeometry();
    // Accepts a position level with the corner, at or left of it, with the whole frame on the work
    // area. If the corner is at x = 200 on an area 800 wide and the frame is 700 wide, x = 100
    // passes, since 100 is left of 200 and the frame just fits.
    const auto nearCorner = [&](QPoint at, QPoint corner) {
        return at.y() == corner.y() && at.x() <= corner.x() && area.contains(QRect(at, optionsFrame_));
    };
    EXPECT_TRUE(nearCorner(openedAt, openedCorner));
    // Makes sure that the board really moved; otherwise the checks on the second position would
    // prove nothing.
    EXPECT_NE(placedCorner, openedCorner);
    EXPECT_TRUE(nearCorner(placedAt, placedCorner));
    EXPECT_NE(placedAt, openedAt) << "the options followed the board";
}

// A map picture that is there but cannot be read is named as such, not as missing.
TEST_F(ConquerWindowTest, AnUnreadableMapPictureIsReportedAsSuch)
{
    writeProfile();
    const fs::path dir = env_.path().toStdString();
    // Replaces the good picture copied by SetUp, so the file exists under the right name and only
    // its content is bad.
    platform::writeAtomic(dir / "DEFAULT.png", testsupport::garbageBytes(3000));
    window_ = std::make_unique<ConquerWindow>();
    window_->show();
    QTimer::singleShot(0, [this] {
        OptionsWindow* options = window_->optionsWindow();
        ASSERT_NE(options, nullptr);
        options->action(QStringLiteral("Begin Game"))->trigger();
        options->action(QStringLiteral("Exit"))->trigger();
    });
    window_->startUp();
    const QStringList texts = env_.dialogs().messageTexts();
    ASSERT_EQ(texts.size(), 2) << texts.join("|").toStdString();
    EXPECT_TRUE(texts[1].startsWith("Map Layout DEFAULT.png in File DEFAULT.cma cannot be read (")) << texts[1].toStdString();
    EXPECT_FALSE(texts[1].contains("does not exist"));
    EXPECT_EQ(s().areaCount, 0);
}

// A folder where the profile should be gives one message that says what is wrong.
TEST_F(ConquerWindowTest, AFolderInPlaceOfTheProfileGivesOneMessage)
{
    const fs::path dir = env_.path().toStdString();
    fs::create_directory(dir / "DEFAULT.cpr");
    // The flag says whether a start file is already there. The first round begins without one and
    // creates it, so the second round finds it and has one message fewer.
    for (const bool startFile : {false, true}) {
        env_.dialogs().clear();
        start();
        const QStringList texts = env_.dialogs().messageTexts();
        const QString expected = "Profile file DEFAULT.cpr cannot be read (it is a folder) - the built-in default profile is used";
        if (startFile)
            EXPECT_EQ(texts, QStringList{expected});
        else
            EXPECT_EQ(texts, (QStringList{"File CNQSTART.DAT not found - new one created", expected}));
        EXPECT_TRUE(fs::is_directory(dir / "DEFAULT.cpr"));
        EXPECT_EQ(s().playerOnMove, 0);
        // The board must be gone before the next round calls start() again.
        window_.reset();
    }
}

// A map layout file cut short is refused when it is chosen, and its summary
// says it cannot be read, before any game is begun on it.
TEST_F(ConquerWindowTest, ATruncatedMapIsRefusedWhenChosen)
{
    writeProfile();
    const fs::path dir = env_.path().toStdString();
    const auto lines = platform::readLines(dir / "DEFAULT.cma");
    ASSERT_TRUE(lines);
    // Ensures that the half kept below is a real beginning of a map: with 21 lines, 10 remain.
    ASSERT_GT(lines->size(), 20u);
    platform::writeLines(dir / "CUT.cma", std::vector<std::string>(lines->begin(), lines->begin() + static_cast<long>(lines->size() / 2)));
    window_ = std::make_unique<ConquerWindow>();
    window_->show();
    std::string mapAfter;
    QString summary;
    QTimer::singleShot(0, [&] {
        OptionsWindow* options = window_->optionsWindow();
        ASSERT_NE(options, nullptr);
        // Clears the report of the new start file, so the single message expected at the end can
        // only come from the refused map.
        env_.dialogs().clear();
        env_.dialogs().answerFile(QString::fromStdString((dir / "CUT.cma").string()));
        testsupport::click(options->button(QStringLiteral("LoadNewMap")));
        // Both values are copied out while the options window is open, because "Exit" ends it on
        // the next step.
        mapAfter = s().files.mapFile;
        summary = options->mapLabel(8)->text();
        options->action(QStringLiteral("Exit"))->trigger();
    });
    window_->startUp();
    const QStringList texts = env_.dialogs().messageTexts();
    ASSERT_EQ(texts.size(), 1) << texts.join("|").toStdString();
    EXPECT_TRUE(texts[0].startsWith(QString::fromStdString("Map layout file " + (dir / "CUT.cma").string() + " cannot be read: ")))
        << texts[0].toStdString();
    EXPECT_EQ(mapAfter, "DEFAULT.cma");
    // The refused file was not taken over, so the summary still describes DEFAULT.cma, which can
    // be read.
    EXPECT_NE(summary, "The map layout file cannot be read");
    // Named by the start file, its summary says it cannot be read.
    window_.reset();
    // The same cut file now comes in through the start file, where it has not been chosen in a
    // dialog and so was not refused beforehand.
    platform::writeLines(dir / "cnqstart.dat", {"01-01-2030 00:00:00", "DEFAULT.cpr", "CUT.cma"});
    window_ = std::make_unique<ConquerWindow>();
    window_->show();
    QTimer::singleShot(0, [&] {
        summary = window_->optionsWindow()->mapLabel(8)->text();
        window_->optionsWindow()->action(QStringLiteral("Exit"))->trigger();
    });
    window_->startUp();
    EXPECT_EQ(summary, "The map layout file cannot be read");
}

// A map made elsewhere names its picture by its whole path; Load New Map finds
// it there, and where it is gone says where it looked.
TEST_F(ConquerWindowTest, AMapNamingItsPictureByAFullPathOpens)
{
    writeProfile();
    const fs::path dir = env_.path().toStdString();
    fs::create_directories(dir / "maps");
    fs::create_directories(dir / "pictures");
    const fs::path picture = dir / "pictures" / "map12.png";
    fs::copy_file(dir / "DEFAULT.png", picture);
    const auto bytes = platform::readBytes(dir / "DEFAULT.cma");
    ASSERT_TRUE(bytes);
    // The map is read, given another picture path and written again with the game's own functions,
    // so it differs from a good map in the picture name alone.
    auto read = readMapLayout(*bytes);
    ASSERT_TRUE(read) << read.error;
    read.value->map.picture = picture.string();
    const LayoutText written = writeMapLayout(read.value->map);
    ASSERT_TRUE(written.ok) << written.error;
    const fs::path map = dir / "maps" / "twelve.cma";
    ASSERT_TRUE(platform::writeAtomic(map, layoutBytes(written.lines)));

    window_ = std::make_unique<ConquerWindow>();
    window_->show();
    std::string chosen, afterRemoval;
    bool shown = false;
    QTimer::singleShot(0, [&] {
        OptionsWindow* options = window_->optionsWindow();
        ASSERT_NE(options, nullptr);
        env_.dialogs().clear();
        env_.dialogs().answerFile(QString::fromStdString(map.string()));
        testsupport::click(options->button(QStringLiteral("LoadNewMap")));
        chosen = s().files.mapFile;
        shown = !options->findChild<QLabel*>(QStringLiteral("Picture2"))->pixmap().isNull();
        // With the picture deleted, choosing the same map a second time must fail. Each of the two
        // clicks gets its own answer for the file dialog.
        fs::remove(picture);
        env_.dialogs().answerFile(QString::fromStdString(map.string()));
        testsupport::click(options->button(QStringLiteral("LoadNewMap")));
        options->action(QStringLiteral("Exit"))->trigger();
    });
    window_->startUp();
    EXPECT_EQ(chosen, map.string());
    EXPECT_TRUE(shown);
    const QStringList texts = env_.dialogs().messageTexts();
    ASSERT_EQ(texts.size(), 1) << texts.join("|").toStdString();
    // The places are named in the order searched: the full path from the map, then the bare file
    // name beside the map, then the bare name in the program's folder.
    const QString expected = QString::fromStdString("Map Layout " + picture.string() + " in File " + map.string() +
                                                    " does not exist (looked for it at " + picture.string() + ", " +
                                                    (dir / "maps" / "map12.png").string() + ", " +
                                                    (dir / "map12.png").string() + ")");
    EXPECT_EQ(texts[0], expected);
}

// A map made in the map editor on a desktop under a decimal comma opens in
// the game: its real numbers are written with ".".
TEST_F(ConquerWindowTest, AMapSavedByTheMapEditorUnderADecimalCommaOpens)
{
    testsupport::UserLocale user("tr_TR.UTF-8");
    // The locale has to be installed on the machine, so the test is skipped, not failed, where it
    // is absent.
    if (!user.available())
        GTEST_SKIP() << "tr_TR.UTF-8 is not installed";
    writeProfile();
    const fs::path dir = env_.path().toStdString();
    const fs::path map = dir / "made.cma";
    {
        // The editor lives in its own block and is closed before the game's window is made. It
        // loads the default map and saves it under a new name while the decimal comma is in force.
        cartoline::CartolineWindow editor;
        editor.show();
        env_.dialogs().answerFile(QString::fromStdString((dir / "DEFAULT.cma").string()));
        testsupport::click(editor.button(QStringLiteral("LoadMpa")));
        ASSERT_EQ(editor.layoutFile(), QString::fromStdString((dir / "DEFAULT.cma").string()));
        env_.dialogs().answerFile(QString::fromStdString(map.string()));
        testsupport::click(editor.button(QStringLiteral("SaveCFG")));
        ASSERT_EQ(editor.layoutFile(), QString::fromStdString(map.string()));
    }
    const auto lines = platform::readLines(map);
    ASSERT_TRUE(lines);
    // Two whole numbers parted by a comma must come out as they are; the next check looks for
    // empty fields, which two commas in a row would show.
    EXPECT_NE(std::find(lines->begin(), lines->end(), "15,15"), lines->end()) << "the twips per pixel";
    EXPECT_EQ(std::count_if(lines->begin(), lines->end(), [](const std::string& l) { return l.find(",,") != std::string::npos; }), 0);

    // Cleared before the board exists, so the report of the new start file is still counted below
    // and must be the only message.
    env_.dialogs().clear();
    window_ = std::make_unique<ConquerWindow>();
    window_->show();
    std::string chosen;
    QTimer::singleShot(0, [&] {
        OptionsWindow* options = window_->optionsWindow();
        ASSERT_NE(options, nullptr);
        env_.dialogs().answerFile(QString::fromStdString(map.string()));
        testsupport::click(options->button(QStringLiteral("LoadNewMap")));
        chosen = s().files.mapFile;
        options->action(QStringLiteral("Exit"))->trigger();
    });
    window_->startUp();
    EXPECT_EQ(chosen, map.string());
    EXPECT_THAT(env_.dialogs().messageTexts(),
                ::testing::ElementsAre(QStringLiteral("File CNQSTART.DAT not found - new one created")))
        << "the map is not refused";
}

// Where the options window can show no map picture, its preview says why.
TEST_F(ConquerWindowTest, ThePreviewSaysWhyNoPictureIsShown)
{
    writeProfile();
    const fs::path dir = env_.path().toStdString();
    platform::writeAtomic(dir / "DEFAULT.png", testsupport::garbageBytes(3000));
    const auto lines = platform::readLines(dir / "DEFAULT.cma");
    ASSERT_TRUE(lines);
    // Twelve lines are enough for the file to be found and opened but too few for a complete map,
    // so the reason is a reading error.
    platform::writeLines(dir / "CUT.cma", std::vector<std::string>(lines->begin(), lines->begin() + 12));
    struct Case { const char* map; const char* starts; };
    constexpr Case kCases[] = {{"DEFAULT.cma", "Map Layout DEFAULT.png in File DEFAULT.cma cannot be read ("},
                               {"CUT.cma", "Map layout file CUT.cma cannot be read: "}};
    for (const Case& c : kCases) {
        // The map comes from the start file, so the preview is already set when the options open
        // and nothing has to be chosen.
        platform::writeLines(dir / "cnqstart.dat", {"01-01-2030 00:00:00", "DEFAULT.cpr", c.map});
        window_ = std::make_unique<ConquerWindow>();
        window_->show();
        QStringList previews;
        QTimer::singleShot(0, [&] {
            OptionsWindow* options = window_->optionsWindow();
            ASSERT_NE(options, nullptr);
            for (const char* name : {"Picture2", "Picture3"}) {
                const auto* label = options->findChild<QLabel*>(QString::fromLatin1(name));
                EXPECT_TRUE(label->pixmap().isNull()) << name;
                // The label holds zero-width spaces (U+200B), which let a long name break across
                // lines. They are taken out so the plain wording can be compared.
                previews << label->text().remove(QChar(0x200B));
            }
            options->action(QStringLiteral("Exit"))->trigger();
        });
        window_->startUp();
        // Two entries prove that the callback ran to its end; an ASSERT that failed inside it
        // would have left the list short.
        ASSERT_EQ(previews.size(), 2) << c.map;
        for (const QString& text : previews)
            EXPECT_TRUE(text.startsWith(QString::fromLatin1(c.starts))) << text.toStdString();
        window_.reset();
    }
}

// A long map name from the start file with nothing behind it is "not found",
// and the preview wraps the name within its width; texts of a map file with
// control bytes show as printable text in the summary.
TEST_F(ConquerWindowTest, ThePreviewWrapsALongMissingMapNameAndTheSummaryIsPrintable)
{
    writeProfile();
    const fs::path dir = env_.path().toStdString();
    // 204 characters without a space: word wrapping alone finds no place to break such a name, so
    // it would run out of the preview.
    const std::string longName = std::string(200, 'M') + ".cma";
    auto lines = platform::readLines(dir / "DEFAULT.cma");
    ASSERT_TRUE(lines && !lines->empty());
    lines->front() = "Odd\x04\x1b title"; // the title line
    ASSERT_TRUE(platform::writeLines(dir / "ODD.cma", *lines));
    struct Case { std::string map; QString preview; QString title; };
    // An empty expected text means that the case does not check that part.
    const Case kCases[] = {
        {longName, QString::fromStdString("Map layout file " + longName + " not found"), {}},
        {"ODD.cma", {}, QStringLiteral("Odd?? title")},
    };
    for (const Case& c : kCases) {
        platform::writeLines(dir / "cnqstart.dat", {"01-01-2030 00:00:00", "DEFAULT.cpr", c.map});
        window_ = std::make_unique<ConquerWindow>();
        window_->show();
        QString preview, summary;
        int previewWidth = 0, wrappedWidth = 0;
        QTimer::singleShot(0, [&] {
            OptionsWindow* options = window_->optionsWindow();
            ASSERT_NE(options, nullptr);
            const auto* label = options->findChild<QLabel*>(QStringLiteral("Picture3"));
            preview = label->text();
            previewWidth = label->width();
            // Lays the text out in the label's own font and width, with ample height. A word that
            // cannot be broken makes the resulting rectangle wider than the label, and the check
            // below catches that.
            wrappedWidth = QFontMetrics(label->font())
                               .boundingRect(QRect(0, 0, label->width(), 10000), Qt::TextWordWrap, preview)
                               .width();
            summary = options->mapLabel(8)->text();
            options->action(QStringLiteral("Exit"))->trigger();
        });
        window_->startUp();
        if (!c.preview.isEmpty()) {
            EXPECT_EQ(QString(preview).remove(QChar(0x200B)), c.preview);
            EXPECT_LE(wrappedWidth, previewWidth) << preview.toStdString();
        }
        if (!c.title.isEmpty()) {
            EXPECT_EQ(summary, c.title);
        }
        window_.reset();
    }
}

TEST_F(ConquerWindowTest, AHumanTurnPlacesAttacksOccupiesFortifiesAndEndsIntoComputerTurns)
{
    writeProfile();
    start();
    ASSERT_EQ(s().playerOnMove, 0);
    // Place everything on an area that borders an enemy.
    int from = 0;
    // Stops at the first area of Player#1 that touches an area of another player. Without such a
    // neighbour there would be nothing to attack after placing.
    for (int a = 1; a <= s().areaCount && !from; ++a) {
        if (s().areaOwner[static_cast<std::size_t>(a)] != 0)
            continue;
        for (int n : window_->game().board().neighbours(a))
            if (s().areaOwner[static_cast<std::size_t>(n)] != 0)
                from = a;
    }
    ASSERT_GT(from, 0);
    // Read before the click, because placing uses the waiting armies up. The areas begin with 3
    // armies, so with 5 waiting the area would end at 8.
    const int placed = s().armiesToAdd[0];
    clickArea(from, Qt::LeftButton, Qt::ShiftModifier);
    EXPECT_EQ(s().areaArmies[static_cast<std::size_t>(from)], 3 + placed);
    EXPECT_EQ(window_->turnLabel(1)->text(), "ATTACK");
    // Attack until the target falls.
    int target = 0;
    for (int n : window_->game().board().neighbours(from))
        if (s().areaOwner[static_cast<std::size_t>(n)] != 0)
            target = n;
    // A single defender rolls one die, which matches the dice below: three sixes for the attacker,
    // then a one for the defender.
    s().areaArmies[static_cast<std::size_t>(target)] = 1; // one defender die
    window_->game().dice().setSource([calls = 0](int) mutable { return calls++ % 4 < 3 ? 6 : 1; });
    clickArea(from);
    EXPECT_TRUE(window_->messageLabel()->text().startsWith("Attack "));
    // The loop stops as soon as the area changes hands. The limit of ten keeps a failing attack
    // from running forever, and the assertion after it then reports the failure.
    for (int i = 0; i < 10 && s().areaOwner[static_cast<std::size_t>(target)] != 0; ++i)
        clickArea(target, Qt::RightButton);
    ASSERT_EQ(s().areaOwner[static_cast<std::size_t>(target)], 0);
    EXPECT_EQ(window_->turnLabel(1)->text(), QString::fromStdString("OCCUPY " + s().areaNames[static_cast<std::size_t>(target)]));
    // Taken after the conquest, so it already counts the armies that moved in with the attack. The
    // click below adds one by occupying and the fortify step one more, hence `before + 2` later.
    const int before = s().areaArmies[static_cast<std::size_t>(target)];
    clickArea(target);
    EXPECT_EQ(s().areaArmies[static_cast<std::size_t>(target)], before + 1);
    // Fortify between the two.
    press("Fortify");
    EXPECT_EQ(window_->turnLabel(1)->text(), "MOVE ARMIES");
    clickArea(from);
    clickArea(target);
    EXPECT_EQ(s().areaArmies[static_cast<std::size_t>(target)], before + 2);
    // The fixed dice are taken away before the computers play, or their attacks would be decided
    // by the same repeating row.
    window_->game().dice().setSource({});
    // End Turn: both computers play, and it is Player#1's turn again with a card earned.
    press("End Turn");
    // The press has already run through both computer turns, so the checks can follow directly
    // without waiting.
    EXPECT_FALSE(window_->busy());
    EXPECT_EQ(s().playerOnMove, 0);
    // The one card is the reward for having taken an area in this turn.
    EXPECT_EQ(s().cardCount[0], 1);
    EXPECT_EQ(window_->cards(0)->LCount(), 1);
    EXPECT_TRUE(window_->game().display().log().size() > 10);
    EXPECT_EQ(testsupport::cutTexts(window_.get()).join(QStringLiteral("; ")).toStdString(), "");
}

TEST_F(ConquerWindowTest, CardsMarkedInTheListAreTraded)
{
    writeProfile();
    start();
    ASSERT_EQ(s().playerOnMove, 0);
    // Four cards: gun, horse, soldier of the map's first areas, and a wild card.
    auto& game = window_->game();
    // Cards are numbered like the areas, and the first number past them is a wild card: with 36
    // areas that is 37.
    for (int c : {1, 2, 3, s().areaCount + 1})
        game.cards().addToHand(c, 0);
    // The cards were put into the hand directly, so the trade switch and the phase name are set by
    // hand as well.
    s().tradeEnabled = true;
    window_->game().state().turnName[1] = "PLACE";
    press("Refresh"); // the redraw mirrors the hand
    CustomListBox* list = window_->cards(0);
    ASSERT_EQ(list->LCount(), 4);
    const int h = list->rowHeight();
    std::vector<CardKind> kinds;
    for (int c : s().playerCards[0])
        kinds.push_back(cardKindOf(game.state(), c));
    // Mark the wild card and two others, unmark a mistaken one.
    QTest::mouseClick(list, Qt::LeftButton, {}, QPoint(20, h / 2));
    // A click turns the mark of a row on or off. Each click aims at the middle of a row, so with a
    // height of 16 row 2 is hit at y = 40. The clicks fall on rows 0, 1, 0, 2 and 3, which leaves
    // 1, 2 and 3 marked.
    QTest::mouseClick(list, Qt::LeftButton, {}, QPoint(20, h + h / 2));
    QTest::mouseClick(list, Qt::LeftButton, {}, QPoint(20, h / 2));
    QTest::mouseClick(list, Qt::LeftButton, {}, QPoint(20, 2 * h + h / 2));
    QTest::mouseClick(list, Qt::LeftButton, {}, QPoint(20, 3 * h + h / 2));
    EXPECT_EQ(list->marked(), (std::vector<int>{1, 2, 3}));
    // Remembered before the trade, since only an increase is checked and not its amount.
    const int armies = s().armiesToAdd[0];
    press("Trade");
    EXPECT_EQ(s().setsTraded, 1);
    EXPECT_GT(s().armiesToAdd[0], armies);
    // Three of the four cards went into the set.
    EXPECT_EQ(list->LCount(), 1);
    EXPECT_TRUE(window_->turnLabel(1)->text().startsWith("PLACE "));
}

TEST_F(ConquerWindowTest, TheLastAttackWinsAndTheWinIsAnnounced)
{
    writeProfile({"H", "C"});
    start();
    ASSERT_EQ(s().playerOnMove, 0);
    const int last = lastAttackReady();
    QString announced;
    // Queued before the winning click, because that click does not return until the announcement
    // and the next game's prompt have both been answered.
    QTimer::singleShot(0, [&] {
        announced = window_->turnLabel(1)->text() + "|" + window_->messageLabel()->text();
        clickMessage();
        // The next game's start prompt.
        QTimer::singleShot(0, [&] { clickMessage(); });
    });
    clickArea(last, Qt::RightButton);
    EXPECT_EQ(announced, "WON|Player One has won: END OF GAME");
    EXPECT_TRUE(sounds_.played().filter("Cnqwon.wav").size() == 1);
    // A new game has begun on the same map, Player#1 on move again.
    EXPECT_EQ(s().playerOnMove, 0);
    // The comparison counts as 0 or 1, so the sum is the number of Player#2's areas. After the win
    // this was 0; a fresh deal of 36 areas between two players gives 18.
    int second = 0;
    for (int a = 1; a <= s().areaCount; ++a)
        second += s().areaOwner[static_cast<std::size_t>(a)] == 1;
    EXPECT_EQ(second, 18);
}

// New pressed while a finished game is announced asks for the next game at
// once (it was refused without a word), and Yes opens the options for it.
TEST_F(ConquerWindowTest, NewAtTheEndOfAGameAsksForTheNextOne)
{
    writeProfile({"H", "C"});
    start();
    const int last = lastAttackReady();
    QString announced, asked;
    bool optionsShown = false;
    // Polls until the message line shows `text`, then acts once.
    auto whenMessage = [this](const QString& text, std::function<void()> act) {
        // The poll belongs to the window, so it cannot outlive the board whose message line it
        // reads. The text and the action are copied, since the timer runs after this call has
        // returned.
        auto* poll = new QTimer(window_.get());
        // Goes on waiting while the text differs, for fewer than 2000 ticks. After that it acts
        // anyway, so a message that fails to appear shows up as a failed check and not as a test
        // that hangs.
        QObject::connect(poll, &QTimer::timeout, poll, [this, poll, text, act, ticks = 0]() mutable {
            if (window_->messageLabel()->text() != text && ++ticks < 2000)
                return;
            // Stopped before acting, because the action may wait in an event loop of its own and
            // the poll would fire again inside it. deleteLater() is used because the timer is
            // still in its own signal.
            poll->stop();
            poll->deleteLater();
            act();
        });
        poll->start(0);
    };
    // The steps are nested in the order they happen, and each is armed before the action that
    // leads to it: this poll before the winning click, the next before "New", and the options
    // timer before the Y key.
    whenMessage("Player One has won: END OF GAME", [&] {
        announced = window_->messageLabel()->text();
        whenMessage("Start a new game (Y/N) ?", [&] {
            asked = window_->messageLabel()->text();
            QTimer::singleShot(0, [&] {
                optionsShown = window_->optionsWindow() != nullptr;
                if (optionsShown)
                    window_->optionsWindow()->action(QStringLiteral("Begin Game"))->trigger();
                QTimer::singleShot(0, [this] { clickMessage(); });
            });
            QTest::keyClick(window_.get(), Qt::Key_Y);
        });
        press("New");
    });
    clickArea(last, Qt::RightButton);
    EXPECT_EQ(announced, "Player One has won: END OF GAME");
    EXPECT_EQ(asked, "Start a new game (Y/N) ?");
    EXPECT_TRUE(optionsShown);
    // The next game was dealt through the options, Player#1 on move.
    EXPECT_EQ(s().playerOnMove, 0);
    int own = 0;
    for (int a = 1; a <= s().areaCount; ++a)
        own += s().areaOwner[static_cast<std::size_t>(a)] == 1;
    // Half of 36 areas: a new game has been dealt, not the finished one continued.
    EXPECT_EQ(own, 18);
    EXPECT_FALSE(window_->busy());
}

TEST_F(ConquerWindowTest, CommandsAreRefusedWhileAPromptWaitsAndClosingEndsIt)
{
    writeProfile();
    start();
    bool refused = false;
    // Runs while "Restart" waits for its answer, so the board is busy and a second command must be
    // turned away.
    QTimer::singleShot(0, [&] {
        EXPECT_TRUE(window_->busy());
        const int before = s().playerOnMove;
        press("End Turn"); // refused while the question waits
        refused = s().playerOnMove == before;
        window_->close();  // ends the wait and the command
    });
    press("Restart");
    EXPECT_TRUE(refused);
    // Closing leaves the display halted, while the command that was waiting has still unwound and
    // cleared the busy state.
    EXPECT_TRUE(window_->game().display().halted());
    EXPECT_FALSE(window_->busy());
}

TEST_F(ConquerWindowTest, AnOldYesDoesNotAnswerTheExitQuestion)
{
    writeProfile();
    start();
    // This key comes before there is any question. If it were kept and taken as the answer, the
    // first "Exit" would close the window.
    QTest::keyClick(window_.get(), Qt::Key_Y);
    // A click on the message line ends the question without a yes, so the board stays open.
    QTimer::singleShot(0, [&] { clickMessage(); });
    press("Exit");
    EXPECT_TRUE(window_->isVisible());
    // Now the key is pressed while the question waits, and it counts.
    QTimer::singleShot(0, [&] { QTest::keyClick(window_.get(), Qt::Key_Y); });
    press("Exit");
    EXPECT_FALSE(window_->isVisible());
}

TEST_F(ConquerWindowTest, ShiftClickOpensTheHelpPageAtTheCommandsTopic)
{
    writeProfile();
    start();
    press("Fortify", Qt::ShiftModifier);
    ASSERT_NE(window_->helpForm(), nullptr);
    EXPECT_TRUE(window_->helpForm()->isVisible());
    EXPECT_TRUE(window_->helpForm()->Tag().endsWith("CONQUER.htm"));
    // -1 means no player is moving armies, which "Fortify" would have changed.
    EXPECT_EQ(s().movingPlayer, -1); // the command itself did not run
}

// ---- the options window ---------------------------------------------------------

TEST_F(ConquerWindowTest, TheValueBoxesKeepTheirRules)
{
    writeProfile({"H", "C", "C"});
    start();
    window_->game().state().files.profileFile = "DEFAULT.cpr";
    // The window is built directly on the running game with callbacks that do nothing, so its own
    // rules can be tested without loading files or playing sounds.
    OptionsWindow::Host host;
    host.help = [](int) {};
    host.sound = [](const std::string&) {};
    host.loadMap = [](const std::string&) { return true; };
    host.loadSavedHead = [](const SavedGameHead&) { return true; };
    OptionsWindow o(window_->game(), host);
    o.show();
    // Sends single key presses after giving the box the focus, so the rules for typing apply. They
    // add to what is there, so most uses clear the box first; setText() tests the rules on a whole
    // value.
    auto type = [&](int box, const char* keys) {
        o.box(box)->setFocus();
        QTest::keyClicks(o.box(box), QString::fromLatin1(keys));
    };
    o.box(2)->setText("0");
    EXPECT_EQ(o.box(2)->text(), "1");
    o.box(2)->clear();
    EXPECT_EQ(o.box(2)->text(), "1"); // every digit deleted
    o.box(5)->clear();
    type(5, "a1b5x0");
    EXPECT_EQ(o.box(5)->text(), "99"); // digits only, 150 becomes 99
    o.box(4)->setText("0");
    EXPECT_EQ(o.box(3)->text(), " "); // no turns blanks the armies
    o.box(3)->setText("5");
    EXPECT_EQ(o.box(4)->text(), "1"); // armies with no turns set one turn
    o.type(2, 2)->click();            // a neutral Player#3 makes the armies even
    EXPECT_EQ(o.box(3)->text(), " 6");
    o.box(3)->setText("150");
    EXPECT_EQ(o.box(3)->text(), " 98"); // 99, then made even
    // The extra digit would make the value too large, and the box stays at the highest even
    // number.
    type(3, "7");
    EXPECT_EQ(o.box(3)->text(), " 98");
    o.box(0)->clear();
    type(0, "ABCDEFGHIJKLMNOPQRSTUVWXYZ");
    EXPECT_EQ(o.box(0)->text().size(), 16);
    o.box(18)->clear();
    // The temporary string lives until the end of the whole call, so its c_str() stays valid while
    // the keys are sent.
    type(18, std::string(100, 'h').c_str());
    EXPECT_EQ(o.box(18)->text().size(), 80);
    // All-computer play and back: the additional-army texts return.
    o.type(2, 0)->click();
    // Two values that differ from what is shown during all-computer play, so their return
    // afterwards proves that they were remembered.
    o.box(3)->setText("4");
    o.box(4)->setText("2");
    o.check("Check5_2")->setChecked(false);
    o.type(0, 1)->click();
    EXPECT_EQ(o.computerCount(), 3);
    EXPECT_TRUE(o.check("Check3")->isChecked());
    EXPECT_FALSE(o.check("Check3")->isEnabled());
    EXPECT_EQ(o.box(3)->text(), "0");
    EXPECT_FALSE(o.box(4)->isEnabled());
    o.type(0, 0)->click();
    EXPECT_EQ(o.box(3)->text(), "4");
    EXPECT_EQ(o.box(4)->text(), "2");
    // Both computers with Player#3 taking part: neutral cannot be chosen.
    o.check("Check5_2")->setChecked(true);
    o.type(2, 2)->click();
    // The neutral Player#3 is chosen first and the other two then become computers, so the choice
    // has to be withdrawn after it was made.
    o.type(0, 1)->click();
    o.type(1, 1)->click();
    EXPECT_FALSE(o.type(2, 2)->isEnabled());
    // ApplyOptions copies the window into the game.
    o.box(1)->setText("Zed");
    // The edits above stayed in the window; the game's settings are read only after this call has
    // copied them over.
    o.applyOptions();
    const GameState& g = window_->game().state();
    EXPECT_EQ(g.settings.playerNames[1], "Zed");
    EXPECT_EQ(g.settings.playerKinds[0], PlayerKind::Computer);
    EXPECT_EQ(g.settings.playerCount, 3);
    EXPECT_EQ(g.settings.setValues[1], 4);
}

TEST_F(ConquerWindowTest, HelpTextsComeFromTheirFileAndAMissingOneLeavesThemEmpty)
{
    writeProfile();
    const fs::path dir = env_.path().toStdString();
    // A line beginning with "00" ends a text, even with more behind it. So the first text is
    // "one", the second "two a" and "two b", the "00x" line closes it, and "three" runs to the end
    // of the file. The fourth text stays empty.
    platform::writeLines(dir / "Zodivud.txt", {"one", "00", "two a", "two b", "00x", "three"});
    start();
    OptionsWindow::Host host;
    host.help = [](int) {};
    host.sound = [](const std::string&) {};
    OptionsWindow o(window_->game(), host);
    EXPECT_EQ(o.helpText(0)->toPlainText(), "one\n");
    EXPECT_EQ(o.helpText(1)->toPlainText(), "two a\ntwo b\n");
    EXPECT_EQ(o.helpText(2)->toPlainText(), "three\n"); // no "00": the file's end ends it
    EXPECT_EQ(o.helpText(3)->toPlainText(), "");
    // Both files vanish while the window is alive, so the reload must clear the texts it already
    // holds instead of keeping them.
    fs::remove(dir / "Zodivud.txt");
    fs::remove(dir / "DEFAULT.cma");
    o.loadHelpTexts();
    o.showMapSummary();
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(o.helpText(i)->toPlainText(), "") << i;
    EXPECT_EQ(o.mapLabel(8)->text(), "The map layout file cannot be read");
}

// A name typed without the ending is saved as a ".gam" file, so "Load a Saved
// Game" lists it; a file that name then hits is asked about first.
TEST_F(ConquerWindowTest, SaveGivesATypedNameItsGamEnding)
{
    writeProfile();
    start();
    const fs::path dir = env_.path().toStdString();
    // Returns after the computers have moved, so the game is saved on a turn of Player#1.
    press("End Turn");
    struct Case { const char* typed; const char* saved; };
    // The three ways an ending is settled: none is added to, a different one is replaced, and
    // capitals become small letters.
    constexpr Case kCases[] = {{"typed", "typed.gam"}, {"other.txt", "other.gam"}, {"upper.GAM", "upper.gam"}};
    for (const Case& c : kCases) {
        env_.dialogs().clear();
        env_.dialogs().answerFile(QString::fromStdString((dir / c.typed).string()));
        press("Save");
        EXPECT_TRUE(fs::exists(dir / c.saved)) << c.typed;
        EXPECT_TRUE(env_.dialogs().messageTexts().isEmpty()) << c.typed;
    }
    EXPECT_FALSE(fs::exists(dir / "typed"));
    EXPECT_FALSE(fs::exists(dir / "other.txt"));
    // "typed" again: the file "typed.gam" exists, so the question comes; No keeps it.
    platform::writeLines(dir / "typed.gam", {"kept"});
    env_.dialogs().clear();
    env_.dialogs().answerFile(QString::fromStdString((dir / "typed").string()));
    // Queued with the file name before the press, because both dialogs open within the one
    // command.
    env_.dialogs().answerMessage(platform::MsgResult::No);
    press("Save");
    ASSERT_EQ(env_.dialogs().messageTexts().size(), 1);
    EXPECT_TRUE(env_.dialogs().messageTexts()[0].startsWith("OverWrite file: "));
    EXPECT_EQ(platform::readLines(dir / "typed.gam"), std::optional<std::vector<std::string>>({"kept"}));
}

// The sound and pause switches of the board change the game in play, and
// the game stays in play: it can still be saved, and the file keeps them.
TEST_F(ConquerWindowTest, TheBoardsSwitchesChangeTheGameInPlayWhichStaysSaveable)
{
    writeProfile();
    start();
    const fs::path dir = env_.path().toStdString();
    press("End Turn");
    ASSERT_EQ(s().playerOnMove, 0);
    // The switches only flip a value, so the starting state is checked first; otherwise the
    // results below could not be told from no change.
    ASSERT_EQ(s().settings.soundEnabled, 1);
    press("Sound");
    auto* attackPause = window_->findChild<QCheckBox*>(QStringLiteral("Check1_2"));
    ASSERT_NE(attackPause, nullptr);
    ASSERT_FALSE(attackPause->isChecked());
    QTest::mouseClick(attackPause, Qt::LeftButton);
    EXPECT_EQ(s().settings.soundEnabled, 0);
    EXPECT_EQ(s().settings.pauseAttack, 1);
    env_.dialogs().clear();
    env_.dialogs().answerFile(QString::fromStdString((dir / "switched.gam").string()));
    press("Save");
    EXPECT_TRUE(env_.dialogs().messageTexts().isEmpty());
    const auto lines = platform::readLines(dir / "switched.gam");
    ASSERT_TRUE(lines);
    // Reads the values back from the saved file, which shows that the changes went into the save
    // and not just into the game in memory.
    const auto head = readSavedGameHead(*lines);
    ASSERT_TRUE(head);
    EXPECT_EQ(head.value->sound, 0);
    // The profile set all four pauses to 0, so only the one switched on, at index 2, may differ.
    EXPECT_EQ(head.value->pauses, (std::array<int, 4>{0, 0, 1, 0}));
}

TEST_F(ConquerWindowTest, ASavedGameIsLoadedByNewAndAgainByRestart)
{
    writeProfile();
    start();
    const fs::path dir = env_.path().toStdString();
    // Play a round, then save.
    press("End Turn");
    ASSERT_EQ(s().playerOnMove, 0);
    const std::string path = (dir / "mine.gam").string();
    env_.dialogs().answerFile(QString::fromStdString(path));
    press("Save");
    ASSERT_TRUE(fs::exists(dir / "mine.gam"));
    // A full copy, since s() gives a reference to the state that later play and loading change.
    const GameState saved = s();
    // A save that cannot be written: the error sound, the file named, play on.
    env_.dialogs().clear();
    // The folder "no" does not exist, so the file cannot be created there.
    env_.dialogs().answerFile(QString::fromStdString((dir / "no" / "such.gam").string()));
    press("Save");
    ASSERT_EQ(env_.dialogs().messageTexts().size(), 1);
    EXPECT_TRUE(env_.dialogs().messageTexts()[0].contains("such.gam"));
    EXPECT_GE(sounds_.played().filter("Cnqerr2").size(), 1);
    EXPECT_TRUE(window_->isVisible());
    // New, then "Load a Saved Game".
    env_.dialogs().answerFile(QString::fromStdString(path));
    // Both queued steps belong to "New": the Y key answers its question, and the timer set just
    // before it picks the command once the options window has opened.
    QTimer::singleShot(0, [this] {
        chooseInOptions("Load a Saved Game");
        QTest::keyClick(window_.get(), Qt::Key_Y);
    });
    press("New");
    EXPECT_EQ(s().files.savedGameFile, path);
    // After loading, the saved game also serves as the profile, as it contains one.
    EXPECT_EQ(s().files.profileFile, path);
    for (int a = 1; a <= s().areaCount; ++a)
        EXPECT_EQ(s().areaOwner[static_cast<std::size_t>(a)], saved.areaOwner[static_cast<std::size_t>(a)]) << a;
    EXPECT_EQ(s().playerCards, saved.playerCards);
    EXPECT_EQ(s().playerOnMove, 0); // Player#1's turn again
    // Play on, then Restart loads the file again.
    clickArea(ownArea(0), Qt::LeftButton, Qt::ShiftModifier);
    // Answers the question of "Restart" and then the start prompt of the game that was loaded
    // again.
    QTimer::singleShot(0, [this] {
        QTest::keyClick(window_.get(), Qt::Key_Y);
        QTimer::singleShot(0, [this] { clickMessage(); });
    });
    press("Restart");
    // The placing above changed the armies, so equal numbers show that they came from the file
    // again.
    for (int a = 1; a <= s().areaCount; ++a)
        EXPECT_EQ(s().areaArmies[static_cast<std::size_t>(a)], saved.areaArmies[static_cast<std::size_t>(a)]) << a;
    // Saved again onto the same file: one profile part, loadable.
    env_.dialogs().answerFile(QString::fromStdString(path));
    press("Save");
    const auto lines = platform::readLines(dir / "mine.gam");
    ASSERT_TRUE(lines);
    // The profile file is now the saved game itself, so a save that took all of it over as the
    // profile would leave this line in twice.
    EXPECT_EQ(std::count(lines->begin(), lines->end(), std::string("END OF PROFILE")), 1);
    // A damaged file: Restart refuses it and the game in play stays.
    auto bad = *lines;
    // Without its last five lines the file still begins like a saved game but is incomplete.
    bad.resize(bad.size() - 5);
    platform::writeLines(dir / "mine.gam", bad);
    const auto owners = s().areaOwner;
    env_.dialogs().clear();
    // Only the question is answered this time. The load is refused, so no start prompt follows
    // that would need a click.
    QTimer::singleShot(0, [this] { QTest::keyClick(window_.get(), Qt::Key_Y); });
    press("Restart");
    ASSERT_EQ(env_.dialogs().messageTexts().size(), 1);
    EXPECT_TRUE(env_.dialogs().messageTexts()[0].startsWith(QString::fromStdString(" Error reading Game File " + path)));
    // The owners are as they were before the attempt: a failed load must not leave half of the
    // file in the game in play.
    EXPECT_EQ(s().areaOwner, owners);
    EXPECT_EQ(s().playerOnMove, 0);
}

} // namespace
} // namespace conquer
