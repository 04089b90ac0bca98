#include "apps/catalyx/ColumnCommands.h"
#include "apps/catalyx/InfoForm.h"
#include "apps/catalyx/ListerMenus.h"
#include "apps/catalyx/MainForm.h"
#include "apps/catalyx/RowCommands.h"
#include "apps/catalyx/ColumnInsertWindow.h"
#include "apps/catalyx/FileAttributesWindow.h"
#include "apps/catalyx/CalendarWindow.h"
#include "apps/catalyx/OptionsForm.h"
#include "apps/catalyx/engine/file_actions.h"
#include "apps/catalyx/tests/fixture.h"
#include "apps/catalyx/tools/SizeSumForm.h"
#include "apps/catalyx/tools/ToolCommands.h"
#include "apps/catalyx/tests/window_fixture.h"
#include "platform/qt_text.h"
#include "platform/shell.h"
#include "platform/sound.h"
#include "platform/text.h"
#include "tests/support/byte_names.h"
#include "tests/support/modifier_keys.h"
#include "tests/support/text_fit.h"

#include <cerrno>
#include <QCheckBox>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QStackedWidget>
#include <QTableWidget>
#include <QTest>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>

using namespace catalyx;
using namespace catalyx::wintest;
using platform::MsgResult;

namespace {

// A started window listing the files of data/, sorted by name; removals
// to the trash are recorded (and done plainly) unless `trashWorks` is off.
struct Listed : ListedData {
    // Paths in the order they were handed to the wastebasket, failed tries included, so a path may
    // stand here twice.
    std::vector<std::string> trashed;
    bool trashWorks = true;
    // The base class makes the files and the window first. The hook is set in the body, once the
    // members it uses exist. It captures this, so a Listed must stay where it was built and not be
    // copied or moved.
    explicit Listed(const std::vector<std::string>& files) : ListedData(withContents(files))
    {
        window.hooks().toTrash = [this](const std::string& p) {
            trashed.push_back(p);
            // With trashWorks off the && stops before fs::remove, so the file stays on disk while
            // the path is already recorded.
            return trashWorks && fs::remove(p);
        };
        // One click on the first column's header gives the name order that the row numbers in the
        // tests rely on. The clear after it lets said() start empty, whatever the setup asked or
        // reported.
        clickHeader(window, 1);
        dialogs.clear();
    }
    static std::vector<std::pair<std::string, std::string>> withContents(const std::vector<std::string>& files)
    {
        // Every file gets contents made from its own name, so a test can tell whether a file was
        // overwritten by another: c.txt holds "contents of c.txt".
        std::vector<std::pair<std::string, std::string>> out;
        for (const auto& f : files)
            out.emplace_back(f, "contents of " + f);
        return out;
    }
    QTableView* view() { return window.tableView(); }
    // Sends the key to the table, not to the widget with the focus. Keys meant for an open cell
    // editor have to be sent to the editor itself.
    void key(int k, Qt::KeyboardModifiers mods = {}) { QTest::keyClick(view(), static_cast<Qt::Key>(k), mods); }
    // Rows are counted from 1 here, as in table().cell(), while the model counts from 0:
    // current(2) becomes model row 1. Column numbers are the same in both, so 1 is the first data
    // column. This moves the current cell only; a row is selected by clickRow or Enter.
    void current(int row) { view()->setCurrentIndex(view()->model()->index(row - 1, 1)); }
    QStringList said() const { return dialogs.messageTexts(); }
};

void release(QPushButton* b) { QTest::mouseClick(b, Qt::LeftButton); }

// A ZIP archive of no entries: its end record alone.
const std::string kEmptyZip = std::string("PK\x05\x06", 4) + std::string(18, '\0');

} // namespace

// Follows one editor through four ways of ending an edit. The editor pointer is fetched once and
// used again after each F2, which holds because the window keeps a single editor. A renamed row
// keeps its place and is not sorted again, so b.txt is still row 2 after a.txt has become
// renamed.txt.
TEST(CatalyxEditor, RenameEscapeAndAnExistingName)
{
    Listed s({"a.txt", "b.txt", "c.txt"});
    clickRow(s.window, 1);
    s.key(Qt::Key_F2);
    CellEditor* e = s.window.rows().cellEditor();
    ASSERT_TRUE(e->isVisible());
    EXPECT_EQ(e->text(), "a.txt");
    EXPECT_EQ(e->cursorPosition(), 0);
    // The editor opens with the cursor at position 0 and the old name in it. Without selecting the
    // text first, the typed name would be put in front of the old one instead of replacing it.
    e->selectAll();
    QTest::keyClicks(e, "renamed.txt");
    QTest::keyClick(e, Qt::Key_Return);
    EXPECT_FALSE(e->isVisible());
    EXPECT_TRUE(fs::exists(s.data + "renamed.txt"));
    EXPECT_FALSE(fs::exists(s.data + "a.txt"));
    EXPECT_EQ(s.window.table().cell(1, 1), "renamed.txt");
    EXPECT_TRUE(s.said().isEmpty());

    // A name that exists already: the message, the old file and row stay.
    s.current(2);
    s.key(Qt::Key_F2);
    e->selectAll();
    QTest::keyClicks(e, "c.txt");
    QTest::keyClick(e, Qt::Key_Return);
    ASSERT_EQ(s.said().size(), 1);
    EXPECT_EQ(s.said()[0], "Error renaming file to\nc.txt");
    EXPECT_TRUE(fs::exists(s.data + "b.txt"));
    EXPECT_EQ(s.window.table().cell(2, 1), "b.txt");
    // The contents show that the existing c.txt was not replaced by b.txt, which its mere presence
    // would not tell.
    EXPECT_EQ(platform::readBytes(s.data + "c.txt"), "contents of c.txt");

    // Escape drops the text; no file is touched.
    s.key(Qt::Key_F2);
    QTest::keyClicks(e, "zzz");
    QTest::keyClick(e, Qt::Key_Escape);
    EXPECT_FALSE(e->isVisible());
    EXPECT_EQ(s.window.table().cell(2, 1), "b.txt");
    EXPECT_TRUE(fs::exists(s.data + "b.txt"));

    // Down in the editor applies the edit and moves on a row.
    s.key(Qt::Key_F2);
    e->selectAll();
    QTest::keyClicks(e, "b2.txt");
    QTest::keyClick(e, Qt::Key_Down);
    EXPECT_TRUE(fs::exists(s.data + "b2.txt"));
    // The model index counts from 0, so 2 is the third row: the edit was in row 2 and the Down key
    // went on to row 3.
    EXPECT_EQ(s.view()->currentIndex().row(), 2);
}

// A key pressed in the editor is the editor's: a modifier pressed alone (the
// first half of Shift+B, or Alt, which the table takes as its own) leaves the
// edit open.
TEST(CatalyxEditor, KeysPressedInTheEditorStayInIt)
{
    Listed s({"a.txt", "b.txt"});
    s.current(2);
    s.key(Qt::Key_F2);
    CellEditor* e = s.window.rows().cellEditor();
    ASSERT_TRUE(e->isVisible());
    // The checks sit in the callback so that the editor's state is looked at while the modifier
    // presses are going on, not just once after them.
    testsupport::pressEachModifierAlone(e, [&] {
        EXPECT_TRUE(e->isVisible());
        EXPECT_EQ(e->text(), "b.txt");
    });
    // The new name differs from the old one only in case. The shifted letter has to arrive as a
    // capital, and the rename must not take B.txt and b.txt for the same text and skip the work.
    e->selectAll();
    testsupport::typeShifted(e, 'B');
    QTest::keyClicks(e, ".txt");
    EXPECT_EQ(e->text(), "B.txt");
    QTest::keyClick(e, Qt::Key_Return);
    EXPECT_FALSE(e->isVisible());
    EXPECT_EQ(s.window.table().cell(2, 1), "B.txt");
    EXPECT_TRUE(fs::exists(s.data + "B.txt"));
}

// Tab is no key of the table: it takes the focus on to the next control
// (Shift+Tab to the one before), and the current cell stays where it was.
TEST(CatalyxTable, TabAndShiftTabLeaveTheTableWithItsCurrentCell)
{
    Listed s({"a.txt", "b.txt", "c.txt"});
    // QApplication::focusWidget() gives a widget only while a window of the application is active,
    // so the window is shown, activated and waited for before any focus is checked.
    s.window.show();
    s.window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&s.window));
    // Qt reports Shift+Tab as its own key, Key_Backtab, with the Shift modifier still set, so the
    // second pair names both.
    for (const auto& [key, modifiers] : {std::pair{Qt::Key_Tab, Qt::NoModifier}, std::pair{Qt::Key_Backtab, Qt::ShiftModifier}}) {
        SCOPED_TRACE(key == Qt::Key_Tab ? "Tab" : "Shift+Tab");
        s.current(2);
        // The previous round moved the focus away, so each round sets both the current cell and
        // the focus again.
        s.view()->setFocus(Qt::OtherFocusReason);
        ASSERT_EQ(QApplication::focusWidget(), s.view());
        const QModelIndex before = s.view()->currentIndex();
        s.key(key, modifiers);
        EXPECT_NE(QApplication::focusWidget(), s.view());
        EXPECT_EQ(s.view()->currentIndex(), before);
    }
}

TEST(CatalyxEditor, TheEditorIsMadeOnTheFirstRenameWithTheTableFont)
{
    Listed s({"a.txt", "b.txt"});
    // Searches the window's children anew on each call, so it sees an editor made since the last
    // one. It is used in place of cellEditor() until F2 has been pressed, because other tests use
    // that accessor's result without a rename before it, so calling it is no proof that an editor
    // was there already.
    const auto editors = [&] { return s.window.findChildren<CellEditor*>(); };
    EXPECT_TRUE(editors().empty()) << "not made at start";
    // Keys that close an open editor, and a row click, make none.
    clickRow(s.window, 1);
    for (int k : {Qt::Key_Escape, Qt::Key_Alt})
        s.key(k);
    // Closing and committing are both called with no edit open. They must do nothing at all:
    // neither make an editor nor touch a name.
    s.window.rows().closeCellEditor(false);
    s.window.rows().commitCellEdit();
    EXPECT_TRUE(editors().empty());
    EXPECT_EQ(names(s.window), (std::vector<std::string>{"a.txt", "b.txt"}));

    s.current(1);
    s.key(Qt::Key_F2);
    ASSERT_EQ(editors().size(), 1u);
    CellEditor* e = editors().front();
    EXPECT_EQ(e, s.window.rows().cellEditor());
    EXPECT_TRUE(e->isVisible());
    EXPECT_EQ(e->text(), "a.txt");
    EXPECT_EQ(e->font().family(), s.view()->font().family()) << "the font the profile gave";
    EXPECT_EQ(e->font().pointSizeF(), s.view()->font().pointSizeF());
    QTest::keyClick(e, Qt::Key_Escape);
    EXPECT_FALSE(e->isVisible());
    // The Escape before hid the editor but did not delete it, so the second F2 shows the same
    // object and the count stays at one.
    s.key(Qt::Key_F2);
    EXPECT_EQ(editors().size(), 1u) << "made once";
    EXPECT_TRUE(e->isVisible());
}

// Enter has two meanings, chosen by the row's state: on an unselected row it selects, on a
// selected row it opens the editor. Shift+Enter is tried in between, when a plain Enter would
// already rename, so its check cannot pass merely because the row was unselected.
TEST(CatalyxEditor, EnterSelectsThenRenamesAndShiftEnterNeverRenames)
{
    Listed s({"a.txt", "b.txt", "c.txt"});
    s.current(2);
    s.key(Qt::Key_Return);
    EXPECT_EQ(s.window.table().selectedRows(), std::vector<int>{2});
    EXPECT_FALSE(s.window.rows().cellEditor()->isVisible());
    s.key(Qt::Key_Return, Qt::ShiftModifier);
    EXPECT_FALSE(s.window.rows().cellEditor()->isVisible()) << "Shift+Enter on a selected row";
    s.key(Qt::Key_Return);
    EXPECT_TRUE(s.window.rows().cellEditor()->isVisible()) << "a second Enter on the selected row";
    // Enter with the text unchanged closes it and renames nothing.
    QTest::keyClick(s.window.rows().cellEditor(), Qt::Key_Return);
    EXPECT_FALSE(s.window.rows().cellEditor()->isVisible());
    EXPECT_EQ(names(s.window), (std::vector<std::string>{"a.txt", "b.txt", "c.txt"}));
}

// An emptied name means delete the file. The same row goes through the three outcomes in turn:
// refused, agreed but failed, and agreed and done. Only the last takes the row away, so the first
// two must leave row 1 as it was for the next round.
TEST(CatalyxRows, DeletingThroughTheEditorAsksAndKeepsRowsOfFilesThatStay)
{
    Listed s({"a.txt", "b.txt", "c.txt"});
    s.current(1);
    s.key(Qt::Key_F2);
    s.window.rows().cellEditor()->clear();
    s.dialogs.answerMessage(MsgResult::No);
    QTest::keyClick(s.window.rows().cellEditor(), Qt::Key_Return);
    EXPECT_EQ(s.said().value(0).toStdString(), "Delete file ?\n\n" + s.data + "a.txt");
    EXPECT_EQ(s.window.table().rowCount(), 3);
    EXPECT_TRUE(fs::exists(s.data + "a.txt"));

    s.trashWorks = false;
    s.key(Qt::Key_F2);
    s.window.rows().cellEditor()->clear();
    s.dialogs.answerMessage(MsgResult::Yes);
    QTest::keyClick(s.window.rows().cellEditor(), Qt::Key_Return);
    // Messages are not cleared between rounds, so the error is taken from the end of the list,
    // after both questions.
    EXPECT_EQ(s.said().last().toStdString(), "Error deleting file.\n" + s.data + "a.txt");
    EXPECT_EQ(s.window.table().rowCount(), 3) << "the file stays, so does its row";

    s.trashWorks = true;
    s.key(Qt::Key_F2);
    s.window.rows().cellEditor()->clear();
    s.dialogs.answerMessage(MsgResult::Yes);
    QTest::keyClick(s.window.rows().cellEditor(), Qt::Key_Return);
    EXPECT_EQ(names(s.window), (std::vector<std::string>{"b.txt", "c.txt"}));
    // The failed try of the round before was recorded as well, so trashed holds a.txt twice and
    // the last entry is the one that counts.
    EXPECT_EQ(s.trashed.back(), s.data + "a.txt");
    EXPECT_FALSE(fs::exists(s.data + "a.txt"));
}

TEST(CatalyxRows, DeleteKeyAsksFromTheBottomAndNamesFilesThatStay)
{
    Listed s({"a.txt", "b.txt", "c.txt", "d.txt"});
    // Makes the row current without selecting it. The Delete key works on selected rows, so it
    // only reports that there is nothing to delete.
    s.current(1);
    s.key(Qt::Key_Delete);
    EXPECT_EQ(s.said(), QStringList{"Nothing selected to delete"});
    s.dialogs.clear();

    clickRow(s.window, 1);
    clickRow(s.window, 3, Qt::ShiftModifier);
    // Answers are used in the order they are queued, and the questions come from the lowest row
    // up. So c.txt gets Yes, b.txt gets No and a.txt gets Yes. Going upwards also means that
    // removing a row does not change the numbers of the rows still to be asked about.
    s.dialogs.answerMessage(MsgResult::Yes);
    s.dialogs.answerMessage(MsgResult::No);
    s.dialogs.answerMessage(MsgResult::Yes);
    // Replaces the hook set by Listed, so nothing is recorded in trashed here. a.txt is refused
    // although the user agreed, which is the case the closing report is for; b.txt was declined
    // and must not be named in it.
    s.window.hooks().toTrash = [&](const std::string& p) { return p.ends_with("a.txt") ? false : fs::remove(p); };
    s.key(Qt::Key_Delete);
    const QStringList said = s.said();
    // Three questions and one closing report. The rows left are a.txt, which failed, b.txt, which
    // was declined, and d.txt, which was never selected.
    ASSERT_EQ(said.size(), 4);
    EXPECT_EQ(said[0].toStdString(), "Delete file ?\n\n" + s.data + "c.txt") << "the lowest row first";
    EXPECT_EQ(said[1].toStdString(), "Delete file ?\n\n" + s.data + "b.txt");
    EXPECT_EQ(said[3].toStdString(),
              "These files could not be deleted and stay in the table:\n" + s.data + "a.txt");
    EXPECT_EQ(names(s.window), (std::vector<std::string>{"a.txt", "b.txt", "d.txt"}));
    EXPECT_EQ(s.window.table().selectedCount(), 0);
}

TEST(CatalyxRows, RemoveFromTableAndRemoveAllRows)
{
    Listed s({"1.txt", "2.txt", "3.txt", "4.txt", "5.txt", "6.txt"});
    // The two selected rows do not touch, so taking out row 2 moves the other one from 5 to 4. If
    // the row numbers were not kept in step, 6.txt would go instead of 5.txt.
    clickRow(s.window, 2);
    clickRow(s.window, 5, Qt::ControlModifier);
    s.window.action("RowsRemove")->trigger();
    EXPECT_EQ(names(s.window), (std::vector<std::string>{"1.txt", "3.txt", "4.txt", "6.txt"}));
    EXPECT_EQ(s.window.table().selectedCount(), 0);
    EXPECT_TRUE(fs::exists(s.data + "2.txt")) << "the files stay on disk";

    s.window.action("RowsRemoveAll")->trigger();
    EXPECT_EQ(s.window.table().rowCount(), 0);
    EXPECT_EQ(headerText(s.window, 1), "NAME") << "the sort mark goes";
    EXPECT_EQ(s.view()->toolTip(), "drag a folder from directory tree to this area");
    s.window.action("RowsRemoveAll")->trigger();
    s.window.action("RowsRemove")->trigger();
    // The exact list also proves that the two removals which did find rows said nothing and asked
    // nothing.
    EXPECT_EQ(s.said(), (QStringList{"Nothing to clear", "Nothing to clear"}));
}

// Runs each export twice, once written and once failing, from a table of the texts expected. The
// text export words its failure differently from the other two, so the whole start of the message
// is kept per case.
TEST(CatalyxFiles, EachSaveAsCommandNamesItsFileInTheDialogAndTheReport)
{
    struct Case {
        const char* action;
        const char* title;
        const char* created;     // the report's start after a write
        const char* failedStart; // the message's start when the write fails
    };
    constexpr Case kCases[] = {
        {"TableHtml", "Save table as HTML file", "HTML file created.", "Unable to create HTML file.\nFilename: "},
        {"TableCsv", "Save table to a CommaSeparatedValues (CSV) file", "CSV file created.",
         "Unable to create CSV file.\nFilename: "},
        {"TableText", "Save table as a text (TXT) file", "TEXT file created.", "Error saving to "},
    };
    Listed s({"a.txt", "b.txt"});
    for (const Case& c : kCases) {
        s.dialogs.clear();
        s.dialogs.answerFile(QString::fromStdString(s.root() + "saved_" + c.action));
        s.window.action(c.action)->trigger();
        ASSERT_FALSE(s.dialogs.asked().empty()) << c.action;
        EXPECT_EQ(s.dialogs.asked()[0].file.title, c.title) << c.action;
        // QStringList::value() gives an empty string for a position outside the list, so a missing
        // message fails the check instead of ending the whole run.
        EXPECT_TRUE(s.said().value(s.said().size() - 1).startsWith(c.created)) << c.action;

        s.dialogs.clear();
        s.dialogs.answerFile(QString::fromStdString(s.root() + "failed_" + c.action));
        // The switch works on the platform's atomic writes and not on one window, so it is turned
        // off with nullopt right after the action. Left on, it would make later writes fail too.
        platform::failAtomicWritesAfter(0);
        s.window.action(c.action)->trigger();
        platform::failAtomicWritesAfter(std::nullopt);
        const QString last = s.said().value(s.said().size() - 1);
        EXPECT_TRUE(last.startsWith(c.failedStart)) << c.action << ": " << last.toStdString();
        // The dialog was answered without an extension. Looking for the path as a part of the
        // message lets the check hold whatever extension the command adds.
        EXPECT_TRUE(last.contains(QString::fromStdString(s.root() + "failed_" + c.action))) << c.action;
    }
}

TEST(CatalyxFiles, CsvSaveAndLoadRoundTripWithQuotesAndCommas)
{
    Listed s({"plain.txt", "say \"hi\", twice.txt"});
    // Given without an extension: the export adds .csv, and the report and the later load both use
    // the full name.
    const std::string out = s.root() + "out";
    s.dialogs.answerFile(QString::fromStdString(out));
    s.window.action("TableCsv")->trigger();
    ASSERT_TRUE(fs::exists(out + ".csv"));
    ASSERT_EQ(s.said().size(), 1);
    EXPECT_TRUE(s.said()[0].startsWith("CSV file created.\nFilename:\t" + QString::fromStdString(out) + ".csv\nFilesize:\t"));
    EXPECT_EQ(s.dialogs.asked()[0].file.title, "Save table to a CommaSeparatedValues (CSV) file");
    const auto before = names(s.window);

    s.window.action("RowsRemoveAll")->trigger();
    s.dialogs.clear();
    s.dialogs.answerFile(QString::fromStdString(out + ".csv"));
    s.window.action("TableLoad")->trigger();
    EXPECT_EQ(names(s.window), before);
    EXPECT_EQ(s.window.table().pathOf(2), s.data + "say \"hi\", twice.txt");
    EXPECT_EQ(s.said().value(0).toStdString(), " 2 records loaded from:\n" + out + ".csv");
    EXPECT_EQ(s.dialogs.asked()[0].file.initialFolder.toStdString(), s.root()) << "starts at the last file";
    EXPECT_EQ(s.dialogs.asked()[0].file.fileName, "out.csv");

    // A row whose file went: OK skips it, the rest load.
    fs::remove(s.data + "plain.txt");
    // The table still holds the two rows of the first load. That only one is there afterwards
    // shows that a load replaces the rows and does not add to them.
    s.dialogs.clear();
    s.dialogs.answerFile(QString::fromStdString(out + ".csv"));
    s.dialogs.answerMessage(MsgResult::Ok);
    s.window.action("TableLoad")->trigger();
    EXPECT_EQ(s.said().value(0).toStdString(), s.data + "plain.txt\ndoes not exist\n\nclick OK to ignore and continue, click Cancel to stop");
    EXPECT_EQ(names(s.window), (std::vector<std::string>{"say \"hi\", twice.txt"}));
}

TEST(CatalyxFiles, NamesOutsideWindows1252SurviveCsvAndHtmlExportAndLoad)
{
    // A Cyrillic, a CJK and an accented name, in a folder of Cyrillic letters.
    const std::vector<std::string> world = {"\xD1\x84\xD0\xB0\xD0\xB9\xD0\xBB.txt", "\xE6\x97\xA5\xE6\x9C\xAC.txt",
                                            "caf\xC3\xA9.txt"};
    // The folder's own name is part of the test, so it starts from Started and writes the files
    // itself. Nothing sorts the table here, which is why the names are sorted on both sides before
    // they are compared.
    Started s;
    const std::string data = s.root() + "\xD0\xBF\xD0\xB0\xD0\xBF\xD0\xBA\xD0\xB0/";
    for (const auto& n : world)
        write(data + n, "x");
    dropFolder(s.window, data);
    ASSERT_EQ(s.window.table().rowCount(), 3);
    std::vector<std::string> before = names(s.window);
    std::sort(before.begin(), before.end());

    const std::string csv = s.root() + "world.csv";
    s.dialogs.clear();
    s.dialogs.answerFile(QString::fromStdString(csv));
    s.window.action("TableCsv")->trigger();
    const std::string bytes = platform::readBytes(csv).value_or("");
    EXPECT_EQ(bytes.substr(0, 3), "\xEF\xBB\xBF") << "UTF-8 with its byte-order mark";
    for (const auto& n : world)
        EXPECT_NE(bytes.find(n), std::string::npos) << n;

    const std::string html = s.root() + "world.htm";
    s.dialogs.clear();
    s.dialogs.answerFile(QString::fromStdString(html));
    s.window.action("TableHtml")->trigger();
    const std::string page = platform::readBytes(html).value_or("");
    EXPECT_NE(page.find("charset=utf-8"), std::string::npos);
    // The cell's closing tag and the bracket before the name make this a check of the whole cell
    // text, so a name that was cut or written as character references would not match.
    for (const auto& n : world)
        EXPECT_NE(page.find(">" + n + "</td>"), std::string::npos) << n;

    // Loading the CSV back keeps every row: no "does not exist" question.
    s.window.action("RowsRemoveAll")->trigger();
    s.dialogs.clear();
    s.dialogs.answerFile(QString::fromStdString(csv));
    s.window.action("TableLoad")->trigger();
    // Comparing the whole list proves that no question about a missing file came before the
    // report. Such a question would appear if a path had changed on its way through the file.
    EXPECT_EQ(s.dialogs.messageTexts(), (QStringList{QString::fromStdString(" 3 records loaded from:\n" + csv)}));
    std::vector<std::string> after = names(s.window);
    std::sort(after.begin(), after.end());
    EXPECT_EQ(after, before);
    for (int r = 1; r <= 3; ++r)
        EXPECT_TRUE(fs::exists(s.window.table().pathOf(r))) << s.window.table().pathOf(r);
}

namespace {

// The table saved as a CSV file, emptied, and loaded back from the file.
void saveEmptyAndLoadCsv(Started& s, const std::string& csv)
{
    // Callers clear the dialogs first, so this answer goes to the save. The clear before the load
    // drops the save's report and leaves only what the load says. A failed ASSERT returns from
    // this function alone, so callers wrap the call in ASSERT_NO_FATAL_FAILURE to stop as well.
    s.dialogs.answerFile(QString::fromStdString(csv));
    s.window.action("TableCsv")->trigger();
    ASSERT_TRUE(fs::exists(csv));
    s.window.action("RowsRemoveAll")->trigger();
    s.dialogs.clear();
    s.dialogs.answerFile(QString::fromStdString(csv));
    s.window.action("TableLoad")->trigger();
}

} // namespace

// Names are bytes: a folder named in Latin-1 holding one name for every
// byte from 0x80 up and mixed ones lists, exports to CSV and loads back to
// the same bytes, every row found on disk; its HTML page is valid UTF-8.
TEST(CatalyxFiles, NamesThatAreNotUtf8SurviveCsvExportAndLoad)
{
    const std::vector<std::string> files = testsupport::namesInAnyBytes();
    Started s;
    const std::string data = s.root() + "old caf\xE9/";
    // Declared after the fixture, so it is destroyed before it: the folder goes while the
    // fixture's root is still in place.
    const testsupport::RemovedAtEnd dataGoes{data};
    for (const auto& n : files)
        write(data + n, "x");
    dropFolder(s.window, data);
    ASSERT_EQ(s.window.table().rowCount(), static_cast<int>(files.size()));
    std::vector<std::string> before = names(s.window);
    std::sort(before.begin(), before.end());
    std::vector<std::string> want = files;
    std::sort(want.begin(), want.end());
    EXPECT_EQ(before, want) << "listed with their own bytes";

    const std::string csv = s.root() + "names.csv";
    s.dialogs.clear();
    ASSERT_NO_FATAL_FAILURE(saveEmptyAndLoadCsv(s, csv));
    EXPECT_EQ(s.dialogs.messageTexts(), (QStringList{QString::fromStdString(platform::numberText(static_cast<double>(files.size())) +
                                                            " records loaded from:\n" + csv)}))
        << "no row is missing on disk";
    std::vector<std::string> after = names(s.window);
    std::sort(after.begin(), after.end());
    EXPECT_EQ(after, want);
    for (int r = 1; r <= s.window.table().rowCount(); ++r)
        EXPECT_TRUE(fs::exists(s.window.table().pathOf(r))) << ::testing::PrintToString(s.window.table().pathOf(r));

    const std::string html = s.root() + "names.htm";
    s.dialogs.clear();
    s.dialogs.answerFile(QString::fromStdString(html));
    s.window.action("TableHtml")->trigger();
    // Unlike the CSV file, the page does not keep the raw bytes. A byte such as E9 that is not
    // valid UTF-8 is written as the replacement character, EF BF BD, so the page stays valid from
    // end to end but the name cannot be got back from it.
    const std::string page = platform::readBytes(html).value_or("");
    ASSERT_FALSE(page.empty());
    EXPECT_EQ(platform::validUtf8Length(page), page.size());
    EXPECT_NE(page.find("charset=utf-8"), std::string::npos);
    EXPECT_NE(page.find(">lat1_caf\xEF\xBF\xBD.txt</td>"), std::string::npos);
    EXPECT_NE(page.find("old caf\xEF\xBF\xBD/</td>"), std::string::npos);
}

TEST(CatalyxFiles, LoadReadsRecordsSoANameWithALineEndKeepsEveryRowAfterIt)
{
    // 95 files; the one sorted 70th holds a line end in its name.
    std::vector<std::string> files;
    // The zero in front of numbers below 10 makes the text order the number order: f09 comes
    // before f10. That puts files[69], the name with the line end, in row 70 and f71.txt just
    // after it. A loader that split the file at line ends would break that record in two and lose
    // its place there.
    for (int i = 1; i <= 95; ++i)
        files.push_back((i < 10 ? "f0" : "f") + std::to_string(i) + (i == 70 ? "\nsecond line.txt" : ".txt"));
    Listed s(files);
    ASSERT_EQ(s.window.table().rowCount(), 95);
    ASSERT_EQ(s.window.table().cell(70, 1), files[69]);
    const auto before = names(s.window);
    const std::string csv = s.root() + "all.csv";
    ASSERT_NO_FATAL_FAILURE(saveEmptyAndLoadCsv(s, csv));
    EXPECT_EQ(s.said(), (QStringList{QString::fromStdString(" 95 records loaded from:\n" + csv)}));
    EXPECT_EQ(names(s.window), before);
    EXPECT_EQ(s.window.table().pathOf(70), s.data + files[69]);
    EXPECT_TRUE(fs::exists(s.window.table().pathOf(71)));
}

TEST(CatalyxFiles, ADamagedCsvSaysWhyAndKeepsTheRowsBeforeTheDamage)
{
    Listed s({"a.txt", "b.txt"});
    const std::string header = "NAME,DIRECTORY\r\n";
    const std::string a = "\"a.txt\",\"" + s.data + "\"\r\n";
    const std::string huge = s.root() + "huge.csv";
    write(huge, header);
    // Growing the file this way gives it 300 MB by its size alone, over the limit of 256 MB in the
    // message, without writing that much data.
    fs::resize_file(huge, std::uintmax_t{300} << 20); // sparse: nothing of it is read
    struct Case {
        const char* file;
        std::string bytes; // none: the file is made above
        int rows;          // rows loaded before the damage
        std::string reason;
    };
    const Case kCases[] = {
        {"unclosed.csv", header + a + "\"b.txt\",\"" + s.data + "\r\n", 1, "line 3: a quoted field is not closed"},
        {"short.csv", header + a + "\"b.txt\"\r\n", 1, "record 3 holds 1 of 2 fields"},
        {"huge.csv", {}, 0, "it is too large to load (300 MB, at most 256 MB)"},
        {"empty.csv", std::string(), 0, ""},
        {"missing.csv", {}, 0, "it cannot be read"},
    };
    for (const Case& c : kCases) {
        const std::string path = s.root() + c.file;
        // Empty bytes mean two things in the table: huge.csv and missing.csv must not be written,
        // while empty.csv must exist with no contents. The name tells them apart.
        if (!c.bytes.empty() || std::string(c.file) == "empty.csv")
            write(path, c.bytes);
        s.window.action("RowsRemoveAll")->trigger();
        // After a case that loaded no rows, the removal above answers "Nothing to clear". Clearing
        // here makes the load's own message the first one.
        s.dialogs.clear();
        s.dialogs.answerFile(QString::fromStdString(path));
        s.window.action("TableLoad")->trigger();
        // An empty reason adds no line of its own: for empty.csv the message ends with the path.
        const std::string error = "Error reading file:\n" + path + (c.reason.empty() ? "" : "\n" + c.reason);
        ASSERT_FALSE(s.said().isEmpty()) << c.file;
        EXPECT_EQ(s.said()[0].toStdString(), error) << c.file;
        EXPECT_EQ(s.window.table().rowCount(), c.rows) << c.file;
    }
    EXPECT_EQ(fs::file_size(huge), std::uintmax_t{300} << 20) << "the damaged file is left as it was";
}

TEST(CatalyxFiles, OverwriteQuestionAndAFailedWriteKeepsTheOldFile)
{
    Listed s({"a.txt", "b.txt"});
    s.window.options().OverwriteMode = 0;
    const std::string out = s.root() + "list.htm";
    write(out, "the old page");
    // Answered with .html although the existing file ends in .htm. The export settles on .htm
    // before it looks for an existing file, so the question names list.htm.
    s.dialogs.answerFile(QString::fromStdString(s.root() + "list.html"));
    s.dialogs.answerMessage(MsgResult::No);
    s.window.action("TableHtml")->trigger();
    EXPECT_EQ(s.said().value(0).toStdString(), out + "\nfile already exists, overwrite?");
    EXPECT_EQ(platform::readBytes(out), "the old page");

    s.dialogs.clear();
    s.dialogs.answerFile(QString::fromStdString(out));
    s.dialogs.answerMessage(MsgResult::Yes);
    // The write is allowed to start before it fails. The old page must come through that as well,
    // which needs the new contents to be written elsewhere and put in place only when complete.
    platform::failAtomicWritesAfter(20);
    s.window.action("TableHtml")->trigger();
    platform::failAtomicWritesAfter(std::nullopt);
    // Message 0 is the overwrite question, so the error is message 1. Its last line is built with
    // the platform's own reason for ENOSPC, so this test does not depend on how the system words a
    // full disk.
    EXPECT_EQ(s.said().value(1).toStdString(), "Unable to create HTML file.\nFilename: " + out + "\n" +
                                                   (platform::WriteResult{platform::WriteError::Failed, ENOSPC}.reason()));
    EXPECT_EQ(platform::readBytes(out), "the old page");

    // Version mode writes beside it.
    s.window.options().OverwriteMode = 1;
    s.dialogs.clear();
    s.dialogs.answerFile(QString::fromStdString(out));
    s.dialogs.answerMessage(MsgResult::Yes);
    s.window.action("TableHtml")->trigger();
    EXPECT_EQ(platform::readBytes(out), "the old page");
    EXPECT_TRUE(fs::exists(s.root() + "list;01.htm"));
    // The last file path follows the name really written, with its version number, and not the
    // name chosen in the dialog.
    EXPECT_EQ(s.window.lastFilePath(), s.root() + "list;01.htm");

    // Nothing to save in an empty table.
    s.window.action("RowsRemoveAll")->trigger();
    s.dialogs.clear();
    s.window.action("TableText")->trigger();
    EXPECT_EQ(s.said(), QStringList{"Nothing to save"});
}

TEST(CatalyxFiles, TreeFilesAreWritten)
{
    Listed s({"a.txt"});
    s.dialogs.answerFile(QString::fromStdString(s.root() + "tree"));
    s.window.action("TreeText")->trigger();
    const auto lines = platform::readLines(s.root() + "tree.prn");
    ASSERT_TRUE(lines);
    ASSERT_GE(lines->size(), 4u);
    // rfind with position 0 can only match at the very start, so a result of 0 means that the line
    // begins with this text.
    EXPECT_EQ((*lines)[1].rfind("CATALYX: ", 0), 0u);
    EXPECT_EQ((*lines)[3].rfind("   |_", 0), 0u);
    EXPECT_TRUE(s.said().value(0).startsWith("PRN file created."));
}

TEST(CatalyxProfile, ShowLoadOfADamagedProfileAndSaveAs)
{
    Listed s({"a.txt"});
    s.window.action("ProfileShow")->trigger();
    ASSERT_EQ(s.dialogs.asked().size(), 1u);
    EXPECT_EQ(s.dialogs.asked()[0].title, "Catalyx Options Profile");
    // Every line ends in CR LF, the last one too, so splitting 14 lines gives 15 parts with an
    // empty one at the end.
    const QStringList lines = s.said()[0].split("\r\n");
    ASSERT_EQ(lines.size(), 15) << "14 lines, each ended";
    EXPECT_EQ(lines[1], "Folder Table entries\t= 1");
    EXPECT_EQ(lines[13], "File Size Units\t= bytes");

    auto damaged = DefaultProfileLines(s.root());
    // One entry of an otherwise good profile is replaced by one the reader refuses. Everything
    // before it is readable, so a loader that applied entries as it read them would already have
    // changed the window by then.
    damaged[15] = "0,0,1";
    ASSERT_TRUE(platform::writeLines(s.root() + "bad.pro", damaged));
    s.dialogs.clear();
    s.dialogs.answerFile(QString::fromStdString(s.root() + "bad.pro"));
    s.window.action("ProfileLoad")->trigger();
    EXPECT_EQ(s.said().value(0).toStdString(), "Error reading profile file:\n" + s.root() + "bad.pro");
    EXPECT_EQ(s.window.table().columnCount(), 3);
    EXPECT_EQ(s.window.table().rowCount(), 1) << "nothing of the damaged file was applied";
    // Catalyx.cfg holds the path of the profile in use. A failed load must leave it alone; Save As
    // moves it to the new file, as checked below.
    EXPECT_EQ(*ReadPointerFile(s.root() + "Catalyx.cfg"), s.root() + "Catalyx.pro");

    s.dialogs.clear();
    s.dialogs.answerFile(QString::fromStdString(s.root() + "mine"));
    s.window.action("ProfileSaveAs")->trigger();
    EXPECT_EQ(s.said().value(0).toStdString(), "Profile saved as:\n" + s.root() + "mine.pro");
    EXPECT_EQ(*ReadPointerFile(s.root() + "Catalyx.cfg"), s.root() + "mine.pro");
    // Reads the saved file directly, so a bad save is found here and not mistaken for a fault of
    // the load command that follows.
    ASSERT_TRUE(LoadProfile(s.root() + "mine.pro"));

    s.dialogs.clear();
    s.dialogs.answerFile(QString::fromStdString(s.root() + "mine.pro"));
    s.window.action("ProfileLoad")->trigger();
    EXPECT_EQ(s.said().value(0).toStdString(), "Profile loaded from:\n" + s.root() + "mine.pro");
    EXPECT_EQ(s.window.table().rowCount(), 0) << "the table keeps only its header";
}

TEST(CatalyxOptions, TheSmallFormsAreBuiltWhenFirstOpenedAndThenKept)
{
    Listed s({"a.txt"});
    // None is shown at start, so none is built before the first window.
    EXPECT_EQ(s.window.findChild<OptionsForm*>(), nullptr);
    EXPECT_EQ(s.window.findChild<ColumnInsertWindow*>(), nullptr);
    EXPECT_EQ(s.window.findChild<FileAttributesWindow*>(), nullptr);
    EXPECT_EQ(s.window.findChild<CalendarWindow*>(), nullptr);
    EXPECT_EQ(s.window.findChild<InfoForm*>(), nullptr);

    s.window.action("ProfileSet")->trigger();
    auto* built = s.window.findChild<OptionsForm*>();
    ASSERT_NE(built, nullptr);
    EXPECT_TRUE(built->isVisible());
    EXPECT_EQ(built->parentWidget(), &s.window);
    built->hide();
    s.window.action("ProfileSet")->trigger();
    EXPECT_EQ(s.window.findChildren<OptionsForm*>().size(), 1) << "opened again, the same form";
    EXPECT_TRUE(built->isVisible());
    built->hide();

    // The column form comes with its insert command wired.
    s.window.columns().openColumnWindow(1);
    ColumnInsertWindow* f = s.window.columnInsertWindow();
    ASSERT_TRUE(f->isVisible());
    // The column kind's number serves as its row in the list, so the list has to keep the order of
    // the kinds.
    f->list()->setCurrentRow(TYPE);
    f->after()->click();
    release(f->insertButton());
    EXPECT_EQ(s.window.table().columnCount(), 4);
}

TEST(CatalyxOptions, ApplyCasesAndLongestTexts)
{
    Listed s({"big.bin"});
    // Two times 1048576 bytes is exactly 2 Mb, so the changed cell shows 2 with no rounding. The
    // row still has the size of the short first contents, so the table is emptied and the folder
    // dropped again.
    write(s.data + "big.bin", std::string(2 * 1048576, 'x'));
    s.window.action("RowsRemoveAll")->trigger();
    dropFolder(s.window, s.data);
    s.window.action("ProfileSet")->trigger();
    OptionsForm* o = s.window.optionsForm();
    ASSERT_TRUE(o->isVisible());
    EXPECT_EQ(o->pages()->currentIndex(), 0);
    EXPECT_TRUE(o->radio("Option6")->isChecked());

    o->showPage(1);
    o->radio("LenUnit2")->click();
    release(o->button("Command1"));
    EXPECT_EQ(headerText(s.window, 2), "SIZE Mb");
    EXPECT_EQ(s.window.table().cell(1, 2), "2");
    EXPECT_EQ(s.window.options().SizeUnit, 2);
    // Applied a second time with the same unit. The size has to come from the byte count and not
    // from the cell, or the 2 on show would be divided again. Going back to bytes gives 2097152,
    // so nothing was lost on the way.
    release(o->button("Command1"));
    EXPECT_EQ(s.window.table().cell(1, 2), "2");
    o->radio("LenUnit0")->click();
    release(o->button("Command1"));
    EXPECT_EQ(s.window.table().cell(1, 2), "2097152");

    o->showPage(2);
    o->edit("DefaultPathName")->setText(QString::fromStdString(s.root() + "missing"));
    // The overwrite choice shares a page with the path. A path that does not exist stops the whole
    // page, so OverwriteMode stays 1 although the button was clicked. The choice stays on the form
    // and takes effect with the next, accepted press.
    o->radio("Option10")->click();
    release(o->button("Command2"));
    EXPECT_TRUE(s.said().contains("Default path does not exist"));
    EXPECT_EQ(s.window.options().OverwriteMode, 1) << "left as it was";
    // A path of blanks counts as none given and falls back to the program's own folder instead of
    // being refused.
    o->edit("DefaultPathName")->setText("   ");
    release(o->button("Command2"));
    EXPECT_EQ(s.window.options().DefaultPath, s.root());
    EXPECT_EQ(s.window.options().OverwriteMode, 0);

    o->showPage(3);
    o->check("Check8")->setChecked(false);
    o->check("Check9")->setChecked(true);
    o->check("Check10")->setChecked(false);
    o->edit("Filetypx0")->setText("txt;log");
    release(o->button("Command6"));
    EXPECT_EQ(s.window.options().FolderAttributeMask, 18);
    EXPECT_EQ(s.window.options().FileAttributeMask, 2);
    // The box numbered 0 on the form fills entry 3 of the lists, and the text is stored in
    // capitals.
    EXPECT_EQ(s.window.options().FileTypeLists[3], "TXT;LOG");

    for (int page = 0; page < 4; ++page) {
        // Each page is shown before its texts are measured, since a stacked widget shows one page
        // at a time.
        o->showPage(page);
        EXPECT_THAT(testsupport::cutTexts(o), ::testing::IsEmpty()) << page;
    }
    QTest::keyClick(o, Qt::Key_Escape);
    EXPECT_FALSE(o->isVisible());
}

TEST(CatalyxColumns, InsertAfterFillsAndDeleteRefusesNameColumns)
{
    Listed s({"a.txt", "b.txt"});
    s.window.columns().openColumnWindow(1);
    ColumnInsertWindow* f = s.window.columnInsertWindow();
    ASSERT_TRUE(f->isVisible());
    EXPECT_EQ(f->after()->text(), "After NAME");
    EXPECT_EQ(f->list()->count(), 21);
    release(f->insertButton());
    EXPECT_TRUE(f->isVisible()) << "nothing chosen: nothing happens";
    EXPECT_EQ(s.window.table().columnCount(), 3);

    f->list()->setCurrentRow(TYPE);
    f->after()->click();
    release(f->insertButton());
    EXPECT_FALSE(f->isVisible());
    ASSERT_EQ(s.window.table().columnCount(), 4);
    EXPECT_EQ(headerText(s.window, 2), "TYPE");
    EXPECT_FALSE(s.window.table().cell(1, 2).empty()) << "filled from the file";
    // The new column pushed DIRECTORY one place to the right. A path is put together from the NAME
    // and DIRECTORY cells, so it comes out right only if both are found at their present places.
    EXPECT_EQ(s.window.table().pathOf(2), s.data + "b.txt");

    // Goes from 4 columns to 8, the most the table takes, by inserting at position 1. NAME moves
    // from column 1 to column 5, so the next check also covers a table whose first column is not
    // the name.
    while (s.window.table().columnCount() < 8)
        s.window.columns().insertColumn(1, HIDDEN);
    EXPECT_EQ(s.window.table().pathOf(1), s.data + "a.txt");
    s.window.columns().openColumnWindow(1);
    f->list()->setCurrentRow(SIZE);
    release(f->insertButton());
    EXPECT_EQ(s.said().value(0), "Too many columns");
    EXPECT_TRUE(f->isVisible());
    f->hide();

    s.dialogs.clear();
    // The column is looked up and not written as 1, because a HIDDEN column stands there by now.
    s.window.columns().deleteColumn(s.window.table().nameColumn());
    EXPECT_EQ(s.said().value(0), "Cannot remove NAME or DIRECTORY column");
    s.dialogs.answerMessage(MsgResult::Yes);
    s.window.columns().deleteColumn(1);
    EXPECT_EQ(s.said().value(1), "Remove column: HIDDEN ?");
    EXPECT_EQ(s.window.table().columnCount(), 7);
    EXPECT_EQ(s.window.table().pathOf(2), s.data + "b.txt");
}

TEST(CatalyxCalendar, MonthGridAndChangeOnlyRowsWhoseFilesChanged)
{
    Listed s({"a.txt", "b.txt", "c.txt"});
    s.window.columns().insertColumn(2, LASTWRITETIME);
    clickRow(s.window, 1);
    clickRow(s.window, 2, Qt::ControlModifier);
    // The file goes but its row stays selected. The button still counts 2 files, as it counts
    // selected rows, and the failure shows only when the date is set.
    fs::remove(s.data + "b.txt");
    const std::string before = s.window.table().cell(2, 2);
    s.window.rows().openCalendar(2);
    CalendarWindow* c = s.window.calendarWindow();
    ASSERT_TRUE(c->isVisible());
    EXPECT_EQ(c->changeButton()->text(), " Change dates for 2 files");
    // February 2004 began on a Sunday, and weeks run from Monday in column 0 to Sunday in column
    // 6. So day 1 is at row 0, column 6, days 8, 15 and 22 lie below it, and the leap day 29 is at
    // row 4. The cells before day 1 stay empty.
    c->showMonth(2004, 2);
    EXPECT_EQ(c->grid()->item(0, 6)->text(), " 1");
    EXPECT_EQ(c->grid()->item(4, 6)->text(), " 29");
    EXPECT_EQ(c->grid()->item(0, 0)->text(), "");
    // The calendar covers the years 1900 to 2100. Going a month on from December 2100 wraps round
    // to 1900, and going a month back returns to 2100.
    c->showMonth(2100, 12);
    QTest::keyClick(c->grid(), Qt::Key_PageDown);
    EXPECT_EQ(c->yearBar()->value(), 1900);
    QTest::keyClick(c->grid(), Qt::Key_PageUp);
    EXPECT_EQ(c->yearBar()->value(), 2100);
    c->showMonth(2004, 2);
    c->selectDay(5);
    EXPECT_EQ(c->frame()->title(), " 5 Feb 2004");
    release(c->changeButton());
    EXPECT_FALSE(c->isVisible());
    // The frame title puts a space before a day of one digit, while the text written to the table
    // has none.
    EXPECT_EQ(c->chosenText(), "5 Feb 2004");
    EXPECT_EQ(s.window.table().cell(1, 2), "5 Feb 2004");
    EXPECT_EQ(s.window.table().cell(2, 2), before) << "its file did not change";
    EXPECT_EQ(s.said().value(0).toStdString(), "Cannot change date\n" + s.data + "b.txt");
    EXPECT_THAT(testsupport::cutTexts(c), ::testing::IsEmpty());
}

TEST(CatalyxRowMenu, AltViewRunEditorAndDoubleClick)
{
    Listed s({"a.txt", "song.wav", "tool.sh", "empty.zip"});
    // The owner's execute permission is what makes the file count as a program, and so leads to
    // the question before it runs.
    fs::permissions(s.data + "tool.sh", fs::perms::owner_exec, fs::perm_options::add);
    // Both recorders are declared before the guards that install them, so the guards are destroyed
    // first and nothing points at a recorder that has gone.
    platform::RecordingShell shell;
    platform::ScopedShell shellGuard(shell);
    platform::RecordingMediaSoundPlayer sound;
    platform::ScopedMediaSoundPlayer soundGuard(sound);

    s.current(1);
    s.window.action("RCdelx")->trigger();
    EXPECT_EQ(s.said().value(0), "Nothing selected to delete");
    s.dialogs.clear();
    s.key(Qt::Key_Alt);
    EXPECT_FALSE(s.window.menus().rowMenu()->isVisible()) << "the row is not selected";
    clickRow(s.window, 1);
    s.key(Qt::Key_Alt);
    EXPECT_TRUE(s.window.menus().rowMenu()->isVisible());
    s.window.menus().rowMenu()->hide();

    s.window.action("RCOpenNotepadx")->trigger();
    ASSERT_EQ(shell.calls().size(), 1u);
    EXPECT_EQ(shell.calls()[0].program.toStdString(), s.window.options().NotepadPath);
    EXPECT_EQ(shell.calls()[0].args, QStringList{QString::fromStdString(s.data + "a.txt")});

    // In name order the rows are a.txt, empty.zip, song.wav and tool.sh. Row 1 is still the
    // selected one, so playing song.wav shows that the view command goes by the current row.
    s.current(3); // song.wav
    s.window.action("RCViewx")->trigger();
    EXPECT_EQ(sound.played(), QStringList{QString::fromStdString(s.data + "song.wav")});
    s.window.action("Stop")->trigger();
    EXPECT_EQ(sound.stops(), 1);

    s.current(2); // empty.zip, made a real archive of no entries
    write(s.data + "empty.zip", kEmptyZip);
    s.window.action("RCViewx")->trigger();
    EXPECT_EQ(s.said().value(0).toStdString(), "No compressed files in\n" + s.data + "empty.zip");

    shell.clear();
    s.current(4); // tool.sh: a program runs only after a question
    s.dialogs.answerMessage(MsgResult::No);
    s.window.action("RCRunx")->trigger();
    EXPECT_TRUE(shell.calls().empty());
    // The messages were last cleared before the archive was viewed, so the archive's message is at
    // 0 and this question at 1.
    EXPECT_EQ(s.said().value(1).toStdString(), s.data + "tool.sh\nis a program. Do you want to run it?");

    // A double-click on a NAME cell opens the file with the desktop; on
    // another column nothing happens.
    QTableView* v = s.view();
    // visualRect gives the cell's place in viewport coordinates, so the click has to go to the
    // viewport and not to the view itself.
    QTest::mouseDClick(v->viewport(), Qt::LeftButton, {}, v->visualRect(v->model()->index(0, 2)).center());
    EXPECT_TRUE(shell.calls().empty());
    QTest::mouseDClick(v->viewport(), Qt::LeftButton, {}, v->visualRect(v->model()->index(0, 1)).center());
    ASSERT_EQ(shell.calls().size(), 1u);
    EXPECT_EQ(shell.calls()[0].url.toLocalFile().toStdString(), s.data + "a.txt");
    EXPECT_FALSE(s.window.rows().cellEditor()->isVisible()) << "a double-click is no second click";
}

// A name from an old disk reaches every program as its own bytes: the
// editor is given it, a program so named runs in its own folder, the
// wastebasket takes it, and the desktop is given it spelt with its bytes.
TEST(CatalyxRowMenu, ANameThatIsNotUtf8ReachesTheEditorTheProgramAndTheWastebasket)
{
    Started s;
    const std::string data = s.root() + "old caf\xE9/";
    const testsupport::RemovedAtEnd dataGoes{data}, trashGoes{s.root() + "share"};
    const std::string document = "lat1_caf\xE9.txt", odd = "x" + testsupport::everyHighByte() + ".txt",
                      tool = "run \xFF\xE9.sh";
    write(data + document, "text");
    write(data + odd, "every high byte");
    const std::string said = s.root() + "said";
    // Builds a shell script that reports what it was given. It writes to a side file and moves
    // that into place when done, so the wait below cannot pick up a half-written report.
    auto saying = [&](const std::string& what) {
        return "#!/bin/sh\nprintf '%s\\n' " + what + " > " + said + ".part && mv " + said + ".part " + said + "\n";
    };
    write(data + tool, saying("\"$0\" \"$(pwd)\""));
    fs::permissions(data + tool, fs::perms::owner_all);
    const std::string editor = s.root() + "editor.sh";
    write(editor, saying("\"$@\""));
    fs::permissions(editor, fs::perms::owner_all);
    s.window.options().NotepadPath = editor;
    // The wastebasket is to be found under this folder, so pointing it at the test's root keeps
    // the real one out of it. The old value is kept as a byte array because a null one means the
    // variable was not set at all, which is put back differently from an empty value.
    const QByteArray keptDataHome = qgetenv("XDG_DATA_HOME");
    qputenv("XDG_DATA_HOME", QByteArray::fromStdString(s.root() + "share"));
    dropFolder(s.window, data);
    clickHeader(s.window, 1);
    auto rowOf = [&](const std::string& name) {
        const auto all = names(s.window);
        // The row number counted from 1. For a name that is not in the table it is one more than
        // the number of rows, which is how the check after the delete shows that the row has gone.
        return static_cast<int>(std::find(all.begin(), all.end(), name) - all.begin()) + 1;
    };
    auto heard = [&]() -> std::string {
        // The programs here really run, at their own pace, so the report is waited for. It is
        // removed once read, or the next wait would take the old report for the new one.
        if (!QTest::qWaitFor([&] { return fs::exists(said); }, 5000))
            return "<nothing>";
        const std::string got = platform::readBytes(said).value_or("<unread>");
        fs::remove(said);
        return got;
    };

    clickRow(s.window, rowOf(document));
    s.window.action("RCOpenNotepadx")->trigger();
    EXPECT_EQ(heard(), data + document + "\n");

    clickRow(s.window, rowOf(tool));
    s.dialogs.clear();
    s.dialogs.answerMessage(MsgResult::Yes);
    s.window.action("RCRunx")->trigger();
    EXPECT_EQ(platform::ss(s.dialogs.messageTexts().value(0)), data + tool + "\nis a program. Do you want to run it?");
    // The program got its full path as $0. The folder it printed is data without the slash at the
    // end, because pwd prints none.
    EXPECT_EQ(heard(), data + tool + "\n" + data.substr(0, data.size() - 1) + "\n");

    clickRow(s.window, rowOf(odd));
    s.dialogs.clear();
    s.dialogs.answerMessage(MsgResult::Yes);
    QTest::keyClick(s.window.tableView(), Qt::Key_Delete);
    EXPECT_TRUE(s.dialogs.messageTexts().value(0).startsWith("Delete file ?"));
    EXPECT_FALSE(fs::exists(data + odd)) << "it left its folder";
    EXPECT_EQ(rowOf(odd), s.window.table().rowCount() + 1) << "and the table";
    const std::string trash = s.root() + "share/Trash/";
    EXPECT_EQ(platform::readBytes(trash + "files/" + odd).value_or("<not there>"), "every high byte");
    const std::string record = platform::readBytes(trash + "info/" + odd + ".trashinfo").value_or("");
    // The slash is left out of the encoding so that the folders stay readable, while a byte such
    // as E9 becomes %E9. In this form the record keeps the exact bytes of a name that is not valid
    // text.
    const QByteArray encoded = QByteArray::fromStdString(data + odd).toPercentEncoding("/");
    EXPECT_NE(record.find("\nPath=" + encoded.toStdString() + "\n"), std::string::npos) << record;

    // Installed only now, since the steps above needed real programs to start. The inner block
    // takes the recorder out again, and its calls can still be read afterwards.
    platform::RecordingShell shell;
    {
        platform::ScopedShell shellGuard(shell);
        QTableView* v = s.window.tableView();
        QTest::mouseDClick(v->viewport(), Qt::LeftButton, {},
                           v->visualRect(v->model()->index(rowOf(document) - 1, 1)).center());
    }
    ASSERT_EQ(shell.calls().size(), 1u);
    EXPECT_EQ(shell.calls()[0].url.toEncoded().toStdString(),
              "file://" + QByteArray::fromStdString(data + document).toPercentEncoding("/").toStdString());
    if (keptDataHome.isNull())
        qunsetenv("XDG_DATA_HOME");
    else
        qputenv("XDG_DATA_HOME", keptDataHome);
}

TEST(CatalyxRowMenu, ADoubleClickThatOpensNothingSaysWhy)
{
    Listed s({"a.txt", "tool.sh"});
    fs::permissions(s.data + "tool.sh", fs::perms::owner_exec, fs::perm_options::add);
    platform::RecordingShell shell;
    platform::ScopedShell shellGuard(shell);
    shell.setResult(false); // the desktop opens nothing
    const QByteArray oldPath = qgetenv("PATH");
    const std::string launchers = s.root() + "bin/";
    write(launchers + "xdg-open", "#!/bin/sh\nexit 3\n");
    fs::permissions(launchers + "xdg-open", fs::perms::owner_exec, fs::perm_options::add);
    struct Case {
        std::string path; // the launchers' folder, or none at all
        const char* reason;
    };
    // The desktop refuses in every case, so the reason has to come from looking for xdg-open on
    // PATH. With no launcher to be found the message blames the system; with one there it blames
    // the kind of file.
    const Case kCases[] = {
        {"", "no desktop launcher (xdg-open) was found on this system"},
        {s.root() + "empty/", "no desktop launcher (xdg-open) was found on this system"},
        {launchers, "the desktop has no application for this kind of file"},
    };
    QTableView* v = s.view();
    for (const Case& c : kCases) {
        qputenv("PATH", QByteArray::fromStdString(c.path));
        s.dialogs.clear();
        shell.clear();
        QTest::mouseDClick(v->viewport(), Qt::LeftButton, {}, v->visualRect(v->model()->index(0, 1)).center());
        // The loop uses EXPECT and not ASSERT, so a failed case still goes on to the line that
        // puts PATH back.
        EXPECT_EQ(shell.calls().size(), 1u) << c.path;
        EXPECT_EQ(s.said(), (QStringList{QString::fromStdString("Unable to open the file:\n" + s.data + "a.txt\n" +
                                                                c.reason)}))
            << c.path;
    }
    qputenv("PATH", oldPath);

    // A program the user chose to run that cannot start says so too.
    s.dialogs.clear();
    s.dialogs.answerMessage(MsgResult::Yes);
    // Model row 1 is tool.sh. The question comes first, and only after a Yes is the start tried;
    // the shell still reports failure, so the second message is about a program and not about a
    // file to open.
    QTest::mouseDClick(v->viewport(), Qt::LeftButton, {}, v->visualRect(v->model()->index(1, 1)).center());
    EXPECT_EQ(s.said().value(1).toStdString(), "Unable to start the program:\n" + s.data + "tool.sh");
}

TEST(CatalyxRowMenu, ViewingAnArchiveThatDoesNotListWholeSaysWhy)
{
    const std::string whole = catalyx::testing::storedZip("inside.txt", "hello");
    // The end record stands at the end of the archive, so it is searched from the back.
    const auto endAt = whole.rfind(std::string("PK\x05\x06", 4));
    ASSERT_NE(endAt, std::string::npos);
    std::string twoClaimed = whole; // the end record counts two entries; the directory holds one
    // The end record gives the number of entries twice, at offsets 8 and 10, each in two bytes
    // with the low one first. Both low bytes go from 1 to 2, so the two counts agree with each
    // other but not with the directory.
    twoClaimed[endAt + 8] = twoClaimed[endAt + 10] = 2;
    std::string spoilt = whole;
    // Spoils the first byte of the directory entry's signature. The end record is whole and
    // promises one entry, but none can be read: "0 of 1".
    spoilt[whole.find(std::string("PK\x01\x02", 4))] = 'X';
    struct Case {
        const char* name;
        std::string bytes;
        std::string said;   // "" when nothing is said before the listing
        std::size_t listed; // entries in the size window; 0 when it is not shown
    };
    // The first two files both lack an end record, yet get different reasons: one was cut from a
    // real archive, the other never was one. Two.zip is the case in between, where a warning is
    // given and the readable entry is still listed.
    const Case cases[] = {
        {"cut.zip", whole.substr(0, whole.size() / 2), "Cannot list the compressed files in\n%1\nthe archive's end record is missing: the file is cut short", 0},
        {"other.zip", "plain text, not an archive", "Cannot list the compressed files in\n%1\nno ZIP end record was found: the file is not a ZIP archive", 0},
        {"spoilt.zip", spoilt, "Cannot list the compressed files in\n%1\nthe archive's directory is damaged: 0 of 1 entries could be read", 0},
        {"two.zip", twoClaimed, "Only part of the compressed files could be listed in\n%1\nthe archive's directory is damaged: 1 of 2 entries could be read", 1},
        {"whole.zip", whole, "", 1},
        {"empty.zip", kEmptyZip, "No compressed files in\n%1", 0},
    };
    std::vector<std::string> names;
    for (const auto& c : cases)
        names.push_back(c.name);
    Listed s(names);
    SizeSumForm* sizes = s.window.tools().sizeSumForm();
    for (const auto& c : cases) {
        const std::string path = s.data + c.name;
        write(path, c.bytes);
        s.dialogs.clear();
        // The size window may still be open from the case before. Hiding it means that, if it is
        // visible afterwards, this case opened it.
        sizes->hide();
        for (int r = 1; r <= s.window.table().rowCount(); ++r)
            if (s.window.table().cell(r, s.window.table().nameColumn()) == c.name)
                s.current(r);
        s.window.action("RCViewx")->trigger();
        // The path takes the place of %1. A case with no text expects an empty list, so even an
        // extra message would fail it.
        const QString expected = c.said.empty() ? QString() : QString::fromStdString(c.said).arg(QString::fromStdString(path));
        EXPECT_EQ(s.said(), expected.isEmpty() ? QStringList{} : QStringList{expected}) << c.name;
        EXPECT_EQ(sizes->isVisible(), c.listed > 0) << c.name;
        if (c.listed > 0) {
            // The grid has a heading in row 0, so one listed entry makes two rows and the entry's
            // name is in row 1.
            EXPECT_EQ(sizes->grid().size(), c.listed + 1) << c.name;
            EXPECT_EQ(sizes->grid()[1][1], "inside.txt") << c.name;
        }
    }
    sizes->hide();
}

TEST(CatalyxRowMenu, AttributesSetReadOnlyOnSelectedFilesAndTheCurrentOne)
{
    Listed s({"a.txt", "b.txt", "c.txt"});
    clickRow(s.window, 1);
    clickRow(s.window, 2, Qt::ControlModifier);
    // c.txt is current but not selected. It is changed together with the selected files, yet the
    // message counts only the two selected ones.
    s.current(3);
    s.window.action("RCAttrx")->trigger();
    FileAttributesWindow* a = s.window.fileAttributesWindow();
    ASSERT_TRUE(a->isVisible());
    EXPECT_FALSE(a->box(3)->isEnabled()) << "Hidden";
    EXPECT_FALSE(a->box(0)->isEnabled()) << "Archive";
    EXPECT_TRUE(a->box(4)->isChecked()) << "Normal";
    a->box(5)->setChecked(true);
    a->applyButton()->click();
    EXPECT_EQ(s.said().value(0), "Attributes set for 2 files");
    for (const char* n : {"a.txt", "b.txt", "c.txt"})
        EXPECT_TRUE(IsReadOnly(s.data + n)) << n;
    // Box 5 set the files read-only; ticking box 4, Normal, takes that away again. The window is
    // not opened a second time, so the later Apply still works on the same three files.
    a->box(4)->setChecked(true);
    a->applyButton()->click();
    for (const char* n : {"a.txt", "b.txt", "c.txt"})
        EXPECT_FALSE(IsReadOnly(s.data + n)) << n;
    EXPECT_THAT(testsupport::cutTexts(a), ::testing::IsEmpty());
}

TEST(CatalyxTree, HoverShowsAFoldersSizeOnlyWithTheOption)
{
    Listed s({"a.txt"});
    write(s.data + "sub/more.bin", std::string(100, 'x'));
    s.window.loadFolderTree(s.data);
    // The tree's key for a folder may or may not end in a slash, so both forms are tried before
    // the test gives up.
    QTreeWidgetItem* item = s.window.itemOfKey(s.data + "sub");
    if (!item)
        item = s.window.itemOfKey(s.data + "sub/");
    ASSERT_NE(item, nullptr);
    // Cleared first, so that an empty panel afterwards shows that the call wrote nothing there.
    s.window.panel(3)->clear();
    s.window.showHoverFolderSize(item);
    EXPECT_EQ(s.window.panel(3)->text(), "") << "the option is off";
    s.window.options().ShowSizeOnHover = 1;
    s.window.showHoverFolderSize(item);
    EXPECT_EQ(s.window.panel(3)->text(), "100 bytes");
    EXPECT_TRUE(s.window.panel(2)->text().startsWith(QString::fromStdString(s.data + "sub")));
    write(s.data + "sub/later.bin", std::string(50, 'x'));
    s.window.showHoverFolderSize(item);
    // The folder now holds 100 + 50 bytes, but the size found at the first hover is shown again
    // without a new walk.
    EXPECT_EQ(s.window.panel(3)->text(), "100 bytes") << "walked once, then kept";
    // The key is copied out before the refresh. The tree is loaded again after it, so the item is
    // looked up anew by its key and the old pointer is not used again.
    const std::string key = item->data(0, Qt::UserRole).toString().toStdString();
    s.window.action("Refresh")->trigger();
    s.window.loadFolderTree(s.data);
    item = s.window.itemOfKey(key);
    ASSERT_NE(item, nullptr);
    s.window.showHoverFolderSize(item);
    EXPECT_EQ(s.window.panel(3)->text(), "150 bytes") << "until the tree is refreshed";
}

TEST(CatalyxRowCommands, F1ShowsTheCurrentRowsFileProperties)
{
    Listed s({"a.txt", "b.txt"});
    // The row is made current and not selected, which is enough for F1, unlike the Delete key and
    // the Alt menu.
    s.current(2);
    s.key(Qt::Key_F1);
    InfoForm* info = s.window.infoForm();
    ASSERT_TRUE(info->isVisible());
    EXPECT_EQ(info->windowTitle().toStdString(), s.data + "b.txt");
    EXPECT_EQ(info->filePath().toStdString(), s.data + "b.txt");
    info->hide();
}
