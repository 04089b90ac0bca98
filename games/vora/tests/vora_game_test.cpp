/*
 * Tests a whole game: its settings file, dice, saved games, seats, requests and turn loop. Most
 * tests replace the random dice through setDieSource, so the course of a game is known or can be
 * repeated. A TurnView passed to playTurns or throwDice receives the callbacks, and some views act
 * from inside them as a user would, sending moves or requests while the loop is running. State is
 * often compared through savedGameBytes, where a change of position, player or speed shows up as a
 * change of text.
 */
#include "games/vora/VoraGame.h"

#include "platform/files.h"
#include "platform/random.h"
#include "tests/support/draw_period.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <unistd.h>

using namespace vora;
namespace fs = std::filesystem;

namespace {

// Seat kinds, as the settings file writes them.
constexpr PlayerKind H = PlayerKind::Human;
constexpr PlayerKind C = PlayerKind::Computer;

// Reads from the current directory when SUITE_TEST_DATA is not set. A file that cannot be read
// records a failure and yields an empty text, which readSettings refuses.
std::string shippedCfg()
{
    const char* root = std::getenv("SUITE_TEST_DATA");
    const fs::path p = fs::path(root ? root : ".") / "data" / "vora.cfg";
    auto bytes = platform::readBytes(p);
    EXPECT_TRUE(bytes.has_value()) << p;
    return bytes.value_or("");
}

Settings shippedSettings()
{
    auto r = readSettings(shippedCfg());
    EXPECT_TRUE(r.settings.has_value()) << r.error;
    return r.settings.value_or(Settings{});
}

// line counts from 1, as in the case tables below, and must exist in bytes.
std::string replaceLine(const std::string& bytes, int line, const std::string& text)
{
    auto lines = platform::splitLines(bytes);
    lines[line - 1] = text;
    return platform::joinLines(lines);
}

// Checks the board after every change of a running game, from the pieces'
// positions alone.
struct InvariantView : TurnView {
    // Must be set before the loop starts, because changed() reads the board through it.
    Game* game = nullptr;
    // Lets a test see that changed() really ran, since an empty fault would also result from no
    // calls at all.
    int checks = 0;
    std::string fault;
    void changed() override
    {
        ++checks;
        if (!fault.empty())
            return; // keep the first
        const Board& b = game->board();
        // Owner and count of each square are rebuilt here from the pieces and then compared with
        // what the board keeps, so a move that updates one record without the other is caught at
        // the very change that caused it.
        std::array<int, kSquares> seat{}, pieces{};
        seat.fill(-1);
        for (int s = 0; s < kSeats; ++s)
            for (int k = 0; k < kPieces; ++k) {
                const int p = b.position(s, k);
                // A yard position is the piece's own square number: piece 2 of seat 1 may stand at
                // 82, but not at 81, which belongs to piece 1.
                if (!((p >= 1 && p <= kHome) || p == yardSquare(s, k))) {
                    fault = "position " + std::to_string(p) + " off the track";
                    return;
                }
                const int q = squareOfPosition(s, p);
                // Two pieces of one seat may share a square as a block, but two seats on one
                // square mean that a capture did not happen. Pieces at home cannot clash, since
                // position 57 maps to a different square for each seat.
                if (seat[q] != -1 && seat[q] != s) {
                    fault = "square " + std::to_string(q) + " shared by two seats";
                    return;
                }
                seat[q] = s;
                ++pieces[q];
            }
        for (int q = 0; q < kSquares; ++q)
            if (b.owner(q) != seat[q] || b.count(q) != pieces[q]) {
                fault = "square " + std::to_string(q) + " state disagrees with the pieces: owner " +
                        std::to_string(b.owner(q)) + " count " + std::to_string(b.count(q)) + " pieces " +
                        std::to_string(pieces[q]) + " of " + std::to_string(seat[q]) + " " + b.positionsText(0) + " " +
                        b.positionsText(1) + " " + b.positionsText(2) + " " + b.positionsText(3);
                return;
            }
    }
};

} // namespace

TEST(VoraSettings, ShippedFileHoldsTheCrossBoard)
{
    const Settings s = shippedSettings();
    struct Cell { int square, column, row; };
    constexpr Cell kCells[] = {{0, 1, 7}, {5, 6, 7}, {6, 7, 6}, {12, 8, 1}, {19, 10, 7}, {25, 15, 8},
                               {38, 8, 15}, {51, 1, 8}, {52, 2, 8}, {57, 7, 8}, {63, 8, 7}, {75, 8, 9}};
    for (const auto& c : kCells) {
        EXPECT_EQ(s.column[c.square], c.column) << c.square;
        EXPECT_EQ(s.row[c.square], c.row) << c.square;
    }
    // Yard squares come in fours per seat from 76 on, so square 82 gives (82 - 76) / 4 = 1, seat
    // 1. The count is 1 because a new game has one piece on each of them.
    for (int i = 76; i < kSquares; ++i) {
        EXPECT_EQ(s.tags[i][1], '0' + (i - 76) / 4) << i;
        EXPECT_EQ(s.tags[i][2], '1') << i;
    }
    for (int i = 0; i < 76; ++i)
        EXPECT_EQ(s.tags[i].substr(1, 2), "  ") << i;
    EXPECT_EQ(s.speed, 28); // a one-second pause, so computer moves can be followed
    EXPECT_EQ(s.type[0], H);
}

TEST(VoraSettings, SpeedOutOfRangeBecomesThirty)
{
    // A speed outside 1 to 30 in the file is replaced by 30, not moved to the nearest end as
    // setSpeed does: 0 gives 30 here but 1 there.
    for (const char* line : {"\"Speed Factor\",0,1", "\"Speed Factor\",45,1"}) {
        auto r = readSettings(replaceLine(shippedCfg(), 1, line));
        ASSERT_TRUE(r.settings) << r.error;
        EXPECT_EQ(r.settings->speed, 30);
    }
    auto r = readSettings(replaceLine(shippedCfg(), 1, "\"Speed Factor\",12,0"));
    ASSERT_TRUE(r.settings);
    EXPECT_EQ(r.settings->speed, 12);
    EXPECT_EQ(r.settings->sound, 0);
}

TEST(VoraSettings, DamagedFilesAreRefusedWithAReason)
{
    const std::string good = shippedCfg();
    struct Case { int line; const char* text; };
    const Case kCases[] = {
        {2, "\"Player Type\",\"H\",\"X\",\"C\",\"C\""},
        {3, "\"Player Enabled\",1,0,0,0"},
        {4, "\"Player Pause\",0,2,0,0"},
        {7, "1,2,3"},
        {9, "    99    77  105814  80    81"},  // square 99 does not exist
        {9, "          77  105814  80    81"},  // square 76 placed nowhere
        {24, "\"   01402"},                      // a short tag
        {23 + 14, "\"   13020040\""},              // square 14's tag disagrees
        {1, "\"Speed Factor\",99999999999,1"},       // numbers beyond an int
        {1, "\"Speed Factor\",30,99999999999"},
        {3, "\"Player Enabled\",1,1,99999999999,1"},
        {9, "99999999999  77  105814  80    81"},
    };
    for (const auto& c : kCases) {
        auto r = readSettings(replaceLine(good, c.line, c.text));
        EXPECT_FALSE(r.settings) << c.line << " " << c.text;
        EXPECT_FALSE(r.error.empty());
    }
    EXPECT_FALSE(readSettings("").settings);
    EXPECT_FALSE(readSettings(good.substr(0, good.size() / 2)).settings);
}

TEST(VoraSettings, RewriteKeepsLineFiveOnByteForByte)
{
    const std::string good = shippedCfg();
    Settings s = shippedSettings();
    Game g;
    g.applySettings(s);
    g.setKind(2, H);
    g.setSound(false);
    g.setSpeed(17);
    g.storeSettings(s);
    const std::string out = settingsBytes(s);
    const auto lines = platform::splitLines(out);
    EXPECT_EQ(lines[0], "\"Speed Factor\",17,0");
    EXPECT_EQ(lines[1], "\"Player Type\",\"H\",\"C\",\"H\",\"C\"");
    const std::size_t cut = [](const std::string& b) {
        std::size_t i = 0;
        for (int n = 0; n < 4; ++n)
            i = b.find("\r\n", i) + 2;
        return i;
    }(good);
    // The rewritten first four lines may differ in length from the old ones, so the unchanged tail
    // is located from the end of the output, using the length it has in the shipped file.
    const std::size_t cutOut = out.size() - (good.size() - cut);
    EXPECT_EQ(out.substr(cutOut), good.substr(cut));
    auto again = readSettings(out);
    ASSERT_TRUE(again.settings) << again.error;
    EXPECT_EQ(again.settings->type[2], H);
}

TEST(VoraSettings, InterruptedRewriteLeavesTheOldFileWhole)
{
    // The process id keeps test runs at the same time out of each other's directory.
    const fs::path dir = fs::temp_directory_path() / ("vora-cfg-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    const fs::path cfg = dir / "vora.cfg";
    const std::string good = shippedCfg();
    ASSERT_TRUE(platform::writeAtomic(cfg, good));
    Settings s = shippedSettings();
    s.sound = 0;
    // The write is made to fail under way. The old file must then still hold its full text, which
    // shows that the new text takes its place only when complete.
    platform::failAtomicWritesAfter(100);
    EXPECT_FALSE(writeSettingsFile(cfg, s));
    // The forced failure has to be lifted before the second write, which must succeed.
    platform::failAtomicWritesAfter(std::nullopt);
    EXPECT_EQ(platform::readBytes(cfg).value_or(""), good);
    EXPECT_TRUE(writeSettingsFile(cfg, s));
    auto back = readSettings(platform::readBytes(cfg).value_or(""));
    ASSERT_TRUE(back.settings);
    EXPECT_EQ(back.settings->sound, 0);
    fs::remove_all(dir);
}

TEST(VoraDice, ThrowAvoidsTheMostFrequentFaceAndForfeitsThreeSixes)
{
    Game g;
    TurnView v;
    std::vector<int> draws;
    std::size_t next = 0;
    // The source reads draws and next by reference, so each step below can set a new list of faces
    // and start again at 0.
    g.setDieSource([&] { return draws[next++]; });
    g.setCurrentPlayer(1);
    draws = {1}; // a first throw makes 1 seat 1's most frequent face
    g.throwDice(v);
    ASSERT_EQ(g.mostFrequent(1), 1);
    // Both 1s are the avoided face and are drawn again; only the 3 stands as the throw.
    draws = {1, 1, 3};
    next = 0;
    g.throwDice(v);
    EXPECT_EQ(g.dice(), (Dice{{3, 0, 0}}));
    EXPECT_EQ(g.countRow(3), "3's    .   1   .   .");
    // A 6 earns another die, so the throw becomes 6 and 4 and the third die stays 0.
    draws = {6, 4};
    next = 0;
    g.throwDice(v);
    EXPECT_EQ(g.dice(), (Dice{{6, 4, 0}}));
    // Three sixes void the throw: the dice become 0 and the counts stay as they were, while
    // shownDice still gives the three sixes for display.
    draws = {6, 6, 6};
    next = 0;
    const auto before = g.throwCounts();
    g.throwDice(v);
    EXPECT_EQ(g.dice(), (Dice{{0, 0, 0}}));
    EXPECT_EQ(g.throwCounts(), before);
    EXPECT_EQ(g.shownDice(1), (std::array<int, 3>{6, 6, 6}));
    draws.assign(10, 1); // ten draws of the avoided face: the tenth stands
    next = 0;
    // The step depends on 1 still being the avoided face, although 3 has been thrown as well.
    ASSERT_EQ(g.mostFrequent(1), 1);
    g.throwDice(v);
    EXPECT_EQ(g.dice().d[0], 1);
    EXPECT_EQ(next, 10u);
}

TEST(VoraDice, ProductionDrawsAreUniformAndSixesDoNotRepeat)
{
    // Every throw reseeds from the clock; held within one tick, the throws
    // must still follow the generator rather than a short cycle.
    platform::HeldClock clock(30000.125f);
    // A fixed generator state together with the held clock makes the run repeatable, so the bounds
    // below do not pass or fail by chance.
    platform::rng().setState(0x50000);
    Game g;
    std::array<int, 7> seen{};
    int sixes = 0, sixAfterSix = 0, previous = 0;
    for (int i = 0; i < 12000; ++i) {
        const int a = g.drawDie();
        ASSERT_GE(a, 1);
        ASSERT_LE(a, 6);
        ++seen[a];
        if (previous == 6) {
            ++sixes;
            sixAfterSix += a == 6;
        }
        previous = a;
    }
    // Even draws give about 12000 / 6 = 2000 of each face, so a bound of 1200 leaves wide room for
    // chance.
    for (int f = 1; f <= 6; ++f)
        EXPECT_GT(seen[f], 1200) << f; // every face well represented
    // The draws of one second are not one draw repeated: after a six comes a
    // six about one time in six, not every time.
    EXPECT_LT(sixAfterSix, sixes / 3);
    std::vector<int> throws;
    for (int i = 0; i < 3000; ++i)
        throws.push_back(g.drawDie());
    // 0 is the expected answer for a sequence that has no repeating cycle.
    EXPECT_EQ(support::shortestPeriod(throws), 0);
}

TEST(VoraSavedGame, RoundTripKeepsABlock)
{
    const Settings s = shippedSettings();
    Game g;
    g.applySettings(s);
    g.placePiece(1, 0, 17); // seat 1's 17 is square 30
    g.placePiece(1, 1, 17);
    g.placePiece(0, 2, 5);
    g.setCurrentPlayer(2);
    g.setSpeed(20);
    const std::string bytes = g.savedGameBytes();
    // The file starts with the current player, then speed and sound. The seats' positions follow
    // from the sixth line on, and after them come records of square, owner, count and tag.
    const auto lines = platform::splitLines(bytes);
    EXPECT_EQ(lines[0], "2");
    EXPECT_EQ(lines[1], "20,1");
    EXPECT_EQ(lines[6], "\"17,17,82,83\"");
    bool found = false;
    for (const auto& l : lines)
        if (l.rfind("30,", 0) == 0) {
            found = true;
            EXPECT_EQ(l.substr(0, 9), "30,1,2,\" ");
            // Index 8 is the tag's first character, just after the opening quote. The two after it
            // are the owner, seat 1, and the count, 2.
            EXPECT_EQ(l.substr(8, 3), " 12");
        }
    EXPECT_TRUE(found);

    Game h;
    h.applySettings(s);
    ASSERT_EQ(h.loadSavedGame(bytes), "");
    EXPECT_EQ(h.board().count(30), 2);
    EXPECT_EQ(h.board().owner(30), 1);
    EXPECT_EQ(h.board().caption(30), " 1 2");
    EXPECT_EQ(h.board().position(0, 2), 5);
    EXPECT_EQ(h.currentPlayer(), 2);
    EXPECT_EQ(h.speed(), 20);
    EXPECT_TRUE(h.loadedGame());
    // Saving the loaded game again must give the same bytes, which also covers the fields not
    // compared one by one above.
    EXPECT_EQ(h.savedGameBytes(), bytes);
}

TEST(VoraSavedGame, DamagedFilesLeaveTheBoardAlone)
{
    const Settings s = shippedSettings();
    Game g;
    g.applySettings(s);
    g.placePiece(1, 0, 17);
    g.placePiece(0, 2, 5);
    g.setCurrentPlayer(0);
    const std::string good = g.savedGameBytes();
    const auto lines = platform::splitLines(good);
    // Works on a copy of the good lines, so the damage of one case does not carry over into the
    // next.
    auto with = [&](int line, const std::string& text) {
        auto l = lines;
        l[line - 1] = text;
        return platform::joinLines(l);
    };
    // The position cases change seat 0's line. 60 lies beyond home at 57, 30 is the square that
    // seat 1 already holds with its position 17, and 81 is the yard square of seat 1's piece 1,
    // while seat 0's piece 2 may only use 78.
    const std::vector<std::string> bad = {
        "",
        good.substr(0, good.size() / 2),
        with(1, "7"),
        with(2, "20,5"),
        with(3, "\"H\",\"Q\",\"C\",\"C\""),
        with(4, "1,0,0,0"),
        with(6, "\"76,77,60,79\""),     // past home
        with(6, "\"76,77,30,79\""),     // square 30 held by seat 1 too
        with(6, "\"76,77,81,79\""),     // another piece's yard
        with(10, "5,0,2,\"   05394413\""), // wrong count
        with(1, "99999999999"),                // numbers beyond an int
        with(2, "-99999999999,1"),
        with(10, "5,0,99999999999,\"   05394413\""),
        with(static_cast<int>(lines.size()), lines.back() + "x\r\n9,9,9,\"x\""),
    };
    for (const auto& b : bad) {
        Game h;
        h.applySettings(s);
        // No file in the list has this piece on position 3, so a load that was applied in part
        // would show in the comparison below.
        h.placePiece(3, 0, 3);
        const std::string before = h.savedGameBytes();
        EXPECT_NE(h.loadSavedGame(b), "") << b.substr(0, 60);
        EXPECT_EQ(h.savedGameBytes(), before);
        EXPECT_FALSE(h.loadedGame());
    }
}

TEST(VoraSavedGame, SeatsThatDoNotPlayLeaveTheBoardOnLoad)
{
    Game g;
    g.applySettings(shippedSettings());
    g.placePiece(2, 0, 10);
    g.placePiece(0, 0, 3);
    g.setCurrentPlayer(0);
    ASSERT_TRUE(g.removeSeat(2)); // pending: its piece still stands on the ring
    EXPECT_EQ(g.board().position(2, 0), 10);
    const std::string bytes = g.savedGameBytes();
    Game h;
    h.applySettings(shippedSettings());
    ASSERT_EQ(h.loadSavedGame(bytes), "");
    // Loading completes the pending removal: the piece at position 10 goes back to yard square 84,
    // and the ring square it held, 10 + 26 = 36, is free again.
    EXPECT_EQ(h.board().positionsText(2), "84,85,86,87");
    EXPECT_EQ(h.board().owner(squareOfPosition(2, 10)), -1);
    EXPECT_EQ(h.playersInGame(), 3);
    EXPECT_EQ(h.caption(2), (SeatCaption{SeatCaption::Kind::NotPlaying, 0}));
}

TEST(VoraSeats, BringingBackCancelsAPendingRemoval)
{
    Game g;
    g.applySettings(shippedSettings());
    ASSERT_TRUE(g.removeSeat(3));
    EXPECT_EQ(g.pendingRemoval(), 3);
    g.bringBack(3);
    EXPECT_EQ(g.pendingRemoval(), std::nullopt);
    EXPECT_EQ(g.playersInGame(), 4);
    // Two of four seats can go; the third removal would leave one player and is refused.
    ASSERT_TRUE(g.removeSeat(3));
    ASSERT_TRUE(g.removeSeat(2));
    EXPECT_FALSE(g.removeSeat(1)) << "two seats always play";
}

TEST(VoraLoop, SeededComputerGamesKeepTheRulesAndEnd)
{
    for (std::uint32_t seed = 1; seed <= 60; ++seed) {
        Game g;
        g.applySettings(shippedSettings());
        g.setKinds({C, C, C, C});
        g.setSpeed(30); // no pause
        // The seed fixes the whole game, and the messages below name it, so a failing game can be
        // played again exactly.
        platform::Random r(seed * 7919u);
        g.setDieSource([&] { return r.below(6) + 1; });
        InvariantView v;
        v.game = &g;
        const LoopEnd end = g.playTurns(v);
        ASSERT_EQ(end, LoopEnd::EndProgram) << seed;
        ASSERT_EQ(v.fault, "") << "seed " << seed;
        EXPECT_GT(v.checks, 100);
        // The loop ends the game once three seats have all their pieces home; the last seat is not
        // played to its end.
        int finished = 0;
        for (int s = 0; s < kSeats; ++s)
            if (g.board().allHome(s)) {
                ++finished;
                EXPECT_GT(g.finishPlace(s), 0);
            }
        EXPECT_EQ(finished, 3) << seed;
        EXPECT_LT(g.turnCounter(), 3000);
    }
}

TEST(VoraLoop, HumanInputIsRefusedWhileTheLoopRuns)
{
    Game g;
    g.applySettings(shippedSettings());
    g.setKinds({H, C, C, C});
    // The list repeats, so the source cannot run out, and its sixes let pieces leave the yard,
    // which gives seat 0 options to choose from.
    std::vector<int> draws{6, 3, 6, 2, 6, 1, 6, 3};
    std::size_t next = 0;
    g.setDieSource([&] { return draws[next++ % draws.size()]; });
    struct View : TurnView {
        Game* g;
        int refused = 0, tried = 0, loads = 0;
        // Runs inside playTurns. A refusal has to show in two ways, by the false result and by
        // unchanged saved bytes, so a move that is reported as refused but still made is noticed.
        // The load is only noted by request() and must not run from within the pause.
        void wait(int, int) override
        {
            // A click or typed move arriving during a pause.
            const std::string before = g->savedGameBytes();
            ++tried;
            if (!g->playOption(0, 0, *this) && g->savedGameBytes() == before)
                ++refused;
            g->request(Request::Load);
        }
        // Counts the call without loading, so the game under test goes on with its own board.
        void loadNow() override { ++loads; }
    } v;
    v.g = &g;
    ASSERT_EQ(g.playTurns(v), LoopEnd::HumanTurn);
    EXPECT_EQ(g.currentPlayer(), 0);
    EXPECT_TRUE(g.humanCanAct());
    EXPECT_GT(v.tried, 0);
    EXPECT_EQ(v.refused, v.tried);
    // The load asked for inside the pause waited for the loop's next pass,
    // and the loop was still running then.
    EXPECT_EQ(v.loads, 0) << "seat 0 was first, the loop stopped for it";
    ASSERT_FALSE(g.options(0).empty());
    const int piece0 = g.board().position(0, 0);
    // The loop has stopped, so the call that was refused inside wait() is now accepted.
    EXPECT_TRUE(g.playOption(0, static_cast<int>(g.options(0).size()) - 1, v));
    EXPECT_NE(g.board().position(0, 0), piece0);
    g.setKind(0, C);
    g.setKind(2, H);
    // The request left from the first run is dropped, so the loads counted next come from pauses
    // of this second run.
    g.cancel(Request::Load);
    ASSERT_EQ(g.playTurns(v), LoopEnd::HumanTurn);
    EXPECT_GE(v.loads, 1) << "a load asked for during a computer pause runs at the next pass";
}

TEST(VoraSeats, AHumanIsNeverPaused)
{
    Game g;
    g.applySettings(shippedSettings());
    ASSERT_EQ(g.kinds(), (std::array<PlayerKind, kSeats>{H, C, C, C}));
    EXPECT_FALSE(g.setPaused(0, true)) << "a human's moves are never paused";
    EXPECT_FALSE(g.paused(0));
    EXPECT_TRUE(g.setPaused(1, true));
    EXPECT_TRUE(g.paused(1));
    g.setKind(1, H);
    EXPECT_FALSE(g.paused(1)) << "making the seat human takes its pause off";
    g.setKind(1, C);
    EXPECT_FALSE(g.paused(1)) << "and it stays off when the computer comes back";
    EXPECT_TRUE(g.setPaused(2, true));
    g.setKinds({C, C, C, C});
    EXPECT_TRUE(g.paused(2)) << "a computer keeps its pause";
    Settings s = shippedSettings();
    g.storeSettings(s);
    EXPECT_EQ(s.paused, (std::array<int, kSeats>{0, 0, 1, 0}));
}

TEST(VoraSetup, SpeedIsHeldToTheBarsRange)
{
    // The pause is 30 minus the speed that was kept: 17 gives 13, and 999 is held to 30 and gives
    // 0.
    const struct {
        int asked, kept, pause;
    } kCases[] = {{1, 1, 29}, {17, 17, 13}, {30, 30, 0}, {0, 1, 29}, {-5, 1, 29}, {31, 30, 0}, {999, 30, 0}};
    for (const auto& c : kCases) {
        Game g;
        g.setSpeed(c.asked);
        EXPECT_EQ(g.speed(), c.kept) << c.asked;
        EXPECT_EQ(g.autoPause(), c.pause) << c.asked;
    }
}

TEST(VoraSetup, APositionCannotBeSetWhileTheLoopRuns)
{
    Game g;
    g.applySettings(shippedSettings());
    // Neither 4 nor -2 is a seat, so both calls are ignored and the player stays at -1, which
    // means no seat has the turn.
    g.setCurrentPlayer(4);
    g.setCurrentPlayer(-2);
    EXPECT_EQ(g.currentPlayer(), -1) << "no such seat";
    g.setKinds({C, C, C, C});
    // Without a six no piece leaves its yard, so the game cannot be won before the view stops the
    // loop.
    g.setDieSource([] { return 3; });
    struct View : TurnView {
        Game* g = nullptr;
        int tries = 0, unchanged = 0;
        // Returning false makes playTurns end with Stopped, here after changed() has run at least
        // five times.
        bool letEventsRun() override { return tries < 5; }
        void changed() override
        {
            ++tries;
            const std::string before = g->savedGameBytes();
            g->placePiece(3, 0, 20);
            // Picks a seat other than the current one, so a change that got through would show in
            // the saved bytes.
            g->setCurrentPlayer(g->currentPlayer() == 1 ? 2 : 1);
            unchanged += g->savedGameBytes() == before;
        }
    } v;
    v.g = &g;
    ASSERT_EQ(g.playTurns(v), LoopEnd::Stopped);
    EXPECT_GT(v.tries, 0);
    EXPECT_EQ(v.unchanged, v.tries);
    g.placePiece(3, 0, 20);
    g.setCurrentPlayer(1);
    EXPECT_EQ(g.board().position(3, 0), 20) << "outside the loop the position is set";
    EXPECT_EQ(g.currentPlayer(), 1);
}

TEST(VoraRequests, EachRequestIsCarriedOutOnceAtTheNextPass)
{
    struct View : TurnView {
        int saves = 0, loads = 0, passes = 0;
        std::vector<std::string> status;
        // Answers true twice before it stops the loop, so a request that was not cleared when
        // carried out would run again and spoil the counts.
        bool letEventsRun() override { return passes++ < 2; }
        void saveNow() override { ++saves; }
        void loadNow() override { ++loads; }
        void statusLine(int, const std::string& text) override { status.push_back(text); }
    };
    // Asking for the same request twice before a pass counts once: two loads lead to one loadNow
    // call. Different requests do not replace each other, as the last row shows.
    const struct {
        std::vector<Request> asked;
        int saves, loads;
        bool restarted;
    } kCases[] = {
        {{}, 0, 0, false},
        {{Request::Save}, 1, 0, false},
        {{Request::Load, Request::Load}, 0, 1, false},
        {{Request::Restart}, 0, 0, true},
        {{Request::Save, Request::Load, Request::Restart}, 1, 1, true},
    };
    for (const auto& c : kCases) {
        Game g;
        g.applySettings(shippedSettings());
        g.setKinds({C, C, C, C});
        g.setDieSource([] { return 3; });
        for (Request r : c.asked)
            g.request(r);
        for (Request r : c.asked)
            EXPECT_TRUE(g.pending(r));
        View v;
        g.playTurns(v);
        EXPECT_EQ(v.saves, c.saves) << c.asked.size();
        EXPECT_EQ(v.loads, c.loads) << c.asked.size();
        EXPECT_EQ(!v.status.empty() && v.status[0] == "GAME RESTARTED", c.restarted) << c.asked.size();
        for (Request r : {Request::Save, Request::Load, Request::Restart})
            EXPECT_FALSE(g.pending(r)) << "carried out, the request is gone";
    }
    Game g;
    g.request(Request::Save);
    g.request(Request::Load);
    g.cancel(Request::Save);
    EXPECT_FALSE(g.pending(Request::Save));
    EXPECT_TRUE(g.pending(Request::Load)) << "cancelling one leaves the others";
}

TEST(VoraSavedGame, ALoadDropsRequestsAndStartsOnce)
{
    Game g;
    g.applySettings(shippedSettings());
    g.setCurrentPlayer(1);
    const std::string bytes = g.savedGameBytes();
    Game h;
    h.applySettings(shippedSettings());
    // A restart left pending would be carried out at the loop's next pass, on the game that had
    // just been loaded.
    for (Request r : {Request::Save, Request::Load, Request::Restart})
        h.request(r);
    EXPECT_FALSE(h.takeLoadedGame()) << "nothing loaded yet";
    ASSERT_EQ(h.loadSavedGame(bytes), "");
    for (Request r : {Request::Save, Request::Load, Request::Restart})
        EXPECT_FALSE(h.pending(r));
    for (int s = 0; s < kSeats; ++s)
        EXPECT_EQ(h.caption(s), (SeatCaption{SeatCaption::Kind::Playing, 0})) << s;
    EXPECT_TRUE(h.takeLoadedGame());
    EXPECT_FALSE(h.takeLoadedGame()) << "only the first start resumes the loaded game";
    EXPECT_FALSE(h.loadedGame());
}

TEST(VoraLoop, AFinishedGameTitlesEverySeatByItsPlace)
{
    Game g;
    g.applySettings(shippedSettings());
    g.setKinds({C, C, C, C});
    g.setSpeed(30);
    platform::Random r(4242);
    g.setDieSource([&] { return r.below(6) + 1; });
    TurnView v;
    ASSERT_EQ(g.playTurns(v), LoopEnd::EndProgram);
    std::set<int> places;
    for (int s = 0; s < kSeats; ++s) {
        const SeatCaption c = g.caption(s);
        ASSERT_EQ(c.kind, SeatCaption::Kind::Placed) << s;
        // The seat still playing when the game ends has finishPlace 0 and is titled as fourth.
        EXPECT_EQ(c.place, g.finishPlace(s) ? g.finishPlace(s) : 4) << s;
        places.insert(c.place);
    }
    EXPECT_EQ(places, (std::set<int>{1, 2, 3, 4}));
    // Places outside 1 to 4 take the nearest title, so 0 reads 1st and 9 reads LAST.
    const struct {
        int place;
        const char* text;
    } kTexts[] = {{1, "1st"}, {2, "2nd"}, {3, "3rd"}, {4, "LAST"}, {0, "1st"}, {9, "LAST"}};
    for (const auto& t : kTexts)
        EXPECT_EQ(placeText(t.place), t.text) << t.place;
}

TEST(VoraDice, TheCountTableShowsTwoCharactersPerCell)
{
    // A cell keeps the first two digits, so 123 shows as 12, unlike twoDigits, which keeps the
    // last two. throwCounts still holds the full number.
    const struct {
        int throws;
        const char* row;
    } kCases[] = {
        {0, "2's    .   .   .   ."}, {1, "2's    1   .   .   ."},   {9, "2's    9   .   .   ."},
        {10, "2's   10   .   .   ."}, {99, "2's   99   .   .   ."}, {123, "2's   12   .   .   ."},
    };
    for (const auto& c : kCases) {
        Game g;
        TurnView v;
        // 2 becomes the avoided face after the first throw, but a source that gives nothing else
        // still gets it through, since the tenth draw stands.
        g.setDieSource([] { return 2; });
        g.setCurrentPlayer(0);
        for (int i = 0; i < c.throws; ++i)
            g.throwDice(v);
        EXPECT_EQ(g.throwCounts()[2][0], c.throws);
        EXPECT_EQ(g.countRow(2), c.row) << c.throws;
    }
}

TEST(VoraSeats, ASeatBroughtBackShowsBlankCountsButKeepsThem)
{
    Game g;
    g.applySettings(shippedSettings());
    TurnView v;
    g.setDieSource([] { return 4; });
    g.setCurrentPlayer(2);
    g.throwDice(v);
    g.throwDice(v);
    ASSERT_EQ(g.countRow(4), "4's    .   .   2   .");
    ASSERT_TRUE(g.removeSeat(2));
    EXPECT_EQ(g.caption(2), (SeatCaption{SeatCaption::Kind::NotPlaying, 0}));
    g.bringBack(2);
    EXPECT_EQ(g.caption(2), SeatCaption{});
    // The dots hide the count without clearing it. The stored 2 remains and 4 is still the most
    // frequent face, so the next throw of seat 2 goes on avoiding it.
    EXPECT_EQ(g.countRow(4), "4's    .   .   .   .");
    EXPECT_EQ(g.throwCounts()[4][2], 2);
    EXPECT_EQ(g.mostFrequent(2), 4);
}
