/*
 * Drives the query, result and main windows together with simulated clicks and keys, and checks
 * tables, captions, messages and files on disk. The Query fixture lists a folder in the main
 * window, opens the query window over it and offers helpers to type criteria and press buttons.
 * The windows share the main table: a duplicate search sorts it, a filter decides what later drops
 * add to it, and the result window can append to it. Answers to message boxes must be queued
 * before the click or key that raises the box.
 */
#include "apps/catalyx/InfoForm.h"
#include "apps/catalyx/MainForm.h"
#include "apps/catalyx/query/FindForm.h"
#include "apps/catalyx/query/FindOutForm.h"
#include "apps/catalyx/query/QueryTools.h"
#include "apps/catalyx/viewers/PicThumb.h"
#include "apps/catalyx/tests/fixture.h"
#include "apps/catalyx/tests/window_fixture.h"
#include "platform/files.h"
#include "tests/support/own_files.h"
#include "tests/support/text_fit.h"

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

using namespace catalyx;
using namespace catalyx::wintest;
using platform::MsgResult;

namespace {

// A started main window listing data/ (sorted by name), with its query
// windows open; removals go through a recorded trash.
struct Query : Started {
    // Ends with a slash, so a file name can be appended directly.
    std::string data;
    // Both pointers are borrowed from the main window's query tools and must not be deleted here.
    FindForm* find = nullptr;
    FindOutForm* out = nullptr;
    explicit Query(std::initializer_list<std::pair<std::string, std::string>> files)
    {
        data = root() + "data/";
        fs::create_directories(data);
        for (const auto& [name, bytes] : files)
            write(data + name, bytes);
        // Deletes for real inside the test's own folder, so no file reaches the desktop's trash;
        // the result tells the window whether the file is gone.
        window.hooks().toTrash = [](const std::string& p) { return fs::remove(p); };
        // Without files the folder is not dropped at all, which leaves an empty main table for the
        // tests that need one.
        if (files.size() > 0) {
            dropFolder(window, data);
            clickHeader(window, 1);
        }
        // Forgets messages from the setup, so said() starts with what the test itself causes.
        dialogs.clear();
        find = &queryTools(window).findForm();
        out = &queryTools(window).resultWindow();
        // Comes after the folder is listed, because opening the query lays its labels over the
        // main table's columns.
        window.hooks().openQuery();
    }
    void type(int row, const QString& text)
    {
        // Typed keys add to what is in the box, so it is emptied first; a blank text therefore
        // just clears the criterion. Box 8 is the first contents row, after the eight attribute
        // rows.
        find->criterionBox(row)->clear();
        QTest::keyClicks(find->criterionBox(row), text);
    }
    // Command1 applies the query, Command2 looks for duplicates, Command3 sets the filter and
    // Command5 clears it.
    void press(const char* name) { QTest::mouseClick(find->button(QString::fromLatin1(name)), Qt::LeftButton); }
    // Messages pile up until dialogs.clear(), so a test sees them in order across several presses.
    QStringList said() const { return dialogs.messageTexts(); }
    std::vector<std::string> resultNames() const
    {
        std::vector<std::string> v;
        for (int r = 1; r <= out->table().rowCount(); ++r)
            v.push_back(out->table().cell(r, out->table().nameColumn()));
        return v;
    }
    std::vector<std::string> mainNames() { return names(window); }
    // The first status panel carries the description of the active filter as its tool tip, blank
    // when there is none.
    std::string tip() const { return window.panel(0)->toolTip().toStdString(); }
};

} // namespace

TEST(QueryWindow, TheQueryCommandLaysOutTheRowsByTheMainColumns)
{
    Query s({{"a.txt", "x"}});
    ASSERT_TRUE(s.find->isVisible());
    EXPECT_EQ(s.find->fieldLabel(0)->text(), "NAME");
    EXPECT_EQ(s.find->fieldLabel(2)->text().trimmed(), "DIRECTORY");
    EXPECT_EQ(s.find->fieldLabel(3)->text(), "");
    // The first row has nothing in front of it to be joined to.
    EXPECT_FALSE(s.find->joinToggle(0)->isVisible());
    EXPECT_EQ(s.find->joinToggle(1)->text(), "OR");
    // Field labels: a left click steps on (wrapping), a right click goes home.
    QTest::mouseClick(s.find->fieldLabel(2), Qt::LeftButton);
    // The main table has three columns, so one step on from the third comes round to the first.
    EXPECT_EQ(s.find->fieldLabel(2)->text(), "NAME");
    QTest::mouseClick(s.find->fieldLabel(2), Qt::RightButton);
    EXPECT_EQ(s.find->fieldLabel(2)->text().trimmed(), "DIRECTORY");
    // Join toggles: OR, AND, OR.
    QTest::mouseClick(s.find->joinToggle(9), Qt::LeftButton);
    // Toggle 9 belongs to the second contents row and starts at OR like the attribute rows.
    EXPECT_EQ(s.find->joinToggle(9)->text(), "AND");
    QTest::mouseClick(s.find->joinToggle(9), Qt::LeftButton);
    EXPECT_EQ(s.find->joinToggle(9)->text(), "OR");
    EXPECT_EQ(testsupport::cutTexts(s.find), QStringList{});
}

TEST(QueryWindow, ApplyQueryFillsTheResultWindowWithItsCaption)
{
    Query s({{"a.txt", "one"}, {"b.doc", "two"}, {"c.TXT", "three"}});
    s.type(0, "txt");
    s.press("Command1");
    ASSERT_TRUE(s.out->isVisible());
    EXPECT_EQ(s.out->windowTitle(), "Query result:  NAME=*TXT* ( 2 files)");
    EXPECT_EQ(s.resultNames(), (std::vector<std::string>{"a.txt", "c.TXT"}));
    // Column 0 holds the extension key, which is kept for the table's own use and not shown.
    EXPECT_TRUE(s.out->tableView()->isColumnHidden(0));
    EXPECT_TRUE(s.said().isEmpty());

    // Contents only: the caption starts with the contents description.
    s.type(0, "");
    s.type(8, "three");
    s.press("Command1");
    EXPECT_EQ(s.out->windowTitle(), "Query result:  =*THREE* ( 1 files)");

    s.type(8, "");
    s.type(0, "zzz");
    s.press("Command1");
    s.type(0, "");
    s.press("Command1");
    // The two successful queries above added no message, so the list holds just the refusals, in
    // the order they were caused.
    EXPECT_EQ(s.said(), (QStringList{"Match not found", "Enter criteria first"}));
}

TEST(ResultWindow, EachActivationTakesTheMainTablesLook)
{
    Query s({{"a.txt", "one"}, {"b.txt", "two"}});
    s.type(0, "txt");
    s.press("Command1");
    ASSERT_TRUE(s.out->isVisible());

    // The main table changes its look while the result window stays open.
    QFont font = s.window.tableView()->font();
    font.setPointSizeF(font.pointSizeF() + 3);
    s.window.tableView()->setFont(font);
    s.window.tableView()->setShowGrid(!s.window.tableView()->showGrid());
    s.window.tableModel()->setSelectionColours(QColor(10, 120, 30), QColor(250, 240, 0));
    EXPECT_NE(s.out->tableView()->font(), font) << "no activation yet";

    // Activation has to leave the result window before it can come back; the look is copied on the
    // way in.
    QApplication::setActiveWindow(&s.window);
    QApplication::setActiveWindow(s.out);
    ASSERT_TRUE(s.out->isActiveWindow());
    EXPECT_EQ(s.out->tableView()->font(), font);
    EXPECT_EQ(s.out->tableView()->showGrid(), s.window.tableView()->showGrid());
    auto* model = qobject_cast<FileTableModel*>(s.out->tableView()->model());
    // Fatal, because the colours are read through this pointer next.
    ASSERT_NE(model, nullptr);
    EXPECT_EQ(model->selectionBack(), QColor(10, 120, 30));
    EXPECT_EQ(model->selectionFore(), QColor(250, 240, 0));
}

TEST(ResultWindow, F1ShowsTheFilePropertiesAndKeepsTheRow)
{
    Query s({{"a.txt", "one"}, {"b.txt", "two"}});
    s.type(0, "txt");
    s.press("Command1");
    ASSERT_EQ(s.out->table().rowCount(), 2);
    s.out->setCurrentRow(2);
    // Sent to the table view, which has the focus in normal use. Row 2 is used so that a fall back
    // to the first row would show up.
    QTest::keyClick(s.out->tableView(), Qt::Key_F1);
    InfoForm* info = s.window.infoForm();
    ASSERT_TRUE(info->isVisible());
    EXPECT_EQ(info->windowTitle().toStdString(), s.out->table().pathOf(2));
    EXPECT_EQ(info->filePath().toStdString(), s.out->table().pathOf(2));
    EXPECT_EQ(s.out->currentRow(), 2);
    info->hide();
}

TEST(QueryWindow, NothingToQueryAndAFieldTheTableLacks)
{
    Query empty{};
    empty.type(0, "a");
    empty.press("Command1");
    EXPECT_EQ(empty.said(), QStringList{"Nothing to query"});
    // A refused query must not bring up an empty result window.
    EXPECT_FALSE(empty.out->isVisible());

    Query s({{"a.txt", "x"}});
    // Label clicks step through the main table's columns, so a label that the table lacks is put
    // in through rows() and setRows().
    QueryRows rows = s.find->rows();
    rows.attributes[3].field = "TYPE";
    rows.attributes[3].text = "doc";
    s.find->setRows(rows);
    s.press("Command1");
    EXPECT_EQ(s.said(), QStringList{"Query field:\nTYPE\nnot in table"});
}

TEST(QueryWindow, FindDuplicatesKeepsTheMainSelectionOnItsFiles)
{
    // The sizes are 4, 6, 4 and 1 bytes. Sorted ascending that gives d, a, c, b, so a.txt and
    // c.txt become neighbours and b.txt moves from row 2 to row 4.
    Query s({{"a.txt", "same"}, {"b.txt", "other!"}, {"c.txt", "same"}, {"d.txt", "x"}});
    // Select b.txt in the main table, then look for equal sizes.
    clickRow(s.window, 2);
    ASSERT_EQ(s.window.table().selectedRows(), std::vector<int>{2});
    // A mark in the SIZE box; in a duplicate search it names the key column and is not a text to
    // match.
    s.type(1, "x");
    s.press("Command2");
    ASSERT_TRUE(s.out->isVisible());
    EXPECT_EQ(s.out->windowTitle(), "Query result:  1 Duplicate Files");
    EXPECT_EQ(s.resultNames(), (std::vector<std::string>{"a.txt", "c.txt"}));
    // The main table is sorted by size now; its selection is still b.txt.
    EXPECT_EQ(s.mainNames(), (std::vector<std::string>{"d.txt", "a.txt", "c.txt", "b.txt"}));
    // The selection is checked by the name in the selected row, since its row number has changed.
    const auto sel = s.window.table().selectedRows();
    ASSERT_EQ(sel.size(), 1u);
    EXPECT_EQ(s.window.table().cell(sel[0], 1), "b.txt");

    s.type(1, "");
    s.press("Command2");
    s.type(0, "X");
    QueryRows rows = s.find->rows();
    rows.attributes[0].field = ""; // X on a blank label is passed over
    s.find->setRows(rows);
    s.press("Command2");
    EXPECT_EQ(s.said(), (QStringList{"Select one field to search for duplicates",
                                     "Select one field to search for duplicates"}));
}

TEST(ResultWindow, SortsAndDeletionsLeaveTheSelectionOnItsFiles)
{
    Query s({{"a.txt", "1"}, {"b.txt", "22"}, {"c.txt", "333"}, {"d.txt", "4444"}});
    s.type(0, "txt");
    s.press("Command1");
    FindOutForm& o = *s.out;
    // Table rows count from 1 and model rows from 0. Column 1 is clicked because column 0 is
    // hidden and has no rectangle to hit.
    auto clickResultRow = [&](int row, Qt::KeyboardModifiers mods = {}) {
        QTableView* v = o.tableView();
        QTest::mouseClick(v->viewport(), Qt::LeftButton, mods, v->visualRect(v->model()->index(row - 1, 1)).center());
    };
    clickResultRow(2);
    clickResultRow(4, Qt::ControlModifier);
    auto selectedNames = [&] {
        std::vector<std::string> v;
        for (int r : o.table().selectedRows())
            v.push_back(o.table().cell(r, 1));
        // Sorted so that the comparison does not depend on how the table is ordered at the moment.
        std::sort(v.begin(), v.end());
        return v;
    };
    EXPECT_EQ(selectedNames(), (std::vector<std::string>{"b.txt", "d.txt"}));
    // A header click clears the selection and sorts (descending on the second).
    QHeaderView* h = o.tableView()->horizontalHeader();
    // Five pixels in from the left edge of the NAME section, at half the header's height.
    const QPoint at(h->sectionViewportPosition(1) + 5, h->height() / 2);
    QTest::mouseClick(h->viewport(), Qt::LeftButton, {}, at);
    EXPECT_EQ(selectedNames(), std::vector<std::string>{});
    QTest::mouseClick(h->viewport(), Qt::LeftButton, {}, at);
    EXPECT_EQ(o.table().cell(1, 1), "d.txt");
    EXPECT_EQ(s.window.panel(2)->text().toStdString(), s.data + "d.txt") << "the current row's file in the status bar";
    // The order is now d, c, b, a, so rows 1 and 3 are d.txt and b.txt, on either side of the file
    // about to be deleted.
    clickResultRow(1);
    clickResultRow(3, Qt::ControlModifier);
    EXPECT_EQ(selectedNames(), (std::vector<std::string>{"b.txt", "d.txt"}));

    // Deleting c.txt (row 2 now) through the emptied name: the others keep theirs.
    o.setCurrentRow(2);
    ASSERT_EQ(o.table().cell(2, 1), "c.txt");
    o.startCellEdit();
    o.cellEditor()->clear();
    // Return raises the question from within the key click, so the answer must be waiting already.
    s.dialogs.answerMessage(MsgResult::Yes);
    QTest::keyClick(o.cellEditor(), Qt::Key_Return);
    EXPECT_FALSE(fs::exists(s.data + "c.txt"));
    EXPECT_EQ(s.resultNames(), (std::vector<std::string>{"d.txt", "b.txt", "a.txt"}));
    EXPECT_EQ(selectedNames(), (std::vector<std::string>{"b.txt", "d.txt"}));
    EXPECT_TRUE(s.said()[0].startsWith("Delete file ?"));
}

TEST(ResultWindow, TheNameEditorRenamesButNeverOverAnotherFile)
{
    Query s({{"a.txt", "1"}, {"b.txt", "22"}});
    s.type(0, "txt");
    s.press("Command1");
    FindOutForm& o = *s.out;
    // Runs one edit from opening the editor to Return; the editor must close whether the rename
    // succeeds or is refused.
    auto rename = [&](int row, const QString& to) {
        o.setCurrentRow(row);
        o.startCellEdit();
        EXPECT_TRUE(o.cellEditor()->isVisible());
        o.cellEditor()->setText(to);
        QTest::keyClick(o.cellEditor(), Qt::Key_Return);
        EXPECT_FALSE(o.cellEditor()->isVisible());
    };
    rename(1, QStringLiteral("x.txt"));
    EXPECT_TRUE(fs::exists(s.data + "x.txt"));
    EXPECT_FALSE(fs::exists(s.data + "a.txt"));
    // The renamed file keeps its row: the table is not sorted again after an edit.
    EXPECT_EQ(s.resultNames(), (std::vector<std::string>{"x.txt", "b.txt"}));
    EXPECT_TRUE(s.said().isEmpty());

    // Onto an existing name or into another folder: the message, both files kept.
    for (const QString& to : {QStringLiteral("b.txt"), QStringLiteral("../x.txt")}) {
        s.dialogs.clear();
        rename(1, to);
        EXPECT_EQ(s.said(), QStringList{"Error renaming file to\n" + to});
        // The contents "1" and "22" tell the two files apart, so an overwrite would show even
        // though both names still exist.
        EXPECT_EQ(platform::readBytes(s.data + "x.txt").value_or(""), "1");
        EXPECT_EQ(platform::readBytes(s.data + "b.txt").value_or(""), "22");
        EXPECT_EQ(s.resultNames(), (std::vector<std::string>{"x.txt", "b.txt"}));
    }

    // Escape puts the old name back.
    o.setCurrentRow(2);
    o.startCellEdit();
    // The new text is in the editor before Escape, so the check covers dropping a changed name and
    // not just closing an untouched one.
    o.cellEditor()->setText(QStringLiteral("y.txt"));
    QTest::keyClick(o.cellEditor(), Qt::Key_Escape);
    EXPECT_EQ(s.resultNames(), (std::vector<std::string>{"x.txt", "b.txt"}));
    EXPECT_TRUE(fs::exists(s.data + "b.txt"));
}

TEST(ResultWindow, ACutCellShowsWholeInTheToolTip)
{
    Query s({{"a_rather_long_file_name_for_a_narrow_column.txt", "1"}, {"b.txt", "22"}});
    s.type(0, "txt");
    s.press("Command1");
    QTableView* v = s.out->tableView();
    // Far too narrow for the long name; the 600 set later is wide enough to show it whole.
    v->setColumnWidth(1, 40);
    auto moveOver = [&](int row) {
        const QPointF at = v->visualRect(v->model()->index(row - 1, 1)).center();
        // The move is sent straight to the viewport, so the test does not depend on the real
        // pointer. sendEvent handles it at once and does not take ownership, which is why a local
        // object will do.
        QMouseEvent move(QEvent::MouseMove, at, v->viewport()->mapToGlobal(at), Qt::NoButton, Qt::NoButton,
                         Qt::NoModifier);
        QApplication::sendEvent(v->viewport(), &move);
    };
    moveOver(1);
    EXPECT_EQ(v->toolTip(), "a_rather_long_file_name_for_a_narrow_column.txt");
    EXPECT_EQ(s.window.panel(2)->text().toStdString(), s.data + "a_rather_long_file_name_for_a_narrow_column.txt");
    v->setColumnWidth(1, 600);
    moveOver(1);
    // The tip left by the narrow column has to be cleared once the name fits, or it would stay on
    // the view.
    EXPECT_EQ(v->toolTip(), "");
}

TEST(ResultWindow, CommandsOnAnEmptyTableAndCopiesToTheMainTable)
{
    Query s({{"a.txt", "1"}, {"b.txt", "2"}});
    FindOutForm& o = *s.out;
    // The table is changed between beginFill and endFill. It gets columns and no rows, the state
    // in which each of the three commands below must refuse with its own message.
    o.beginFill();
    o.table().setColumns(s.window.table().columns());
    o.endFill();
    o.action("Zipx")->trigger();
    o.action("CopySelx")->trigger();
    o.action("htmlx")->trigger();
    EXPECT_EQ(s.said(), (QStringList{"Nothing to zip", "Nothing to copy", "Nothing to save"}));

    s.type(0, "a");
    s.press("Command1");
    o.action("selecx")->trigger();
    EXPECT_EQ(s.window.table().rowCount(), 2) << "no row selected: nothing appended";
    o.action("allx")->trigger();
    // Rows are appended without a look for files already listed, so a.txt stands in the main table
    // twice.
    EXPECT_EQ(s.mainNames(), (std::vector<std::string>{"a.txt", "b.txt", "a.txt"}));
}

// The result window's Picture Thumbnails fills the thumbnails window the
// main window's command opened, not a second one.
TEST(ResultWindow, PictureThumbnailsFillTheMainWindowsThumbnailsWindow)
{
    Query s({{"a.bmp", "not a picture"}, {"b.gif", "nor this"}, {"c.txt", "text"}});
    // Looks through the application's top-level windows, so a second thumbnails window would be
    // found whoever opened it.
    const auto shownThumbs = [] {
        std::vector<PicThumb*> v;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* t = qobject_cast<PicThumb*>(w); t && t->isVisible())
                v.push_back(t);
        return v;
    };
    s.window.action(QStringLiteral("Thumbnails"))->trigger();
    const std::vector<PicThumb*> fromMain = shownThumbs();
    ASSERT_EQ(fromMain.size(), 1u);
    // The files hold no image data, yet two frames appear: the .bmp and .gif files are taken by
    // their extension and c.txt is left out.
    EXPECT_EQ(fromMain[0]->frames().size(), 2u);

    // The dot matters: the pattern *A.* takes a.bmp alone.
    s.type(0, "a.");
    s.press("Command1");
    s.out->action("picthumbx")->trigger();
    // Compares pointers, so a new window in place of the old one would fail too.
    EXPECT_EQ(shownThumbs(), fromMain);
    ASSERT_EQ(fromMain[0]->frames().size(), 1u);
    EXPECT_EQ(fromMain[0]->frames()[0]->path().toStdString(), s.data + "a.bmp");
    // A window left open would be counted by any later scan of the top-level windows.
    fromMain[0]->close();
}

TEST(QueryFilter, SetAndClearFilterDriveTheIndicatorAndTheAdds)
{
    Query s{};
    // Written after the setup, so the main table is still empty when the filter is set.
    write(s.data + "keep.txt", "x");
    write(s.data + "skip.doc", "x");
    s.type(0, "txt");
    s.press("Command3");
    EXPECT_TRUE(s.said().isEmpty()) << "an empty table is not asked about";
    EXPECT_EQ(s.tip(), " NAME=*TXT*");
    EXPECT_EQ(s.window.filter().attributes.size(), 1u);
    dropFolder(s.window, s.data);
    EXPECT_EQ(s.mainNames(), std::vector<std::string>{"keep.txt"});

    // With rows in the table: No keeps table and filter, Yes clears the table.
    s.type(0, "");
    s.type(8, "x");
    // The table now holds a row, so setting a filter asks first. The answer No must leave the rows
    // and the old filter together, or the table would no longer fit its filter.
    s.dialogs.answerMessage(MsgResult::No);
    s.press("Command3");
    EXPECT_EQ(s.window.table().rowCount(), 1);
    EXPECT_EQ(s.tip(), " NAME=*TXT*");
    s.dialogs.answerMessage(MsgResult::Yes);
    s.press("Command3");
    EXPECT_EQ(s.window.table().rowCount(), 0);
    EXPECT_EQ(s.tip(), "<FILE CONTAINS:>  =*X*");
    // The new filter replaces the old one and does not add to it: the NAME criterion is gone.
    EXPECT_TRUE(s.window.filter().attributes.empty());

    s.press("Command5");
    EXPECT_EQ(s.tip(), "");
    EXPECT_FALSE(s.window.filter().any());
    dropFolder(s.window, s.data);
    // With the filter cleared the same drop takes both files, including the one it skipped before.
    EXPECT_EQ(s.window.table().rowCount(), 2);

    s.type(8, "");
    s.dialogs.clear();
    s.press("Command3");
    EXPECT_EQ(s.said(), QStringList{"Enter criteria first"});
}

TEST(QueryFilter, TheArchiveOptionAndItsFilterEndOnActivation)
{
    Query s{};
    QCheckBox* option = s.find->archiveOption();
    QTest::mouseClick(option, Qt::LeftButton);
    // The tick is taken back because there is no NAME text to search the archives for.
    EXPECT_FALSE(option->isChecked());
    EXPECT_EQ(s.said(), QStringList{"Specify ZIPPED files name criteria first"});

    s.type(0, "readme");
    QTest::mouseClick(option, Qt::LeftButton);
    ASSERT_TRUE(option->isChecked());
    s.press("Command3");
    EXPECT_EQ(s.tip(), "ZIPPED files filter: NAME= *README*");
    EXPECT_EQ(s.window.filter().ArchiveNameFilter, "*README*");
    write(s.data + "pack.zip", catalyx::testing::storedZip("docs/ReadMe.txt", "hi"));
    write(s.data + "other.zip", catalyx::testing::storedZip("a.txt", "hi"));
    write(s.data + "readme.txt", "plain");
    dropFolder(s.window, s.data);
    // pack.zip is taken for the entry inside it. readme.txt has the fitting name but is no
    // archive, so the filter leaves it out.
    EXPECT_EQ(s.mainNames(), std::vector<std::string>{"pack.zip"});

    // The next activation unticks the option; the filter and its picture go.
    s.find->activated();
    EXPECT_FALSE(option->isChecked());
    EXPECT_EQ(s.window.filter().ArchiveNameFilter, "");
    EXPECT_EQ(s.tip(), "");
    EXPECT_EQ(s.find->windowTitle(), "Query");
}

TEST(QueryWindow, ApplyQueryOverArchiveNames)
{
    Query s({{"pack.zip", catalyx::testing::storedZip("docs/readme.txt", "hi")},
             {"other.zip", catalyx::testing::storedZip("a.txt", "hi")},
             {"readme.txt", "plain"}});
    s.type(0, "readme");
    QTest::mouseClick(s.find->archiveOption(), Qt::LeftButton);
    s.press("Command1");
    EXPECT_EQ(s.resultNames(), std::vector<std::string>{"pack.zip"});
    // The caption shows the ordinary NAME description even though entry names inside the archives
    // were searched.
    EXPECT_EQ(s.out->windowTitle(), "Query result:  NAME=*README* ( 1 files)");
}

TEST(SavedQueryMenu, SaveNextPreviousAndDelete)
{
    Query s({{"a.txt", "x"}});
    const std::string file = s.find->savedQueriesPath();
    s.find->action("Saveq")->trigger();
    EXPECT_EQ(s.said(), QStringList{"Enter criteria first"});
    // A refused save must not leave an empty file behind.
    EXPECT_FALSE(fs::exists(file));

    s.type(0, "one");
    s.find->action("Saveq")->trigger();
    EXPECT_EQ(s.find->windowTitle(), "Query 1 of 1");
    // The quotes are there for the trip through the file, where texts are themselves stored in
    // quotes; they must come back unchanged further down.
    s.type(0, "two \"quoted\"");
    s.find->action("Saveq")->trigger();
    EXPECT_EQ(s.find->windowTitle(), "Query 2 of 2");
    // Reads the file afresh, so the count comes from the disk and not from the window's memory.
    EXPECT_EQ(SavedQueriesFile(file).count(), 2);

    // Activation: none in use; Delete then changes nothing.
    s.find->activated();
    s.dialogs.clear();
    const auto before = platform::readBytes(file);
    s.find->action("Deleteq")->trigger();
    EXPECT_EQ(s.said().size(), 1);
    EXPECT_EQ(platform::readBytes(file), before);
    EXPECT_EQ(s.find->savedCount(), 2);

    // With no record in use, Previous starts from the last one; Next then wraps from record 2 to
    // record 1.
    s.find->action("Previousx")->trigger();
    EXPECT_EQ(s.find->windowTitle(), "Query 2 of 2");
    EXPECT_EQ(s.find->criterionBox(0)->text(), "two \"quoted\"");
    s.find->action("readq")->trigger();
    EXPECT_EQ(s.find->windowTitle(), "Query 1 of 2");
    EXPECT_EQ(s.find->criterionBox(0)->text(), "one");

    s.find->action("Deleteq")->trigger();
    // The record that followed the deleted one takes its number and is shown in its place.
    EXPECT_EQ(s.find->windowTitle(), "Query 1 of 1");
    EXPECT_EQ(s.find->criterionBox(0)->text(), "two \"quoted\"");
    // Deleting the last record removes the file, blanks the boxes and disables Next, since there
    // is nothing left to step to.
    s.find->action("Deleteq")->trigger();
    EXPECT_FALSE(fs::exists(file));
    EXPECT_EQ(s.find->windowTitle(), "Query");
    EXPECT_EQ(s.find->criterionBox(0)->text(), "");
    EXPECT_FALSE(s.find->action("readq")->isEnabled());
}

TEST(QueryFilter, SetFilterLaysTheTableOutByTheLoadedQueryColumns)
{
    Query s({{"a.txt", "x"}});
    // A record written by hand with two columns, NAME 2000 wide and TYPE, and one criterion. They
    // differ from the main table's three columns, so the layout below can come from nowhere but
    // this record.
    write(s.find->savedQueriesPath(), "# 1\r\n 2 \r\nNAME,-1 , 1 , 2000 \r\nTYPE,19 , 2 , 1500 \r\n"
                                      "\"\",\"NAME\",\"txt\"\r\n");
    s.find->activated();
    s.find->action("readq")->trigger();
    EXPECT_EQ(s.find->windowTitle(), "Query 1 of 1");
    EXPECT_EQ(s.find->criterionBox(0)->text(), "txt");
    // Clearing the criteria turns the caption to a new query, but the columns loaded with the
    // record stay and are used by the filter.
    s.find->clearAttributeSettings();
    EXPECT_EQ(s.find->windowTitle(), "New query");
    s.type(0, "txt");
    // a.txt is in the main table, so the filter asks before it clears the rows.
    s.dialogs.answerMessage(MsgResult::Yes);
    s.press("Command3");
    ASSERT_EQ(s.window.table().columnCount(), 2);
    EXPECT_EQ(s.window.table().column(2).name, "TYPE");
    EXPECT_EQ(s.window.table().column(1).width, 2000);
    EXPECT_EQ(s.window.table().rowCount(), 0);
    EXPECT_EQ(s.tip(), " NAME=*TXT*");
}

TEST(SavedQueryMenu, ComingBackFromItsOwnMenuIsNoNewActivation)
{
    Query s({{"a.txt", "x"}});
    for (const char* text : {"one", "two", "three"}) {
        s.type(0, QString::fromLatin1(text));
        s.find->action("Saveq")->trigger();
    }
    // The activation moves as the window system moves it (none: it went to
    // a menu's own window).
    auto activate = [](QWidget* w) {
        QApplication::setActiveWindow(w);
        return w == nullptr || w->isActiveWindow();
    };
    s.find->show();
    ASSERT_TRUE(activate(s.find));
    // Saving left record 3 in use; a fresh activation forgets that, so two steps of Next arrive at
    // record 2.
    s.find->activated();
    s.find->action("readq")->trigger();
    s.find->action("readq")->trigger();
    ASSERT_EQ(s.find->windowTitle(), "Query 2 of 3");

    // The window's own menu takes the activation and gives it back.
    auto* menu = qobject_cast<QMenu*>(s.find->action("readq")->parent());
    ASSERT_NE(menu, nullptr);
    menu->popup(s.find->mapToGlobal(QPoint(10, 10)));
    // Imitates the menu's own window taking the activation while the menu is open. The form
    // becomes inactive, but its open menu marks this as a short absence.
    ASSERT_TRUE(activate(nullptr));
    EXPECT_FALSE(s.find->isActiveWindow());
    menu->close();
    ASSERT_TRUE(activate(s.find));
    EXPECT_EQ(s.find->windowTitle(), "Query 2 of 3") << "the caption keeps its record";
    s.find->action("readq")->trigger();
    EXPECT_EQ(s.find->windowTitle(), "Query 3 of 3") << "Next steps on";

    // Another window in between is a new activation: Next starts over.
    ASSERT_TRUE(activate(&s.window));
    ASSERT_TRUE(activate(s.find));
    EXPECT_EQ(s.find->windowTitle(), "Query");
    s.find->action("readq")->trigger();
    EXPECT_EQ(s.find->windowTitle(), "Query 1 of 3");
}

TEST(SavedQueryMenu, ADamagedSavedQueriesFileIsKeptAsideWithItsGoodRecordsKept)
{
    Query s({{"a.txt", "x"}});
    const std::string file = s.find->savedQueriesPath();
    s.type(0, "one");
    s.find->action("Saveq")->trigger();
    // The bytes of a file with one sound record serve as the reference for what must remain after
    // the repair.
    const std::string good = *platform::readBytes(file);
    const std::string damaged = good + "# 2\r\n\x01\x02\x03 garbage\r\n";
    write(file, damaged);
    // Clears earlier messages so that exactly one notice is counted for the activation.
    s.dialogs.clear();
    s.find->activated();
    const QStringList told = s.said();
    ASSERT_EQ(told.size(), 1) << told.join("|").toStdString();
    EXPECT_TRUE(told[0].contains("Catalyx.txt.damaged")) << told[0].toStdString();
    EXPECT_EQ(platform::readBytes(file + ".damaged"), damaged) << "kept byte for byte";
    EXPECT_EQ(platform::readBytes(file), good) << "the good record stays in use";
    EXPECT_EQ(s.find->savedCount(), 1);

    // Garbage in a read-only file: it is set aside, not written over.
    const std::string garbage = "\x7f" "ELF\x01\x02 not queries";
    write(file, garbage);
    testsupport::makeReadOnly(file);
    s.dialogs.clear();
    s.find->activated();
    EXPECT_EQ(s.said().size(), 1);
    // The name .damaged is taken by the first case, so a number is added and the earlier copy
    // survives.
    EXPECT_EQ(platform::readBytes(file + ".damaged.2"), garbage);
    // With no good record to keep, the file is moved away and no new one is written in its place.
    EXPECT_FALSE(fs::exists(file));
    EXPECT_EQ(s.find->savedCount(), 0);
}

TEST(SavedQueryMenu, AReadOnlySavedQueriesFileIsLeftAsItIs)
{
    Query s({{"a.txt", "x"}});
    const std::string file = s.find->savedQueriesPath();
    s.type(0, "one");
    s.find->action("Saveq")->trigger();
    // Taken before the file is locked; the last check compares against it to show that neither the
    // refused save nor the refused delete changed a byte.
    const std::string good = *platform::readBytes(file);
    testsupport::makeReadOnly(file);
    s.dialogs.clear();
    s.type(0, "two");
    s.find->action("Saveq")->trigger();
    ASSERT_EQ(s.said().size(), 1);
    EXPECT_TRUE(s.said()[0].endsWith("the file is read-only")) << s.said()[0].toStdString();
    // Activation and Next bring the single stored record into use, which Delete needs in order to
    // have something to remove.
    s.find->activated();
    s.find->action("readq")->trigger();
    s.dialogs.clear();
    s.find->action("Deleteq")->trigger();
    ASSERT_EQ(s.said().size(), 1) << "deleting the last record does not remove a read-only file";
    EXPECT_TRUE(s.said()[0].endsWith("the file is read-only")) << s.said()[0].toStdString();
    EXPECT_EQ(platform::readBytes(file), good);
}
