// The dialogs-backed talk, the Escape watcher, the long-work guard and the
// tree copy, driven offscreen with scripted dialogs.
#include "files/ViewerState.h"
#include "files/paths.h"
#include "files/qt/dialog_talk.h"
#include "files/view_window.h"
#include "platform/dialogs.h"

#include <QApplication>
#include <QClipboard>
#include <QTest>
#include <QTreeWidget>
#include <QWidget>
#include <QWindow>

#include <gtest/gtest.h>

using namespace files;

namespace {

// Each test starts with the dialog talk installed and a shown window, and queues its answers in
// the scripted dialogs before the call that will ask for them.
class QtServices : public ::testing::Test {
protected:
    void SetUp() override
    {
        installDialogTalk();
        window.resize(200, 100);
        window.show();
        // Key events go through the native window, so it has to be up first. A failed assertion
        // here keeps the test body from running.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    }
    // Runs before the members are destroyed, so the talk is gone before the scripted dialogs are.
    void TearDown() override { setTalk(nullptr); }
    // Sent to the QWindow rather than to a widget, so the press takes Qt's normal route through
    // the widgets. windowHandle() is null until the window has been shown.
    void pressEscape() { QTest::keyClick(window.windowHandle(), Qt::Key_Escape); }

    // Declared before the scope that refers to it, so it is destroyed after it.
    platform::ScriptedDialogs dialogs;
    platform::ScopedDialogs scope{dialogs};
    QWidget window;
};

} // namespace

TEST_F(QtServices, EscapeOnTheWindowAsksCancel)
{
    platform::BusyGuard guard;
    LongWork work(&window, guard);
    EXPECT_TRUE(guard.busy()); // commands that change the work's data refuse meanwhile
    EXPECT_FALSE(PollCancel());
    EXPECT_TRUE(dialogs.asked().empty());

    // Only the difference is compared, so presses counted earlier do not matter.
    const long before = escapePresses();
    pressEscape();
    EXPECT_EQ(escapePresses(), before + 1); // counted once, not per widget it passes
    // Queued first because PollCancel asks the question within the call itself.
    dialogs.answerMessage(platform::MsgResult::No);
    EXPECT_FALSE(PollCancel());
    ASSERT_EQ(dialogs.asked().size(), 1u);
    EXPECT_EQ(dialogs.asked()[0].text, "cancel?");
    EXPECT_EQ(dialogs.asked()[0].title, "Lookwise");
    EXPECT_EQ(dialogs.asked()[0].buttons, platform::MsgButtons::YesNo);
    EXPECT_FALSE(PollCancel()); // No: not asked again until the next press

    QTest::keyClick(window.windowHandle(), Qt::Key_A); // other keys do not count
    EXPECT_FALSE(PollCancel());
    pressEscape();
    dialogs.answerMessage(platform::MsgResult::Yes);
    EXPECT_TRUE(PollCancel());
    EXPECT_EQ(dialogs.unexpected(), 0);
}

TEST_F(QtServices, ClosingTheWindowEndsTheWork)
{
    platform::BusyGuard guard;
    {
        LongWork work(&window, guard);
        EXPECT_FALSE(PollCancel());
        window.close();
        // A closed window cancels without a question, so no answer is queued.
        EXPECT_TRUE(PollCancel());
        EXPECT_TRUE(dialogs.asked().empty());
    }
    EXPECT_FALSE(guard.busy()); // released with the work
}

TEST_F(QtServices, PasswordAndFolderThroughTheDialogs)
{
    dialogs.answerInput(QStringLiteral("pw"));
    EXPECT_EQ(talk().password("Please Enter The Password!", "Lookwise"), std::optional<std::string>("pw"));
    // An input without a value comes back as nullopt, distinct from an empty password.
    dialogs.answerInput(std::nullopt);
    EXPECT_EQ(talk().password("Please Enter The Password!", "Lookwise"), std::nullopt);
    ASSERT_EQ(dialogs.asked().size(), 2u);
    EXPECT_EQ(dialogs.asked()[0].kind, platform::ScriptedDialogs::Asked::Input);
    EXPECT_EQ(dialogs.asked()[0].text, "Please Enter The Password!");
    EXPECT_TRUE(dialogs.asked()[0].masked);

    SetBrowseDefaults();
    dialogs.answerFolder(QStringLiteral("/srv/pictures"));
    // The folder is answered without a final slash and returned with one.
    EXPECT_EQ(BrowseForFolderPath("Select folder"), std::optional<std::string>("/srv/pictures/"));
    EXPECT_EQ(dialogs.asked().back().kind, platform::ScriptedDialogs::Asked::Folder);
    EXPECT_EQ(dialogs.asked().back().text, "Select folder");

    dialogs.answerMessage(platform::MsgResult::Retry);
    EXPECT_EQ(talk().ask({"Error: 5. x", "GetRar", Buttons::RetryCancel, Icon::Critical, 1}), Answer::Retry);
    EXPECT_EQ(dialogs.asked().back().icon, platform::MsgIcon::Critical);
}

TEST_F(QtServices, TreeCopiedAsIndentedText)
{
    ViewerState state = defaultViewerState();
    QTreeWidget tree;
    // A top item ahead of the copied root. It is missing from the expected text, so a copy that
    // began at the first top item would fail.
    auto* other = new QTreeWidgetItem(&tree, {QStringLiteral("first top")});
    (void)other;
    auto* root = new QTreeWidgetItem(&tree, {QStringLiteral("/home/u")});
    root->setData(0, Qt::UserRole, QStringLiteral("R"));
    auto* child = new QTreeWidgetItem(root, {QStringLiteral(".TXT")});
    new QTreeWidgetItem(child, {QStringLiteral("a.txt")});
    new QTreeWidgetItem(child, {QStringLiteral("b.txt")});
    auto* child2 = new QTreeWidgetItem(root, {QStringLiteral(".ZIP")});
    auto* deep = new QTreeWidgetItem(child2, {QStringLiteral("c.zip")});
    new QTreeWidgetItem(deep, {QStringLiteral("entry.txt")});
    // Depth counts the ancestors: c.zip lies under .ZIP and /home/u, which gives 2.
    EXPECT_EQ(NodeDepth(deep), 2);
    EXPECT_EQ(NodeDepth(nullptr), 0);
    CopyTreeToClipboard(state, &tree);
    // Depths 0 and 1 are not indented, and each level below adds eight spaces: a.txt at depth 2
    // gets 8, entry.txt at depth 3 gets 16. Each line ends in CRLF, the last one too.
    const std::string expected = "/home/u\r\n.TXT\r\n        a.txt\r\n        b.txt\r\n.ZIP\r\n        c.zip\r\n"
                                 "                entry.txt\r\n";
    EXPECT_EQ(state.ScratchText, expected);
    EXPECT_EQ(QGuiApplication::clipboard()->text().toStdString(), expected);
}
