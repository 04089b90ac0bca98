// The table tools driven offscreen through the main window's commands, as a
// user reaches them.
#include "apps/catalyx/FileActions.h"
#include "apps/catalyx/RowCommands.h"
#include "apps/catalyx/engine/archive_list.h"
#include "apps/catalyx/tests/window_fixture.h"
#include "apps/catalyx/tools/DirChartForm.h"
#include "apps/catalyx/tools/PrintTableForm.h"
#include "apps/catalyx/tools/SizeSumForm.h"
#include "apps/catalyx/tools/ToolCommands.h"
#include "apps/catalyx/tools/ZipForm.h"
#include "apps/catalyx/tools/zip_rows.h"
#include "platform/text.h"
#include "tests/support/text_fit.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTimer>
#include <QTreeWidget>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using namespace catalyx;
using namespace catalyx::wintest;
using platform::MsgResult;

namespace {

// A started window whose table lists data/ (a.txt, b.txt, sub/c.doc).
struct Listed : ListedData {
    // 400, 300 and 3000 bytes: the totals of 3700 in the tests below come from here, and so does
    // the order of the folder chart.
    Listed()
        : ListedData({{"a.txt", std::string(400, 'a')},
                      {"b.txt", std::string(300, 'b')},
                      {"sub/c.doc", std::string(3000, 'c')}})
    {
    }
    // Runs `inside` once the modal `dialog` shows, while `command` runs.
    template <typename Dialog, typename Inside>
    void whileShown(Dialog* dialog, Inside inside, const char* command)
    {
        bool ran = false;
        // The command blocks in the dialog's own event loop until the dialog closes, so the work
        // is queued beforehand with a zero timer, which fires inside that loop. If the command
        // opens no dialog, it returns before the timer has fired and ran is still false.
        QTimer::singleShot(0, dialog, [&] {
            ran = true;
            EXPECT_TRUE(dialog->isVisible());
            inside();
            // A dialog that the callback left open has to be closed here, or the command would not
            // return.
            if (dialog->isVisible())
                dialog->reject();
        });
        window.action(QString::fromLatin1(command))->trigger();
        EXPECT_TRUE(ran) << command << " showed no dialog";
    }
};

std::vector<std::string> archiveNames(const std::string& path)
{
    ArchiveListing l;
    EXPECT_TRUE(ListArchive(path, l));
    return l.names;
}

TEST(ToolsWindow, ZipShowsTheCountsAndZipsAllRowsWithTheirPaths)
{
    Listed s;
    ASSERT_EQ(s.window.table().rowCount(), 3);
    // One selected row is what enables the second button and makes its text read "zip 1 files".
    clickRow(s.window, 1);
    const std::string first = s.window.table().pathOf(1);
    ZipForm* zip = s.window.tools().zipForm();
    // Answers are queued before the dialog opens, in the order the messages come: first the
    // question about the missing folder, then the report.
    s.dialogs.answerMessage(MsgResult::Yes);  // create the missing folder
    s.dialogs.answerMessage(MsgResult::Ok);
    s.whileShown(
        zip,
        [&] {
            EXPECT_EQ(zip->windowTitle(), "Zip files");
            EXPECT_EQ(zip->frame()->title(), "ZIP destination file name");
            EXPECT_EQ(zip->upperLabel()->text(), "default path =");
            EXPECT_EQ(zip->lowerLabel()->text().toStdString(), s.window.defaultFolder());
            EXPECT_EQ(zip->allButton()->text(), "zip all 3 files");
            EXPECT_EQ(zip->selectedButton()->text(), "zip 1 files");
            EXPECT_TRUE(zip->selectedButton()->isEnabled());
            EXPECT_EQ(zip->selectedButton()->toolTip().toStdString(), first);
            EXPECT_TRUE(zip->storePathsBox()->isVisible());
            EXPECT_TRUE(zip->storePathsBox()->isChecked());
            EXPECT_THAT(testsupport::cutTexts(zip), ::testing::IsEmpty());
            // The typed name ends in .txt: the archive is written as rows.zip, while the form
            // remembers the name as typed. The dot in the folder name must not be taken for the
            // start of an extension.
            zip->destinationField()->setText(QString::fromStdString(s.root() + "out.d/rows.txt"));
            QTest::mouseClick(zip->allButton(), Qt::LeftButton);
        },
        "Zip");
    const std::string archive = s.root() + "out.d/rows.zip";
    ASSERT_EQ(s.dialogs.messageTexts().size(), 2);
    EXPECT_EQ(s.dialogs.messageTexts()[0].toStdString(),
              s.root() + "out.d/\nzip destination file directory does not exist, create one?");
    EXPECT_TRUE(s.dialogs.messageTexts()[1].startsWith(QString::fromStdString(" 3 files zipped to:\n" + archive)));
    const auto names = archiveNames(archive);
    ASSERT_EQ(names.size(), 3u);
    for (const auto& n : names) {
        // Stored names are relative and hold no step upwards, so unpacking puts the files below
        // the folder chosen for it.
        EXPECT_NE(n.front(), '\\') << n;
        EXPECT_EQ(n.find(".."), std::string::npos) << n;
    }
    EXPECT_FALSE(zip->isVisible());
    EXPECT_EQ(zip->lastZipName(), s.root() + "out.d/rows.txt");
    // The guard must be released when the work ends, or the window would still count as busy for
    // the next command.
    EXPECT_FALSE(s.window.guard().busy());

    // The next opening shows the last name; with no row selected the
    // selected-rows button is off.
    s.window.table().clearSelection();
    s.whileShown(
        zip,
        [&] {
            EXPECT_EQ(zip->destinationField()->text().toStdString(), s.root() + "out.d/rows.txt");
            EXPECT_EQ(zip->selectedButton()->text(), "zip selected files");
            EXPECT_FALSE(zip->selectedButton()->isEnabled());
        },
        "RCzipx");
}

TEST(ToolsWindow, CopyGoesToTheTreesFolderThroughTheSameDialog)
{
    Listed s;
    const std::string to = s.root() + "copies";
    fs::create_directories(to);
    // The copy dialog offers the tree's current folder, so the tree is moved there before the
    // command runs.
    s.window.loadFolderTree(to);
    ASSERT_EQ(s.window.currentTreePath(), to);
    ZipForm* zip = s.window.tools().zipForm();
    s.dialogs.answerMessage(MsgResult::Ok);
    s.whileShown(
        zip,
        [&] {
            EXPECT_EQ(zip->windowTitle(), "Copy files");
            EXPECT_EQ(zip->frame()->title(), "COPY destination folder name");
            EXPECT_FALSE(zip->storePathsBox()->isVisible());
            EXPECT_EQ(zip->upperLabel()->text(), "");
            EXPECT_EQ(zip->destinationField()->text().toStdString(), to);
            EXPECT_EQ(zip->allButton()->text(), "copy all 3 files");
            EXPECT_THAT(testsupport::cutTexts(zip), ::testing::IsEmpty());
            // "..." puts the picked folder in the field, without its trailing "/".
            s.dialogs.answerFolder(QString::fromStdString(to + "/"));
            QTest::mouseClick(zip->browseButton(), Qt::LeftButton);
            EXPECT_EQ(zip->destinationField()->text().toStdString(), to);
            EXPECT_EQ(s.dialogs.asked().back().text, "Select Destination Folder");
            QTest::mouseClick(zip->allButton(), Qt::LeftButton);
        },
        "TableCopy");
    EXPECT_EQ(s.dialogs.messageTexts(), QStringList{QString::fromStdString(" 3 files copied to:\n" + to + "/")});
    // c.doc came from sub/ and lands directly in the target: this copy does not rebuild the
    // subfolder.
    EXPECT_TRUE(fs::exists(to + "/c.doc"));
}

TEST(ToolsWindow, RowsDroppedOnATreeFolderOpenTheCopyDialog)
{
    Listed s;
    const std::string to = s.root() + "target";
    fs::create_directories(to);
    s.window.loadFolderTree(to);
    QTreeWidgetItem* item = s.window.itemOfKey(to);
    ASSERT_TRUE(item);
    ZipForm* zip = s.window.tools().zipForm();
    bool shown = false;
    // The drop opens the dialog modally and does not return until it closes, so the checks and the
    // cancel are queued first.
    QTimer::singleShot(0, zip, [&] {
        shown = zip->isVisible();
        EXPECT_EQ(zip->mode(), ZipForm::Mode::Copy);
        EXPECT_EQ(zip->destinationField()->text().toStdString(), to);
        zip->cancelButton()->click();
    });
    QMimeData mime;
    mime.setData(kRowsMime, "MAINFORM");
    QWidget* target = s.window.folderTree()->viewport();
    // visualItemRect answers in the viewport's coordinates, and an item view takes its drag events
    // there, so the events go to the viewport and not to the tree itself.
    const QPoint at = s.window.folderTree()->visualItemRect(item).center();
    // The events follow the order of a real drag: enter, move, drop. They carry the right button
    // and the mime type of dragged rows.
    QDragEnterEvent enter(at, Qt::CopyAction, &mime, Qt::RightButton, Qt::NoModifier);
    QApplication::sendEvent(target, &enter);
    QDragMoveEvent move(at, Qt::CopyAction, &mime, Qt::RightButton, Qt::NoModifier);
    QApplication::sendEvent(target, &move);
    // In a real drag Qt delivers a drop only where the last move was accepted; events sent by hand
    // skip that rule, so it is checked here.
    EXPECT_TRUE(move.isAccepted());
    QDropEvent drop(QPointF(at), Qt::CopyAction, &mime, Qt::RightButton, Qt::NoModifier);
    QApplication::sendEvent(target, &drop);
    // sendEvent returns after the dialog has come and gone, so the flag is already set.
    EXPECT_TRUE(shown);
    EXPECT_TRUE(s.dialogs.messageTexts().isEmpty());
}

TEST(ToolsWindow, SizeByExtensionShowsTheWindowAndSavesItsCsv)
{
    Listed s;
    s.window.action(QStringLiteral("SizeExtension"))->trigger();
    SizeSumForm* sizes = s.window.tools().sizeSumForm();
    // This window is not modal: the command has returned and the window is still there, so no
    // timer is needed.
    ASSERT_TRUE(sizes->isVisible());
    EXPECT_EQ(sizes->windowTitle(), "File Type sizes (bytes)");
    // The rows arrive in type order, which the form records as a sort already made; that is why
    // the first click on TYPE below goes descending.
    EXPECT_EQ(sizes->lastSort(), TextAsc);
    EXPECT_EQ(s.window.panel(2)->text(), "") << "no \"getting sizes\" left in the status bar";
    ASSERT_EQ(sizes->grid().size(), 4u);  // headings, DOC, TXT, .all.
    EXPECT_EQ(sizes->tableWidget()->rowCount(), 3);
    EXPECT_EQ(sizes->grid()[3][1], ".all.");
    EXPECT_EQ(platform::trim(sizes->grid()[3][4]), "3700");

    const std::string csv = s.root() + "sizes.csv";
    // Saving asks for a file name and then reports, so both answers are queued first.
    s.dialogs.answerFile(QString::fromStdString(csv));
    s.dialogs.answerMessage(MsgResult::Ok);
    sizes->saveAsCsv();
    const auto bytes = platform::readBytes(csv);
    ASSERT_TRUE(bytes);
    // The raw bytes are read because the line ends matter: 61 characters of headings plus CR and
    // LF make 63. The last 28 bytes show that the file ends with one line end and no empty line.
    EXPECT_EQ(bytes->substr(0, 63), "COUNT,TYPE,MINIMUM SIZE,MAXIMUM SIZE,TOTAL SIZE,TOTAL%,COUNT%\r\n");
    EXPECT_EQ(bytes->substr(bytes->size() - 28), "\r\n3,.all.,,,3700,100.,100.\r\n");
    const auto lines = platform::readLines(csv);
    ASSERT_TRUE(lines);
    ASSERT_EQ(lines->size(), 4u);
    EXPECT_EQ((*lines)[0], "COUNT,TYPE,MINIMUM SIZE,MAXIMUM SIZE,TOTAL SIZE,TOTAL%,COUNT%");
    EXPECT_EQ((*lines)[3], "3,.all.,,,3700,100.,100.");
    EXPECT_TRUE(s.dialogs.messageTexts().last().startsWith("CSV file created."));

    // A heading click sorts; Clear keeps the headings; an empty table saves nothing.
    sizes->sortByColumn(1);
    EXPECT_EQ(sizes->lastSort(), TextDesc);
    EXPECT_EQ(sizes->grid()[1][1], ".all.");
    sizes->clearTable();
    // One row is left, the headings. They do not count as something to save, so the export below
    // stops with a message.
    EXPECT_EQ(sizes->grid().size(), 1u);
    sizes->saveAsHtml();
    EXPECT_EQ(s.dialogs.messageTexts().last(), "Nothing to save");
}

TEST(ToolsWindow, AFolderDroppedOnTheSizeWindowIsSummedByType)
{
    Listed s;
    write(s.root() + "kinds/notes.markdown", std::string(70, 'm'));
    write(s.root() + "kinds/run.desktop", std::string(30, 'd'));
    fs::create_directories(s.root() + "void");
    SizeSumForm* sizes = s.window.tools().sizeSumForm();
    sizes->sumFolderByType(s.root() + "kinds");
    EXPECT_EQ(sizes->windowTitle().toStdString(), "File Sizes for folder " + s.root() + "kinds/ (bytes)");
    ASSERT_EQ(sizes->grid().size(), 4u);
    EXPECT_EQ(sizes->grid()[1][1], " DESKTOP");
    EXPECT_EQ(sizes->grid()[1][4], " 30");
    EXPECT_EQ(sizes->grid()[2][1], " MARKDOWN");
    EXPECT_EQ(sizes->grid()[2][4], " 70");

    sizes->sumFolderByType(s.root() + "void");
    // An empty folder gives a message and leaves the table alone, rather than showing a lone total
    // row.
    EXPECT_EQ(s.dialogs.messageTexts().last().toStdString(), s.root() + "void/ is empty");
    EXPECT_EQ(sizes->grid().size(), 4u) << "the former rows stay";
}

TEST(ToolsWindow, AFolderThatCannotBeReadIsReportedAndTheRowsStay)
{
    Listed s;
    write(s.root() + "kinds/notes.markdown", std::string(70, 'm'));
    SizeSumForm* sizes = s.window.tools().sizeSumForm();
    sizes->sumFolderByType(s.root() + "kinds");
    ASSERT_EQ(sizes->grid().size(), 3u);

    const std::string gone = s.root() + "gone/";
    // The first sum may have left messages of its own, so only those after this count are looked
    // at.
    const auto before = s.dialogs.messageTexts().size();
    sizes->sumFolderByType(gone);
    const QStringList said = s.dialogs.messageTexts().mid(before);
    // The folder is missing, not closed, yet it is reported like one that denies access. The walk
    // then has no files, which brings the second message.
    ASSERT_EQ(said.size(), 2);
    EXPECT_EQ(said[0].toStdString(), "Access denied.\n" + gone);
    EXPECT_EQ(said[1].toStdString(), gone + " is empty");
    EXPECT_EQ(sizes->grid().size(), 3u) << "the former rows stay";
}

TEST(ToolsWindow, PrintWritesTheListingAndReportsThePages)
{
    Listed s;
    s.window.tools().setPrintTarget(QString::fromStdString(s.root() + "table.pdf"));
    PrintTableForm* print = s.window.tools().printTableForm();
    s.dialogs.answerMessage(MsgResult::Ok);
    s.whileShown(
        print,
        [&] {
            EXPECT_EQ(print->allPages()->text(), " 1 page");
            // Three rows fit on one page, so a choice of the first page alone would make no
            // difference.
            EXPECT_FALSE(print->firstPage()->isEnabled());
            EXPECT_TRUE(print->portrait()->isChecked());
            EXPECT_EQ(print->titleBox()->text(), "Catalyx");
            EXPECT_GE(print->printerList()->count(), 1);
            EXPECT_THAT(testsupport::cutTexts(print), ::testing::IsEmpty());
            QTest::mouseClick(print->printButton(), Qt::LeftButton);
        },
        "Print");
    EXPECT_EQ(s.dialogs.messageTexts(), QStringList{" 1 pages printed"});
    EXPECT_GT(fs::file_size(s.root() + "table.pdf"), 0u);
    ASSERT_EQ(print->lastJob().pages.size(), 1u);
    EXPECT_EQ(print->lastJob().pages[0].lines.size(), 5u + 3u);

    s.window.rows().clearTable();
    s.dialogs.clear();
    s.window.action(QStringLiteral("Print"))->trigger();
    EXPECT_EQ(s.dialogs.messageTexts(), QStringList{"Nothing to print"});
}

TEST(ToolsWindow, PrintLaysOutGreekCjkAndLineEndNamesByMeasuredCharacters)
{
    std::string ascii, greek, cjk;
    // Each name gets 60 characters but 60, 120 or 180 bytes, so a cut by bytes would show as
    // different lengths.
    for (int i = 0; i < 60; ++i) {
        ascii += static_cast<char>('a' + i % 26);
        greek += "\xCE\xB1"; // alpha, two bytes
        cjk += "\xE6\x97\xA5";
    }
    const std::string broken = "two\nlines.txt";
    ListedData s({{ascii, "1"}, {greek, "2"}, {cjk, "3"}, {broken, "4"}});
    s.window.tools().setPrintTarget(QString::fromStdString(s.root() + "world.pdf"));
    PrintTableForm* print = s.window.tools().printTableForm();
    s.dialogs.answerMessage(MsgResult::Ok);
    bool ran = false;
    // The same device as in whileShown, which a plain ListedData does not have.
    QTimer::singleShot(0, print, [&] {
        ran = true;
        QTest::mouseClick(print->printButton(), Qt::LeftButton);
        if (print->isVisible())
            print->reject();
    });
    s.window.action(QStringLiteral("Print"))->trigger();
    ASSERT_TRUE(ran);
    EXPECT_EQ(s.dialogs.messageTexts(), QStringList{" 1 pages printed"});
    EXPECT_GT(fs::file_size(s.root() + "world.pdf"), 0u);

    // The print font measures Greek as one digit wide, like ASCII.
    const auto& widths = print->lastWidths();
    ASSERT_TRUE(widths.count("\xCE\xB1"));
    EXPECT_NEAR(widths.at("\xCE\xB1"), 1.0, 0.01);
    ASSERT_TRUE(widths.count("\xE6\x97\xA5"));
    // Rebuilds the measure of the print from its recorded widths; a character that was not
    // recorded counts as one digit wide.
    const CharWidth measured = [&](std::string_view ch) {
        const auto at = widths.find(std::string(ch));
        return at == widths.end() ? 1.0 : at->second;
    };
    // The width of this character depends on the fonts at hand, so its column count is taken from
    // the print rather than fixed.
    const int cjkColumns = CharColumns(widths.at("\xE6\x97\xA5"));

    // How many whole characters of `name` (of `bytes` each) a row shows.
    auto shownChars = [](const std::string& row, const std::string& name, std::size_t bytes) {
        std::size_t n = 0;
        // The prefix grows by one character while the row still holds it: with 12 letters shown,
        // 12 are found, 13 are not, and n is 12.
        while ((n + 1) * bytes <= name.size() && row.find(name.substr(0, (n + 1) * bytes)) != std::string::npos)
            ++n;
        return n;
    };
    const PrintPage& page = print->lastJob().pages.at(0);
    ASSERT_EQ(page.lines.size(), 5u + 4u) << "four rows, none broken in two";
    std::size_t asciiChars = 0, greekChars = 0, cjkChars = 0;
    bool brokenShown = false;
    for (std::size_t i = 5; i < page.lines.size(); ++i) {
        const PrintLine& line = page.lines[i];
        std::string row;
        for (const auto& span : line.spans)
            row += span.text;
        EXPECT_EQ(row.find_first_of("\r\n"), std::string::npos) << row;
        // Qt turns a broken UTF-8 sequence into the replacement character, so a character cut in
        // the middle would show up here.
        EXPECT_FALSE(QString::fromStdString(row).contains(QChar::ReplacementCharacter)) << row;
        EXPECT_EQ(QString::fromStdString(row).toStdString(), row) << "whole UTF-8 characters only";
        EXPECT_EQ(PrintColumns(line.spans.at(1).text, measured), 82) << row;
        // Each row is tried against each of the three names and the best match is kept, so the
        // order of the rows does not matter.
        asciiChars = std::max(asciiChars, shownChars(row, ascii, 1));
        greekChars = std::max(greekChars, shownChars(row, greek, 2));
        cjkChars = std::max(cjkChars, shownChars(row, cjk, 3));
        brokenShown = brokenShown || row.find("two?lines.txt") != std::string::npos;
    }
    EXPECT_GE(asciiChars, 10u);
    EXPECT_LT(asciiChars, 60u) << "the name is cut to its column";
    EXPECT_EQ(greekChars, asciiChars) << "Greek gets the width budget ASCII gets";
    EXPECT_GE(cjkChars, 1u);
    // The two checks together fix the count: with 19 columns and 2 for a character, 9 take 18 and
    // fit, while a tenth would need 20.
    EXPECT_LE(cjkChars * static_cast<std::size_t>(cjkColumns), asciiChars);
    EXPECT_GT((cjkChars + 1) * static_cast<std::size_t>(cjkColumns), asciiChars) << "as many as fit";
    EXPECT_TRUE(brokenShown) << "the line end prints as a mark";
}

TEST(ToolsWindow, DirectoriesChartNarrowsToAFolderAndWidensAgain)
{
    Listed s;
    // The main window low on its screen: the chart still opens whole on it,
    // centred on the main window as far as the screen allows.
    const QRect available = s.window.screen()->availableGeometry();
    s.window.resize(300, 200);
    s.window.move(available.center().x() - s.window.frameGeometry().width() / 2, available.bottom() - 220);
    s.window.action(QStringLiteral("SizeDirectories"))->trigger();
    DirChartForm* chart = s.window.tools().dirChartForm();
    ASSERT_TRUE(chart->isVisible());
    EXPECT_TRUE(available.contains(chart->frameGeometry()));
    EXPECT_EQ(chart->frameGeometry().bottom(), available.bottom()) << "moved up from below the edge";
    // Centring an odd width against an even one can be off by a pixel.
    EXPECT_NEAR(chart->frameGeometry().center().x(), s.window.frameGeometry().center().x(), 1);
    EXPECT_EQ(s.window.panel(2)->text(), "") << "no \"sorting sizes\" left in the status bar";
    EXPECT_EQ(chart->windowTitle(), "Directory Sizes (bytes)");
    // Smallest first: the data folder counts its own 700 bytes and the 3000 below it. The drawn
    // rows run the other way, so it becomes row 0.
    const std::vector<std::string> expected = {DirSizeEntry(3000, s.data + "sub/"), DirSizeEntry(3700, s.data)};
    EXPECT_EQ(chart->fullList(), expected);
    ASSERT_EQ(chart->rows().size(), 2u);
    EXPECT_EQ(chart->rows()[0].folder, s.data);

    // The second row is the subfolder: a click there narrows to it.
    QTest::mouseClick(chart, Qt::LeftButton, {}, QPoint(50, (20 + 300 + 100) / 15));
    // The click was at pixel 28, or 420 in chart units at 15 to a pixel. Rows start at 20 and are
    // 300 high, so 420 lies in the second one.
    EXPECT_TRUE(chart->narrowed());
    // Nothing lies below sub/, so narrowing leaves its own entry alone.
    EXPECT_EQ(chart->shownList(), std::vector<std::string>{expected[0]});
    QTest::mouseClick(chart, Qt::RightButton, {}, QPoint(50, 10));
    EXPECT_FALSE(chart->narrowed());
    EXPECT_EQ(chart->shownList(), expected);
}

TEST(ToolsWindow, AnArchiveListsInTheSizeWindow)
{
    Listed s;
    // Building the archive needs a Talk to answer its questions; this one says yes and drops the
    // notices, so no dialog interrupts the test.
    struct Quiet : Talk {
        int ask(const std::string&, bool, const std::string&) override { return kYes; }
        void notice(const std::string&) override {}
    } talk;
    Progress progress;
    const std::string archive = s.root() + "pack.zip";
    ASSERT_EQ(ZipTableRows(archive, {{s.data, "a.txt"}, {s.data + "sub/", "c.doc"}}, false, 1, "/", talk, progress).outcome,
              ZipOutcome::Zipped);
    ASSERT_TRUE(s.window.fileActions().viewZipContents(archive));
    SizeSumForm* sizes = s.window.tools().sizeSumForm();
    EXPECT_TRUE(sizes->isVisible());
    EXPECT_EQ(sizes->windowTitle().toStdString(), "COMPRESSED FILES IN: " + archive);
    ASSERT_EQ(sizes->grid().size(), 3u);
    EXPECT_TRUE(IsArchiveListing(sizes->grid()));
    EXPECT_EQ(sizes->grid()[1][1], "a.txt");
    // The size shown is that of c.doc itself, 3000 bytes, not what it takes up in the archive.
    EXPECT_EQ(platform::trim(sizes->grid()[2][3]), "3000");
    // A folder dropped on an archive listing is ignored.
    sizes->sumFolderByType(s.data);
    // The layout is recognised by its FILE heading; rows of the seven-column type summary would
    // not fit its five columns.
    EXPECT_TRUE(IsArchiveListing(sizes->grid()));
    sizes->hide();
}

} // namespace
