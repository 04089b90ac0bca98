/*
 * Drives the whole main window: start-up with its pointer file and profile, then the table, the
 * headers, the folder tree and the information box. Catalyx.cfg names the profile to open, and
 * Catalyx.pro holds the options and columns; most start tests prepare these two, call startUp and
 * compare messages and bytes afterwards. Answers to dialogs are queued before the action that
 * brings them up, in the order they will be asked. Real clicks, keys and drops act on the widgets,
 * and the outcome is read from the table, the tree and the disk. A dialogs object is declared
 * before the environment that uses it and so outlives it.
 */
#include "apps/catalyx/HeaderGestures.h"
#include "apps/catalyx/InfoForm.h"
#include "apps/catalyx/tests/window_fixture.h"
#include "apps/catalyx/ListerMenus.h"
#include "apps/catalyx/MainForm.h"
#include "apps/catalyx/ProfileCommands.h"
#include "apps/catalyx/engine/profile.h"

#include "platform/files.h"
#include "platform/text.h"
#include "platform/units.h"
#include "tests/support/as_window_goes.h"
#include "tests/support/garbage_bytes.h"
#include "tests/support/own_files.h"
#include "tests/support/text_fit.h"
#include "tests/support/user_locale.h"
#include "tests/support/window_test_env.h"

#include <QCheckBox>
#include <QHeaderView>
#include <QMenu>
#include <QMimeData>
#include <QSplitter>
#include <QStyle>
#include <QTableWidget>
#include <QTest>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <vector>

using namespace catalyx;
namespace fs = std::filesystem;

using namespace catalyx::wintest;

TEST(CatalyxStart, FirstStartWritesThePointerAndTheDefaultProfile)
{
    Started s;
    ASSERT_TRUE(s.ok);
    const std::string pro = s.root() + "Catalyx.pro";
    EXPECT_EQ(*ReadPointerFile(s.root() + "Catalyx.cfg"), pro);
    const auto lines = *platform::readLines(pro);
    // The profile on disk must match the built-in defaults line for line; these take the program
    // folder because it appears in them.
    EXPECT_EQ(lines, DefaultProfileLines(s.root()));
    // Columns count from 1. No header carries a sort mark before its first click, and the text of
    // DIRECTORY ends with a space.
    EXPECT_EQ(headerText(s.window, 1), "NAME");
    EXPECT_EQ(headerText(s.window, 2), "SIZE");
    EXPECT_EQ(headerText(s.window, 3), "DIRECTORY ");
    EXPECT_THAT(testsupport::cutTexts(&s.window), ::testing::IsEmpty());
}

// A desktop under a decimal comma: the profile the first start writes holds
// its numbers with "." and reads back at the next start.
TEST(CatalyxStart, UnderADecimalCommaTheFirstProfileIsKeptAtTheNextStart)
{
    // Set before the window exists, so that the first write of the profile already happens under
    // this locale. A machine without it skips the test, as the comma could not come into play.
    testsupport::UserLocale user("tr_TR.UTF-8");
    if (!user.available())
        GTEST_SKIP() << "tr_TR.UTF-8 is not installed";
    platform::ScriptedDialogs dialogs;
    testsupport::WindowTestEnv env(dialogs);
    const std::string root = folderOf(env);
    const std::string pro = root + "Catalyx.pro";
    dialogs.answerMessage(platform::MsgResult::Yes);
    {
        // The inner block ends the first window before the second starts, so the second can know
        // the profile only from disk.
        MainForm first;
        ASSERT_TRUE(first.startUp());
    }
    ASSERT_EQ(dialogs.messageTexts().size(), 1) << "asked only to create the profile";
    const auto written = platform::readBytes(pro);
    ASSERT_TRUE(written);
    // The tenth line holds a number in its written form, a space and "7.8". Formatted by the
    // user's locale it would read "7,8" and fail to load next time.
    EXPECT_EQ(platform::readLines(pro)->at(9), " 7.8");
    // Drops the question of the first start, so the empty list below speaks for the second start
    // alone.
    dialogs.clear();

    MainForm second;
    ASSERT_TRUE(second.startUp());
    EXPECT_THAT(dialogs.messageTexts(), ::testing::IsEmpty());
    second.show();
    EXPECT_EQ(headerText(second, 1), "NAME");
    EXPECT_EQ(platform::readBytes(pro), written) << "read, not set aside and written anew";
    // The listing would also show a ".damaged" copy, had the profile been set aside.
    EXPECT_EQ(folderNames(root), (std::vector<std::string>{"Catalyx.cfg", "Catalyx.pro"}));
}

// A program folder whose name Windows-1252 cannot hold: the pointer file
// names it whole, and the profile it names opens again at the next start.
TEST(CatalyxStart, AProfileInAFolderOfAnyLettersOpensAgainAtTheNextStart)
{
    platform::ScriptedDialogs dialogs;
    testsupport::WindowTestEnv env(dialogs);
    const std::string root = folderOf(env) + "Catal\xC3\xA9\xE5\x9B\xBE/"; // Catalé图
    fs::create_directories(root);
    // Must come before the first window is made, which looks for its files in the program folder.
    platform::setProgramFolder(fs::path(root));
    dialogs.answerMessage(platform::MsgResult::Yes); // create the profile
    {
        MainForm first;
        ASSERT_TRUE(first.startUp());
        first.show();
        EXPECT_EQ(first.profiles().profilePath(), root + "Catalyx.pro");
    }
    // The mark at the start tells a reader that the file is UTF-8. Without it the bytes of the
    // last letter could be taken for three Windows-1252 characters, and the path would lead
    // nowhere.
    EXPECT_TRUE(platform::readBytes(root + "Catalyx.cfg").value_or("").starts_with(platform::kUtf8Bom));
    EXPECT_EQ(ReadPointerFile(root + "Catalyx.cfg"), root + "Catalyx.pro");
    dialogs.clear();
    MainForm again;
    ASSERT_TRUE(again.startUp());
    again.show();
    EXPECT_TRUE(dialogs.messageTexts().isEmpty()) << dialogs.messageTexts().join("|").toStdString();
    EXPECT_EQ(again.profiles().profilePath(), root + "Catalyx.pro");
    // The folder is also stored inside the profile, so its letters have to survive that file too.
    EXPECT_EQ(LoadProfile(root + "Catalyx.pro")->options.DefaultPath, root);
    EXPECT_EQ(headerText(again, 1), "NAME");
}

// A No means startUp returns false and leaves no profile behind; the caller then has no window to
// show.
TEST(CatalyxStart, DecliningTheProfileQuestionEndsBeforeAnyWindow)
{
    platform::ScriptedDialogs dialogs;
    testsupport::WindowTestEnv env(dialogs);
    dialogs.answerMessage(platform::MsgResult::No);
    MainForm w;
    EXPECT_FALSE(w.startUp());
    ASSERT_EQ(dialogs.asked().size(), 1u);
    EXPECT_EQ(dialogs.asked()[0].text.toStdString(),
              "File: " + folderOf(env) + "Catalyx.pro does not exist.\ncreate a new file?");
    // Buttons count from 1 here, so Enter pressed without reading chooses No, the second one.
    EXPECT_EQ(dialogs.asked()[0].defaultButton, 2) << "No preselected";
    EXPECT_FALSE(fs::exists(folderOf(env) + "Catalyx.pro"));
}

TEST(CatalyxStart, ABrokenProfileIsReplacedAtTheProgramFolderWhenAsked)
{
    platform::ScriptedDialogs dialogs;
    testsupport::WindowTestEnv env(dialogs);
    const std::string root = folderOf(env);
    // The name has a comma and a space in it, so a reader that splits the pointer's line at a
    // comma would look for "odd".
    const std::string odd = root + "odd, name.pro";
    write(odd, "not a profile\r\n");
    ASSERT_TRUE(WritePointerFile(root + "Catalyx.cfg", odd));
    dialogs.answerMessage(platform::MsgResult::Yes);
    MainForm w;
    ASSERT_TRUE(w.startUp());
    EXPECT_EQ(dialogs.messageTexts().value(0).toStdString(),
              "Error reading profile file: " + odd + "\nit is not a profile (line 1)\ncreate a new file?")
        << "the comma in the pointer's path is kept";
    // The new profile goes to the default name in the program folder, not over the broken file,
    // and the pointer is changed to match. Otherwise the next start would meet the broken file
    // again.
    EXPECT_EQ(w.profiles().profilePath(), root + "Catalyx.pro");
    EXPECT_EQ(*ReadPointerFile(root + "Catalyx.cfg"), root + "Catalyx.pro");
}

TEST(CatalyxStart, ADamagedPointerFileIsKeptAsideAndANewOneWritten)
{
    platform::ScriptedDialogs dialogs;
    testsupport::WindowTestEnv env(dialogs);
    const std::string root = folderOf(env);
    const std::string garbage = testsupport::garbageBytes(300);
    write(root + "Catalyx.cfg", garbage);
    dialogs.answerMessage(platform::MsgResult::Ok);  // kept aside
    dialogs.answerMessage(platform::MsgResult::Yes); // create the profile
    MainForm w;
    ASSERT_TRUE(w.startUp());
    // The damaged pointer names no profile, so the start falls back to the default name. As that
    // does not exist either, the second message is the usual question to create it.
    const QStringList told = dialogs.messageTexts();
    ASSERT_EQ(told.size(), 2) << told.join("|").toStdString();
    EXPECT_TRUE(told[0].startsWith("The file \"Catalyx.cfg\" could not be read")) << told[0].toStdString();
    EXPECT_TRUE(told[0].contains("Catalyx.cfg.damaged"));
    EXPECT_EQ(told[1].toStdString(), "File: " + root + "Catalyx.pro does not exist.\ncreate a new file?");
    // The damaged bytes must be kept exactly, as the new pointer takes the old file's place.
    EXPECT_EQ(platform::readBytes(root + "Catalyx.cfg.damaged"), garbage);
    EXPECT_EQ(*ReadPointerFile(root + "Catalyx.cfg"), root + "Catalyx.pro");
    EXPECT_TRUE(LoadProfile(root + "Catalyx.pro"));
}

// The pointer names a broken profile while a good Catalyx.pro stands beside it. A Yes to "create a
// new file?" must then open the good one, since writing defaults would wipe out the user's
// settings.
TEST(CatalyxStart, ABrokenNamedProfileNeverReplacesTheDefaultProfileUnseen)
{
    platform::ScriptedDialogs dialogs;
    testsupport::WindowTestEnv env(dialogs);
    const std::string root = folderOf(env);
    const std::string mine = root + "mine.pro";
    write(mine, "not a profile\r\n");
    ASSERT_TRUE(WritePointerFile(root + "Catalyx.cfg", mine));
    // The default profile, with a setting of the user's.
    auto lines = DefaultProfileLines(root);
    std::optional<Profile> read = ReadProfile(lines);
    ASSERT_TRUE(read) << "the default profile reads back";
    Profile own = *read;
    // The option marks the file as the user's: it shows in the bytes and again in the options of
    // the started window.
    own.options.ClearTableOnAdd = 1;
    ASSERT_TRUE(WriteProfile(root + "Catalyx.pro", own));
    const auto before = platform::readBytes(root + "Catalyx.pro");
    dialogs.answerMessage(platform::MsgResult::Yes);
    MainForm w;
    ASSERT_TRUE(w.startUp());
    // One message means that the broken file was reported and the good one opened without a
    // further question.
    EXPECT_EQ(dialogs.messageTexts().size(), 1) << dialogs.messageTexts().join("|").toStdString();
    EXPECT_EQ(platform::readBytes(root + "Catalyx.pro"), before) << "read, not written over";
    EXPECT_EQ(w.options().ClearTableOnAdd, 1);
    EXPECT_EQ(*ReadPointerFile(root + "Catalyx.cfg"), root + "Catalyx.pro");
    EXPECT_EQ(platform::readBytes(mine), std::string("not a profile\r\n")) << "the named file is left as it is";
}

TEST(CatalyxStart, AProfileThatIsNoProfileSaysWhatIsWrongAndIsKeptAside)
{
    struct Case {
        const char* what;
        std::string bytes; // empty with folder: a folder in its place
        bool folder;
        const char* said;
    };
    // "said" is a piece of the first message. For the garbage and the cut file it is just the
    // closing question, while the empty file and the folder must give their own reason.
    const Case cases[] = {
        {"garbage", testsupport::garbageBytes(3000), false, "\ncreate a new file?"},
        {"empty", "", false, "it is empty"},
        {"cut", std::string("0,0,0\r\n/tmp/\r\nBMP"), false, "\ncreate a new file?"},
        {"folder", "", true, "a folder stands in its place"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        platform::ScriptedDialogs dialogs;
        testsupport::WindowTestEnv env(dialogs);
        const std::string root = folderOf(env);
        const std::string pro = root + "Catalyx.pro";
        ASSERT_TRUE(WritePointerFile(root + "Catalyx.cfg", pro));
        if (c.folder)
            fs::create_directory(pro);
        else
            write(pro, c.bytes);
        dialogs.answerMessage(platform::MsgResult::Yes);
        MainForm w;
        ASSERT_TRUE(w.startUp());
        const QStringList told = dialogs.messageTexts();
        // Two messages are expected at least: what is wrong with the profile, then what became of
        // the old one.
        ASSERT_GE(told.size(), 2) << told.join("|").toStdString();
        EXPECT_TRUE(told[0].startsWith(QString::fromStdString("Error reading profile file: " + pro + "\n")))
            << told[0].toStdString();
        EXPECT_FALSE(told[0].contains("does not exist"));
        EXPECT_TRUE(told[0].contains(QString::fromLatin1(c.said))) << told[0].toStdString();
        // The message may quote something of the file, and raw bytes from it must not reach the
        // dialog.
        EXPECT_TRUE(testsupport::printableMessage(told[0].toStdString())) << told[0].toStdString();
        if (c.folder) {
            EXPECT_TRUE(told[1].contains("could not be moved aside")) << told[1].toStdString();
            EXPECT_TRUE(fs::is_directory(pro));
            // Exit normally writes the profile. Here the path is still held by a folder, so the
            // exit must leave it alone and must not repeat what the start already said.
            w.exitProgram();
            EXPECT_TRUE(fs::is_directory(pro)) << "nothing is written over it";
            EXPECT_EQ(dialogs.messageTexts().size(), told.size()) << "told once";
        } else {
            EXPECT_TRUE(told[1].contains("Catalyx.pro.damaged")) << told[1].toStdString();
            // Compared with the case's own bytes, so even the empty file must be kept aside as an
            // empty file.
            EXPECT_EQ(platform::readBytes(pro + ".damaged"), c.bytes) << "kept byte for byte";
            EXPECT_TRUE(LoadProfile(pro)) << "the defaults are written";
        }
    }
}

TEST(CatalyxStart, ADamagedProfileInAReadOnlyFolderIsLeftAsItIs)
{
    platform::ScriptedDialogs dialogs;
    testsupport::WindowTestEnv env(dialogs);
    const std::string root = folderOf(env);
    const std::string pro = root + "Catalyx.pro";
    ASSERT_TRUE(WritePointerFile(root + "Catalyx.cfg", pro));
    const std::string garbage = testsupport::garbageBytes(400);
    write(pro, garbage);
    // Locked only after the two files are written, as nothing can be added to the folder
    // afterwards. Renaming the damaged file needs the same right, so it cannot be moved aside.
    testsupport::ReadOnlyFolder locked(root);
    dialogs.answerMessage(platform::MsgResult::Yes);
    MainForm w;
    ASSERT_TRUE(w.startUp()) << "it runs on the defaults";
    // Exit is the second chance to overwrite the damaged file. The bytes and the folder listing
    // below cover both the start and the exit.
    w.exitProgram();
    const QStringList told = dialogs.messageTexts();
    ASSERT_EQ(told.size(), 2) << told.join("|").toStdString();
    EXPECT_TRUE(told[1].contains("could not be moved aside")) << told[1].toStdString();
    EXPECT_EQ(platform::readBytes(pro), garbage);
    EXPECT_EQ(folderNames(root), (std::vector<std::string>{"Catalyx.cfg", "Catalyx.pro"}));
}

TEST(CatalyxWindow, AReadOnlyProfileOrFolderIsLeftAsItIsAndTheUserTold)
{
    {
        // A block of its own, so that this window and its environment are gone before the next
        // environment is set up.
        Started s;
        const std::string pro = s.root() + "Catalyx.pro";
        const auto before = platform::readBytes(pro);
        testsupport::makeReadOnly(pro);
        // The option is changed so that a write on exit would show: the bytes would no longer
        // equal `before`.
        s.window.options().ClearTableOnAdd = 1;
        s.window.exitProgram();
        ASSERT_EQ(s.dialogs.messageTexts().size(), 1);
        EXPECT_EQ(s.dialogs.messageTexts()[0].toStdString(),
                  "Unable to write the profile file:\n" + pro + "\nthe file is read-only");
        EXPECT_EQ(platform::readBytes(pro), before);
    }
    // A first start in a program folder the user made read-only.
    platform::ScriptedDialogs dialogs;
    testsupport::WindowTestEnv env(dialogs);
    const std::string root = folderOf(env);
    testsupport::ReadOnlyFolder locked(root);
    // Ok is for the failed pointer file and Yes for the question to create the profile. The third
    // message, the failed profile, comes after that Yes.
    dialogs.answerMessage(platform::MsgResult::Ok);
    dialogs.answerMessage(platform::MsgResult::Yes);
    MainForm w;
    // Failing to write either file does not stop the start; the window runs on its defaults.
    ASSERT_TRUE(w.startUp());
    const QStringList told = dialogs.messageTexts();
    ASSERT_EQ(told.size(), 3) << told.join("|").toStdString();
    EXPECT_EQ(told[0].toStdString(),
              "Unable to write the pointer file:\n" + root + "Catalyx.cfg\nits folder cannot be written");
    EXPECT_TRUE(told[1].contains("does not exist"));
    EXPECT_EQ(told[2].toStdString(),
              "Unable to write the profile file:\n" + root + "Catalyx.pro\nits folder cannot be written");
    EXPECT_TRUE(folderNames(root).empty());
}

TEST(CatalyxWindow, ExitWritesTheProfileAndTheCloseBoxDoesNot)
{
    Started s;
    const std::string pro = s.root() + "Catalyx.pro";
    const auto before = platform::readBytes(pro);
    s.window.options().ClearTableOnAdd = 1;
    // The close box drops the changed option from disk but not from memory, so exitProgram right
    // after it still writes the 1.
    s.window.close();
    EXPECT_EQ(platform::readBytes(pro), before);

    s.window.exitProgram();
    const auto p = LoadProfile(pro);
    ASSERT_TRUE(p);
    EXPECT_EQ(p->options.ClearTableOnAdd, 1);
    EXPECT_EQ(p->columns.size(), 3u);
    EXPECT_TRUE(s.dialogs.messageTexts().isEmpty());

    fs::remove(pro);
    // A folder in the file's place makes the write fail whatever the permissions are. Up to here
    // no message has been shown, so the failure is the first one.
    fs::create_directory(pro); // the profile path can no longer be written
    s.window.exitProgram();
    ASSERT_EQ(s.dialogs.messageTexts().size(), 1);
    EXPECT_TRUE(s.dialogs.messageTexts()[0].startsWith("Unable to write the profile file:"));
}

TEST(CatalyxWindow, SizesOfSeveralGigabytesShowWhole)
{
    Started s;
    const std::string data = s.root() + "big/";
    write(data + "small.txt", "12");
    write(data + "two.bin");
    write(data + "three.bin");
    // Sparse files: their lengths cost no disk.
    fs::resize_file(data + "two.bin", 2147483648u);
    fs::resize_file(data + "three.bin", 35000000000u);
    dropFolder(s.window, data);
    ASSERT_EQ(s.window.table().rowCount(), 3);
    const int col = s.window.table().columnOfCode(SIZE);
    // The size must have a column, as its number is used below for the model, the view and the
    // stored width.
    ASSERT_GT(col, 0);
    QTableView* view = s.window.tableView();
    // The room the item view draws a cell's text in: its width less the
    // grid line and the style's text margin on both sides; the style cuts a
    // text that does not fit with "...".
    const int margin = view->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, view) + 1;
    const int room = view->columnWidth(col) - (view->showGrid() ? 1 : 0) - 2 * margin;
    const QFontMetrics fm(view->font());
    // Table rows count from 1 and model rows from 0, while the column number is the same in both.
    // A text that fits comes back from elidedText unchanged.
    for (int r = 1; r <= 3; ++r) {
        const QString text = view->model()->index(r - 1, col).data().toString();
        EXPECT_EQ(fm.elidedText(text, Qt::ElideRight, room), text);
    }
    // The table keeps widths in twips and the view in pixels. They must agree, or the next layout
    // would set the column back to its old width.
    EXPECT_EQ(s.window.table().column(col).width, view->columnWidth(col) * platform::kTwipsPerPixel) << "kept for the next layout";

    // A column the user made wider stays so.
    view->setColumnWidth(col, 400);
    // Clearing the rows and dropping the folder again fills the column anew, which is when a width
    // fitted to the texts could replace the user's 400.
    s.window.action("RowsRemoveAll")->trigger();
    dropFolder(s.window, data);
    EXPECT_EQ(view->columnWidth(col), 400);
}

TEST(CatalyxWindow, DropAFolderSortSelectAndMakeATree)
{
    testsupport::UserLocale english("C"); // the texts below are the English forms
    Started s;
    const std::string data = s.root() + "data/";
    write(data + "b.txt", "12345");
    // The lengths are 3000, 5 and 1. They fix the order by size and the total shown at the end.
    write(data + "a.doc", std::string(3000, 'x'));
    write(data + "sub/c.txt", "1");
    dropFolder(s.window, data);
    // Three rows from one drop: the file in "sub" is taken in as well.
    ASSERT_EQ(s.window.table().rowCount(), 3);
    EXPECT_EQ(s.window.progressPanel()->count(), " 3");
    EXPECT_EQ(s.window.progressPanel()->caption(), " files");
    EXPECT_EQ(s.window.tableView()->model()->rowCount(), 3);
    EXPECT_TRUE(s.dialogs.messageTexts().isEmpty());

    clickHeader(s.window, 1);
    EXPECT_EQ(names(s.window), (std::vector<std::string>{"a.doc", "b.txt", "c.txt"}));
    EXPECT_EQ(headerText(s.window, 1), "NAME /\\");
    // The first click sorts NAME upwards but SIZE downwards. By size the order is 3000, 5, 1,
    // which happens to be the order of the names, so the header's mark is what tells the two
    // apart.
    clickHeader(s.window, 2);
    EXPECT_EQ(names(s.window), (std::vector<std::string>{"a.doc", "b.txt", "c.txt"})) << "SIZE descending";
    EXPECT_EQ(headerText(s.window, 2), "SIZE \\/");

    clickRow(s.window, 1);
    clickRow(s.window, 3, Qt::ShiftModifier);
    EXPECT_EQ(s.window.table().selectedRows(), (std::vector<int>{1, 2, 3}));
    // Ctrl takes row 2 out of the range made by Shift and leaves the others selected.
    clickRow(s.window, 2, Qt::ControlModifier);
    EXPECT_EQ(s.window.table().selectedRows(), (std::vector<int>{1, 3}));
    const QModelIndex selected = s.window.tableView()->model()->index(0, 1);
    EXPECT_EQ(selected.data(Qt::BackgroundRole).value<QColor>(), QColor(0, 0, 128)) << "painted as selected";

    // A right click on the NAME header opens the header menu; its item tree
    // of NAME is the extension tree, and the selection stays on its files.
    clickHeader(s.window, 1, Qt::RightButton);
    QMenu* menu = s.window.menus().headerMenu();
    ASSERT_TRUE(menu->isVisible());
    EXPECT_TRUE(s.window.action("MakeItemTree")->isEnabled());
    // The menu follows the column that was clicked: a tree by date makes no sense for names.
    EXPECT_FALSE(s.window.action("MakeTimeTreeByDate")->isEnabled());
    const std::string temp = s.root() + "temp";
    fs::create_directories(temp);
    const QByteArray oldTemp = qgetenv("TMPDIR");
    // TMPDIR points to a fresh, empty folder while the tree is built, so anything left there comes
    // from the build.
    qputenv("TMPDIR", QByteArray::fromStdString(temp));
    s.window.action("MakeItemTree")->trigger();
    // A null value means that the variable was not set at all, which is different from set but
    // empty. It is put back before the checks, so they cannot leave it changed.
    if (oldTemp.isNull())
        qunsetenv("TMPDIR");
    else
        qputenv("TMPDIR", oldTemp);
    EXPECT_TRUE(fs::is_empty(temp)) << "the scratch file's temporary folder is gone once the tree is built";
    menu->hide();
    QTableWidget* grid = s.window.treeGrid();
    ASSERT_TRUE(grid->isVisible());
    // The count is 3 although two rows are selected: the tree covers the whole table.
    EXPECT_EQ(grid->horizontalHeaderItem(1)->text().toStdString().rfind("FILE_EXTENSION TREE: 3 files", 0), 0u);
    // Building the tree may move rows, so the selection is compared by file name, sorted, and not
    // by row number.
    std::vector<std::string> selectedNames;
    for (int r : s.window.table().selectedRows())
        selectedNames.push_back(s.window.table().cell(r, 1));
    std::sort(selectedNames.begin(), selectedNames.end());
    EXPECT_EQ(selectedNames, (std::vector<std::string>{"a.doc", "c.txt"}));
    EXPECT_FALSE(fs::exists(s.root() + "tree.tmp")) << "no scratch file left in the program folder";
    EXPECT_FALSE(fs::exists(fs::current_path() / "tree.tmp"));
    EXPECT_EQ(s.window.panel(2)->text(), "") << "no \"building treeview\" once it is built";

    // Groups open and close with a click.
    int group = -1;
    for (int r = 0; r < grid->rowCount(); ++r)
        if (!grid->isRowHidden(r) && s.window.treeGridModel().rows[static_cast<std::size_t>(r)].isGroup()) {
            group = r;
            break;
        }
    ASSERT_GE(group, 0);
    EXPECT_TRUE(grid->isRowHidden(group + 1));
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualItemRect(grid->item(group, 1)).center());
    EXPECT_FALSE(grid->isRowHidden(group + 1));
    EXPECT_THAT(testsupport::cutTexts(&s.window), ::testing::IsEmpty());

    // Shift and a click on the SIZE header shows the column's total.
    clickHeader(s.window, 2, Qt::LeftButton, Qt::ShiftModifier);
    ASSERT_EQ(s.dialogs.messageTexts().size(), 1);
    // 3000 + 5 + 1 = 3006, over all rows. The two selected files alone would give 3,001.
    EXPECT_EQ(s.dialogs.messageTexts()[0], "Files = \t3\nsize = \t3,006");
}

TEST(CatalyxWindow, EmptyFoldersAndNonFoldersOnTheTable)
{
    Started s;
    const std::string empty = s.root() + "empty";
    fs::create_directory(empty);
    dropFolder(s.window, empty);
    EXPECT_EQ(s.dialogs.messageTexts(), QStringList{QString::fromStdString("directory is empty.\n" + empty)});
    s.dialogs.clear();
    // These keys belong to nodes with no folder behind them, or to no node at all. They are
    // ignored in silence, unlike the empty folder above, which is reported.
    for (const char* key : {"desk", "root", "DeskTopFolders", "RecycleBin", ""})
        dropFolder(s.window, key);
    EXPECT_TRUE(s.dialogs.asked().empty()) << "refused without a word";
    EXPECT_EQ(s.window.table().rowCount(), 0);
}

TEST(CatalyxWindow, SwappingColumnsByARightDragOnTheHeader)
{
    Started s;
    write(s.root() + "d/x.txt", "1");
    dropFolder(s.window, s.root() + "d");
    QWidget* header = s.window.tableView()->horizontalHeader()->viewport();
    // A press on one header and a release on another swaps the two columns; the one between them
    // stays where it is.
    QTest::mousePress(header, Qt::RightButton, {}, headerPoint(s.window, 1));
    QTest::mouseRelease(header, Qt::RightButton, {}, headerPoint(s.window, 3));
    EXPECT_EQ(headerText(s.window, 1), "DIRECTORY ");
    EXPECT_EQ(headerText(s.window, 3), "NAME");
    EXPECT_EQ(s.window.table().nameColumn(), 3);
    // The path is still right because the name and folder cells are found by the column's kind,
    // not by its place.
    EXPECT_EQ(s.window.table().pathOf(1), s.root() + "d/x.txt");
}

TEST(CatalyxWindow, FolderCommandsOnTheTree)
{
    Started s;
    const std::string base = s.root() + "work";
    fs::create_directory(base);
    s.window.loadFolderTree(base + "/");
    QTreeWidgetItem* item = s.window.itemOfKey(base);
    ASSERT_TRUE(item);
    s.window.folderTree()->setCurrentItem(item);
    s.dialogs.answerMessage(platform::MsgResult::Ok);
    s.window.action("CreateNewFolder")->trigger();
    EXPECT_TRUE(fs::is_directory(base + "/New_Folder1"));
    EXPECT_EQ(s.dialogs.messageTexts().value(0).toStdString(), "Created:\n" + base + "/New_Folder1");
    ASSERT_TRUE(s.window.itemOfKey(base + "/New_Folder1"));
    // The new folder becomes the current node, and the Delete key below relies on that.
    EXPECT_EQ(s.window.currentTreePath(), base + "/New_Folder1");

    // Delete on the empty new folder removes it at once.
    s.dialogs.clear();
    QTest::keyClick(s.window.folderTree(), Qt::Key_Delete);
    EXPECT_FALSE(fs::exists(base + "/New_Folder1"));
    EXPECT_EQ(s.dialogs.messageTexts().value(0).toStdString(), base + "/New_Folder1\ndeleted");
    EXPECT_FALSE(s.window.itemOfKey(base + "/New_Folder1"));

    // A folder with files asks for Shift+Delete, which asks twice.
    write(base + "/full/f.txt", "x");
    write(s.root() + "outside/keep.txt", "keep");
    // The link leads out of the folder about to be deleted. The removal must take away the link
    // and leave keep.txt behind it.
    fs::create_directory_symlink(s.root() + "outside", base + "/full/link");
    // Loaded again because "full" was made after the tree was last read.
    s.window.loadFolderTree(base + "/full/");
    s.window.folderTree()->setCurrentItem(s.window.itemOfKey(base + "/full"));
    s.dialogs.clear();
    QTest::keyClick(s.window.folderTree(), Qt::Key_Delete);
    EXPECT_TRUE(s.dialogs.messageTexts().value(0).startsWith("Delete sub-Folders/files first."));
    s.dialogs.clear();
    // One answer for each of the two questions; with a single Yes the second question would have
    // none.
    s.dialogs.answerMessage(platform::MsgResult::Yes);
    s.dialogs.answerMessage(platform::MsgResult::Yes);
    QTest::keyClick(s.window.folderTree(), Qt::Key_Delete, Qt::ShiftModifier);
    EXPECT_FALSE(fs::exists(base + "/full"));
    EXPECT_TRUE(fs::exists(s.root() + "outside/keep.txt")) << "the removal never leaves its folder";
    EXPECT_EQ(s.dialogs.asked().size(), 2u);

    // A volume or the desktop is never deleted.
    s.window.folderTree()->setCurrentItem(s.window.itemOfKey("desk"));
    s.dialogs.clear();
    QTest::keyClick(s.window.folderTree(), Qt::Key_Delete);
    // With the desktop node current there is no path to delete, so the key brings up a hint and no
    // question.
    EXPECT_EQ(s.dialogs.messageTexts(), QStringList{"Select folder to delete first"});
}

TEST(CatalyxWindow, RenamingAFolderNodeRenamesTheFolderAndKeysItAnew)
{
    Started s;
    const std::string base = s.root() + "ren";
    fs::create_directories(base + "/Old/inner");
    fs::create_directories(base + "/Taken");
    s.window.loadFolderTree(base + "/");
    QTreeWidgetItem* item = s.window.itemOfKey(base + "/Old");
    ASSERT_TRUE(item);
    // Setting the text stands for the user's finished edit. The name is in use, so the rename is
    // refused, and the node must show the real name again.
    item->setText(0, "Taken");
    EXPECT_TRUE(s.dialogs.messageTexts().value(0).startsWith("Unable to rename."));
    EXPECT_EQ(item->text(0), "Old");
    EXPECT_TRUE(fs::exists(base + "/Old"));

    s.dialogs.clear();
    s.window.itemOfKey(base + "/Old")->setText(0, "lower new");
    EXPECT_TRUE(fs::is_directory(base + "/lower new/inner"));
    EXPECT_TRUE(s.window.itemOfKey(base + "/lower new")) << "keyed by the real name, whatever its case";
    // The keys below the node contain its path, so they have to be changed along with it, or the
    // inner folder could no longer be found.
    EXPECT_TRUE(s.window.itemOfKey(base + "/lower new/inner"));
    EXPECT_EQ(s.window.currentTreePath(), base + "/lower new");
}

TEST(CatalyxWindow, AStatusPanelClickStopsTheWholeAddWithOneAbortedMessage)
{
    Started s;
    // 200 files with different names, ten in each of 20 folders, so the add passes through many
    // folders and a stop has to end all of it and not just one folder.
    for (int i = 0; i < 200; ++i)
        write(s.root() + "many/d" + std::to_string(i % 20) + "/f" + std::to_string(i) + ".txt", "x");
    // With no wait between yields the add lets events through as often as it can, so the click
    // arrives while files remain.
    s.window.setYieldInterval(0);
    bool busyWhenClicked = false;
    // Queued before the drop, it runs when the add first lets events through. That makes the
    // second drop and the click happen inside the first add.
    QTimer::singleShot(0, &s.window, [&] {
        busyWhenClicked = s.window.guard().busy();
        // A second drop while the add runs is ignored.
        dropFolder(s.window, s.root() + "many");
        QTest::mouseClick(s.window.panel(2), Qt::LeftButton);
    });
    dropFolder(s.window, s.root() + "many");
    EXPECT_TRUE(busyWhenClicked);
    // One message for the whole add: neither the remaining folders nor the ignored second drop may
    // add their own.
    EXPECT_EQ(s.dialogs.messageTexts(), QStringList{"Aborted"});
    EXPECT_GT(s.window.table().rowCount(), 0);
    EXPECT_LT(s.window.table().rowCount(), 200);
    // The panel must show the rows really added up to the stop, not the last number it happened to
    // paint.
    EXPECT_EQ(s.window.progressPanel()->count(), " " + QString::number(s.window.table().rowCount()));
    EXPECT_FALSE(s.window.guard().busy());
}

TEST(CatalyxWindow, InformationBoxesShowOnlyHiddenAndReadOnly)
{
    Started s;
    struct Case {
        const char* name;
        bool readOnly;
        std::vector<int> checked; // boxes in their shown order
    };
    // Box 3 is Hidden, which comes from the leading dot, and box 5 is Read-only. The loop looks at
    // all eight boxes, so one checked by mistake is noticed as well.
    const Case cases[] = {
        {"plain.txt", false, {}},
        {".hidden.txt", false, {3}},
        {"locked.txt", true, {5}},
        {".both.txt", true, {3, 5}},
    };
    const auto writable = fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write;
    for (const Case& c : cases) {
        const std::string path = s.root() + "boxes/" + c.name;
        write(path, "abc");
        // Takes the write right from owner, group and others together, so no write right is left
        // on the file.
        if (c.readOnly)
            fs::permissions(path, writable, fs::perm_options::remove);
        InfoForm form;
        form.setFilePath(QString::fromStdString(path));
        form.fill();
        for (int i = 0; i < 8; ++i) {
            const bool expected = std::find(c.checked.begin(), c.checked.end(), i) != c.checked.end();
            EXPECT_EQ(form.box(i)->isChecked(), expected) << c.name << " box " << i;
        }
        EXPECT_EQ(form.value(8)->text(), "3") << c.name << ": the length";
        fs::permissions(path, writable, fs::perm_options::add);
    }
}

TEST(CatalyxWindow, ShiftRightClickOnAFolderShowsItsInformation)
{
    Started s;
    write(s.root() + "info/file.txt", "hello");
    s.window.loadFolderTree(s.root() + "info/");
    QTreeWidgetItem* item = s.window.itemOfKey(s.root() + "info");
    ASSERT_TRUE(item);
    s.window.folderTree()->setCurrentItem(item);
    InfoForm* info = s.window.infoForm();
    // The click further down does not return until the information box is closed. The checks and
    // the click on its close button are therefore queued first and run while it is open; set up
    // afterwards they would come too late.
    QTimer::singleShot(0, info, [info] {
        EXPECT_TRUE(info->isVisible());
        EXPECT_FALSE(info->box(2)->isChecked()) << "the Directory box is never checked";
        EXPECT_FALSE(info->value(6)->text().isEmpty()) << "last write time";
        EXPECT_THAT(testsupport::cutTexts(info), ::testing::IsEmpty());
        info->closeButton()->click();
    });
    const QRect r = s.window.folderTree()->visualItemRect(item);
    QTest::mouseClick(s.window.folderTree()->viewport(), Qt::RightButton, Qt::ShiftModifier, r.center());
    EXPECT_FALSE(info->isVisible());
}

TEST(CatalyxWindow, DoubleClickAddsTheFolderOnlyWithTheOption)
{
    Started s;
    write(s.root() + "dbl/one.txt", "1");
    s.window.loadFolderTree(s.root() + "dbl/");
    QTreeWidgetItem* item = s.window.itemOfKey(s.root() + "dbl");
    ASSERT_TRUE(item);
    QTreeWidget* tree = s.window.folderTree();
    tree->scrollToItem(item);
    QCoreApplication::processEvents(); // the view lays out its items
    const QRect rect = tree->visualItemRect(item);
    // A long name may put the centre of the item outside a narrow tree, so the point is held 4
    // pixels inside the right edge. The ASSERT below confirms that it still hits the item.
    const QPoint at(std::min(rect.center().x(), tree->viewport()->width() - 4), rect.center().y());
    ASSERT_EQ(tree->itemAt(at), item);
    // A double click as the system delivers it: a click, then the second press.
    auto doubleClick = [&] {
        QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, at);
        QTest::mouseDClick(tree->viewport(), Qt::LeftButton, {}, at);
    };
    doubleClick();
    EXPECT_EQ(s.window.table().rowCount(), 0);
    // The option is read at the click, so the same window behaves differently without a restart.
    s.window.options().AddNodeOnDoubleClick = 1;
    doubleClick();
    ASSERT_EQ(s.window.table().rowCount(), 1);
    EXPECT_EQ(s.window.table().pathOf(1), s.root() + "dbl/one.txt");
}

// A click landing on the header as the window goes (its teardown hides the
// header after the window's own members are gone) finds the header's
// gestures ended: nothing sorts a table that is gone.
TEST(CatalyxWindow, TheHeaderGesturesEndBeforeTheWindowsTeardownReachesTheHeader)
{
    // Held by pointer so that the test decides when the window is destroyed, with reset() below.
    auto s = std::make_unique<Started>();
    write(s->root() + "d/x.txt", "1");
    dropFolder(s->window, s->root() + "d");
    QHeaderView* header = s->window.tableView()->horizontalHeader();
    // A QPointer turns null when its object is deleted, so it can be asked during the teardown,
    // when a plain pointer would dangle.
    QPointer<HeaderGestures> gestures = header->findChild<HeaderGestures*>();
    ASSERT_TRUE(gestures);
    // Worked out now, because the window that headerPoint needs is on its way out when the click
    // is made.
    const QPoint at = headerPoint(s->window, 1);
    bool goneThen = false;
    testsupport::AsWindowGoes probe(header->viewport(), [&](QWidget* viewport) {
        goneThen = gestures.isNull();
        QTest::mouseClick(viewport, Qt::LeftButton, {}, at);
    });
    s.reset();
    // The probe must have run, or the click was never tried and goneThen would still hold its
    // starting value.
    ASSERT_TRUE(probe.ran());
    EXPECT_TRUE(goneThen);
}
