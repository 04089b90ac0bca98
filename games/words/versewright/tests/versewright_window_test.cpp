/*
 * Drives a real main window and its profile window with simulated clicks and keys, then checks
 * labels, boxes, recorded message texts and the bytes on disk. The fixture writes a two-profile
 * words.txt, installs a recording shell and only then builds the window, because the constructor
 * reads that file. Dialogs are scripted: an answer has to be given before the click or close that
 * raises the question, and the texts pile up in one list, which is why the checks mostly look at
 * the last one.
 */
#include "games/words/versewright/VersewrightWindow.h"

#include "platform/files.h"
#include "platform/shell.h"
#include "tests/support/text_fit.h"
#include "tests/support/window_test_env.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QUrlQuery>
#include <gtest/gtest.h>

namespace {

const char* kProfiles =
    "1;TITLE;Sea;KEYWORDS;water,sea,wave,tide;vessel,boat,*ship;VERSES;1,2;RHYMES;\r\n\r\n"
    "2;TITLE;Sky;KEYWORDS;air,cloud,star;VERSES;1;RHYMES;\r\n";

class VersewrightWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A fatal failure here makes gtest skip the test body but still run TearDown, which copes
        // with a window that was not built.
        ASSERT_TRUE(env_.isValid());
        ASSERT_TRUE(platform::writeAtomic(file("words.txt"), kProfiles));
        platform::setShell(&shell_);
        window_ = std::make_unique<VersewrightWindow>();
        // Can only be sampled between construction and show(); once the main window is up the
        // early state is lost.
        profileBeforeMain_ = window_->profileWindow()->isVisible();
        window_->show();
    }
    void TearDown() override
    {
        // The window goes first, while the shell it may call is still installed. The global
        // pointer is then cleared, since shell_ dies with the fixture.
        window_.reset();
        platform::setShell(nullptr);
    }
    std::filesystem::path file(const char* name) const { return std::filesystem::path(env_.path().toStdString()) / name; }
    VersewrightWindow& w() { return *window_; }
    platform::ScriptedDialogs& dialogs() { return env_.dialogs(); }
    // Clicks the button with this caption. A missing button is a fatal failure, but ASSERT_NE
    // returns only from this helper, so the calling test runs on to its next line.
    void press(const char* caption)
    {
        QPushButton* b = w().button(QString::fromLatin1(caption));
        ASSERT_NE(b, nullptr) << caption;
        QTest::mouseClick(b, Qt::LeftButton);
    }
    // Types at the end of the profile box, whatever the cursor position was. Line breaks are sent
    // as the Return key: "\nbird" splits into "" and "bird", so nothing is typed for the first
    // part, then Return, then the word.
    void type(const QString& text)
    {
        QPlainTextEdit* box = w().profileWindow()->box();
        box->moveCursor(QTextCursor::End);
        const QStringList parts = text.split(QLatin1Char('\n'));
        for (int i = 0; i < parts.size(); ++i) {
            if (i)
                QTest::keyClick(box, Qt::Key_Return);
            QTest::keyClicks(box, parts[i]);
        }
    }

    // Members are destroyed in reverse order, so the environment, with its folder and dialogs,
    // outlives the window that uses them.
    testsupport::WindowTestEnv env_;
    platform::RecordingShell shell_;
    std::unique_ptr<VersewrightWindow> window_;
    // Starts true so that only the reading taken in SetUp can satisfy the check for false.
    bool profileBeforeMain_ = true;
};

TEST_F(VersewrightWindowTest, BothWindowsOpenWholeOnTheScreen)
{
    // Lets pending show and move events arrive before positions are read.
    QCoreApplication::processEvents();
    const QScreen* screen = w().screen();
    ASSERT_NE(screen, nullptr);
    const QRect avail = screen->availableGeometry();
    // frameGeometry() includes the title bar and borders, which geometry() would leave out.
    EXPECT_TRUE(avail.contains(w().frameGeometry())) << "main window within the screen, its bottom edge too";
    EXPECT_TRUE(w().profileWindow()->isVisible());
    EXPECT_TRUE(avail.contains(w().profileWindow()->frameGeometry())) << "profile window within the screen";
    EXPECT_NE(w().profileWindow()->pos(), w().pos()) << "not stacked on the main window's corner";
    EXPECT_FALSE(profileBeforeMain_) << "the profile window waits for its parent";
    EXPECT_EQ(w().profileWindow()->parentWidget(), &w());
}

TEST_F(VersewrightWindowTest, StartsWithTheDefaultFileAndCompilesSixPoems)
{
    EXPECT_EQ(w().countLabel()->text(), "2");
    EXPECT_EQ(w().profNum()->text(), "1");
    EXPECT_FALSE(w().profilesChanged());
    EXPECT_TRUE(w().profileWindow()->box()->toPlainText().contains("vessel,boat,*ship"));
    EXPECT_TRUE(testsupport::cutTexts(&w()).isEmpty()) << testsupport::cutTexts(&w()).join(", ").toStdString();
    press("Compile");
    // The leading space is part of the expected text.
    EXPECT_EQ(dialogs().messageTexts().last(), " 6 poems compiled");
    const QString poems = w().poemsBox()->toPlainText();
    // The box uses bare "\n"; the saved poems file, checked in another test, has CRLF.
    EXPECT_TRUE(poems.startsWith("PROFILE NUMBER 1\n\nPoem Number 1\nSea "));
    EXPECT_TRUE(poems.contains("Poem Number 6"));
    // A failing profile leaves the box empty and says so.
    QTest::mouseClick(w().nextButton(), Qt::LeftButton);
    // Replaces the whole text of the second profile, the one the next button moved to.
    w().profileWindow()->box()->setPlainText("PROFILE NUMBER\n2\nTITLE\nSky\nKEYWORDS\na,x,y\nb,p,q\nVERSES\n1,2\nRHYMES\n1,2\n");
    press("Compile");
    EXPECT_EQ(dialogs().messageTexts().last(), "Error in compiling poems");
    // The box held profile 1's six poems earlier, so this shows that old poems do not stay beside
    // the error.
    EXPECT_TRUE(w().poemsBox()->toPlainText().isEmpty());
}

TEST_F(VersewrightWindowTest, EditAsksOnExitAndNoKeepsTheProgram)
{
    type("\nextra,word");
    EXPECT_TRUE(w().profilesChanged());
    // No is queued for the question the coming trigger raises; Yes is queued the same way for the
    // second try.
    dialogs().answerMessage(platform::MsgResult::No);
    w().exitAction()->trigger();
    EXPECT_EQ(dialogs().messageTexts().last(), "Do you wish to exit without saving changes?");
    EXPECT_FALSE(w().exited());
    EXPECT_TRUE(w().isVisible());
    dialogs().answerMessage(platform::MsgResult::Yes);
    w().exitAction()->trigger();
    EXPECT_TRUE(w().exited());
}

TEST_F(VersewrightWindowTest, TheCloseBoxClosesAndAsksAsExitDoes)
{
    // QWidget::close() returns false when the close event is refused, so its result tells whether
    // the window really closed.
    EXPECT_TRUE(w().close()) << "nothing changed: no question";
    EXPECT_FALSE(w().isVisible());
    EXPECT_TRUE(dialogs().messageTexts().isEmpty());

    // A second window on the same, unchanged file. The new one is built before the assignment
    // destroys the old one.
    window_ = std::make_unique<VersewrightWindow>();
    window_->show();
    type("\nextra,word");
    dialogs().answerMessage(platform::MsgResult::No);
    EXPECT_FALSE(w().close());
    EXPECT_TRUE(w().isVisible()) << "No stays";
    dialogs().answerMessage(platform::MsgResult::Yes);
    EXPECT_TRUE(w().close());
    EXPECT_FALSE(w().isVisible());
    EXPECT_FALSE(w().profileWindow()->isVisible());
    // Comparing the whole list proves the count as well: no question for the unchanged window,
    // then one for the No and one for the Yes.
    EXPECT_EQ(dialogs().messageTexts(), (QStringList{"Do you wish to exit without saving changes?",
                                                     "Do you wish to exit without saving changes?"}));
}

TEST_F(VersewrightWindowTest, AReadOnlyProfilesFileIsLeftAsItIsAndSaysWhy)
{
    const auto before = platform::readBytes(file("words.txt"));
    // Replaces the permissions outright, so nobody keeps a write bit.
    std::filesystem::permissions(file("words.txt"), std::filesystem::perms::owner_read | std::filesystem::perms::group_read |
                                                        std::filesystem::perms::others_read);
    type("\nbird");
    dialogs().answerMessage(platform::MsgResult::Yes);
    press("Update");
    EXPECT_EQ(dialogs().messageTexts().last(), "Could not write the file: " + QString::fromStdString(file("words.txt").string()) +
                                                   "\r\nthe file is read-only; it is left as it is.");
    // Compares the content, since a message alone would not show that the file was spared.
    EXPECT_EQ(platform::readBytes(file("words.txt")), before);
    EXPECT_TRUE(w().profilesChanged()) << "the edit is not claimed saved";
}

TEST_F(VersewrightWindowTest, UpdateRefusesASemicolonAndWritesTheEditOtherwise)
{
    const auto before = platform::readBytes(file("words.txt"));
    // A semicolon ends a field in the file, so one inside a profile would shift everything after
    // it.
    type(";");
    press("Update");
    EXPECT_TRUE(dialogs().messageTexts().last().startsWith("Profile 1 holds a \";\"")) << dialogs().messageTexts().last().toStdString();
    EXPECT_EQ(platform::readBytes(file("words.txt")), before);
    // The cursor still stands right after the semicolon, so one Backspace removes it and the
    // profile can be written again.
    QTest::keyClick(w().profileWindow()->box(), Qt::Key_Backspace);
    type("\nbird,gull");
    dialogs().answerMessage(platform::MsgResult::Yes);
    press("Update");
    EXPECT_TRUE(dialogs().messageTexts().last().endsWith(" updated"));
    EXPECT_FALSE(w().profilesChanged());
    const auto after = platform::readBytes(file("words.txt"));
    ASSERT_TRUE(after);
    // The typed line lands under RHYMES, the last heading, and becomes one more field ending in
    // ";". Looking on to "\r\n\r\n2;" also proves that the blank line and the start of the second
    // record are still in place.
    EXPECT_NE(after->find("RHYMES;bird,gull;\r\n\r\n2;"), std::string::npos) << *after;
}

TEST_F(VersewrightWindowTest, AddedProfileSurvivesSaveAsAndLoadNewAsksFirst)
{
    press("Add");
    EXPECT_EQ(w().countLabel()->text(), "3");
    EXPECT_EQ(w().profNum()->text(), "3");
    // Given without an extension; the program adds ".txt", as the message below shows.
    const QString saved = env_.path() + "/copy";
    dialogs().answerFile(saved);
    press("Save as");
    EXPECT_EQ(dialogs().messageTexts().last(), "Profile saved to: " + saved + ".txt");
    // Save as keeps Update's file.
    EXPECT_EQ(w().fileLabel()->text(), QString::fromStdString(file("words.txt").string()));
    type("x"); // an unsaved edit: Load New asks; No keeps it
    dialogs().answerMessage(platform::MsgResult::No);
    press("Load New");
    EXPECT_TRUE(w().profilesChanged());
    // Two dialogs follow in turn: Yes gives up the edit, then the file name is asked for.
    dialogs().answerMessage(platform::MsgResult::Yes);
    dialogs().answerFile(saved + ".txt");
    press("Load New");
    EXPECT_EQ(dialogs().messageTexts().last(), saved + ".txt loaded");
    EXPECT_EQ(w().countLabel()->text(), "3");
    w().profNum()->setText("3");
    press("Find");
    const QString third = w().profileWindow()->box()->toPlainText();
    // The added profile was blank, so after the trip through the file its headings come back with
    // empty lines between them.
    EXPECT_TRUE(third.startsWith("PROFILE NUMBER\n\nTITLE\n\nKEYWORDS")) << third.toStdString();
}

TEST_F(VersewrightWindowTest, RemoveKeepsOneProfileAndTheNumberInRange)
{
    QTest::mouseClick(w().previousButton(), Qt::LeftButton); // wraps to the last
    EXPECT_EQ(w().profNum()->text(), "2");
    dialogs().answerMessage(platform::MsgResult::Yes);
    press("Remove");
    EXPECT_EQ(dialogs().asked().back().text, "Remove Profile Number 2 ?");
    // Profile 2 was current and is gone, so the current number has to fall back to 1.
    EXPECT_EQ(w().profiles().current(), 1);
    EXPECT_EQ(w().countLabel()->text(), "1");
    dialogs().answerMessage(platform::MsgResult::Yes);
    press("Remove");
    // Removing the only profile empties it instead of dropping it, so the count does not reach
    // zero.
    EXPECT_EQ(w().profiles().count(), 1);
    EXPECT_TRUE(w().profileWindow()->box()->toPlainText().isEmpty());
    // 5 is out of range with one profile left; Find must not move the current number there.
    w().profNum()->setText("5");
    press("Find");
    EXPECT_EQ(w().profiles().current(), 1);
}

TEST_F(VersewrightWindowTest, SavePrintAndRhymeLookUp)
{
    press("Compile");
    // The extension is replaced, not added to: poems.doc is written as poems.txt.
    const QString saved = env_.path() + "/poems.doc";
    dialogs().answerFile(saved);
    press("Save");
    const auto text = platform::readBytes((env_.path() + "/poems.txt").toStdString());
    ASSERT_TRUE(text) << "the poems file ends in .txt";
    // rfind with position 0 can match only at the very start, which makes it a "starts with"
    // check.
    EXPECT_EQ(text->rfind("PROFILE NUMBER 1\r\n\r\nPoem Number 1\r\n", 0), 0u);

    const QString pdf = env_.path() + "/poems.pdf";
    // Sends the printout to a file, so that the result can be checked without a printer.
    w().setPdfOutputForTests(pdf);
    dialogs().answerMessage(platform::MsgResult::Yes);
    press("Print");
    EXPECT_EQ(dialogs().messageTexts().last(), "done");
    EXPECT_GT(QFileInfo(pdf).size(), 0);

    press("Thesaurus"); // an empty word does nothing
    EXPECT_TRUE(shell_.calls().empty());
    w().wordBox()->setText("rock & roll");
    press("Thesaurus");
    ASSERT_EQ(shell_.calls().size(), 1u);
    const QUrl url = shell_.calls()[0].url;
    // The "&" inside the word must be sent as %26; left bare it would end the Word item and begin
    // another, and the count of four items below would fail.
    EXPECT_EQ(url.toString(QUrl::FullyEncoded),
              "https://www.rhymezone.com/r/rhyme.cgi?Word=rock%20%26%20roll&typeofrhyme=rel&org1=syl&org2=l");
    const QUrlQuery query(url);
    EXPECT_EQ(query.queryItemValue("Word", QUrl::FullyDecoded), "rock & roll");
    EXPECT_EQ(query.queryItems().size(), 4);

    // No browser on the machine: the user is told, with the page's address.
    shell_.setResult(false);
    press("Thesaurus");
    // The failed attempt is recorded too, hence two calls.
    EXPECT_EQ(shell_.calls().size(), 2u);
    EXPECT_EQ(dialogs().messageTexts().last(), "No web browser could be started to show the page\n" +
                                                   url.toString(QUrl::FullyEncoded));
}

TEST_F(VersewrightWindowTest, TheSettingsFileNamesTheRhymeSite)
{
    // Written after SetUp has built the window, so the site has to be read at look-up time, not at
    // construction. The second rewrite below is picked up by the same window.
    ASSERT_TRUE(platform::writeAtomic((env_.path() + "/Versewright.ini").toStdString(),
                                      "[Settings]\r\nRhymeSite=https://rhymes.example.net/\r\n"));
    w().wordBox()->setText("Moon");
    press("Thesaurus");
    ASSERT_EQ(shell_.calls().size(), 1u);
    // The site ends in "/" and the path begins with one, yet only a single slash may stand between
    // them.
    EXPECT_EQ(shell_.calls()[0].url.toString(),
              "https://rhymes.example.net/r/rhyme.cgi?Word=Moon&typeofrhyme=rel&org1=syl&org2=l");

    // A setting that is no web address never reaches the browser and is named.
    ASSERT_TRUE(platform::writeAtomic((env_.path() + "/Versewright.ini").toStdString(), "[Settings]\r\nRhymeSite=rhymes\r\n"));
    press("Thesaurus");
    // Still the one call from the valid setting.
    EXPECT_EQ(shell_.calls().size(), 1u);
    EXPECT_EQ(dialogs().messageTexts().last(), "The look-up site set in Versewright.ini is not a web address.");
}

TEST_F(VersewrightWindowTest, ADamagedDefaultFileIsKeptAsideOnceAndItsGoodProfilesWrittenInItsPlace)
{
    // The first window goes before its file is replaced, so it plays no part in what follows.
    window_.reset();
    const std::string damaged = std::string(kProfiles) + "\x01\xFE\x9D garbage \x7F\r\n3;TITLE;Cut";
    ASSERT_TRUE(platform::writeAtomic(file("words.txt"), damaged));
    // Drops earlier texts, so that the size check below counts only what the new window says.
    dialogs().clear();
    window_ = std::make_unique<VersewrightWindow>();
    const QStringList texts = dialogs().messageTexts();
    ASSERT_EQ(texts.size(), 1) << texts.join("|").toStdString();
    EXPECT_TRUE(texts[0].contains("\"words.txt\"") && texts[0].contains("line 4 holds characters that are not text")
                && texts[0].contains("\"words.txt.damaged\""))
        << texts[0].toStdString();
    EXPECT_EQ(w().countLabel()->text(), "2");
    EXPECT_EQ(platform::readBytes(file("words.txt.damaged")), damaged);
    const auto rewritten = platform::readBytes(file("words.txt"));
    // The program writes a blank line after every record, the last one included, hence one CRLF
    // more than kProfiles has.
    EXPECT_EQ(rewritten, std::string(kProfiles) + "\r\n");
    // Update rewrites the file in place; the kept copy is never touched.
    type("\nbird");
    dialogs().answerMessage(platform::MsgResult::Yes);
    press("Update");
    EXPECT_TRUE(dialogs().messageTexts().last().endsWith(" updated"));
    EXPECT_NE(platform::readBytes(file("words.txt")), rewritten);
    EXPECT_EQ(platform::readBytes(file("words.txt.damaged")), damaged);
    // A second kept copy would show that Update had treated the repaired file as damaged again.
    EXPECT_FALSE(std::filesystem::exists(file("words.txt.damaged.2")));
}

TEST_F(VersewrightWindowTest, LoadNewOfADamagedFileSaysSoAndLeavesTheFileWhereItIs)
{
    const std::string damaged = "\x02\x03\r\n" + std::string(kProfiles);
    ASSERT_TRUE(platform::writeAtomic(file("other.txt"), damaged));
    dialogs().answerFile(QString::fromStdString(file("other.txt").string()));
    press("Load New");
    const QStringList texts = dialogs().messageTexts();
    // The warning comes first, then the usual "loaded" text.
    ASSERT_EQ(texts.size(), 2) << texts.join("|").toStdString();
    EXPECT_EQ(texts[0], "The file \"other.txt\" could not be read whole: line 1 holds characters that are not text.\r\n"
                        "Only its good profiles are loaded.");
    EXPECT_TRUE(texts[1].endsWith("other.txt loaded"));
    EXPECT_EQ(w().countLabel()->text(), "2");
    // Unlike the default file, a file picked by the user is neither rewritten nor copied aside.
    EXPECT_EQ(platform::readBytes(file("other.txt")), damaged);
    EXPECT_FALSE(std::filesystem::exists(file("other.txt.damaged")));
}

TEST_F(VersewrightWindowTest, MissingDefaultFileStartsWithOneEmptyProfile)
{
    window_.reset();
    std::filesystem::remove(file("words.txt"));
    window_ = std::make_unique<VersewrightWindow>();
    EXPECT_EQ(dialogs().messageTexts().last(), "Error loading file: " + QString::fromStdString(file("words.txt").string()));
    // With nothing to read there is still one profile, so the current number has something to
    // point at.
    EXPECT_EQ(w().profiles().count(), 1);
    // Update before any read asks for a name, as Save as does.
    dialogs().answerFile(QString());
    press("Update");
    EXPECT_EQ(dialogs().asked().back().kind, platform::ScriptedDialogs::Asked::Save);
}

} // namespace
