/*
 * Exercises the Score widget through its properties, its buttons and the bytes of the score file
 * it keeps. The slot and record helpers build that file by hand, so a test can seed counts or
 * state expected bytes without relying on the widget's own writer. The fixture makes a temporary
 * folder current, which is where the relative name scores.sco resolves, and scripts the dialogs,
 * so answers are queued before the call that asks. A typical run goes through start, feeds results
 * in with SetWon and SetDraw, and calls SetShowScore before reading the labels. Later tests
 * damage, lock or write-protect the file, then check how often the user is told and which bytes
 * survive.
 */
#include "controls/common/XorHexText.h"
#include "controls/score/Score.h"
#include "platform/dialogs.h"
#include "platform/files.h"
#include "platform/property_bag.h"

#include <QDir>
#include <QFontInfo>
#include <QFontMetrics>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QMetaProperty>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include <fstream>
#include <random>

namespace fs = std::filesystem;

namespace {

// Has to be the key the widget itself decodes with; otherwise the seeded records would count as
// damaged.
const std::string kKey = "vqmek";

// One fixed 128-byte slot: a two-byte length, low byte first, then the text from offset 2, then
// zeros. Only the low length byte is written, which is enough because the text must fit in the
// remaining 126 bytes; a longer one would make the string grow and shift the slots after it.
std::string slot(const std::string& text)
{
    std::string raw(128, '\0');
    raw[0] = static_cast<char>(text.size());
    raw.replace(2, text.size(), text);
    return raw;
}

// The counts come in two groups of four, played, won, drawn and lost: first this game, then all
// games. {2, 1, 0, 1, 10, 4, 2, 4} therefore means 2 played in this run and 10 overall.
std::string record(std::string name, const std::array<int, 8>& c)
{
    // Pads a short name with blanks to 16 characters and cuts a longer one. The name is matched as
    // stored, so callers pass it in capitals.
    name.resize(16, ' ');
    for (int v : c) {
        std::string s = std::to_string(v);
        // Right-aligns the number in three characters before encoding: 7 becomes two blanks and
        // "7", 10 becomes one blank and "10". A number of four digits or more is left at its own
        // length.
        s.insert(0, s.size() < 3 ? 3 - s.size() : 0, ' ');
        name += "," + XorHexEncodeText(s, kKey);
    }
    return name;
}

// Each test runs in a fresh current folder, as a host started there would.
class ScorePanel : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir_.isValid());
        old_ = QDir::currentPath();
        QDir::setCurrent(dir_.path());
    }
    // Leaves the folder before dir_ is destroyed, since its destructor deletes the folder and some
    // systems refuse to delete the current one.
    void TearDown() override { QDir::setCurrent(old_); }

    void writeScores(const std::string& bytes) const
    {
        // The stream is a temporary, so it is flushed and closed at the end of this statement and
        // the widget can open the file at once. Opening truncates, so earlier content is replaced,
        // and binary mode keeps the bytes free of newline translation.
        std::ofstream(fs::path(dir_.path().toStdString()) / "scores.sco", std::ios::binary) << bytes;
    }
    std::string readScores() const
    {
        // A missing file gives an empty string rather than an error, so compare with known content
        // when the file is expected to exist.
        std::ifstream in(fs::path(dir_.path().toStdString()) / "scores.sco", std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    // What a host does when its window loads.
    void start(Score& s, const QString& game)
    {
        // The name goes first because the two actions after it work on the named game. Addgame
        // creates the record if there is none and leaves an existing one's totals alone; Reset
        // then zeroes this game's counts but not those of all games.
        s.SetGame(game);
        s.SetAddgame(true);
        s.SetReset(true);
    }

    QTemporaryDir dir_;
    QString old_;
    platform::ScriptedDialogs dialogs_;
    // Must stay below dialogs_: members are built in order and destroyed in reverse, so the
    // scripted dialogs outlive the scope that refers to them.
    platform::ScopedDialogs scoped_{dialogs_};
};

TEST_F(ScorePanel, ShowsTheRunAfterAWonALostAndADrawnGame)
{
    Score s;
    start(s, "Nim");
    // SetWon(false) is a loss, not a no-op, so these three calls give 3 played, 1 won, 1 drawn and
    // 1 lost.
    s.SetWon(true);
    s.SetWon(false);
    s.SetDraw(true);
    s.SetShowScore(true);

    EXPECT_EQ(s.frame()->title(), "NIM");
    EXPECT_EQ(s.thisGameLabel()->text(), "This game:   3,  1,  1,  1");
    EXPECT_EQ(s.allGamesLabel()->text(), "All games:   3,  1,  1,  1");
    EXPECT_EQ(s.headerLabel()->text(), "             P   W   D   L");
    for (const QLabel* label : {s.headerLabel(), s.thisGameLabel(), s.allGamesLabel()})
        EXPECT_LE(QFontMetrics(label->font()).horizontalAdvance(label->text()), label->width())
            << label->text().toStdString();
    EXPECT_TRUE(s.frame()->isVisibleTo(&s));
    EXPECT_EQ(s.size(), QSize(235, 124));
    // One win in three games: a third of the 1500-twip bar.
    EXPECT_TRUE(s.wonLostBar(0)->isVisibleTo(&s));
    EXPECT_TRUE(s.wonLostBar(1)->isVisibleTo(&s));
    // 1500 / 3 = 500 twips, and at 15 twips to the pixel that is 33.3, cut to 33. Bar 1 is the
    // full length behind it, 1500 / 15 = 100.
    EXPECT_EQ(s.wonLostBar(0)->width(), 33);
    EXPECT_EQ(s.wonLostBar(1)->width(), 100);
    EXPECT_EQ(dialogs_.asked().size(), 0u);
}

// The counters' font is set when the panel first shows, by ShowScore or by a
// host showing the control itself: either way the columns are in a
// fixed-pitch font and every label holds its whole text.
TEST_F(ScorePanel, LabelsTakeTheFixedPitchFontWhenFirstShown)
{
    for (const bool byShowScore : {true, false}) {
        SCOPED_TRACE(byShowScore);
        QWidget window;
        // Owned by window, which deletes it at the end of the pass.
        auto* s = new Score(&window);
        // Hidden explicitly, so that window.show() below does not show it along with its parent
        // and s->show() is really the first showing.
        s->hide();
        start(*s, "Nim");
        if (byShowScore) {
            // The window stays hidden in this pass, so Qt sends the control no show event and
            // ShowScore has to set the font by itself.
            s->SetShowScore(true);
        } else {
            window.show();
            s->show();
        }
        for (const QLabel* label : {s->headerLabel(), s->thisGameLabel(), s->allGamesLabel()}) {
            // QFontInfo describes the font actually matched on this machine, whereas the QFont
            // holds only what was requested.
            EXPECT_TRUE(QFontInfo(label->font()).fixedPitch()) << label->objectName().toStdString();
            EXPECT_LE(QFontMetrics(label->font()).horizontalAdvance(label->text()), label->width());
            EXPECT_GE(label->height(), QFontMetrics(label->font()).height());
        }
        EXPECT_EQ(s->headerLabel()->font(), s->allGamesLabel()->font());
    }
}

TEST_F(ScorePanel, ColumnsAndBarOfAStoredRecord)
{
    // HEX comes first so that the record must be found by name and not by position. start() is not
    // used here because its Reset would zero the stored 2, 1, 0, 1.
    writeScores(slot(record("HEX", {0, 0, 0, 0, 0, 0, 0, 0})) + slot(record("NIM", {2, 1, 0, 1, 10, 4, 2, 4})));
    Score s;
    s.SetGame("nim");
    s.SetShowScore(true);
    EXPECT_EQ(s.thisGameLabel()->text(), "This game:   2,  1,  0,  1");
    EXPECT_EQ(s.allGamesLabel()->text(), "All games:  10,  4,  2,  4");
    // 4 won of 10 played: 600 of the 1500 twips.
    EXPECT_EQ(s.wonLostBar(0)->width(), 600 / 15);
    EXPECT_EQ(s.wonLostBar(1)->width(), 1500 / 15);
    EXPECT_EQ(s.Game(), "NIM");
}

TEST_F(ScorePanel, ResultPropertiesRecordWhatTheyName)
{
    Score s;
    start(s, "Tiplo");
    s.SetDraw(false);   // records nothing
    s.SetWon(false);    // a loss
    s.SetWon(true);
    s.SetWon(true);     // setting the same value again records again
    s.SetClear(false);  // nothing
    s.SetReset(false);  // nothing
    s.SetShowScore(true);
    EXPECT_EQ(s.thisGameLabel()->text(), "This game:   3,  2,  0,  1");
    EXPECT_EQ(s.allGamesLabel()->text(), "All games:   3,  2,  0,  1");

    // The next run starts at zero but keeps all games.
    Score next;
    // The other spelling must find the same record; a second one would show zeros under all games
    // as well.
    start(next, "tiplo");
    next.SetShowScore(true);
    EXPECT_EQ(next.thisGameLabel()->text(), "This game:   0,  0,  0,  0");
    EXPECT_EQ(next.allGamesLabel()->text(), "All games:   3,  2,  0,  1");

    next.SetClear(true);
    next.SetShowScore(true);
    EXPECT_EQ(next.allGamesLabel()->text(), "All games:   0,  0,  0,  0");
    // With nothing played there is no share to draw, so the full-length bar is hidden together
    // with the won part.
    EXPECT_FALSE(next.wonLostBar(0)->isVisibleTo(&next));
    EXPECT_FALSE(next.wonLostBar(1)->isVisibleTo(&next));
}

TEST_F(ScorePanel, GameWithoutRecordRecordsNothingAndKeepsDesignCaptions)
{
    writeScores(slot(record("ANIMALS", {5, 5, 0, 0, 5, 5, 0, 0})));
    const std::string before = readScores();
    Score s;
    // Addgame is left out on purpose: without a record for NIM the results have nowhere to go, and
    // they are dropped without a message and without touching the file.
    s.SetGame("nim");
    s.SetWon(true);
    s.SetDraw(true);
    s.SetShowScore(true);
    EXPECT_EQ(readScores(), before);
    EXPECT_EQ(s.frame()->title(), "Scores");
    EXPECT_EQ(s.thisGameLabel()->text(), "this game");
    EXPECT_EQ(s.allGamesLabel()->text(), "all games");
    EXPECT_TRUE(s.frame()->isVisibleTo(&s));
    EXPECT_FALSE(s.wonLostBar(0)->isVisibleTo(&s));
    EXPECT_EQ(dialogs_.asked().size(), 0u);
}

TEST_F(ScorePanel, OkButtonShrinksTheControl)
{
    Score s;
    start(s, "Nim");
    s.SetShowScore(true);
    // isVisible() is true only when the widget and its parents are really shown, unlike the
    // isVisibleTo() used in tests that never show the control.
    s.show();
    QTest::mouseClick(s.okButton(), Qt::LeftButton);
    EXPECT_FALSE(s.frame()->isVisible());
    EXPECT_TRUE(s.isVisible());
    EXPECT_EQ(s.size(), QSize(1, 1));
    s.SetShowScore(true);
    EXPECT_TRUE(s.frame()->isVisible());
    EXPECT_EQ(s.size(), QSize(235, 124));
}

TEST_F(ScorePanel, ClearButtonAsksAndClearsOnlyOnYes)
{
    Score s;
    start(s, "Nim");
    s.SetWon(true);
    s.SetShowScore(true);
    s.show();

    // Queued before the click because the handler runs, and asks, inside mouseClick.
    dialogs_.answerMessage(platform::MsgResult::No);
    QTest::mouseClick(s.clearButton(), Qt::LeftButton);
    ASSERT_EQ(dialogs_.asked().size(), 1u);
    const auto& q = dialogs_.asked()[0];
    EXPECT_EQ(q.text, "Clear scores ?");
    EXPECT_EQ(q.title, "Scores");
    EXPECT_EQ(q.buttons, platform::MsgButtons::YesNo);
    // The second of the Yes and No buttons, so pressing Enter without reading keeps the scores.
    EXPECT_EQ(q.defaultButton, 2);
    EXPECT_EQ(q.icon, platform::MsgIcon::Exclamation);
    EXPECT_EQ(s.allGamesLabel()->text(), "All games:   1,  1,  0,  0");

    dialogs_.answerMessage(platform::MsgResult::Yes);
    QTest::mouseClick(s.clearButton(), Qt::LeftButton);
    EXPECT_EQ(s.thisGameLabel()->text(), "This game:   0,  0,  0,  0");
    EXPECT_EQ(s.allGamesLabel()->text(), "All games:   0,  0,  0,  0");
    EXPECT_FALSE(s.wonLostBar(0)->isVisibleTo(&s));
    EXPECT_EQ(dialogs_.unexpected(), 0);
}

// A score file that cannot be read whole is moved aside before anything is
// written, the user is told once (its name, what is wrong, the name it is
// kept under) and the whole records of other games go on in a fresh file.
TEST_F(ScorePanel, DamagedFileIsSetAsideToldOnceAndItsWholeRecordsKept)
{
    std::string garbage(128, '\xA7');
    // A length of 16 fits in a slot, so the length check alone cannot reject this one; its content
    // has to be examined.
    garbage[0] = '\x10';
    garbage[1] = '\x00'; // 16 bytes that are not a record
    const std::string before = slot(record("HEX", {0, 0, 0, 0, 3, 1, 1, 1})) + garbage
        + slot(record("NIM", {2, 1, 0, 1, 10, 4, 2, 4}));
    writeScores(before);
    Score s;
    dialogs_.answerMessage(platform::MsgResult::Ok);
    start(s, "Nim");
    s.SetWon(true);
    s.SetShowScore(true);

    // Addgame meets the damage first and replaces the file; Reset and Won then find a whole one,
    // which is why a single message is expected.
    ASSERT_EQ(dialogs_.asked().size(), 1u);
    const QString told = dialogs_.asked()[0].text;
    EXPECT_EQ(dialogs_.asked()[0].title, "Scores");
    for (const char* part : {"\"scores.sco\"", "slot 2 does not hold a score record", "\"scores.sco.damaged\""})
        EXPECT_TRUE(told.contains(part)) << part << " in " << told.toStdString();
    EXPECT_EQ(platform::readBytes(fs::path(dir_.path().toStdString()) / "scores.sco.damaged"), before);
    EXPECT_EQ(s.thisGameLabel()->text(), "This game:   1,  1,  0,  0");
    // The stored totals 10, 4, 2, 4 plus one win. This game shows 1, 1, 0, 0 because Reset zeroed
    // its stored 2, 1, 0, 1 first.
    EXPECT_EQ(s.allGamesLabel()->text(), "All games:  11,  5,  2,  4");
    EXPECT_EQ(readScores().substr(0, 128), slot(record("HEX", {0, 0, 0, 0, 3, 1, 1, 1})));
    EXPECT_TRUE(s.lastError().isEmpty());
    EXPECT_EQ(dialogs_.unexpected(), 0);
}

TEST_F(ScorePanel, RandomBytesAreKeptAsideAndTheGameStartsAfresh)
{
    // A fixed seed gives the same bytes on each run, so a failure can be repeated. 300 bytes is
    // also no whole number of slots: two take 256 and 44 are left over.
    std::mt19937 gen(300);
    auto randomBytes = [&] {
        std::string bytes(300, '\0');
        for (char& b : bytes)
            b = static_cast<char>(gen());
        return bytes;
    };
    const fs::path folder = dir_.path().toStdString();
    const std::string first = randomBytes();
    writeScores(first);
    Score s;
    dialogs_.answerMessage(platform::MsgResult::Ok);
    start(s, "Sumcraft");
    s.SetWon(false);
    ASSERT_EQ(dialogs_.asked().size(), 1u);
    EXPECT_EQ(platform::readBytes(folder / "scores.sco.damaged"), first);
    s.SetShowScore(true);
    EXPECT_EQ(s.thisGameLabel()->text(), "This game:   1,  0,  0,  1");
    EXPECT_EQ(s.allGamesLabel()->text(), "All games:   1,  0,  0,  1");

    // Damaged again later: a new name, the earlier copy untouched, told again.
    const std::string second = randomBytes();
    writeScores(second);
    dialogs_.answerMessage(platform::MsgResult::Ok);
    s.SetWon(true);
    ASSERT_EQ(dialogs_.asked().size(), 2u);
    EXPECT_TRUE(dialogs_.asked()[1].text.contains("\"scores.sco.damaged.2\"")) << dialogs_.asked()[1].text.toStdString();
    EXPECT_EQ(platform::readBytes(folder / "scores.sco.damaged"), first);
    EXPECT_EQ(platform::readBytes(folder / "scores.sco.damaged.2"), second);
    EXPECT_EQ(checkScoreFile(readScores(), kKey).problem, "");
    EXPECT_EQ(dialogs_.unexpected(), 0);
}

TEST_F(ScorePanel, DamagedFileThatCannotBeMovedIsLeftAloneAndToldOnce)
{
    // Every name the file could be kept under is taken.
    const fs::path folder = dir_.path().toStdString();
    std::ofstream(folder / "scores.sco.damaged") << "earlier";
    // Together with the plain name this takes suffixes 2 to 999, so the search for a free name has
    // to give up.
    for (int n = 2; n < 1000; ++n)
        std::ofstream(folder / ("scores.sco.damaged." + std::to_string(n))) << "earlier";
    std::string lengthTooLong(128, 'x');
    // Low byte first: 231 + 3 * 256 = 999, far more than the 126 bytes a slot has for text.
    lengthTooLong[0] = '\xE7';
    lengthTooLong[1] = '\x03'; // 999 bytes
    const std::string before = lengthTooLong + slot(record("NIM", {1, 1, 0, 0, 1, 1, 0, 0}));
    writeScores(before);
    Score s;
    dialogs_.answerMessage(platform::MsgResult::Ok);
    start(s, "Nim");
    s.SetWon(true);
    s.SetDraw(true);
    ASSERT_EQ(dialogs_.asked().size(), 1u);
    EXPECT_TRUE(dialogs_.asked()[0].text.contains("left as it is")) << dialogs_.asked()[0].text.toStdString();
    // The NIM record in slot 2 is whole, yet nothing is recorded in it: without a kept copy the
    // damaged bytes must not be overwritten.
    EXPECT_EQ(readScores(), before);
    EXPECT_FALSE(s.lastError().isEmpty());

    dialogs_.answerMessage(platform::MsgResult::Ok);
    s.SetShowScore(true);
    ASSERT_EQ(dialogs_.asked().size(), 2u) << "the user asked to see the scores";
    EXPECT_TRUE(dialogs_.asked()[1].text.contains("damaged")) << dialogs_.asked()[1].text.toStdString();
    EXPECT_EQ(readScores(), before);
    EXPECT_EQ(platform::readBytes(folder / "scores.sco.damaged"), "earlier");
    EXPECT_EQ(dialogs_.unexpected(), 0);
}

TEST_F(ScorePanel, FileHeldByAnotherProgramIsReportedOnce)
{
    Score s;
    start(s, "Nim");
    s.SetWon(true);
    s.SetShowScore(true);
    const std::string before = readScores();
    {
        // Held only for this block, so the lock is released before the file is read back for
        // comparison.
        platform::FileLock other(fs::path(dir_.path().toStdString()) / "scores.sco");
        ASSERT_TRUE(other.locked());
        dialogs_.answerMessage(platform::MsgResult::Yes); // "Clear scores ?"
        dialogs_.answerMessage(platform::MsgResult::Ok);  // the file is busy
        QTest::mouseClick(s.clearButton(), Qt::LeftButton);
    }
    ASSERT_EQ(dialogs_.asked().size(), 2u);
    EXPECT_TRUE(dialogs_.asked()[1].text.contains("busy")) << dialogs_.asked()[1].text.toStdString();
    EXPECT_EQ(readScores(), before);
    // The labels keep the old totals, since a clear that did not reach the file must not look as
    // if it had.
    EXPECT_EQ(s.allGamesLabel()->text(), "All games:   1,  1,  0,  0");
    EXPECT_EQ(dialogs_.unexpected(), 0);
}

TEST_F(ScorePanel, ReadOnlyFileOrFolderIsLeftAsItIsWithAMessage)
{
    const fs::path folder = fs::path(dir_.path().toStdString());
    constexpr auto kReadOnly = fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read;
    // The reason serves twice, as the trace label and as the middle of the exact message expected
    // below.
    struct Case {
        bool wholeFolder;
        const char* why;
    };
    for (const Case c : {Case{false, "the file is read-only"}, Case{true, "its folder cannot be written"}}) {
        SCOPED_TRACE(c.why);
        dialogs_.clear();
        fs::remove(folder / "scores.sco");
        writeScores(slot(record("NIM", {1, 1, 0, 0, 1, 1, 0, 0})));
        const std::string before = readScores();
        // A folder without write permission stops files being created or replaced in it. Its
        // execute bit is kept so that the file inside can still be reached and read, leaving
        // writing as the only thing that fails.
        fs::permissions(c.wholeFolder ? folder : folder / "scores.sco",
                        c.wholeFolder ? kReadOnly | fs::perms::owner_exec : kReadOnly);
        Score s;
        // Only the name is set, so SetWon is the one action that tries to write and exactly one
        // message is due.
        s.SetGame("Nim");
        dialogs_.answerMessage(platform::MsgResult::Ok);
        s.SetWon(true);
        // Access is restored before the ASSERT, which may leave the test early; otherwise the
        // temporary folder could not be deleted, nor the file replaced for the next case.
        fs::permissions(folder, fs::perms::owner_all);
        fs::permissions(folder / "scores.sco", fs::perms::owner_read | fs::perms::owner_write);
        ASSERT_EQ(dialogs_.asked().size(), 1u);
        EXPECT_EQ(dialogs_.asked()[0].text.toStdString(),
                  std::string("The score file scores.sco cannot be written: ") + c.why +
                      ". It is left as it is and the scores were not changed.");
        EXPECT_EQ(readScores(), before);
        EXPECT_EQ(dialogs_.unexpected(), 0);
    }
}

// A host's start-up reads the file twice (Addgame, then Reset): an unreadable
// file is told once. Results met by the same failure are not told again
// until the file works; the user's own Show is always answered.
TEST_F(ScorePanel, UnreadableFileIsToldOnceUntilItWorksAgain)
{
    const fs::path file = fs::path(dir_.path().toStdString()) / "scores.sco";
    fs::create_directory(file); // exists, but no file can be read from it
    Score s;
    dialogs_.answerMessage(platform::MsgResult::Ok);
    start(s, "Nim");
    ASSERT_EQ(dialogs_.asked().size(), 1u);
    EXPECT_TRUE(dialogs_.asked()[0].text.contains("cannot be read")) << dialogs_.asked()[0].text.toStdString();
    EXPECT_EQ(dialogs_.asked()[0].title, "Scores");

    s.SetWon(true);
    s.SetDraw(true);
    EXPECT_EQ(dialogs_.asked().size(), 1u) << "the same failure is not told again";
    EXPECT_FALSE(s.lastError().isEmpty()) << "but it is kept for the host";

    dialogs_.answerMessage(platform::MsgResult::Ok);
    s.SetShowScore(true);
    ASSERT_EQ(dialogs_.asked().size(), 2u) << "the user asked to see the scores";
    EXPECT_TRUE(dialogs_.asked()[1].text.contains("cannot be read"));

    // The file works again: a result is recorded, and a new failure is told.
    fs::remove(file);
    // Creates a fresh file, and this success ends the silence: the failure provoked below counts
    // as new and brings the third message.
    s.SetAddgame(true);
    s.SetWon(true);
    EXPECT_TRUE(s.lastError().isEmpty());
    EXPECT_EQ(dialogs_.asked().size(), 2u);
    fs::remove(file);
    fs::create_directory(file);
    dialogs_.answerMessage(platform::MsgResult::Ok);
    s.SetWon(false);
    EXPECT_EQ(dialogs_.asked().size(), 3u);
    EXPECT_EQ(dialogs_.unexpected(), 0);
}

TEST_F(ScorePanel, DelgameRemovesTheRecord)
{
    writeScores(slot(record("NIM", {1, 1, 0, 0, 1, 1, 0, 0})) + slot(record("HEX", {0, 0, 0, 0, 0, 0, 0, 0})));
    Score s;
    s.SetGame("Nim");
    s.SetDelgame(false);
    EXPECT_EQ(readScores().size(), 256u);
    s.SetDelgame(true);
    // The remaining slot moves to the front and the file shrinks from 256 to 128 bytes, leaving no
    // empty slot behind.
    EXPECT_EQ(readScores(), slot(record("HEX", {0, 0, 0, 0, 0, 0, 0, 0})));
}

TEST_F(ScorePanel, LoadingRunsNoActionAndSavingKeepsOnlyChangedValues)
{
    writeScores(slot(record("NIM", {1, 1, 0, 0, 1, 1, 0, 0})));
    const std::string before = readScores();
    platform::PropertyBag bag;
    // The third argument is the default. Clear and Delgame are set to true because, if loading ran
    // them, the stored record would be changed or gone.
    bag.write("Game", "Nim", QString());
    bag.write("Won", true, false);
    bag.write("Clear", true, false);
    bag.write("Delgame", true, false);
    Score s;
    s.LoadProperties(bag);
    EXPECT_EQ(readScores(), before);
    EXPECT_EQ(s.Game(), "Nim");
    EXPECT_TRUE(s.Won());
    EXPECT_TRUE(s.Delgame());
    EXPECT_EQ(s.File(), "scores.sco");
    EXPECT_TRUE(s.takeChangedKeys().isEmpty());

    platform::PropertyBag out;
    Score fresh;
    fresh.SaveProperties(out);
    // Values equal to their defaults are not written, so an untouched control saves nothing.
    EXPECT_TRUE(out.isEmpty());
    s.SaveProperties(out);
    EXPECT_EQ(out.read("Game").toString(), "Nim");
    EXPECT_TRUE(out.read("Won").toBool());
    EXPECT_FALSE(out.contains("File"));
    EXPECT_FALSE(out.contains("Draw"));

    s.SetDraw(false);
    s.SetFile("scores.sco");
    // Both calls set the value already held, yet both keys are reported: a change is noted on each
    // of these sets, while loading above noted none.
    EXPECT_EQ(s.takeChangedKeys(), QStringList({"Draw", "File"}));
}

TEST_F(ScorePanel, HostsBindPropertiesByNameInDeclaredOrder)
{
    Score s;
    const QMetaObject* meta = s.metaObject();
    QStringList names;
    // propertyOffset() skips what is inherited from QWidget, so only the properties Score declares
    // itself are listed, in declaration order.
    for (int i = meta->propertyOffset(); i < meta->propertyCount(); ++i)
        names << meta->property(i).name();
    EXPECT_EQ(names, QStringList({"Game", "File", "Won", "Clear", "Draw", "ShowScore", "Addgame", "Delgame", "Reset"}));

    // Goes through Qt's property system by name and must run the same actions as direct setter
    // calls; the win counted below shows that it does.
    s.setProperty("Game", "Sumcraft");
    s.setProperty("Addgame", true);
    s.setProperty("Won", true);
    s.setProperty("ShowScore", true);
    EXPECT_EQ(s.allGamesLabel()->text(), "All games:   1,  1,  0,  0");
    EXPECT_EQ(QString(Score::kClassName), "Scores.Score");
}

TEST_F(ScorePanel, FilePropertyNamesAnotherScoreFile)
{
    Score s;
    // Set before start(), whose Addgame already writes a file and would otherwise create
    // scores.sco.
    s.SetFile("other.sco");
    start(s, "Nim");
    s.SetWon(true);
    EXPECT_TRUE(QFile::exists(dir_.filePath("other.sco")));
    EXPECT_FALSE(QFile::exists(dir_.filePath("scores.sco")));
}

TEST_F(ScorePanel, EveryPropertyIsSavedUnderItsKey)
{
    const QStringList names = {"Game", "File", "Won", "Clear", "Draw", "ShowScore", "Addgame", "Delgame", "Reset"};
    platform::PropertyBag in;
    // Lower-case keys, with values that all differ from their defaults, so that the save below has
    // to write the nine of them.
    for (const QString& name : names)
        in.write(name.toLower(), name == "Game" ? QVariant("Nim") : name == "File" ? QVariant("x.sco") : QVariant(true));
    Score s;
    s.LoadProperties(in); // keys match without regard to case
    EXPECT_EQ(s.Game(), "Nim");
    EXPECT_EQ(s.File(), "x.sco");
    EXPECT_TRUE(s.Won() && s.Clear() && s.Draw() && s.ShowScore() && s.Addgame() && s.Delgame() && s.Reset());
    // Addgame was loaded as true, but loading only stores the flag, so no file appears.
    EXPECT_FALSE(QFile::exists(dir_.filePath("x.sco")));

    platform::PropertyBag out;
    s.SaveProperties(out);
    QStringList keys = out.keys();
    // Sorted on both sides because only the set of keys matters here, not their order in the bag.
    keys.sort();
    QStringList expected = names;
    expected.sort();
    EXPECT_EQ(keys, expected);
}

} // namespace
