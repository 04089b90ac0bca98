// Folders dropped on the folder tree, as a drag from the tree makes them.
#include "apps/catalyx/MainForm.h"
#include "apps/catalyx/tests/window_fixture.h"

#include <QMimeData>
#include <QTreeWidget>

#include <gtest/gtest.h>

using namespace catalyx;
using namespace catalyx::wintest;

namespace {

// A started window whose folder tree stands on tree/src (two files) with an
// empty tree/dest beside it.
struct TreeDrop : Started {
    // Without a trailing "/", as the node keys are written. It can call root() here because the
    // Started base is built before the members.
    std::string base = root() + "tree";
    TreeDrop()
    {
        write(base + "/src/a.txt", "aa");
        write(base + "/src/b.txt", "b");
        fs::create_directories(base + "/dest");
        window.loadFolderTree(base + "/src");
    }
    // Drops the current folder on the node of `key`.
    void dropOn(const std::string& key)
    {
        QTreeWidget* tree = window.folderTree();
        QTreeWidgetItem* item = window.itemOfKey(key);
        // A failed ASSERT leaves only this method, and the calling test runs on with nothing
        // dropped.
        ASSERT_TRUE(item) << key;
        // The item must be scrolled into view first, as the point taken from its rectangle has to
        // lie inside the viewport.
        tree->scrollToItem(item);
        const QPoint at = tree->visualItemRect(item).center();
        QMimeData mime;
        mime.setData(kFolderMime, QByteArray::fromStdString(window.currentTreePath()));
        // Enter, move and drop are sent in the order of a real drag. They go to the viewport,
        // which receives the drag events of an item view and in whose coordinates `at` is given.
        QDragEnterEvent enter(at, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(tree->viewport(), &enter);
        QDragMoveEvent move(at, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(tree->viewport(), &move);
        QDropEvent drop(at, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(tree->viewport(), &drop);
    }
};

} // namespace

TEST(CatalyxFolderDrops, AFolderDroppedOnAnotherIsCopiedIntoItWhenTheUserAgrees)
{
    struct Case {
        const char* name;
        platform::MsgResult answer;
        std::vector<std::string> copied;
        int messagesAfterTheQuestion;
    };
    const Case cases[] = {
        {"yes", platform::MsgResult::Yes, {"a.txt", "b.txt"}, 1},
        {"no", platform::MsgResult::No, {}, 0},
    };
    for (const Case& c : cases) {
        TreeDrop s;
        ASSERT_TRUE(s.ok);
        ASSERT_EQ(s.window.currentTreePath(), s.base + "/src");
        // The answers are queued before the drop, since the dialogs come up and are answered while
        // dropOn is still running. Yes needs a second answer for the message that reports the
        // count.
        s.dialogs.answerMessage(c.answer);
        if (c.answer == platform::MsgResult::Yes)
            s.dialogs.answerMessage(platform::MsgResult::Ok);
        s.dropOn(s.base + "/dest");
        const QStringList texts = s.dialogs.messageTexts();
        // This stops the test if a message is lacking, so texts[0] and texts[1] below can be read.
        ASSERT_EQ(texts.size(), 1 + c.messagesAfterTheQuestion) << c.name << ": " << texts.join('|').toStdString();
        EXPECT_EQ(texts[0].toStdString(), "Copy\n" + s.base + "/src\nto\n" + s.base + "/dest") << c.name;
        if (c.messagesAfterTheQuestion) {
            EXPECT_EQ(texts[1].toStdString(), "Copied 2 files") << c.name;
        }
        // The folder itself is copied, not just its files: they land in dest/src. The check is
        // fatal because folderNames is called next on that folder.
        ASSERT_EQ(fs::exists(s.base + "/dest/src"), !c.copied.empty()) << c.name;
        if (!c.copied.empty()) {
            EXPECT_EQ(folderNames(s.base + "/dest/src"), c.copied) << c.name;
        }
        // The target becomes current even after a No, so the move of the current node does not
        // depend on the copy.
        EXPECT_EQ(s.window.currentTreePath(), s.base + "/dest") << c.name << ": the drop makes the target current";
        EXPECT_FALSE(s.window.guard().busy()) << c.name;
    }
}

// Three drops that must leave the disk alone. The first is refused with a message, the other two
// without one.
TEST(CatalyxFolderDrops, ADropThatCannotCopyAsksNothingAndWritesNothing)
{
    {   // a folder of the same name with files in it is there already
        TreeDrop s;
        write(s.base + "/dest/src/old.txt", "old");
        s.dialogs.answerMessage(platform::MsgResult::Ok);
        s.dropOn(s.base + "/dest");
        // This is the whole list of messages, so the refusal came in place of the "Copy ... to
        // ..." question.
        EXPECT_EQ(s.dialogs.messageTexts(), QStringList{QString::fromStdString(s.base + "/dest/src\n already exists")});
        EXPECT_EQ(folderNames(s.base + "/dest/src"), std::vector<std::string>{"old.txt"});
    }
    {   // dropped on itself
        TreeDrop s;
        // The current folder is src, so source and target of this drop are the same node.
        s.dropOn(s.base + "/src");
        EXPECT_TRUE(s.dialogs.messageTexts().isEmpty());
        EXPECT_EQ(folderNames(s.base + "/src"), (std::vector<std::string>{"a.txt", "b.txt"}));
    }
    {   // while long work runs
        TreeDrop s;
        // The guard is busy as long as `hold` lives, which is to the end of this block. The drop
        // must therefore be refused before it changes the current node or asks.
        auto hold = s.window.guard().hold();
        s.dropOn(s.base + "/dest");
        EXPECT_TRUE(s.dialogs.messageTexts().isEmpty());
        EXPECT_EQ(s.window.currentTreePath(), s.base + "/src") << "the target does not become current";
        EXPECT_FALSE(fs::exists(s.base + "/dest/src"));
    }
}
