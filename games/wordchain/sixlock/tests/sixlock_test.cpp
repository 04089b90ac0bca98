/*
 * Checks the geometry, the side table and the masks against fixed or recomputed figures, then
 * drives HexSearch without a window. Small SearchView types take the window's place: they answer
 * the start word, note messages and drawings, and may ask for a halt. Verify rebuilds the rules of
 * a finished patch from the search's own data, while Recorder folds a run into a digest so that a
 * change in the order of trials shows up even when the final words agree. The seeded tests read
 * word lists from WORDLISTS_DIR; the rest use a few inline words.
 */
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
    // Row 0 is padding, so the index is the hexagon number. Columns lie 60 pixels apart (1.5 × 40)
    // and hexagons within a column 64 (2 × 32): hexagon 1 at y 80 has hexagon 5 below it at 144.
    const int anchors[20][2] = {{0, 0},     {200, 80},  {140, 112}, {260, 112}, {80, 144},  {200, 144}, {320, 144},
                                {140, 176}, {260, 176}, {80, 208},  {200, 208}, {320, 208}, {140, 240}, {260, 240},
                                {80, 272},  {200, 272}, {320, 272}, {140, 304}, {260, 304}, {200, 336}};
    for (int h = 1; h <= 19; ++h) {
        EXPECT_EQ(g.hexX[static_cast<std::size_t>(h)], anchors[h][0]) << h;
        EXPECT_EQ(g.hexY[static_cast<std::size_t>(h)], anchors[h][1]) << h;
    }
    // In twips, clockwise from the upper left side: sides 2 and 5 share the middle x of 2600,
    // sides 1 and 6 stand left of it at 2300, and 3 and 4 right at 2900.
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
    // Offset from a hexagon's anchor to that of its neighbour across side k. For side 1 it is
    // (-60, -32), which leads from hexagon 10 at (200, 208) to hexagon 7 at (140, 176).
    const double step[7][2] = {{0, 0}, {-1.5 * b, -a}, {0, -2 * a}, {1.5 * b, -a}, {1.5 * b, a}, {0, 2 * a}, {-1.5 * b, a}};
    int shared = 0, edge = 0;
    for (int h = 1; h <= 19; ++h)
        for (int k = 1; k <= 6; ++k) {
            // Recompute the neighbour from the anchors and compare.
            int expect = 0;
            // The tolerance of 1.5 pixels absorbs rounding, yet anchors differ by at least 60 in x
            // or 64 in y, so at most one hexagon matches. No match leaves 0, the value across
            // gives at the edge.
            for (int n = 1; n <= 19; ++n)
                if (std::abs(g.hexX[static_cast<std::size_t>(n)] - g.hexX[static_cast<std::size_t>(h)] - step[k][0]) < 1.5 &&
                    std::abs(g.hexY[static_cast<std::size_t>(n)] - g.hexY[static_cast<std::size_t>(h)] - step[k][1]) < 1.5)
                    expect = n;
            Across x = across(h, k);
            EXPECT_EQ(x.hexagon, expect) << h << " side " << k;
            if (x.hexagon) {
                ++shared;
                // The neighbour meets the shared side with its opposite one: 1 gives 4, 4 gives 1
                // and 6 gives 3.
                EXPECT_EQ(x.side, (k + 2) % 6 + 1);
                Across back = across(x.hexagon, x.side);
                EXPECT_EQ(back.hexagon, h);
                EXPECT_EQ(back.side, k);
            } else {
                ++edge;
            }
        }
    // Together with the edge count this accounts for the 19 × 6 = 114 sides.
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

// The result is the first broken rule as text, so a failing test says what went wrong.
// startForeign excuses the word on hexagon 10 from the dictionary, since a typed start word need
// not be in it.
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
            // The start is the 1-based number of the letter on side 1. With 3, side 1 must show
            // the letter at index 2 and side 5 the one at index (5 + 3 - 2) % 6 = 0. It has to be
            // at least 1, or the index for side 1 would go negative.
            int st = s.patch().ringStart[static_cast<std::size_t>(l.hexagon)];
            for (int k = 1; k <= 6; ++k)
                if (s.patch().side[static_cast<std::size_t>(l.hexagon)][static_cast<std::size_t>(k)] !=
                    l.word[static_cast<std::size_t>((k + st - 2) % 6)])
                    return "ring differs at " + std::to_string(l.hexagon);
        }
        // Checked apart from the count, because 19 distinct words could still include two for one
        // hexagon.
        if (hexes.size() != 19)
            return "a hexagon twice";
        for (int h = 1; h <= 19; ++h)
            for (int k = 1; k <= 6; ++k) {
                // Compares the two stored copies of a shared letter; the patch keeps one per
                // hexagon, so they could drift apart.
                Across x = across(h, k);
                if (x.hexagon && s.patch().side[static_cast<std::size_t>(h)][static_cast<std::size_t>(k)] !=
                                     s.patch().side[static_cast<std::size_t>(x.hexagon)][static_cast<std::size_t>(x.side)])
                    return "shared side disagrees";
            }
        return {};
    }
};

// Ends a search that would otherwise go on trying: haltRequested turns true once more than limit
// tries have begun, so with 60 it does so at the 61st NewTry.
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
        // Lower case and not in the dictionary: a typed start word is accepted all the same and
        // placed in capitals.
        std::optional<std::string> startWord(const std::string&, const std::string&) override { return "qwerty"; }
    } v;
    s.start(false);
    // Stops right after the start word is drawn, before a second word can add letters to the
    // masks.
    while (!v.started)
        ASSERT_EQ(s.step(v), Status::Running);
    EXPECT_EQ(s.patch().ring(10), "QWERTY");
    auto ranks = s.rankHexagons();
    std::set<int> hexes;
    for (const auto& rank : ranks) {
        hexes.insert(rank.hexagon);
        // One letter, because a neighbour of hexagon 10 shares a single side with it and nothing
        // else is filled yet.
        EXPECT_EQ(rank.mask.size(), 1u);
    }
    // The hexagons around 10. Of the letters in QWERTY only E occurs in the dictionary, so
    // hexagons without a fitting word are expected in the ranking too.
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
    // No answer and answers of the wrong length are refused without a word; six characters with a
    // digit among them bring a message.
    for (const Case& c : {Case{std::nullopt, ""}, {"abcdefg", ""}, {"abc", ""}, {"a", ""}, {"ab1def", "Enter letters A to Z only"}}) {
        struct View : SearchView {
            std::optional<std::string> answer;
            std::string said;
            bool frame = false;
            std::optional<std::string> startWord(const std::string&, const std::string&) override { return answer; }
            void message(const std::string& t) override { said = t; }
            // Assigned, not accumulated, so it tells whether the last drawing was the frame.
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
    // The one word has three letters where six are asked for, which leaves the random start
    // nothing to pick.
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
    // Skips entry 0, as the dictionary's words count from 1.
    std::set<std::string> words(d.words.begin() + 1, d.words.end());
    for (std::uint32_t seed : {21u, 777u}) {
        platform::Random r(seed);
        Picker picker(r, false, false);
        HexSearch s(index, picker);
        LimitTries v;
        // A ceiling that turns an endless search into a failed assertion on the status.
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
    // Beyond the 50 tries that the halt message speaks of.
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

namespace {

// Everything a seeded run shows: each drawing and progress report in order
// (so every candidate tried, in its order, and every count), folded into one
// 64-bit digest.
struct Recorder : SearchView {
    std::uint64_t digest = 1469598103934665603ull;
    int tries = 0;
    std::string typed;
    // Xors in a byte and multiplies, so the order of the bytes counts; the unsigned product wraps
    // by definition. The cast keeps a negative char from spreading its sign over the upper bits.
    void mix(std::string_view text)
    {
        for (char c : text) {
            digest ^= static_cast<unsigned char>(c);
            digest *= 1099511628211ull;
        }
        // Closes the text, so that "ab" then "c" does not give the same digest as "a" then "bc".
        digest ^= 0xFF;
        digest *= 1099511628211ull;
    }
    void draw(const DrawEvent& e) override
    {
        tries += e.mark == Mark::NewTry;
        // The mark goes in as its number, so reordering the Mark enumerators changes the pinned
        // digests even though the search behaves the same.
        mix("d" + std::to_string(static_cast<int>(e.mark)) + "," + std::to_string(e.slot) + "," + e.word + "," +
            std::to_string(e.side));
    }
    void progress(int placed, int total, int tried, int candidates, int hexagon) override
    {
        mix("p" + std::to_string(placed) + "," + std::to_string(total) + "," + std::to_string(tried) + "," +
            std::to_string(candidates) + "," + std::to_string(hexagon));
    }
    void message(const std::string& text) override { mix("m" + text); }
    // The 301st try trips it, hence the 301 tries pinned for the run that never completes.
    bool haltRequested() override { return tries > 300; }
    // Asked for only when the search was started without random words.
    std::optional<std::string> startWord(const std::string&, const std::string&) override { return typed; }
};

// A bar follows every line, the last included, so the pinned lists end in one; an empty list gives
// an empty string.
std::string joined(const std::vector<std::string>& lines)
{
    std::string out;
    for (const std::string& l : lines)
        out += l + "|";
    return out;
}

} // namespace

// Seeded runs give the same puzzles, through the same trials, drawing the
// same random numbers: pinned from the straightforward search the faster
// one replaced.
TEST(HexSearch, SeededRunsArePinned)
{
    struct Case {
        const char* level;
        std::uint32_t seed;
        const char* typed; // nullptr: random start words
        Status status;
        std::int64_t tries;
        // Catches a run that draws more or fewer random numbers but reaches the same words. The
        // typed runs draw none and leave the state at their seed, 0x5.
        std::uint32_t stateAfter; // the generator's state after the run
        std::uint64_t digest;
        const char* placed;
    };
    // The figures hold for the word lists as they stand: a word added or removed can change
    // counts, trials and digests.
    const Case cases[] = {
        {"L1Ascii.txt", 21, nullptr, Status::Completed, 8, 0xccf8fd, 0x3ac95a203a7d250full,
         "01 WEAPON|02 CLOSES|03 SPEAKS|04 ESCAPE|05 SPELLS|06 AMUSES|07 ACCESS|08 PETROL|09 ACTIVE|10 SLOWLY|"
         "11 STREET|12 STAYED|13 REVIEW|14 MISUSE|15 DELETE|16 REMOVE|17 SUDDEN|18 ACTION|19 SPEECH|"},
        {"L1Ascii.txt", 777, nullptr, Status::Completed, 7, 0x1704c6, 0x274daec54861c01cull,
         "01 BEYOND|02 DIGITS|03 RECORD|04 WINDOW|05 INCHES|06 SECRET|07 BRINGS|08 CHECKS|09 EDITOR|10 BECAME|"
         "11 UNLIKE|12 RESORT|13 EASILY|14 FORGET|15 MERITS|16 FILLED|17 GOTTEN|18 TRYING|19 TITLES|"},
        {"L1Ascii.txt", 1000, nullptr, Status::Completed, 8, 0x72dbb0, 0x36d12433e54676a3ull,
         "01 SPRING|02 SERVER|03 SEASON|04 COURSE|05 PASSES|06 SYNTAX|07 SEEING|08 EXCESS|09 REGARD|10 ISSUED|"
         "11 ESCAPE|12 LANDED|13 ISSUES|14 LESSER|15 AGREES|16 EASIER|17 RAISED|18 ASSUME|19 MANAGE|"},
        {"L1Ascii.txt", 1003, nullptr, Status::Completed, 3, 0xa9558c, 0xe8c936d4cb06d0c8ull,
         "01 MOMENT|02 NOTICE|03 MISUSE|04 LESSON|05 TRAINS|06 PERSON|07 ESCAPE|08 RETURN|09 SEVERE|10 PRETTY|"
         "11 ANYONE|12 SURVEY|13 PETROL|14 INSERT|15 WASTES|16 LIKELY|17 ACTUAL|18 ASPECT|19 ALWAYS|"},
        // A typed start word that never completes: 300 tries, then the halt.
        {"L1Ascii.txt", 5, "PERSON", Status::Halted, 301, 0x5, 0xdbc905a2e90b1ba6ull, "10 PERSON|"},
        {"L1Ascii.txt", 5, "ESCAPE", Status::Completed, 1, 0x5, 0x4d2228c2c227a2f0ull,
         "01 RAISES|02 LABELS|03 PLEASE|04 ENABLE|05 CLEARS|06 WIDELY|07 PLACES|08 SCREEN|09 POLICE|10 ESCAPE|"
         "11 INDEED|12 CLOSES|13 EASIER|14 SKILLS|15 SPEECH|16 PULLED|17 SCHEME|18 LETTER|19 ASPECT|"},
        {"L2Ascii.txt", 1001, nullptr, Status::Completed, 1, 0x127708, 0xa61debcb039f3363ull,
         "01 BAITED|02 GRITTY|03 BEARDS|04 COYEST|05 SIESTA|06 GINGER|07 BESETS|08 STRIDE|09 STRUTS|10 BERETS|"
         "11 GRASPS|12 STATES|13 PELLET|14 GRASSY|15 LOWEST|16 GABLES|17 STEALS|18 TROLLS|19 REDRAW|"},
    };
    // Generator, picker, search and recorder are made anew for each case, so no state or cached
    // lookup carries over from the one before.
    for (const Case& c : cases) {
        Dictionary d = readDictionary(std::string(WORDLISTS_DIR "/") + c.level, 6, true);
        WordIndex index(d);
        platform::Random r(c.seed);
        Picker picker(r, false, false);
        HexSearch s(index, picker);
        Recorder v;
        if (c.typed)
            v.typed = c.typed;
        s.start(c.typed == nullptr);
        const std::string what = std::string(c.level) + " " + std::to_string(c.seed) + " " + (c.typed ? c.typed : "");
        EXPECT_EQ(s.run(v), c.status) << what;
        EXPECT_EQ(s.tries(), c.tries) << what;
        // Read after the run; the picker works on r itself, so its draws show in this state.
        EXPECT_EQ(r.state(), c.stateAfter) << what;
        EXPECT_EQ(v.digest, c.digest) << what;
        EXPECT_EQ(joined(s.placedLines()), c.placed) << what;
    }
}
