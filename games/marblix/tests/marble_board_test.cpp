// Board tables, move lists and the move generator checked against an
// independent hex model.
#include "games/marblix/MarbleBoard.h"
#include "games/marblix/MarbleGame.h"
#include "games/marblix/tests/hex_model.h"

#include <gtest/gtest.h>

#include <random>

using namespace marblix;

namespace {

// A board with the given pieces on cells (pieces 1..14 green, 15..28 red);
// every other piece in its side's slots.
Board boardWith(std::initializer_list<std::pair<int, int>> placed)
{
    // Pieces named in placed go down first and are marked in used, so the loop further down cannot
    // move them off again into a slot.
    Board b;
    std::array<bool, 29> used{};
    for (auto [p, c] : placed) {
        b.place(p, c);
        used[static_cast<std::size_t>(p)] = true;
    }
    // Cells 78 to 83 are green's slots and 84 to 89 red's, six a side; once they run out a piece
    // gets cell 0 and stands nowhere. With 1, 2 and 15 placed, green 3 to 8 fill 78 to 83 and 9 to
    // 14 get 0, while red 16 to 21 fill 84 to 89 and 22 to 28 get 0.
    int g = 78, r = 84;
    for (int p = 1; p <= 28; ++p)
        if (!used[static_cast<std::size_t>(p)])
            b.place(p, p < 15 ? (g <= 83 ? g++ : 0) : (r <= 89 ? r++ : 0));
    return b;
}

// A side's single-marble steps, from the per-piece lists.
std::vector<Move> stepMoves(const Board& b, const Analysis& a, int side)
{
    // The kind of these moves stays at its default, because engineMoves passes the letter 's'
    // itself; pieces, cells and dests are filled so that the same moves can also be given to
    // Board::apply.
    std::vector<Move> out;
    for (int p = firstPiece(side); p < firstPiece(side) + 14; ++p) {
        const CellSet& free = a.lists[static_cast<std::size_t>(p)].moves;
        for (int i = 0; i < free.n; ++i) {
            Move m;
            m.n = 1;
            m.pieces[0] = static_cast<std::int8_t>(p);
            m.cells[0] = static_cast<std::int8_t>(b.cellOf(p));
            m.dests[0] = free.c[static_cast<std::size_t>(i)];
            out.push_back(m);
        }
    }
    return out;
}

// Turns the engine's steps, rows and pushes into the model's form, sets of (piece, from, to), so
// that both sides can be compared without regard to listing order.
std::set<hexmodel::Move> engineMoves(const Board& b, int side)
{
    const Analysis a = analyse(b);
    std::set<hexmodel::Move> out;
    auto add = [&](char kind, const Move& m) {
        hexmodel::Move h{kind, {}};
        for (int i = 0; i < m.n; ++i)
            h.parts.emplace_back(m.pieces[static_cast<std::size_t>(i)], m.cells[static_cast<std::size_t>(i)],
                                 m.dests[static_cast<std::size_t>(i)]);
        // The model sorts its parts too. A push the engine lists as 02,01,15, rear marble first,
        // becomes 1, 2, 15 here; unsorted, the same move would count as two different ones.
        std::sort(h.parts.begin(), h.parts.end());
        // A set would silently swallow a move listed twice and the later size comparison would
        // still pass, so the repeat has to be caught at the insertion.
        EXPECT_TRUE(out.insert(h).second) << "listed twice: " << m.entryText();
    };
    for (const Move& m : stepMoves(b, a, side))
        add('s', m);
    for (const Move& m : rowMoves(b, a, side))
        add('r', m);
    // The letters must match those of the model, since the kind takes part in the comparison: a
    // push with the wrong kind shows up both as a lacking move and as an illegal one.
    for (const Move& m : pushRows(b, a, side))
        add(m.kind == Move::Kind::PushOff ? 'd' : m.kind == Move::Kind::PushToRing ? 'i' : 'p', m);
    return out;
}

// Entries above 77 stay 0 even when marbles stand in the slots, as the model reads cells 1 to 77
// only.
std::array<int, 90> whoatOf(const Board& b)
{
    std::array<int, 90> w{};
    for (int c = 1; c <= 77; ++c)
        w[static_cast<std::size_t>(c)] = b.at(c);
    return w;
}

// The counts the evaluation reads, made in one pass over the lines, against
// the lists and rows of the full analysis and the pushes of the model.
void expectTallyAgrees(const Board& b, int side, const std::set<hexmodel::Move>& model, const std::string& where)
{
    // The full analysis and the quick tally are made separately from the same board, so each can
    // be held against the other and against the model.
    const Analysis a = analyse(b);
    const PositionTally t = tally(b);
    const auto i = static_cast<std::size_t>(side - 1);
    int ejecting = 0, toRing = 0;
    // Indexed by piece number, with entry 0 unused. A marble that can be pushed off in two
    // directions adds two to ejecting but sets a single flag here.
    std::array<bool, kPieces + 1> ejectable{};
    for (const auto& m : model) {
        ejecting += m.kind == 'd' ? 1 : 0;
        toRing += m.kind == 'i' ? 1 : 0;
        if (m.kind == 'd')
            for (const auto& [piece, from, to] : m.parts)
                if (to == 0)
                    ejectable[static_cast<std::size_t>(piece)] = true;
    }
    EXPECT_EQ(t.ejecting[i], ejecting) << where << " side " << side;
    EXPECT_EQ(t.toRing[i], toRing) << where << " side " << side;
    EXPECT_EQ(t.ejectable[i], ejectable) << where << " side " << side;
    EXPECT_EQ(t.sameColRows[i], static_cast<int>(sameColRowTexts(b, a, side).size())) << where << " side " << side;
    // The analysis is viewed through its PositionTally part, so one loop serves both. The pass
    // over t compares rows and piece lists with the analysis; the pass over a compares the
    // analysis's push counts with those already checked against the model.
    for (const PositionTally* u : {&t, static_cast<const PositionTally*>(&a)}) {
        EXPECT_EQ(u->ejecting, t.ejecting) << where;
        EXPECT_EQ(u->toRing, t.toRing) << where;
        EXPECT_EQ(u->sameColRows, a.sameColRows) << where;
        for (int p = 1; p <= kPieces; ++p) {
            // Comparing texts also pins the order inside each list. The bar keeps the three lists
            // apart, so a cell that slips from one list to its neighbour is noticed.
            const PieceLists& x = u->lists[static_cast<std::size_t>(p)];
            const PieceLists& y = a.lists[static_cast<std::size_t>(p)];
            EXPECT_EQ(x.moves.text() + "|" + x.neighbours.text() + "|" + x.opps.text(),
                      y.moves.text() + "|" + y.neighbours.text() + "|" + y.opps.text())
                << where << " piece " << p;
        }
    }
    // Counted again only on the lines each move touches, every trial position
    // gives the counts of a fresh count.
    const LineTable lines = lineCounts(b);
    // Pushes, row moves and steps together, so the trials below cover moves of one marble as well
    // as moves that shift up to five.
    std::vector<Move> moves = pushRows(b, a, side);
    const std::vector<Move> rows = rowMoves(b, a, side);
    moves.insert(moves.end(), rows.begin(), rows.end());
    const std::vector<Move> steps = stepMoves(b, a, side);
    moves.insert(moves.end(), steps.begin(), steps.end());
    // The bit counts of every trial agree with the full count of the board
    // the move leaves, and so does what they say of ejecting the moved marbles.
    ASSERT_TRUE(TrialCounter::serves(b)) << where;
    // One counter serves the whole loop. Each call of after must answer for the starting board
    // plus that one move, so nothing of an earlier trial may remain in its result.
    TrialCounter counter(b);
    EXPECT_EQ(counter.now(), positionCounts(b, a)) << where;
    for (const Move& m : moves) {
        // The move is applied to a copy because b stays the starting point of each trial.
        // tallyAfter gets the board after the move but the line counts from before it, together
        // with the move that links the two.
        Board trial = b;
        trial.apply(m);
        const PositionTally fresh = tally(trial), after = tallyAfter(trial, lines, m);
        EXPECT_EQ(after.sameColRows, fresh.sameColRows) << where << " after " << m.rankText();
        EXPECT_EQ(after.ejecting, fresh.ejecting) << where << " after " << m.rankText();
        EXPECT_EQ(after.toRing, fresh.toRing) << where << " after " << m.rankText();
        EXPECT_EQ(after.ejectable, fresh.ejectable) << where << " after " << m.rankText();
        const PositionCounts expected = positionCounts(trial, fresh);
        EXPECT_EQ(counter.after(m), expected) << where << " after " << m.rankText();
        // ejectable answers for the position counted last, so this loop has to follow
        // counter.after(m). It asks by cell, not by piece, and takes the cell from the board after
        // the move; for a marble just pushed off that is no longer a cell of the playing area.
        for (int i = 0; i < m.n; ++i) {
            const int piece = m.pieces[static_cast<std::size_t>(i)];
            for (int s : {kGreen, kRed})
                EXPECT_EQ(counter.ejectable(s, trial.cellOf(piece)), fresh.ejectable[static_cast<std::size_t>(s - 1)][static_cast<std::size_t>(piece)])
                    << where << " after " << m.rankText() << " piece " << piece << " side " << s;
        }
    }
    // The separate push counters must reach the same figures as the tally and the model, which
    // makes this a third way to the same result.
    int ds = 0, is = 0;
    countPushes(b, a, side, ds, is);
    EXPECT_EQ(ds, ejecting) << where << " side " << side;
    EXPECT_EQ(is, toRing) << where << " side " << side;
    EXPECT_EQ(ejectablePieces(b, a, side), ejectable) << where << " side " << side;
}

// Checks one position for both sides, whoever is to move. A failed ASSERT in expectTallyAgrees
// leaves only that function, so the order and set checks here still run; callers look at
// HasFailure to stop.
void expectAgrees(const Board& b, const std::string& where)
{
    for (int side : {kGreen, kRed}) {
        const auto mine = engineMoves(b, side);
        const auto model = hexmodel::legalMoves(whoatOf(b), side);
        expectTallyAgrees(b, side, model, where);
        // Both lists come in the order of their sorted texts.
        const Analysis a = analyse(b);
        const auto pushes = pushRows(b, a, side);
        // Each entry is compared with the one before it, and must be strictly greater, so two
        // equal texts in a row fail as well. Lists of none or one skip the loop.
        for (std::size_t i = 1; i < pushes.size(); ++i)
            EXPECT_TRUE(listOrderLess(pushes[i - 1].entryText(), pushes[i].entryText()))
                << where << " side " << side << ": " << pushes[i - 1].entryText() << " before " << pushes[i].entryText();
        const auto rows = rowMoves(b, a, side);
        for (std::size_t i = 1; i < rows.size(); ++i)
            EXPECT_TRUE(listOrderLess(rows[i - 1].body(), rows[i].body()))
                << where << " side " << side << ": " << rows[i - 1].body() << " before " << rows[i].body();
        EXPECT_EQ(mine.size(), model.size()) << where << " side " << side;
        // Equal sizes alone prove little, since one lacking move and one illegal move cancel out.
        // Looking up each set in the other finds both and names the piece and cell.
        for (const auto& m : model)
            EXPECT_TRUE(mine.count(m)) << where << " engine lacks a " << m.kind << " move of piece "
                                       << std::get<0>(m.parts[0]) << " from " << std::get<1>(m.parts[0]);
        for (const auto& m : mine)
            EXPECT_TRUE(model.count(m)) << where << " engine lists an illegal " << m.kind << " move of piece "
                                        << std::get<0>(m.parts[0]) << " from " << std::get<1>(m.parts[0]);
    }
}

} // namespace

// Absence has to be tested as exactly -1: the cases looking up -1 and -9 expect 0, so an answer is
// not in every case the number asked for. The last case shows that a one-digit item is not
// matched, as "1," searched for 1 gives -1.
TEST(CellLists, InListAnswersTheNumberFoundOrMinusOne)
{
    struct Case {
        const char* list;
        int n, expected;
    };
    const Case cases[] = {
        {kRingText[3], 48, 48}, {kRingText[3], 47, 47}, {kRingText[4], 39, 39}, {kDirections, -1, 0},
        {kDirections, 10, -1},  {kOffBoardCells, 26, 26}, {kOffBoardCells, 27, -1}, {kDirections, -9, 0},
        {"", 3, -1},            {"1,", 1, -1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(inList(c.list, c.n), c.expected) << c.list << " " << c.n;
}

TEST(CellLists, PositionListsConvertBothWays)
{
    // Cells count all 77 places of the table, positions only the 61 playable ones. Cell 19 starts
    // the third row's playable part after rows of 5 and 6, so it is position 12.
    EXPECT_EQ(toPosList("03,39,75,"), "01,31,61,");
    EXPECT_EQ(toPosList("19,25,"), "12,18,");
    EXPECT_EQ(toPosList(""), "");
    EXPECT_EQ(toPosList("19,25"), "12,"); // the part after the last comma is not an item
    EXPECT_EQ(toCellList("01,31,61,"), "03,39,75,");
    // An item beyond an int (a damaged saved game's history) is no cell.
    EXPECT_EQ(toCellList("99999999999,31,-4294967297,"), "00,39,00,");
    // The unreadable item still yields an entry, "00,", so the items after it keep their place in
    // the list.
    EXPECT_EQ(toPosList("99999999999,39,"), "00,31,");
    for (int c = 1; c <= 77; ++c) {
        // Unplayable cells have no position, so they cannot survive the trip there and back; cell
        // 10, for example, gives position 0.
        if (!isPlayable(c))
            continue;
        const std::string cell = twoDigits(c) + ",";
        EXPECT_EQ(toCellList(toPosList(cell)), cell);
    }
    EXPECT_EQ(posNumber(3), 1);
    // The four rows above hold 5 + 6 + 7 + 8 = 26 positions and cell 39 is the fifth of the row
    // that starts at 35, hence 31.
    EXPECT_EQ(posNumber(39), 31);
    EXPECT_EQ(posNumber(75), 61);
    EXPECT_EQ(posNumber(10), 0);
}

TEST(CellLists, PlayableCellsAndNeighboursMatchAHexagon)
{
    int playable = 0;
    for (int c = 1; c <= 77; ++c) {
        EXPECT_EQ(isPlayable(c), hexmodel::playable(c)) << c;
        if (!isPlayable(c))
            continue;
        ++playable;
        const CellSet& nb = neighbours(c);
        std::set<int> mine(nb.c.begin(), nb.c.begin() + nb.n);
        EXPECT_EQ(mine, hexmodel::neighbours(c)) << "cell " << c;
        // Ring numbers run inwards, against the model's distance: ring 1 is the edge at distance
        // 4, ring 4 the cells next to the centre.
        EXPECT_EQ(inRing(1, c), hexmodel::distance(c) == 4) << c;
        EXPECT_EQ(inRing(4, c), hexmodel::distance(c) == 1) << c;
        // Rows of 9 and 8 cells alternate, so a neighbour in the same row differs by 1 and one in
        // an adjacent row by 8 or 9. Centre cell 39 touches 30, 31, 38, 40, 47 and 48.
        for (int d : {-9, -8, -1, 1, 8, 9})
            EXPECT_EQ(isNeighbour(c, d), hexmodel::neighbours(c).count(c + d) > 0) << c << " step " << d;
    }
    EXPECT_EQ(playable, 61);
    // Cells 34 and 35 have consecutive numbers but lie at opposite ends of two rows, so neither
    // may list the other. 34 is an edge cell with four neighbours, while 35 and 43 are corners
    // with three.
    EXPECT_EQ(neighbours(34).text(), "25,33,42,43,");
    EXPECT_EQ(neighbours(35).text(), "27,36,44,");
    EXPECT_EQ(neighbours(43).text(), "34,42,51,");
}

TEST(MoveLists, EjectedMarbleAndCornerLists)
{
    // Corner 35 has exactly three neighbours, and this board makes one empty, one green and one
    // red, so each of the lists receives a single cell.
    Board b = boardWith({{1, 35}, {2, 36}, {15, 27}});
    const Analysis a = analyse(b);
    EXPECT_EQ(a.lists[1].moves.text(), "44,");
    EXPECT_EQ(a.lists[1].neighbours.text(), "36,");
    EXPECT_EQ(a.lists[1].opps.text(), "27,");
    EXPECT_EQ(a.lists[3].moves.n + a.lists[3].neighbours.n + a.lists[3].opps.n, 0); // in a slot
}

TEST(MoveLists, RunsNeedTwoTouchingMarbles)
{
    // The other marbles of boardWith fill neighbouring slots such as 78 and 79, so an empty result
    // also shows that slots do not form runs.
    EXPECT_TRUE(analyse(boardWith({{1, 39}})).runs.empty());
    EXPECT_TRUE(analyse(boardWith({{1, 38}, {2, 40}})).runs.empty());
    const Analysis a = analyse(boardWith({{1, 38}, {2, 39}}));
    ASSERT_EQ(a.runs.size(), 1u);
    EXPECT_EQ(a.runs[0].n, 2);
}

// An entry reads kind, pieces, cells they leave, cells they reach, with the rearmost pusher first.
// In "ds:02,01,15,:05,04,03,:04,03,00," marble 15 would go from 3 to 2, which is not playable, so
// it ends at 00. In the first case red 17 stands behind the pair that pushes and stays where it
// is.
TEST(MoveLists, PushKindsAndPatterns)
{
    struct Case {
        const char* what;
        std::initializer_list<std::pair<int, int>> placed;
        int side;
        std::vector<std::string> pushes;
    };
    const Case cases[] = {
        {"green red red red gives red one push of one by two",
         {{1, 37}, {15, 38}, {16, 39}, {17, 40}}, kRed, {"pu:16,15,01,:39,38,37,:38,37,36,"}},
        {"two against two gives nothing", {{15, 37}, {16, 38}, {1, 39}, {2, 40}}, kGreen, {}},
        {"two opponents before three own", {{15, 37}, {16, 38}, {1, 39}, {2, 40}, {3, 41}}, kGreen,
         {"pu:03,02,01,16,15,:41,40,39,38,37,:40,39,38,37,36,"}},
        {"corner marble is always ejected, even along the edge", {{15, 3}, {1, 4}, {2, 5}}, kGreen,
         {"ds:02,01,15,:05,04,03,:04,03,00,"}},
        {"edge marble pushed from inside is ejected", {{15, 5}, {1, 14}, {2, 23}}, kGreen,
         {"ds:02,01,15,:23,14,05,:14,05,00,"}},
        {"edge marble pushed along the edge stays on the edge", {{15, 5}, {1, 6}, {2, 7}}, kGreen,
         {"is:02,01,15,:07,06,05,:06,05,04,"}},
        {"marble pushed onto the edge", {{15, 12}, {1, 13}, {2, 14}}, kGreen, {"is:02,01,15,:14,13,12,:13,12,11,"}},
        {"marble pushed onto an inner cell", {{15, 13}, {1, 14}, {2, 15}}, kGreen,
         {"pu:02,01,15,:15,14,13,:14,13,12,"}},
    };
    for (const auto& c : cases) {
        const Board b = boardWith(c.placed);
        std::vector<std::string> got;
        for (const Move& m : pushRows(b, analyse(b), c.side))
            got.push_back(m.entryText());
        // Whole lists are compared, so an extra push fails the case just as a lacking one does.
        EXPECT_EQ(got, c.pushes) << c.what;
    }
}

TEST(MoveLists, RowsAndRowMoves)
{
    // A line of four own marbles: rows 1-2, 1-2-3, 2-3, 2-3-4, 3-4.
    const Board four = boardWith({{1, 37}, {2, 38}, {3, 39}, {4, 40}});
    // Rows end at three marbles, so the full line of four has no entry of its own.
    EXPECT_EQ(sameColRowTexts(four, analyse(four), kGreen),
              (std::vector<std::string>{"37,38,", "37,38,39,", "38,39,", "38,39,40,", "39,40,"}));
    // Row of three with one broadside cell taken: no broadside that way;
    // in line needs only the cell beyond the front.
    const Board b = boardWith({{1, 38}, {2, 39}, {3, 40}, {15, 48}});
    const auto moves = rowMoves(b, analyse(b), kGreen);
    std::set<std::string> texts;
    for (const Move& m : moves)
        texts.insert(m.body());
    // Moving along the line, the row may enter cells it is leaving: 38 and 39 are its own, so only
    // 37 has to be empty.
    EXPECT_TRUE(texts.count("01,02,03,:38,39,40,:37,38,39,"));
    EXPECT_TRUE(texts.count("01,02,03,:38,39,40,:39,40,41,"));
    EXPECT_TRUE(texts.count("01,02,03,:38,39,40,:30,31,32,")); // -8
    // A broadside needs all its target cells empty: 38, 39 and 40 would go to 46, 47 and 48, and
    // red 15 stands on 48. The +9 shift to 47, 48 and 49 fails on the same marble.
    EXPECT_FALSE(texts.count("01,02,03,:38,39,40,:46,47,48,")); // +8 blocked at 48
    EXPECT_TRUE(texts.count("01,02,03,:38,39,40,:29,30,31,")); // -9
    EXPECT_TRUE(texts.count("01,02,03,:38,39,40,:47,48,49,") == 0);
    // The list is in sorted order.
    for (std::size_t i = 1; i < moves.size(); ++i)
        EXPECT_FALSE(listOrderLess(moves[i].body(), moves[i - 1].body()));
}

TEST(MoveLists, ApplyEjectionUsesNextSlotWithoutRaisingIt)
{
    // boardWith puts red 16 to 21 into slots 84 to 89, which have to be emptied before the push
    // for 84 to be free.
    Board c = boardWith({{15, 3}, {1, 4}, {2, 5}});
    for (int p = 16; p <= 28; ++p) // red's slots free, so the first ejection goes to 84
        c.place(p, 0);
    c.apply(pushRows(c, analyse(c), kGreen)[0]);
    EXPECT_EQ(c.cellOf(15), 84);
    EXPECT_EQ(c.at(84), 15);
    // Red's entry is index 1. The marble went to the slot after the recorded one, 83 + 1 = 84, yet
    // the record still says 83; changing it is left to commands such as shiftLastEjectSlot.
    EXPECT_EQ(c.lastEjectSlots()[1], 83);
    EXPECT_EQ(c.cellOf(1), 3);
    EXPECT_EQ(c.cellOf(2), 4);
}

// The table commands, each on the standard layout (1 on 3, 2 on 4, 5 on 7,
// 15 on 71): what both tables and the slots hold afterwards, and whether
// they still agree.
TEST(BoardCommands, ChangeOnlyTheEntriesTheyName)
{
    // A board keeps two tables, cell to piece and piece to cell. A case lists only the entries of
    // interest in each, and consistent says whether the two still agree with every piece standing
    // somewhere.
    struct Case {
        const char* what;
        // A plain function pointer, so the lambdas in the table cannot capture anything.
        void (*command)(Board&);
        std::vector<std::pair<int, int>> cellOf; // piece, cell expected
        std::vector<std::pair<int, int>> at;     // cell, piece expected
        bool consistent;
    };
    const Case cases[] = {
        {"place moves a piece and empties its old cell", [](Board& b) { b.place(1, 40); }, {{1, 40}, {2, 4}}, {{3, 0}, {40, 1}}, true},
        {"place off the table leaves no cell naming it", [](Board& b) { b.place(1, 0); }, {{1, 0}}, {{3, 0}}, false},
        {"lift empties the piece's cell", [](Board& b) { b.lift(2); }, {{2, 0}, {1, 3}}, {{4, 0}, {3, 1}}, false},
        {"lift keeps a cell that names another piece",
         [](Board& b) {
             // The last place overwrites cell 4 with piece 2 while piece 15 still believes it
             // stands there. lift(15) must therefore check whom the cell names before emptying it,
             // or piece 2 would vanish from the cell table.
             b.remove(2, 4);
             b.place(15, 4); // 15 stands where 2 stood, then 2 takes the cell back
             b.place(2, 4);
             b.lift(15);
         },
         {{2, 4}, {15, 0}}, {{4, 2}, {71, 0}}, false},
        {"remove empties the cell whatever it names", [](Board& b) { b.remove(5, 3); }, {{1, 3}, {5, 0}}, {{3, 0}, {7, 5}}, false},
        {"setPlaces rebuilds every cell from the pieces",
         [](Board& b) {
             // Indexed by piece number, with 0 as the cell of a piece that stands nowhere; the
             // untouched pieces are copied so that only 1 and 2 change.
             std::array<int, kPieces + 1> cells{};
             for (int p = 1; p <= kPieces; ++p)
                 cells[static_cast<std::size_t>(p)] = b.cellOf(p);
             cells[1] = 40;
             cells[2] = 0;
             b.setPlaces(cells);
         },
         {{1, 40}, {2, 0}}, {{3, 0}, {4, 0}, {40, 1}}, false},
        {"shiftLastEjectSlot moves one side's slot only",
         [](Board& b) {
             b.shiftLastEjectSlot(1, 1);
             b.shiftLastEjectSlot(0, -1);
         },
         {{1, 3}}, {{3, 1}}, true},
    };
    for (const auto& c : cases) {
        Board b = Game().board();
        ASSERT_TRUE(b.consistent());
        // Read before the command runs, since the slots are expected either unchanged or moved by
        // one relative to this.
        const auto slots = b.lastEjectSlots();
        c.command(b);
        for (auto [p, cell] : c.cellOf)
            EXPECT_EQ(b.cellOf(p), cell) << c.what << ": piece " << p;
        for (auto [cell, p] : c.at)
            EXPECT_EQ(b.at(cell), p) << c.what << ": cell " << cell;
        EXPECT_EQ(b.consistent(), c.consistent) << c.what;
        // The expectation is chosen by the wording of the case: only a text that begins with
        // "shift" may change the slots, so rewording that case changes what is checked.
        if (std::string(c.what).rfind("shift", 0) == 0)
            EXPECT_EQ(b.lastEjectSlots(), (Board::SlotPair{static_cast<std::int16_t>(slots[0] - 1),
                                                           static_cast<std::int16_t>(slots[1] + 1)}));
        else
            EXPECT_EQ(b.lastEjectSlots(), slots) << c.what;
    }
}

TEST(BoardCommands, SetTablesTakesBothTablesAsGiven)
{
    const Board whole = Game().board();
    Board b;
    b.setTables(whole.cells(), whole.places());
    EXPECT_EQ(b.cells(), whole.cells());
    EXPECT_EQ(b.places(), whole.places());
    EXPECT_TRUE(b.consistent());
    Board::CellTable cells = whole.cells();
    cells[40] = 1; // piece 1 named twice
    b.setTables(cells, whole.places());
    // The disagreement is kept as given, neither repaired nor refused: cell 40 names piece 1 while
    // piece 1 still says cell 3.
    EXPECT_EQ(b.at(40), 1);
    EXPECT_EQ(b.cellOf(1), 3);
    EXPECT_FALSE(b.consistent());
    b.setLastEjectSlots(80, 86);
    EXPECT_EQ(b.lastEjectSlots(), (Board::SlotPair{80, 86}));
    b.clear();
    EXPECT_EQ(b, Board());
}

TEST(MoveGeneration, AgreesWithTheHexModelOnTheLayouts)
{
    Game g;
    for (Layout l : {Layout::Standard, Layout::Bowl, Layout::Marguerite, Layout::Random}) {
        g.setLayout(l);
        EXPECT_TRUE(g.board().consistent());
        expectAgrees(g.board(), layoutTitle(l));
    }
}

TEST(MoveGeneration, AgreesWithTheHexModelOnCrowdedRandomBoards)
{
    // The fixed seed makes a failing round repeat with the same standard library.
    std::mt19937 gen(17);
    for (int round = 0; round < 200; ++round) {
        std::vector<int> cells;
        for (int c = 1; c <= 77; ++c)
            if (isPlayable(c))
                cells.push_back(c);
        std::shuffle(cells.begin(), cells.end(), gen);
        Board b;
        // Runs from 10 to 28 marbles, as round % 19 goes from 0 to 18. Pieces are placed in number
        // order, so up to 14 there is only green on the board and red joins from 15; pushes can
        // arise only in those fuller rounds.
        const int onBoard = 10 + round % 19;
        for (int p = 1; p <= 28; ++p)
            b.place(p, p <= onBoard ? cells[static_cast<std::size_t>(p - 1)] : 0);
        expectAgrees(b, "random board " + std::to_string(round));
        // One bad board can produce a great many messages, so the first failing round ends the
        // test.
        if (HasFailure())
            break;
    }
}

TEST(MoveGeneration, AgreesWithTheHexModelThroughComputerGames)
{
    // Computer against computer from the layouts and from seeded random
    // boards; every position of each game is checked.
    std::mt19937 gen(5);
    for (int game = 0; game < 4; ++game) {
        Game g;
        g.setLayout(game == 0 ? Layout::Standard : game == 1 ? Layout::Bowl : Layout::Marguerite);
        // The last game sets out from Marguerite, then has its board replaced by all 28 marbles on
        // shuffled cells, while the counts of the layout are kept.
        if (game == 3) {
            std::vector<int> cells;
            for (int c = 1; c <= 77; ++c)
                if (isPlayable(c))
                    cells.push_back(c);
            std::shuffle(cells.begin(), cells.end(), gen);
            Board b;
            for (int p = 1; p <= 28; ++p)
                b.place(p, cells[static_cast<std::size_t>(p - 1)]);
            g.setPosition(b, g.counts());
        }
        for (int ply = 0; ply < 80; ++ply) {
            expectAgrees(g.board(), "game " + std::to_string(game) + " ply " + std::to_string(ply));
            if (HasFailure())
                return;
            // The order matters: choose, play, record, then swap. sideToMove must still name the
            // side that moved when the move is recorded, so swapTurn comes last.
            const auto plan = g.chooseAutomove(g.sideToMove());
            ASSERT_TRUE(plan);
            g.playAutomove(*plan);
            g.recordAutomove(*plan, g.sideToMove());
            ASSERT_TRUE(g.board().consistent());
            if (g.counts()[0] < 9 || g.counts()[1] < 9)
                break;
            g.swapTurn();
        }
    }
}

// A board whose raw tables were changed by `edit`, as a damaged game might hold them.
template <class Edit>
void spoilTables(Board& b, Edit edit)
{
    // Both tables are copied, edited and put back through setTables, which accepts them even when
    // they disagree; place could not produce such a board because it keeps both tables in step.
    Board::CellTable whoat = b.cells();
    Board::PlaceTable whereis = b.places();
    edit(whoat, whereis);
    b.setTables(whoat, whereis);
}

TEST(TrialCounts, ServeOnlyBoardsWhoseTablesAgree)
{
    using Cells = Board::CellTable;
    using Places = Board::PlaceTable;
    struct Case {
        const char* what;
        void (*spoil)(Board&);
        bool serves;
    };
    // The rule is narrower than consistent(): a marble at cell 0 is accepted, whereas cells and
    // pieces that contradict each other, a piece number above 28 or a slot record that points at a
    // board cell are refused.
    const Case cases[] = {
        {"a whole board", [](Board&) {}, true},
        {"a marble standing nowhere", [](Board& b) { b.place(14, 0); }, true},
        {"the last slot taken", [](Board& b) { b.setLastEjectSlots(b.lastEjectSlots()[0], 89); }, true},
        {"two marbles on one cell", [](Board& b) { spoilTables(b, [](Cells&, Places& w) { w[2] = w[1]; }); }, false},
        {"a cell naming a marble elsewhere", [](Board& b) { spoilTables(b, [](Cells& w, Places&) { w[40] = 3; }); }, false},
        {"a cell naming no marble", [](Board& b) { spoilTables(b, [](Cells& w, Places&) { w[40] = 31; }); }, false},
        {"a marble its cell does not name",
         [](Board& b) { spoilTables(b, [&b](Cells& w, Places&) { w[static_cast<std::size_t>(b.cellOf(5))] = 0; }); }, false},
        {"a slot on the board", [](Board& b) { b.setLastEjectSlots(40, b.lastEjectSlots()[1]); }, false},
    };
    for (const auto& c : cases) {
        // With four green and two red marbles placed, the six slots a side do not hold the rest:
        // green 11 to 14 and red 23 to 28 stand at cell 0, so even the unspoiled case needs such
        // marbles to be accepted.
        Board b = boardWith({{1, 3}, {2, 4}, {3, 5}, {5, 12}, {15, 39}, {16, 48}});
        c.spoil(b);
        EXPECT_EQ(TrialCounter::serves(b), c.serves) << c.what;
    }
}

TEST(TrialCounts, EjectionsAndEdgeMarbles)
{
    // Green 23 and 14 can push red 5, walled in on the edge, off the board.
    const Board b = boardWith({{1, 23}, {2, 14}, {3, 4}, {4, 6}, {5, 13}, {15, 5}, {16, 40}, {17, 41}});
    const Analysis a = analyse(b);
    TrialCounter counter(b);
    const PositionCounts now = counter.now();
    EXPECT_EQ(now, positionCounts(b, a));
    EXPECT_EQ(now.ejecting[0], tally(b).ejecting[0]);
    // Without this the agreement above could hold with zero on both sides, and the loop over
    // ejecting pushes would check nothing.
    EXPECT_GT(now.ejecting[0], 0);
    EXPECT_TRUE(counter.ejectable(kGreen, 5));
    // The question is asked for the pushing side: the red marble on 5 can be pushed off by green,
    // not by red. Cell 0 and slot 80 hold nothing that can be ejected.
    EXPECT_FALSE(counter.ejectable(kRed, 5));
    EXPECT_FALSE(counter.ejectable(kGreen, 0));
    EXPECT_FALSE(counter.ejectable(kGreen, 80));
    // After the ejection red has a marble fewer on the edge, in a slot scoring no ring.
    for (const Move& m : pushRows(b, a, kGreen)) {
        if (m.kind != Move::Kind::PushOff)
            continue;
        Board trial = b;
        trial.apply(m);
        // From here the counter speaks of the position after m. Green 2 now stands on cell 5, so
        // the last check, which was true before the push, has to be false.
        const PositionCounts after = counter.after(m);
        EXPECT_EQ(after, positionCounts(trial, tally(trial))) << m.rankText();
        EXPECT_EQ(after.sums[1].onEdge, now.sums[1].onEdge - 1) << m.rankText();
        EXPECT_EQ(after.sums[1].ringScore, now.sums[1].ringScore - 200) << m.rankText();
        EXPECT_FALSE(counter.ejectable(kGreen, 5)) << m.rankText();
    }
}

TEST(MoveTexts, ParseAndFormatRoundTrip)
{
    Move m;
    ASSERT_TRUE(parseMoveText("ds:17,16,03,:13,12,11,:12,11,00,", m));
    EXPECT_EQ(m.kind, Move::Kind::PushOff);
    EXPECT_EQ(m.entryText(), "ds:17,16,03,:13,12,11,:12,11,00,");
    ASSERT_TRUE(parseMoveText("05,06,:12,13,:11,12,", m));
    // A text without a kind prefix is read as a row move, and rankText adds "rm:". Two marbles
    // give 3 + 6 + 1 + 6 + 1 + 6 = 23 characters.
    EXPECT_EQ(m.rankText(), "rm:05,06,:12,13,:11,12,");
    EXPECT_EQ(m.rankText().size(), 23u);
    // Refused because the lists differ in length, two pieces against one starting cell; the next
    // two fail on an unknown kind and on a piece number beyond 28.
    EXPECT_FALSE(parseMoveText("05,06,:12,:11,12,", m));
    EXPECT_FALSE(parseMoveText("xx:05,:12,:11,", m));
    EXPECT_FALSE(parseMoveText("99,:12,:11,", m));
}
