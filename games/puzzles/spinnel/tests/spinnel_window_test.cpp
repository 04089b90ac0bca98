/*
 * Runs the real puzzle window against real files in a folder of its own, with scripted answers
 * standing in for the person at the dialogs. A test lays out pictures, list and settings first,
 * since the window reads them as it starts, then opens the window, clicks, and compares widgets,
 * messages and the bytes left on disk. Answers are queued before the click or close that raises
 * the question, because that call returns after the dialogs are done. Replay tests also swap in a
 * hand-driven clock and act from timers that fire while the replay waits.
 */
#include "games/puzzles/spinnel/SpinnelWindow.h"

#include "controls/cellpane/Cellpane.h"
#include "files/qt/dialog_talk.h"
#include "games/puzzles/spinnel/SpinnelPictures.h"
#include "games/puzzles/spinnel/SpinnelSolver.h"
#include "platform/files.h"
#include "platform/pace.h"
#include "tests/support/garbage_bytes.h"
#include "tests/support/text_fit.h"
#include "tests/support/window_test_env.h"

#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QTimer>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <algorithm>
#include <map>
#include <memory>
#include <set>

using platform::MsgResult;
using spinnel::Board;
using spinnel::SpinnelWindow;
using testsupport::click;

namespace {

namespace fs = std::filesystem;

// A folder with the default picture, a list file and settings, and the
// window started in it.
struct Fixture {
    // The order of these members matters: env is built from dialogs, so dialogs must be declared
    // first and outlive it, and the window comes last because it needs both.
    testsupport::WatchingDialogs dialogs;
    testsupport::WindowTestEnv env{dialogs};
    std::unique_ptr<SpinnelWindow> w;

    // Installed here and taken out again in the destructor, so one test's file messages do not
    // reach the dialogs of the next.
    Fixture() { files::installDialogTalk(); }
    fs::path dir() const { return fs::path(env.path().toStdString()); }
    // Returns the full path so that a caller can put it straight into a list line. The name may
    // hold a subfolder, as in "pics/a.png", but that folder must exist already, because saving an
    // image does not create it.
    std::string picture(const std::string& name = "alpha1.png", int size = 480)
    {
        const fs::path p = dir() / name;
        spinnel::drawDefaultPicture(size).save(QString::fromStdString(p.string()), "PNG");
        return p.string();
    }
    // The ASSERT needs a void function and leaves just this helper when it fails: the test is
    // marked failed but its body runs on.
    void list(const std::vector<std::string>& lines, const std::string& name = "SpinnelConfig.rot")
    {
        ASSERT_TRUE(platform::writeLines(dir() / name, lines));
    }
    // Two lines make up the settings: the solve pause, written with a leading blank, and the name
    // of the list file.
    void settings(const std::vector<std::string>& lines) { ASSERT_TRUE(platform::writeLines(dir() / "Spinnel.cfg", lines)); }
    // A normal start: settings, a list of `count` pictures (one file).
    void start(int count = 1)
    {
        const std::string pic = picture();
        // A list line is the path, then two offsets, with a tab and a blank before each number.
        // The entries are copies of one line, so start(3) gives three entries for the same
        // picture, enough for tests that look at counts and positions.
        std::vector<std::string> lines(static_cast<size_t>(count), pic + "\t 0\t 0");
        settings({" 50", "SpinnelConfig.rot"});
        list(lines);
        open();
    }
    void open()
    {
        // Also used to start a second time in the same folder. The new window is built before the
        // assignment destroys the previous one, so close the old window first, as the damaged list
        // test does, or both are open together for a moment.
        w = std::make_unique<SpinnelWindow>();
        w->show();
    }
    Cellpane* b(const char* caption) { return w->controls().button(QString::fromLatin1(caption)); }
    // Cells are numbered 0 to 24 row by row, five to a row, so cell 7 is row 1, column 2. The
    // click goes through the widget at the cell's centre and so tests the window's own mapping
    // from position to cell.
    void clickCell(int cell, Qt::MouseButton button = Qt::LeftButton)
    {
        QTest::mouseClick(w->controls().cellArea(), button, {}, w->cellCentre(cell));
    }
    QStringList messages() const { return dialogs.messageTexts(); }
    // A test may end with the window still open, for instance after a failed ASSERT. It is closed
    // and destroyed here while the dialogs and the file talk are still in place; clearing the talk
    // first would leave closing without it.
    ~Fixture()
    {
        if (w && w->isVisible()) {
            // Closing asks about unsaved changes; answer No.
            dialogs.answerMessage(MsgResult::No);
            w->close();
        }
        w.reset();
        files::setTalk(nullptr);
    }
};

// Plays a move list on a copy of the board, so the caller's board stays as the starting point for
// later comparisons. It uses the board's own moves and not the window, which makes it an
// independent check of a solution. Code D is a move down, and other codes are taken as a move
// right.
Board replay(Board b, const spinnel::MoveList& moves)
{
    for (const auto& m : moves) {
        int k = m.cell;
        if (m.code == 'D')
            b.moveDown(k);
        else
            b.moveRight(k);
    }
    return b;
}

} // namespace

TEST(SpinnelWindow, FirstStartNamesTheMissingListAndShowsTheDefaultPicture)
{
    Fixture f;
    f.picture();
    f.open();
    // Guards the index in the next line; with no message at all, reading element 0 would stop the
    // whole run instead of failing one test.
    ASSERT_GE(f.messages().size(), 1);
    EXPECT_EQ(f.messages()[0], "configuration file:\r\nSpinnelConfig.rot\r\nnot found, default file will be created");
    ASSERT_EQ(f.w->pictureList().entries().size(), 1u);
    EXPECT_EQ(f.w->pictureList().entries()[0].path, (f.dir() / "alpha1.png").string());
    // The one-entry list exists just in memory at this point. Being marked as changed is what
    // makes Exit ask below, and so what gets the file written.
    EXPECT_TRUE(f.w->pictureList().changed());
    EXPECT_EQ(f.w->controls().pictureFrame()->title(), "picture 1 of 1");
    EXPECT_EQ(f.w->controls().statusLabel()->text(), "press RANDOMIZE to start");
    EXPECT_FALSE(f.w->controls().button("Reset")->isEnabled());
    // The settings file was made with its defaults.
    EXPECT_EQ(platform::readLines(f.dir() / "Spinnel.cfg").value_or(std::vector<std::string>{}), (std::vector<std::string>{"50", "SpinnelConfig.rot"}));
    // Joining the texts and comparing with an empty string puts the offending captions into the
    // failure output, where a check for an empty list would show no more than false.
    EXPECT_EQ(testsupport::cutTexts(f.w.get()).join("; ").toStdString(), "");

    // Exit asks, Yes writes the one-entry list; the settings keep a blank before the pause.
    f.dialogs.answerMessage(MsgResult::Yes);
    f.dialogs.answerMessage(MsgResult::Ok);
    click(f.b("Exit"));
    EXPECT_FALSE(f.w->isVisible());
    EXPECT_EQ(platform::readBytes(f.dir() / "SpinnelConfig.rot").value_or(""), (f.dir() / "alpha1.png").string() + "\t 0\t 0\r\n");
    EXPECT_EQ(platform::readLines(f.dir() / "Spinnel.cfg").value_or(std::vector<std::string>{}), (std::vector<std::string>{" 50", "SpinnelConfig.rot"}));
    EXPECT_TRUE(f.messages().contains(
        QString::fromStdString("file updated: " + (f.dir() / "SpinnelConfig.rot").string() + "\r\n 1 pictures")));
}

TEST(SpinnelWindow, AMissingNamedListFallsBackToTheDefaultFileAndNeverOverwritesIt)
{
    Fixture f;
    const std::string pic = f.picture();
    // Both entries name one picture but differ in their offsets. Finding two entries later shows
    // that this file was read, since a list made up from the default picture has one.
    f.list({pic + "\t 0\t 0", pic + "\t 151\t 61"});
    f.settings({" 20", "Elsewhere.rot"});
    f.open();
    // value(0) gives an empty string when there is no message, so a missing message shows up as a
    // plain mismatch and not as an index out of range.
    EXPECT_EQ(f.messages().value(0), "configuration file:\r\nElsewhere.rot\r\nnot found, default file will be created");
    ASSERT_EQ(f.w->pictureList().entries().size(), 2u) << "the existing default list is read";
    EXPECT_FALSE(f.w->pictureList().changed());
    EXPECT_EQ(f.w->controls().pauseFactor()->value(), 20);
    const auto before = platform::readBytes(f.dir() / "SpinnelConfig.rot");
    f.w->close(); // asks nothing: the list did not change
    EXPECT_FALSE(f.w->isVisible());
    EXPECT_EQ(platform::readBytes(f.dir() / "SpinnelConfig.rot"), before);
}

TEST(SpinnelWindow, AListWithoutValidPicturesAndAnUnreadablePicture)
{
    Fixture f;
    // A "picture" that is not one: the board is blank and says so.
    ASSERT_TRUE(platform::writeAtomic(f.dir() / "alpha1.png", "this is not a picture"));
    // One empty line and one path to a file that does not exist: neither counts as a picture, so
    // the window turns to alpha1.png, which holds text. The two failures are thus met one after
    // the other in a single start.
    f.list({"", (f.dir() / "missing.png").string()});
    f.settings({" 50", "SpinnelConfig.rot"});
    f.open();
    // The first 38 characters end inside the word "file", so the comparison leaves out the file
    // name and the rest of the message.
    EXPECT_EQ(f.messages().value(0).left(38), "no valid pictures in configuration fil");
    EXPECT_EQ(f.w->controls().statusLabel()->text(), "picture cannot be read");
    EXPECT_EQ(f.w->controls().pathLabel()->toolTip(), QString::fromStdString((f.dir() / "alpha1.png").string()));
    // Piece k on cell k is the solved order, which the board takes up even though there is no
    // picture to draw on it.
    for (int k = 0; k < 25; ++k)
        EXPECT_EQ(f.w->board().at(k).piece, k);
    // The board still plays.
    click(f.b("Randomize"));
    EXPECT_EQ(f.w->turnsTaken(), 0);
}

namespace {

// An unreadable file yields a visible marker, so a comparison with known content fails with a
// clear text. Two missing files would compare equal, so when bytes are kept for a later comparison
// the file must be known to exist at that time.
std::string bytesOf(const fs::path& p) { return platform::readBytes(p).value_or("<none>"); }

constexpr auto kReadOnly = fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read;

} // namespace

TEST(SpinnelWindow, ASettingsFileCutShortNeverLeadsToAWriteOverTheProgram)
{
    Fixture f;
    // The running test binary serves as the program, giving a real executable to recognise.
    // copy_file throws if it fails, so the bytes read next do come from an existing file.
    const std::string pic = f.picture();
    // The program beside its settings, as it is installed.
    fs::copy_file("/proc/self/exe", f.dir() / "Spinnel");
    const std::string program = bytesOf(f.dir() / "Spinnel");
    // The 12 bytes are 5 for the pause line with its line end and 7 for the name. They are what is
    // left of good settings when SpinnelConfig.rot is cut after its seventh letter, and the
    // remainder happens to be the program's own name.
    ASSERT_TRUE(platform::writeAtomic(f.dir() / "Spinnel.cfg", std::string(" 50\r\nSpinnel", 12)));
    f.open();
    // Settings that name the program as their list are damaged: kept aside whole.
    EXPECT_EQ(f.messages().value(0), "The file \"Spinnel.cfg\" could not be read: it names Spinnel, a program, not a "
                                     "picture list.\r\nIt is kept as \"Spinnel.cfg.damaged\" and the program goes on "
                                     "without it.");
    EXPECT_EQ(bytesOf(f.dir() / "Spinnel.cfg.damaged"), std::string(" 50\r\nSpinnel", 12));
    EXPECT_EQ(f.w->pictureList().fileName(), (f.dir() / "SpinnelConfig.rot").string());
    ASSERT_EQ(f.w->pictureList().entries().size(), 1u);
    EXPECT_EQ(f.w->pictureList().entries()[0].path, pic);
    // No list file exists in the folder, so the entry was made up at the start and counts as an
    // unsaved change. Without that, closing would not ask and the test would not reach the write
    // it is about.
    EXPECT_TRUE(f.w->pictureList().changed());

    // The close box asks; Yes, the default, saves the default list under its own name.
    f.dialogs.answerMessage(MsgResult::Yes);
    f.dialogs.answerMessage(MsgResult::Ok);
    f.w->close();
    EXPECT_FALSE(f.w->isVisible());
    EXPECT_TRUE(f.messages().contains("save changes to picture list?"));
    EXPECT_EQ(bytesOf(f.dir() / "Spinnel"), program) << "the program is never written over";
    EXPECT_EQ(bytesOf(f.dir() / "SpinnelConfig.rot"), pic + "\t 0\t 0\r\n");
    EXPECT_EQ(bytesOf(f.dir() / "Spinnel.cfg"), " 50\r\nSpinnelConfig.rot\r\n");
    EXPECT_TRUE(f.messages().contains(
        QString::fromStdString("file updated: " + (f.dir() / "SpinnelConfig.rot").string() + "\r\n 1 pictures")));
}

TEST(SpinnelWindow, ARefusedNamedListIsNeverSavedOverAndTheDefaultListIsRead)
{
    Fixture f;
    const std::string pic = f.picture();
    f.list({pic + "\t 0\t 0", pic + "\t 151\t 61"});
    // The length is 3 raw bytes, 10 for the words and 2 for the line end, 15 in all. The last hex
    // escape stops at the letter n because n is not a hex digit; a word starting with a to f there
    // would be swallowed by the escape.
    const std::string mine = std::string("\x04\x1b\x81not a list\r\n", 15);
    ASSERT_TRUE(platform::writeAtomic(f.dir() / "Mine.rot", mine));
    f.settings({" 50", "Mine.rot"});
    f.open();
    EXPECT_EQ(f.messages().value(0), "no valid pictures in configuration file:\r\nMine.rot\r\ndefault file will be created");
    EXPECT_EQ(f.w->pictureList().entries().size(), 2u) << "the default list is read in its place";
    EXPECT_EQ(f.w->pictureList().fileName(), (f.dir() / "SpinnelConfig.rot").string());
    // Removing an entry makes the list differ from its file, so that closing has something to
    // save. The save has to go to the default list, leaving one line of two there, while the
    // refused file keeps its bytes.
    f.dialogs.answerMessage(MsgResult::Yes); // remove the picture shown
    click(f.w->controls().listButton(5));
    f.dialogs.answerMessage(MsgResult::Yes);
    f.dialogs.answerMessage(MsgResult::Ok);
    f.w->close();
    EXPECT_FALSE(f.w->isVisible());
    EXPECT_EQ(bytesOf(f.dir() / "Mine.rot"), mine);
    EXPECT_EQ(platform::readLines(f.dir() / "SpinnelConfig.rot").value_or(std::vector<std::string>{}).size(), 1u);
}

TEST(SpinnelWindow, ADamagedDefaultListIsKeptAsideBeforeTheDefaultListIsSaved)
{
    struct Case {
        const char* what;
        // What the list file holds at the start. The same bytes must still be there after
        // answering No, and must turn up in the file kept aside after answering Yes.
        std::string bytes;
        QString startMessage;
    };
    const Case cases[] = {
        {"garbage", testsupport::garbageBytes(300),
         "no valid pictures in configuration file:\r\nSpinnelConfig.rot\r\ndefault file will be created"},
        {"empty", "", "configuration file:\r\nSpinnelConfig.rot\r\ncannot be used: it is empty, default file will be created"},
        {"offset out of range", "one.png\t 0\t 0\r\ntwo.png\t 99999\t 0\r\n",
         "configuration file:\r\nSpinnelConfig.rot\r\ncannot be used: line 2: 99999 is out of range (-32768 to 32767), "
         "default file will be created"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Fixture f;
        const std::string pic = f.picture();
        f.settings({" 50", "SpinnelConfig.rot"});
        ASSERT_TRUE(platform::writeAtomic(f.dir() / "SpinnelConfig.rot", c.bytes));
        f.open();
        EXPECT_EQ(f.messages().value(0), c.startMessage);
        // The copy taken by the loop is changed, not the recorded message. Line breaks are
        // legitimate in a message, so they become blanks first; what remains must pass through
        // printableText unaltered, even when the list held garbage.
        for (QString m : f.messages()) {
            m.replace("\r\n", " ");
            EXPECT_EQ(QString::fromStdString(platform::printableText(m.toStdString(), 400)), m) << "printable";
        }
        // No leaves the file as it is.
        f.dialogs.answerMessage(MsgResult::No);
        f.w->close();
        EXPECT_EQ(bytesOf(f.dir() / "SpinnelConfig.rot"), c.bytes);
        // Yes keeps it aside, says so, then writes the default list.
        f.open();
        // Drops the messages of both starts, so the positions used below count from the closing: 0
        // is the question about saving, 1 the notice that the file was kept aside, 2 the report of
        // the update. Hence one Yes and two Ok answers.
        f.dialogs.clear();
        f.dialogs.answerMessage(MsgResult::Yes);
        f.dialogs.answerMessage(MsgResult::Ok);
        f.dialogs.answerMessage(MsgResult::Ok);
        f.w->close();
        EXPECT_FALSE(f.w->isVisible());
        EXPECT_EQ(bytesOf(f.dir() / "SpinnelConfig.rot.damaged"), c.bytes);
        EXPECT_EQ(bytesOf(f.dir() / "SpinnelConfig.rot"), pic + "\t 0\t 0\r\n");
        EXPECT_TRUE(f.messages().value(1).startsWith("The file \"SpinnelConfig.rot\" could not be read: "))
            << f.messages().join(" | ").toStdString();
        EXPECT_TRUE(f.messages().value(1).contains("kept as \"SpinnelConfig.rot.damaged\""));
    }
}

TEST(SpinnelWindow, AFolderInPlaceOfTheListIsNeverWrittenOver)
{
    Fixture f;
    f.picture();
    f.settings({" 50", "SpinnelConfig.rot"});
    fs::create_directory(f.dir() / "SpinnelConfig.rot");
    f.open();
    EXPECT_EQ(f.messages().value(0), "configuration file:\r\nSpinnelConfig.rot\r\ncannot be used: a folder stands in its "
                                     "place, default file will be created");
    // One Ok is enough here, against two for a damaged file: the save ends when the folder cannot
    // be moved aside, so no report of an update follows.
    f.dialogs.answerMessage(MsgResult::Yes);
    f.dialogs.answerMessage(MsgResult::Ok);
    f.w->close();
    EXPECT_TRUE(f.messages().back().contains("could not be moved aside")) << f.messages().back().toStdString();
    EXPECT_FALSE(f.messages().join(" ").contains("file updated")) << "no claim of a save that did not happen";
    EXPECT_FALSE(f.w->isVisible()) << "told, and closing still closes";
    EXPECT_TRUE(fs::is_directory(f.dir() / "SpinnelConfig.rot"));
}

TEST(SpinnelWindow, AReadOnlyListIsLeftAsItIsEvenWhenRefused)
{
    Fixture f;
    f.picture();
    f.settings({" 50", "SpinnelConfig.rot"});
    // The entry names a picture that does not exist, so the list is refused and a default one
    // takes its place, unsaved. That is the case in which a writable file would be kept aside and
    // replaced.
    f.list({(f.dir() / "gone.png").string() + "\t 0\t 0"});
    const std::string list = bytesOf(f.dir() / "SpinnelConfig.rot");
    // Renaming a file needs write permission on its folder and not on the file, so the system
    // would still allow this list to be moved aside. The missing .damaged file below shows that
    // the window looks at the file's own permissions before it moves anything.
    fs::permissions(f.dir() / "SpinnelConfig.rot", kReadOnly);
    f.open();
    f.dialogs.answerMessage(MsgResult::Yes);
    f.dialogs.answerMessage(MsgResult::Ok);
    f.w->close();
    EXPECT_FALSE(f.w->isVisible());
    EXPECT_EQ(f.messages().back(), "The file \"SpinnelConfig.rot\" could not be written: the file is read-only.\r\nIt "
                                   "is left as it is and the changes are not saved in it.");
    EXPECT_EQ(bytesOf(f.dir() / "SpinnelConfig.rot"), list);
    EXPECT_FALSE(fs::exists(f.dir() / "SpinnelConfig.rot.damaged"));
}

TEST(SpinnelWindow, ADamagedSettingsFileIsKeptAsideAndMadeAnew)
{
    Fixture f;
    const std::string pic = f.picture();
    f.list({pic + "\t 0\t 0"});
    const std::string garbage = testsupport::garbageBytes(300);
    ASSERT_TRUE(platform::writeAtomic(f.dir() / "Spinnel.cfg", garbage));
    f.open();
    ASSERT_EQ(f.messages().size(), 1) << f.messages().join(" | ").toStdString();
    EXPECT_EQ(f.messages()[0], "The file \"Spinnel.cfg\" could not be read: its first line is not a solve pause from 0 "
                               "to 200.\r\nIt is kept as \"Spinnel.cfg.damaged\" and the program goes on without it.");
    EXPECT_EQ(bytesOf(f.dir() / "Spinnel.cfg.damaged"), garbage);
    // Checked while the window is still open, so the new settings were written during the start
    // and not on closing. The pause is back at 50 because nothing could be taken from the damaged
    // file.
    EXPECT_EQ(bytesOf(f.dir() / "Spinnel.cfg"), " 50\r\nSpinnelConfig.rot\r\n");
    EXPECT_EQ(f.w->pictureList().entries().size(), 1u);
}

TEST(SpinnelWindow, AFolderInPlaceOfTheSettingsIsLeftAndToldOnce)
{
    Fixture f;
    const std::string pic = f.picture();
    f.list({pic + "\t 0\t 0"});
    fs::create_directory(f.dir() / "Spinnel.cfg");
    f.open();
    ASSERT_EQ(f.messages().size(), 1) << f.messages().join(" | ").toStdString();
    EXPECT_TRUE(f.messages()[0].startsWith("The file \"Spinnel.cfg\" could not be read: a folder stands in its place."));
    EXPECT_EQ(f.w->pictureList().entries().size(), 1u);
    click(f.b("Exit"));
    EXPECT_FALSE(f.w->isVisible());
    // Exit is another occasion for writing the settings, and the folder is still in the way. The
    // count staying at 1 shows that the same trouble is not reported twice.
    EXPECT_EQ(f.messages().size(), 1) << "told once";
    EXPECT_TRUE(fs::is_directory(f.dir() / "Spinnel.cfg"));
}

TEST(SpinnelWindow, AReadOnlySettingsFileIsLeftAsItIsAndToldOnce)
{
    Fixture f;
    const std::string pic = f.picture();
    f.list({pic + "\t 0\t 0"});
    f.settings({" 20", "SpinnelConfig.rot"});
    fs::permissions(f.dir() / "Spinnel.cfg", kReadOnly);
    f.open();
    EXPECT_EQ(f.w->controls().pauseFactor()->value(), 20);
    ASSERT_EQ(f.messages().size(), 1);
    EXPECT_EQ(f.messages()[0], "The file \"Spinnel.cfg\" could not be written: the file is read-only.\r\nIt is left as "
                               "it is and the changes are not saved in it.");
    // Moves the pause away from the 20 in the file, so Exit has a real difference to save. The
    // file must still say 20 afterwards, without a second message.
    f.w->controls().pauseFactor()->setValue(90);
    click(f.b("Exit"));
    EXPECT_FALSE(f.w->isVisible());
    EXPECT_EQ(f.messages().size(), 1) << "told once";
    EXPECT_EQ(bytesOf(f.dir() / "Spinnel.cfg"), " 20\r\nSpinnelConfig.rot\r\n");
    // Compares the permission bits as well, since a write that loosened them for a moment and
    // restored the content would pass the check on bytes alone.
    EXPECT_EQ(fs::status(f.dir() / "Spinnel.cfg").permissions() & fs::perms::mask, kReadOnly);
}

TEST(SpinnelWindow, AReadOnlyProgramFolderSaysNothingCanBeSaved)
{
    Fixture f;
    const std::string pic = f.picture();
    f.settings({" 50", "SpinnelConfig.rot"});
    f.list({pic + "\t 0\t 0", pic + "\t 151\t 61"});
    const std::string list = bytesOf(f.dir() / "SpinnelConfig.rot");
    // Read and search permission stay, so the settings, list and picture can still be opened; what
    // fails is creating or replacing files. Keep to EXPECT until the permissions are given back:
    // an ASSERT would return early and leave the folder locked.
    fs::permissions(f.dir(), fs::perms::owner_read | fs::perms::owner_exec);
    f.open();
    EXPECT_EQ(f.messages().value(0), "The file \"Spinnel.cfg\" could not be written: its folder cannot be "
                                     "written.\r\nThe changes are not saved.");
    f.dialogs.answerMessage(MsgResult::Yes);
    click(f.w->controls().listButton(5));
    f.dialogs.answerMessage(MsgResult::Yes);
    f.dialogs.answerMessage(MsgResult::Ok);
    f.w->close();
    EXPECT_EQ(f.messages().back(), "The file \"SpinnelConfig.rot\" could not be written: its folder cannot be "
                                   "written.\r\nThe changes are not saved.");
    EXPECT_FALSE(f.messages().join(" ").contains("file updated")) << "no claim of a save that did not happen";
    EXPECT_FALSE(f.w->isVisible()) << "told, and closing still closes";
    // Files in a folder without write permission cannot be deleted, so the permission has to be
    // back before the test folder is cleared away.
    fs::permissions(f.dir(), fs::perms::owner_all);
    EXPECT_EQ(bytesOf(f.dir() / "SpinnelConfig.rot"), list);
}

TEST(SpinnelWindow, ShuffleClicksUndoAndReset)
{
    Fixture f;
    f.start();
    click(f.b("Randomize"));
    const Board shuffled = f.w->board();
    EXPECT_EQ(f.w->turnsTaken(), 0);
    EXPECT_EQ(f.w->controls().turnsLabel()->text(), "");
    EXPECT_EQ(f.w->controls().statusLabel()->text().toStdString(), spinnel::correctPlacesCaption(shuffled.misplaced()));
    EXPECT_TRUE(f.w->controls().button("Reset")->isEnabled());

    // Left on 7: the tile goes to 6 (a D at 6); right on 21: to 22 (a D at 21).
    Board expect = shuffled;
    const char seven = expect.at(7).id;
    int k = 6;
    expect.moveDown(k);
    f.clickCell(7);
    EXPECT_EQ(f.w->board(), expect);
    EXPECT_EQ(f.w->board().at(6).id, seven);
    k = 21;
    expect.moveDown(k);
    f.clickCell(21, Qt::RightButton);
    EXPECT_EQ(f.w->board(), expect);
    EXPECT_EQ(f.w->controls().turnsLabel()->text(), " 2");

    // Refused corners move nothing and count nothing.
    f.clickCell(20);
    f.clickCell(24, Qt::RightButton);
    EXPECT_EQ(f.w->board(), expect);
    EXPECT_EQ(f.w->turnsTaken(), 2);

    // Other edge cells: left on 5 goes down, right on 9 goes down, left on 22 goes left.
    for (auto [cell, button, lands] : {std::tuple{5, Qt::LeftButton, 10}, std::tuple{9, Qt::RightButton, 14},
                                       std::tuple{22, Qt::LeftButton, 21}}) {
        const char id = f.w->board().at(cell).id;
        f.clickCell(cell, button);
        EXPECT_EQ(f.w->board().at(lands).id, id) << cell;
    }
    EXPECT_EQ(f.w->undoCount(), 5);
    for (int i = 0; i < 5; ++i)
        click(f.b("Undo"));
    EXPECT_EQ(f.w->board(), shuffled) << "each undo is the exact inverse";
    // Two clicks, three edge clicks and five undos make 10 turns, while the undo count has gone
    // from 5 back to 0.
    EXPECT_EQ(f.w->turnsTaken(), 10) << "an undo counts a turn";

    f.clickCell(3);
    click(f.b("Reset"));
    EXPECT_EQ(f.w->board(), shuffled);
    EXPECT_EQ(f.w->undoCount(), 0);
}

TEST(SpinnelWindow, ManualPresetChecksAndStartsAGame)
{
    Fixture f;
    f.start();
    // Three answers for three rounds of the same question. The first has 24 characters, one short;
    // the second has 25 but holds S twice and no T; the third is complete and in small letters,
    // which the window turns into capitals.
    f.dialogs.answerInput(QStringLiteral("ABCDEFGHIJKLMNOPQRST1234"));
    f.dialogs.answerInput(QStringLiteral("ABCDEFGHIJKLMNOPQRSS12345"));
    f.dialogs.answerInput(QStringLiteral("tsrq1pon2mlk3jih4gfe5dcba"));
    click(f.b("Manual preset"));
    const auto& asked = f.dialogs.asked();
    std::vector<QString> defaults;
    for (const auto& a : asked)
        if (a.kind == platform::ScriptedDialogs::Asked::Input) {
            EXPECT_EQ(a.title, "Spinnelet");
            defaults.push_back(a.defaultText);
        }
    ASSERT_EQ(defaults.size(), 3u);
    EXPECT_EQ(defaults[0], "TSRQ1PON2MLK3JIH4GFE5DCBA");
    EXPECT_EQ(defaults[1], "ABCDEFGHIJKLMNOPQRST1234") << "the rejected text is offered again";
    // Contains compares whole messages. The shorter text is also the tail of the longer one, so a
    // search for a substring would pass with just one of the two shown.
    EXPECT_THAT(f.messages(), ::testing::Contains(QString("there must be 25 letters, A to T and 5 blanks: numbers 1 to 5")));
    EXPECT_THAT(f.messages(),
                ::testing::Contains(QString("incorrect entry, there must be 25 letters, A to T and 5 blanks: numbers 1 to 5")));
    EXPECT_EQ(f.w->board().layoutText(), "TSRQ1PON2MLK3JIH4GFE5DCBA");
    // Cell 20 holds blank 5, which is in the blanks' row but still does not count as a correct
    // place.
    EXPECT_EQ(f.w->controls().statusLabel()->text(), "NO correct places");
    EXPECT_EQ(f.w->turnsTaken(), 0);
}

TEST(SpinnelWindow, AutoSolveStepWiseBySpace)
{
    Fixture f;
    f.start();
    click(f.b("Randomize"));
    const Board start = f.w->board();
    f.dialogs.answerMessage(MsgResult::Yes);
    click(f.b("Auto solve"));
    ASSERT_TRUE(f.w->solvingMode());
    const int steps = static_cast<int>(f.w->solution().size());
    EXPECT_EQ(f.messages().back(), QString("Solved in %1 turns\r\nShow solution step-wise?").arg(steps));
    // Checks the solution apart from the way the window shows it: the moves are played on a copy
    // of the shuffled board, which must come out solved.
    EXPECT_TRUE(replay(start, f.w->solution()).solved());
    EXPECT_EQ(f.w->board(), start) << "the solver leaves the board as it was";
    EXPECT_EQ(f.w->controls().turnsLabel()->text(), QString(" 1 of %1").arg(steps));
    EXPECT_TRUE(f.w->controls().statusLabel()->text().startsWith("Move tile"));
    EXPECT_TRUE(f.w->controls().arrowDown()->isVisible() || f.w->controls().arrowRight()->isVisible());
    EXPECT_EQ(testsupport::cutTexts(f.w.get()).join("; ").toStdString(), "");

    // The swap entry does nothing while a solution is shown.
    f.w->controls().swapText()->setText("A>B");
    f.w->controls().swapButton()->click();
    EXPECT_EQ(f.w->board(), start);

    // The bound on the number of key presses keeps the loop finite if the window fails to leave
    // the solving mode; the next check then reports it.
    for (int i = 0; i < steps && f.w->solvingMode(); ++i)
        QTest::keyClick(f.w.get(), Qt::Key_Space);
    EXPECT_FALSE(f.w->solvingMode());
    EXPECT_TRUE(f.w->board().solved());
    EXPECT_EQ(f.w->controls().statusLabel()->text(), "SOLVED");
    EXPECT_EQ(f.messages().back(), "solved");
    EXPECT_TRUE(f.w->controls().button("Auto solve")->isEnabled());
}

TEST(SpinnelWindow, AutoSolveReplayedAtPauseZeroAndAlreadySolved)
{
    Fixture f;
    f.start();
    f.dialogs.answerMessage(MsgResult::Ok);
    click(f.b("Auto solve"));
    EXPECT_EQ(f.messages().back(), "appears to be solved already");
    EXPECT_FALSE(f.w->solvingMode());

    click(f.b("Randomize"));
    f.w->controls().pauseFactor()->setValue(0);
    f.dialogs.answerMessage(MsgResult::No);
    // With a pause of 0 the whole replay runs inside this click, so the board can be checked right
    // after it.
    click(f.b("Auto solve"));
    EXPECT_TRUE(f.w->board().solved());
    EXPECT_EQ(f.w->controls().statusLabel()->text(), "SOLVED");
    EXPECT_EQ(f.w->controls().turnsLabel()->text(), QString(" %1").arg(f.w->solution().size()));
    EXPECT_FALSE(f.w->solvingMode());
    EXPECT_FALSE(f.w->controls().pauseFrame()->isVisible());
    EXPECT_TRUE(f.w->controls().turnsFrame()->isVisible());
    // Replayed moves go on the undo stack like clicks do, one entry for each step of the solution.
    EXPECT_EQ(f.w->undoCount(), static_cast<int>(f.w->solution().size()));
}

TEST(SpinnelWindow, EscapeDuringAReplayStopsAfterThePausedMoveAndNothingElseActs)
{
    Fixture f;
    platform::ManualClock clock;
    platform::setClock(&clock);
    f.start();
    click(f.b("Randomize"));
    const Board start = f.w->board();
    f.w->controls().pauseFactor()->setValue(100); // 4 s a move, which this clock never reaches: only Escape ends the wait
    bool sawPauseFrame = false;
    Board during;
    // The click on Auto solve does not return until the replay is over, so the actions during it
    // must be queued beforehand. A timer of 0 fires as soon as the waiting replay lets events
    // through, which is within the first pause.
    QTimer::singleShot(0, [&] {
        ASSERT_TRUE(f.w->replaying());
        sawPauseFrame = f.w->controls().pauseFrame()->isVisible();
        EXPECT_EQ(testsupport::cutTexts(f.w.get()).join("; ").toStdString(), "");
        // Tile clicks, Space, the swap entry and the board buttons are refused.
        f.clickCell(7);
        QTest::keyClick(f.w.get(), Qt::Key_Space);
        f.w->controls().swapText()->setText("A>B");
        f.w->controls().swapButton()->click();
        click(f.b("Randomize"));
        click(f.b("Undo"));
        during = f.w->board();
        QTest::keyClick(f.w.get(), Qt::Key_Escape);
    });
    f.dialogs.answerMessage(MsgResult::No);
    click(f.b("Auto solve"));
    // The clock is a local declared after the fixture and is therefore destroyed before it. The
    // pointer must be withdrawn first, or closing the window in the fixture's destructor could
    // meet a clock that is gone.
    platform::setClock(nullptr);
    EXPECT_TRUE(sawPauseFrame);
    EXPECT_EQ(during, start);
    ASSERT_GE(f.w->solution().size(), 1u);
    EXPECT_EQ(f.w->board(), replay(start, {f.w->solution()[0]})) << "the paused move is made, then the replay stops";
    EXPECT_EQ(f.messages().back(), "interrupted");
    EXPECT_EQ(f.w->controls().statusLabel()->text(), "INTERRUPTED");
    // The one replayed move does not count as a turn after an interruption, yet it can be undone,
    // as the next lines show.
    EXPECT_EQ(f.w->turnsTaken(), 0);
    EXPECT_FALSE(f.w->solvingMode());
    click(f.b("Undo"));
    EXPECT_EQ(f.w->board(), start) << "the replayed step can be undone";
}

TEST(SpinnelWindow, ReplayPauseGrowsAsTheCubeAndFollowsTheBar)
{
    Fixture f;
    platform::ManualClock clock;
    platform::setClock(&clock);
    f.start();
    click(f.b("Randomize"));
    f.w->controls().pauseFactor()->setValue(50); // 50^3 units of 4 microseconds: 500 ms a move
    int before = -1, at499 = -1, at500 = -1, afterBarMoved = -1;
    // Each nested timer returns to the waiting replay once, giving it the chance to look at the
    // clock after it was moved. Reading the count in the same callback as the advance would be too
    // early. At 499 ms no move may have been made, and one more millisecond releases the first.
    QTimer::singleShot(0, [&] {
        before = f.w->undoCount();
        clock.advance(499);
        QTimer::singleShot(0, [&] {
            at499 = f.w->undoCount();
            clock.advance(1);
            QTimer::singleShot(0, [&] {
                at500 = f.w->undoCount();
                // The bar is read while waiting: down to 0 ends this pause and the rest.
                f.w->controls().pauseFactor()->setValue(0);
                afterBarMoved = f.w->undoCount();
            });
        });
    });
    // Should the bar not end the pause, Escape does after a while and the test fails.
    QTimer::singleShot(5000, f.w.get(), [&] { QTest::keyClick(f.w.get(), Qt::Key_Escape); });
    f.dialogs.answerMessage(MsgResult::No);
    click(f.b("Auto solve"));
    platform::setClock(nullptr);
    EXPECT_EQ(before, 0);
    EXPECT_EQ(at499, 0);
    EXPECT_EQ(at500, 1);
    EXPECT_EQ(afterBarMoved, 1);
    EXPECT_TRUE(f.w->board().solved());
    EXPECT_EQ(f.w->controls().statusLabel()->text(), "SOLVED");
}

TEST(SpinnelWindow, ClosingDuringAReplayEndsIt)
{
    Fixture f;
    platform::ManualClock clock;
    platform::setClock(&clock);
    f.start();
    click(f.b("Randomize"));
    f.w->controls().pauseFactor()->setValue(100);
    QTimer::singleShot(0, [&] {
        f.dialogs.answerMessage(MsgResult::No); // the list question
        // The clock stands still, so the pause cannot run out by itself and closing is what ends
        // the replay. Escape lets the paused move be made, but closing must drop it, so the undo
        // count stays at 0.
        f.w->close();
    });
    f.dialogs.answerMessage(MsgResult::No);
    click(f.b("Auto solve"));
    platform::setClock(nullptr);
    EXPECT_FALSE(f.w->isVisible());
    EXPECT_FALSE(f.w->replaying());
    EXPECT_EQ(f.w->undoCount(), 0) << "no move after the window went";
}

TEST(SpinnelWindow, TheCloseBoxAsksAsExitDoes)
{
    Fixture f;
    f.start(2);
    f.dialogs.answerMessage(MsgResult::Yes);
    click(f.w->controls().listButton(5)); // remove the picture shown
    ASSERT_TRUE(f.w->pictureList().changed());
    // The same change has to survive the cancelled close: the second attempt asks again and then
    // saves one of the two entries.
    f.dialogs.answerMessage(MsgResult::Cancel);
    f.w->close();
    EXPECT_TRUE(f.w->isVisible()) << "Cancel keeps the program running";
    EXPECT_EQ(f.messages().back(), "save changes to picture list?");
    f.dialogs.answerMessage(MsgResult::Yes);
    f.dialogs.answerMessage(MsgResult::Ok);
    f.w->close();
    EXPECT_FALSE(f.w->isVisible());
    EXPECT_EQ(platform::readLines(f.dir() / "SpinnelConfig.rot").value_or(std::vector<std::string>{}).size(), 1u);
}

TEST(SpinnelWindow, RemovingTheLastPictureLeavesABlankBoardAndIdleCommands)
{
    Fixture f;
    f.start(1);
    f.dialogs.answerMessage(MsgResult::Yes);
    click(f.w->controls().listButton(5));
    EXPECT_EQ(f.messages().back(), "remove picture# 1 ?");
    EXPECT_TRUE(f.w->pictureList().entries().empty());
    EXPECT_EQ(f.w->controls().pathLabel()->text(), "none");
    EXPECT_EQ(f.w->controls().pictureFrame()->title(), "picture 0 of 0");
    // Counts the dialogs raised so far. A command that wrongly acted on the empty list would have
    // to ask or report something, which the comparison after the clicks would show.
    const auto asked = f.dialogs.asked().size();
    for (int i : {0, 1, 2, 3, 4, 5, 7})
        click(f.w->controls().listButton(i));
    click(f.b("View thumbnails"));
    EXPECT_EQ(f.dialogs.asked().size(), asked) << "with no pictures these commands do nothing";
    EXPECT_FALSE(f.w->controls().thumbnails().open());
    click(f.b("Randomize"));
    EXPECT_EQ(f.w->turnsTaken(), 0);
}

TEST(SpinnelWindow, ListNavigationWrapsAround)
{
    Fixture f;
    f.start(3);
    // Positions count from 1. Button 1 steps back and wraps from 1 to 3, button 2 steps on and
    // wraps from 3 to 1, while buttons 0 and 3 go to the first and last picture.
    click(f.w->controls().listButton(0));
    EXPECT_EQ(f.w->pictureList().current(), 1);
    click(f.w->controls().listButton(1));
    EXPECT_EQ(f.w->pictureList().current(), 3);
    click(f.w->controls().listButton(2));
    EXPECT_EQ(f.w->pictureList().current(), 1);
    click(f.w->controls().listButton(3));
    EXPECT_EQ(f.w->controls().pictureFrame()->title(), "picture 3 of 3");
}

TEST(SpinnelWindow, ThumbnailPagesFor20_21And40Pictures)
{
    // A thumbnail page holds 20 pictures, so 20 need no paging and leave the bar disabled, and 21
    // is the smallest count that switches it on.
    struct Case { int count; bool enabled; int max; };
    for (const Case c : {Case{20, false, 0}, Case{21, true, 1}, Case{40, true, 2}}) {
        Fixture f;
        f.start(c.count);
        click(f.b("View thumbnails"));
        ASSERT_TRUE(f.w->controls().thumbnails().open()) << c.count;
        EXPECT_EQ(f.w->controls().thumbnails().pageBar()->isEnabled(), c.enabled) << c.count;
        EXPECT_EQ(f.w->controls().thumbnails().pageBar()->maximum(), c.max) << c.count;
        EXPECT_FALSE(f.w->controls().listFrame()->isVisible());
        EXPECT_EQ(f.w->width(), 625);
        EXPECT_EQ(testsupport::cutTexts(f.w.get()).join("; ").toStdString(), "");
        if (c.count == 21) {
            f.w->controls().thumbnails().pageBar()->setValue(1);
            // Page 1 starts with picture 21, which is the last one, so the middle of the page is
            // empty and the title must be blank.
            testsupport::hover(f.w->controls().targetArea()); // the middle: row 2, column 2 of page 1
            EXPECT_EQ(f.w->controls().pictureFrame()->title(), "");
            // A move without a pressed button, built by hand to put the pointer in the top left
            // thumbnail, where picture 21 is. sendEvent delivers it before returning and does not
            // take ownership, so a local event will do. The delete action that follows applies to
            // the picture found this way.
            QMouseEvent move(QEvent::MouseMove, QPointF(10, 10), f.w->controls().targetArea()->mapToGlobal(QPointF(10, 10)),
                             Qt::NoButton, Qt::NoButton, Qt::NoModifier);
            QApplication::sendEvent(f.w->controls().targetArea(), &move);
            EXPECT_EQ(f.w->controls().pictureFrame()->title(), "picture 21 of 21");
            f.w->controls().thumbnails().action(1)->trigger(); // delete it
            EXPECT_EQ(f.w->pictureList().entries().size(), 20u);
            // Back at 20 pictures, one page is enough again.
            EXPECT_FALSE(f.w->controls().thumbnails().pageBar()->isEnabled());
        }
        f.w->controls().thumbnails().action(2)->trigger();
        EXPECT_FALSE(f.w->controls().thumbnails().open());
        EXPECT_EQ(f.w->width(), 608);
    }
}

TEST(SpinnelWindow, AddToListStoresTheScrollOffsets)
{
    Fixture f;
    f.start(1);
    f.w->LoadPuzzlePicture(1);
    click(f.w->controls().targetArea());
    ASSERT_TRUE(f.w->controls().fullPictureFrame()->isVisible());
    EXPECT_EQ(f.w->controls().fullPictureFrame()->title(), "full picture view of picture# 1");
    EXPECT_EQ(testsupport::cutTexts(f.w.get()).join("; ").toStdString(), "");
    // Declining the similarity check means no result follows, so one answer is enough; with Yes
    // further down, an Ok for the result is needed too.
    f.dialogs.answerMessage(MsgResult::No);
    click(f.w->controls().button("Add to list"));
    ASSERT_EQ(f.w->pictureList().entries().size(), 2u);
    // An unscrolled view is stored as 1, not 0. The stored offset is 15 times the scroll position
    // plus 1, so 10 and 4 become 151 and 61 further down.
    EXPECT_EQ(f.w->pictureList().entries()[1].x, 1);
    EXPECT_EQ(f.w->pictureList().entries()[1].y, 1);
    EXPECT_EQ(f.messages().back(), "do you want to check similarity of tiles?");

    click(f.w->controls().targetArea());
    f.w->controls().fullViewH()->setValue(10);
    f.w->controls().fullViewV()->setValue(4);
    f.dialogs.answerMessage(MsgResult::Yes);
    f.dialogs.answerMessage(MsgResult::Ok);
    click(f.w->controls().button("Add to list"));
    ASSERT_EQ(f.w->pictureList().entries().size(), 3u);
    EXPECT_EQ(f.w->pictureList().entries()[2].x, 151);
    EXPECT_EQ(f.w->pictureList().entries()[2].y, 61);
    EXPECT_EQ(f.w->pictureList().current(), 3);
    EXPECT_EQ(f.w->controls().pictureFrame()->title(), "picture 3 of 3");
    // The board shows the picture from pixel (10, 4), unscaled.
    const QImage original = spinnel::drawDefaultPicture(480);
    // Undoing the stored offset gives (151 - 1) / 15 = 10 and (61 - 1) / 15 = 4. A second point at
    // (100, 50), found at (110, 54) in the original, rules out scaling, which one corner pixel
    // could not.
    EXPECT_EQ(f.w->boardPicture().pixel(0, 0), original.pixel(10, 4));
    EXPECT_EQ(f.w->boardPicture().pixel(100, 50), original.pixel(110, 54));
    EXPECT_TRUE(f.w->pictureList().changed());
}

// The colour most of a square of `image` has.
QRgb mainColour(const QImage& image, const QRect& square)
{
    std::map<QRgb, int> counts;
    for (int y = square.top(); y <= square.bottom(); ++y)
        for (int x = square.left(); x <= square.right(); ++x)
            ++counts[image.pixel(x, y) & 0xFFFFFF];
    return std::max_element(counts.begin(), counts.end(), [](const auto& a, const auto& b) {
               return a.second < b.second;
           })->first;
}

// On the first start every cell of the board, as the window draws it, shows
// its fifth of the shipped picture in both directions: the twenty picture
// tiles their parts, the five blanks the picture's bottom row, which holds
// nothing else; the target shows the twenty tiles' parts too.
TEST(SpinnelWindow, EveryTileShowsItsPartOfTheShippedPicture)
{
    Fixture f;
    f.start();
    const QImage original = spinnel::drawDefaultPicture(480);
    // Grabs the widgets as painted, so a fault in drawing shows up here even when the picture held
    // in memory is right.
    const QImage board = f.w->controls().cellArea()->grab().toImage();
    const QImage target = f.w->controls().targetArea()->grab().toImage();
    const int cell = board.width() / 5;
    ASSERT_EQ(board.height() / 5, cell);
    std::set<QRgb> tileColours;
    for (int k = 0; k < 25; ++k) {
        const int c = k % 5, r = k / 5;
        // The picture is 480 pixels wide, so a fifth is 96. Cell 7, at column 2 and row 1, belongs
        // to the square that starts at (192, 96).
        const QRgb want = mainColour(original, QRect(96 * c, 96 * r, 96, 96));
        // Four pixels are left out on each side, which keeps borders between the tiles out of the
        // count.
        EXPECT_EQ(mainColour(board, QRect(cell * c + 4, cell * r + 4, cell - 8, cell - 8)), want) << "cell " << k;
        if (r < 4) {
            tileColours.insert(want);
            // The target has four rows instead of five, as it leaves out the blanks, so its height
            // is divided by 4.
            const int tw = target.width() / 5, th = target.height() / 4;
            EXPECT_EQ(mainColour(target, QRect(tw * c + 4, th * r + 4, tw - 8, th - 8)), want) << "target " << k;
        } else {
            EXPECT_EQ(want, spinnel::kBlankTileColour & 0xFFFFFF) << "the blanks' row of the picture " << k;
        }
    }
    // The colour comparisons prove a tile's place just because no two tiles share a main colour;
    // with a repeated colour, two swapped tiles could pass unnoticed.
    EXPECT_EQ(tileColours.size(), 20u) << "twenty tiles told apart";
    EXPECT_EQ(tileColours.count(spinnel::kBlankTileColour & 0xFFFFFF), 0u);
}

TEST(SpinnelWindow, CheckTilesOnTheDefaultPictureAndOnBlanks)
{
    Fixture f;
    f.start();
    click(f.b("Check tiles"));
    EXPECT_EQ(f.messages().back(), "picture appears good to reassemble");
    EXPECT_EQ(f.w->controls().statusLabel()->text(), "finished checking");
    EXPECT_TRUE(f.w->markedCells().empty());

    // Blanks on cells 2 and 6 look alike.
    f.dialogs.answerInput(QStringLiteral("AB1DEF2HIJKLMNOPQRSTC345G"));
    click(f.b("Manual preset"));
    click(f.b("Check tiles"));
    EXPECT_EQ(f.messages().back(),
              "following tiles in the picture appear to be very similar\r\n"
              "you may have difficulty distinguising these tiles:\r\n 3 and 7");
    EXPECT_EQ(f.w->markedCells(), (std::set<int>{2, 6}));
    EXPECT_EQ(testsupport::cutTexts(f.w.get()).join("; ").toStdString(), "");
}

TEST(SpinnelWindow, SwapEntryMovesATileWhenIdle)
{
    Fixture f;
    f.start();
    // Small letters without a separator are accepted as well as the form with a sign between them.
    // Tile A ends on cell 1, where B was, and the entry is emptied for the next one.
    f.w->controls().swapText()->setText("ab");
    QTest::keyClick(f.w->controls().swapText(), Qt::Key_Return);
    EXPECT_EQ(f.w->board().at(1).id, 'A');
    EXPECT_EQ(f.w->controls().swapText()->text(), "");
    const Board before = f.w->board();
    // After the first swap A is on cell 1, in row 0, and T on cell 19, in row 3. They are not
    // neighbours, so the entry is refused and the board stays as it was.
    f.w->controls().swapText()->setText("A>T");
    f.w->controls().swapButton()->click();
    EXPECT_EQ(f.w->board(), before) << "T lies three rows below";
}

TEST(SpinnelWindow, AddFilesFromAFolderTree)
{
    Fixture f;
    f.start(1);
    const fs::path tree = f.dir() / "pics";
    // Created before the pictures are saved into them. The starting picture lies outside this
    // tree, so the count of 2 covers one file at the top and one in the subfolder.
    fs::create_directories(tree / "sub");
    f.picture("pics/a.png", 60);
    f.picture("pics/sub/b.png", 60);
    f.dialogs.answerFolder(QString::fromStdString(tree.string()));
    f.dialogs.answerMessage(MsgResult::Ok);
    click(f.w->controls().addFilesButton());
    EXPECT_EQ(f.messages().back(), " 2 pictures added to the list");
    ASSERT_EQ(f.w->pictureList().entries().size(), 3u);
    // Entry 0 is from the start, so the new ones take 1 and 2, with the subfolder's picture last.
    // The window then shows the last one added, number 3 counted from 1.
    EXPECT_EQ(f.w->pictureList().entries()[2].path, (tree / "sub" / "b.png").string());
    EXPECT_EQ(f.w->pictureList().current(), 3);

    const fs::path empty = f.dir() / "empty";
    fs::create_directories(empty);
    f.dialogs.answerFolder(QString::fromStdString(empty.string()));
    click(f.w->controls().addFilesButton());
    EXPECT_EQ(f.messages().back(), QString::fromStdString("no picture files in directory:\r\n" + empty.string() + "/"));
}
