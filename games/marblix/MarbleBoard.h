// The marble board: 77 grid cells in nine rows (odd rows nine cells, even rows
// eight set half a cell right), 61 of them playable, slots 78..89 for ejected
// marbles (78..83 green, 84..89 red). Pieces 1..14 are green, 15..28 red.
//
// Board holds the two tables that every rule reads (whoat: cell -> piece,
// whereis: piece -> cell) and the last slot used per side. Everything derived
// from them (per-piece lists, runs, rows, pushes) is recomputed from scratch by
// analyse() or tally(); nothing is kept incrementally. Moves are records; their texts
// (two-digit numbers each followed by ",", fields split by ":") are made only
// where a user or a file reads them. Std-only.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace marblix {

inline constexpr int kGreen = 1; // side codes
inline constexpr int kRed = 2;
inline constexpr int kCells = 77;
inline constexpr int kPieces = 28;
inline constexpr int kTableSize = 90; // whoat entries 0..89

inline int sideOfPiece(int p) { return p >= 15 ? kRed : kGreen; }
inline int otherSide(int side) { return side == kGreen ? kRed : kGreen; }
inline char pieceColour(int p) { return p < 15 ? 'G' : 'R'; }
inline int firstPiece(int side) { return side == kGreen ? 1 : 15; }

// --- cell lists as texts ---------------------------------------------------

// n as two digits (a minus sign first when negative, "-08") and a comma,
// searched anywhere in the list: the number read from the two characters
// found (0 for a match of "-01,"), or -1 when absent.
int inList(std::string_view list, int n);
// "07," style text of a number list.
std::string cellListText(const int* cells, int count);
// The same list with each cell replaced by its position number; the part
// after the last comma is dropped, so a list without one gives "".
std::string toPosList(std::string_view cellList);
// Inverse of toPosList: position numbers to cells ("" for a bad item is skipped).
std::string toCellList(std::string_view posList);
std::string twoDigits(int n);

// --- fixed geometry ---------------------------------------------------------

bool isPlayable(int cell);  // 3..75 and not one of the 16 hidden cells
int posNumber(int cell);    // 1..61 for a playable cell, else 0
int posCell(int pos);       // the cell of position 1..61, else 0
bool inRing(int ring, int cell); // ring 1 (outer) .. 4, 5 = centre
int ringOf(int cell);            // the ring inRing finds, 0 for a cell in none
bool isCorner(int cell);
// The playable neighbours of a cell in the order the move lists use: the
// border list for the outer ring, else +1, -1, +8, -8, +9, -9.
struct CellSet {
    std::array<std::int8_t, 6> c{};
    int n = 0;
    bool has(int cell) const
    {
        for (int i = 0; i < n; ++i)
            if (c.data()[i] == cell)
                return true;
        return false;
    }
    constexpr void add(int cell) { c.data()[n++] = static_cast<std::int8_t>(cell); }
    std::string text() const;
};
const CellSet& neighbours(int cell);
// b = a + d is the neighbour of a in step d (d one of -9, -8, -1, 1, 8, 9).
bool isNeighbour(int a, int d);

// Fixed list texts, as the debug panel shows them.
extern const char* const kDirections;
extern const char* const kCornerCells;
extern const char* const kOffBoardCells;
extern const char* const kRingText[5]; // Ring1..Ring4, CentreCell

// --- moves --------------------------------------------------------------------

struct Move {
    // A step ("pm"), a row move ("rm"), or a push: one that ejects the front
    // marble ("ds"), one that puts it on the outer ring ("is"), any other ("pu").
    enum class Kind : std::uint8_t { Step, Row, PushOff, PushToRing, Push };
    Kind kind = Kind::Step;
    int n = 0; // marbles moved (pushes: rear pusher first, front pushed last)
    std::array<std::int8_t, 5> pieces{}, cells{}, dests{}; // dest 0: off the board

    bool isPush() const { return kind == Kind::PushOff || kind == Kind::PushToRing || kind == Kind::Push; }
    // "05,06,:12,13,:11,12," (no kind).
    std::string body() const;
    // The text the ranking table and the repeat rule read: "pm:05:12:13",
    // "rm:" + body, or the push kind and ":" + body.
    std::string rankText() const;
    // The push list entry: kind, ":", body. Rows give the body only.
    std::string entryText() const;
    std::string piecesField() const; // "05,06,"
    bool operator==(const Move& o) const = default;
};
const char* kindPrefix(Move::Kind kind); // "ds", "is", "pu", "rm", "pm"

// Parses a body (with or without a two-letter kind in front); false for any
// text that is not three lists of equal length of numbers 0..89.
bool parseMoveText(std::string_view text, Move& out);

// --- board ------------------------------------------------------------------------

struct PieceLists {
    CellSet moves;      // free neighbour cells
    CellSet neighbours; // own colour
    CellSet opps;       // other colour
};

struct Run {
    std::array<std::int8_t, 9> c{};
    int n = 0;
};

// What the evaluation counts on a position (index side - 1 throughout).
struct PositionTally {
    std::array<PieceLists, kPieces + 1> lists{};
    std::array<int, 2> sameColRows{}; // rows of two and three
    std::array<int, 2> ejecting{};    // ejecting ("ds") pushes
    std::array<int, 2> toRing{};      // edge ("is") pushes
    std::array<std::array<bool, kPieces + 1>, 2> ejectable{}; // pieces those "ds" pushes put off
};

// Everything the rules derive from the tables.
struct Analysis : PositionTally {
    std::vector<Run> runs;
};

class Board {
public:
    using CellTable = std::array<std::int16_t, kTableSize>;  // whoat: cell -> piece
    using PlaceTable = std::array<std::int16_t, kPieces + 1>; // whereis: piece -> cell
    using SlotPair = std::array<std::int16_t, 2>;             // [0] green, [1] red

    Board() { clear(); }

    // --- queries ---
    // The range is checked here, so the table is read without a second check.
    int at(int cell) const { return cell >= 0 && cell < kTableSize ? whoat_.data()[cell] : 0; }
    int cellOf(int p) const { return whereis_[static_cast<std::size_t>(p)]; }
    // The raw tables, for the loops that read every cell.
    const CellTable& cells() const { return whoat_; }
    const PlaceTable& places() const { return whereis_; }
    // The slot each side's last ejected marble went to (77 and 83 for none).
    const SlotPair& lastEjectSlots() const { return lastEjectSlot_; }
    bool onBoard(int p) const { return cellOf(p) >= 3 && cellOf(p) <= 75; }
    // "" for cell below 1 or empty, else "G" or "R".
    char colourAt(int cell) const;
    int sideAt(int cell) const { return at(cell) >= 15 ? kRed : kGreen; }
    int countOnBoard(int side) const;
    // Both tables agree and every piece stands on a playable cell or a slot.
    bool consistent() const;

    // --- commands ---
    void clear(); // every whoat and whereis entry 0; slots 77 and 83
    // Places piece p on cell c (old cell emptied).
    void place(int p, int c);
    // Takes piece p off: its cell is emptied when it names p, and p has no cell.
    void lift(int p);
    // Empties `cell` and leaves piece p without a cell, whatever they named.
    void remove(int p, int cell);
    // Pieces 1..kPieces go to cellOf[p] (entry 0 is not read); whoat is
    // rebuilt from them.
    void setPlaces(const std::array<int, kPieces + 1>& cellOf);
    // Both tables as given, unchecked (consistent() tells whether they agree).
    void setTables(const CellTable& whoat, const PlaceTable& whereis);
    void setLastEjectSlots(int green, int red);
    // A side's (0 green, 1 red) last slot moves by `by` (+1 an ejection, -1 one taken back).
    void shiftLastEjectSlot(int side01, int by);

    // Carries a move out on the tables; an ejected marble goes to its side's
    // next slot (the last slot itself is left for the caller to raise).
    void apply(const Move& m);

    bool operator==(const Board& o) const = default;

private:
    void rebuildWhoat();

    CellTable whoat_{};
    PlaceTable whereis_{};
    SlotPair lastEjectSlot_{77, 83};
};

// Per-piece lists and runs (the move lists' first three steps).
void findValidMoves(const Board& b, Analysis& a);
void findRuns(const Board& b, Analysis& a);
// Rows of two and three same-colour marbles, per side, as sorted texts.
std::vector<std::string> sameColRowTexts(const Board& b, const Analysis& a, int side);
// Row moves of one side, in the sorted list's order.
std::vector<Move> rowMoves(const Board& b, const Analysis& a, int side);
// Pushes of one side, in the sorted list's order.
std::vector<Move> pushRows(const Board& b, const Analysis& a, int side);
// The pieces some row move or push of one side moves (the pushed ones too).
std::array<bool, kPieces + 1> movedByRowsAndPushes(const Board& b, const Analysis& a, int side);
// The colour-changing run parts (trace display only).
std::vector<std::string> mixedRuns(const Board& b, const Analysis& a, int minCells);
// The pieces one side's ejecting ("ds") pushes would put off the board.
std::array<bool, kPieces + 1> ejectablePieces(const Board& b, const Analysis& a, int side);
// Counts of ejecting ("ds") and edge ("is") pushes of one side.
void countPushes(const Board& b, const Analysis& a, int side, int& ds, int& is);
// Everything above that the evaluation needs, for the position as it stands.
Analysis analyse(const Board& b);
// The same counts without keeping the runs, for the many trial positions the
// evaluation scores.
PositionTally tally(const Board& b);

// A position's row and push counts line by line (27 lines), so that the
// position after one move is counted again only on the lines it touches.
struct LineCounts {
    std::array<int, 2> rows{}, ejecting{}, toRing{};
    std::array<std::uint32_t, 2> ejectable{}; // bit p for piece p
};
inline constexpr int kLineCount = 27;
using LineTable = std::array<LineCounts, kLineCount>;
LineTable lineCounts(const Board& b);
// tally(trial) for trial = the board `before` was counted on with m applied.
PositionTally tallyAfter(const Board& trial, const LineTable& before, const Move& m);

// The sums the evaluation takes over one side's marbles.
struct SideSums {
    std::int32_t edge = 0;          // per edge marble: 4 with an own neighbour, else 8
    std::int32_t concentration = 0; // (3 x own neighbours)^2 of the marbles off the edge
    std::int32_t ringScore = 0;     // 200, 100, 50, 20, 10 by ring 1..5, 0 off the board
    std::int32_t onEdge = 0;        // marbles on the edge
    std::int32_t blocked = 0;       // marbles with no free and no own neighbour cell
    std::int32_t proximity = 0;     // (3 x opponent neighbours)^2
    bool operator==(const SideSums&) const = default;
};

// What the evaluation reads of a position (index side - 1 throughout).
struct PositionCounts {
    std::array<SideSums, 2> sums{};
    std::array<int, 2> rows{}, ejecting{}, toRing{};
    bool operator==(const PositionCounts&) const = default;
};
PositionCounts positionCounts(const Board& b, const PositionTally& t);

// The counts of the positions one move away from one board, made on two
// bit masks of the marbles on the board's cells. They read who stands where
// from the board's cells, so they serve a board whose tables agree on every
// cell a marble there has lists on (serves()); others are counted with tallyAfter.
using CellBits = unsigned __int128; // bit c: cell c
class TrialCounter {
public:
    static bool serves(const Board& b);
    explicit TrialCounter(const Board& b);

    const PositionCounts& now();
    const PositionCounts& after(const Move& m);
    // Whether, in the position last counted, side's ejecting pushes would put
    // off the marble on `cell`.
    bool ejectable(int side, int cell) const;

private:
    const PositionCounts& count(CellBits green, CellBits red);

    CellBits green_ = 0, red_ = 0;
    PositionCounts counts_{};
    std::array<CellBits, 2> fronts_{};
};

// The order of a sorted list box: blanks and punctuation before digits before
// letters, letters without regard to case.
bool listOrderLess(std::string_view a, std::string_view b);

} // namespace marblix
