/*
 * Checks the mesh's slot table, crossings and labels as fixed data, then drives LineSearch over
 * the same mesh. The search tests build a small dictionary in memory, or read the level two list,
 * index it, and pair it with a seeded Random so that a run can be repeated. Some load placements
 * and read masks and ranks without running the search; others call start() and then run() with a
 * view whose answers decide when the run ends.
 */
#include "games/wordchain/common/tests/LineCheck.h"
#include "games/wordchain/linkweave/Mesh.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

using namespace linkweave;
using namespace wordchain;

TEST(Mesh, SlotTable)
{
    const Mesh& m = mesh();
    EXPECT_EQ(m.layout.entries.size(), 70u);
    EXPECT_EQ(m.layout.lineCount, 35);
    for (const SlotName& n : m.names)
        EXPECT_EQ(m.slotCellsText(n.row, n.column, n.direction).size(), 42u);
    // Seven cells of six characters ("rr,cc,") make the 42 checked above.
    EXPECT_EQ(m.slotCellsText(4, 1, RIGHT), "04,01,04,02,04,03,04,04,04,05,04,06,04,07,");
    EXPECT_NE(m.slotOf(1, 1, RIGHT), -1);
    EXPECT_NE(m.slotOf(1, 1, DOWN), -1);
    // A diagonal steps three rows and three columns at a time, so seven cells reach from (1,1) to
    // (1 + 6 * 3, 19). It goes under the code LEFT, as RIGHT and DOWN at this corner are already
    // taken by lattice lines.
    EXPECT_EQ(m.slotCellsText(1, 1, LEFT).substr(0, 12), "01,01,04,04,"); // the first diagonal
    EXPECT_EQ(m.slotOf(1, 1, TOP), -1);
    // The two slots of a line list the same cells in opposite orders.
    std::map<int, std::vector<int>> byLine;
    for (std::size_t s = 0; s < m.layout.entries.size(); ++s)
        byLine[m.layout.entries[s].line].push_back(static_cast<int>(s));
    for (const auto& [line, slots] : byLine) {
        // An assertion that stops the test, since slots[0] and slots[1] are read next.
        ASSERT_EQ(slots.size(), 2u) << line;
        // Both lists are copies, so the reversal below leaves the shared mesh as it was.
        auto a = m.layout.entries[static_cast<std::size_t>(slots[0])].cells;
        auto b = m.layout.entries[static_cast<std::size_t>(slots[1])].cells;
        std::reverse(b.begin(), b.end());
        EXPECT_EQ(a, b) << line;
    }
}

TEST(Mesh, CellsAndCrossings)
{
    std::map<int, int> linesThrough;
    const Mesh& m = mesh();
    for (const auto& slot : m.layout.entries)
        for (int c : slot.cells)
            ++linesThrough[c];
    // Each line is counted from both of its slots.
    EXPECT_EQ(linesThrough.size(), 181u);
    // A cell on a single line has been counted twice, so more than 2 means that lines cross there.
    // The 35 lines hold 35 * 7 = 245 places but cover 181 different cells; the other 64 places are
    // shared at crossings.
    int crossing = 0;
    for (auto [cell, n] : linesThrough)
        crossing += n > 2;
    EXPECT_EQ(crossing, 39);
    // Four lattice lines end at this node and a diagonal passes through: 5 lines, 2 slots each.
    // The centre (10,10) has a middle line and both diagonals, hence 6, and (4,4) a middle line
    // and one diagonal, hence 4.
    EXPECT_EQ(linesThrough[cellNumber(7, 7)], 10);
    EXPECT_EQ(linesThrough[cellNumber(10, 10)], 6);
    EXPECT_EQ(linesThrough[cellNumber(4, 4)], 4);
}

TEST(Mesh, SlotLabels)
{
    struct Case {
        int r, c, d;
        const char* label;
    };
    // For (4,7) LEFT the start gives 4 / 3 + 1 = 2 and 7 / 3 + 1 = 3, and the end cell (4,1) gives
    // 2 and 1.
    for (Case k : {Case{4, 1, RIGHT, "02,01 - 02,03"}, {1, 1, LEFT, "01,01 - 07,07"}, {19, 10, TOP, "07,04 - 05,04"},
                   {4, 7, LEFT, "02,03 - 02,01"}})
        EXPECT_EQ(SlotLabel(k.r, k.c, k.d), k.label);
}

namespace {

// Says yes to the first `limit` questions and no to the next one, which bounds a run that would
// otherwise go on.
struct Counting : SearchView {
    int questions = 0, limit = 0;
    bool continueAfter(std::int64_t) override { return ++questions <= limit; }
};

} // namespace

TEST(MeshSearch, WordInMiddleLineReachesTheDiagonal)
{
    Dictionary d = readDictionaryBytes("ABCDEFG\n", 7, false);
    WordIndex index(d);
    platform::Random r(1);
    Picker picker(r, false, true);
    const Mesh& m = mesh();
    LineSearch search(m.layout, index, picker, searchTexts());
    // The word covers (4,1) to (4,7). Its D lies on (4,4), the diagonal's second cell, and its A
    // on (4,1), the fourth cell down from the corner; the opposite slot of its own line reads it
    // backwards.
    search.loadPlacements({{m.slotOf(4, 1, RIGHT), "ABCDEFG"}});
    EXPECT_EQ(search.mask(m.slotOf(1, 1, LEFT)), "?D?????");
    EXPECT_EQ(search.mask(m.slotOf(1, 1, DOWN)), "???A???");
    EXPECT_EQ(search.mask(m.slotOf(4, 7, LEFT)), "GFEDCBA");
}

TEST(MeshSearch, DiagonalFilledByCrossingsMustBeAnUnusedWord)
{
    // Seven words whose crossings fill the first diagonal with the letters
    // S,T,R,E,A,M,S (top left to bottom right).
    const Mesh& m = mesh();
    const std::vector<std::pair<int, std::string>> lines = {
        {m.slotOf(1, 1, RIGHT), "SXXXXXX"},   // (1,1)
        {m.slotOf(4, 1, RIGHT), "XXXTXXX"},   // (4,4)
        {m.slotOf(7, 1, RIGHT), "XXXXXXR"},   // (7,7)
        {m.slotOf(10, 7, RIGHT), "XXXEXXX"},  // (10,10)
        {m.slotOf(13, 13, RIGHT), "AXXXXXX"}, // (13,13)
        {m.slotOf(16, 13, RIGHT), "XXXMXXX"}, // (16,16)
        {m.slotOf(19, 13, RIGHT), "XXXXXXS"}, // (19,19)
    };
    for (bool isWord : {false, true}) {
        std::string bytes = isWord ? "STREAMS\n" : "";
        std::vector<Placement> ps;
        for (const auto& [slot, w] : lines) {
            std::string word = w;
            // The filler differs from line to line because ps grows by one a round: B for the
            // first word, C for the second, up to H. That keeps the seven words distinct, as in
            // SBBBBBB and CCCTCCC.
            for (char& c : word)
                if (c == 'X')
                    c = static_cast<char>('B' + ps.size());
            bytes += word + "\n";
            ps.push_back({slot, word});
        }
        Dictionary d = readDictionaryBytes(bytes, 7, false);
        WordIndex index(d);
        platform::Random r(1);
        Picker picker(r, false, true);
        LineSearch search(m.layout, index, picker, searchTexts());
        search.loadPlacements(ps);
        auto ranks = search.rankSlots();
        ASSERT_FALSE(ranks.empty());
        bool found = false;
        // Comparing lines accepts either slot of the diagonal; the mask check then settles the
        // reading, as the other slot would spell SMAERTS.
        for (const auto& rank : ranks)
            if (m.layout.entries[static_cast<std::size_t>(rank.slot)].line ==
                m.layout.entries[static_cast<std::size_t>(m.slotOf(1, 1, LEFT))].line) {
                found = true;
                EXPECT_EQ(rank.count, isWord ? 1 : 0);
                if (isWord) {
                    EXPECT_EQ(search.mask(rank.slot), "STREAMS");
                }
            }
        EXPECT_TRUE(found) << isWord;
        if (!isWord) {
            EXPECT_EQ(ranks.front().count, 0); // the try is dead
        }
    }
}

TEST(MeshSearch, TriesQuestionComesBeforeTry35AndThenEvery34)
{
    Dictionary d = readDictionaryBytes("ABCDEFG\n", 7, false);
    WordIndex index(d);
    platform::Random r(5);
    Picker picker(r, false, true);
    LineSearch search(mesh().layout, index, picker, searchTexts());
    Counting view;
    // One yes and then a no: the first question comes at 35 tries, the second 34 later. A list of
    // one word cannot fill the mesh, so no try succeeds in between.
    view.limit = 1;
    search.start(true);
    EXPECT_EQ(search.run(view), Status::Declined);
    EXPECT_EQ(view.questions, 2);
    EXPECT_EQ(search.triesTotal(), 35 + 34);
}

TEST(MeshSearch, GivenStartWordTexts)
{
    Dictionary d = readDictionaryBytes("ABCDEFG\n", 7, false);
    WordIndex index(d);
    struct Case {
        const char* answer;
        const char* message;
        Status status;
    };
    // The third answer is accepted once its blanks are trimmed and its letters raised to capitals;
    // the run then ends as Declined because one word cannot fill 35 lines.
    for (Case c : {Case{"abcdef", "Word must be 7-Letter long", Status::Refused},
                   {"abc1efg", "Letters must be A-Z", Status::Refused},
                   {"  abcdefg  ", "", Status::Declined}}) {
        struct View : SearchView {
            std::string answer, said, start;
            std::optional<std::string> startWord(const std::string&, const std::string&) override { return answer; }
            void message(const std::string& t) override { said = t; }
            void draw(const DrawEvent& e) override
            {
                if (e.mark == Mark::Start)
                    start = e.word;
            }
        } v;
        v.answer = c.answer;
        platform::Random r(3);
        Picker picker(r, false, true);
        LineSearch search(mesh().layout, index, picker, searchTexts());
        search.start(false);
        EXPECT_EQ(search.run(v), c.status) << c.answer;
        EXPECT_EQ(v.said, c.message);
        if (c.status == Status::Declined) {
            EXPECT_EQ(v.start, "ABCDEFG");
        }
    }
}

TEST(MeshSearch, SeededRunsOnLevelTwoCompleteAndVerify)
{
    Dictionary d = readDictionary(WORDLISTS_DIR "/L2Ascii.txt", 7, false);
    WordIndex index(d);
    const Mesh& m = mesh();
    // Words are numbered from 1, so the entry at 0 is left out of the set.
    std::set<std::string> words(d.words.begin() + 1, d.words.end());
    for (std::uint32_t seed : {17u, 4242u}) {
        platform::Random r(seed);
        Picker picker(r, false, true);
        LineSearch search(m.layout, index, picker, searchTexts());
        Counting view;
        // At the pace checked above, the refused 601st question would come after 35 + 600 * 34 =
        // 20435 tries.
        view.limit = 600;
        search.start(true);
        Status s = search.run(view);
        ASSERT_EQ(s, Status::Completed) << seed << " after " << search.triesTotal() << " tries";
        EXPECT_EQ(search.placements().size(), 35u);
        EXPECT_EQ(linecheck::verify(m.layout, search.placements(), words), "") << seed;
    }
}
