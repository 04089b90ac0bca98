// The folder pane without the main window: its host alone answers, is told
// and says when it is busy.
#include "apps/catalyx/CatalyxPictures.h"
#include "apps/catalyx/FolderPane.h"
#include "tests/support/window_test_env.h"

#include <QTest>

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

using namespace catalyx;
namespace fs = std::filesystem;

// A key that begins with "/" is a folder path. Fixed words name the special nodes, and anything
// else is Other, including "home/me", which lacks the leading "/".
TEST(CatalyxFolderPane, EveryNodeKeyHasItsKind)
{
    struct Case {
        const char* key;
        NodeKind kind;
    };
    constexpr Case kCases[] = {
        {"/", NodeKind::Folder},
        {"/home/me", NodeKind::Folder},
        {"desk", NodeKind::Desktop},
        {"root", NodeKind::Drives},
        {"SpecialFolders", NodeKind::SpecialFolders},
        {"NetworkFolder", NodeKind::NetworkShell},
        {"MyComputer", NodeKind::ComputerShell},
        {"RecycleBin", NodeKind::RecycleBinShell},
        {"DeskTopFolders", NodeKind::Other},
        {"", NodeKind::Other},
        {"Desk", NodeKind::Other}, // keys are matched exactly
        {"home/me", NodeKind::Other},
    };
    for (const Case& c : kCases)
        EXPECT_EQ(nodeKindOf(c.key), c.kind) << c.key;
}

TEST(CatalyxFolderPane, DraggedRowsNameTheirTableInTheDragText)
{
    EXPECT_EQ(rowsSourceText(RowsSource::MainTable), "MAINFORM");
    EXPECT_EQ(rowsSourceText(RowsSource::ResultTable), "FINDOUTFORM");
    // The drag text is all the receiver gets, so turning it back must give the same table.
    for (const RowsSource s : {RowsSource::MainTable, RowsSource::ResultTable})
        EXPECT_EQ(rowsSourceOf(rowsSourceText(s)), s);
    // Any other text is taken as the main table's rows.
    for (const char* other : {"", "findoutform", "SOMETHING"})
        EXPECT_EQ(rowsSourceOf(other), RowsSource::MainTable) << other;
}

// Plays the main window's part for the pane: `busy` is set by the test, while `told` and
// `infoShown` record what the pane passes on. The functions from host() hold `this`, so the object
// must stay in place and outlive the pane.
struct PaneHost {
    bool busy = false;
    QStringList told;
    std::vector<std::string> infoShown;
    FolderPane::Host host()
    {
        // `busy` is read at each call, so a test can change it after the pane is built. Each
        // question is answered with yes.
        return {.busy = [this] { return busy; },
                .message = [this](const QString& text) { told << text; },
                .ask = [](const QString&) { return true; },
                .showFolderInfo = [this](const std::string& folder) { infoShown.push_back(folder); }};
    }
};

// The order of members matters. The environment comes first, as widgets and the folder depend on
// it. `parent` owns the pane and is declared after `host`, so it is destroyed first, and the pane
// is gone before the functions it calls.
struct PaneFixture {
    testsupport::WindowTestEnv env;
    PaneHost host;
    QWidget parent;
    FolderPane* pane = new FolderPane(&parent, host.host());
    std::string base = env.path().toStdString() + "/work";

    PaneFixture()
    {
        // The folders must be on disk before load, which builds the tree from them. The load path
        // ends in "/", but the node's key does not.
        fs::create_directories(base + "/keep");
        pane->load(base + "/");
        pane->view()->setCurrentItem(pane->itemOfKey(base));
    }
};

TEST(CatalyxFolderPane, EachRowShowsThePictureOfItsKind)
{
    PaneFixture f;
    fs::create_directories(f.base + "/second/inner");
    f.pane->load(f.base + "/second/");
    // Icons cannot be compared directly, so both sides are drawn at one size and compared as
    // images.
    const auto picture = [](const QIcon& icon) { return icon.pixmap(16, 16).toImage(); };
    const QImage folder = treeImage(QStringLiteral("closed")).toImage();
    // If the two pictures were alike, or neither could be loaded, the checks below would say
    // nothing.
    ASSERT_NE(folder, treeImage(QStringLiteral("hard")).toImage()) << "the kinds differ";
    for (const std::string& key : {f.base, f.base + "/keep", f.base + "/second", f.base + "/second/inner"}) {
        const QTreeWidgetItem* item = f.pane->itemOfKey(key);
        ASSERT_TRUE(item) << key;
        EXPECT_EQ(picture(item->icon(0)), folder) << key;
    }
    // The drives at the top keep their own picture.
    const QTreeWidgetItem* top = f.pane->view()->topLevelItem(0);
    ASSERT_TRUE(top);
    EXPECT_NE(picture(top->icon(0)), folder);
}

// The busy call comes first and must leave no trace. The idle call then gets New_Folder1, the
// first free number, adds its node and makes it current.
TEST(CatalyxFolderPane, NewFolderGoesUnderTheCurrentFolderOnlyWhenTheHostIsIdle)
{
    PaneFixture f;
    ASSERT_TRUE(f.pane->itemOfKey(f.base));

    f.host.busy = true;
    f.pane->createNewFolder();
    EXPECT_FALSE(fs::exists(f.base + "/New_Folder1"));
    EXPECT_TRUE(f.host.told.isEmpty());

    f.host.busy = false;
    f.pane->createNewFolder();
    EXPECT_TRUE(fs::is_directory(f.base + "/New_Folder1"));
    EXPECT_EQ(f.host.told, QStringList{QString::fromStdString("Created:\n" + f.base + "/New_Folder1")});
    EXPECT_TRUE(f.pane->itemOfKey(f.base + "/New_Folder1"));
    EXPECT_EQ(f.pane->currentPath(), f.base + "/New_Folder1");
}

TEST(CatalyxFolderPane, DeleteKeyLeavesTheFolderWhileTheHostIsBusy)
{
    PaneFixture f;
    // "keep" is empty, so the Delete key can remove it without its contents being in the way. The
    // fixture's current node is its parent.
    f.pane->view()->setCurrentItem(f.pane->itemOfKey(f.base + "/keep"));
    ASSERT_EQ(f.pane->currentPath(), f.base + "/keep");

    f.host.busy = true;
    QTest::keyClick(f.pane->view(), Qt::Key_Delete);
    EXPECT_TRUE(fs::is_directory(f.base + "/keep"));
    EXPECT_TRUE(f.host.told.isEmpty());

    f.host.busy = false;
    QTest::keyClick(f.pane->view(), Qt::Key_Delete);
    EXPECT_FALSE(fs::exists(f.base + "/keep"));
    EXPECT_EQ(f.host.told, QStringList{QString::fromStdString(f.base + "/keep\ndeleted")});
    EXPECT_FALSE(f.pane->itemOfKey(f.base + "/keep"));
    EXPECT_EQ(f.pane->currentPath(), f.base) << "the parent becomes current";
}

TEST(CatalyxFolderPane, ShiftRightClickOnAFolderAsksTheHostForItsInformation)
{
    PaneFixture f;
    // The node is made current before the click. The point is in viewport coordinates, so the
    // click goes to the viewport and not to the view.
    auto shiftRightClick = [&](QTreeWidgetItem* item) {
        f.pane->view()->setCurrentItem(item);
        QTest::mouseClick(f.pane->view()->viewport(), Qt::RightButton, Qt::ShiftModifier,
                          f.pane->view()->visualItemRect(item).center());
    };
    QTreeWidgetItem* keep = f.pane->itemOfKey(f.base + "/keep");
    ASSERT_TRUE(keep);
    shiftRightClick(keep);
    EXPECT_EQ(f.host.infoShown, std::vector<std::string>{f.base + "/keep"});

    // The desktop node is no folder: nothing to show.
    f.host.infoShown.clear();
    // This node has no path on disk, and currentPath() is empty for it.
    QTreeWidgetItem* desk = f.pane->itemOfKey("desk");
    ASSERT_TRUE(desk);
    shiftRightClick(desk);
    EXPECT_EQ(f.pane->currentPath(), "");
    EXPECT_TRUE(f.host.infoShown.empty());
}

} // namespace

TEST(CatalyxFolderPane, ATreeLoadedBeforeTheWindowShowsIsReadWhenItIsPutUp)
{
    testsupport::WindowTestEnv env;
    PaneHost host;
    const std::string base = env.path().toStdString() + "/work";
    fs::create_directories(base + "/early");
    // Two things may start the delayed reading: the window being shown, or a first request for a
    // node. Each round makes its own window, which owns the pane and takes it along at the end of
    // the round.
    for (const bool shown : {true, false}) {
        SCOPED_TRACE(shown ? "the window shows" : "the tree is asked for first");
        QWidget window;
        auto* pane = new FolderPane(&window, host.host());
        pane->loadOnceShown(base + "/");
        EXPECT_EQ(pane->currentPath(), base + "/") << "current at once";
        // Made after loadOnceShown and before the tree is put up, so finding its node proves when
        // the disk was read.
        fs::create_directories(base + "/late");
        if (shown) {
            window.show();
            ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        }
        EXPECT_TRUE(pane->itemOfKey(base + "/early"));
        EXPECT_TRUE(pane->itemOfKey(base + "/late")) << "the disk is read then, not when asked to load";
        EXPECT_EQ(pane->view()->currentItem(), pane->itemOfKey(base)) << "opened along the path";
        // The next round must again start without "late", or an early read would find it and go
        // unnoticed.
        fs::remove(base + "/late");
    }
}
