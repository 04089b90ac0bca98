#include "games/words/lexiforge/LexiforgeWindow.h"

#include "controls/cellpane/Cellpane.h"
#include "controls/common/FNDialog.h"
#include "platform/files.h"
#include "platform/shell.h"
#include "tests/support/text_fit.h"
#include "tests/support/window_test_env.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

class LexiforgeWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(env_.isValid());
        write("L1Ascii.txt", "CAT\r\nDOG\r\n");
        write("L2Ascii.txt", "ABIDE\r\nBEAD\r\nBED\r\nCABIN\r\nDEAF\r\nfade\r\nFACE\r\nHEAD\r\nHIDE\r\nX\r\n");
        platform::setShell(&shell_);
        window_ = std::make_unique<LexiforgeWindow>();
        window_->show();
        QCoreApplication::sendPostedEvents(); // the start-up list read
    }
    void TearDown() override
    {
        window_.reset();
        platform::setShell(nullptr);
    }
    void write(const char* name, const char* text)
    {
        ASSERT_TRUE(platform::writeAtomic(std::filesystem::path(env_.path().toStdString()) / name, text));
    }
    LexiforgeWindow& w() { return *window_; }
    platform::ScriptedDialogs& dialogs() { return env_.dialogs(); }
    void preset(const QString& letters)
    {
        w().presetText()->setText(letters);
        QTest::mouseClick(w().presetButton(), Qt::LeftButton);
    }
    QStringList listed() const
    {
        QStringList words;
        for (int i = 0; i < window_->wordList()->count(); ++i)
            words << window_->wordList()->item(i)->text();
        return words;
    }

    testsupport::WindowTestEnv env_;
    platform::RecordingShell shell_;
    std::unique_ptr<LexiforgeWindow> window_;
};

// The window shows before the list is read; the list and its message follow
// at once, only for the first showing.
TEST_F(LexiforgeWindowTest, ReadsTheStartListOnceTheWindowShows)
{
    const qsizetype before = dialogs().messageTexts().size();
    LexiforgeWindow fresh;
    QCoreApplication::sendPostedEvents();
    EXPECT_EQ(fresh.dictCount(), 0);
    EXPECT_EQ(dialogs().messageTexts().size(), before);
    fresh.show();
    QCoreApplication::sendPostedEvents();
    EXPECT_EQ(fresh.dictCount(), 10);
    ASSERT_EQ(dialogs().messageTexts().size(), before + 1);
    EXPECT_TRUE(dialogs().messageTexts().last().endsWith("L2Ascii.txt read\r\n 10 Words"));
    fresh.hide();
    fresh.show();
    QCoreApplication::sendPostedEvents();
    EXPECT_EQ(dialogs().messageTexts().size(), before + 1);
}

TEST_F(LexiforgeWindowTest, StartsWithNineDifferentLettersAndTheLevelTwoList)
{
    EXPECT_EQ(w().windowTitle(), "Lexiforge - Dictionary Level 2");
    EXPECT_EQ(w().dictCount(), 10);
    EXPECT_TRUE(dialogs().messageTexts().last().endsWith("L2Ascii.txt read\r\n 10 Words"));
    QString letters;
    for (int k = 1; k <= 9; ++k)
        letters += w().tile(k)->Caption();
    EXPECT_EQ(letters, w().presetText()->text());
    EXPECT_EQ(QSet<QChar>(letters.begin(), letters.end()).size(), 9);
}

TEST_F(LexiforgeWindowTest, MakeWordsListsWordsThroughTheCentreAndSummarises)
{
    preset("abcdefghi"); // E is the centre tile
    EXPECT_EQ(w().tile(1)->Caption(), "A");
    w().minimumText()->setText("");
    QTest::mouseClick(w().makeWordsButton(), Qt::RightButton); // any button runs it
    EXPECT_EQ(listed(), (QStringList{"ABIDE", "BEAD", "BED", "DEAF", "FACE", "FADE", "HEAD", "HIDE"}));
    EXPECT_EQ(w().wordsFrame()->title(), " 8 Words");
    EXPECT_EQ(dialogs().messageTexts().last(), "Total Words = 8\r\nMax Length Word = ABIDE\r\n9-Letter Word = none");
    w().minimumText()->setText("5");
    QTest::mouseClick(w().makeWordsButton(), Qt::LeftButton);
    EXPECT_EQ(listed(), QStringList{"ABIDE"});
    EXPECT_TRUE(testsupport::cutTexts(&w()).isEmpty()) << testsupport::cutTexts(&w()).join(", ").toStdString();
    preset("zzzzzzzzz");
    QTest::mouseClick(w().makeWordsButton(), Qt::LeftButton);
    EXPECT_EQ(w().wordsFrame()->title(), "No Words");
    EXPECT_EQ(dialogs().messageTexts().last(), "No words found");
}

TEST_F(LexiforgeWindowTest, AStartListThatCannotBeReadKeepsNoListAndSaysSo)
{
    ASSERT_TRUE(std::filesystem::remove(std::filesystem::path(env_.path().toStdString()) / "L2Ascii.txt"));
    LexiforgeWindow fresh;
    fresh.show();
    QCoreApplication::sendPostedEvents();
    EXPECT_EQ(fresh.dictCount(), 0);
    const QString text = dialogs().messageTexts().last();
    EXPECT_TRUE(text.startsWith("Error while reading dictionary:\r\n")) << text.toStdString();
    EXPECT_TRUE(text.contains("L2Ascii.txt (cannot be read)\r\n")) << text.toStdString();
    EXPECT_TRUE(text.endsWith("No word list is loaded yet: choose another level or open a word list of your own."))
        << "no list was in use to keep: " << text.toStdString();
}

TEST_F(LexiforgeWindowTest, PresetChecksItsLetters)
{
    preset("ABCDEFGHI");
    preset("JKLM5NOPQ");
    EXPECT_EQ(dialogs().messageTexts().last(), "Enter A-Z letters");
    EXPECT_EQ(w().tile(4)->Caption(), "M");
    EXPECT_EQ(w().tile(5)->Caption(), "E");
    preset("RSTUVWXYZAB");
    const QStringList texts = dialogs().messageTexts();
    EXPECT_EQ(texts[texts.size() - 1], "Incorrect letters");
    EXPECT_EQ(w().tile(9)->Caption(), "Z");
}

TEST_F(LexiforgeWindowTest, LevelsCustomListAndAMissingList)
{
    w().levelOption(1)->click();
    EXPECT_EQ(w().dictCount(), 2);
    EXPECT_EQ(w().windowTitle(), "Lexiforge - Dictionary Level 1");
    // A missing level list keeps the list in use and the program running.
    w().levelOption(3)->click();
    const QString l3 = QString::fromStdString((std::filesystem::path(env_.path().toStdString()) / "L3Ascii.txt").string());
    EXPECT_EQ(dialogs().messageTexts().last(),
              "Error while reading dictionary:\r\n" + l3 + " (cannot be read)\r\nThe word list in use is kept.");
    EXPECT_EQ(w().dictLevel(), 1);
    EXPECT_EQ(w().dictCount(), 2);
    // Cancel changes nothing; a chosen list is read and named.
    dialogs().answerFile(QString());
    QTest::mouseClick(w().customList()->findChild<QPushButton*>(), Qt::LeftButton);
    EXPECT_EQ(w().hintLabel()->text(), "Custom");
    write("mine.txt", "ONE\r\nTWO\r\nTHREE\r\n");
    dialogs().answerFile(env_.path() + "/mine.txt");
    QTest::mouseClick(w().customList()->findChild<QPushButton*>(), Qt::LeftButton);
    EXPECT_EQ(w().dictCount(), 3);
    EXPECT_EQ(w().hintLabel()->text(), env_.path() + "/mine.txt");
    w().levelOption(2)->click();
    EXPECT_EQ(w().dictCount(), 10);
}

TEST_F(LexiforgeWindowTest, HoverMeaningAndPrint)
{
    preset("ABCDEFGHI");
    QTest::mouseMove(w().tile(5), QPoint(10, 10));
    EXPECT_EQ(w().hintLabel()->text(), "Letter E");
    QTest::mouseClick(w().meaningButton(), Qt::LeftButton); // nothing selected: nothing happens
    EXPECT_TRUE(shell_.calls().empty());
    w().minimumText()->setText("3");
    QTest::mouseClick(w().makeWordsButton(), Qt::LeftButton);
    w().wordList()->setCurrentRow(0);
    QTest::mouseClick(w().meaningButton(), Qt::LeftButton);
    ASSERT_EQ(shell_.calls().size(), 1u);
    EXPECT_EQ(shell_.calls()[0].url.toString(), "https://en.wiktionary.org/wiki/abide");
    // No browser on the machine: the user is told, with the page's address.
    shell_.setResult(false);
    QTest::mouseClick(w().meaningButton(), Qt::LeftButton);
    EXPECT_EQ(shell_.calls().size(), 2u);
    EXPECT_EQ(dialogs().messageTexts().last(), "No web browser could be started to show the page\nhttps://en.wiktionary.org/wiki/abide");
    // The settings file names another site: its base takes the look-up's path.
    shell_.setResult(true);
    write("Lexiforge.ini", "[Settings]\r\nDictionarySite=https://words.example.net\r\n");
    QTest::mouseClick(w().meaningButton(), Qt::LeftButton);
    ASSERT_EQ(shell_.calls().size(), 3u);
    EXPECT_EQ(shell_.calls()[2].url.toString(), "https://words.example.net/cgi-bin/dict.pl?term=ABIDE");

    const QString pdf = env_.path() + "/words.pdf";
    w().setPdfOutputForTests(pdf);
    dialogs().answerMessage(platform::MsgResult::No);
    QTest::mouseClick(w().printButton(), Qt::LeftButton);
    EXPECT_FALSE(QFileInfo::exists(pdf));
    dialogs().answerMessage(platform::MsgResult::Yes);
    QTest::mouseClick(w().printButton(), Qt::LeftButton);
    EXPECT_EQ(dialogs().messageTexts().last(), "done");
    EXPECT_GT(QFileInfo(pdf).size(), 0);
}

} // namespace
