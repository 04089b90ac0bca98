// The viewer offscreen: a generated folder in a temporary folder, scripted
// answers and menu choices. First start, listing and viewing, archives
// (nested), copies with and without next versions, drops onto both trees,
// marks, the clipboard, the temporary folder and the profile at exit.
#include "apps/viewer/main/MainWindow.h"
#include "apps/viewer/main/main_menus.h"
#include "apps/viewer/main/window_talk.h"

#include "apps/viewer/main/archive_lister.h"
#include "apps/viewer/main/copy_commands.h"
#include "apps/viewer/main/file_pane.h"
#include "apps/viewer/main/filter_strip.h"
#include "apps/viewer/main/folder_pane.h"
#include "apps/viewer/main/window_arrangement.h"

#include "apps/viewer/view/ViewWindow.h"
#include "apps/viewer/view/basket_pane.h"
#include "apps/viewer/view/page_box.h"
#include "apps/viewer/view/picture_view.h"
#include "apps/viewer/view/engine/text_views.h"
#include "apps/viewer/view/text_fill.h"
#include "apps/viewer/view/text_pane.h"
#include "apps/viewer/view/view_navigation.h"
#include "apps/viewer/view/page_views.h"
#include "apps/viewer/view/picture_view.h"
#include "apps/viewer/view/sheet_views.h"
#include "apps/viewer/view/engine/basket_file.h"
#include "controls/combolist/ComboList.h"
#include "controls/common/ScrambleKeys.h"
#include "controls/lists/QavTabs.h"
#include "files/tests/fixtures.h"
#include "files/tests/zip_fixtures.h"
#include "files/ViewerState.h"
#include "files/archive/zip_writer.h"
#include "files/archive/unzip.h"
#include "files/basket/basket.h"
#include "files/basket/copy.h"
#include "files/chart/grid_listing.h"
#include "files/paths.h"
#include "files/session.h"
#include "files/qt/dialog_talk.h"
#include "files/tests/recording_talk.h"
#include "files/tree/file_listing.h"
#include "files/tree/file_nodes.h"
#include "platform/units.h"
#include "platform/dialogs.h"
#include "platform/files.h"
#include "platform/grid.h"
#include "platform/qt_text.h"
#include "platform/shell.h"
#include "platform/text.h"
#include "apps/viewer/view/InfoForm.h"
#include "apps/viewer/mainlib/OptionsForm.h"
#include "tests/support/byte_names.h"
#include "tests/support/garbage_bytes.h"
#include "tests/support/own_files.h"
#include "tests/support/text_fit.h"
#include "tests/support/user_locale.h"

#include <QAction>
#include <algorithm>
#include <QApplication>
#include <QClipboard>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QDialog>
#include <QFrame>
#include <QScreen>
#include <QLabel>
#include <QMenu>
#include <QMimeData>
#include <QDropEvent>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>
#include <QToolButton>
#include <QTreeWidget>
#include <QWindow>
#include <QHeaderView>
#include <QScrollBar>
#include <QFontMetrics>
#include <QCoreApplication>
#include <gtest/gtest.h>

#include <deque>
#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;
using viewer::MainWindow;
using viewer::WindowTalk;

namespace {

// Drives the viewer's main window and its view window against a small folder made for each test,
// with recorders standing in for messages, dialogs, menus and sound. A test queues its answers and
// menu choices first, then calls a pane's handler or sends a mouse or key event, and reads the
// outcome from the trees, the session, the shared pane state or the disk. The order counts,
// because a menu or question is answered inside the call that opens it. The session is a member of
// the fixture, so its settings carry over when a test closes the window and starts a second one.
struct SilentSound : viewer::SoundDevice {
    int stops = 0;
    void open(const std::string&) override {}
    void play() override {}
    void pause() override {}
    void stop() override { ++stops; }
    std::int64_t positionMs() const override { return 0; }
    std::int64_t durationMs() const override { return 0; }
};

// The fixture behind the window tests. The data folder gets four files whose sizes differ, 5, 7, 2
// and 3 bytes, and many expected counts and sort orders below rest on exactly these; a file added
// here changes them.
class Viewer : public ::testing::Test {
protected:
    QTemporaryDir root;
    std::string program, data, dest;
    files::RecordingTalk talk;
    platform::ScriptedDialogs dialogs;
    // Used up from the front, one entry for each menu that opens. A menu that opens when the queue
    // is empty closes without a choice.
    std::deque<std::string> menuChoices;   // object names; "" closes without a choice
    std::vector<std::string> menusShown, modalsShown;
    files::Session session{files::Session::TabsFromProfile{}}; // the program's: it outlives the window
    std::unique_ptr<MainWindow> w;
    std::vector<std::string> specialFolders;  // what start() shows under SpecialFolders

    // Installs the recorders before anything can speak: a window built by start() already reports
    // a missing profile. The program and dest folders start empty, so each test begins as a first
    // run unless it writes a profile itself.
    void SetUp() override
    {
        files::setTalk(&talk);
        platform::setDialogs(&dialogs);
        program = root.path().toStdString() + "/program/";
        data = root.path().toStdString() + "/data/";
        dest = root.path().toStdString() + "/dest/";
        fs::create_directories(program);
        fs::create_directories(dest);
        fx::writeFile(data + "notes.txt", "hello");
        fx::writeFile(data + "readme.txt", "read me");
        fx::writeFile(data + "photo.bmp", "BM");
        fx::writeFile(data + "plain.dat", "dat");
        // Runs in place of the popup's own event loop. It notes the menu's title and triggers the
        // queued item before returning, so the handler that opened the menu goes on as if the user
        // had chosen. The item is looked up by object name among the items of all menus, not just
        // the one shown; a test that cares which menu opened checks menusShown.
        WindowTalk::setMenuRunner([this](QMenu* m) {
            menusShown.push_back(m->title().toStdString());
            if (menuChoices.empty())
                return;
            const std::string name = menuChoices.front();
            menuChoices.pop_front();
            if (!name.empty())
                w->menus().action(QString::fromStdString(name))->trigger();
        });
        // Notes the form's object name and hides it at once, so a modal form never waits for a
        // user. A test that has to look at an open form installs its own runner.
        WindowTalk::setModalRunner([this](QDialog* d) {
            modalsShown.push_back(d->objectName().toStdString());
            d->hide();
        });
    }

    // The window is closed and destroyed while the recorders are still installed, because closing
    // can ask a question. The runners, which point into this fixture, are taken out after that, so
    // no later test can reach a fixture that is gone.
    void TearDown() override
    {
        if (w)
            w->close();
        w.reset();
        WindowTalk::setMenuRunner({});
        WindowTalk::setModalRunner({});
        platform::setDialogs(nullptr);
        files::setTalk(nullptr);
    }

    // Builds and shows a window over the one volume, the temporary folder. For a second start in
    // one test the old window must be reset first: the assignment builds the new window before it
    // destroys the old one. The settings in the session stay as the previous window left them.
    void start()
    {
        MainWindow::Setup s;
        s.programFolder = program;
        s.folders.volumes = {{root.path().toStdString(), "", 3}};
        s.folders.specialFolders = specialFolders;
        s.sound = std::make_unique<SilentSound>();
        // The setup is moved because it owns the sound device through a unique_ptr.
        w = std::make_unique<MainWindow>(session, std::move(s));
        w->show();
    }

    // Node indexes count from 1, and 0 means that no node has this text. The first match wins, so
    // two nodes with one text cannot be told apart this way. Listing a folder or expanding an
    // archive rebuilds nodes, so tests look an index up again instead of keeping it.
    int fileNode(const std::string& text) const
    {
        auto& t = w->fileTree();
        for (int i = 1; i <= t.count(); ++i)
            if (t.node(i).text == text)
                return i;
        return 0;
    }

    std::vector<std::string> texts() const { return talk.texts(); }
    bool said(const std::string& text) const
    {
        const auto t = texts();
        return std::find(t.begin(), t.end(), text) != t.end();
    }

    // A double-click on a file tree row, as the system delivers it.
    void doubleClickRow(const std::string& text)
    {
        // Lets pending layout work finish first, because the row's rectangle is read below.
        QApplication::processEvents();
        const auto items =
            w->filePane().treeView()->findItems(platform::qs(text), Qt::MatchExactly | Qt::MatchRecursive);
        // The failed assertion leaves this helper but not the test that called it. More than one
        // row of the same text would make the click ambiguous.
        ASSERT_EQ(items.size(), 1) << text;
        w->filePane().treeView()->scrollToItem(items.front());
        const QPoint at =
            w->filePane().treeView()->viewport()->mapTo(w.get(), w->filePane().treeView()->visualItemRect(items.front()).center());
        // The point is mapped from the tree's viewport to the main window and on to the window
        // handle, so the event enters at the top and Qt itself finds the widget under it. Calling
        // the pane's handler directly would leave out the press and release events around the
        // double-click.
        QTest::mouseDClick(w->windowHandle(), Qt::LeftButton, {}, w->windowHandle()->mapFromGlobal(w->mapToGlobal(at)));
        QApplication::processEvents();
    }

    // Right-press a file node and choose an item of its menu.
    void fileMenu(int node, const std::string& item)
    {
        // With nothing pending beforehand, whatever is pending after the press comes from this
        // menu. The choice is queued before the press, since the menu opens and is answered inside
        // filePress.
        w->paneState().pendingCommand.clear();
        menuChoices.push_back(item);
        w->filePane().filePress(Qt::RightButton, node);
    }

    // Drags one of this program's controls (by its drag source name) onto
    // the file tree and drops it there; whether the tree took the drag.
    bool dropOnFileTree(const QByteArray& source)
    {
        // The source name travels as the data of this program's own drag format, which is how the
        // tree tells its own controls from things dragged in from elsewhere.
        QMimeData mime;
        mime.setData(viewer::kDragSourceFormat, source);
        QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        // Both events go to the viewport, the widget that receives drags in a Qt item view.
        // sendEvent returns once the event is handled, so the objects may live on the stack.
        QApplication::sendEvent(w->filePane().treeView()->viewport(), &enter);
        QDropEvent drop(QPointF(5, 5), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(w->filePane().treeView()->viewport(), &drop);
        return enter.isAccepted();
    }
};

TEST_F(Viewer, FirstStartUsesDefaultsAndClosingAsksToSave)
{
    start();
    ASSERT_FALSE(talk.asked.empty());
    EXPECT_EQ(talk.asked.front().text, "error reading profile, defaults will be used");
    EXPECT_EQ(talk.asked.front().title, "Lookwise");
    EXPECT_EQ(w->windowTitle(), "Viewer");
    // Sizes are kept in twips, 15 to a pixel: 5000 gives 333 pixels and 6000 gives 400.
    EXPECT_EQ(w->width(), 5000 / 15);
    EXPECT_EQ(w->height(), 6000 / 15);
    auto& v = w->view();
    EXPECT_EQ(v.width(), 3000 / 15);
    EXPECT_EQ(v.x(), w->x() + w->width()) << "the view window stands at the main window's right edge";
    EXPECT_EQ(v.y(), w->y());
    EXPECT_EQ(v.height(), w->height());
    // SelectedTab counts from 1, while the tabs' settings and tabHover count from 0. The ALL tab
    // is therefore 8 here and 7 in the calls that hover over it.
    EXPECT_EQ(w->filterStrip().tabs()->SelectedTab(), 8);
    EXPECT_EQ(w->filterStrip().tabs()->Caption(8), "ALL");
    EXPECT_EQ(w->fileTypeCaption(), " [ALL] files");
    for (int tab = 0; tab <= 7; ++tab)
        EXPECT_EQ(session.state.FilterTab[tab].Extensions, files::defaultTabExtensions(tab)) << "tab " << tab;
    EXPECT_NE(session.state.FilterTab[1].Extensions.find("png"), std::string::npos);
    // Copied now, so that the folder can still be looked for after the window has closed.
    const std::string temp = session.state.Options.TempFolder;
    ASSERT_FALSE(temp.empty());
    EXPECT_TRUE(fs::is_directory(temp));
    EXPECT_TRUE(testsupport::cutTexts(w.get()).isEmpty());
    // A volume starts closed, so opening it reads its folders.
    const int volume = w->folderPane().nodes().find(root.path().toStdString());
    ASSERT_GT(volume, 0);
    EXPECT_FALSE(w->folderPane().nodes().node(volume).expanded);

    talk.answers.push_back(files::Answer::Yes);
    // The answer is queued just above because close() asks during the call. The window object
    // itself stays until it is reset, so its profile path can still be read.
    w->close();
    EXPECT_EQ(talk.asked.back().text, "save options ?");
    EXPECT_EQ(talk.asked.back().defaultButton, 2);
    EXPECT_TRUE(fs::exists(w->profilePath())) << "Yes writes the profile";
    EXPECT_FALSE(fs::exists(temp)) << "the private temporary folder goes at exit";
}

TEST_F(Viewer, TemporaryFolderNamedByTheProfileIsNeverDeletedWhole)
{
    // A first run writes a profile; the user then points its temporary folder
    // at a folder of their own.
    start();
    talk.answers.push_back(files::Answer::Yes);
    w->close();
    w.reset();
    const std::string own = root.path().toStdString() + "/mine/";
    fx::writeFile(own + "precious.txt", "keep");
    std::string bytes = fx::readFile(program + "Viewer.pro");
    // The temporary folder line is the one before FILEHISTORY.
    auto lines = platform::splitRawLines(bytes);
    auto it = std::find(lines.begin(), lines.end(), "FILEHISTORY");
    ASSERT_NE(it, lines.end());
    *(it - 1) = own;
    std::string out;
    for (const auto& l : lines)
        out += l + "\r\n";
    // The profile is written back with the same line ends, changed in one line.
    fx::writeFile(program + "Viewer.pro", out);

    talk.asked.clear();
    start();
    EXPECT_FALSE(said("error reading profile, defaults will be used"));
    const std::string temp = session.state.Options.TempFolder;
    EXPECT_NE(temp, own) << "the program works in a private folder inside it";
    // Searching backwards from position 0 can match only at the very start, so 0 means that the
    // path begins with the user's folder.
    EXPECT_EQ(temp.rfind(own, 0), 0u);
    w->close();
    // Closing removes the private folder inside, while the user's own file beside it has to
    // survive.
    EXPECT_EQ(fx::readFile(own + "precious.txt"), "keep");
    EXPECT_FALSE(fs::exists(temp));
}

// A desktop under a decimal comma: the profile's sizes are written with "."
// and read back at the next start instead of being set aside.
TEST_F(Viewer, UnderADecimalCommaTheOptionsSurviveARestart)
{
    testsupport::UserLocale user("tr_TR.UTF-8");
    if (!user.available())
        GTEST_SKIP() << "tr_TR.UTF-8 is not installed";
    start();
    // A value with a fraction is needed: a whole number would be written the same under either
    // decimal sign.
    session.state.Options.ViewFontSize = 9.75f;
    w->exitCommand();
    w.reset();
    const std::string written = fx::readFile(program + "Viewer.pro");
    EXPECT_NE(written.find("9.75"), std::string::npos) << written;

    talk.asked.clear();
    // The session outlives the window and would still hold 9.75. Set to 8, it can get back to 9.75
    // only by being read from the file.
    session.state.Options.ViewFontSize = 8;
    start();
    EXPECT_FALSE(said("error reading profile, defaults will be used"));
    EXPECT_TRUE(texts().empty()) << "nothing refused or set aside: " << (texts().empty() ? "" : texts().front());
    EXPECT_FALSE(fs::exists(program + "Viewer.pro.damaged"));
    EXPECT_FLOAT_EQ(session.state.Options.ViewFontSize, 9.75f);
    w->exitCommand();
    // A second write of the same settings gives the same bytes, so a value that drifts a little at
    // each start would be caught.
    EXPECT_EQ(fx::readFile(program + "Viewer.pro"), written) << "written back the same";
}

TEST_F(Viewer, ExitWritesTheProfileWithoutAsking)
{
    start();
    // Drops the first start's message, so that what is recorded from here on comes from the exit.
    talk.asked.clear();
    w->exitCommand();
    EXPECT_TRUE(fs::exists(program + "Viewer.pro"));
    EXPECT_FALSE(said("save options ?"));
}

// ---- "Viewer.pro" as the user may have left it ---------------------------------

TEST_F(Viewer, ADamagedProfileIsKeptAsideAndExitWritesTheDefaults)
{
    const std::string garbage = testsupport::garbageBytes(3000);
    fx::writeFile(program + "Viewer.pro", garbage);
    start();
    // A damaged profile is told through the platform's dialogs, not through the talk that reports
    // a missing one. The test looks in both places.
    const QStringList told = dialogs.messageTexts();
    ASSERT_EQ(told.size(), 1) << told.join("|").toStdString();
    EXPECT_TRUE(told[0].contains("\"Viewer.pro\" could not be read")) << told[0].toStdString();
    EXPECT_TRUE(told[0].contains("Viewer.pro.damaged")) << told[0].toStdString();
    EXPECT_TRUE(testsupport::printableMessage(told[0].toStdString())) << told[0].toStdString();
    EXPECT_FALSE(said("error reading profile, defaults will be used")) << "the file is there: it is not missing";
    EXPECT_EQ(fx::readFile(program + "Viewer.pro.damaged"), garbage);

    w->exitCommand();
    EXPECT_EQ(fx::readFile(program + "Viewer.pro.damaged"), garbage) << "kept byte for byte";
    // Reads the new profile into a state of its own, so the values checked cannot be left over
    // from the running session.
    files::ViewerState state;
    viewer::ProfileData data;
    EXPECT_EQ(viewer::LoadProfile(program + "Viewer.pro", state, data).failed, 0) << "the defaults are written";
    EXPECT_EQ(state.FilterTab[1].Extensions, files::defaultTabExtensions(1)) << "with the picture tab's list";
    // Still the one message from the start: the exit had nothing more to report.
    EXPECT_EQ(dialogs.messageTexts().size(), 1);
}

TEST_F(Viewer, ADamagedProfileThatCannotBeMovedIsNeverWrittenOver)
{
    // A folder in its place, and a damaged file in a folder the user made read-only.
    struct Case {
        const char* what;
        bool folder;
    };
    for (const Case c : {Case{"a folder", true}, Case{"read-only program folder", false}}) {
        SCOPED_TRACE(c.what);
        // Each round starts from an empty program folder. The lock of the round before has been
        // released by then, as it ends with the loop body.
        fs::remove_all(program);
        fs::create_directories(program);
        const std::string garbage = testsupport::garbageBytes(500);
        if (c.folder)
            fs::create_directory(program + "Viewer.pro");
        else
            fx::writeFile(program + "Viewer.pro", garbage);
        // Filled only for the second case, and only after the damaged file is written, because
        // nothing can be created in the folder once it is read-only.
        std::optional<testsupport::ReadOnlyFolder> locked;
        if (!c.folder)
            locked.emplace(program);
        dialogs.clear();
        talk.asked.clear();
        start();
        const QStringList told = dialogs.messageTexts();
        ASSERT_EQ(told.size(), 1) << told.join("|").toStdString();
        EXPECT_TRUE(told[0].contains("could not be moved aside")) << told[0].toStdString();
        if (c.folder) {
            EXPECT_TRUE(told[0].contains("a folder stands in its place")) << told[0].toStdString();
        }
        w->exitCommand();
        // Destroying the window before looking makes sure that the end of the window adds neither
        // a message nor a file.
        w.reset();
        EXPECT_EQ(dialogs.messageTexts().size(), 1) << "told once";
        if (c.folder) {
            EXPECT_TRUE(fs::is_directory(program + "Viewer.pro"));
        } else {
            EXPECT_EQ(fx::readFile(program + "Viewer.pro"), garbage);
        }
        // One entry, the profile's own path: no copy set aside, no half-written file.
        EXPECT_EQ(fx::treeOf(program).size(), 1u) << "nothing else is made there";
    }
}

TEST_F(Viewer, AReadOnlyProfileOrFolderIsLeftAsItIsAndTheUserTold)
{
    // A good profile from a first run, then made read-only.
    start();
    w->exitCommand();
    w.reset();
    const std::string good = fx::readFile(program + "Viewer.pro");
    testsupport::makeReadOnly(program + "Viewer.pro");
    dialogs.clear();
    // Reading a read-only profile is no trouble, so this start says nothing. The message comes at
    // the exit, when the profile is to be written.
    start();
    EXPECT_TRUE(dialogs.messageTexts().isEmpty());
    w->exitCommand();
    w.reset();
    ASSERT_EQ(dialogs.messageTexts().size(), 1);
    EXPECT_EQ(dialogs.messageTexts()[0].toStdString(),
              "The file \"Viewer.pro\" could not be written: the file is read-only.\r\n"
              "It is left as it is and the changes are not saved in it.");
    EXPECT_EQ(fx::readFile(program + "Viewer.pro"), good);

    // No profile yet, in a program folder the user made read-only.
    fs::permissions(program + "Viewer.pro", fs::perms::owner_all);
    // The file had to be made writable above, and it is removed before the folder is locked;
    // afterwards it could no longer be deleted.
    fs::remove(program + "Viewer.pro");
    testsupport::ReadOnlyFolder locked(program);
    dialogs.clear();
    start();
    EXPECT_TRUE(said("error reading profile, defaults will be used")) << "missing: the first start's message";
    w->exitCommand();
    w.reset();
    ASSERT_EQ(dialogs.messageTexts().size(), 1);
    EXPECT_TRUE(dialogs.messageTexts()[0].contains("its folder cannot be written"));
    EXPECT_TRUE(fx::treeOf(program).empty());
}

TEST_F(Viewer, ListingHistoryAndViewing)
{
    start();
    w->folderPane().listFolder(data);
    // Node 1 is the listed folder itself, and its text has no slash at the end, unlike the path
    // given to listFolder. The substr calls in these tests cut that last character off.
    ASSERT_EQ(w->fileTree().node(1).text, data.substr(0, data.size() - 1));
    EXPECT_EQ(w->fileTree().childCount(1), 4);
    EXPECT_EQ(w->fileTypeCaption(), " 4 [ALL] files");
    EXPECT_EQ(w->talk().status(1), data);
    EXPECT_EQ(w->folderPane().historyBox()->List(0).toStdString(), data);
    w->folderPane().listFolder(dest);  // empty: "no files", history unchanged
    EXPECT_TRUE(w->filePane().showsNoFiles());
    EXPECT_EQ(w->folderPane().historyBox()->List(0).toStdString(), data);
    w->folderPane().listFolder(data);
    int same = 0;
    // Counts the entries with this path and a data value of 0. The folder was listed twice with
    // another one in between, and it still stands in the history once.
    for (const auto& e : w->folderPane().folderHistory())
        same += e.text == data && e.data == 0;
    EXPECT_EQ(same, 1);

    // Single-click view off: a click views nothing, a double click views.
    const int n = fileNode("notes.txt");
    // Press and click are two calls, as a user's click makes both. The empty request afterwards
    // shows that neither of them viewed the file.
    w->filePane().filePress(Qt::LeftButton, n);
    w->filePane().fileNodeClick(n);
    EXPECT_EQ(w->view().request().name, "");
    // The double-click handler takes no argument. It works on the node noted as being under the
    // mouse, so that has to be set first.
    w->filePane().setNodeUnderMouse(n);
    w->filePane().fileDoubleClick();
    EXPECT_EQ(w->view().request().folder, data);
    EXPECT_EQ(w->view().request().name, "notes.txt");
    EXPECT_EQ(w->view().request().extension, ".TXT");
    EXPECT_EQ(w->view().request().kind, files::ViewKind::Text);
    EXPECT_TRUE(w->paneState().pendingCommand.empty());

    // The status panels follow the pointer.
    w->filePane().fileMove(Qt::NoButton, n);
    EXPECT_EQ(w->talk().status(1), data + "notes.txt");
    // The five bytes of "hello".
    EXPECT_EQ(w->talk().status(2), "5 bytes");
    // "View icons" asks for the icon pages.
    fileMenu(n, "viconsx");
    EXPECT_TRUE(w->view().request().iconPages);
}

TEST_F(Viewer, ANarrowTreeScrollsSidewaysInsteadOfClippingNames)
{
    const std::string longName = std::string(80, 'n') + ".txt";
    fx::writeFile(data + longName, "x");
    start();
    w->folderPane().listFolder(data);
    QCoreApplication::processEvents(); // the column follows its rows after a layout pass
    QTreeWidget* tree = w->filePane().treeView();
    const QString name = QString::fromStdString(longName);
    const int needed = QFontMetrics(tree->font()).horizontalAdvance(name);
    // A precondition of the test: in a pane wide enough for the name, the checks below would pass
    // without any scrolling.
    ASSERT_LT(tree->viewport()->width(), needed);
    const auto found = tree->findItems(name, Qt::MatchExactly | Qt::MatchRecursive);
    ASSERT_EQ(found.size(), 1);
    EXPECT_GE(tree->visualItemRect(found.front()).width(), needed) << "the long name shows whole";
    EXPECT_GT(tree->horizontalScrollBar()->maximum(), 0);
}

// The keys that open a folder do it inside the tree's own key handling, and
// reading the folder in rebuilds the tree: the keys typed next must find the
// new subfolders, with the cursor still on the folder just opened.
TEST_F(Viewer, TypingInTheFolderTreeAfterOpeningFoldersFromTheKeyboard)
{
    const std::string top = root.path().toStdString();
    for (const char* f : {"tmp/inner", "tmp/other", "tools/alpha", "tools/beta", "docs"})
        fs::create_directories(top + "/" + f);
    start();
    QTreeWidget* tree = w->folderPane().treeView();
    // Items are told apart by the key stored in their user data, which here is the folder's path.
    // The text alone would not do, since folders in different places may share a name.
    const auto keyOf = [](const QTreeWidgetItem* item) {
        return item ? item->data(0, Qt::UserRole).toString().toStdString() : std::string("(none)");
    };
    const auto itemOf = [&](const std::string& key) -> QTreeWidgetItem* {
        for (QTreeWidgetItemIterator it(tree); *it; ++it)
            if (keyOf(*it) == key)
                return *it;
        return nullptr;
    };
    // The typed letters pass over a wrong neighbour: "to" must skip "tmp", "b" must skip "alpha"
    // and "o" must skip "inner". The first case opens the volume, so the folders of the later two
    // exist as rows by then. Six subfolders are program, data, dest, tmp, tools and docs.
    struct Case {
        Qt::Key key;
        std::string folder, typed, found;
        int subfolders;
    };
    const Case cases[] = {
        {Qt::Key_Right, top, "to", top + "/tools", 6},
        {Qt::Key_Plus, top + "/tools", "b", top + "/tools/beta", 2},
        {Qt::Key_Asterisk, top + "/tmp", "o", top + "/tmp/other", 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.folder + " opened with key " + std::to_string(c.key));
        QTreeWidgetItem* folder = itemOf(c.folder);
        ASSERT_NE(folder, nullptr);
        // The folder must still be closed, or the key would open nothing and the test would prove
        // nothing.
        ASSERT_FALSE(folder->isExpanded());
        tree->keyboardSearch(QString()); // ends the last case's typing
        tree->setCurrentItem(folder);
        QTest::keyClick(tree, c.key);
        QCoreApplication::processEvents();
        // Looked up again because opening the folder rebuilt the tree, and the old pointer may
        // belong to a deleted item.
        folder = itemOf(c.folder);
        ASSERT_NE(folder, nullptr);
        EXPECT_TRUE(folder->isExpanded());
        EXPECT_EQ(folder->childCount(), c.subfolders);
        EXPECT_EQ(keyOf(tree->currentItem()), c.folder);
        // A fresh search starts on the row after the cursor: the first subfolder.
        tree->keyboardSearch(QString());
        QTest::keyClicks(tree, QString::fromStdString(c.typed));
        EXPECT_EQ(keyOf(tree->currentItem()), c.found);
        // The selection has to move with the cursor. A rebuild that left an old row selected would
        // show here.
        ASSERT_EQ(tree->selectedItems().size(), 1);
        EXPECT_EQ(tree->selectedItems().front(), tree->currentItem());
    }
}

TEST_F(Viewer, ADoubleClickViewsTheFileAndOpensNoMenu)
{
    start();
    w->folderPane().listFolder(data);
    QApplication::processEvents();
    // Real mouse events through the window: press, release, press with the
    // double-click, release, as the system delivers a double-click.
    auto doubleClick = [&](const char* name) {
        // Finds the row by its exact text at any depth, since the files stand below the folder's
        // row.
        const auto items = w->filePane().treeView()->findItems(name, Qt::MatchExactly | Qt::MatchRecursive);
        ASSERT_EQ(items.size(), 1);
        const QPoint at = w->filePane().treeView()->viewport()->mapTo(w.get(), w->filePane().treeView()->visualItemRect(items.front()).center());
        QTest::mouseDClick(w->windowHandle(), Qt::LeftButton, {}, w->windowHandle()->mapFromGlobal(w->mapToGlobal(at)));
        QApplication::processEvents();
    };
    doubleClick("notes.txt");
    EXPECT_EQ(w->view().request().name, "notes.txt");
    // The streamed text is evaluated only if the check fails, so front() is not called on an empty
    // list.
    EXPECT_TRUE(menusShown.empty()) << "the release after the double-click opened " << menusShown.front();

    // With single-click view on, the double-click still does only that.
    session.state.Options.SingleClickView = 1;
    doubleClick("readme.txt");
    EXPECT_EQ(w->view().request().name, "readme.txt");
    EXPECT_TRUE(menusShown.empty());

    // A right click afterwards opens the file's menu as before.
    fileMenu(fileNode("notes.txt"), "");
    EXPECT_EQ(menusShown, std::vector<std::string>{"File1view"});
}

TEST_F(Viewer, ADoubleClickOnTheFolderRowOrOnNoFilesViewsNothing)
{
    start();
    w->folderPane().listFolder(data);
    talk.asked.clear();
    // The top row holds the listed folder. It passes through the same double-click handling as a
    // file's row, and must neither view anything nor open a menu.
    doubleClickRow(w->fileTree().node(1).text);
    EXPECT_EQ(w->view().request().name, "") << "the folder row is no file";
    EXPECT_TRUE(menusShown.empty()) << menusShown.front();

    w->folderPane().listFolder(dest); // empty
    // An empty folder still has two rows, its own and one saying that there are no files.
    ASSERT_EQ(w->fileTree().count(), 2);
    ASSERT_EQ(w->fileTree().node(2).text, "no files");
    doubleClickRow("no files");
    EXPECT_EQ(w->view().request().name, "");
    EXPECT_TRUE(menusShown.empty()) << menusShown.front();
    EXPECT_TRUE(texts().empty()) << texts().front();

    // The same window views a file at once afterwards.
    w->folderPane().listFolder(data);
    doubleClickRow("notes.txt");
    EXPECT_EQ(w->view().request().name, "notes.txt");
    EXPECT_TRUE(menusShown.empty());
}

TEST_F(Viewer, MenuClosedWithoutChoiceLeavesNothingPending)
{
    start();
    w->folderPane().listFolder(data);
    fileMenu(fileNode("notes.txt"), "");
    EXPECT_TRUE(w->paneState().pendingCommand.empty());
    EXPECT_EQ(menusShown.back(), "File1view");
    // The next press is taken again.
    w->filePane().filePress(Qt::LeftButton, fileNode("readme.txt"));
    // The press was accepted: a command left pending by the closed menu would have shown up as an
    // old node index here.
    EXPECT_EQ(w->paneState().pressedFileNode, fileNode("readme.txt"));
}

TEST_F(Viewer, FilterTabsNarrowTheListing)
{
    start();
    w->filterStrip().tabHover(Qt::NoButton, 0);
    EXPECT_EQ(w->filterStrip().tabs()->toolTip().toStdString(), "Show Text files: [txt;rtf;prn;dat;bat;log;csv]");
    // The release acts on the tab hovered over last, so hover and release belong together in this
    // order.
    w->filterStrip().tabRelease(Qt::LeftButton);
    EXPECT_EQ(w->fileTypeCaption(), " [Text] files") << "before any listing only the label changes";
    w->folderPane().listFolder(data);
    // The Text tab's list contains txt and dat, which fits notes.txt, readme.txt and plain.dat;
    // photo.bmp drops out.
    EXPECT_EQ(w->fileTree().childCount(1), 3);
    EXPECT_EQ(w->fileTypeCaption(), " 3 [Text] files");
    // Picture narrows the saved Text set and finds nothing; chosen again, the
    // folder is read with its own pattern.
    w->filterStrip().tabHover(Qt::NoButton, 1);
    w->filterStrip().tabRelease(Qt::LeftButton);
    EXPECT_TRUE(w->filePane().showsNoFiles());
    EXPECT_EQ(w->fileTypeCaption(), "no [Picture] files");
    w->filterStrip().tabRelease(Qt::LeftButton);
    EXPECT_EQ(w->fileTree().childCount(1), 1);
    w->filterStrip().tabHover(Qt::NoButton, 7);
    w->filterStrip().tabRelease(Qt::LeftButton);
    EXPECT_EQ(w->fileTree().childCount(1), 4);
    // A right click never changes the tab in force.
    w->filterStrip().tabHover(Qt::NoButton, 2);
    menuChoices.push_back("Filtercan");
    w->filterStrip().tabRelease(Qt::RightButton);
    // Still the ALL tab, 8 when counted from 1, although the pointer was on another tab when its
    // menu opened.
    EXPECT_EQ(w->filterStrip().selectedTab(), 8);
    EXPECT_EQ(menusShown.back(), "Filterview");
}

TEST_F(Viewer, NestedArchivesAreExpandedOnceEach)
{
    fx::writeFile(data + "in/inner.txt", "deep");
    ASSERT_TRUE(files::ZipSingleFile(data + "in/inner.txt", data + "in/inner.zip"));
    // outer.zip holds inner.zip, which holds inner.txt. The walk has to extract the inner archive
    // before it can list it.
    ASSERT_TRUE(files::ZipSingleFile(data + "in/inner.zip", data + "outer.zip"));
    fx::writeFile(data + "empty.zip", "not really an archive");
    start();
    w->folderPane().listFolder(data);
    w->filterStrip().tabHover(Qt::NoButton, 7);
    menuChoices.push_back("ExpandAllZipx");
    w->filterStrip().tabRelease(Qt::RightButton);
    EXPECT_EQ(talk.asked.back().text, " 3 files expanded")
        << "outer, its inner archive, and the archive that lists nothing once";
    const int inner = fileNode("inner.zip");
    ASSERT_GT(inner, 0);
    ASSERT_EQ(w->fileTree().childCount(inner), 1);
    // The entry's row is found through its parent, since the tree holds its text under the inner
    // archive.
    const int entry = w->fileTree().childIndexes(inner).front();
    EXPECT_EQ(w->fileTree().node(entry).text, "inner.txt");

    // Viewing the nested entry uses the path the extraction gave.
    w->filePane().setNodeUnderMouse(entry);
    w->filePane().fileDoubleClick();
    const auto& r = w->view().request();
    EXPECT_EQ(r.name, "inner.txt");
    EXPECT_EQ(fx::readFile(r.folder + r.name), "deep");
    // The viewed copy lies under the session's temporary folder, not beside the archive.
    EXPECT_EQ(r.folder.rfind(session.state.Options.TempFolder, 0), 0u);
}

TEST_F(Viewer, TwoEntriesOfOneNameShowTheirOwnContents)
{
    if (!fx::haveTool("python3"))
        GTEST_SKIP() << "python3 is needed to write the archive";
    ASSERT_TRUE(fx::makeZip("twins", data + "twins.zip"));
    start();
    w->folderPane().listFolder(data);
    w->filePane().setNodeUnderMouse(fileNode("twins.zip"));
    w->filePane().fileDoubleClick();
    std::vector<int> twins;
    // Both entries have the same text, so the lookup by text would return the first one twice.
    // Walking the archive's children gives both nodes in their order.
    for (int n : w->fileTree().childIndexes(fileNode("twins.zip")))
        if (w->fileTree().node(n).text == "same.txt")
            twins.push_back(n);
    ASSERT_EQ(twins.size(), 2u);
    const char* expected[] = {"first of two", "second of two"};
    // The second first: each node finds its own entry whatever was shown before.
    for (int k : {1, 0, 1}) {
        w->filePane().setNodeUnderMouse(twins[static_cast<std::size_t>(k)]);
        w->filePane().fileDoubleClick();
        EXPECT_EQ(w->view().textPane().textBox()->toPlainText().toStdString(), expected[k]);
    }
}

TEST_F(Viewer, AnArchiveEntryIsExtractedOnlyAsFarAsItsViewShows)
{
    testsupport::UserLocale english("C"); // the texts below are the English forms
    if (!fx::haveTool("python3"))
        GTEST_SKIP() << "python3 is needed to write the archive";
    // Five times 2 to the 30th, which is above the 4 GB that a 32-bit size field can hold; that is
    // why the archive has to be a ZIP64 one.
    constexpr std::uint64_t kHuge = std::uint64_t(5) << 30;
    ASSERT_TRUE(fx::makeZip("big", data + "big.zip"));
    ASSERT_TRUE(fx::writeSparseZip64(data + "huge.zip", {{"huge.doc", kHuge, "Start of a huge document\r"},
                                                         {"huge.bmp", kHuge, "BM"}}));
    start();
    w->folderPane().listFolder(data);
    const std::string temp = session.state.Options.TempFolder;
    auto& v = w->view();
    // Text is filled in by pieces while events are processed, so the test keeps the loop running
    // until the fill ends. The number of rounds is limited, so a fill that never ends fails the
    // test instead of hanging it.
    auto waitForFill = [&] {
        for (int i = 0; i < 100000 && v.textPane().textFill()->running(); ++i)
            QApplication::processEvents();
        ASSERT_FALSE(v.textPane().textFill()->running());
    };
    // What the temporary folder takes up now. The limits below are measured as growth from this
    // point.
    const std::uint64_t before = fx::bytesOnDisk(temp);

    // A text entry of 24 MB: its first 4 MB are written and shown, and the
    // status bar says how much of how much.
    doubleClickRow("big.zip");
    ASSERT_EQ(w->fileTree().childCount(fileNode("big.zip")), 3);
    doubleClickRow("big.txt");
    waitForFill();
    const std::string line = "a line of a big text file, one of many\n";
    EXPECT_TRUE(v.textPane().textBox()->toPlainText().startsWith(QString::fromStdString(line + line)));
    // Whole lines only: a line has 39 bytes, 24 MB divided by 39 is 645277, and 645277 times 39 is
    // 25165803, 21 bytes short of the full 24 MB.
    const std::uint64_t bigText = 24 * 1024 * 1024 / line.size() * line.size();
    EXPECT_EQ(v.statusText(2), viewer::cutNote(viewer::kTextViewBytes, bigText));
    EXPECT_EQ(fs::file_size(v.request().folder + v.request().name), viewer::kTextViewBytes);
    // The extra 64 KB leave room for what the file system rounds up.
    EXPECT_LE(fx::bytesOnDisk(temp) - before, viewer::kTextViewBytes + 64 * 1024);

    // A 5 GB entry of a ZIP64 archive shown as a document's text: the same bound.
    doubleClickRow("huge.zip");
    doubleClickRow("huge.doc");
    waitForFill();
    EXPECT_TRUE(v.textPane().textBox()->toPlainText().startsWith("Start of a huge document")) << v.textPane().textBox()->toPlainText().left(80).toStdString();
    EXPECT_EQ(v.statusText(2), "only the first 4 Mb of this 5 Gb file are shown");
    // Two entries have been extracted by now, so the growth may be twice the bound for one.
    EXPECT_LE(fx::bytesOnDisk(temp) - before, 2 * (viewer::kTextViewBytes + 64 * 1024));

    // A picture needs the whole entry: one larger than the free space is
    // refused with the reason before anything is written. A small entry
    // afterwards is shown whole, with no note.
    files::setFreeSpaceProbe([](const std::string&) { return std::optional<std::uint64_t>(1024 * 1024); });
    // Measured after the text entries, so that two refused pictures must leave the number exactly
    // as it is.
    const std::uint64_t beforePictures = fx::bytesOnDisk(temp);
    talk.asked.clear();
    doubleClickRow("huge.bmp");
    doubleClickRow("big.bmp");
    // Thumbnails of the whole tree leave both out and say so once.
    w->filePane().treeView()->setCurrentItem(nullptr);
    w->menus().action("PicNailsTreex")->trigger();
    // The probe applies to the whole program, not to this window. It is put back before the
    // checks, since the small entry further down needs room again.
    files::setFreeSpaceProbe({});
    const std::string noRoomBig =
        "there is no room to extract big.bmp: it takes 24 Mb and the temporary folder has 1 Mb free";
    // The first two come from the double-clicks. The thumbnails then name the first picture left
    // out and count the other, and the last line reports the one picture that remained.
    EXPECT_EQ(texts(), (std::vector<std::string>{
                           "there is no room to extract huge.bmp: it takes 5 Gb and the temporary folder has 1 Mb free",
                           noRoomBig, noRoomBig + "\r\nand 1 more entries are left out", " 1 pictures\r\n 1 pages"}));
    EXPECT_EQ(w->paneState().collectedFiles, std::vector<std::string>{data + "photo.bmp"});
    // A refused picture must not switch the view's mode, or the window would claim to show a
    // picture that was never read.
    EXPECT_NE(session.state.ViewMode.mode, files::ViewKind::Picture);
    EXPECT_EQ(fx::bytesOnDisk(temp), beforePictures);
    // With the free space no longer faked, the entry is extracted whole. The empty status text
    // checked below means that nothing was cut off.
    doubleClickRow("small.txt");
    waitForFill();
    EXPECT_EQ(v.textPane().textBox()->toPlainText(), "small and whole");
    EXPECT_EQ(v.statusText(2), "");
}

// An entry that cannot be extracted says why, and the entry shown before
// does not stay in view under the new selection.
TEST_F(Viewer, AnEntryThatCannotBeExtractedSaysWhyAndClearsTheView)
{
    testsupport::UserLocale english("C"); // the texts below are the English forms
    if (!fx::haveTool("python3") || !fx::haveTool("zip"))
        GTEST_SKIP() << "python3 and the zip tool are needed to write the archives";
    ASSERT_TRUE(fx::makeZip("hostile", data + "hostile.zip"));
    fx::writeFile(data + "src/pwfile.txt", "locked away");
    // The zip tool runs inside the source folder, so the entry's name is pwfile.txt without a path
    // in front.
    ASSERT_EQ(fx::run("cd '" + data + "src' && zip -q -P pw123 '" + data + "locked.zip' pwfile.txt"), 0);
    start();
    w->folderPane().listFolder(data);
    doubleClickRow("hostile.zip");
    doubleClickRow("locked.zip");
    auto& v = w->view();
    // One archive entry, the passwords the user gives in turn, and the one message expected at the
    // end.
    struct Case {
        const char* entry;
        std::deque<std::optional<std::string>> passwords;
        std::string said;
    };
    const Case cases[] = {
        {"../escape.txt", {}, "cannot extract ../escape.txt\r\nits name leads outside the folder it would be extracted to"},
        {"pwfile.txt", {std::string("wrong"), std::string()}, "cannot extract pwfile.txt\r\nthe password given is wrong"},
        {"pwfile.txt", {std::string()}, "cannot extract pwfile.txt\r\nit is encrypted and no password was given"},
    };
    for (const Case& c : cases) {
        // Every round first shows a good entry, so that there is something in the view which the
        // failing one has to clear.
        doubleClickRow("good.txt");
        for (int i = 0; i < 1000 && v.textPane().textFill()->running(); ++i)
            QApplication::processEvents();
        ASSERT_EQ(v.textPane().textBox()->toPlainText(), "good");
        ASSERT_TRUE(v.textPane().textBox()->isVisible());
        talk.asked.clear();
        // One entry is used for each password question. The list being empty afterwards shows that
        // the program asked exactly as often as expected.
        talk.passwords = c.passwords;
        doubleClickRow(c.entry);
        EXPECT_EQ(texts(), std::vector<std::string>{c.said}) << c.entry;
        EXPECT_TRUE(talk.passwords.empty()) << c.entry;
        EXPECT_FALSE(v.textPane().textBox()->isVisible()) << c.entry;
        EXPECT_EQ(v.textPane().textBox()->toPlainText(), "") << c.entry;
        EXPECT_EQ(v.statusText(1), "") << c.entry;
        // The session must forget the old file as well. Otherwise a later command would work on a
        // file that is no longer shown.
        EXPECT_EQ(session.state.CurrentViewFile, "") << c.entry;
    }
    // The right password still shows it.
    talk.asked.clear();
    talk.passwords = {std::string("pw123")};
    doubleClickRow("pwfile.txt");
    for (int i = 0; i < 1000 && v.textPane().textFill()->running(); ++i)
        QApplication::processEvents();
    EXPECT_EQ(v.textPane().textBox()->toPlainText(), "locked away");
    EXPECT_EQ(texts(), std::vector<std::string>{});
}

namespace {

// Copies of one 17-entry archive: whole, cut short, and with the fourth of
// its directory's headers spoilt.
void writeDamagedArchives(const std::string& data)
{
    ASSERT_TRUE(fx::makeZip("seventeen", data + "whole.zip"));
    const std::string bytes = fx::readFile(data + "whole.zip");
    // A ZIP archive's end record is its last part, so the first half of the file has lost it
    // together with the directory that it points to.
    fx::writeFile(data + "cut.zip", bytes.substr(0, bytes.size() / 2));
    std::string spoilt = bytes;
    // This signature begins each header of the ZIP directory. The first find gives header one and
    // the loop moves on three times, so the fourth is spoilt and the three before it stay
    // readable.
    std::size_t header = spoilt.find("PK\x01\x02");
    for (int k = 0; k < 3; ++k)
        header = spoilt.find("PK\x01\x02", header + 1);
    ASSERT_NE(header, std::string::npos);
    spoilt[header] = 'X';
    fx::writeFile(data + "spoilt.zip", spoilt);
}

} // namespace

TEST_F(Viewer, AnArchiveThatDoesNotListWholeSaysWhy)
{
    if (!fx::haveTool("python3"))
        GTEST_SKIP() << "python3 is needed to write the archive";
    writeDamagedArchives(data);
    start();
    w->folderPane().listFolder(data);
    struct Case {
        const char* name;
        int listed;
        std::string said;
    };
    const Case cases[] = {
        {"cut.zip", 0,
         "nothing could be listed in:\r\n" + data +
             "cut.zip\r\nthe archive's end record is missing: the file is cut short"},
        {"spoilt.zip", 3,
         "only part of this archive could be listed:\r\n" + data +
             "spoilt.zip\r\nthe archive's directory is damaged: 3 of 17 entries could be read"},
        {"whole.zip", 17, ""},
    };
    // A fresh message list for each archive. The whole one is last and must add all of its 17
    // entries without a word.
    for (const auto& c : cases) {
        talk.asked.clear();
        doubleClickRow(c.name);
        EXPECT_EQ(w->fileTree().childCount(fileNode(c.name)), c.listed) << c.name;
        EXPECT_EQ(texts(), c.said.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.said}) << c.name;
        if (!c.said.empty()) {
            EXPECT_EQ(talk.asked.back().title, "Lookwise");
        }
    }
}

TEST_F(Viewer, ShowAllZippedSaysOnceWhichArchivesDidNotListWhole)
{
    if (!fx::haveTool("python3"))
        GTEST_SKIP() << "python3 is needed to write the archive";
    writeDamagedArchives(data);
    start();
    w->folderPane().listFolder(data);
    talk.asked.clear();
    w->filterStrip().tabHover(Qt::NoButton, 7);
    menuChoices.push_back("ExpandAllZipx");
    w->filterStrip().tabRelease(Qt::RightButton);
    // Two messages in all: one that gathers both damaged archives, then the count. The count
    // includes the archives that did not list whole, so it is 3.
    EXPECT_EQ(texts(), (std::vector<std::string>{
                           "these archives could not be listed whole:\r\n" + data +
                               "cut.zip: the archive's end record is missing: the file is cut short\r\n" +
                               data + "spoilt.zip: the archive's directory is damaged: 3 of 17 entries could be read",
                           " 3 files expanded"}));
    EXPECT_EQ(w->fileTree().childCount(fileNode("spoilt.zip")), 3);
    EXPECT_EQ(w->fileTree().childCount(fileNode("whole.zip")), 17);
}

TEST_F(Viewer, ShowAllZippedDrawsTheTreeOnceAndEscapeAsksBetweenArchives)
{
    for (int i = 0; i < 5; ++i)
        ASSERT_TRUE(files::ZipSingleFile(data + "notes.txt", data + "pack" + std::to_string(i) + ".zip"));
    start();
    w->folderPane().listFolder(data);
    int drawn = 0;
    // A row inserted without a valid parent is a top-level row, the folder's own. It goes in once
    // per drawing of the tree, so counting these counts the drawings. The window is the
    // connection's context.
    QObject::connect(w->filePane().treeView()->model(), &QAbstractItemModel::rowsInserted, w.get(),
                     [&](const QModelIndex& parent, int, int) { drawn += !parent.isValid(); });
    // The way a user does it: point at the ALL tab, press the right button and choose the item
    // that expands every archive.
    auto showAll = [&] {
        w->filterStrip().tabHover(Qt::NoButton, 7);
        menuChoices.push_back("ExpandAllZipx");
        w->filterStrip().tabRelease(Qt::RightButton);
    };
    showAll();
    EXPECT_EQ(drawn, 1) << "the tree is drawn once, not once per archive";
    EXPECT_EQ(talk.asked.back().text, " 5 files expanded");
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(w->fileTree().childCount(fileNode("pack" + std::to_string(i) + ".zip")), 1);

    // Escape pressed as the walk looks for it the second time, after the
    // first archive: it asks at once, and Yes stops the walk there.
    struct EscapeTalk : files::RecordingTalk {
        int polls = 0;
        void pumpEvents() override
        {
            // The base class still does its part, so the replacement differs only in the key press
            // it adds.
            files::RecordingTalk::pumpEvents();
            if (++polls == 2)
                files::noteEscapePress();
        }
    } escape;
    // The answer to "cancel?" must be waiting before the walk starts, because the question comes
    // in the middle of it.
    escape.answers.push_back(files::Answer::Yes);
    w->folderPane().listFolder(data);
    // Exchanged after the listing, so the polls counted are those of the walk and not those of
    // reading the folder.
    files::setTalk(&escape);
    drawn = 0;
    showAll();
    // Back to the fixture's talk at once: the local one goes away with this test, while closing
    // the window in TearDown may still ask something.
    files::setTalk(&talk);
    ASSERT_GE(escape.asked.size(), 2u);
    EXPECT_EQ(escape.asked[0].text, "cancel?");
    EXPECT_EQ(escape.asked[1].text, " 1 files expanded");
    // A walk that was stopped still draws the tree, once, with the archive it had expanded.
    EXPECT_EQ(drawn, 1);
}

TEST_F(Viewer, CopyOneFileWithAndWithoutNextVersions)
{
    start();
    w->folderPane().listFolder(data);
    auto& o = session.state.Options;
    o.NextVersionOnOverwrite = 0;
    // The folder that the next folder question gets as its answer. The item "Ex2Newx" asks for
    // one, while "Ex2Defx" uses the folder remembered from the copy before.
    talk.folders.push_back(dest);
    fileMenu(fileNode("notes.txt"), "Ex2Newx");
    EXPECT_EQ(fx::readFile(dest + "notes.txt"), "hello");
    EXPECT_EQ(w->copies().oneCopyFolder(), dest) << "the next default copy goes to the same folder";

    // The source changes so that the target's text tells the outcomes apart: "hello" means it was
    // kept, "changed" means it was overwritten.
    fx::writeFile(data + "notes.txt", "changed");
    talk.answers.push_back(files::Answer::No);
    fileMenu(fileNode("notes.txt"), "Ex2Defx");
    EXPECT_EQ(talk.asked.back().text, dest + "notes.txt\r\nalready exists, do you wish to overwrite?");
    EXPECT_EQ(fx::readFile(dest + "notes.txt"), "hello");
    talk.answers.push_back(files::Answer::Yes);
    fileMenu(fileNode("notes.txt"), "Ex2Defx");
    EXPECT_EQ(fx::readFile(dest + "notes.txt"), "changed");

    o.NextVersionOnOverwrite = 1;
    const auto before = talk.asked.size();
    fileMenu(fileNode("notes.txt"), "Ex2Defx");
    // With next versions on, the existing file stays and the copy gets ";01" before its extension.
    // There is no question, so no answer is queued.
    EXPECT_EQ(fx::readFile(dest + "notes;01.txt"), "changed");
    EXPECT_EQ(talk.asked.size(), before + 1) << "only the copied message";

    // Onto its own folder: nothing is copied, nothing deleted.
    talk.folders.push_back(data);
    fileMenu(fileNode("notes.txt"), "Ex2Newx");
    // Copying onto itself is refused before any file is touched; the source is read again below to
    // make sure.
    EXPECT_EQ(talk.asked.back().text, "cannot copy to itself");
    EXPECT_EQ(fx::readFile(data + "notes.txt"), "changed");
}

TEST_F(Viewer, TheOverwriteWindowIsBuiltWhenACopyFirstMeetsAnExistingFile)
{
    start();
    // Searched for as a child of the main window by object name, so the window is found whether or
    // not it is shown.
    const auto overwriteWindows = [this] { return w->findChildren<QDialog*>("CopyOverwrite"); };
    EXPECT_TRUE(overwriteWindows().empty()) << "not built at start";
    w->folderPane().listFolder(data);
    session.state.Options.NextVersionOnOverwrite = 0;

    // Nothing to overwrite: no window.
    talk.answers.push_back(files::Answer::Yes);
    w->copies().CopyListedFiles(data, dest);
    EXPECT_TRUE(overwriteWindows().empty());
    EXPECT_EQ(fx::readFile(dest + "notes.txt"), "hello");

    // Each later copy meets the files now there: one window, shown each time, listing them.
    fx::writeFile(data + "notes.txt", "changed");
    // After the first copy the four files exist in the target, so both rounds meet all of them.
    for (int round = 1; round <= 2; ++round) {
        modalsShown.clear();
        talk.answers.push_back(files::Answer::Yes);
        w->copies().CopyListedFiles(data, dest);
        ASSERT_EQ(modalsShown, std::vector<std::string>{"CopyOverwrite"}) << round;
        EXPECT_EQ(overwriteWindows().size(), 1u) << round;
        // Four in the second round too: the list is filled anew for each copy and does not grow to
        // eight.
        EXPECT_EQ(session.overwrites.pairs(), 4) << round;
        EXPECT_EQ(fx::readFile(dest + "notes.txt"), "hello") << "nothing overwritten unasked";
    }
}

TEST_F(Viewer, DropsOntoTheFolderTree)
{
    start();
    const int destNode = w->folderPane().nodes().find(dest.substr(0, dest.size() - 1));
    // The generated folders are below the volume root; read them in.
    w->folderPane().folderExpand(w->folderPane().nodes().find(root.path().toStdString()));
    // Looked up after the volume has been expanded, since the folders below it are read only then.
    const int d = w->folderPane().nodes().find(dest.substr(0, dest.size() - 1));
    ASSERT_GT(d, 0) << destNode;
    const int src = w->folderPane().nodes().find(data.substr(0, data.size() - 1));
    ASSERT_GT(src, 0);
    w->folderPane().listFolder(data);

    // One file onto a folder.
    w->paneState().pressedFileNode = fileNode("readme.txt");
    // The dragged file is not passed in. The drop takes it from the node pressed last, which is
    // why the line above sets it.
    w->copies().dropOnFolderTree(viewer::DragSource::FileList, d);
    EXPECT_EQ(fx::readFile(dest + "readme.txt"), "read me");
    EXPECT_EQ(talk.asked.back().title, "Copy");

    // Onto its own folder.
    w->paneState().pressedFileNode = fileNode("readme.txt");
    w->copies().dropOnFolderTree(viewer::DragSource::FileList, src);
    EXPECT_EQ(talk.asked.back().text, "cannot copy to itself");

    // The root onto its own folder, then onto another: the count is what was copied.
    w->paneState().pressedFileNode = 1;
    // Node 1 as the pressed node means the whole listed folder.
    w->copies().dropOnFolderTree(viewer::DragSource::FileList, src);
    EXPECT_EQ(talk.asked.back().text, "source and destination directory are same");
    fs::remove(dest + "readme.txt");
    // A folder of that name cannot be replaced by the file, so of the four files three are copied.
    fs::create_directories(dest + "plain.dat"); // a folder in the way: that copy fails
    talk.answers.push_back(files::Answer::Yes);
    w->paneState().pressedFileNode = 1;
    w->copies().dropOnFolderTree(viewer::DragSource::FileList, d);
    EXPECT_TRUE(said(" 3 files copied")) << "the failed copy is not counted";
    EXPECT_EQ(fx::readFile(dest + "notes.txt"), "hello");

    // Desktop and My Computer are no destinations.
    const auto asked = talk.asked.size();
    w->paneState().pressedFileNode = fileNode("notes.txt");
    // These two nodes carry fixed keys instead of paths. A drop on them is ignored without a
    // message.
    w->copies().dropOnFolderTree(viewer::DragSource::FileList, w->folderPane().nodes().find("desk"));
    w->copies().dropOnFolderTree(viewer::DragSource::FileList, w->folderPane().nodes().find("root"));
    EXPECT_EQ(talk.asked.size(), asked);
}

TEST_F(Viewer, GroupDroppedOnItsOwnFolderLosesNothing)
{
    start();
    w->folderPane().listFolder(data);
    // A grouped tree by hand: one group of the folder's text files.
    auto& t = w->fileTree();
    // The order gives the indexes: the root is 1, the group 2 and its files 3 and 4. A group's
    // files hang on the group's key and not on the root's.
    t.clear();
    t.add({}, "R", data.substr(0, data.size() - 1), "1");
    t.add("R", ".TXT.ZZZ", ".TXT", "22");
    t.add(".TXT.ZZZ", data + "notes.txt", "notes.txt", "3");
    t.add(".TXT.ZZZ", data + "readme.txt", "readme.txt", "3");
    // Has to agree with the tree built by hand, since the type tells the copy that a group stands
    // between the root and the files.
    session.state.FileTreeType = 1;
    session.state.Options.NextVersionOnOverwrite = 0;
    talk.answers.push_back(files::Answer::Yes);
    // Copies group 2 to the folder its files already lie in. The files must come through unchanged
    // even with Yes as the answer.
    w->copies().CopyNode2Folder(2, data);
    EXPECT_EQ(session.overwrites.pairs(), 0) << "a file is never listed to overwrite itself";
    EXPECT_EQ(fx::readFile(data + "notes.txt"), "hello");
    EXPECT_EQ(fx::readFile(data + "readme.txt"), "read me");
    // The session is about to be used again when the window closes, so the type is put back to the
    // plain name tree.
    session.state.FileTreeType = 0;
}

TEST_F(Viewer, GroupedTreesAndTheirSizeTable)
{
    start();
    w->folderPane().listFolder(data);
    session.state.Options.ExtensionNames = 0; // groups by extension, not type name
    menuChoices.push_back("TreeTypeExtx");
    w->filePane().treeTypeButton()->click();
    auto& t = w->fileTree();
    std::vector<std::string> groups;
    for (int g : t.childIndexes(1))
        groups.push_back(t.node(g).text);
    // Four files, but two of them share .txt, so there are three groups.
    EXPECT_EQ(groups.size(), 3u) << ".BMP, .DAT and .TXT";
    for (const auto& g : groups)
        EXPECT_EQ(g.front(), '.') << g;
    EXPECT_EQ(w->fileTypeCaption(), " 4 [ALL] files");
    // The kind of tree on show cannot be chosen again.
    EXPECT_FALSE(w->menus().action("TreeTypeExtx")->isEnabled());
    EXPECT_EQ(w->filePane().treeTypeButton()->toolTip(), "Tree display by file extension");

    // The date and age trees by either file time; the button names the one shown.
    struct Case { const char* entry; int type; const char* tip; };
    constexpr Case kTimes[] = {{"TreeTypeDatex0", 2, "Tree display by file Creation Date"},
                               {"TreeTypeDatex1", 2, "Tree display by file Last Update Date"},
                               {"TreeTypeAgex0", 4, "Tree display by file Creation Age"},
                               {"TreeTypeAgex1", 4, "Tree display by file Last Update Age"}};
    for (const Case& c : kTimes) {
        menuChoices.push_back(c.entry);
        w->filePane().treeTypeButton()->click();
        // Both date entries give type 2 and both age entries type 4. Which file time is used
        // cannot be seen from the type, so the button's hint is compared as well.
        EXPECT_EQ(session.state.FileTreeType, c.type) << c.entry;
        EXPECT_EQ(w->filePane().treeTypeButton()->toolTip(), c.tip) << c.entry;
        EXPECT_FALSE(t.childIndexes(1).empty()) << c.entry;
    }
    // Back to the extension groups, because the size table and the drop below are to start from a
    // grouped root.
    menuChoices.push_back("TreeTypeExtx");
    w->filePane().treeTypeButton()->click();

    // The size table of the grouped root goes to the view window's grid.
    menuChoices.push_back("Sizex");
    w->filePane().filePress(Qt::RightButton, 1);
    // The first row is the header, so more than one row means that the table has contents.
    EXPECT_GT(session.tableGrid.rows(), 1);

    // The grouped root dropped on its own folder copies nothing.
    w->folderPane().folderExpand(w->folderPane().nodes().find(root.path().toStdString()));
    w->paneState().pressedFileNode = 1;
    w->copies().dropOnFolderTree(viewer::DragSource::FileList, w->folderPane().nodes().find(data.substr(0, data.size() - 1)));
    EXPECT_EQ(talk.asked.back().text, "source and destination directory are same");
    menuChoices.push_back("TreeTypeNamex");
    w->filePane().treeTypeButton()->click();
    EXPECT_EQ(session.state.FileTreeType, 0);
}

TEST_F(Viewer, FolderMenuSizeShowsTheFolderFilesInTheViewGrid)
{
    start();
    auto& folders = w->folderPane();
    // The volume must be opened first; before that the tree has no node for the data folder.
    folders.folderExpand(folders.nodes().find(root.path().toStdString()));
    const int node = folders.nodes().find(data.substr(0, data.size() - 1));
    ASSERT_GT(node, 0);
    menuChoices.push_back("tvwsizex");
    folders.folderPress(Qt::RightButton, node);

    // What the grid on screen shows, not only the table behind it.
    const platform::Grid* grid = w->view().sheets().tableGrid();
    ASSERT_TRUE(grid->isVisible());
    // Four files and the header row.
    ASSERT_EQ(grid->rowCount(), 5) << "the header and the folder's four files";
    std::vector<std::string> names;
    for (int r = 1; r < grid->rowCount(); ++r) {
        const QTableWidgetItem* name = grid->item(r, 1);
        ASSERT_NE(name, nullptr) << "row " << r;
        names.push_back(name->text().toStdString());
    }
    // Sorted because this test is about which files are listed, not about their order.
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"notes.txt", "photo.bmp", "plain.dat", "readme.txt"}));
}

TEST_F(Viewer, SortButtonSortsByNameExtensionOrSizeInTurn)
{
    start();
    w->folderPane().listFolder(data);
    menuChoices.push_back("Sortsz");
    w->filePane().sortButton()->click();
    // The texts of the rows under the root, from top to bottom.
    auto order = [this] {
        std::vector<std::string> out;
        for (int c : w->fileTree().childIndexes(1))
            out.push_back(w->fileTree().node(c).text);
        return out;
    };
    // By size: photo.bmp has 2 bytes, plain.dat 3, notes.txt 5 and readme.txt 7.
    EXPECT_EQ(order(), (std::vector<std::string>{"photo.bmp", "plain.dat", "notes.txt", "readme.txt"}));
    EXPECT_EQ(w->filePane().sortButton()->toolTip(), "Sorted by Size - Ascending");
    // The same item once more turns the direction round.
    menuChoices.push_back("Sortsz");
    w->filePane().sortButton()->click();
    EXPECT_EQ(order(), (std::vector<std::string>{"readme.txt", "notes.txt", "plain.dat", "photo.bmp"}));
    EXPECT_EQ(w->filePane().sortButton()->toolTip(), "Sorted by Size - Descending");
    EXPECT_EQ(session.listing.File1Backup.lines.size(), 5u) << "the sorted order is the file set";
    EXPECT_TRUE(w->paneState().pendingCommand.empty());
}

TEST_F(Viewer, OptionsAndOtherFilterWindowsOpenModally)
{
    start();
    w->menus().action("Colorsx")->trigger();
    EXPECT_EQ(modalsShown.back(), "OptionsForm");
    // Another tab than the plain ones: here the Modify item opens a form of its own.
    w->filterStrip().tabHover(Qt::NoButton, 6);
    menuChoices.push_back("Modifyx");
    w->filterStrip().tabRelease(Qt::RightButton);
    EXPECT_EQ(modalsShown.back(), "OtherFilterForm");
    // Opening Options marks the settings changed: closing asks, No writes nothing.
    talk.answers.push_back(files::Answer::No);
    // The No was queued just before. The profile must not exist afterwards, because nothing had
    // written one until now.
    w->close();
    EXPECT_EQ(talk.asked.back().text, "save options ?");
    EXPECT_FALSE(fs::exists(program + "Viewer.pro"));
}

TEST_F(Viewer, OptionsOpenOnTheColorsPageWithEveryPageFilled)
{
    start();
    // A reference into the session, so the checks after the form has closed see what the form
    // wrote back.
    auto& o = session.state.Options;
    // A mixture of on and off, so a page that showed one fixed state for all of its boxes would
    // fail on some of them.
    o.UnknownAsText = 1;
    o.ExtensionNames = 0;
    o.ShowSystemHidden = 1;
    o.MultiSelect = 1;
    o.SingleClickView = 0;
    const std::string temp = o.TempFolder;
    ASSERT_FALSE(temp.empty());
    bool seen = false;
    // Takes the place of the fixture's runner, because the form has to be examined while it is
    // open. It refers to variables of this test, and TearDown removes it.
    WindowTalk::setModalRunner([&](QDialog* d) {
        auto* f = qobject_cast<viewer::OptionsForm*>(d);
        // Leaves only this callback when it fails. The flag set below tells the test whether the
        // form was really reached.
        ASSERT_NE(f, nullptr);
        seen = true;
        // The form must be visible and laid out before a point can be matched to a page; childAt
        // skips hidden widgets.
        d->show();
        QApplication::processEvents();
        // The page in front is the one a point of the page area belongs to.
        const QPoint inside = f->coloursPage()->geometry().center();
        QWidget* front = d->childAt(inside);
        EXPECT_TRUE(front == f->coloursPage() || f->coloursPage()->isAncestorOf(front)) << "Colors is not in front";
        EXPECT_TRUE(f->colourTarget(0)->isChecked());
        EXPECT_EQ(f->target(), 0);
        EXPECT_EQ(f->fontNames()->currentText().toStdString(), w->dirTreeFont().Name);
        EXPECT_TRUE(f->unknownAsText()->isChecked());
        EXPECT_FALSE(f->extensionNames()->isChecked());
        EXPECT_TRUE(f->systemAndHidden()->isChecked());
        // Single-click viewing is off in the settings above, and the second of the two choices
        // stands for that.
        EXPECT_TRUE(f->viewChoice(1)->isChecked());
        EXPECT_FALSE(f->tempFolderBox()->text().isEmpty());
        // Apply on the Other page at once keeps every option as it was.
        f->applyOtherButton()->click();
        // The form is hidden by hand here, as the fixture's runner would have done.
        d->hide();
    });
    w->menus().action("Colorsx")->trigger();
    ASSERT_TRUE(seen);
    EXPECT_EQ(o.UnknownAsText, 1);
    EXPECT_EQ(o.ExtensionNames, 0);
    EXPECT_EQ(o.ShowSystemHidden, 1);
    EXPECT_EQ(o.MultiSelect, 1);
    EXPECT_EQ(o.SingleClickView, 0);
    EXPECT_FALSE(o.TempFolder.empty());
}

TEST_F(Viewer, DropsOntoTheFileTree)
{
    const std::string key(ScrambleKeys::kDefaultMarkerKey);
    // A basket file that already holds one path, so the drop below has to add to it and not
    // replace it.
    fx::writeFile(data + "k.bsk", viewer::basketFileBytes({"/x/one.txt"}, key));
    start();
    w->folderPane().folderExpand(w->folderPane().nodes().find(root.path().toStdString()));
    // A folder dragged from the folder tree lists it.
    w->folderPane().folderPress(Qt::LeftButton, w->folderPane().nodes().find(data.substr(0, data.size() - 1)));
    w->paneState().listedFolder = "x";
    w->copies().dropOnFileTree(viewer::DragSource::FolderTree, 0);
    ASSERT_EQ(w->fileTree().node(1).text, data.substr(0, data.size() - 1));
    // A file dropped on a basket file node joins that basket file.
    w->paneState().pressedFileNode = fileNode("notes.txt");
    w->copies().dropOnFileTree(viewer::DragSource::FileList, fileNode("k.bsk"));
    auto lines = platform::splitRawLines(fx::readFile(data + "k.bsk"));
    // The file had two lines, one of them the path; the dropped one comes third and last.
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[2], data + "notes.txt");
    // Files listed under a basket file have keys made of the basket file's name in brackets and
    // the full path. That keeps them apart from the same files in the folder's own listing.
    EXPECT_TRUE(w->fileTree().has("[k.bsk]" + data + "notes.txt"));
    // The same path again changes nothing; a plain file node takes nothing.
    w->paneState().pressedFileNode = fileNode("notes.txt");
    w->copies().dropOnFileTree(viewer::DragSource::FileList, fileNode("k.bsk"));
    w->paneState().pressedFileNode = fileNode("readme.txt");
    w->copies().dropOnFileTree(viewer::DragSource::FileList, fileNode("plain.dat"));
    // Three lines as before. Neither the repeated path nor the drop on a file that is no basket
    // file has written to it.
    EXPECT_EQ(platform::splitRawLines(fx::readFile(data + "k.bsk")).size(), 3u);

    // "Remove FileBasket entry" rewrites the basket file without it.
    const int entry = w->fileTree().find("[k.bsk]" + data + "notes.txt");
    // The item works on the entry's node, found by its key, and the basket file is back to two
    // lines afterwards.
    fileMenu(entry, "RemBasketFilex");
    EXPECT_EQ(platform::splitRawLines(fx::readFile(data + "k.bsk")).size(), 2u);
    EXPECT_FALSE(w->fileTree().has("[k.bsk]" + data + "notes.txt"));
}

TEST_F(Viewer, RealDropEventOnTheFileTreeListsTheDraggedFolder)
{
    start();
    w->folderPane().folderExpand(w->folderPane().nodes().find(root.path().toStdString()));
    // The press notes which folder is being dragged; the drop event itself carries only the name
    // of the control it came from.
    w->folderPane().folderPress(Qt::LeftButton, w->folderPane().nodes().find(data.substr(0, data.size() - 1)));
    w->paneState().listedFolder = "x";
    EXPECT_TRUE(dropOnFileTree("tvwDirTree"));
    EXPECT_EQ(w->fileTree().node(1).text, data.substr(0, data.size() - 1));
    EXPECT_EQ(w->fileTree().childCount(1), 4);
    // Something else dragged in is refused.
    QMimeData other;
    other.setText("plain");
    QDragEnterEvent refused(QPoint(5, 5), Qt::CopyAction, &other, Qt::LeftButton, Qt::NoModifier);
    // Starts as refused, so the final check holds only if the tree's own handling leaves it that
    // way.
    refused.setAccepted(false);
    QApplication::sendEvent(w->filePane().treeView()->viewport(), &refused);
    EXPECT_FALSE(refused.isAccepted());
}

TEST_F(Viewer, MarksAndTheSelectedFiles)
{
    start();
    w->folderPane().listFolder(data);
    session.state.Options.MultiSelect = 1;
    // In multi-select mode a press and a release together put a mark on a file. The three marks
    // add up because none of the clicks takes the earlier ones away.
    for (const char* name : {"notes.txt", "readme.txt", "photo.bmp"}) {
        w->filePane().filePress(Qt::LeftButton, fileNode(name));
        w->filePane().fileRelease(Qt::LeftButton);
    }
    menuChoices.push_back("AddSelected2basketx");
    // The menu is opened on the root, yet three files are added and not four: the item goes by the
    // marks and not by the node pressed.
    w->filePane().filePress(Qt::RightButton, 1);
    EXPECT_EQ(talk.asked.back().text, " 3 files added");
    EXPECT_EQ(session.basket.fileCount(), 3);

    w->filterStrip().ShowSelectedOnly();
    // The tree is rebuilt from the marks alone, and the caption names the selection instead of the
    // filter tab.
    EXPECT_EQ(w->fileTree().childCount(1), 3);
    EXPECT_EQ(w->fileTypeCaption(), " 3 [SELECTED] files");
    EXPECT_EQ(talk.asked.back().text, " 3 selected files found");
}

TEST_F(Viewer, ClickClearsOnlyWhatThisProgramPutOnTheClipboard)
{
    start();
    w->folderPane().listFolder(data);
    QClipboard* c = QGuiApplication::clipboard();
    c->setText("someone else's text");
    // A click clears the clipboard only if its text is the one this program put there last. A text
    // from elsewhere differs from that and stays.
    w->surfaceClicked();
    EXPECT_EQ(c->text(), "someone else's text");
    menuChoices.push_back("FileListCopyx");
    w->filePane().filePress(Qt::RightButton, 1);
    // Makes sure there is something to clear, or the last check would pass for the wrong reason.
    ASSERT_FALSE(c->text().isEmpty());
    w->surfaceClicked();
    EXPECT_TRUE(c->text().isEmpty());
}

TEST_F(Viewer, ExecuteAsksFirstAndStartsWithoutAShell)
{
    fx::writeFile(data + "tool.sh", "#!/bin/sh\necho hi\n");
    fs::permissions(data + "tool.sh", fs::perms::owner_all);
    fx::writeFile(data + "odd.qqq", "?");
    // Notes what would be started instead of starting it. It is declared before the scope object
    // that installs it and so outlives it.
    platform::RecordingShell shell;
    platform::ScopedShell scoped(shell);
    // No extension has a program of its own on this machine as far as the test is concerned. That
    // makes the last case independent of the desktop it runs on.
    files::setDefaultApplicationQuery([](const std::string&) { return std::string(); });
    start();
    w->folderPane().listFolder(data);
    talk.answers.push_back(files::Answer::No);
    fileMenu(fileNode("tool.sh"), "RunFile1x");
    EXPECT_EQ(talk.asked.back().text, "do you wish to run:\r\n" + data + "tool.sh");
    EXPECT_EQ(talk.asked.back().title, "Run");
    EXPECT_TRUE(shell.calls().empty()) << "No runs nothing";
    talk.answers.push_back(files::Answer::Yes);
    fileMenu(fileNode("tool.sh"), "RunFile1x");
    ASSERT_EQ(shell.calls().size(), 1u);
    EXPECT_EQ(shell.calls().front().program.toStdString(), data + "tool.sh");
    // The program's path is passed as a whole and without arguments, so no character in it can be
    // taken for a separator.
    EXPECT_TRUE(shell.calls().front().args.isEmpty());

    fileMenu(fileNode("odd.qqq"), "RunFile1x");
    EXPECT_EQ(talk.asked.back().text, "there is no associated program to run for extension: .QQQ");
    // The query is shared by the whole program and has to be put back for the tests that follow.
    files::setDefaultApplicationQuery(nullptr);
}

// A name from an old disk reaches what runs it as its own bytes: a program
// so named runs, and a document so named goes to the desktop spelt with its
// bytes. A program that cannot start says so.
TEST_F(Viewer, ExecuteAndOpenWithGiveTheProgramANamesOwnBytes)
{
    const std::string odd = root.path().toStdString() + "/old caf\xE9/";
    const testsupport::RemovedAtEnd oddGoes{odd};
    const std::string out = root.path().toStdString() + "/ran";
    const std::string tool = odd + "run \xFF\xE9.sh";
    // The script writes its own name to a second file and renames that at the end. The result file
    // therefore appears complete, and waiting for it to exist is enough to read it.
    fx::writeFile(tool, "#!/bin/sh\nprintf '%s\\n' \"$0\" > " + out + ".part && mv " + out + ".part " + out + "\n");
    fs::permissions(tool, fs::perms::owner_all);
    fx::writeFile(odd + "locked \xE9.sh", "#!/bin/sh\nexit 0\n"); // no execute bit: it cannot start
    const std::string document = odd + "lat1_caf\xE9.txt";
    fx::writeFile(document, "text");
    // The desktop's program for text, found through a desktop entry.
    fx::writeFile(root.path().toStdString() + "/share/applications/reader-test.desktop",
                  "[Desktop Entry]\nType=Application\nName=T\nExec=/usr/bin/env %f\n");
    // Kept so that the end of the test can restore it; the variable belongs to the process and not
    // to this test.
    const QByteArray keptDataHome = qgetenv("XDG_DATA_HOME");
    qputenv("XDG_DATA_HOME", QByteArray::fromStdString(root.path().toStdString() + "/share"));
    files::setDefaultApplicationQuery([](const std::string&) { return std::string("reader-test.desktop"); });
    start();
    w->folderPane().listFolder(odd);

    talk.answers.push_back(files::Answer::Yes);
    fileMenu(fileNode("run \xFF\xE9.sh"), "RunFile1x");
    EXPECT_EQ(talk.asked.back().text, "do you wish to run:\r\n" + tool);
    // The program runs on its own beside the test, so the test waits up to five seconds while
    // events go on.
    EXPECT_TRUE(QTest::qWaitFor([&] { return fs::exists(out); }, 5000)) << "the program ran";
    EXPECT_EQ(fx::readFile(out), tool + "\n");

    talk.answers.push_back(files::Answer::Yes);
    fileMenu(fileNode("locked \xE9.sh"), "RunFile1x");
    EXPECT_EQ(talk.asked.back().text, "unable to run:\r\n" + odd + "locked \xE9.sh");

    platform::RecordingShell shell;
    {
        // The recorder is in force only inside this block. The two programs above had to go
        // through the real shell to show that they start or fail.
        platform::ScopedShell scoped(shell);
        talk.answers.push_back(files::Answer::Yes);
        fileMenu(fileNode("lat1_caf\xE9.txt"), "RunFile1x");
    }
    ASSERT_EQ(shell.calls().size(), 1u);
    EXPECT_EQ(shell.calls()[0].kind, platform::RecordingShell::Call::Open);
    // The temporary folder's own part of the address is computed, because its name differs from
    // run to run.
    const QByteArray folderAddress = QUrl::fromLocalFile(root.path()).toEncoded();
    // The byte E9 appears as %E9. Had the name been turned into text and encoded as UTF-8, the
    // address would have %C3%A9 there and would name another file.
    EXPECT_EQ(shell.calls()[0].url.toEncoded().toStdString(),
              folderAddress.toStdString() + "/old%20caf%E9/lat1_caf%E9.txt");

    files::setDefaultApplicationQuery(nullptr);
    // A null value means that the variable was not set at all. Setting it to an empty text would
    // not be the same, so it is removed.
    if (keptDataHome.isNull())
        qunsetenv("XDG_DATA_HOME");
    else
        qputenv("XDG_DATA_HOME", keptDataHome);
}

TEST_F(Viewer, ArchivePropertiesCountTheEntries)
{
    fx::writeFile(data + "in/x.txt", "x");
    fx::writeFile(data + "in/y.txt", "y");
    ASSERT_TRUE(files::ZipFileSet(data + "two.zip", {data + "in/x.txt", data + "in/y.txt"}, nullptr));
    start();
    w->folderPane().listFolder(data);
    fileMenu(fileNode("two.zip"), "File1Propx");
    ASSERT_FALSE(modalsShown.empty());
    // Row 8 gives the size and, for an archive, the number of its entries after it.
    EXPECT_TRUE(w->view().infoForm()->valueLabel(8)->text().endsWith(" ; 2 files"))
        << w->view().infoForm()->valueLabel(8)->text().toStdString();
    EXPECT_TRUE(w->paneState().pendingCommand.empty());
}

// Under a Turkish locale the C library lowers "I" to itself: an archive
// named in capitals opens as its twin in small letters does.
TEST_F(Viewer, AnArchiveNamedInCapitalsExpandsUnderATurkishLocale)
{
    const testsupport::UserLocale turkish(testsupport::kTurkishLocale);
    if (!turkish.available())
        GTEST_SKIP() << "no " << testsupport::kTurkishLocale << " locale on this machine";
    fx::writeFile(data + "in/x.txt", "x");
    fx::writeFile(data + "in/y.txt", "y");
    ASSERT_TRUE(files::ZipFileSet(data + "lower.zip", {data + "in/x.txt", data + "in/y.txt"}, nullptr));
    // A copy of the other archive's bytes, so the two differ in nothing but the spelling of their
    // names.
    fx::writeFile(data + "ARCHIVE.ZIP", fx::readFile(data + "lower.zip"));
    start();
    w->folderPane().listFolder(data);
    for (const char* name : {"ARCHIVE.ZIP", "lower.zip"}) {
        doubleClickRow(name);
        EXPECT_EQ(w->fileTree().childCount(fileNode(name)), 2) << name;
    }
}

// An entry's properties give its facts whatever it is called: a name that
// begins with "X" is no count of the archive.
TEST_F(Viewer, EntryPropertiesFillTheFactsOfAnyEntry)
{
    fx::writeFile(data + "in/Xray.txt", "x-ray");
    fx::writeFile(data + "in/memo.txt", "notes");
    ASSERT_TRUE(files::ZipFileSet(data + "two.zip", {data + "in/Xray.txt", data + "in/memo.txt"}, nullptr));
    start();
    w->folderPane().listFolder(data);
    w->filePane().setNodeUnderMouse(fileNode("two.zip"));
    // The archive has to be expanded first, so that its entries have nodes whose menu can be
    // opened.
    w->filePane().fileDoubleClick();
    ASSERT_EQ(w->fileTree().childCount(fileNode("two.zip")), 2);
    for (const char* name : {"Xray.txt", "memo.txt"}) {
        const int entry = fileNode(name);
        ASSERT_GT(entry, 0) << name;
        fileMenu(entry, "File1Propx");
        const viewer::InfoForm* info = w->view().infoForm();
        EXPECT_EQ(info->valueLabel(1)->text().toStdString(), name);
        EXPECT_EQ(info->valueLabel(2)->text().toStdString(), platform::numberText(2)) << name << ": the archive's entry count";
        // Both files have five bytes, "x-ray" and "notes", so one expected size serves for both
        // names.
        EXPECT_EQ(info->valueLabel(7)->text().toStdString(), files::FormatSize(5)) << name << ": its size";
        // Empties the form, which is reused. Without this the second entry could pass with the
        // values left from the first.
        for (int row = 0; row < viewer::InfoForm::kRows; ++row)
            info->valueLabel(row)->clear();
    }
}

// The count note of the information window: the ZIP directory's count after
// a blank, the other readers' with "...." before it, nothing when no pass
// counted.
TEST(ArchiveCountNote, SaysWhereTheCountCameFrom)
{
    using Counted = files::ArchiveQuery::Counted;
    struct Case {
        Counted counted;
        std::int64_t count;
        const char* note;
    };
    constexpr Case kCases[] = {{Counted::ByDirectory, 2, " 2"},
                               {Counted::ByDirectory, 0, " 0"},
                               {Counted::ByEntries, 17, ".... 17"},
                               {Counted::Not, 9, ""}};
    for (const auto& c : kCases) {
        // A query whose fields are set by hand, so the wording is checked without reading an
        // archive. The last case has a count of 9 that must not appear.
        files::ArchiveQuery q = files::ArchiveQuery::countOnly();
        q.counted = c.counted;
        q.count = c.count;
        EXPECT_EQ(viewer::archiveCountNote(q), c.note) << c.note;
    }
}

TEST_F(Viewer, HelpShowsThePageOrSaysItIsMissing)
{
    start();
    w->help();
    // The program folder holds no help page yet. The page written next is found without a restart,
    // so its presence is looked up at each call.
    EXPECT_EQ(talk.asked.back().text, "help file not found");
    fx::writeFile(program + "Viewerhelp.htm", "<html><body><h1>Help</h1></body></html>");
    w->help();
    EXPECT_EQ(w->view().request().name, "Viewerhelp.htm");
    EXPECT_EQ(w->view().request().kind, files::ViewKind::Web);
}

} // namespace

// ---------------------------------------------------------------- layout and window menu

TEST_F(Viewer, VerticalSplitterFollowsTheMouseAndKeepsTheSizesOnRelease)
{
    start();
    auto& s = session.state;
    // Counts from zero, because the start itself may have marked the settings as changed.
    s.Options.OptionsChanged = 0;
    QFrame* bar = w->arrangement().sideBar();
    ASSERT_TRUE(bar->isVisible());
    ASSERT_FALSE(w->arrangement().stackBar()->isVisible());
    const int barX = bar->x(), dirW = w->folderPane().treeView()->width(), fileX = w->filePane().treeView()->x(), fileW = w->filePane().treeView()->width();
    // The default of 2000 twips comes to 133 pixels.
    EXPECT_EQ(dirW, 2000 / 15);

    // Another button only hides the bar until its release.
    QTest::mousePress(bar, Qt::RightButton, {}, QPoint(2, 20));
    // The bar disappears by losing its frame. The widget itself stays where it is, and the release
    // gives the frame back.
    EXPECT_EQ(bar->frameStyle(), int(QFrame::NoFrame));
    QTest::mouseMove(bar, QPoint(40, 20));
    EXPECT_EQ(w->folderPane().treeView()->width(), dirW);
    QTest::mouseRelease(bar, Qt::RightButton, {}, QPoint(40, 20));
    EXPECT_EQ(w->folderPane().treeView()->width(), dirW);
    EXPECT_EQ(s.Options.OptionsChanged, 0);

    QTest::mousePress(bar, Qt::LeftButton, {}, QPoint(2, 20));
    // The press at 2 pixels is 30 twips from the bar's left edge. The mark holds it as text with a
    // leading blank.
    EXPECT_EQ(w->arrangement().layout().sizebarTag, " 30");
    // From 2 to 12 is 10 pixels, or 150 twips. The trees and the history box move along at once.
    QTest::mouseMove(bar, QPoint(12, 20));
    EXPECT_EQ(w->folderPane().treeView()->width(), dirW + 10);
    EXPECT_EQ(w->filePane().treeView()->x(), fileX + 10);
    EXPECT_EQ(w->filePane().treeView()->width(), fileW - 10);
    EXPECT_EQ(w->folderPane().historyBox()->width(), dirW + 10);
    EXPECT_EQ(w->filePane().treeTypeButton()->x(), fileX + 10);
    EXPECT_EQ(bar->x(), barX) << "the bar stays until the release";
    EXPECT_EQ(s.Options.OptionsChanged, 1);
    QTest::mouseRelease(bar, Qt::LeftButton, {}, QPoint(12, 20));
    EXPECT_TRUE(w->arrangement().layout().sizebarTag.empty());
    EXPECT_EQ(s.Layout.DirTreeWidth, 2000 + 150);
    EXPECT_EQ(bar->x(), barX + 10);
    EXPECT_TRUE(bar->isVisible());
    EXPECT_NE(bar->frameStyle(), int(QFrame::NoFrame));

    // A resize lays out from the kept sizes.
    w->resize(w->width() + 60, w->height());
    EXPECT_EQ(w->folderPane().treeView()->width(), dirW + 10);
    // The added 60 pixels go to the file tree. The folder tree keeps the width that the drag
    // saved.
    EXPECT_EQ(w->filePane().treeView()->width(), fileW - 10 + 60);
}

TEST_F(Viewer, WindowMenuTilesBothWaysAndTheHorizontalSplitterDrags)
{
    start();
    auto& s = session.state;
    QAction* item = w->menus().action("Tile1x1");
    EXPECT_EQ(item->text(), "Tile horizontally");
    // The one item switches both ways, and its caption names what the next choice will do. That is
    // why the text is read again after each trigger.
    item->trigger();
    EXPECT_EQ(s.Options.HorizontalTiling, 1);
    EXPECT_EQ(s.Options.VerticalTabs, 0);
    EXPECT_EQ(item->text(), "Tile vertically");
    EXPECT_TRUE(w->arrangement().stackBar()->isVisible());
    EXPECT_FALSE(w->arrangement().sideBar()->isVisible());
    EXPECT_LT(w->filePane().treeView()->y(), w->folderPane().treeView()->y()) << "the file tree on top";
    EXPECT_EQ(w->filePane().treeView()->width(), w->folderPane().treeView()->width());
    EXPECT_EQ(w->arrangement().stackBar()->y(), w->filePane().treeView()->y() + w->filePane().treeView()->height());
    EXPECT_TRUE(testsupport::cutTexts(w.get()).isEmpty());

    QFrame* bar = w->arrangement().stackBar();
    const int fileH = w->filePane().treeView()->height(), historyY = w->folderPane().historyBox()->y(), barY = bar->y();
    const float kept = s.Layout.FileTreeHeight;
    QTest::mousePress(bar, Qt::LeftButton, {}, QPoint(30, 2));
    // Pressed 2 pixels below the bar's top and moved to 6, the tree grows by 6 and not by 4: the
    // offset of the press is not subtracted.
    QTest::mouseMove(bar, QPoint(30, 6));
    EXPECT_EQ(w->filePane().treeView()->height(), fileH + 6) << "measured from the bar's top edge";
    EXPECT_EQ(w->folderPane().historyBox()->y(), historyY + 6);
    EXPECT_EQ(bar->y(), barY);
    QTest::mouseRelease(bar, Qt::LeftButton, {}, QPoint(30, 6));
    // Six pixels are 90 twips.
    EXPECT_FLOAT_EQ(s.Layout.FileTreeHeight, kept + 90);
    EXPECT_EQ(bar->y(), barY + 6);

    // Back side by side: the trees share the width and the old heights' sum.
    item->trigger();
    EXPECT_EQ(s.Options.HorizontalTiling, 0);
    EXPECT_EQ(item->text(), "Tile horizontally");
    EXPECT_TRUE(w->arrangement().sideBar()->isVisible());
    EXPECT_FALSE(w->arrangement().stackBar()->isVisible());
    EXPECT_EQ(w->filePane().treeView()->y(), w->folderPane().treeView()->y());
    // Half the window less half the bar of 60 twips. An odd number of pixels gives a half: 333
    // pixels are 4995 twips, half is 2497.5, less 30 is 2467.5, and rounding halves to the even
    // number makes that 2468.
    EXPECT_EQ(s.Layout.DirTreeWidth, platform::roundHalfEven(w->width() * 15 / 2.0 - 30));
}

TEST_F(Viewer, WindowMenuPlacesTheMainAndViewWindows)
{
    start();
    auto& v = w->view();
    // The work area, less what the window manager draws around the window.
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    // What the window manager adds around the window. Sizes are set without it, so it is taken off
    // the screen's area before the shares are worked out.
    const QSize frame = w->frameGeometry().size() - w->size();
    const int areaWidth = screen.width() - frame.width(), areaHeight = screen.height() - frame.height();
    const QPoint corner = screen.topLeft();
    EXPECT_EQ(v.parentWidget(), w.get()) << "the view window is the main window's own";
    EXPECT_TRUE(v.isWindow());

    // Default: the two windows side by side, as one block in the middle of
    // the area's width, three quarters of it wide, six times as high as the
    // gap above them; the folder tree takes half the main window.
    w->menus().action("Tile1x0")->trigger();
    EXPECT_NEAR(v.x(), w->x() + w->width(), 1) << "places are kept in twips: within a pixel of rounding";
    EXPECT_EQ(v.y(), w->y());
    EXPECT_EQ(v.size(), w->size());
    const int leftGap = w->x() - corner.x(), rightGap = corner.x() + areaWidth - (v.x() + v.width());
    EXPECT_NEAR(leftGap, rightGap, 2);
    EXPECT_NEAR(v.x() + v.width() - w->x(), areaWidth * 3 / 4, 2);
    EXPECT_GT(w->y(), corner.y());
    // The gap is an eighth of the height and the window three quarters, hence six. A gap rounded
    // by one pixel shifts the product by six, which is the tolerance.
    EXPECT_NEAR(w->height(), 6 * (w->y() - corner.y()), 6);
    EXPECT_NEAR(w->folderPane().treeView()->width(), w->width() / 2, 2);
    EXPECT_NEAR(session.state.Layout.DirTreeWidth, platform::pixelsToTwips(w->folderPane().treeView()->width()), 15)
        << "the profile keeps the width shown";

    // Maximise: the pair fills the area's width from its corner and its
    // height but for a strip of 356 twips at the bottom; the folder tree
    // is half the main window less 120 twips.
    w->menus().action("Tile1x3")->trigger();
    EXPECT_EQ(w->pos(), corner);
    EXPECT_EQ(v.pos(), corner + QPoint(w->width(), 0));
    EXPECT_EQ(v.size(), w->size());
    EXPECT_TRUE(screen.contains(w->frameGeometry())) << "the status bar stays on the work area";
    EXPECT_TRUE(screen.contains(v.frameGeometry()));
    EXPECT_NEAR(w->width() + v.width(), areaWidth, 1);
    // 356 twips are a little under 24 pixels.
    EXPECT_NEAR(w->height(), areaHeight - platform::twipsToPixels(356), 1);
    // 120 twips are 8 pixels.
    EXPECT_NEAR(w->folderPane().treeView()->width(), w->width() / 2 - platform::twipsToPixels(120), 1);
    EXPECT_NEAR(session.state.Layout.DirTreeWidth, platform::pixelsToTwips(w->folderPane().treeView()->width()), 15);

    // Both frames are noted before two commands that must leave them alone: the menu's cancel item
    // moves nothing, and minimising does not move the view window.
    const QRect viewBefore = v.frameGeometry(), mainBefore = w->frameGeometry();
    w->menus().action("cancelz")->trigger();
    EXPECT_EQ(w->frameGeometry(), mainBefore);
    w->menus().action("Tile1x2")->trigger();
    EXPECT_TRUE(w->isMinimized());
    EXPECT_EQ(v.frameGeometry(), viewBefore) << "Minimise leaves the view window where it is";
}

TEST_F(Viewer, TabOrientationAndColourCommands)
{
    start();
    auto& s = session.state;
    s.Options.VerticalTabs = 0;
    w->menus().action("Tile1x1")->trigger();  // stacked, tabs along the top
    ASSERT_EQ(s.Options.HorizontalTiling, 1);

    w->menus().action("taborientx")->trigger();
    // The strip can stand upright only beside the trees, so turning it also ends the stacked
    // arrangement, and the tiling item's caption follows.
    EXPECT_EQ(s.Options.VerticalTabs, 1);
    EXPECT_EQ(s.Options.HorizontalTiling, 0) << "vertical tabs need the side-by-side arrangement";
    EXPECT_EQ(w->menus().action("Tile1x1")->text(), "Tile horizontally");
    EXPECT_EQ(w->filterStrip().tabs()->x(), w->filePane().treeView()->x() + w->filePane().treeView()->width());
    EXPECT_EQ(w->filterStrip().tabs()->y(), w->filePane().treeView()->y());
    EXPECT_TRUE(w->filterStrip().tabs()->verticalTabs()) << "captions turned to fit the narrow strip";

    w->menus().action("taborientx")->trigger();
    EXPECT_EQ(s.Options.VerticalTabs, 0);
    EXPECT_FALSE(w->filterStrip().tabs()->verticalTabs());
    // The strip begins 45 twips, or 3 pixels, below the menu bar.
    EXPECT_EQ(w->filterStrip().tabs()->y(), w->menus().bar()->sizeHint().height() + 3);
    EXPECT_GT(w->filePane().treeView()->y(), w->filterStrip().tabs()->y() + w->filterStrip().tabs()->height());

    // The value at the start is not assumed. Two toggles must lead back to whatever it was.
    const int coloured = s.Options.ColouredTabs;
    w->menus().action("tabcolx")->trigger();
    EXPECT_EQ(s.Options.ColouredTabs, coloured == 1 ? 0 : 1);
    w->menus().action("tabcolx")->trigger();
    EXPECT_EQ(s.Options.ColouredTabs, coloured);
}

TEST_F(Viewer, FolderThumbnailsAndFontsListTheFolderOrSayThereAreNone)
{
    fx::writeFile(data + "alpha.jpg", "not a picture");
    start();
    w->folderPane().listFolder(data);
    w->folderPane().folderThumbnails();
    // The broken jpg is in the list too: files are collected by their extension, before anything
    // tries to read them.
    EXPECT_EQ(w->paneState().collectedFiles, (std::vector<std::string>{data + "alpha.jpg", data + "photo.bmp"}));

    w->folderPane().folderFonts();
    EXPECT_TRUE(said("There are no TTF files"));
    EXPECT_EQ(w->paneState().collectedFiles.size(), 2u) << "the list stays as it was";

    w->paneState().openingFolderKey = dest.substr(0, dest.size() - 1);  // a folder without pictures
    // Works on the folder pressed last, which the line above sets directly, and not on the folder
    // listed in the file tree.
    w->folderPane().folderThumbnails();
    EXPECT_TRUE(said("There are no picture files"));
    EXPECT_EQ(w->paneState().collectedFiles.size(), 2u);
}

namespace {

// A red 40 x 30 SVG that draws the file `href` over its corner.
std::string svgNaming(const std::string& href)
{
    // The named file is drawn only over the 10 by 10 pixels at the top left. A point outside that
    // corner is red whether or not the inner picture can be drawn.
    return "<svg xmlns=\"http://www.w3.org/2000/svg\" xmlns:xlink=\"http://www.w3.org/1999/xlink\" width=\"40\" "
           "height=\"30\"><rect width=\"40\" height=\"30\" fill=\"#ff0000\"/><image xlink:href=\"" +
           href + "\" width=\"10\" height=\"10\"/></svg>";
}

} // namespace

// Each of these overflowed the stack through Qt's SVG reader: a double-click
// showed nothing but a crash, and so did a page of thumbnails.
TEST_F(Viewer, PicturesThatNameThemselvesOrEachOtherShowAndMakeThumbnails)
{
    fx::writeFile(data + "self.svg", svgNaming("self.svg"));
    fx::writeFile(data + "one.svg", svgNaming("two.svg"));
    // This one names its partner by the full path, the other by the bare name, so both ways of
    // naming close the circle.
    fx::writeFile(data + "two.svg", svgNaming(data + "one.svg"));
    fx::writeFile(data + "drawn.png", svgNaming("drawn.png")); // SVG content under a picture's name
    start();
    w->folderPane().listFolder(data);
    auto& v = w->view();
    for (const char* name : {"self.svg", "one.svg", "two.svg", "drawn.png"}) {
        doubleClickRow(name);
        EXPECT_EQ(session.state.ViewMode.mode, files::ViewKind::Picture) << name;
        const QImage& shown = v.pictureView().picture()->picture();
        ASSERT_EQ(shown.size(), QSize(40, 30)) << name;
        // Lies outside the corner that the inner picture covers, so it shows that the outer
        // picture was drawn.
        EXPECT_EQ(shown.pixelColor(20, 20), QColor(255, 0, 0)) << name;
    }
    w->folderPane().folderThumbnails();
    EXPECT_EQ(session.state.ViewMode.mode, files::ViewKind::Thumbnails);
    // The four made here and photo.bmp from the fixture.
    EXPECT_EQ(w->paneState().collectedFiles.size(), 5u); // and photo.bmp
    EXPECT_EQ(texts().back(), " 5 pictures\r\n 1 pages");
    const QImage page = v.pages().pageBox()->grab().toImage();
    // Reads the page as 32-bit pixels, whose rows have no filling bytes between them. The mask
    // drops the alpha byte, so red counts whatever its opacity, and more than 400 red pixels means
    // an average of over 100 for each of the four.
    EXPECT_GT(std::count_if(reinterpret_cast<const QRgb*>(page.constBits()),
                            reinterpret_cast<const QRgb*>(page.constBits()) + page.width() * page.height(),
                            [](QRgb c) { return (c & 0xFFFFFF) == 0xFF0000; }),
              4 * 100)
        << "four red thumbnails";
}

TEST_F(Viewer, KeysOnTheFileTreeEnterOpensTheNodeMenuOtherKeysOnlyMove)
{
    start();
    w->folderPane().listFolder(data);
    QApplication::processEvents();
    QTreeWidget* tree = w->filePane().treeView();
    // Gives a null pointer when no row has the name, so a missing row shows as a failed check and
    // not as a crash.
    auto item = [&](const char* name) { return tree->findItems(name, Qt::MatchExactly | Qt::MatchRecursive).value(0); };
    ASSERT_NE(item("notes.txt"), nullptr);
    tree->setCurrentItem(item("notes.txt"));

    menuChoices.push_back("");
    QTest::keyClick(tree, Qt::Key_Return);
    EXPECT_EQ(menusShown, std::vector<std::string>{"File1view"});
    EXPECT_TRUE(w->paneState().pendingCommand.empty());

    // A letter would jump to "readme.txt"; the tree takes only moving keys.
    QTest::keyClick(tree, Qt::Key_R);
    EXPECT_EQ(tree->currentItem(), item("notes.txt"));
    QTreeWidgetItem* below = tree->itemBelow(item("notes.txt"));
    ASSERT_NE(below, nullptr);
    // Moving down changes the current row but opens no menu; the count of menus stays at the one
    // from Return.
    QTest::keyClick(tree, Qt::Key_Down);
    EXPECT_EQ(tree->currentItem(), below);
    EXPECT_EQ(menusShown.size(), 1u);

    // Tab and Shift+Tab take the focus on to the neighbouring controls.
    w->activateWindow();
    // Keyboard focus exists only in an active window, and becoming active takes a moment.
    ASSERT_TRUE(QTest::qWaitForWindowActive(w.get()));
    for (const auto& [key, modifiers] : {std::pair{Qt::Key_Tab, Qt::NoModifier}, std::pair{Qt::Key_Backtab, Qt::ShiftModifier}}) {
        SCOPED_TRACE(key == Qt::Key_Tab ? "Tab" : "Shift+Tab");
        tree->setFocus(Qt::OtherFocusReason);
        ASSERT_EQ(QApplication::focusWidget(), tree);
        QTest::keyClick(tree, key, modifiers);
        EXPECT_NE(QApplication::focusWidget(), tree);
        // The focus leaves the tree while its current row stays, so coming back continues at the
        // same file.
        EXPECT_EQ(tree->currentItem(), below);
    }
}

TEST_F(Viewer, CtrlXInTheFolderHistoryBoxIsExit)
{
    start();
    w->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w.get()));
    // The history box is a combo list, and the keys go to the edit field inside it.
    auto* edit = w->folderPane().historyBox()->findChild<QLineEdit*>();
    ASSERT_NE(edit, nullptr);
    edit->setText(QStringLiteral("typed"));
    // Everything is selected so that an ordinary Ctrl+X would have something to cut. The text
    // being intact at the end then shows that the key went to Exit.
    edit->selectAll();
    edit->setFocus(Qt::OtherFocusReason);
    ASSERT_EQ(QApplication::focusWidget(), edit);
    QTest::keyClick(edit, Qt::Key_X, Qt::ControlModifier);
    EXPECT_FALSE(w->isVisible()) << "Exit closed the window";
    EXPECT_TRUE(fs::exists(program + "Viewer.pro")) << "and wrote the profile";
    EXPECT_EQ(edit->text(), QStringLiteral("typed")) << "nothing was cut";
}

TEST_F(Viewer, RightPressesOpenTheMenuOfTheTreeUnderThePointer)
{
    start();
    w->folderPane().listFolder(data);
    QApplication::processEvents();
    QTreeWidget* files = w->filePane().treeView();
    const auto notes = files->findItems("notes.txt", Qt::MatchExactly | Qt::MatchRecursive);
    ASSERT_EQ(notes.size(), 1);
    menuChoices.push_back("");
    // The menu opens on the press itself, so it has come and gone before the release is sent.
    QTest::mousePress(files->viewport(), Qt::RightButton, {}, files->visualItemRect(notes.front()).center());
    EXPECT_EQ(menusShown, std::vector<std::string>{"File1view"});
    EXPECT_EQ(w->paneState().pressedFileNode, fileNode("notes.txt"));
    // Completes the click, so that no button counts as held when the next tree is pressed.
    QTest::mouseRelease(files->viewport(), Qt::RightButton, {}, files->visualItemRect(notes.front()).center());

    QTreeWidget* folders = w->folderPane().treeView();
    const int volumeNode = w->folderPane().nodes().find(root.path().toStdString());
    ASSERT_GT(volumeNode, 0);
    const QString volumeText = QString::fromStdString(w->folderPane().nodes().node(volumeNode).text);
    const auto volume = folders->findItems(volumeText, Qt::MatchExactly | Qt::MatchRecursive);
    ASSERT_EQ(volume.size(), 1);
    // The row must lie inside the visible part, since the press is sent to a point of the
    // viewport.
    folders->scrollToItem(volume.front());
    menuChoices.push_back("");
    QTest::mousePress(folders->viewport(), Qt::RightButton, {}, folders->visualItemRect(volume.front()).center());
    EXPECT_EQ(menusShown.back(), "tvwview");
    EXPECT_TRUE(w->paneState().pendingCommand.empty());
}

TEST_F(Viewer, ASpecialFolderTakesNoDrop)
{
    specialFolders = {dest.substr(0, dest.size() - 1)};
    start();
    w->folderPane().listFolder(data);
    // The special folder's key ends with a slash and the key of the same folder under its volume
    // does not. The two nodes can be told apart by that although they mean one place on disk.
    const int special = w->folderPane().nodes().find(dest);
    ASSERT_GT(special, 0);
    const auto asked = talk.asked.size();
    w->paneState().pressedFileNode = fileNode("readme.txt");
    // The drop is ignored in silence: no file is copied and the number of messages stays the same.
    w->copies().dropOnFolderTree(viewer::DragSource::FileList, special);
    EXPECT_FALSE(fs::exists(dest + "readme.txt"));
    EXPECT_EQ(talk.asked.size(), asked);

    // The same folder reached through its volume takes it.
    w->folderPane().folderExpand(w->folderPane().nodes().find(root.path().toStdString()));
    const int plain = w->folderPane().nodes().find(dest.substr(0, dest.size() - 1));
    ASSERT_GT(plain, 0);
    w->paneState().pressedFileNode = fileNode("readme.txt");
    w->copies().dropOnFolderTree(viewer::DragSource::FileList, plain);
    EXPECT_EQ(fx::readFile(dest + "readme.txt"), "read me");
}

TEST_F(Viewer, GoBackActivatesTheMainWindowWithItsFileTreeFocused)
{
    start();
    w->folderPane().listFolder(data);
    auto& v = w->view();
    auto* tree = w->filePane().treeView();
    struct Case {
        const char* what;
        bool viewAFile;   // a view shown (ViewMode set) or nothing shown
    };
    // The two cases run in one window. The second one clears the view left by the first, so the
    // way back is tried with and without a file on show.
    for (const Case c : {Case{"after a text view", true}, Case{"with nothing shown", false}}) {
        if (c.viewAFile) {
            w->filePane().setNodeUnderMouse(fileNode("notes.txt"));
            w->filePane().fileDoubleClick();
            ASSERT_EQ(session.state.ViewMode.mode, files::ViewKind::Text) << c.what;
        } else {
            files::ClearViewWindow(session.state, v);
        }
        v.activateWindow();
        // Puts the focus on purpose into the view window. Otherwise the file tree could have had
        // it all along.
        v.navigation().historyBox()->setFocus();
        QApplication::processEvents();
        ASSERT_EQ(QApplication::activeWindow(), &v) << c.what;
        ASSERT_FALSE(tree->hasFocus()) << c.what;
        QTest::mouseClick(v.navigation().backButton(), Qt::LeftButton);
        QApplication::processEvents();
        EXPECT_EQ(QApplication::activeWindow(), w.get()) << c.what;
        // The main window being active is not enough. The tree itself must have the focus, so that
        // keys work in it at once.
        EXPECT_TRUE(tree->hasFocus()) << c.what;
        EXPECT_EQ(QApplication::focusWidget(), tree) << c.what;
    }
}

TEST_F(Viewer, AnAceArchiveSaysItCannotBeListedAndListsNothing)
{
    fx::writeFile(data + "four.ace", fx::makeAce({{"a.txt", "alpha"}, {"b/c.txt", "charlie"}, {"d.txt", "delta"},
                                                  {"e.txt", "echo"}}));
    start();
    // The tab's list has to contain the extension, as it decides which files are treated as
    // archives.
    session.state.FilterTab[3].Extensions = "ace;cab;rar;zip";
    w->folderPane().listFolder(data);
    files::installDialogTalk();   // the boxes go through the dialogs, as the program shows them
    struct Case {
        std::vector<platform::MsgResult> answers;
        int boxes;
    };
    // Retry tries the listing again, which fails again. The second Retry is answered with no third
    // box, so the number of attempts is limited.
    for (const Case& c : {Case{{platform::MsgResult::Cancel}, 1},
                          Case{{platform::MsgResult::Retry, platform::MsgResult::Retry}, 2}}) {
        dialogs.clear();
        // The answers are queued before the double-click, since the boxes come up inside it.
        for (auto a : c.answers)
            dialogs.answerMessage(a);
        const int node = fileNode("four.ace");
        ASSERT_GT(node, 0);
        w->filePane().setNodeUnderMouse(node);
        w->filePane().fileDoubleClick();
        ASSERT_EQ(static_cast<int>(dialogs.asked().size()), c.boxes);
        for (const auto& q : dialogs.asked()) {
            EXPECT_EQ(q.kind, platform::ScriptedDialogs::Asked::Message);
            EXPECT_EQ(q.text.toStdString(),
                      "Error: 53. ACE archives cannot be listed here: no library that reads them is installed");
            EXPECT_EQ(q.title.toStdString(), "GetAce");
            EXPECT_EQ(q.buttons, platform::MsgButtons::RetryCancel);
            EXPECT_EQ(q.icon, platform::MsgIcon::Critical);
        }
        // No box came up for which the test had no answer ready.
        EXPECT_EQ(dialogs.unexpected(), 0);
        EXPECT_EQ(w->fileTree().childCount(fileNode("four.ace")), 0) << "no entry is listed";
    }
}

// A name is bytes. A folder of names that are not UTF-8 (one for every byte
// from 0x80 up, each shown with the same mark, and mixed ones): each is
// viewed by a double-click, its properties shown and copied; all go to the
// basket, which is saved to a basket file and loaded back from it.
TEST_F(Viewer, NamesInAnyBytesReachEveryAction)
{
    const std::string odd = root.path().toStdString() + "/old caf\xE9/";
    // The contents carry the index of the name, so a file opened under a wrong name would show the
    // wrong number.
    const std::vector<std::string> names = testsupport::namesInAnyBytes();
    const testsupport::RemovedAtEnd oddGoes{odd}, copiesGo{dest};
    auto contentOf = [&](std::size_t i) { return "content of file " + std::to_string(i); };
    for (std::size_t i = 0; i < names.size(); ++i)
        fx::writeFile(odd + names[i], contentOf(i));
    start();
    w->folderPane().listFolder(odd);
    // One row for each name and one for the folder. Names that look alike on screen must not fall
    // together into one row.
    ASSERT_EQ(w->fileTree().count(), static_cast<int>(names.size()) + 1);
    // The folder's own name comes back from the history box.
    w->folderPane().listFolder(data);
    // The history box holds text, and ss turns it back into the bytes it came from. The comparison
    // is done in bytes for that reason.
    int back = -1;
    for (int i = 0; i < w->folderPane().historyBox()->ListCount(); ++i)
        if (platform::ss(w->folderPane().historyBox()->List(i)) == odd)
            back = i;
    ASSERT_GE(back, 0);
    w->folderPane().historyChosen(back);
    ASSERT_EQ(w->fileTree().count(), static_cast<int>(names.size()) + 1);
    EXPECT_EQ(w->fileTree().node(1).text, odd.substr(0, odd.size() - 1));
    // On the start of its row in the pane: the list runs past the window's
    // bottom, and the longest name past its edge.
    auto doubleClickName = [&](const std::string& name) {
        auto* tree = w->filePane().treeView();
        const auto items = tree->findItems(platform::qs(name), Qt::MatchExactly | Qt::MatchRecursive);
        ASSERT_EQ(items.size(), 1);
        tree->scrollToItem(items.front());
        const QRect row = tree->visualItemRect(items.front());
        // Near the left end of the visible part of the row; the middle of a very long name could
        // lie outside the pane.
        QTest::mouseDClick(tree->viewport(), Qt::LeftButton, {}, QPoint(std::max(row.left(), 0) + 10, row.center().y()));
        QApplication::processEvents();
    };
    auto& v = w->view();
    auto* info = v.infoForm();
    ASSERT_NE(info, nullptr);
    for (std::size_t i = 0; i < names.size(); ++i) {
        const std::string& name = names[i];
        SCOPED_TRACE(testing::PrintToString(name));
        talk.asked.clear();
        doubleClickName(name);
        // Compared as bytes with the name on disk. A name that had lost a byte on its way through
        // the tree would differ here.
        EXPECT_EQ(v.request().folder + v.request().name, odd + name);
        for (int k = 0; k < 100000 && v.textPane().textFill()->running(); ++k)
            QApplication::processEvents();
        EXPECT_EQ(v.textPane().textBox()->toPlainText().toStdString(), contentOf(i));
        EXPECT_TRUE(texts().empty()) << texts().front();

        fileMenu(fileNode(name), "File1Propx");
        EXPECT_EQ(platform::ss(info->windowTitle()), odd + name);
        // The length of the contents: 17 bytes for the numbers up to 9, 18 from 10 on.
        EXPECT_EQ(info->valueLabel(8)->text().toStdString(), platform::formatNumberForUser(static_cast<double>(contentOf(i).size()), "###,###,###"));
        EXPECT_FALSE(info->valueLabel(12)->text().isEmpty()) << "its type, found on disk";
        EXPECT_NE(info->valueLabel(1)->text(), "1/1/1601 0:0:0") << "its creation time, found on disk";

        talk.folders.push_back(dest);
        fileMenu(fileNode(name), "Ex2Newx");
        // The copy must be found under the same bytes as the original, so the name is carried over
        // unchanged when writing as well.
        EXPECT_EQ(fx::readFile(dest + name), contentOf(i));
    }

    // A picture so named is read by its own bytes too.
    const std::string picture = odd + "pic caf\xE9 \xFF.png";
    QImage red(7, 5, QImage::Format_RGB32);
    red.fill(Qt::red);
    // Saved under a plain name first and then renamed through the file system, because the image's
    // save takes text and the final name is not valid text.
    ASSERT_TRUE(red.save(root.path() + "/red.png"));
    fs::rename(root.path().toStdString() + "/red.png", picture);
    w->folderPane().listFolder(odd);
    talk.asked.clear();
    doubleClickName(platform::nameOf(picture));
    EXPECT_EQ(session.state.ViewMode.mode, files::ViewKind::Picture);
    EXPECT_TRUE(texts().empty()) << texts().front();
    EXPECT_EQ(v.pictureView().picture()->picture().size(), QSize(7, 5));
    // Taken away again, so the counts for the basket below are those of the list of names alone.
    fs::remove(picture);
    w->folderPane().listFolder(odd);

    // Every file into the basket, its grid holding each path as it is.
    fileMenu(1, "AddNode2Basketx");
    ASSERT_EQ(session.basket.fileCount(), static_cast<int>(names.size()));
    // The paths held by the basket's grid, from the row after the header on. Columns 0 and 2 must
    // agree in every row, and the result is sorted because the order is not what is tested.
    auto basketPaths = [&] {
        std::vector<std::string> paths;
        for (int r = 1; r < session.basket.grid.rows(); ++r) {
            EXPECT_EQ(platform::ss(session.basket.grid.text(r, 0)), platform::ss(session.basket.grid.text(r, 2)));
            paths.push_back(platform::ss(session.basket.grid.text(r, 2)));
        }
        std::sort(paths.begin(), paths.end());
        return paths;
    };
    std::vector<std::string> want;
    for (const auto& n : names)
        want.push_back(odd + n);
    std::sort(want.begin(), want.end());
    EXPECT_EQ(basketPaths(), want);

    // Saved as the default basket file of the listed folder, then loaded
    // back by a double-click on it: the same paths in the grid and the tree.
    v.basket().action("SBDefaultx")->trigger();
    ASSERT_TRUE(fs::exists(odd + "temp.bsk"));
    // Leaves just the header, so that the paths found afterwards can have come only from the saved
    // file.
    session.basket.grid.setRows(1);
    w->folderPane().listFolder(odd);
    doubleClickName("temp.bsk");
    EXPECT_EQ(basketPaths(), want);
    for (const auto& path : want)
        EXPECT_TRUE(w->fileTree().has("[temp.bsk]" + path)) << testing::PrintToString(path);
}

// The basket listed in the file tree stays the basket's through the
// groupings, a sort and showing the selected files only: its root is the
// basket's and its files keep their full paths as keys.
TEST_F(Viewer, BasketListingStaysTheBasketsThroughGroupingsSortAndSelection)
{
    start();
    w->folderPane().listFolder(data);
    fileMenu(1, "AddNode2Basketx");
    ASSERT_EQ(session.basket.fileCount(), 4);
    // The drop replaces the folder's listing by the basket's. The checks below all start from this
    // tree.
    ASSERT_TRUE(dropOnFileTree("FileBasketctrl")); // the basket button dropped on the file tree

    auto& t = w->fileTree();
    // Given in sorted order, because the lists read from the tree are sorted before they are
    // compared.
    const std::vector<std::string> paths = {data + "notes.txt", data + "photo.bmp", data + "plain.dat",
                                            data + "readme.txt"};
    // The file nodes (below the groups in a grouped tree), sorted.
    auto fileNodes = [&](bool grouped, bool keys) {
        std::vector<std::string> out;
        for (int c : t.childIndexes(1))
            for (int f : grouped ? t.childIndexes(c) : std::vector<int>{c})
                out.push_back(keys ? t.node(f).key : t.node(f).text);
        std::sort(out.begin(), out.end());
        return out;
    };
    // What has to hold after each step: the tree counts as the basket's, its root has the basket's
    // text and picture, and the files have their full paths both as keys and as shown texts.
    auto expectBasket = [&](const char* step, bool grouped, const std::vector<std::string>& files) {
        EXPECT_TRUE(files::ListsBasket(t)) << step;
        EXPECT_EQ(t.node(1).text, "FileBasket") << step;
        EXPECT_EQ(t.node(1).image, "27") << step;
        EXPECT_EQ(fileNodes(grouped, true), files) << step;
        EXPECT_EQ(fileNodes(grouped, false), files) << step << ": the basket's files show their full paths";
    };
    // Queues the entry and then clicks the button, whose menu opens and is answered during the
    // click.
    auto choose = [&](QToolButton* button, const char* entry) {
        menuChoices.push_back(entry);
        button->click();
    };
    QToolButton* treeType = w->filePane().treeTypeButton();
    expectBasket("listed", false, paths);

    session.state.Options.ExtensionNames = 0;
    choose(treeType, "TreeTypeExtx");
    expectBasket("grouped by extension", true, paths);
    choose(treeType, "TreeTypeNamex");
    expectBasket("back to the name tree", false, paths);

    choose(w->filePane().sortButton(), "Sortnm");
    expectBasket("sorted by name", false, paths);
    // Groups again after the sort, because the sort rebuilds the file set from which the groups
    // are made.
    choose(treeType, "TreeTypeExtx");
    expectBasket("grouped after the sort", true, paths);
    choose(treeType, "TreeTypeNamex");
    EXPECT_EQ(session.state.FileTreeType, 0);

    session.state.Options.MultiSelect = 1;
    // The lookup by text works with a full path here, since the basket's rows show the path and
    // not just the name.
    for (const std::string& path : {paths[0], paths[3]}) {
        w->filePane().filePress(Qt::LeftButton, fileNode(path));
        w->filePane().fileRelease(Qt::LeftButton);
    }
    w->filterStrip().ShowSelectedOnly();
    const std::vector<std::string> selected = {paths[0], paths[3]};
    expectBasket("selected only", false, selected);
    choose(treeType, "TreeTypeExtx");
    expectBasket("selected only, grouped", true, selected);
    // Leaves the session with the plain name tree, as the test found it.
    choose(treeType, "TreeTypeNamex");
}

TEST_F(Viewer, AddToFileBasketOnEmptyTreeSpaceSaysWhyNothingWasAdded)
{
    start();
    w->folderPane().listFolder(data);
    auto* tree = w->filePane().treeView();
    // Three pixels above the bottom edge, in the middle. With five rows in the tree this is free
    // space, and the check below makes sure of it.
    const QPoint empty(tree->viewport()->width() / 2, tree->viewport()->height() - 3);
    ASSERT_EQ(tree->itemAt(empty), nullptr) << "the press must land below the nodes";
    talk.asked.clear();
    menuChoices.push_back("AddNode2Basketx");
    QTest::mousePress(tree->viewport(), Qt::RightButton, {}, empty);
    QTest::mouseRelease(tree->viewport(), Qt::RightButton, {}, empty);
    // The press on free space opens the same menu as a press on a node, so its items must cope
    // with having no node.
    ASSERT_EQ(menusShown.size(), 1u) << "the Files menu opened";
    // The caption is set each time the menu opens and follows what was pressed: it speaks of a
    // folder only for the top node, as the second part of the test shows.
    EXPECT_EQ(w->menus().action("AddNode2Basketx")->text(), "Add to FileBasket");
    ASSERT_EQ(talk.asked.size(), 1u);
    EXPECT_EQ(talk.asked[0].text, "no files added to FileBasket\r\nright-click the top node to add every file the "
                                  "tree lists, or a group to add its files");
    EXPECT_EQ(talk.asked[0].title, "FileBasket");
    // Nothing was added, and the message says so instead of leaving the command without any effect
    // the user can see.
    EXPECT_EQ(session.basket.fileCount(), 0);

    // The same command from the top node adds the listed files.
    talk.asked.clear();
    fileMenu(1, "AddNode2Basketx");
    EXPECT_EQ(w->menus().action("AddNode2Basketx")->text(), "Add Folder to FileBasket");
    EXPECT_EQ(session.basket.fileCount(), 4);
    ASSERT_FALSE(talk.asked.empty());
    EXPECT_EQ(talk.asked.back().text, " 4 files added to FileBasket");
}
