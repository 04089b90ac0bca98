// The three small windows driven offscreen: "Filter by File Contents" over a
// generated folder, "Other Filter" and "Options", with scripted dialogs.
#include "apps/viewer/mainlib/ContentsFilterForm.h"
#include "apps/viewer/mainlib/OptionsForm.h"
#include "apps/viewer/mainlib/OtherFilterForm.h"
#include "apps/viewer/mainlib/engine/options_values.h"
#include "apps/viewer/mainlib/engine/temp_folders.h"

#include "files/qt/dialog_talk.h"
#include "files/session.h"
#include "files/view_window.h"
#include "platform/node_tree.h"
#include "tests/support/text_fit.h"
#include "tests/support/window_test_env.h"
#include "tests/support/user_locale.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTest>
#include <QTimer>
#include <fstream>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

using testsupport::click;
using ::testing::IsEmpty;

// The main window as the contents filter sees it: a flat listing of a folder.
struct FakeMain : files::MainWindowPort, viewer::ContentsFilterHost {
    files::Session session;
    platform::NodeTree tree;
    // The folder has to end in a slash, since names are appended to it directly to form keys and
    // disk paths.
    std::string folder, caption;
    int examine = 0, rebuilds = 0, grouping = 0;
    std::string temp;
    platform::NodeTree& fileTree() override { return tree; }
    std::string fileTypeTag() const override { return "ALL"; }
    void setFileTypeCaption(const std::string& t) override { caption = t; }
    void setPathLabels(const std::string&) override {}
    std::string currentFolder() const override { return folder; }
    void showFilterButton(const std::string&, bool) override {}
    void freezeFileTree(bool) override {}
    void showNotSorted() override {}
    files::MainWindowPort& port() override { return *this; }
    int fileTreeType() const override { return grouping; }
    void treeFromBackup() override
    {
        ++rebuilds;
        tree.clear();
        const auto& b = session.listing.File1Backup.lines;
        tree.add({}, "R", b.at(0));
        for (std::size_t i = 1; i < b.size(); ++i)
            tree.add("R", folder + b[i], b[i]);
    }
    int& examineZippedFiles() override { return examine; }
    std::string tempFolder() const override { return temp; }

    // Writes real files, because the filter reads their contents, and fills tree and backup with
    // the same names so that both start in step. The files are closed before the next step, as
    // each stream is a temporary.
    void list(const std::vector<std::pair<std::string, std::string>>& files)
    {
        tree.clear();
        tree.add({}, "R", folder);
        auto& backup = session.listing.File1Backup.lines;
        backup = {folder};
        for (const auto& [name, text] : files) {
            std::ofstream(folder + name, std::ios::binary) << text;
            tree.add("R", folder + name, name);
            backup.push_back(name);
        }
        // Runs last, when the listing already holds the folder and the names.
        files::BackupFileList(session.listing);
    }
    // Node 1 is the root, so reading starts at 2. In a grouped tree the group nodes are included
    // among the texts.
    std::vector<std::string> shown() const
    {
        std::vector<std::string> out;
        for (int i = 2; i <= tree.count(); ++i)
            out.push_back(tree.node(i).text);
        return out;
    }
};

struct ContentsWindow : ::testing::Test {
    testsupport::WindowTestEnv env;
    FakeMain main;
    // The pointer turns null when the form deletes itself. TearDown may then delete it again
    // without harm, which the close test relies on.
    QPointer<viewer::ContentsFilterForm> form;
    void SetUp() override
    {
        main.folder = env.path().toStdString() + "/";
        main.temp = main.folder;
        form = new viewer::ContentsFilterForm(main.session, main);
    }
    void TearDown() override { delete form; }
};

// The first label is hidden because no criterion precedes the first one to join it to. The others
// start at OR, and a click switches between the two words.
TEST_F(ContentsWindow, OperatorLabelsFlipBetweenOrAndAnd)
{
    form->openFromMenu();
    EXPECT_FALSE(form->joinLabel(0)->isVisible());
    EXPECT_EQ(form->joinLabel(3)->text(), "OR");
    click(form->joinLabel(3));
    EXPECT_EQ(form->joinLabel(3)->text(), "AND");
    click(form->joinLabel(3));
    EXPECT_EQ(form->joinLabel(3)->text(), "OR");
    EXPECT_EQ(form->windowTitle(), "Filter by File Contents");
    EXPECT_THAT(testsupport::cutTexts(form), IsEmpty());
}

// a.txt alone holds both words; b.txt lacks blue and c.log lacks red. The criteria are recorded in
// capitals yet match lower-case contents, so case does not count.
TEST_F(ContentsWindow, ApplyKeepsMatchingFilesAndRecordsTheFilter)
{
    main.list({{"a.txt", "red and blue"}, {"b.txt", "only red"}, {"c.log", "blue"}, {"d.txt", "nothing"}});
    form->openFromMenu();
    QTest::keyClicks(form->criterionBox(0), "red");
    QTest::keyClicks(form->criterionBox(1), "blue");
    click(form->joinLabel(1)); // red AND blue
    // The answer is queued before the click because the message appears, and needs its reply,
    // while the click is still being handled.
    env.dialogs().answerMessage(platform::MsgResult::Ok);
    click(form->applyButton());
    EXPECT_EQ(main.shown(), (std::vector<std::string>{"a.txt"}));
    EXPECT_EQ(env.dialogs().messageTexts().back(), " 1 matching files found");
    EXPECT_EQ(main.caption, " 1 files");
    const auto& listing = main.session.listing;
    EXPECT_EQ(listing.ContentFilterText, " =*RED* AND =*BLUE*");
    EXPECT_EQ(listing.File1Backup.lines, (std::vector<std::string>{main.folder, "a.txt"}));
    // The scan ends with the bar back at 0 and the window still open, ready for another filter.
    EXPECT_EQ(form->progress()->value(), 0);
    EXPECT_TRUE(form->isVisible());
}

TEST_F(ContentsWindow, GroupsLeftEmptyDisappearAndGroupNodesAreNotTested)
{
    main.list({{"a.txt", "red"}, {"b.txt", "blue"}, {"c.log", "blue"}});
    // The grouping is set on the host and in the session state alike, so the two agree. The flat
    // tree from list() is then replaced by a grouped one, while the files on disk and the backup
    // stay as list() made them.
    main.grouping = 1;
    main.session.state.FileTreeType = 1;
    main.tree.clear();
    main.tree.add({}, "R", main.folder);
    main.tree.add("R", main.folder + ".LOG", ".LOG");
    main.tree.add(main.folder + ".LOG", main.folder + "c.log", "c.log");
    main.tree.add("R", main.folder + ".TXT", ".TXT");
    main.tree.add(main.folder + ".TXT", main.folder + "a.txt", "a.txt");
    main.tree.add(main.folder + ".TXT", main.folder + "b.txt", "b.txt");
    form->openFromMenu();
    QTest::keyClicks(form->criterionBox(0), "red");
    env.dialogs().answerMessage(platform::MsgResult::Ok);
    click(form->applyButton());
    // .LOG loses its one file and goes with it. .TXT stays because a.txt is left below it; its own
    // key, folder plus ".TXT", names no file that could be read.
    EXPECT_EQ(main.shown(), (std::vector<std::string>{".TXT", "a.txt"}));
    EXPECT_EQ(main.session.listing.File1Backup.lines, (std::vector<std::string>{main.folder, "a.txt"}));
}

// Two answers are queued in the order they are needed: Yes for the question, Ok for the result.
// The bar reaches 2 before the second file is tested, so the count is 1 although all three files
// contain red.
TEST_F(ContentsWindow, EscapeDuringAScanAsksAndYesKeepsTheMatchesSoFar)
{
    files::DialogTalk talk;
    files::setTalk(&talk);
    main.list({{"a.txt", "red"}, {"b.txt", "red"}, {"c.txt", "red"}});
    form->openFromMenu();
    QTest::keyClicks(form->criterionBox(0), "red");
    // Escape pressed while the second file is reached.
    QObject::connect(form->progress(), &QProgressBar::valueChanged, [](int v) {
        if (v == 2)
            files::noteEscapePress();
    });
    env.dialogs().answerMessage(platform::MsgResult::Yes); // "cancel?"
    env.dialogs().answerMessage(platform::MsgResult::Ok);
    click(form->applyButton());
    // The registered object is a local of this test, so the pointer must be withdrawn before it
    // goes out of scope.
    files::setTalk(nullptr);
    EXPECT_EQ(env.dialogs().messageTexts(), (QStringList{"cancel?", " 1 matching files found"}));
    // Tree and backup differ on purpose here: the tree still shows the files that were not
    // reached, while the backup holds just the match found before the stop.
    EXPECT_EQ(main.shown(), (std::vector<std::string>{"a.txt", "b.txt", "c.txt"})); // unvisited nodes stay
    EXPECT_EQ(main.session.listing.File1Backup.lines, (std::vector<std::string>{main.folder, "a.txt"}));
}

TEST_F(ContentsWindow, NoMatchRestoresTheFileSetAndTheFilterTexts)
{
    main.list({{"a.txt", "red"}, {"b.txt", "blue"}});
    main.session.listing.ContentFilterText = "before";
    form->openFromMenu();
    QTest::keyClicks(form->criterionBox(0), "<>red");
    QTest::keyClicks(form->criterionBox(1), "green");
    click(form->joinLabel(1));
    env.dialogs().answerMessage(platform::MsgResult::Ok);
    click(form->applyButton());
    EXPECT_EQ(env.dialogs().messageTexts().back(), "no match found");
    // The tree was put back through the host's treeFromBackup, once, and the earlier filter text
    // returns with it.
    EXPECT_EQ(main.rebuilds, 1);
    EXPECT_EQ(main.shown(), (std::vector<std::string>{"a.txt", "b.txt"}));
    EXPECT_EQ(main.session.listing.ContentFilterText, "before");
}

// No files are listed, so both complaints would apply to the first click. The criteria are checked
// first, and the empty listing is reported after a name pattern is entered. The two messages carry
// different titles.
TEST_F(ContentsWindow, NothingToDoIsSaidAndChangesNothing)
{
    form->openFromMenu();
    env.dialogs().answerMessage(platform::MsgResult::Ok);
    click(form->applyButton());
    ASSERT_EQ(env.dialogs().asked().size(), 1u);
    EXPECT_EQ(env.dialogs().asked()[0].text, "no criteria specified");
    EXPECT_EQ(env.dialogs().asked()[0].title, "SearchFiles");

    form->namePatterns()->setText("abc");
    env.dialogs().answerMessage(platform::MsgResult::Ok);
    click(form->applyButton());
    EXPECT_EQ(env.dialogs().asked().back().text, "nothing to search");
    EXPECT_EQ(env.dialogs().asked().back().title, "Lookwise");
}

// Exit merely hides the form, so the text in the third box survives reopening. Closing destroys
// it, and its entries with it, but the host keeps its zip setting.
TEST_F(ContentsWindow, ExitHidesWithEntriesAndCloseForgetsThem)
{
    main.examine = 1;
    form->openFromMenu();
    EXPECT_TRUE(form->examineZipped()->isChecked());
    form->criterionBox(2)->setText("kept");
    click(form->exitButton());
    EXPECT_FALSE(form->isVisible());
    form->openFromMenu();
    EXPECT_EQ(form->criterionBox(2)->text(), "kept");
    form->close();
    // Deletion is posted as an event and no event loop runs in the test, so the event has to be
    // delivered by hand before the pointer can be checked.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(form.isNull());
    EXPECT_EQ(main.examine, 1);
}

// Members are built in this order and destroyed in reverse, so the session outlives the form that
// refers to it.
struct OtherWindow : ::testing::Test {
    testsupport::WindowTestEnv env;
    files::Session session;
    viewer::OtherFilterForm form{session};
    void SetUp() override { form.show(); }
};

TEST_F(OtherWindow, SetStoresCriteriaAndTheirDescription)
{
    EXPECT_EQ(form.windowTitle(), "Other Filter");
    EXPECT_FALSE(form.attributeBox(1)->isEnabled());
    // Emptied first because typed keys are added to whatever the box already holds.
    form.namePatterns()->clear();
    QTest::keyClicks(form.namePatterns(), "*.txt;a?.c*");
    QTest::keyClicks(form.lengthBox(), "6");
    click(form.lengthLess());
    click(form.attributeBox(0));
    click(form.setButton());
    // A reference, not a copy: the last check sees the changed comparison through it without a
    // second press of Set.
    const auto& c = session.listing.Other;
    // The description keeps the typed case, while the stored patterns are split at the semicolon
    // and put in capitals. "Less" includes the limit itself, hence "<=6", and a length left empty
    // shows as "*".
    EXPECT_EQ(c.OtherFilterText, "Name[*.txt;a?.c*],NameLength[<=6],FileLength[*],Attr[Hidden]");
    EXPECT_EQ(c.OtherNamePatterns, (std::vector<std::string>{"*.TXT", "A?.C*"}));
    EXPECT_EQ(c.NameCompare, files::Compare::Less);
    EXPECT_EQ(session.state.FilterTab[6].Extensions, "*.txt;a?.c*");
    EXPECT_THAT(testsupport::cutTexts(&form), IsEmpty());

    // The comparisons are the window's: changing one counts at once.
    click(form.lengthGreater());
    EXPECT_EQ(c.NameCompare, files::Compare::Greater);
}

// The loop makes p0 to p16, 17 patterns. The whole entry is refused rather than cut to the part
// that fits, and the last index stays at -1, meaning that no pattern is stored.
TEST_F(OtherWindow, TheSeventeenthPatternIsRefused)
{
    std::string many;
    for (int i = 0; i < 17; ++i)
        many += "p" + std::to_string(i) + ";";
    form.namePatterns()->setText(QString::fromStdString(many));
    env.dialogs().answerMessage(platform::MsgResult::Ok);
    click(form.setButton());
    ASSERT_EQ(env.dialogs().asked().size(), 1u);
    EXPECT_EQ(env.dialogs().asked()[0].text.toStdString(), "too many search criteria\r\n" + many);
    EXPECT_EQ(session.listing.Other.OtherPatternLast, -1);
}

// Clear resets the boxes and the tab's pattern but leaves the stored description until resetAll.
// The comparison is the exception: the choice buttons write straight to the criteria, so resetting
// them turns Greater back into Equal at once.
TEST_F(OtherWindow, ClearResetsTheBoxesButNotTheStoredCriteria)
{
    form.namePatterns()->setText("a*");
    form.sizeBox()->setText("100");
    click(form.sizeGreater());
    click(form.setButton());
    // Has to be a copy; a reference would compare the stored text with itself.
    const std::string stored = session.listing.Other.OtherFilterText;
    click(form.clearButton());
    EXPECT_EQ(form.namePatterns()->text(), "*");
    EXPECT_TRUE(form.sizeBox()->text().isEmpty());
    EXPECT_TRUE(form.sizeEqual()->isChecked());
    EXPECT_EQ(session.state.FilterTab[6].Extensions, "*");
    EXPECT_EQ(session.listing.Other.OtherFilterText, stored);
    EXPECT_EQ(session.listing.Other.SizeCompare, files::Compare::Equal);
    form.resetAll();
    EXPECT_EQ(session.listing.Other.OtherFilterText, "[*]");
}

// showModal does not return until the window closes, so the click on Exit is queued beforehand and
// runs inside the modal loop. SetUp has already shown the form, hence the hide first.
TEST_F(OtherWindow, ShownModallyUntilExit)
{
    form.hide();
    QTimer::singleShot(0, &form, [this] { click(form.exitButton()); });
    form.showModal();
    EXPECT_FALSE(form.isVisible());
}

// Stands in for the main window: fonts are kept, and the other requests are counted or listed so
// that a test can see what reached the host. The two trees start with different fonts, which shows
// the target a font was read from or applied to.
struct FakeOptionsHost : viewer::OptionsHost {
    viewer::TreeFont dir{"MS Sans Serif", 8.25f}, file{"Arial", 9.75f};
    std::vector<int> painted;
    int defaults = 0, viewFonts = 0, unmarks = 0, cleared = 0;
    viewer::TempFolders temp;
    viewer::TreeFont dirTreeFont() const override { return dir; }
    viewer::TreeFont fileTreeFont() const override { return file; }
    void setDirTreeFont(const viewer::TreeFont& f) override { dir = f; }
    void setFileTreeFont(const viewer::TreeFont& f) override { file = f; }
    void applyColour(int target) override { painted.push_back(target); }
    void applyDefaultColours() override { ++defaults; }
    void applyViewFont() override { ++viewFonts; }
    void unmarkFileNodes() override { ++unmarks; }
    void clearHistories() override { ++cleared; }
    viewer::TempFolders& tempFolders() override { return temp; }
};

// The form refers to the options in state and to the host, so both are declared before it and
// destroyed after it.
struct OptionsWindow : ::testing::Test {
    testsupport::WindowTestEnv env;
    FakeOptionsHost host;
    files::ViewerState state = files::defaultViewerState();
    viewer::OptionsForm form{state.Options, host};
    void SetUp() override
    {
        // Queued before showModal, which would otherwise block for good: the timer fires inside
        // the modal loop and hides the form, ending the call.
        QTimer::singleShot(0, &form, [this] { form.hide(); });
        form.showModal(); // activation, then shown without blocking for the test
        form.show();
    }
};

TEST_F(OptionsWindow, OpeningMarksTheOptionsChanged)
{
    // Opening alone sets the mark, before any value has been altered or applied.
    EXPECT_EQ(state.Options.OptionsChanged, 1);
    EXPECT_EQ(form.target(), 0);
    EXPECT_EQ(form.fontNames()->currentText(), "MS Sans Serif");
    EXPECT_THAT(testsupport::cutTexts(&form), IsEmpty());
}

// With all three bars at 0 the colour would be 0x000000, but 0x010101 is stored. The label beside
// the bar still reads 0, so display and stored value differ for this one colour. Target 2 is the
// background of the file tree.
TEST_F(OptionsWindow, PureBlackAppliesAsAlmostBlack)
{
    click(form.colourTarget(2));
    form.redBar()->setValue(0);
    form.greenBar()->setValue(0);
    form.blueBar()->setValue(0);
    EXPECT_EQ(form.redDegree()->text(), "0");
    click(form.applyColourButton());
    EXPECT_EQ(state.Options.FileTreeBackColor, 0x010101u);
    EXPECT_EQ(host.painted, (std::vector<int>{2}));
}

TEST_F(OptionsWindow, ColourBoxesNameAndGiveTheirColour)
{
    QWidget* vb = form.colourBox(0);
    // The boxes are 20 pixels wide, so x is 30, the middle of the second box; y of 25 falls in the
    // second row.
    const QPoint box9(1 * 20 + 10, 25); // second row, second box
    QTest::mouseMove(vb, box9);
    EXPECT_EQ(form.colourBoxName()->text(), "BRIGHT_BLUE");
    QTest::mouseClick(vb, Qt::LeftButton, {}, box9);
    // Blue sits in the highest byte and red in the lowest, so 0xFF0000 is pure blue: the blue bar
    // goes to 255 and the red bar to 0.
    EXPECT_EQ(form.preview(), 0xFF0000u);
    EXPECT_EQ(form.blueBar()->value(), 255);
    EXPECT_EQ(form.redBar()->value(), 0);
    // The target decides which option Apply writes to; 5 is the text colour of the view.
    click(form.colourTarget(5));
    QTest::mouseClick(vb, Qt::LeftButton, {}, box9);
    click(form.applyColourButton());
    EXPECT_EQ(state.Options.ViewForeColor, 0xFF0000u);
}

TEST_F(OptionsWindow, TheColourNameGoesWhenThePointerLeavesTheBoxes)
{
    for (int picture : {0, 1}) {
        QWidget* boxes = form.colourBox(picture);
        QTest::mouseMove(boxes, QPoint(10, 5)); // the first box of the picture
        // Without a name showing first, the check for an empty label after the leave event would
        // prove nothing.
        ASSERT_FALSE(form.colourBoxName()->text().isEmpty()) << picture;
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(boxes, &leave);
        EXPECT_TRUE(form.colourBoxName()->text().isEmpty()) << picture;
    }
}

// No must leave the host untouched and Yes must reach it once and hide the form. The second button
// is the preselected one.
TEST_F(OptionsWindow, SetDefaultColoursAsksFirst)
{
    env.dialogs().answerMessage(platform::MsgResult::No);
    click(form.defaultColoursButton());
    EXPECT_EQ(host.defaults, 0);
    EXPECT_EQ(env.dialogs().asked().back().defaultButton, 2);
    env.dialogs().answerMessage(platform::MsgResult::Yes);
    click(form.defaultColoursButton());
    EXPECT_EQ(host.defaults, 1);
    EXPECT_FALSE(form.isVisible());
}

TEST_F(OptionsWindow, FontSizeStepsStayInRangeAndApplyGoesToTheTarget)
{
    form.showFonts();
    // The starting size of 8.25 shows rounded to one decimal, whereas sizes reached by stepping
    // show in full.
    EXPECT_EQ(form.sizeButton()->text(), "Size 8.3");
    QTest::mouseClick(form.sizeButton(), Qt::LeftButton);
    EXPECT_EQ(form.sizeButton()->text(), "Size 9.75");
    click(form.fileListFontChoice()); // FileList
    // The file list starts at 9.75. At the 1.5 points of the first step, 30 clicks would lead to
    // 54.75; the size ends at 47.25 instead.
    for (int i = 0; i < 30; ++i)
        QTest::mouseClick(form.sizeButton(), Qt::LeftButton);
    EXPECT_EQ(form.sizeButton()->text(), "Size 47.25");
    click(form.applyFontButton());
    EXPECT_FLOAT_EQ(host.file.Size, 47.25f);
    EXPECT_EQ(host.file.Name, "Arial");
    click(form.resetFontsButton());
    EXPECT_EQ(state.Options.ViewFontName, "MS Sans Serif");
    EXPECT_THAT(testsupport::cutTexts(&form), IsEmpty());
}

// The user's locale writes 9,75, but the button has to keep the point. The applied size is checked
// too: reading "9.75" by comma rules would stop at the point and give 9.
TEST_F(OptionsWindow, FontSizesShowWithAPointUnderADecimalComma)
{
    testsupport::UserLocale user("de_DE.UTF-8");
    if (!user.available())
        GTEST_SKIP() << "de_DE.UTF-8 is not installed";
    form.showFonts();
    EXPECT_EQ(form.sizeButton()->text(), "Size 8.3");
    QTest::mouseClick(form.sizeButton(), Qt::LeftButton);
    EXPECT_EQ(form.sizeButton()->text(), "Size 9.75");
    click(form.applyFontButton());
    EXPECT_FLOAT_EQ(host.dir.Size, 9.75f);
}

TEST_F(OptionsWindow, OtherPageStoresFlagsAndAPrivateTemporaryFolder)
{
    // Set before the page is shown, because showing it loads the current options into the choices.
    state.Options.MultiSelect = 1;
    form.showOther();
    EXPECT_TRUE(form.viewChoice(1)->isChecked());
    EXPECT_THAT(testsupport::cutTexts(&form), IsEmpty());
    // The choices exclude each other, so picking single click switches multiple selection off.
    // Marks left over from multiple selection are removed through the host, once.
    click(form.viewChoice(0));
    click(form.extensionNames()); // extension names off
    const std::string chosen = env.path().toStdString() + "/scratch";
    form.tempFolderBox()->setText(QString::fromStdString(chosen));
    click(form.applyOtherButton());
    const auto& o = state.Options;
    EXPECT_EQ(host.unmarks, 1);
    EXPECT_EQ(o.SingleClickView, 1);
    EXPECT_EQ(o.MultiSelect, 0);
    EXPECT_EQ(o.ExtensionNames, 0);
    // The stored folder lies below the chosen one and is never the chosen folder itself. That
    // keeps removeAll to the viewer's own files: a file the user keeps directly in the chosen
    // folder must survive it.
    ASSERT_EQ(o.TempFolder.rfind(chosen + "/", 0), 0u);
    EXPECT_NE(o.TempFolder, chosen + "/");
    std::ofstream(chosen + "/user-file.txt") << "mine";
    host.temp.removeAll();
    EXPECT_TRUE(std::filesystem::exists(chosen + "/user-file.txt"));

    // A bare drive root is refused with a message.
    form.tempFolderBox()->setText("c:\\");
    env.dialogs().answerMessage(platform::MsgResult::Ok);
    click(form.applyOtherButton());
    EXPECT_EQ(env.dialogs().asked().back().text, "incorrect directory name");
}

// The same rule as for the default colours: nothing is cleared on No, and Yes clears once.
TEST_F(OptionsWindow, ClearingHistoriesAsksFirst)
{
    form.showOther();
    env.dialogs().answerMessage(platform::MsgResult::No);
    click(form.clearHistoriesButton());
    EXPECT_EQ(host.cleared, 0);
    env.dialogs().answerMessage(platform::MsgResult::Yes);
    click(form.clearHistoriesButton());
    EXPECT_EQ(host.cleared, 1);
    EXPECT_EQ(env.dialogs().asked().back().text, "clear file and folder histories?");
}

// The mouse leaving a colour box as the form closes: Qt sends the box its
// leave event from the dialog's own teardown, after the form's part is gone.
// This sends it at the same moment (the form's hide on the way out) and notes
// what the name label then shows.
struct LeaveAsTheFormCloses : QObject {
    // Both widgets are children of the form and are set by the test. QDialog's destructor hides a
    // visible dialog before its children are deleted, so they can still be used when the Hide
    // event arrives.
    QWidget* box = nullptr;
    QLabel* label = nullptr;
    bool sent = false;
    QString shown;
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::Hide && !sent) {
            // Set before the event is sent, so that a further Hide cannot send it twice.
            sent = true;
            QEvent leave(QEvent::Leave);
            QCoreApplication::sendEvent(box, &leave);
            // The text is copied now, since the label is gone by the time the test looks at it.
            shown = label->text();
        }
        // Returning false lets the Hide go on to the form as usual.
        return false;
    }
};

// The name staying in the label is the proof. While the form lives, a leave event clears the name;
// here it must stay, because the code that clears it belongs to the part of the form already
// destroyed.
TEST(OptionsWindowTeardown, AColourBoxLeftAsTheFormClosesReachesNothingOfIt)
{
    testsupport::WindowTestEnv env;
    FakeOptionsHost host;
    files::ViewerOptions options;
    // Made with new so that the test decides when destruction happens. The form has to be visible
    // at that moment, or no Hide is sent and the watch never acts.
    auto* form = new viewer::OptionsForm(options, host);
    form->showColours();
    form->show();
    QWidget* box = form->colourBox(0);
    QTest::mouseMove(box, QPoint(1 * 20 + 10, 25));
    ASSERT_EQ(form->colourBoxName()->text(), "BRIGHT_BLUE");
    LeaveAsTheFormCloses watch;
    watch.box = box;
    watch.label = form->colourBoxName();
    form->installEventFilter(&watch);
    delete form;
    ASSERT_TRUE(watch.sent);
    EXPECT_EQ(watch.shown, "BRIGHT_BLUE");
}

} // namespace
