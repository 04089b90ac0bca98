// The contents filter: criteria texts, block reading across the 1024-byte
// boundary, OR and AND groups, negation, and the scan over a file tree.
#include "apps/viewer/mainlib/engine/contents_filter.h"

#include "files/ViewerState.h"
#include "files/archive/zip_writer.h"
#include "files/tests/fixtures.h"
#include "files/tree/file_nodes.h"
#include "platform/node_tree.h"

#include <gtest/gtest.h>

namespace {

using Rows = std::array<std::string, viewer::kCriteriaRows>;
using Joins = std::array<viewer::CriterionJoin, viewer::kCriteriaRows>;
constexpr auto Or = viewer::CriterionJoin::Or;
constexpr auto And = viewer::CriterionJoin::And;

// Fills every row's join, because a default-made array of enum values would hold indeterminate
// ones.
Joins ors()
{
    Joins j;
    j.fill(Or);
    return j;
}

// The first row's join is not used.
viewer::ContentCriteria criteria(std::initializer_list<std::pair<viewer::CriterionJoin, const char*>> rows)
{
    Rows texts;
    Joins ops = ors();
    std::size_t i = 0;
    // The rows go in from the top and the remaining texts stay empty. The list must not exceed
    // kCriteriaRows, as the index is not checked.
    for (const auto& [op, text] : rows) {
        texts[i] = text;
        ops[i] = op;
        ++i;
    }
    return viewer::BuildContentCriteria(texts, ops);
}

TEST(ContentsCriteria, DescriptionAndPatterns)
{
    // A text without wildcards gets a star at both ends and is put in upper case. The leading "<>"
    // is taken off and becomes Negated, which the description shows as "#" before the pattern.
    auto c = criteria({{Or, "abc"}, {And, "<>error"}});
    ASSERT_EQ(c.criteria.size(), 2u);
    EXPECT_EQ(c.criteria[0].Pattern, "*ABC*");
    EXPECT_EQ(c.criteria[1].Pattern, "*ERROR*");
    EXPECT_TRUE(c.criteria[1].Negated);
    EXPECT_EQ(c.ContentFilter, " =*ABC* AND =#*ERROR*");

    // A text that has a wildcard of its own gets no stars, so "hello*" stays anchored at the
    // start. The "=" of "=x" is part of the text searched for, and the description puts no second
    // "=" before that pattern.
    c = criteria({{Or, "hello*"}, {Or, "[ab]x"}, {Or, "=x"}});
    EXPECT_EQ(c.criteria[0].Pattern, "HELLO*");
    EXPECT_EQ(c.criteria[1].Pattern, "[AB]X");
    EXPECT_EQ(c.ContentFilter, " =HELLO* OR =[AB]X OR *=X*");

    // A row of blanks counts as an empty row; with no criterion left the description is a lone
    // "*".
    EXPECT_EQ(criteria({{Or, "  "}}).ContentFilter, "*");
    EXPECT_TRUE(criteria({}).criteria.empty());
}

TEST(ContentsCriteria, EmptyRowsAreSkippedAndTheLowerRowsOperatorJoins)
{
    Rows texts;
    // Only row 1 will carry And, and its text is empty. If its join leaked into the next filled
    // row, the description would read "*RED* AND =*BLUE*".
    Joins ops = ors();
    texts[0] = "red";
    texts[2] = "blue";
    ops[1] = And; // the empty row's join is not used
    const auto c = viewer::BuildContentCriteria(texts, ops);
    ASSERT_EQ(c.criteria.size(), 2u);
    EXPECT_EQ(c.criteria[1].Join, Or);
    EXPECT_EQ(c.ContentFilter, " =*RED* OR =*BLUE*");
}

TEST(ContentsCriteria, NamePatterns)
{
    // Name patterns gain the stars they lack even when one is typed: "a*" becomes "*A*", whereas a
    // contents text "hello*" stays as it is. An empty box gives "*", which lets every name pass.
    const std::pair<const char*, const char*> cases[] = {
        {"abc", "*ABC*"}, {"*.txt", "*.TXT*"}, {"", "*"}, {"*", "*"}, {"a*", "*A*"}};
    for (const auto& [box, pattern] : cases)
        EXPECT_EQ(viewer::NamePattern(box), pattern) << box;
}

struct ContentsFiles : ::testing::Test {
    fx::TempDir dir;
    // Writes the file and returns its full path. The name is appended directly, so dir.str() has
    // to end with a separator.
    std::string put(const std::string& name, const std::string& bytes)
    {
        fx::writeFile(dir.path / name, bytes);
        return dir.str() + name;
    }
};

TEST_F(ContentsFiles, TextsAcrossTheFirstBlockBoundaryAreFound)
{
    // With 1024-byte blocks, 1021 puts "Hel" in the first block and "lo" in the second, and 1020
    // leaves just the "o" for the second. At 1024 the word starts the second block, so "*XHELLOY*"
    // still needs the pair, its X being byte 1023. At 2040 everything lies inside the second
    // block.
    for (std::size_t at : {1021u, 1020u, 1024u, 2040u}) {
        const std::string path = put("f.bin", std::string(at, 'x') + "Hello" + std::string(300, 'y'));
        // The plain search and the wildcard matcher agree.
        for (const char* found : {"*HELLO*", "*HEL?O*", "*H[A-F]LLO*", "*XHELLOY*"})
            EXPECT_EQ(viewer::FileContainsPattern(path, found), 1) << at << " " << found;
        // "#" does not accept the second L of HELLO, and the y's come only after the word, so
        // neither pattern may match.
        for (const char* missed : {"*GOODBYE*", "*HEL#O*", "*YHELLO*"})
            EXPECT_EQ(viewer::FileContainsPattern(path, missed), 0) << at << " " << missed;
    }
}

TEST_F(ContentsFiles, OnlyLowerCaseLettersAreFoldedInAPlainFile)
{
    // Each printable byte between two bars, at a place in a block that is
    // not a multiple of eight: found exactly as itself, or as its capital.
    const auto isWildcard = [](int c) { return c == '*' || c == '?' || c == '#' || c == '['; };
    for (int b = 0x20; b < 0x80; ++b) {
        const std::string path = put("f.txt", std::string(13, '.') + "|" + char(b) + "|" + std::string(40, '.'));
        // Only a to z move: "a" (97) becomes "A" (65), so "*|A|*" is found and "*|a|*" is not,
        // since the pattern itself is not folded. The backquote (96) must stay apart from "@"
        // (64), which folding by subtracting 32 from every byte above 95 would confuse.
        const int folded = b >= 'a' && b <= 'z' ? b - 32 : b;
        for (int c = 0x20; c < 0x80; ++c) {
            // These four would act as wildcards in the pattern and match other bytes; as bytes of
            // the file they are still tried.
            if (isWildcard(c))
                continue;
            const std::string pattern = std::string("*|") + char(c) + "|*";
            EXPECT_EQ(viewer::FileContainsPattern(path, pattern), c == folded ? 1 : 0) << b << " " << c;
        }
    }
}

TEST_F(ContentsFiles, StarredPatternsMustMatchAWholeBlock)
{
    // Without a leading star the pattern must fit from the block's first byte. The final star
    // takes the rest, including the blanks that fill up a short block; "say hello" fails because
    // its block begins with "SAY".
    EXPECT_EQ(viewer::FileContainsPattern(put("a", "hello there"), "HELLO*"), 1);
    EXPECT_EQ(viewer::FileContainsPattern(put("b", "say hello"), "HELLO*"), 0);
    // A block of exactly 1024 bytes is followed by one that reads nothing.
    EXPECT_EQ(viewer::FileContainsPattern(put("c", std::string(1024, 'q')), "* *"), 1);
    EXPECT_EQ(viewer::FileContainsPattern(put("e", ""), "*X*"), 0);
    // A file that cannot be opened answers 0 even for "*", which would match any block.
    EXPECT_EQ(viewer::FileContainsPattern(dir.str() + "missing", "*"), 0);
}

TEST_F(ContentsFiles, OrAndGroupsAndNegation)
{
    const std::string onlyBC = put("bc", "bravo charlie");
    const std::string onlyAB = put("ab", "alpha bravo");
    const std::string all = put("abc", "alpha bravo charlie");
    // OR binds tighter than AND, so this reads (alpha OR bravo) AND charlie. The file with alpha
    // and bravo fails for want of charlie; under the usual precedence alpha alone would let it
    // pass.
    const auto aOrBAndC = criteria({{Or, "alpha"}, {Or, "bravo"}, {And, "charlie"}}).criteria;
    EXPECT_TRUE(viewer::FilePassesCriteria(onlyBC, aOrBAndC));
    EXPECT_FALSE(viewer::FilePassesCriteria(onlyAB, aOrBAndC));
    EXPECT_TRUE(viewer::FilePassesCriteria(all, aOrBAndC));

    // Reads alpha AND (bravo OR charlie). The file with bravo and charlie fails because the first
    // group finds no alpha, although charlie is the last OR term.
    const auto aAndBOrC = criteria({{Or, "alpha"}, {And, "bravo"}, {Or, "charlie"}}).criteria;
    EXPECT_TRUE(viewer::FilePassesCriteria(onlyAB, aAndBOrC));
    EXPECT_FALSE(viewer::FilePassesCriteria(onlyBC, aAndBOrC));

    const auto notObsolete = criteria({{Or, "<>obsolete"}}).criteria;
    EXPECT_TRUE(viewer::FilePassesCriteria(onlyAB, notObsolete));
    EXPECT_FALSE(viewer::FilePassesCriteria(put("o", "this is OBSOLETE now"), notObsolete));
    EXPECT_FALSE(viewer::FilePassesCriteria(dir.str() + "missing", criteria({{Or, "x"}}).criteria));
}

struct ScanTest : ContentsFiles {
    files::ViewerState state = files::defaultViewerState();
    platform::NodeTree tree;
    // The root is node 1, with the key "R" that file() hangs its nodes under; a node's key is the
    // full path and its text the bare name.
    void SetUp() override
    {
        tree.add({}, "R", dir.path.string());
    }
    void file(const std::string& name, const std::string& bytes)
    {
        put(name, bytes);
        tree.add("R", dir.str() + name, name);
    }
    std::vector<std::string> left() const
    {
        // Nodes count from 1 and the first is the root, so the listing starts at 2.
        std::vector<std::string> out;
        for (int i = 2; i <= tree.count(); ++i)
            out.push_back(tree.node(i).text);
        return out;
    }
};

TEST_F(ScanTest, NameAndContentsTestsRemoveFailingNodes)
{
    file("XABCY.TXT", "one");
    file("abc.doc", "two red");
    file("ab.c", "red");
    viewer::ContentScan scan;
    scan.nameFilter = viewer::NamePattern("abc");
    scan.currentFolder = dir.str();
    auto r = viewer::scanFileTree(state, tree, scan);
    EXPECT_EQ(r.matches, 2);
    EXPECT_EQ(left(), (std::vector<std::string>{"XABCY.TXT", "abc.doc"}));
    EXPECT_EQ(r.kept, (files::FileListBackup{{dir.path.string(), "XABCY.TXT", "abc.doc"}}));

    // The second scan works on the tree the first one narrowed: "ab.c" is gone although it
    // contains "red", and the last progress value is therefore 2, not 3.
    scan.nameFilter = "*";
    scan.criteria = criteria({{Or, "red"}});
    int progress = 0;
    scan.progress = [&](int v) { progress = v; };
    r = viewer::scanFileTree(state, tree, scan);
    EXPECT_EQ(left(), (std::vector<std::string>{"abc.doc"}));
    EXPECT_EQ(progress, 2);
}

TEST_F(ScanTest, TheBasketsKeptFilesStayTheBaskets)
{
    put("red.txt", "red");
    put("blue.txt", "blue");
    platform::NodeTree basket;
    files::AddBasketRoot(basket, "27");
    // Basket nodes carry the full path as their text too, so the kept lines hold full paths and
    // the scan needs no currentFolder.
    for (const char* n : {"red.txt", "blue.txt"})
        basket.add("R", dir.str() + n, dir.str() + n);
    viewer::ContentScan scan;
    scan.criteria = criteria({{Or, "red"}});
    const auto r = viewer::scanFileTree(state, basket, scan);
    EXPECT_EQ(r.matches, 1);
    EXPECT_EQ(r.kept, (files::FileListBackup{{"FileBasket", dir.str() + "red.txt"}, true}));
}

TEST_F(ScanTest, GroupNodesAreNeverTestedAndCancelKeepsTheRest)
{
    // The group node sits between the root and the files. Its text ".TXT" names no file, so
    // testing it would remove the group with everything below it.
    state.FileTreeType = 1;
    tree.add("R", "g", ".TXT");
    put("a.txt", "red");
    put("b.txt", "blue");
    put("c.txt", "red");
    for (const char* n : {"a.txt", "b.txt", "c.txt"})
        tree.add("g", dir.str() + n, n);
    viewer::ContentScan scan;
    scan.grouped = true;
    scan.currentFolder = dir.str();
    scan.criteria = criteria({{Or, "red"}});
    int polls = 0;
    scan.cancelled = [&] { return ++polls == 3; }; // the third file is not judged
    const auto r = viewer::scanFileTree(state, tree, scan);
    EXPECT_TRUE(r.cancelled);
    EXPECT_EQ(r.matches, 1);
    // b.txt was judged and removed before the third poll; c.txt stays unjudged. It is not counted
    // as a match, and the kept list has just two lines while the tree still shows both files.
    EXPECT_EQ(left(), (std::vector<std::string>{".TXT", "a.txt", "c.txt"}));
    EXPECT_EQ(r.kept.lines.size(), 2u);
}

TEST_F(ScanTest, ArchiveEntriesAreTestedOnTheirExtractedCopyWhichIsThenDeleted)
{
    fx::TempDir temp;
    state.Options.TempFolder = temp.str();
    put("inner.txt", "a secret word");
    ASSERT_TRUE(files::ZipSingleFile(dir.str() + "inner.txt", dir.str() + "pack.zip"));
    // With the loose file gone, the words can be read only from the archive's entry.
    std::filesystem::remove(dir.path / "inner.txt");
    auto listing = [&](platform::NodeTree& t) {
        t.add({}, "R", dir.path.string());
        t.add("R", dir.str() + "pack.zip", "pack.zip");
        t.add(dir.str() + "pack.zip", "entry", "inner.txt");
    };

    viewer::ContentScan scan;
    scan.currentFolder = dir.str();
    scan.tempFolder = temp.str();
    scan.criteria = criteria({{Or, "secret"}});
    scan.examineZipped = true;
    platform::NodeTree examined;
    listing(examined);
    auto r = viewer::scanFileTree(state, examined, scan);
    EXPECT_EQ(examined.count(), 3);
    EXPECT_EQ(r.kept.lines.back(), "inner.txt");
    // The extracted copy must not outlive the scan, under whatever subfolder of the temporary
    // folder it was written.
    for (const auto& f : fx::treeOf(temp.path))
        EXPECT_EQ(f.find("inner.txt"), std::string::npos) << f;

    scan.examineZipped = false; // no readable file: it fails the contents test
    platform::NodeTree unexamined;
    listing(unexamined);
    r = viewer::scanFileTree(state, unexamined, scan);
    EXPECT_EQ(unexamined.count(), 2);
    EXPECT_EQ(unexamined.node(2).text, "pack.zip"); // a node with children stays
}

} // namespace
