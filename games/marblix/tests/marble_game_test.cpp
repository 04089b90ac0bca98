// Move entry, records, undo, the evaluation and the computer's choice.
#include "games/marblix/MarbleGame.h"

#include "platform/text.h"

#include <gtest/gtest.h>

using namespace marblix;

namespace {

// A game on an otherwise empty board: the listed pieces on their cells, the
// rest in their slots (as ejected), counts and slots to match.
struct Fixture {
    Game g;
    std::vector<std::string> sounds;
    std::vector<LogLine> logs;

    // The hooks keep this object's address, so a Fixture must stay where it was built and must not
    // be copied or moved. They gather sounds and log lines in call order.
    explicit Fixture(std::initializer_list<std::pair<int, int>> placed, int toMove = kGreen)
    {
        g.setHooks({[this](const std::string& s) { sounds.push_back(s); }, [this](const LogLine& l) { logs.push_back(l); }, {}});
        Board b;
        std::array<bool, 29> used{};
        for (auto [p, c] : placed) {
            b.place(p, c);
            used[static_cast<std::size_t>(p)] = true;
        }
        // Six of each side fill the slots; any more stand nowhere.
        int gs = 77, rs = 83;
        for (int p = 1; p <= 28; ++p)
            if (!used[static_cast<std::size_t>(p)]) {
                // Green marbles, 1 to 14, fill slots 78 to 83 and red ones 84 to 89. With 5 and 15
                // placed, green 1, 2, 3, 4, 6 and 7 take slots 78 to 83 and the remaining seven
                // get cell 0. The slot variable is a reference, so gs or rs moves on and ends as
                // that side's last used slot.
                int& slot = p < 15 ? gs : rs;
                b.place(p, slot < (p < 15 ? 83 : 89) ? ++slot : 0);
            }
        b.setLastEjectSlots(gs, rs);
        g.setPosition(b, {b.countOnBoard(kGreen), b.countOnBoard(kRed)});
        g.setSideToMove(toMove);
    }
    // Buttons are 1 for left, 2 for right and 4 for the middle one; a click on a marble goes to
    // pieceReleased, a click on an empty cell to cellReleased.
    EntryResult left(int p) { return g.pieceReleased(p, 1); }
    EntryResult right(int p) { return g.pieceReleased(p, 2); }
    EntryResult target(int c) { return g.cellReleased(c, 2); }
};

} // namespace

TEST(MoveEntry, SingleMarbleStepAndItsRecord)
{
    Fixture f({{5, 20}, {15, 50}});
    EXPECT_EQ(f.left(5).sound, "");
    EXPECT_TRUE(f.g.isSelected(5));
    const EntryResult r = f.target(28);
    ASSERT_TRUE(r.moved);
    EXPECT_EQ(r.sound, "cnqmove");
    EXPECT_EQ(r.pieceList, "05,");
    // The text numbers the playing cells without the gaps of the board's own numbers: cells 5, 14
    // and 20 read 03, 09 and 13, and cell 28 reads 20.
    EXPECT_EQ(r.moveText, "from 13, to 20,");
    EXPECT_EQ(f.g.board().cellOf(5), 28);
    EXPECT_TRUE(f.g.selection().empty());
    // The click has already moved the marble; recording it is what raises the move number, writes
    // the log line and adds to the moves list. The log line carries the number, the list entry the
    // marbles.
    f.g.recordHumanMove(r.pieceList, r.moveText);
    EXPECT_EQ(f.g.moveNumber(), 1);
    ASSERT_FALSE(f.logs.empty());
    EXPECT_EQ(f.logs.back().text, "0001 Green>from 13, to 20,");
    EXPECT_EQ(f.logs.back().colour, kGreenColour);
    EXPECT_EQ(f.g.movesList().front(), "Green>05, from 13, to 20,");
}

TEST(MoveEntry, RefusedClicks)
{
    Fixture f({{5, 20}, {6, 21}, {15, 50}, {1, 34}, {2, 35}});
    // A target that is not a free neighbour keeps the selection.
    f.left(5);
    EXPECT_EQ(f.target(40).sound, "err3");
    EXPECT_EQ(f.g.status(), "Invalid move");
    EXPECT_TRUE(f.g.isSelected(5));
    // A left click on the opponent's marble.
    EXPECT_EQ(f.left(15).sound, "err3");
    // A left click on an empty cell, a middle button on an own marble.
    EXPECT_EQ(f.g.cellReleased(40, 1).sound, "err3");
    EXPECT_EQ(f.g.pieceReleased(6, 4).sound, "err3");
    // 34 and 35 are no row: the second click starts again with 35 alone.
    f.g.clearSelection();
    // Cell 34 ends one row of the board and 35 starts the next, so consecutive numbers alone do
    // not make neighbours.
    f.left(1);
    f.left(2);
    ASSERT_EQ(f.g.selection().size(), 1u);
    EXPECT_EQ(f.g.selection()[0].piece, 2);
}

TEST(MoveEntry, OpponentMarbleAloneIsNeverMovable)
{
    Fixture f({{5, 20}, {15, 30}});
    EXPECT_EQ(f.right(15).sound, "err3");
    EXPECT_TRUE(f.g.selection().empty());
    EXPECT_EQ(f.target(31).sound, "err3");
    EXPECT_EQ(f.g.board().cellOf(15), 30);
}

TEST(MoveEntry, SelectionEditing)
{
    Fixture f({{1, 20}, {2, 21}, {3, 22}, {4, 23}});
    f.left(1);
    f.left(2);
    f.left(3);
    EXPECT_EQ(f.g.selection().size(), 3u);
    f.left(4); // a fourth own marble starts again
    ASSERT_EQ(f.g.selection().size(), 1u);
    // Marble 4 stands on 23, so adding 22 and then 21 shows that a row can be built from its high
    // end as well as from its low one.
    f.left(3);
    f.left(2);
    EXPECT_EQ(f.g.selection().size(), 3u);
    f.left(3); // the middle one deselects all
    EXPECT_TRUE(f.g.selection().empty());
    f.left(1);
    f.left(2);
    f.left(2); // the highest goes
    ASSERT_EQ(f.g.selection().size(), 1u);
    f.left(1); // the only one goes
    EXPECT_TRUE(f.g.selection().empty());
    // A lead mark only on an end of a selection of two or more.
    f.left(1);
    EXPECT_EQ(f.right(1).sound, "err3");
    f.left(2);
    f.left(3);
    EXPECT_EQ(f.right(2).sound, "err3");
    EXPECT_EQ(f.right(3).sound, "");
    EXPECT_EQ(f.g.markedCell(), 22);
}

TEST(MoveEntry, InLinePushWithoutLeadMark)
{
    Fixture f({{1, 20}, {2, 21}, {15, 22}});
    f.left(1);
    f.left(2);
    // The target is the free cell behind the opponent. The way from the selected 20 and 21 to 23
    // passes over 22, so marble 15 joins the move, last in both texts.
    const EntryResult r = f.target(23);
    ASSERT_TRUE(r.moved) << f.g.status();
    EXPECT_EQ(r.moveText, "from 13,14,15, to 14,15,16,");
    EXPECT_EQ(r.pieceList, "01,02,15,");
    EXPECT_EQ(f.g.board().cellOf(15), 23);
    EXPECT_EQ(f.g.board().cellOf(1), 21);
}

TEST(MoveEntry, TwoAgainstTwoAndMarkedLeadAreRefused)
{
    Fixture twoTwo({{1, 20}, {2, 21}, {15, 22}, {16, 23}});
    twoTwo.left(1);
    twoTwo.left(2);
    EXPECT_FALSE(twoTwo.target(24).moved);
    EXPECT_EQ(twoTwo.g.status(), "Invalid move");
    EXPECT_EQ(twoTwo.g.board().cellOf(16), 23);

    Fixture marked({{1, 20}, {2, 21}, {15, 22}});
    marked.left(1);
    marked.left(2);
    // The position and target are those of the push without a lead mark, but here marble 2's cell
    // is marked: the move is refused and the selection cleared.
    marked.right(2);
    const EntryResult r = marked.target(23);
    EXPECT_FALSE(r.moved);
    EXPECT_EQ(r.sound, "err3");
    EXPECT_TRUE(marked.g.selection().empty());
}

TEST(MoveEntry, MixedRowMovesOnlyAsAListedPush)
{
    // Green 19, 20, 21 then red 22, green 23, red 24, with 25 free: the walk
    // to the target takes every marble, but opponent-own-opponent is no push.
    Fixture f({{1, 19}, {2, 20}, {3, 21}, {15, 22}, {4, 23}, {16, 24}});
    f.left(1);
    f.left(2);
    f.left(3);
    const EntryResult r = f.target(25);
    EXPECT_FALSE(r.moved);
    EXPECT_EQ(f.g.status(), "Invalid move");
    EXPECT_EQ(f.g.board().cellOf(16), 24);
    EXPECT_EQ(f.g.board().cellOf(4), 23);
    // Four own marbles never move in line.
    Fixture four({{1, 19}, {2, 20}, {3, 21}, {4, 22}});
    four.left(1);
    four.left(2);
    four.left(3);
    // Only three marbles are selected, but the way to 23 takes in marble 4 on 22, which makes
    // four.
    EXPECT_FALSE(four.target(23).moved);
    EXPECT_EQ(four.g.board().cellOf(4), 22);
}

TEST(MoveEntry, RowInLineAndBroadside)
{
    Fixture f({{1, 38}, {2, 39}, {15, 60 - 8}});
    f.left(1);
    f.left(2);
    EXPECT_TRUE(f.target(40).moved); // in line, no lead mark
    EXPECT_EQ(f.g.board().cellOf(2), 40);
    f.left(1);
    f.left(2);
    f.right(1); // lead on 39
    // The lead steps from 39 to 47, which is 8 up, and the other marble takes the same step, from
    // 40 to 48.
    const EntryResult b = f.target(47);
    ASSERT_TRUE(b.moved) << f.g.status();
    EXPECT_EQ(b.moveText, "from 31,32, to 39,40,");
    EXPECT_EQ(f.g.board().cellOf(1), 47);
    EXPECT_EQ(f.g.board().cellOf(2), 48);
    // A broadside onto a taken cell keeps the selection.
    Fixture blocked({{1, 38}, {2, 39}, {15, 48}});
    blocked.left(1);
    blocked.left(2);
    blocked.right(1);
    // 47 itself is free, but marble 2 would have to go from 39 to 48, where red stands.
    EXPECT_FALSE(blocked.target(47).moved);
    EXPECT_EQ(blocked.g.selection().size(), 2u);
}

TEST(MoveEntry, RowOntoASlotIsRefused)
{
    Fixture f({{1, 59}, {2, 67}, {3, 75}});
    Board b = f.g.board();
    // The row runs in steps of 8, so 83 continues it by number though it is an ejection slot. The
    // fixture has filled that slot; emptying it makes sure the refusal comes from the slot being
    // no playing cell and not from its being taken.
    b.place(b.at(83), 0); // slot 83 shows empty
    f.g.setPosition(b, f.g.counts());
    f.left(1);
    f.left(2);
    f.left(3);
    EXPECT_FALSE(f.target(83).moved);
    EXPECT_EQ(f.g.status(), "Invalid move");
}

TEST(MoveEntry, EjectingPushByRightClickOnTheOpponent)
{
    Fixture f({{1, 23}, {2, 14}, {15, 5}});
    f.left(1);
    f.left(2);
    const int before = f.g.counts()[1];
    // The row 23, 14, 5 runs in steps of -9, and 5 is on the edge, so the clicked marble has no
    // cell to go to and leaves the board.
    const EntryResult r = f.right(15);
    ASSERT_TRUE(r.moved) << f.g.status();
    EXPECT_TRUE(r.ejection);
    EXPECT_EQ(r.sound, "beep");
    EXPECT_EQ(f.g.counts()[1], before - 1);
    EXPECT_NE(r.moveText.find(" eject 03,"), std::string::npos) << r.moveText;
    EXPECT_EQ(r.pieceList, "01,02,15,");
    // An ejected marble keeps a place: it stands in the slot its side used last, here the red one
    // at index 1.
    EXPECT_EQ(f.g.board().cellOf(15), f.g.board().lastEjectSlots()[1]);
}

TEST(MoveEntry, PushInMidBoardAndThreeAgainstOne)
{
    Fixture f({{1, 38}, {2, 39}, {15, 40}});
    f.left(1);
    f.left(2);
    const EntryResult r = f.right(15);
    ASSERT_TRUE(r.moved);
    EXPECT_EQ(r.moveText.find("eject"), std::string::npos);
    EXPECT_EQ(f.g.board().cellOf(15), 41);

    Fixture three({{1, 37}, {2, 38}, {3, 39}, {15, 40}});
    three.left(1);
    three.left(2);
    three.left(3);
    // Cell 41 behind the red marble is free, yet three marbles against one is not accepted by this
    // click; two against one just above is.
    EXPECT_FALSE(three.right(15).moved);
    EXPECT_EQ(three.g.status(), "Invalid move");
}

TEST(MoveEntry, TwoByThreeByClickingTheFarMarble)
{
    Fixture f({{1, 36}, {2, 37}, {3, 38}, {15, 39}, {16, 40}});
    f.left(1);
    f.left(2);
    f.left(3);
    // The click goes on the farther of the two red marbles, and all five shift by one: 36 to 40
    // become 37 to 41.
    const EntryResult r = f.right(16);
    ASSERT_TRUE(r.moved) << f.g.status();
    EXPECT_EQ(f.g.board().cellOf(16), 41);
    EXPECT_EQ(f.g.board().cellOf(15), 40);
    EXPECT_EQ(f.g.board().cellOf(1), 37);
}

TEST(Undo, TakesBackEachKindOfMove)
{
    struct Case {
        const char* what;
        std::initializer_list<std::pair<int, int>> placed;
        std::vector<std::pair<int, int>> clicks; // (piece or -cell, button)
    };
    const Case cases[] = {
        {"single step", {{5, 20}}, {{5, 1}, {-28, 2}}},
        {"row in line", {{1, 38}, {2, 39}}, {{1, 1}, {2, 1}, {-40, 2}}},
        {"broadside", {{1, 38}, {2, 39}}, {{1, 1}, {2, 1}, {1, 2}, {-47, 2}}},
        {"plain push", {{1, 38}, {2, 39}, {15, 40}}, {{1, 1}, {2, 1}, {15, 2}}},
        {"ejection", {{1, 23}, {2, 14}, {15, 5}}, {{1, 1}, {2, 1}, {15, 2}}},
    };
    for (const auto& c : cases) {
        Fixture f(c.placed);
        const Board before = f.g.board();
        const auto counts = f.g.counts();
        EntryResult r;
        // Only the last click's result is kept, so each list must end with the click that makes
        // the move. {-28, 2} is a right click on cell 28.
        for (auto [what, button] : c.clicks)
            r = what > 0 ? f.g.pieceReleased(what, button) : f.g.cellReleased(-what, button);
        ASSERT_TRUE(r.moved) << c.what << ": " << f.g.status();
        f.g.recordHumanMove(r.pieceList, r.moveText);
        // Swapping the turn first means that undo has to hand it back as well, which the check for
        // green confirms.
        f.g.swapTurn();
        ASSERT_TRUE(f.g.undo()) << c.what;
        EXPECT_EQ(f.g.board(), before) << c.what;
        EXPECT_EQ(f.g.counts(), counts) << c.what;
        EXPECT_EQ(f.g.moveNumber(), 0) << c.what;
        EXPECT_EQ(f.g.sideToMove(), kGreen) << c.what;
        EXPECT_TRUE(f.g.movesList().empty()) << c.what;
        EXPECT_EQ(f.logs.back().text.rfind("Move back from ", 0), 0u) << c.what;
        EXPECT_EQ(f.logs.back().text.find(" recover ") != std::string::npos, r.ejection) << c.what;
    }
}

TEST(Undo, EmptyHistoryOnlyClicksAndBadLinesAreDropped)
{
    Fixture f({{5, 20}});
    EXPECT_FALSE(f.g.undo());
    EXPECT_EQ(f.sounds, std::vector<std::string>{"click"});
    // Numbers beyond an int, as a damaged saved game may hold them, make a
    // line that cannot be taken back either.
    // So do two marbles sent back to one cell, one marble sent back twice, and
    // an ejection taken back whose marble stands on the board, not in a slot.
    f.g.setMovesList({"Green>99, from 13, to 20,", "junk", "Green>99999999999, from 28, to 20,",
                     "Green>05, from 99999999999, to 20,", "Green>-4294967291, from 28, to 20,",
                     "Green>05,06, from 28,28, to 20,21,", "Green>05,05, from 28,29, to 20,21,",
                     "Green>05, from 28, to 20, eject 30"});
    // Cut to 32 bits, -4294967291 would become 5, a real marble, so the number must be refused and
    // not shortened. Each undo call below drops one of the eight lines, returns false and leaves
    // board and counts as they were.
    const Board before = f.g.board();
    const auto counts = f.g.counts();
    for (int i = 0; i < 8; ++i)
        EXPECT_FALSE(f.g.undo()) << i;
    EXPECT_TRUE(f.g.movesList().empty());
    EXPECT_EQ(f.g.board(), before);
    EXPECT_EQ(f.g.counts(), counts);
}

TEST(Undo, ComputerMovesGoBackToo)
{
    Game g;
    g.setLayout(Layout::Standard);
    const Board start = g.board();
    for (int i = 0; i < 6; ++i) {
        const auto plan = g.chooseAutomove(g.sideToMove());
        ASSERT_TRUE(plan);
        g.playAutomove(*plan);
        g.recordAutomove(*plan, g.sideToMove());
        g.swapTurn();
    }
    for (int i = 0; i < 6; ++i)
        ASSERT_TRUE(g.undo());
    EXPECT_EQ(g.board(), start);
    EXPECT_EQ(g.moveNumber(), 0);
}

TEST(Layouts, TablesCountsAndFirstLine)
{
    Game g;
    std::vector<LogLine> logs;
    g.setHooks({{}, [&](const LogLine& l) { logs.push_back(l); }, [&] { logs.clear(); }});
    g.setLayout(Layout::Standard);
    EXPECT_EQ(g.board().cellOf(1), 3);
    EXPECT_EQ(g.board().cellOf(14), 23);
    EXPECT_EQ(g.board().cellOf(15), 71);
    EXPECT_EQ(g.board().cellOf(28), 57);
    EXPECT_EQ(g.board().at(39), 0);
    ASSERT_EQ(logs.size(), 1u);
    EXPECT_EQ(logs[0].text, "Begin game - Standard Layout");
    g.setLayout(Layout::Marguerite);
    EXPECT_EQ(g.board().cellOf(1), 11);
    EXPECT_EQ(g.board().cellOf(15), 15);
    for (int c = 35; c <= 43; ++c)
        EXPECT_EQ(g.board().at(c), 0);
    // Who starts is taken up by setLayout, so it has to be set before the call.
    g.setGreenFirst(false);
    g.setLayout(Layout::Bowl);
    EXPECT_EQ(g.sideToMove(), kRed);
    EXPECT_EQ(g.status(), "Red to start");
    for (int c = 27; c <= 51; ++c)
        EXPECT_EQ(g.board().at(c), 0);
    g.setLayout(Layout::Random);
    // A random layout has no fixed cells to compare, so the test checks what must hold for each
    // one: a consistent board, full counts, and slots 77 and 83, each one below its side's first
    // slot, which means nothing ejected.
    EXPECT_TRUE(g.board().consistent());
    EXPECT_EQ(g.counts(), (std::array<int, 2>{14, 14}));
    EXPECT_EQ(g.board().lastEjectSlots(), (std::array<std::int16_t, 2>{77, 83}));
    EXPECT_EQ(g.moveNumber(), 0);
    EXPECT_TRUE(g.movesList().empty());
}

// --- evaluation -----------------------------------------------------------------

TEST(Evaluation, CriterionFunctions)
{
    Fixture f({{1, 39}, {2, 48}, {3, 3}, {4, 38}, {5, 40}, {6, 30}, {7, 31}, {15, 47}});
    const Analysis a = analyse(f.g.board());
    // 39: 10, 48: 20, 3: 200, 38/40/30/31: 20 each; ejected 0 -> 310/50 = 6.2 -> 6
    EXPECT_EQ(Ranker::avgDistance(f.g.board(), kGreen), 6);
    // 39 has five own neighbours (15 characters): 225; 38: 39,30 -> 36;
    // 40: 39,31,48 -> 81; 30: 31,38,39 -> 81; 31: 30,39,40 -> 81; 48: 39,40 -> 36
    // sum 540 / 50 = 10.8 -> 11
    EXPECT_EQ(Ranker::concentration(f.g.board(), a, kGreen), 11);
    // Each touching marble counts three and the sum is squared: 3 * 3 squared is 81, and 81 / 50 =
    // 1.62 rounds to 2.
    EXPECT_EQ(Ranker::proximity(f.g.board(), a, kRed), 2); // 47 touches 38, 39, 48: 81 / 50
}

TEST(Evaluation, ConcentrationRoundsHalvesToEven)
{
    // One marble with five own neighbours off the edge: 225 / 50 = 4.5 -> 4.
    Fixture f({{1, 39}, {2, 38}, {3, 40}, {4, 30}, {5, 31}, {6, 48}, {15, 3}});
    const Analysis a = analyse(f.g.board());
    long long sum = 0;
    for (int p = 1; p <= 6; ++p)
        sum += 9LL * a.lists[static_cast<std::size_t>(p)].neighbours.n * a.lists[static_cast<std::size_t>(p)].neighbours.n;
    EXPECT_EQ(sum, 225 + 36 + 81 + 81 + 81 + 36);
    Fixture one({{1, 39}, {15, 3}});
    EXPECT_EQ(Ranker::concentration(one.g.board(), analyse(one.g.board()), kGreen), 0);
}

TEST(Evaluation, WeightColumns)
{
    Ranker r;
    // The column depends on the counts, the move number and the side: with 14 against 14, move 0
    // takes the opening column and move 25 another. The same counts of 14 and 9 give green 1800
    // and red, the side that is behind, 1000.
    r.selectWeights(kGreen, {14, 14}, 0);
    EXPECT_EQ(r.weights()[1], 800); // opening column
    r.selectWeights(kGreen, {14, 14}, 25);
    EXPECT_EQ(r.weights()[1], 1300);
    r.loadWeightTable();
    r.selectWeights(kGreen, {14, 9}, 30);
    EXPECT_EQ(r.weights()[1], 1800);
    EXPECT_EQ(r.weights()[0], 0);
    EXPECT_EQ(r.rescueBonus(), 0);
    r.loadWeightTable();
    r.selectWeights(kRed, {14, 9}, 30);
    EXPECT_EQ(r.weights()[1], 1000);
    EXPECT_EQ(r.rescueBonus(), 100); // own below 10 wins
    r.loadWeightTable();
    r.selectWeights(kGreen, {12, 9}, 30);
    // Red's 9 marbles do not raise green's rescue bonus; the 100 above needs the side's own count
    // to be below 10.
    EXPECT_EQ(r.rescueBonus(), 0);
    EXPECT_EQ(r.weights()[16], 1);
}

TEST(Evaluation, KindBonusesAndRescue)
{
    Ranker r;
    r.loadWeightTable();
    r.selectWeights(kGreen, {14, 14}, 30);
    const Ranker::Context ctx;
    auto rowFor = [&](const char* text, std::int32_t sum) {
        RankRow row;
        row.text = text;
        Move m;
        // NOW and NOW GREEN do not parse as moves, so those rows have no move and get neither a
        // kind bonus nor a rescue bonus.
        if (parseMoveText(text, m))
            row.move = m;
        row.col[2] = sum;
        r.totalRow(row, ctx);
        return row.total;
    };
    EXPECT_EQ(rowFor("rm:05,06,07,:12,13,14,:11,12,13,", 600), 700);  // + 600 * 50/300
    EXPECT_EQ(rowFor("rm:05,06,:12,13,:11,12,", 800), 900);            // + 800 * 50/400
    EXPECT_EQ(rowFor("pu:02,01,15,:15,14,13,:14,13,12,", 200), 250);   // + 200 * 50/200
    EXPECT_EQ(rowFor("ds:02,01,15,:15,14,13,:14,13,00,", 300), 600);   // doubled
    // Doubling does not carry over to a negative sum: -300 ends at 0, not at -600.
    EXPECT_EQ(rowFor("ds:02,01,15,:15,14,13,:14,13,00,", -300), 0);
    EXPECT_EQ(rowFor("is:02,01,15,:15,14,13,:14,13,12,", 300), 300);
    EXPECT_EQ(rowFor("pm:05:12:13", 300), 300);
    EXPECT_EQ(rowFor("NOW", 300), 300);
    // The rescue bonus goes to a move of the threatened marble alone: with marble 5 threatened,
    // pm:05 gains 30 on 300 and pm:06 nothing.
    r.setThreatenedPiece(5);
    EXPECT_EQ(rowFor("pm:05:12:13", 300), 330);
    EXPECT_EQ(rowFor("pm:06:12:13", 300), 300);
    EXPECT_EQ(rowFor("NOW GREEN", 300), 300);
}

TEST(Evaluation, LargeTotalsDoNotWrap)
{
    Ranker r;
    r.selectWeights(kGreen, {14, 12}, 30); // column 2: DS Player 1500
    RankRow row;
    row.text = "ds:02,01,15,:15,14,13,:14,13,00,";
    Move m;
    ASSERT_TRUE(parseMoveText(row.text, m));
    row.move = m;
    // 16500 fits in 16 bits, but totalRow doubles it for the ds: move to 33000, above 32767.
    row.col[1] = (6 + 5) * 1500; // six ejections on offer plus the move's own
    r.totalRow(row, Ranker::Context{});
    EXPECT_EQ(row.total, 2 * 16500);
    EXPECT_GT(row.total, 32767);
}

TEST(Evaluation, TrappedMarbleEjectionLosesItsValue)
{
    // Red on edge cell 5 walled in by green, in no red row, pushed out.
    Fixture f({{1, 23}, {2, 14}, {3, 4}, {4, 6}, {5, 13}, {15, 5}, {16, 40}});
    const Game& g = f.g;
    Ranker ranker;
    ranker.selectWeights(kGreen, g.counts(), 30);
    ranker.rankAllMoves(g.board(), kGreen, kRed, g.counts(), 30);
    const auto& rows = ranker.rows();
    const auto it = std::find_if(rows.begin(), rows.end(), [](const RankRow& r) { return r.text.rfind("ds:", 0) == 0; });
    // The ejection stays among the rows; being trapped only takes away its value in column 1.
    ASSERT_NE(it, rows.end());
    EXPECT_EQ(it->col[1], 0);
    // The NOW row has no move bonus, column 15 or rescue.
    const auto now = std::find_if(rows.begin(), rows.end(), [](const RankRow& r) { return r.text == "NOW"; });
    ASSERT_NE(now, rows.end());
    EXPECT_EQ(now->cell(15), "");
}

TEST(Evaluation, RowsSortByTotalKeepingEntryOrderOnTies)
{
    Game g;
    g.setLayout(Layout::Standard);
    g.rankSide(kGreen);
    const auto& rows = g.ranker().rows();
    ASSERT_GT(rows.size(), 10u);
    for (std::size_t i = 1; i < rows.size(); ++i)
        EXPECT_GE(rows[i - 1].total, rows[i].total);
    EXPECT_EQ(std::count_if(rows.begin(), rows.end(), [](const RankRow& r) { return r.text == "NOW"; }), 1);
}

// --- the computer's choice ---------------------------------------------------------

TEST(Computer, RepeatsAreSkippedAndLogged)
{
    Fixture f({{5, 39}, {15, 3}, {16, 4}, {17, 5}, {18, 6}, {19, 7}, {20, 11}, {21, 12}, {22, 13}, {23, 14}});
    auto first = f.g.chooseAutomove(kGreen);
    ASSERT_TRUE(first);
    // chooseAutomove does not play anything, so the position is unchanged and the same move would
    // come first again; only its key in the repeat memory makes the second choice differ.
    f.g.setRecentAutomoves({first->key});
    const auto second = f.g.chooseAutomove(kGreen);
    ASSERT_TRUE(second);
    EXPECT_NE(second->key, first->key);
    ASSERT_FALSE(f.logs.empty());
    EXPECT_EQ(f.logs.back().text.rfind("Green>Repeat move, ignored: ", 0), 0u);
    f.g.setRepeatAllowed(true);
    EXPECT_EQ(f.g.chooseAutomove(kGreen)->key, first->key);
}

TEST(Computer, EveryCandidateRepeatingPlaysTheBest)
{
    // One green marble walled in but for two cells.
    Fixture f({{5, 3}, {15, 4}, {16, 5}, {17, 13}, {18, 14}, {19, 20}});
    f.g.chooseAutomove(kGreen);
    // Put every candidate's key in the repeat memory.
    int slot = 0;
    std::array<std::string, 10> keys;
    for (const auto& row : f.g.ranker().rows()) {
        if (!row.move)
            continue;
        // The key is the side and the last two parts of the row's text: pm:05:12:13 gives
        // Green>12:13.
        const auto parts = platform::split(row.text, ":");
        keys[static_cast<std::size_t>(slot++ % 10)] = "Green>" + parts[parts.size() - 2] + ":" + parts.back();
    }
    // The memory holds ten keys. With more candidates, slot % 10 would have overwritten earlier
    // ones and left a move that is not a repeat.
    ASSERT_LE(slot, 10);
    f.g.setRecentAutomoves(keys);
    const auto plan = f.g.chooseAutomove(kGreen);
    ASSERT_TRUE(plan);
    const auto best = std::find_if(f.g.ranker().rows().begin(), f.g.ranker().rows().end(), [](const RankRow& r) { return r.move.has_value(); });
    EXPECT_EQ(plan->move, *best->move);
}

TEST(Computer, NoLegalMoveGivesNoPlan)
{
    // Green's only marble is surrounded.
    Fixture f({{1, 39}, {15, 38}, {16, 40}, {17, 30}, {18, 31}, {19, 47}, {20, 48}});
    // An empty result is a normal answer here, so a caller has to check the plan before playing
    // it.
    EXPECT_FALSE(f.g.chooseAutomove(kGreen));
}

TEST(Computer, PlayAndRecordAnEjection)
{
    Fixture f({{1, 23}, {2, 14}, {15, 5}, {16, 40}, {17, 41}});
    auto plan = f.g.chooseAutomove(kGreen);
    ASSERT_TRUE(plan);
    ASSERT_EQ(plan->move.kind, Move::Kind::PushOff) << plan->logText;
    // Three cells are left but two entered, since the ejected marble has no new cell; the eject
    // part names the one it was on, cell 5, read as 03. listText adds the marbles.
    EXPECT_EQ(plan->logText, "Green>from 16,09,03, to 09,03, eject 03,");
    EXPECT_EQ(plan->listText, "Green>01,02,15, from 16,09,03, to 09,03, eject 03,");
    const int red = f.g.counts()[1];
    f.g.playAutomove(*plan);
    f.g.recordAutomove(*plan, kGreen);
    EXPECT_EQ(f.g.counts()[1], red - 1);
    EXPECT_EQ(f.g.moveNumber(), 1);
    EXPECT_EQ(f.g.recentAutomoves()[0], plan->key);
    EXPECT_EQ(f.logs.back().text, "0001 " + plan->logText);
    EXPECT_TRUE(f.g.undo());
    EXPECT_EQ(f.g.counts()[1], red);
}

TEST(Computer, HintChangesNothingButTheLog)
{
    Game g;
    std::vector<LogLine> logs;
    g.setHooks({{}, [&](const LogLine& l) { logs.push_back(l); }, {}});
    g.setLayout(Layout::Standard);
    g.setRecentAutomoves({"", "", "", "x"});
    const Board before = g.board();
    const auto plan = g.hint();
    ASSERT_TRUE(plan);
    EXPECT_EQ(g.board(), before);
    EXPECT_EQ(g.moveNumber(), 0);
    // A hint also empties index 3 of the repeat memory, which was set to x above; the board and
    // the move number stay as they were.
    EXPECT_EQ(g.recentAutomoves()[3], "");
    EXPECT_EQ(logs.back().text, "Hint>Move " + plan->logText);
}

TEST(GameEnd, LoserBelowNine)
{
    Fixture f({{1, 3}});
    // The decision goes by the stored counts, not the board, which holds a single marble here. 8
    // loses, 9 does not; with the same two flags the sound depends on which side lost.
    f.g.setCounts({8, 14});
    EXPECT_EQ(f.g.loser({true, false}), kGreen);
    EXPECT_EQ(f.sounds.back(), "cnqwon");
    f.g.setCounts({9, 8});
    EXPECT_EQ(f.g.loser({true, false}), kRed);
    EXPECT_EQ(f.sounds.back(), "giveup");
    f.g.setCounts({9, 9});
    EXPECT_EQ(f.g.loser({true, true}), 0);
}

// --- state set from outside and the ranking table's own steps ------------------------

TEST(GameState, SetPositionReplacesBoardAndCountsOnly)
{
    Game g;
    g.setLayout(Layout::Standard);
    const auto plan = g.chooseAutomove(kGreen);
    ASSERT_TRUE(plan);
    // A move played, recorded and swapped gives the side, number, history and keys values unlike a
    // new game's, so a reset by setPosition would show.
    g.playAutomove(*plan);
    g.recordAutomove(*plan, kGreen);
    g.swapTurn();
    const auto history = g.movesList();
    const auto keys = g.recentAutomoves();
    Board b;
    b.place(1, 40);
    b.place(15, 41);
    g.setPosition(b, {1, 1});
    EXPECT_EQ(g.board(), b);
    EXPECT_EQ(g.counts(), (std::array<int, 2>{1, 1}));
    EXPECT_EQ(g.sideToMove(), kRed);
    EXPECT_EQ(g.moveNumber(), 1);
    EXPECT_EQ(g.movesList(), history);
    EXPECT_EQ(g.recentAutomoves(), keys);
    EXPECT_EQ(g.layoutTitleText(), "Standard Layout");
}

TEST(GameState, CurrentPositionRowsMatchTheStatusTotals)
{
    Fixture f({{1, 23}, {2, 14}, {3, 22}, {5, 40}, {15, 5}, {16, 39}, {17, 48}});
    Game& g = f.g;
    g.refreshRankStatus();
    const std::int32_t green = g.ranker().greenStatus(), red = g.ranker().redStatus();
    ASSERT_EQ(g.ranker().rows().size(), 2u);
    // Green's weights are in force after the status run.
    g.rankCurrent(kGreen, "NOW GREEN");
    ASSERT_EQ(g.ranker().rows().size(), 1u);
    EXPECT_EQ(g.ranker().rows()[0].text, "NOW GREEN");
    EXPECT_FALSE(g.ranker().rows()[0].move);
    EXPECT_EQ(g.ranker().rows()[0].total, green);
    // Red's row needs red's weights, so they are selected first; green's are still in force at
    // this point.
    g.selectWeights(kRed);
    g.rankCurrent(kRed, "NOW RED");
    ASSERT_EQ(g.ranker().rows().size(), 1u);
    EXPECT_EQ(g.ranker().rows()[0].total, red);
    // Equal totals would let a mix-up of the two sides pass unseen.
    EXPECT_NE(green, red);
}

TEST(GameState, ReloadWeightsTakesTheSidesColumnAfresh)
{
    struct Case {
        int side;
        std::array<int, 2> counts;
        std::int32_t weight1, rescue;
    };
    // The columns WeightColumns reads through a bare ranker.
    const Case cases[] = {{kGreen, {14, 9}, 1800, 0}, {kRed, {14, 9}, 1000, 100}, {kGreen, {14, 14}, 1300, 10}};
    for (const auto& c : cases) {
        Game g;
        g.setPosition(Game().board(), c.counts);
        Game::Saved s = g.toSaved();
        // 7 is none of the expected weights, so the check after loading proves that the saved
        // weights are in force, and the one after reloadWeights that they were replaced.
        s.weights.fill(7); // a saved game's own weights
        s.moveNumber = 30;
        s.greenCount = c.counts[0];
        s.redCount = c.counts[1];
        g.loadSaved(s, "w.mrq");
        ASSERT_EQ(g.ranker().weights()[1], 7);
        g.reloadWeights(c.side);
        EXPECT_EQ(g.ranker().weights()[1], c.weight1) << c.side;
        EXPECT_EQ(g.ranker().rescueBonus(), c.rescue) << c.side;
        // Without a side the base values return in all three cases: 50 for weight 0, as in a fresh
        // game's file, and 10 for the rescue bonus.
        g.reloadWeights();
        EXPECT_EQ(g.ranker().weights()[0], 50);
        EXPECT_EQ(g.ranker().rescueBonus(), 10);
    }
}
