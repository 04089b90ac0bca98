// Listing a folder by pattern and through the Other filter, the "no files"
// tree, the count and filter-state texts, and removing empty groups.
#include "files/tests/fake_main.h"
#include "files/tests/fixtures.h"
#include "files/session.h"
#include "files/tests/recording_talk.h"
#include "files/tree/file_listing.h"
#include "tests/support/ordinary_user.h"
#include "tests/support/user_locale.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace fs = std::filesystem;
using namespace files;

namespace {

// Gives each test a fresh folder, a fake main window, a recorder for messages and an empty
// session. The tests change session.listing or the files, then call the listing functions and read
// the results from the session, the window and the recorder.
class Listing : public ::testing::Test {
protected:
    fx::TempDir d;
    FakeMain w;
    RecordingTalk rt;
    // Must be declared after rt, so that the recorder exists before the scope starts using it and
    // outlives it.
    ScopedTalk scoped{rt};
    Session session;

    void SetUp() override
    {
        // The sizes and name lengths drive the expected results below. In writing order the sizes
        // are 5, 10, 0, 3 and 1 bytes, and the names have 9, 6, 3, 9 and 7 characters.
        fx::writeFile(d.path / "shell.dll", "12345");
        fx::writeFile(d.path / "AB.cpp", "1234567890");
        fx::writeFile(d.path / "b.c", "");
        fx::writeFile(d.path / "notes.TXT", "abc");
        fx::writeFile(d.path / ".hidden", "h");
        // Its name fits "*.txt", so only the check for a folder can keep it out.
        fs::create_directory(d.path / "sub.txt"); // a folder: never listed
        w.folder = d.str();
    }
    // Asks the filter about each file directly, without listing the folder. The result follows the
    // fixed order of the names here, so expected lists must be written in that order and not
    // sorted.
    std::vector<std::string> passing()
    {
        std::vector<std::string> out;
        for (const char* n : {"shell.dll", "AB.cpp", "b.c", "notes.TXT", ".hidden"})
            if (PassesOtherFilter(session.listing.Other, d.str() + n))
                out.push_back(n);
        return out;
    }
};

using Names = std::vector<std::string>;

} // namespace

TEST_F(Listing, OtherFilterTable)
{
    struct Case {
        const char* names;
        Compare nameCmp;
        const char* length;
        Compare sizeCmp;
        const char* size;
        std::array<bool, 4> boxes;
        Names pass;
    };
    // Less and Greater are strict: a length greater than 6 leaves out AB.cpp with its 6
    // characters, and a size less than 3 leaves out the 3 bytes of notes.TXT. An empty length or
    // size sets no condition. In "?b.c*" the question mark needs exactly one character, so AB.cpp
    // passes and b.c does not. A leading "^" entry is no pattern but makes the others
    // case-sensitive.
    const Case kCases[] = {
        {"*", Compare::Equal, "", Compare::Equal, "", {}, {"shell.dll", "AB.cpp", "b.c", "notes.TXT", ".hidden"}},
        {"s*.dll;?b.c*", Compare::Equal, "", Compare::Equal, "", {}, {"shell.dll", "AB.cpp"}},
        {"^;?b.c*", Compare::Equal, "", Compare::Equal, "", {}, {}},   // case-sensitive: AB.cpp fails
        {"^;?B.c*", Compare::Equal, "", Compare::Equal, "", {}, {"AB.cpp"}},
        {"*", Compare::Less, "5", Compare::Equal, "", {}, {"b.c"}},
        {"*", Compare::Greater, "6", Compare::Equal, "", {}, {"shell.dll", "notes.TXT", ".hidden"}},
        {"*", Compare::Equal, "9", Compare::Equal, "", {}, {"shell.dll", "notes.TXT"}},
        {"*", Compare::Equal, "", Compare::Equal, "0", {}, {"b.c"}},
        {"*", Compare::Equal, "", Compare::Greater, "4", {}, {"shell.dll", "AB.cpp"}},
        {"*", Compare::Equal, "", Compare::Less, "3", {}, {"b.c", ".hidden"}},
        {"*", Compare::Equal, "", Compare::Equal, "", {true, false, false, false}, {".hidden"}},
        {"*", Compare::Equal, "", Compare::Equal, "", {false, true, false, false}, {}}, // no "normal" here
        {"*.TXT;*.CPP", Compare::Less, "10", Compare::Equal, "", {}, {"AB.cpp", "notes.TXT"}},
    };
    for (const auto& c : kCases) {
        // One filter object serves all cases, so each call must replace every criterion of the
        // case before. A refused filter stops the test, since the old criteria would still be in
        // force.
        ASSERT_TRUE(SetOtherFilter(session.listing.Other, session.state, c.names, c.nameCmp, c.length, c.sizeCmp,
                                   c.size, c.boxes));
        EXPECT_EQ(passing(), c.pass) << c.names << " len " << c.length << " size " << c.size;
    }
}

TEST_F(Listing, OtherFilterAttributeBoxes)
{
    // Only hidden (a leading dot) and read-only (no write bits) can hold here.
    fs::permissions(d.path / "AB.cpp", fs::perms::owner_read | fs::perms::group_read);
    // AB.cpp is read-only but not hidden, and .hidden is the reverse, so ticking both boxes leaves
    // nothing.
    const struct {
        std::array<bool, 4> boxes; // Hidden, Normal, ReadOnly, System
        Names pass;
    } kCases[] = {
        {{false, false, true, false}, {"AB.cpp"}},
        {{true, false, true, false}, {}},   // every ticked box must hold
        {{false, false, false, true}, {}},  // no "system" here
    };
    for (const auto& c : kCases) {
        ASSERT_TRUE(SetOtherFilter(session.listing.Other, session.state, "*", Compare::Equal, "", Compare::Equal, "",
                                   c.boxes));
        EXPECT_EQ(passing(), c.pass) << c.boxes[0] << c.boxes[1] << c.boxes[2] << c.boxes[3];
    }
    fs::permissions(d.path / "AB.cpp", fs::perms::owner_write, fs::perm_options::add);
}

TEST_F(Listing, NameLengthCountsCharacters)
{
    // Each accented letter takes two bytes in UTF-8: 3 letters plus ".txt" are 7 characters but 2
    // + 1 + 2 + 4 = 9 bytes. A hex escape runs on through hex digits, so the text is only correct
    // because "t" and "." are none.
    fx::writeFile(d.path / "\xc3\xa9t\xc3\xa9.txt", "x"); // 7 characters, 9 bytes
    SetOtherFilter(session.listing.Other, session.state, "*", Compare::Equal, "7", Compare::Equal, "", {});
    EXPECT_EQ(PassesOtherFilter(session.listing.Other, d.str() + "\xc3\xa9t\xc3\xa9.txt"), 1);
}

TEST_F(Listing, OtherFilterTextsAndTheSeventeenthPattern)
{
    auto& o = session.listing.Other;
    SetOtherFilter(o, session.state, "   ", Compare::Equal, "", Compare::Equal, "", {});
    EXPECT_EQ(o.OtherFilterText, "[*]");
    // OtherPatternLast is the index of the last pattern, so -1 means there is none. A names text
    // of blanks only counts as no pattern and is described as "[*]".
    EXPECT_EQ(o.OtherPatternLast, -1);
    // Entries are not trimmed: " * " is a pattern of its own.
    SetOtherFilter(o, session.state, " * ", Compare::Equal, "", Compare::Equal, "", {});
    EXPECT_EQ(o.OtherNamePatterns, (Names{" * "}));
    EXPECT_EQ(o.OtherPatternLast, 0);

    SetOtherFilter(o, session.state, "s*.dll;;?b.c*", Compare::Less, "5", Compare::Greater, "100",
                   {true, false, true, false});
    // The empty entry between the two semicolons is dropped, and patterns that ignore case are
    // stored in capitals. The description below keeps the typed form of both.
    EXPECT_EQ(o.OtherNamePatterns, (Names{"S*.DLL", "?B.C*"}));
    EXPECT_EQ(o.OtherPatternLast, 1);
    EXPECT_EQ(o.OtherFilterText, "Name[s*.dll;;?b.c*],NameLength[<=5],FileLength[>=100],Attr[Hidden][ReadOnly]")
        << "the texts as typed";

    // Builds "p0;p1;" up to "p16;", which is seventeen patterns. The last semicolon adds only an
    // empty entry.
    std::string many;
    for (int i = 0; i < 17; ++i)
        many += "p" + std::to_string(i) + ";";
    // The refusal must come before anything is stored: the patterns, the description and the name
    // length of 5 from the previous call all have to survive, as the next checks confirm.
    EXPECT_FALSE(SetOtherFilter(o, session.state, many, Compare::Equal, "", Compare::Equal, "", {}));
    EXPECT_EQ(rt.texts().back(), "too many search criteria\r\n" + many);
    EXPECT_EQ(o.OtherPatternLast, 1) << "criteria unchanged";
    EXPECT_EQ(o.OtherNamePatterns, (Names{"S*.DLL", "?B.C*"}));
    EXPECT_EQ(o.OtherFilterText, "Name[s*.dll;;?b.c*],NameLength[<=5],FileLength[>=100],Attr[Hidden][ReadOnly]")
        << "the description is kept";
    EXPECT_EQ(o.OtherNameLength, 5);
    SetOtherFilter(o, session.state, "x", Compare::Equal, "-3", Compare::Equal, "", {});
    EXPECT_EQ(o.OtherNameLength, 0) << "a negative length reads as 0";
}

TEST_F(Listing, PatternListingHonoursHiddenOptionAndSortsNames)
{
    // With the option off, the dot file is left out: five files give 4.
    session.state.Options.ShowSystemHidden = 0;
    EXPECT_EQ(ListFolderFiles(session, w, d.str(), "*.*"), 4);
    EXPECT_EQ(session.listing.File1x, (Names{"AB.cpp", "b.c", "notes.TXT", "shell.dll"}));
    session.state.Options.ShowSystemHidden = 1;
    // A list of patterns gives one sorted result, and case is ignored both ways: "*.txt" finds
    // notes.TXT and "*.DLL" finds shell.dll.
    EXPECT_EQ(ListFolderFiles(session, w, d.str(), "*.txt;*.DLL"), 2);
    EXPECT_EQ(session.listing.File1x, (Names{"notes.TXT", "shell.dll"}));
    EXPECT_EQ(ListFolderFiles(session, w, d.str(), "*.*"), 5);
}

TEST_F(Listing, OtherModeListsThroughTheFilterUnlessThePatternIsStarDotStar)
{
    auto& s = session.listing;
    // 1 turns the Other filter on; a test further down turns it off with -1.
    s.OtherFilterMode = 1;
    SetOtherFilter(s.Other, session.state, "*.dll", Compare::Equal, "", Compare::Equal, "", {});
    // The second member marks the list as the basket's. A folder listing must replace both the
    // lines and that mark.
    s.File1Backup = {{"FileBasket", "/x/a.dll"}, true}; // the basket was listed before
    EXPECT_EQ(ListFolderFiles(session, w, d.str(), "*"), 1);
    // The first line of a backup is the folder, and the file names follow.
    EXPECT_EQ(s.File1Backup, (FileListBackup{{d.str(), "shell.dll"}})) << "a folder's listing";
    EXPECT_EQ(w.tree.node(1).key, "R");
    EXPECT_EQ(w.tree.node(1).text, d.str());
    // One freeze and one thaw: the tree must not stay frozen once the listing is done.
    EXPECT_EQ(w.freezes, 1);
    EXPECT_EQ(w.thaws, 1);

    // Here the filter still holds "*.dll", yet all five files come back, because this pattern goes
    // round the filter.
    EXPECT_EQ(ListFolderFiles(session, w, d.str(), "*.*"), 5) << "*.* lists by pattern";

    SetOtherFilter(s.Other, session.state, "*.zip", Compare::Equal, "", Compare::Equal, "", {});
    EXPECT_EQ(ListFolderFiles(session, w, d.str(), "*"), 0);
    // An empty result also resets the backup, so no names from the listing before remain.
    EXPECT_EQ(s.File1Backup, FileListBackup{});
    EXPECT_TRUE(s.ShowsNoFiles);
    EXPECT_EQ(w.caption, " no files");
}

TEST_F(Listing, UnreadableFolderListsNoFiles)
{
    w.tab = "Text";
    // This folder was never created, so reading it fails. The result must look like an empty
    // listing, by pattern and through the filter.
    w.folder = (d.path / "gone").string() + "/";
    EXPECT_EQ(ListFolderFiles(session, w, w.folder, "*.txt"), 0);
    // Two nodes: the folder itself and the "no files" line under it.
    EXPECT_EQ(w.tree.count(), 2);
    EXPECT_EQ(w.tree.node(2).text, "no [Text] files");
    EXPECT_EQ(w.tree.node(2).image, "28");
    EXPECT_EQ(w.caption, " no [Text] files");
    session.listing.OtherFilterMode = 1;
    EXPECT_EQ(ListFolderFiles(session, w, w.folder, "*"), 0);
    EXPECT_TRUE(session.listing.ShowsNoFiles);
}

// A folder the user may not read is not passed off as empty: it lists as
// "no files" and the user hears that it cannot be read and why, by pattern
// and through the Other filter alike; a folder beside it lists as before.
TEST_F(Listing, AFolderTheUserMayNotReadSaysSo)
{
    testsupport::UserLocale english("C"); // the system's words in English
    const fs::path open = d.path / "open", locked = d.path / "locked";
    fs::create_directories(open);
    fs::create_directories(locked);
    fx::writeFile(open / "seen.txt", "x");
    fx::writeFile(locked / "kept.txt", "x");
    // The enclosing folder must be readable and searchable by others, or the ordinary user could
    // not reach even the open folder inside it.
    fs::permissions(d.path, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                                fs::perms::others_read | fs::perms::others_exec);
    fs::permissions(open, fs::perms::owner_all | fs::perms::others_read | fs::perms::others_exec);
    // Only the owner may enter, so the ordinary user is refused while the file inside still
    // exists.
    fs::permissions(locked, fs::perms::owner_all);
    const std::string lockedText = locked.string() + "/", openText = open.string() + "/";
    // Everything seen as the ordinary user is gathered into one string and checked after the call
    // returns. An empty result means there was no such account to use.
    const auto got = testsupport::asOrdinaryUser([&]() -> std::optional<std::string> {
        std::string out;
        // Runs one listing and writes one record: the count, the text of the last tree node, the
        // caption, the listed names and the messages, each ended by a bar. The fields are emptied
        // first, so whatever appears comes from this call. For the open folder, node and caption
        // stay empty, giving "1|||seen.txt|".
        const auto listed = [&](const std::string& folder, const char* pattern) {
            rt.asked.clear();
            w.folder = folder;
            w.tree.clear();
            w.caption.clear();
            session.listing.File1x.clear();
            const int n = ListFolderFiles(session, w, folder, pattern);
            out += std::to_string(n) + "|" + (w.tree.count() > 0 ? w.tree.node(w.tree.count()).text : "") + "|" +
                   w.caption + "|";
            for (const std::string& name : session.listing.File1x)
                out += name + "|";
            for (const std::string& t : rt.texts())
                out += t + "|";
            out += "\n";
        };
        listed(openText, "*.*");
        listed(lockedText, "*.*");
        session.listing.OtherFilterMode = 1;
        SetOtherFilter(session.listing.Other, session.state, "*.txt", Compare::Equal, "", Compare::Equal, "", {});
        listed(lockedText, "*");
        // Turns the Other filter off again, so the session is back to listing by pattern.
        session.listing.OtherFilterMode = -1;
        std::string why;
        // Called directly, the lower function hands the reason back through its last argument. The
        // final expected record is therefore only the count and the reason.
        out += std::to_string(ListByPattern(lockedText, "*.*", true, &why).size()) + "|" + why + "\n";
        return out;
    });
    if (!got)
        GTEST_SKIP() << "no unprivileged account to run as";
    // The message itself spans three lines, so one record in the expected text covers several
    // lines. The closing bar is the one the lambda adds after each message.
    const std::string said = "this folder cannot be read:\r\n" + lockedText + "\r\nPermission denied|";
    EXPECT_EQ(*got, "1|||seen.txt|\n"
                    "0|no files| no files|" + said + "\n"
                    "0|no files| no files|" + said + "\n"
                    "0|Permission denied\n");
}

TEST_F(Listing, NoFilesTreeAndCountTexts)
{
    w.folder = "/";
    ShowNoFilesTree(session.listing, w);
    EXPECT_EQ(w.tree.node(1).text, "/") << "the root folder keeps its slash";
    EXPECT_EQ(w.tree.node(1).image, "2");
    EXPECT_EQ(w.tree.node(2).key, "no files");
    // The "no files" node must be scrolled into view.
    EXPECT_EQ(w.tree.lastMadeVisible(), 2);
    w.folder = "/data/pics/";
    w.tab = "ALL";
    ShowNoFilesTree(session.listing, w);
    // A closing slash is cut from the node's text but kept in the path labels.
    EXPECT_EQ(w.tree.node(1).text, "/data/pics");
    EXPECT_EQ(w.pathLabels, "/data/pics/");
    // The tab "ALL" is not named in the tree, whereas "Text" in the earlier test gave "no [Text]
    // files".
    EXPECT_EQ(w.tree.node(2).text, "no files");
    EXPECT_EQ(w.caption, " no [ALL] files") << "the label still names the tab";

    struct Case {
        const char* tab;
        int count;
        const char* text;
    };
    // Zero and negative counts both read as "no". 40000, which is more than a signed 16-bit number
    // holds, is shown in full and without grouping. Each text starts with a blank.
    constexpr Case kCases[] = {{"Text", 12, " 12 [Text] files"}, {"", 0, " no files"}, {"", 3, " 3 files"},
                               {"Zip", -1, " no [Zip] files"}, {"", 40000, " 40000 files"}};
    for (const auto& c : kCases) {
        w.tab = c.tab;
        ShowFileCount(session.listing, w, c.count);
        EXPECT_EQ(w.caption, c.text);
    }
}

TEST_F(Listing, FilterStateTexts)
{
    auto& s = session.listing;
    ShowFilterState(session.listing, w);
    EXPECT_EQ(s.FilterStateText, "No filters set");
    EXPECT_FALSE(s.FiltersSet);
    EXPECT_FALSE(w.filterPicture);
    // A name filter of "*" lets everything through, so it is described as none. The content filter
    // alone is what sets FiltersSet here.
    s.NameFilterText = "*";
    s.ContentFilterText = "hello";
    ShowFilterState(session.listing, w);
    EXPECT_EQ(s.FilterStateText, "Name[none], Content[hello], Property[none], Attribute[none]");
    EXPECT_EQ(w.toolTip, s.FilterStateText);
    EXPECT_TRUE(s.FiltersSet);
    EXPECT_TRUE(w.filterPicture);
    // This text brings its own brackets, and they must not be doubled in the description.
    s.AttributeFilterText = "[Hidden]";
    // Filled only so that ClearFilters has something to empty.
    s.List1Tag = "t";
    ShowFilterState(session.listing, w);
    EXPECT_EQ(s.FilterStateText, "Name[none], Content[hello], Property[none], Attribute[Hidden]");

    ClearFilters(session.listing, w);
    EXPECT_FALSE(s.FiltersSet);
    EXPECT_FALSE(w.filterPicture);
    EXPECT_TRUE(s.ContentFilterText.empty() && s.AttributeFilterText.empty() && s.List1Tag.empty() &&
                s.FilterStateText.empty());
    // The three ShowFilterState calls and ClearFilters together pump once, so the pump belongs to
    // ClearFilters.
    EXPECT_EQ(rt.pumps, 1);
}

TEST_F(Listing, BackupKeepsTheLastRealListing)
{
    auto& s = session.listing;
    // Restoring without an earlier backup must not wipe the current list.
    s.File1Backup = {{"FileBasket"}, true};
    RestoreFileList(session.listing);
    EXPECT_EQ(s.File1Backup, (FileListBackup{{"FileBasket"}, true})) << "nothing saved yet: left alone";
    s.File1Backup = {{"/a/", "x", "y"}};
    BackupFileList(session.listing);
    s.File1Backup = {{"/b/"}};
    BackupFileList(session.listing); // only the folder line: the earlier copy stays
    // Brings back the "/a/" list, because a list holding only its folder line has no files worth
    // saving.
    RestoreFileList(session.listing);
    EXPECT_EQ(s.File1Backup, (FileListBackup{{"/a/", "x", "y"}}));

    // The basket's listing comes back as the basket's, whatever its first line reads.
    s.File1Backup = {{"/c/", "/x/a.txt"}, true};
    BackupFileList(session.listing);
    s.File1Backup = {{"/d/", "b"}};
    RestoreFileList(session.listing);
    EXPECT_EQ(s.File1Backup, (FileListBackup{{"/c/", "/x/a.txt"}, true}));
}

// A root with four groups, of which only B has children. C and D are neighbours, so removing one
// must not cause the next to be passed over.
TEST(RemoveEmptyGroups, LeavesOnlyGroupsWithFiles)
{
    platform::NodeTree t;
    t.add({}, "R", "/data");
    t.add("R", "A", "A");
    t.add("R", "B", "B");
    t.add("B", "b1", "one");
    t.add("B", "b2", "two");
    t.add("R", "C", "C");
    t.add("R", "D", "D");
    RemoveEmptyGroups(t);
    // What remains is the root, B and its two files. Nodes count from 1 and close up after a
    // removal, so B moves from index 3 to 2. The check is fatal because the next lines rely on
    // that index.
    ASSERT_EQ(t.count(), 4);
    EXPECT_EQ(t.node(2).key, "B");
    EXPECT_EQ(t.childCount(2), 2);
}
