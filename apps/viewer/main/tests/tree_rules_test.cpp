// The main window's rules without a window: history, name tree, status
// texts, marks, archive entry nodes, one-file copies and basket-file edits.
#include "apps/viewer/main/tree_rules.h"

#include "apps/viewer/view/engine/basket_file.h"
#include "controls/common/ScrambleKeys.h"
#include "files/tests/fixtures.h"
#include "files/ViewerState.h"
#include "files/session.h"
#include "files/paths.h"
#include "files/tree/file_nodes.h"
#include "platform/files.h"
#include "tests/support/ordinary_user.h"
#include "tests/support/user_locale.h"

#include <cerrno>
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <filesystem>
#include <fstream>
#include <functional>

#include <unistd.h>

namespace fs = std::filesystem;
using namespace viewer;

namespace {

// A fresh temporary directory, deleted with the object. str() ends in a slash, so the tests build
// paths by plain concatenation and pass it on as a destination folder.
struct Folder {
    QTemporaryDir dir;
    std::string str() const { return dir.path().toStdString() + "/"; }
};

} // namespace

TEST(FolderHistory, NewFolderGoesOnTopAndItsOlderEntryGoesAway)
{
    // The middle number separates the two sorts of entry: 0 for a plain folder, a drive's number
    // otherwise. Recording "/b/" therefore moves the {"/b/", 0, 3} entry to the front and passes
    // over {"/b/", 2, 6}, though the texts match.
    std::vector<HistoryEntry> h = {{"/a/", 0, 3}, {"/b/", 0, 3}, {"/", 1, 5}, {"/b/", 2, 6}};
    RecordFolderInHistory(h, "/b/");
    EXPECT_EQ(h, (std::vector<HistoryEntry>{{"/b/", 0, 3}, {"/a/", 0, 3}, {"/", 1, 5}, {"/b/", 2, 6}}))
        << "a drive entry with the same text stays";
    RecordFolderInHistory(h, "/b/");
    EXPECT_EQ(h.size(), 4u) << "the folder already on top keeps one entry";
    RecordFolderInHistory(h, "/B/");
    EXPECT_EQ(h[0].text, "/B/");
    EXPECT_EQ(h[1].text, "/b/") << "letter case makes another folder";
}

TEST(FolderHistory, DrivesNumberedWithPicturesByKind)
{
    // The last number of each input is the drive's kind and the last of each result its picture: 2
    // gives 4, 3 gives 5, 5 gives 6 and 4 gives 7. Kind 9 is unknown and repeats the 6 of the
    // drive before it. Numbers run from 1 in list order, and a path gains a closing slash unless
    // it is "/" already.
    const auto d = DriveEntries({{"/media/a", "", 2}, {"/", "", 3}, {"/cd", "", 5}, {"/odd", "", 9}, {"/net", "", 4}});
    ASSERT_EQ(d.size(), 5u);
    const std::vector<HistoryEntry> want = {
        {"/media/a/", 1, 4}, {"/", 2, 5}, {"/cd/", 3, 6}, {"/odd/", 4, 6}, {"/net/", 5, 7}};
    EXPECT_EQ(d, want) << "an unknown kind keeps the previous picture";
    // With no earlier drive to take a picture from, an unknown kind ends up with 0.
    EXPECT_EQ(DriveEntries({{"/x", "", 9}}).front().picture, 0);
}

TEST(NameTree, RootTextsKeysAndDuplicates)
{
    files::Session session;
    platform::NodeTree t;
    // The first string is the folder and the rest are names in it, so the result counts three
    // files while the tree holds four nodes: the root at 1 and the files at 2 to 4.
    EXPECT_EQ(BuildNameTree(session.state, t, {{"/data/docs", "a.txt", "b.zip", "a.txt"}}), 3)
        << "a repeated name is still listed";
    EXPECT_EQ(t.node(1).key, "R");
    EXPECT_EQ(t.node(1).image, "1");
    EXPECT_TRUE(t.node(1).expanded) << "the files show at once";
    EXPECT_EQ(t.node(2).key, "/data/docs/a.txt");
    EXPECT_EQ(t.node(3).key, "/data/docs/b.zip");
    // Nodes are looked up by key, so the second "a.txt" needs a key of its own; its text still
    // shows the plain name.
    EXPECT_NE(t.node(4).key, t.node(2).key);
    EXPECT_EQ(t.node(4).text, "a.txt");
    EXPECT_EQ(t.node(2).image, "3") << "tabs not coloured: every file shows picture 3";
    EXPECT_FALSE(files::ListsBasket(t));

    // The `true` marks a basket backup. Its lines after the first are full paths and become keys
    // as they stand, with no folder put in front. The build reuses the same tree, so the earlier
    // nodes must go for the root to be node 1 again.
    BuildNameTree(session.state, t, {{"FileBasket", "/x/one.txt"}, true});
    EXPECT_TRUE(files::ListsBasket(t)) << "the basket's backup makes the basket's root";
    EXPECT_EQ(t.node(1).text, "FileBasket");
    EXPECT_EQ(t.node(1).image, "27");
    EXPECT_EQ(t.node(2).key, "/x/one.txt");
    EXPECT_EQ(RootText("/"), "/");
    // The closing slash is dropped from a folder's text, but "/" alone must stay, or the root
    // would have no text.
    EXPECT_EQ(RootText("/data/"), "/data");
    // The brackets have to open the key and be closed: "x[]" has them too late and "[nope" never
    // closes them.
    EXPECT_EQ(IsBasketEntryKey("[b.bsk]/x"), 1);
    EXPECT_EQ(IsBasketEntryKey("x[]"), 0);
    EXPECT_EQ(IsBasketEntryKey("[nope"), 0);
}

// The basket's root comes from the backup's kind, never from its first line.
TEST(NameTree, TheBackupsKindNotItsFirstLineMakesTheBasketRoot)
{
    struct Case {
        const char* what;
        files::FileListBackup backup;
        bool basket;
        const char* rootText;
        const char* rootImage;
        const char* fileKey;
    };
    // Both cases show the same root text, so the picture, the file's key and ListsBasket tell them
    // apart. In the first, "FileBasket" is an ordinary folder name and is joined to "a.txt"; in
    // the second, "/data" is dropped in favour of the basket's own name.
    const Case kCases[] = {
        {"folder whose first line reads like the basket", {{"FileBasket", "a.txt"}}, false, "FileBasket", "1",
         "FileBasket/a.txt"},
        {"basket whose first line is a folder", {{"/data", "/x/one.txt"}, true}, true, "FileBasket", "27",
         "/x/one.txt"},
    };
    files::Session session;
    for (const auto& c : kCases) {
        platform::NodeTree t;
        ASSERT_EQ(BuildNameTree(session.state, t, c.backup), 1) << c.what;
        EXPECT_EQ(files::ListsBasket(t), c.basket) << c.what;
        EXPECT_EQ(t.node(1).text, c.rootText) << c.what;
        EXPECT_EQ(t.node(1).image, c.rootImage) << c.what;
        EXPECT_EQ(t.node(2).key, c.fileKey) << c.what;
    }
}

TEST(StatusTexts, ByKindOfNodeUnderThePointer)
{
    testsupport::UserLocale english("C"); // the texts below are the English forms
    files::Session session;
    platform::NodeTree t;
    // The arguments are parent key, own key, text and picture. Nodes are numbered from 1 in the
    // order added, which the indexes below rely on: 3 is the ".TXT" group, 5 the basket entry and
    // 6 the key that is no path.
    t.add({}, "R", "/d", "1");
    t.add("R", "/d/a.txt", "a.txt", "3");
    t.add("R", ".TXT.ZZZ", ".TXT", "22");
    t.add(".TXT.ZZZ", "/d/b.txt", "b.txt", "3");
    t.add("R", "[/d/k.bsk]/e/f.txt", "/e/f.txt", "3");
    t.add("R", "|z|q", "|z|q", "3");
    // Sizes without a disk. "/e/f.txt" gives 0 only when asked for without its "[/d/k.bsk]"
    // prefix; the full key would get 5, so the empty size below also shows that the prefix was cut
    // off first.
    auto size = [](const std::string& p) { return p == "/d/a.txt" ? 2048LL : p == "/e/f.txt" ? 0LL : 5LL; };
    using P = std::pair<std::string, std::string>;
    // Index 0 means no node is under the pointer, and the current folder is shown instead.
    EXPECT_EQ(FileStatusTexts(t, 0, false, "/d/", size), P("/d/", ""));
    EXPECT_EQ(FileStatusTexts(t, 1, false, "/d/", size), P("", ""));
    EXPECT_EQ(FileStatusTexts(t, 2, false, "/d/", size), P("/d/a.txt", "2 Kb"));
    // A group shows its text and the number of its children, here the one file b.txt, and no size.
    EXPECT_EQ(FileStatusTexts(t, 3, true, "/d/", size), P(".TXT (1 files)", ""));
    EXPECT_EQ(FileStatusTexts(t, 5, false, "/d/", size), P("/e/f.txt", "")) << "an empty entry shows no size";
    EXPECT_EQ(FileStatusTexts(t, 6, false, "/d/", size), P("|z|q", ""));

    // Two entries of one name in an archive show the same path.
    t.add("R", "/d/z.zip", "z.zip", "3");
    const std::vector<std::string> twins = {"same.txt", "same.txt"};
    ASSERT_EQ(AddArchiveEntries(session.state, t, t.find("/d/z.zip"), twins), 2);
    const auto kids = t.childIndexes(t.find("/d/z.zip"));
    // Repeated entries have different keys, so a status text taken straight from the key would
    // show the second twin's made-up difference to the user.
    for (int k : kids)
        EXPECT_EQ(FileStatusTexts(t, k, false, "/d/", size).first, "/d/z.zip/same.txt");
}

TEST(Marks, SingleAndMultiSelect)
{
    files::Session session;
    platform::NodeTree t;
    BuildNameTree(session.state, t, {{"/d", "a.txt", "b.txt", "c.txt"}});
    // The state carries the last marked node from one call to the next. Single select needs it to
    // find the mark to clear, so one state must serve a whole run of clicks.
    MarkState m;
    ToggleFileMark(session.state, t, 2, true, false, m);
    ToggleFileMark(session.state, t, 3, true, false, m);
    EXPECT_FALSE(IsMarked(t, 2)) << "single select: the earlier mark goes";
    EXPECT_TRUE(IsMarked(t, 3));
    EXPECT_EQ(t.node(3).image, "Ticked");
    ToggleFileMark(session.state, t, 3, true, false, m);
    EXPECT_FALSE(IsMarked(t, 3));
    // The first flag is the left button and the second is multi-select.
    ToggleFileMark(session.state, t, 2, false, false, m);
    EXPECT_FALSE(IsMarked(t, 2)) << "the right button never marks";
    ToggleFileMark(session.state, t, 1, true, false, m);
    EXPECT_FALSE(IsMarked(t, 1)) << "a node with children is never marked";

    // No node is marked at this point, so a new state can start here. With multi-select, the
    // second click on 3 takes away its mark alone.
    MarkState multi;
    for (int n : {2, 3, 4})
        ToggleFileMark(session.state, t, n, true, true, multi);
    ToggleFileMark(session.state, t, 3, true, true, multi);
    EXPECT_TRUE(IsMarked(t, 2));
    EXPECT_FALSE(IsMarked(t, 3));
    EXPECT_TRUE(IsMarked(t, 4));
}

TEST(Marks, VanishedLastMarkedNodeCountsAsNone)
{
    files::Session session;
    platform::NodeTree t;
    BuildNameTree(session.state, t, {{"/d", "a.txt", "b.txt"}});
    MarkState m;
    ToggleFileMark(session.state, t, 2, true, false, m);
    BuildNameTree(session.state, t, {{"/e", "a.txt", "b.txt"}}); // a rebuild: the marked node is gone
    // The state still remembers a node of the tree before the rebuild. This call must treat that
    // as no earlier mark and remember the new node 2, or the next click would leave two nodes
    // marked.
    ToggleFileMark(session.state, t, 2, true, false, m);
    ToggleFileMark(session.state, t, 3, true, false, m);
    EXPECT_FALSE(IsMarked(t, 2)) << "single select keeps clearing earlier marks after a rebuild";
    EXPECT_TRUE(IsMarked(t, 3));
}

TEST(ArchiveEntries, KeysTextsFoldersAndDuplicates)
{
    files::Session session;
    platform::NodeTree t;
    BuildNameTree(session.state, t, {{"/d", "a.zip"}});
    // Four names give three nodes because "docs/" is a folder and is skipped. "docs/b.txt" hangs
    // directly under the archive, with its inner path as its text.
    EXPECT_EQ(AddArchiveEntries(session.state, t, 2, {"a.txt", "docs/", "docs/b.txt", "a.txt"}), 3);
    const auto kids = t.childIndexes(2);
    ASSERT_EQ(kids.size(), 3u);
    EXPECT_EQ(t.node(kids[0]).key, "/d/a.zip/a.txt");
    EXPECT_EQ(t.node(kids[1]).key, "/d/a.zip/docs/b.txt");
    EXPECT_EQ(t.node(kids[1]).text, "docs/b.txt");
    EXPECT_NE(t.node(kids[2]).key, t.node(kids[0]).key) << "a repeated entry gets its own key";

    // The set of archives already tried is empty here, so a.zip is left out because it has
    // children.
    const auto todo = UnlistedArchiveNodes(t, {}, [](const std::string& s) { return s.ends_with(".zip"); });
    EXPECT_TRUE(todo.empty()) << "a listed archive is not listed again";
    BuildNameTree(session.state, t, {{"/d", "x.zip", "y.zip"}});
    // Node 2 is x.zip and node 3 is y.zip, neither with children. Only the set of tried keys can
    // exclude x.zip, which keeps an empty or unreadable archive from being opened again and again.
    EXPECT_EQ(UnlistedArchiveNodes(t, {"/d/x.zip"}, [](const std::string& s) { return s.ends_with(".zip"); }),
              std::vector<int>{3})
        << "an archive already tried in this command is skipped even when it listed nothing";
}

TEST(OneFileCopy, NamesUpToTheSystemsLongestAreCopied)
{
    Folder src, dst;
    // 255 bytes is the usual limit for one file name on Linux. A temporary name made by
    // lengthening the real one would break it: 249 plus a suffix of 7 is already 256.
    for (const std::size_t length : {std::size_t{200}, std::size_t{249}, std::size_t{255}}) {
        const std::string name = std::string(length - 4, 'n') + ".txt";
        fx::writeFile(src.str() + name, "long name");
        fx::writeFile(dst.str() + name, "old");
        const auto r = CopyOneFile(src.str() + name, dst.str(), name, false, [](const std::string&) { return true; });
        EXPECT_EQ(r.outcome, OneCopy::Outcome::Copied) << length;
        EXPECT_EQ(fx::readFile(dst.str() + name), "long name") << length;
        EXPECT_EQ(fx::treeOf(dst.str()).size(), 1u) << "no temporary file left beside it, " << length;
        // The next round expects exactly one file in the folder, so this one has to go.
        fs::remove(dst.str() + name);
    }
}

TEST(OneFileCopy, OverwriteNextVersionItselfAndFailure)
{
    Folder src, dst;
    fx::writeFile(src.str() + "r.txt", "new");
    fx::writeFile(dst.str() + "r.txt", "old");
    int asked = 0;
    auto no = [&](const std::string&) { ++asked; return false; };
    auto yes = [&](const std::string&) { ++asked; return true; };

    auto r = CopyOneFile(src.str() + "r.txt", dst.str(), "r.txt", false, no);
    EXPECT_EQ(r.outcome, OneCopy::Outcome::Declined);
    EXPECT_EQ(fx::readFile(dst.str() + "r.txt"), "old");
    r = CopyOneFile(src.str() + "r.txt", dst.str(), "r.txt", false, yes);
    EXPECT_EQ(r.outcome, OneCopy::Outcome::Copied);
    EXPECT_EQ(fx::readFile(dst.str() + "r.txt"), "new");

    fx::writeFile(src.str() + "s.txt", "v2");
    fx::writeFile(dst.str() + "s.txt", "v1");
    asked = 0;
    // The fourth argument asks for a next version: the number goes in before the extension, s.txt
    // becoming "s;01.txt", and `dest` reports the name used.
    r = CopyOneFile(src.str() + "s.txt", dst.str(), "s.txt", true, yes);
    EXPECT_EQ(asked, 0) << "next versions never ask";
    EXPECT_EQ(r.dest, dst.str() + "s;01.txt");
    EXPECT_EQ(fx::readFile(dst.str() + "s.txt"), "v1");
    EXPECT_EQ(fx::readFile(r.dest), "v2");

    fx::writeFile(dst.str() + "empty.txt", "");
    // The callback would refuse, so a copy can only succeed here if an empty destination needs no
    // consent.
    r = CopyOneFile(src.str() + "s.txt", dst.str(), "empty.txt", false, no);
    EXPECT_EQ(r.outcome, OneCopy::Outcome::Copied) << "an empty file counts as absent";

    // A file copied onto itself, also through a link, is left whole.
    r = CopyOneFile(src.str() + "s.txt", src.str(), "s.txt", false, yes);
    EXPECT_EQ(r.outcome, OneCopy::Outcome::Itself);
    fs::create_symlink(src.str(), dst.str() + "link");
    // The two paths differ as text but lead to one file, so comparing strings is not enough. `yes`
    // agrees to overwriting, yet the copy must still stop before it opens the destination, which
    // would empty the source.
    r = CopyOneFile(src.str() + "s.txt", dst.str() + "link/", "s.txt", false, yes);
    EXPECT_EQ(r.outcome, OneCopy::Outcome::Itself);
    EXPECT_EQ(fx::readFile(src.str() + "s.txt"), "v2");

    r = CopyOneFile(src.str() + "missing.txt", dst.str(), "m.txt", false, yes);
    EXPECT_EQ(r.outcome, OneCopy::Outcome::Failed);
}

namespace {

// Runs `work` as the unprivileged user when the test runs as root (who may
// write in any folder), else as it is; gives what `work` returned, or -1.
int asUnprivileged(const std::function<int()>& work)
{
    // The number travels as text because the helper's callback returns an optional string.
    const auto got = testsupport::asOrdinaryUser([&] { return std::optional<std::string>(std::to_string(work())); });
    return got ? std::stoi(*got) : -1;
}

} // namespace

// A copy that fails, for root too, reports it and leaves the old
// destination whole, with no temporary file left beside it.
TEST(OneFileCopy, AFailedCopyLeavesTheOldDestinationWhole)
{
    Folder src, dst;
    auto yes = [](const std::string&) { return true; };
    fx::writeFile(src.str() + "r.txt", "new");
    fs::create_symlink(src.str() + "gone.txt", src.str() + "dangling.txt");
    struct Case {
        const char* what;
        std::string source;
    };
    std::vector<Case> cases = {
        {"a dangling link", src.str() + "dangling.txt"},
        {"a path through a file", src.str() + "r.txt/x.txt"},
        {"a folder", src.str() + "."},
    };
    // Opens as a file and fails at its first read: the copy fails half-way.
    if (fs::exists("/proc/self/mem"))
        cases.push_back({"a file whose reading fails", "/proc/self/mem"});
    for (const Case& c : cases) {
        fx::writeFile(dst.str() + "r.txt", "keep");
        const auto r = CopyOneFile(c.source, dst.str(), "r.txt", false, yes);
        EXPECT_EQ(r.outcome, OneCopy::Outcome::Failed) << c.what;
        EXPECT_EQ(fx::readFile(dst.str() + "r.txt"), "keep") << c.what;
        EXPECT_EQ(fx::treeOf(dst.str()), std::vector<std::string>{"r.txt"}) << c.what;
    }

    // A folder the copier may not write in.
    const std::string ro = dst.str() + "ro/";
    fs::create_directories(ro);
    fx::writeFile(ro + "r.txt", "keep");
    const auto readable = fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read;
    const auto open = readable | fs::perms::owner_exec | fs::perms::group_exec | fs::perms::others_exec;
    // Temporary directories are made for their owner alone, so the ordinary user needs read and
    // search rights on both to reach the source and `ro`. Without them the copy would fail for the
    // wrong reason, before it met the folder it may not write in.
    fs::permissions(src.str(), open);
    fs::permissions(src.str() + "r.txt", readable);
    fs::permissions(dst.str(), open);
    fs::permissions(ro, open);
    const int outcome = asUnprivileged([&] {
        return static_cast<int>(CopyOneFile(src.str() + "r.txt", ro, "r.txt", false, yes).outcome);
    });
    fs::permissions(ro, fs::perms::owner_all);
    EXPECT_EQ(outcome, static_cast<int>(OneCopy::Outcome::Failed));
    EXPECT_EQ(fx::readFile(ro + "r.txt"), "keep");
    EXPECT_EQ(fx::treeOf(ro), std::vector<std::string>{"r.txt"});
}

// An appended or removed path leaves every other path as it was, whichever
// form the file was in and whichever the new path needs: names whose code
// page bytes spell UTF-8, and names that are no UTF-8 at all.
TEST(BasketFiles, AppendAndRemoveKeepEveryNameByteForByte)
{
    Folder d;
    const std::string key(ScrambleKeys::kDefaultMarkerKey);
    const std::string marker = basketMarker(key);
    struct Base {
        const char* what;
        std::string bytes;
        std::vector<std::string> paths;
    };
    // The same byte reads differently by form: E9 comes back as it is from the "not UTF-8" file,
    // but as C3 A9 from the older writer's file. That last file also mixes forms line by line, its
    // second path being UTF-8 already.
    const Base bases[] = {
        {"code page", basketFileBytes({"/a/caf\xC3\xA9.txt"}, key), {"/a/caf\xC3\xA9.txt"}},
        {"UTF-8", basketFileBytes({"/a/\xE6\x97\xA5.txt"}, key), {"/a/\xE6\x97\xA5.txt"}},
        {"not UTF-8", basketFileBytes({"/a/lat1_caf\xE9.txt"}, key), {"/a/lat1_caf\xE9.txt"}},
        {"older writer", marker + "\r\n/a/caf\xE9.txt\r\n/b/\xE6\x97\xA5.txt\r\n", {"/a/caf\xC3\xA9.txt", "/b/\xE6\x97\xA5.txt"}},
    };
    // The first two are traps for a code page file. "Ã©" would be stored there as the bytes C3 A9,
    // which read back as "é"; "Â£" would become C2 A3 and read back as "£". FF and FE never occur
    // in UTF-8, and the last name has no place in a Western code page.
    const std::string added[] = {
        "docs/\xC3\x83\xC2\xA9.txt", // "Ã©"
        "\xC3\x82\xC2\xA3 price.txt", // "Â£"
        "/c/caf\xC3\xA9.txt",
        "/c/bad\xFF\xFEname.txt",
        "/c/\xE6\x96\x87.txt",
    };
    for (const auto& base : bases)
        for (const auto& path : added) {
            SCOPED_TRACE(std::string(base.what) + " + " + path);
            const std::string bsk = d.str() + "k.bsk";
            fx::writeFile(bsk, base.bytes);
            ASSERT_TRUE(AppendBasketPath(bsk, path, key));
            std::vector<std::string> want = base.paths;
            want.push_back(path);
            EXPECT_EQ(readBasketFile(bsk, key).paths, want);
            // For the older writer's file the path given holds C3 A9 while the line on disk holds
            // E9, so entries must be matched as decoded paths and not as raw bytes.
            ASSERT_TRUE(RemoveBasketEntry(bsk, base.paths.front(), key));
            want.erase(want.begin());
            EXPECT_EQ(readBasketFile(bsk, key).paths, want);
        }
}

TEST(BasketFiles, AppendAndRemoveRewriteWhole)
{
    Folder d;
    const std::string key(ScrambleKeys::kDefaultMarkerKey);
    const std::string path = d.str() + "k.bsk";
    fx::writeFile(path, basketFileBytes({"/a/x.txt", "/a/y.txt"}, key));
    EXPECT_TRUE(AppendBasketPath(path, "/a/x.txt", key));
    auto lines = platform::splitRawLines(fx::readFile(path));
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_TRUE(isBasketMarker(lines[0], key));
    EXPECT_EQ(lines[3], "/a/x.txt") << "a path held already is appended again";

    EXPECT_TRUE(RemoveBasketEntry(path, "/a/x.txt", key));
    lines = platform::splitRawLines(fx::readFile(path));
    // lines[0] is compared with itself here, so this proves only the paths and the line count; the
    // marker needs its own check below.
    EXPECT_EQ(lines, (std::vector<std::string>{lines[0], "/a/y.txt"})) << "every equal line goes";
    EXPECT_TRUE(isBasketMarker(lines[0], key));

    // Without a marker on its first line a file is not a basket, and both edits must refuse it and
    // leave its bytes alone.
    fx::writeFile(d.str() + "plain.bsk", "not a basket\r\n/a/x.txt\r\n");
    EXPECT_FALSE(AppendBasketPath(d.str() + "plain.bsk", "/b", key));
    EXPECT_FALSE(RemoveBasketEntry(d.str() + "plain.bsk", "/a/x.txt", key));
    EXPECT_EQ(fx::readFile(d.str() + "plain.bsk"), "not a basket\r\n/a/x.txt\r\n");
    EXPECT_FALSE(RemoveBasketEntry(d.str() + "gone.bsk", "/a", key));

    // A rewrite that fails half-way leaves the basket file as it was.
    const std::string before = fx::readFile(path);
    // The forced failure stays on until it is cleared with nullopt, so it is cleared straight
    // after the call, before later writes can meet it.
    platform::failAtomicWritesAfter(5);
    EXPECT_FALSE(RemoveBasketEntry(path, "/a/y.txt", key));
    platform::failAtomicWritesAfter(std::nullopt);
    EXPECT_EQ(fx::readFile(path), before);

    // Either rewrite says why it failed, in the system's words for a full disk.
    const std::string noSpace = platform::WriteResult{platform::WriteError::Failed, ENOSPC}.reason();
    // Both rounds can compare with the same `before` because neither may change the file.
    // "/a/y.txt" is still listed in the removal round, so the failure comes from the write and not
    // from a missing entry.
    for (const bool append : {true, false}) {
        std::string why;
        platform::failAtomicWritesAfter(5);
        const bool done = append ? AppendBasketPath(path, "/a/z.txt", key, &why) : RemoveBasketEntry(path, "/a/y.txt", key, &why);
        platform::failAtomicWritesAfter(std::nullopt);
        EXPECT_FALSE(done) << append;
        EXPECT_EQ(why, noSpace) << append;
        EXPECT_EQ(fx::readFile(path), before) << append;
    }
}
