/*
 * Drives the whole window with key and mouse events and checks the box colours, captions,
 * messages, list file and score record. A test lays down a word list, or leaves it out, and then
 * opens the window, since opening it draws a word or reports the list. Dialog answers are queued
 * before the step that raises the dialog, and the texts shown are read back afterwards. Tests that
 * need certain verdicts replace the drawn word with startWith.
 */
#include "games/words/blankfill/BlankfillWindow.h"

#include "controls/cellpane/Cellpane.h"
#include "controls/score/Score.h"
#include "controls/score/ScoreRecordFile.h"
#include "games/common/tests/texts_whole.h"
#include "platform/files.h"
#include "tests/support/file_size_limit.h"
#include "tests/support/garbage_bytes.h"
#include "tests/support/window_test_env.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QTest>
#include <cerrno>
#include <gtest/gtest.h>
#include <fstream>
#include <functional>

namespace {

using testsupport::click;
// Green marks both the current box and a letter in place, so which one a check means depends on
// the game's state.
constexpr platform::Colour kGreen = platform::paletteColour(2);
constexpr platform::Colour kGrey = platform::paletteColour(8);
constexpr platform::Colour kLightGrey = platform::paletteColour(7);

class BlankfillWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(env_.isValid());
        // A fixed generator state makes the drawn words the same on each run.
        platform::rng().setState(0x1234);
    }
    void writeList(const std::string& bytes)
    {
        std::ofstream(env_.path().toStdString() + "/Blankfill.DIC", std::ios::binary) << bytes;
    }
    void open()
    {
        // The word list must be written before this line, since opening the window starts a game.
        // On a repeated call the new window is built before the old one is deleted.
        window_ = std::make_unique<BlankfillWindow>();
        window_->show();
    }
    BlankfillWindow& w() { return *window_; }
    QString caption(int k) { return w().box(k)->Caption(); }
    void type(const char* keys)
    {
        // Only capitals A to Z map to keys: C is Key_A + 2, which is Key_C.
        for (const char* c = keys; *c; ++c)
            QTest::keyClick(window_.get(), static_cast<Qt::Key>(Qt::Key_A + (*c - 'A')));
    }
    void enter() { QTest::keyClick(window_.get(), Qt::Key_Return); }
    ScoreCounters counters()
    {
        // Reading the file, not the panel, shows that the record was saved.
        std::string name = "Blankfill";
        ScoreCounters c;
        EXPECT_EQ(ScoreRecordFile("scores.sco").LookupRecord(name, c), ScoreStatus::Ok);
        return c;
    }

    // Declared before window_, so the window is destroyed first, while the environment still
    // stands.
    testsupport::WindowTestEnv env_;
    std::unique_ptr<BlankfillWindow> window_;
};

TEST_F(BlankfillWindowTest, StartShowsTheFirstLetterAndTypingWraps)
{
    writeList("ABBEY\r\nSTEEL\r\nLEVEL\r\n");
    open();
    const std::string secret = w().game().secret();
    ASSERT_EQ(secret.size(), 5u);
    EXPECT_EQ(caption(0), QString(QLatin1Char(secret[0])));
    // Boxes 0 to 24 are the five tries and 25 to 29 the answer row, so the given letter stands in
    // both.
    EXPECT_EQ(caption(25), QString(QLatin1Char(secret[0])));
    EXPECT_EQ(w().box(25)->PicBack(), kGreen);
    EXPECT_EQ(w().box(1)->PicBack(), kGreen);
    // The column starts at 1, so four letters fill boxes 1 to 4.
    type("QRST");
    EXPECT_EQ(caption(1), "Q");
    EXPECT_EQ(caption(4), "T");
    EXPECT_EQ(w().box(0)->PicBack(), kGreen); // wrapped to the first box
    // A box that is no longer current goes back to light grey, though it holds a letter.
    EXPECT_EQ(w().box(4)->PicBack(), kLightGrey);
    QTest::keyClick(window_.get(), Qt::Key_Backspace);
    EXPECT_EQ(caption(4), "T"); // moves without erasing
    QTest::keyClick(window_.get(), Qt::Key_Delete);
    EXPECT_EQ(caption(4), " ");
    // An empty box: Enter colours nothing and the green box goes to it.
    QTest::keyClick(window_.get(), Qt::Key_Left);
    // Left went to box 3; Enter finds box 4 empty and goes there, staying on row 1.
    enter();
    EXPECT_EQ(w().game().row(), 1);
    EXPECT_EQ(w().game().column(), 4);
    EXPECT_EQ(w().box(1)->PicBack(), kLightGrey);
    gamewindow_test::expectTextsWhole(window_.get(), "playing");
}

TEST_F(BlankfillWindowTest, WonGameOnThirdTryRecordsOneWinAndNewWordAfterItNoLoss)
{
    writeList("ABBEY\r\nSTEEL\r\nLEVEL\r\n");
    open();
    w().startWith("ABBEY");
    type("BBXX");
    enter();
    // Row 1: A B B X X -> in place, in place, in place, absent, absent
    EXPECT_EQ(w().box(1)->PicBack(), kGreen);
    EXPECT_EQ(w().box(3)->PicBack(), kLightGrey);
    EXPECT_EQ(w().box(5)->PicBack(), kGreen); // the new row's first box is current
    type("BBXXX");
    enter();
    // Row 2: B B X X X -> elsewhere, in place, absent...
    EXPECT_EQ(w().box(5)->PicBack(), kGrey);
    EXPECT_EQ(w().box(6)->PicBack(), kGreen);
    type("ABBEY");
    enter();
    EXPECT_FALSE(w().game().playing());
    EXPECT_TRUE(w().endLabel(0)->isVisible());
    EXPECT_FALSE(w().endLabel(1)->isVisible());
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(caption(25 + i), QString(QLatin1Char("ABBEY"[i])));
    gamewindow_test::expectTextsWhole(window_.get(), "won");
    ScoreCounters c = counters();
    // In these tests values[4] counts wins and losses alike, values[5] the win and values[7] the
    // losses.
    EXPECT_EQ(c.values[4], 1);
    EXPECT_EQ(c.values[5], 1);
    EXPECT_EQ(c.values[7], 0);
    // The game is over, so a new word must leave the counts as they were.
    click(w().newWordButton());
    c = counters();
    EXPECT_EQ(c.values[4], 1);
    EXPECT_EQ(c.values[7], 0);
    EXPECT_TRUE(w().game().playing());
}

TEST_F(BlankfillWindowTest, LostGameAndNewWordDuringPlayEachRecordALoss)
{
    writeList("ABBEY\r\nSTEEL\r\nLEVEL\r\n");
    open();
    w().startWith("STEEL");
    for (int row = 1; row <= 5; ++row) {
        type(row == 1 ? "XXXX" : "XXXXX");
        enter();
    }
    EXPECT_TRUE(w().endLabel(1)->isVisible());
    // Box 29 shows the last letter of STEEL: a loss fills the answer row.
    EXPECT_EQ(caption(29), "L");
    gamewindow_test::expectTextsWhole(window_.get(), "lost");
    EXPECT_EQ(counters().values[7], 1);
    // Any key starts the next game without touching the score.
    QTest::keyClick(window_.get(), Qt::Key_Space);
    EXPECT_TRUE(w().game().playing());
    EXPECT_FALSE(w().endLabel(1)->isVisible());
    EXPECT_EQ(counters().values[4], 1);
    // This game is still running, so leaving it for a new word counts as lost: values[7] goes from
    // 1 to 2.
    click(w().newWordButton());
    EXPECT_EQ(counters().values[7], 2);
    EXPECT_EQ(counters().values[4], 2);
}

TEST_F(BlankfillWindowTest, AnUnusableListIsReported)
{
    // The cast gives the three entries one type, which the braced list needs; nullptr stands for
    // no file.
    for (const char* bytes : {static_cast<const char*>(nullptr), "", "ABOUT\r\n"}) {
        QFile::remove(env_.path() + "/Blankfill.DIC");
        if (bytes)
            writeList(bytes);
        env_.dialogs().clear();
        // The answer is queued first because opening the window raises the message.
        env_.dialogs().answerMessage(platform::MsgResult::Ok);
        open();
        const QStringList texts = env_.dialogs().messageTexts();
        ASSERT_EQ(texts.size(), 1) << (bytes ? bytes : "missing");
        EXPECT_TRUE(texts[0].contains(QStringLiteral("Blankfill.DIC"))) << texts[0].toStdString();
        EXPECT_FALSE(w().game().playing());
        EXPECT_EQ(caption(0), " ");
    }
}

// With no word to play, a press or a key starts no game and repeats no
// message, so the close box always closes the window.
TEST_F(BlankfillWindowTest, ADamagedListNeverKeepsTheWindowFromClosing)
{
    struct Case {
        const char* what;
        std::function<void()> make;
        QString message;
    };
    const QString tooFew = QStringLiteral("The word list Blankfill.DIC holds fewer than two five-letter words, so there "
                                          "is no word to guess. Add words with Add Word.");
    const Case cases[] = {
        {"garbage", [this] { writeList(testsupport::garbageBytes(300)); }, tooFew},
        {"empty", [this] { writeList(""); }, tooFew},
        {"a folder", [this] { QDir(env_.path()).mkdir(QStringLiteral("Blankfill.DIC")); },
         QStringLiteral("The word list Blankfill.DIC cannot be read (a folder stands in its place), so there is no "
                        "word to guess.")},
        {"missing", [] {},
         QStringLiteral("The word list Blankfill.DIC was not found, so there is no word to guess. Add words with Add "
                        "Word.")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // remove deletes a file and the rmdir after it an empty folder, so each case starts with
        // nothing at the list's path.
        QFile::remove(env_.path() + "/Blankfill.DIC");
        QDir(env_.path()).rmdir(QStringLiteral("Blankfill.DIC"));
        c.make();
        env_.dialogs().clear();
        env_.dialogs().answerMessage(platform::MsgResult::Ok);
        open();
        ASSERT_EQ(env_.dialogs().messageTexts(), QStringList{c.message});
        // What a close box on the window's own frame may send first.
        QTest::mouseClick(window_.get(), Qt::LeftButton, {}, QPoint(5, 5));
        QTest::keyClick(window_.get(), Qt::Key_A);
        QTest::keyClick(window_.get(), Qt::Key_Escape);
        EXPECT_EQ(env_.dialogs().messageTexts().size(), 1) << "no new game, no message again";
        EXPECT_TRUE(window_->close());
        EXPECT_FALSE(window_->isVisible());
        EXPECT_EQ(env_.dialogs().unexpected(), 0);
    }
}

TEST_F(BlankfillWindowTest, AddWordThroughTheButton)
{
    writeList("ABOUT\r\nBRAVE\r\n");
    open();
    auto& d = env_.dialogs();
    d.clear();
    // The cases run in order on one list: crane brings it to three words, and CRANE is then known
    // already. The texts must match to the letter, double blank included.
    const struct {
        const char* answer;
        const char* message;
    } cases[] = {
        {"cr ne", "Word must have 5 letters"},
        {"brave", "BRAVE already exits in the Blankfill dictionary"},
        {"crane", "Dictionary has now  3 words"},
        {"CRANE", "CRANE already exits in the Blankfill dictionary"},
    };
    for (const auto& c : cases) {
        d.clear();
        d.answerInput(QString::fromLatin1(c.answer));
        d.answerMessage(platform::MsgResult::Ok);
        click(w().addWordButton());
        ASSERT_EQ(d.messageTexts().size(), 1) << c.answer;
        EXPECT_EQ(d.messageTexts()[0], QString::fromLatin1(c.message)) << c.answer;
    }
    d.clear();
    d.answerInput(std::nullopt); // cancelled: nothing asked after
    click(w().addWordButton());
    EXPECT_TRUE(d.messageTexts().isEmpty());
    EXPECT_EQ(*platform::readBytes(env_.path().toStdString() + "/Blankfill.DIC"), "ABOUT\r\nBRAVE\r\nCRANE\r\n");
}

TEST_F(BlankfillWindowTest, AWordTheSystemStopsAddingSaysWhyInItsWords)
{
    writeList("ABOUT\r\nBRAVE\r\n");
    open();
    const std::string list = env_.path().toStdString() + "/Blankfill.DIC";
    const auto before = platform::readBytes(list);
    ASSERT_TRUE(before);
    auto& d = env_.dialogs();
    d.clear();
    d.answerInput(QStringLiteral("shine"));
    d.answerMessage(platform::MsgResult::Ok);
    {
        // The list is 14 bytes, so the limit is 16: SHINE does not fit and the write fails. The
        // inner block ends the limit before the checks.
        testsupport::FileSizeLimit full(before->size() + 2); // the disk fills part-way through the word
        click(w().addWordButton());
    }
    ASSERT_EQ(d.messageTexts().size(), 1);
    // The expected text comes from WriteResult itself, so it follows that type's own wording for
    // EFBIG.
    EXPECT_TRUE(d.messageTexts()[0].contains(
        QString::fromStdString(platform::WriteResult{platform::WriteError::Failed, EFBIG}.reason())))
        << d.messageTexts()[0].toStdString();
}

} // namespace
