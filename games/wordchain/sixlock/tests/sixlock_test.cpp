#include "games/wordchain/sixlock/HexPatch.h"

#include <gtest/gtest.h>

#include <set>

using namespace sixlock;
using namespace wordchain;

TEST(HexPatch, AnchorsAndHexagonTenPlaces)
{
    Geometry g = geometry(15, 15);
    EXPECT_EQ(g.a, 32.0f);
    EXPECT_EQ(g.b, 40.0f);
    const int anchors[20][2] = {{0, 0},     {200, 80},  {140, 112}, {260, 112}, {80, 144},  {200, 144}, {320, 144},
                                {140, 176}, {260, 176}, {80, 208},  {200, 208}, {320, 208}, {140, 240}, {260, 240},
                                {80, 272},  {200, 272}, {320, 272}, {140, 304}, {260, 304}, {200, 336}};
    for (int h = 1; h <= 19; ++h) {
        EXPECT_EQ(g.hexX[static_cast<std::size_t>(h)], anchors[h][0]) << h;
        EXPECT_EQ(g.hexY[static_cast<std::size_t>(h)], anchors[h][1]) << h;
    }
    const int places[7][2] = {{0, 0}, {2300, 2320}, {2600, 2160}, {2900, 2320}, {2900, 2640}, {2600, 2760}, {2300, 2640}};
    for (int k = 1; k <= 6; ++k) {
        EXPECT_EQ(g.letterX[10][static_cast<std::size_t>(k)], places[k][0]) << k;
        EXPECT_EQ(g.letterY[10][static_cast<std::size_t>(k)], places[k][1]) << k;
    }
    EXPECT_EQ(g.labelLeft[10], 2600);
    EXPECT_EQ(g.labelTop[10], 2476);
}

TEST(HexPatch, SideTableMatchesTheAnchorsAndIsSymmetric)
{
    Geometry g = geometry(15, 15);
    const double a = g.a, b = g.b;
    const double step[7][2] = {{0, 0}, {-1.5 * b, -a}, {0, -2 * a}, {1.5 * b, -a}, {1.5 * b, a}, {0, 2 * a}, {-1.5 * b, a}};
    int shared = 0, edge = 0;
    for (int h = 1; h <= 19; ++h)
        for (int k = 1; k <= 6; ++k) {
            // Recompute the neighbour from the anchors and compare.
            int expect = 0;
            for (int n = 1; n <= 19; ++n)
                if (std::abs(g.hexX[static_cast<std::size_t>(n)] - g.hexX[static_cast<std::size_t>(h)] - step[k][0]) < 1.5 &&
                    std::abs(g.hexY[static_cast<std::size_t>(n)] - g.hexY[static_cast<std::size_t>(h)] - step[k][1]) < 1.5)
                    expect = n;
            Across x = across(h, k);
            EXPECT_EQ(x.hexagon, expect) << h << " side " << k;
            if (x.hexagon) {
                ++shared;
                EXPECT_EQ(x.side, (k + 2) % 6 + 1);
                Across back = across(x.hexagon, x.side);
                EXPECT_EQ(back.hexagon, h);
                EXPECT_EQ(back.side, k);
            } else {
                ++edge;
            }
        }
    EXPECT_EQ(shared, 84); // 42 shared sides, seen from both hexagons
    EXPECT_EQ(edge, 30);
    Across one = across(1, 4);
    EXPECT_EQ(one.hexagon, 3);
    EXPECT_EQ(one.side, 1);
}

TEST(HexPatch, MasksCoverEveryKnownLetter)
{
    struct Case {
        const char* ring;
        const char* mask;
        int side;
    };
    const Case cases[] = {
        {"X????Y", "YX", 6}, {"?AB???", "AB", 2}, {"A?????", "A", 1}, {"A?B???", "A?B", 1},
        {"??????", "", 0},   {"ABCDEF", "ABCDEF", 1}, {"?A??B?", "A??B", 2}, {"A????B", "BA", 6},
    };
    for (const Case& c : cases) {
        Mask m = maskOf(c.ring);
        EXPECT_EQ(m.text, c.mask) << c.ring;
        EXPECT_EQ(m.side, c.side) << c.ring;
    }
}

namespace {

struct Verify {
    // Empty when 19 distinct dictionary words sit on the patch with every
    // shared side agreeing; rebuilt from the search's own patch.
    static std::string check(const HexSearch& s, const std::set<std::string>& dict, bool startForeign = false)
    {
        if (s.placed().size() != 19)
            return "only " + std::to_string(s.placed().size()) + " words";
        std::set<std::string> words;
        std::set<int> hexes;
        for (const HexLine& l : s.placed()) {
            if (!(startForeign && l.hexagon == 10) && !dict.count(l.word))
                return "not a word: " + l.word;
            if (!words.insert(l.word).second)
                return "twice: " + l.word;
            hexes.insert(l.hexagon);
            int st = s.patch().ringStart[static_cast<std::size_t>(l.hexagon)];
            for (int k = 1; k <= 6; ++k)
                if (s.patch().side[static_cast<std::size_t>(l.hexagon)][static_cast<std::size_t>(k)] !=
                    l.word[static_cast<std::size_t>((k + st - 2) % 6)])
                    return "ring differs at " + std::to_string(l.hexagon);
        }
        if (hexes.size() != 19)
            return "a hexagon twice";
        for (int h = 1; h <= 19; ++h)
            for (int k = 1; k <= 6; ++k) {
                Across x = across(h, k);
                if (x.hexagon && s.patch().side[static_cast<std::size_t>(h)][static_cast<std::size_t>(k)] !=
                                     s.patch().side[static_cast<std::size_t>(x.hexagon)][static_cast<std::size_t>(x.side)])
                    return "shared side disagrees";
            }
        return {};
    }
};

struct LimitTries : SearchView {
    int tries = 0, limit = 100000;
    std::vector<DrawEvent> events;
    void draw(const DrawEvent& e) override
    {
        tries += e.mark == Mark::NewTry;
        if (e.mark != Mark::Trial)
            events.push_back(e);
    }
    bool haltRequested() override { return tries > limit; }
};

} // namespace

TEST(HexSearch, StartWordOnTheCentreAndItsSixNeighboursRanked)
{
    Dictionary d = readDictionaryBytes("ABCDEF\nFABCDE\n", 6, true);
    WordIndex index(d);
    platform::Random r(2);
    Picker picker(r, false, false);
    HexSearch s(index, picker);
    struct View : SearchView {
        bool started = false;
        void draw(const DrawEvent& e) override { started = started || e.mark == Mark::Start; }
        std::optional<std::string> startWord(const std::string&, const std::string&) override { return "qwerty"; }
    } v;
    s.start(false);
    while (!v.started)
        ASSERT_EQ(s.step(v), Status::Running);
    EXPECT_EQ(s.patch().ring(10), "QWERTY");
    auto ranks = s.rankHexagons();
    std::set<int> hexes;
    for (const auto& rank : ranks) {
        hexes.insert(rank.hexagon);
        EXPECT_EQ(rank.mask.size(), 1u);
    }
    EXPECT_EQ(hexes, (std::set<int>{5, 7, 8, 12, 13, 15}));
}

TEST(HexSearch, GivenStartAnswers)
{
    Dictionary d = readDictionaryBytes("ABCDEF\n", 6, true);
    WordIndex index(d);
    struct Case {
        std::optional<std::string> answer;
        const char* said;
    };
    for (const Case& c : {Case{std::nullopt, ""}, {"abcdefg", ""}, {"abc", ""}, {"a", ""}, {"ab1def", "Enter letters A to Z only"}}) {
        struct View : SearchView {
            std::optional<std::string> answer;
            std::string said;
            bool frame = false;
            std::optional<std::string> startWord(const std::string&, const std::string&) override { return answer; }
            void message(const std::string& t) override { said = t; }
            void draw(const DrawEvent& e) override { frame = e.mark == Mark::Frame; }
        } v;
        v.answer = c.answer;
        platform::Random r(2);
        Picker picker(r, false, false);
        HexSearch s(index, picker);
        s.start(false);
        EXPECT_EQ(s.run(v), Status::Refused);
        EXPECT_EQ(v.said, c.said);
        EXPECT_TRUE(v.frame); // ended through the reset
        EXPECT_EQ(s.placedCount(), 0);
    }
}

TEST(HexSearch, RandomStartWithoutWordsIsRefused)
{
    Dictionary d = readDictionaryBytes("ABC\n", 6, true);
    WordIndex index(d);
    platform::Random r(2);
    Picker picker(r, false, false);
    HexSearch s(index, picker);
    struct View : SearchView {
        std::string said;
        void message(const std::string& t) override { said = t; }
    } v;
    s.start(true);
    EXPECT_EQ(s.run(v), Status::Refused);
    EXPECT_FALSE(v.said.empty());
}

TEST(HexSearch, SeededRunsOnLevelOneCompleteAndVerify)
{
    Dictionary d = readDictionary(WORDLISTS_DIR "/L1Ascii.txt", 6, true);
    WordIndex index(d);
    std::set<std::string> words(d.words.begin() + 1, d.words.end());
    for (std::uint32_t seed : {21u, 777u}) {
        platform::Random r(seed);
        Picker picker(r, false, false);
        HexSearch s(index, picker);
        LimitTries v;
        v.limit = 20000;
        s.start(true);
        ASSERT_EQ(s.run(v), Status::Completed) << seed << " tries " << s.tries();
        EXPECT_EQ(Verify::check(s, words), "") << seed;
        auto lines = s.placedLines();
        ASSERT_EQ(lines.size(), 19u);
        EXPECT_EQ(lines[0].substr(0, 3), "01 ");
        EXPECT_EQ(lines[18].substr(0, 3), "19 ");
    }
}

TEST(HexSearch, UnsolvableListEndsOnlyByHaltAfterFiftyTries)
{
    // Words of six distinct letters from one small alphabet cannot fill the
    // patch without repeats: only 2 words exist.
    Dictionary d = readDictionaryBytes("ABCDEF\nBCDEFA\n", 6, true);
    WordIndex index(d);
    platform::Random r(4);
    Picker picker(r, false, false);
    HexSearch s(index, picker);
    struct View : LimitTries {
        std::string said;
        void message(const std::string& t) override { said = t; }
    } v;
    v.limit = 60;
    s.start(true);
    EXPECT_EQ(s.run(v), Status::Halted);
    // Noticed at a try's start the halt names the 50 tries; elsewhere it is silent.
    if (!v.said.empty()) {
        EXPECT_EQ(v.said, "No solution in 50 iterations, solution aborted");
    }
    EXPECT_GE(s.tries(), 60);
    EXPECT_FALSE(s.complete());
    EXPECT_LT(s.placedCount(), 19);
}
