/*
 * Drives a real TopicWindow through its buttons, file box, item menu and line edit, and checks the
 * lists, the messages and the bytes left on disk. The fixture writes three item files before a
 * test calls open(), so a test that needs other files changes them first. Dialogs are answered
 * from a script, the item menu by a callback, and time moves only when a test advances the manual
 * clock. A typical test opens the window, clears the recorded messages, queues its answers in the
 * order the dialogs will appear, acts, and then compares the messages and the files.
 */
#include "games/words/topic/TopicWindow.h"

#include "controls/cellpane/Cellpane.h"
#include "platform/files.h"
#include "platform/pace.h"
#include "tests/support/text_fit.h"
#include "tests/support/window_test_env.h"

#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QTest>
#include <fstream>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

using testsupport::click;

// The captions carry the file's letter and the column number, so a check on a title or an item
// shows which file is loaded.
const std::string kFileA = "A0\r\n 2 \r\nant\r\nape\r\nA1\r\n 1 \r\nruns\r\nA2\r\n 0 \r\nA3\r\n 0 \r\nA4\r\n 0 \r\n";
// Only column 0 has a choice of items, and all three begin with "c". A topic composed from this
// file is therefore known except for the rest of its first word.
const std::string kFileC = "C0\r\n 3 \r\ncat\r\ncow\r\ncod\r\nC1\r\n 1 \r\nsings\r\nC2\r\n 1 \r\na crab\r\nC3\r\n 0 \r\n"
                           "C4\r\n 1 \r\nat sea\r\n";

// Owns the dialogs, the clock, the folder and the window of one test. The window is not made in
// SetUp, because several tests must arrange the files before it starts.
class TopicWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(env_.isValid());
        // Set before the window exists, so that its tickers run on the manual clock from the
        // start.
        platform::setClock(&clock_);
        write("a.tpc", kFileA);
        write("b.tpc", kFileA);
        write("c.tpc", kFileC);
    }
    void TearDown() override
    {
        // The window goes first, while the clock its tickers use is still installed. The clock
        // pointer is then cleared, because clock_ ends with the fixture and later tests must not
        // reach it.
        window_.reset();
        platform::setClock(nullptr);
    }
    void write(const std::string& name, const std::string& bytes)
    {
        std::ofstream(path(name), std::ios::binary) << bytes;
    }
    std::string path(const std::string& name) { return env_.path().toStdString() + "/" + name; }
    std::string bytesOf(const std::string& name) { return platform::readBytes(path(name)).value_or("<missing>"); }
    void open()
    {
        window_ = std::make_unique<TopicWindow>();
        // Replaces the blocking menu. Without an answer set it returns null, as when a user
        // dismisses the menu without choosing.
        window_->setRunMenu([this](QMenu&, const QPoint&) { return menuAnswer_ ? menuAnswer_() : nullptr; });
        window_->show();
    }
    TopicWindow& w() { return *window_; }
    // Reads the texts from the list box and not from the engine's columns, so it checks what the
    // user sees. Tests that care about both compare columns() as well.
    QStringList items(int column)
    {
        QStringList out;
        for (int i = 0; i < w().column(column)->count(); ++i)
            out << w().column(column)->item(i)->text();
        return out;
    }
    // The pointer rests over entry `row` of a column (below the last entry
    // when row is past it), then the right button goes up there.
    void rightClick(int column, int row, QAction* (TopicWindow::*choice)() const)
    {
        // Events go to the viewport, the part of a list that receives the mouse, and positions are
        // in its coordinates. The point for a row past the end lies 3 pixels above the bottom
        // edge, which is below the last entry only while the entries do not fill the list.
        QListWidget* l = w().column(column);
        QPoint at;
        if (row < l->count())
            at = l->visualItemRect(l->item(row)).center();
        else
            at = QPoint(10, l->viewport()->height() - 3);
        // The move comes before the release, so the window has already seen the pointer over the
        // entry when the menu opens.
        QMouseEvent move(QEvent::MouseMove, at, l->viewport()->mapToGlobal(at), Qt::NoButton, Qt::NoButton,
                         Qt::NoModifier);
        QApplication::sendEvent(l->viewport(), &move);
        // Kept in a member and called after this point, so choice is captured by value. The state
        // of the actions is noted while the menu is up, which is when it matters to the user. A
        // null choice answers like a dismissed menu.
        menuAnswer_ = [this, choice] {
            menuSeen_.enabledEdit = w().editAction()->isEnabled();
            menuSeen_.enabledDelete = w().deleteAction()->isEnabled();
            menuSeen_.deleteText = w().deleteAction()->text();
            return choice ? (w().*choice)() : nullptr;
        };
        QMouseEvent up(QEvent::MouseButtonRelease, at, l->viewport()->mapToGlobal(at), Qt::RightButton, Qt::NoButton,
                       Qt::NoModifier);
        // sendEvent delivers at once, so a test can look at the outcome as soon as rightClick
        // returns.
        QApplication::sendEvent(l->viewport(), &up);
    }
    // The recorded texts pile up until clear() is called. Tests clear them before the step they
    // check, so that they can compare the whole list and notice an unexpected extra message.
    platform::ScriptedDialogs& d() { return env_.dialogs(); }

    // What the last opened menu offered. It is overwritten by the next right click, so check it
    // before making another one.
    struct MenuSeen {
        bool enabledEdit = false, enabledDelete = false;
        QString deleteText;
    } menuSeen_;
    std::function<QAction*()> menuAnswer_;
    platform::ManualClock clock_;
    testsupport::WindowTestEnv env_;
    std::unique_ptr<TopicWindow> window_;
};

TEST_F(TopicWindowTest, StartsWithTheFileThatSortsLastAndShowsTopicOne)
{
    open();
    ASSERT_EQ(w().fileBox()->count(), 3);
    EXPECT_EQ(w().fileBox()->itemText(0), "c.tpc");
    EXPECT_EQ(w().fileBox()->itemText(2), "a.tpc");
    EXPECT_EQ(w().currentItemFile(), "c.tpc");
    EXPECT_EQ(w().columnFrame(0)->title(), "C0");
    EXPECT_EQ(items(0), (QStringList{"cat", "cow", "cod"}));
    ASSERT_EQ(w().topicList()->count(), 1);
    const QString line = w().topicList()->itemText(0);
    EXPECT_TRUE(line.startsWith("   1.   c")) << line.toStdString();
    // Column 3 is empty, and "a crab" is followed directly by "at sea" with a single blank between
    // them.
    EXPECT_TRUE(line.contains(" sings WHO IS a crab at sea")) << line.toStdString();
    EXPECT_THAT(testsupport::cutTexts(window_.get()), ::testing::IsEmpty());
    // The first load is silent, unlike a file picked later, which is reported as loaded.
    EXPECT_TRUE(d().messageTexts().isEmpty());
}

TEST_F(TopicWindowTest, NoItemFileReportsAndComposesFromEmptyColumns)
{
    QFile::remove(env_.path() + "/a.tpc");
    QFile::remove(env_.path() + "/b.tpc");
    QFile::remove(env_.path() + "/c.tpc");
    open();
    // There is no file to name, so the message ends after the colon. The window still opens and
    // composes topic 1, which is only its number.
    EXPECT_EQ(d().messageTexts(), QStringList{"error reading file: "});
    EXPECT_EQ(w().topicList()->itemText(0), "   1.  ");
    // Saving without a file says so and keeps running.
    d().clear();
    click(w().saveButton());
    ASSERT_EQ(d().messageTexts().size(), 1);
    EXPECT_TRUE(d().messageTexts()[0].startsWith("error writing file: "));
}

TEST_F(TopicWindowTest, ADamagedOrReadOnlyItemFileIsNeverSavedOver)
{
    struct Case {
        const char* what;
        bool readOnly;
        std::string bytes;
        const char* why;
    };
    // The first 20 bytes of kFileA hold the whole first block, 19 bytes, and the letter "A" of the
    // next caption. Four blocks are then missing their counts, so the file cannot be read as
    // columns.
    const Case cases[] = {{"cut short", false, kFileA.substr(0, 20), "it is damaged and was not set aside"},
                          {"read-only", true, kFileA, "the file is read-only"}};
    // With b.tpc and c.tpc gone, a.tpc is the file the window starts with.
    QFile::remove(env_.path() + "/b.tpc");
    QFile::remove(env_.path() + "/c.tpc");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Gives write permission back before the file is rewritten, so a read-only case can stand
        // anywhere in the table.
        std::filesystem::permissions(path("a.tpc"), std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
        write("a.tpc", c.bytes);
        if (c.readOnly)
            std::filesystem::permissions(path("a.tpc"), std::filesystem::perms::owner_read |
                                                            std::filesystem::perms::group_read |
                                                            std::filesystem::perms::others_read);
        d().clear();
        open();
        // Drops whatever was reported while opening, so that the count below covers the save
        // alone.
        d().clear();
        click(w().saveButton());
        ASSERT_EQ(d().messageTexts().size(), 1);
        EXPECT_EQ(d().messageTexts()[0].toStdString(),
                  std::string("error writing file: a.tpc (") + c.why +
                      ") - the items are kept and the file is left as it was.");
        // The bytes matter as much as the message: a refused save must not have touched the file.
        EXPECT_EQ(bytesOf("a.tpc"), c.bytes);
        window_.reset();
    }
}

TEST_F(TopicWindowTest, FileSwitchAnsweredCancelNoAndYes)
{
    open();
    rightClick(0, 0, &TopicWindow::cancelAction); // opening the menu marks the items changed
    EXPECT_TRUE(w().itemsChanged());

    d().clear();
    d().answerMessage(platform::MsgResult::Cancel);
    w().pickFile("a.tpc");
    // Cancel ends the switch after the question. No load message follows, and the old name and
    // items stay.
    EXPECT_EQ(d().messageTexts(), QStringList{"save changes to: c.tpc"});
    EXPECT_EQ(w().currentItemFile(), "c.tpc");
    EXPECT_EQ(items(0), (QStringList{"cat", "cow", "cod"}));

    // No: nothing is written, the picked file is loaded.
    rightClick(0, 0, &TopicWindow::deleteAction);
    d().clear();
    // Two dialogs follow, so two answers are queued: No for the question about saving, Ok for the
    // report that the file was loaded.
    d().answerMessage(platform::MsgResult::No);
    d().answerMessage(platform::MsgResult::Ok);
    w().pickFile("a.tpc");
    EXPECT_EQ(d().messageTexts(), (QStringList{"save changes to: c.tpc", "file: a.tpc loaded"}));
    // "cat" was deleted in the window only, so c.tpc still holds all three items.
    EXPECT_EQ(bytesOf("c.tpc"), kFileC);
    EXPECT_EQ(items(0), (QStringList{"ant", "ape"}));
    EXPECT_FALSE(w().itemsChanged());

    // Yes: the current file (not the picked one) is written first.
    rightClick(0, 0, &TopicWindow::deleteAction);
    d().clear();
    // Yes adds a dialog: the question, the report of the save, then the report of the load,
    // answered in that order.
    d().answerMessage(platform::MsgResult::Yes);
    d().answerMessage(platform::MsgResult::Ok);
    d().answerMessage(platform::MsgResult::Ok);
    w().pickFile("c.tpc");
    EXPECT_EQ(d().messageTexts(), (QStringList{"save changes to: a.tpc", "a.tpc updated", "file: c.tpc loaded"}));
    // a.tpc lost "ant" in the window, so its first count drops from 2 to 1 and the other blocks
    // are written back unchanged.
    EXPECT_EQ(bytesOf("a.tpc"), "A0\r\n 1 \r\nape\r\nA1\r\n 1 \r\nruns\r\nA2\r\n 0 \r\nA3\r\n 0 \r\nA4\r\n 0 \r\n");
    EXPECT_EQ(w().currentItemFile(), "c.tpc");
}

TEST_F(TopicWindowTest, FailedLoadKeepsTheOldNameSoSavingCannotOverwriteTheOtherFile)
{
    // One full block and a lone caption, so reading fails. The name sorts before c.tpc, which
    // therefore stays the file the window opens with.
    write("bad.tpc", "only\r\n 0 \r\ntwo\r\n");
    open();
    d().clear();
    d().answerMessage(platform::MsgResult::Ok);
    w().pickFile("bad.tpc");
    // Nothing was edited, so no question about saving comes before the error.
    EXPECT_EQ(d().messageTexts(), QStringList{"error reading file: bad.tpc"});
    EXPECT_EQ(w().currentItemFile(), "c.tpc");
    EXPECT_EQ(items(0), (QStringList{"cat", "cow", "cod"}));
    d().clear();
    // The save shows which name the window kept. It has to go to c.tpc and reproduce its bytes,
    // while bad.tpc stays as it was.
    click(w().saveButton());
    EXPECT_EQ(d().messageTexts(), QStringList{"c.tpc updated"});
    EXPECT_EQ(bytesOf("bad.tpc"), "only\r\n 0 \r\ntwo\r\n");
    EXPECT_EQ(bytesOf("c.tpc"), kFileC);
}

TEST_F(TopicWindowTest, EditAndDeleteThroughTheItemMenu)
{
    open();
    rightClick(0, 1, &TopicWindow::editAction);
    EXPECT_TRUE(menuSeen_.enabledEdit);
    EXPECT_EQ(menuSeen_.deleteText, "Delete: cow");
    ASSERT_TRUE(w().editor()->isVisible());
    EXPECT_EQ(w().editor()->text(), "cow");
    // With everything selected, the first key replaces "cow" and the others append to it.
    w().editor()->selectAll();
    QTest::keyClicks(w().editor(), "horse");
    EXPECT_EQ(items(0), (QStringList{"cat", "horse", "cod"})); // every keystroke shows at once
    QTest::keyClick(w().editor(), Qt::Key_Return);
    EXPECT_FALSE(w().editor()->isVisible());

    rightClick(0, 2, &TopicWindow::deleteAction);
    EXPECT_EQ(items(0), (QStringList{"cat", "horse"}));
    // The list box only mirrors the engine's columns, so both are checked: saving takes its items
    // from the columns.
    EXPECT_EQ(w().columns()[0].items, (std::vector<std::string>{"cat", "horse"}));

    // Below the last entry: Edit and Delete are off; Add puts a blank entry on top.
    rightClick(0, 5, &TopicWindow::addAction);
    EXPECT_FALSE(menuSeen_.enabledEdit);
    EXPECT_FALSE(menuSeen_.enabledDelete);
    EXPECT_EQ(menuSeen_.deleteText, "Delete:");
    // The new entry starts as eight blanks, and the editor opens on it at once.
    EXPECT_EQ(items(0).first(), "        ");
    ASSERT_TRUE(w().editor()->isVisible());
    // Delete chosen although it names no entry does nothing.
    rightClick(1, 7, &TopicWindow::deleteAction);
    // The menu callback hands back Delete even though the action is off, which a user could not
    // do. The window has to cope with a choice that names no entry.
    EXPECT_EQ(items(1), QStringList{"sings"});

    d().clear();
    click(w().saveButton());
    // The untouched new entry is counted and saved as an empty line: 4 + 5 + 2 + 5 + 7 + 4 = 27
    // bytes up to the end of the next caption.
    EXPECT_EQ(bytesOf("c.tpc").substr(0, 27), "C0\r\n 3 \r\n\r\ncat\r\nhorse\r\nC1\r\n");
}

TEST_F(TopicWindowTest, FailedSaveNamesTheFileAndKeepsFileAndColumns)
{
    open();
    rightClick(0, 0, &TopicWindow::deleteAction);
    d().clear();
    platform::failAtomicWritesAfter(5);
    click(w().saveButton());
    // Switched off before the first ASSERT, which would leave the test early and let the failure
    // leak into later tests.
    platform::failAtomicWritesAfter(std::nullopt);
    ASSERT_EQ(d().messageTexts().size(), 1);
    EXPECT_TRUE(d().messageTexts()[0].contains("c.tpc"));
    EXPECT_EQ(bytesOf("c.tpc"), kFileC);
    // The deletion survives the failed save, so the user can try again without repeating the edit.
    EXPECT_EQ(items(0), (QStringList{"cow", "cod"}));
}

TEST_F(TopicWindowTest, ExitAsksAboutUnsavedEdits)
{
    open();
    rightClick(0, 0, &TopicWindow::deleteAction);
    d().clear();
    d().answerMessage(platform::MsgResult::Cancel);
    click(w().exitButton());
    EXPECT_EQ(d().messageTexts(), QStringList{"save changes to: c.tpc"});
    // Cancel must keep the window open with the edit still pending, which the second attempt to
    // leave relies on.
    EXPECT_TRUE(w().isVisible());
    d().clear();
    d().answerMessage(platform::MsgResult::Yes);
    // This Ok is for the report that the file was updated, which comes before the window closes.
    d().answerMessage(platform::MsgResult::Ok);
    click(w().exitButton());
    EXPECT_FALSE(w().isVisible());
    EXPECT_EQ(bytesOf("c.tpc").substr(0, 9), "C0\r\n 2 \r\n");
}

TEST_F(TopicWindowTest, ExitAfterSavingAsksNothing)
{
    open();
    rightClick(0, 0, &TopicWindow::deleteAction);
    d().clear();
    click(w().saveButton());
    EXPECT_EQ(d().messageTexts(), QStringList{"c.tpc updated"});
    click(w().exitButton());
    EXPECT_FALSE(w().isVisible());
    // Still just the report of the save. A question on leaving would have made it two, so a
    // successful save also takes back the mark that items were changed.
    EXPECT_EQ(d().messageTexts().size(), 1);
}

TEST_F(TopicWindowTest, TheContinuousButtonStopsWhatItStartedAndStartsAgainAfterAShownTopic)
{
    open();
    click(w().continuousButton());
    click(w().continuousButton());
    EXPECT_EQ(w().continuousButton()->Caption(), "Show Topics continuously");
    const int shown = w().topicList()->count();
    // Long enough for two topics at one every 5000 ms, had the run not stopped.
    clock_.advance(10000);
    EXPECT_EQ(w().topicList()->count(), shown) << "stopped";
    click(w().continuousButton());
    click(w().showTopicButton()); // stops the run, under a caption of its own
    // A run ended by showing a single topic leaves a different caption from one ended by the
    // button itself. The next click must start a run under either caption.
    ASSERT_EQ(w().continuousButton()->Caption(), "Show Topics");
    click(w().continuousButton());
    EXPECT_EQ(w().continuousButton()->Caption(), "Stop showing Topics");
    // Counted after the click, because starting a run shows a topic immediately. The advance then
    // accounts for exactly one more.
    const int before = w().topicList()->count();
    clock_.advance(5000);
    EXPECT_EQ(w().topicList()->count(), before + 1);
}

TEST_F(TopicWindowTest, ContinuousShowAndShowATopic)
{
    open();
    click(w().continuousButton());
    EXPECT_EQ(w().continuousButton()->Caption(), "Stop showing Topics");
    // One topic from opening the window and one shown as soon as the run starts.
    EXPECT_EQ(w().topicList()->count(), 2);
    // Checks both sides of the interval: nothing at 4999 ms, the next topic at 5000 ms.
    clock_.advance(4999);
    EXPECT_EQ(w().topicList()->count(), 2);
    clock_.advance(1);
    EXPECT_EQ(w().topicList()->count(), 3);
    // The newest topic stands at the top of the list, so entry 0 carries the highest number.
    EXPECT_TRUE(w().topicList()->itemText(0).startsWith("   3."));
    click(w().showTopicButton());
    EXPECT_EQ(w().continuousButton()->Caption(), "Show Topics");
    // The button adds its own topic and ends the run, so the count stays at 4 however far the
    // clock moves.
    EXPECT_EQ(w().topicList()->count(), 4);
    clock_.advance(10000);
    EXPECT_EQ(w().topicList()->count(), 4);
    EXPECT_THAT(testsupport::cutTexts(window_.get()), ::testing::IsEmpty());
    // Clear, and numbering starts again.
    d().answerMessage(platform::MsgResult::Yes);
    QTest::mouseClick(w().clearButton(), Qt::LeftButton);
    EXPECT_EQ(w().topicList()->count(), 0);
    click(w().showTopicButton());
    EXPECT_TRUE(w().topicList()->itemText(0).startsWith("   1."));
}

TEST_F(TopicWindowTest, FigureMovesOnItsClockAndAClickStopsIt)
{
    open();
    // Only head and body are drawn until the first tick, 400 ms after the start.
    EXPECT_FALSE(w().figure()->figureShown());
    clock_.advance(400);
    EXPECT_TRUE(w().figure()->figureShown());
    click(w().figure());
    EXPECT_FALSE(w().figureTicker()->running());
    const topic::Pose before = w().figure()->pose();
    // A single tick could repeat the pose by chance, but hardly twenty in a row.
    for (int i = 0; i < 20; ++i) {
        clock_.advance(400);
        const topic::Pose now = w().figure()->pose();
        EXPECT_EQ(now.leftArm, before.leftArm);
        EXPECT_EQ(now.eye, before.eye);
    }
    click(w().figure());
    EXPECT_TRUE(w().figureTicker()->running());
}

TEST_F(TopicWindowTest, PrintAllTopicsToPdf)
{
    open();
    click(w().showTopicButton());
    // Set before the click, so that printing writes to this file without asking for a printer or a
    // name.
    w().setPdfOutputForTests(env_.path() + "/topics.pdf");
    d().clear();
    d().answerMessage(platform::MsgResult::Yes);
    d().answerMessage(platform::MsgResult::Ok);
    click(w().printButton());
    // One topic from opening and one from the button. The first message waits for Yes and the
    // second only reports.
    EXPECT_EQ(d().messageTexts(), (QStringList{"do you want to print 2 Topics", " 2 Topics printed"}));
    // QFileInfo gives size 0 for a file that does not exist, so this also fails when nothing was
    // written.
    EXPECT_GT(QFileInfo(env_.path() + "/topics.pdf").size(), 0);
}

} // namespace
