/*
 * Builds the fixed tables of a six-sided marble board at compile time and uses them to move
 * marbles, list legal moves and score positions. Board keeps two mirrored tables, whoat_ (cell to
 * marble) and whereis_ (marble to cell). analyse reads a Board into neighbour lists and runs of
 * touching marbles; rows and pushes are generated from those, so an Analysis holds only for the
 * position it was made from. Moves travel as text through the Move writers and parseMoveText. For
 * trial moves, tallyAfter recounts just the changed lines, while TrialCounter gets the same counts
 * from bit masks; the two paths must agree.
 */
#include "games/marblix/MarbleBoard.h"

#include "platform/text.h"

#include <algorithm>
#include <bit>
#include <cctype>
#include <cstdlib>

namespace marblix {

// The steps to a cell's six neighbours in the "dd," form that inList searches: 1 along a row of
// consecutive cells, 8 and 9 along the two slanting directions.
const char* const kDirections = "-01,01,-08,08,-09,09,";
const char* const kCornerCells = "03,07,35,43,71,75,";
const char* const kOffBoardCells = "01,02,08,09,10,17,18,26,52,60,61,68,69,70,76,77,";
// Entry r holds the cells of ring r + 1, from the 24 edge cells in to the single centre cell 39.
// Each cell takes exactly three characters, two digits and a comma, because Geometry steps through
// the text by three.
constexpr const char* const kRingText[5] = {
    "03,11,19,27,35,44,53,62,04,05,06,07,16,25,34,43,51,59,67,75,71,72,73,74,",
    "12,20,28,36,45,54,63,64,65,66,58,50,42,33,24,15,14,13,",
    "21,22,23,32,41,49,57,56,55,46,37,29,",
    "30,31,40,48,47,38,",
    "39,",
};

namespace {

// Only the first n places of list are cells. A corner has three neighbours and leaves the fourth
// place 0, which must not be read as a cell.
struct BorderEntry {
    int cell;
    std::array<int, 4> list;
    int n;
};

// The playable neighbours of each outer-ring cell, in their stored order.
constexpr BorderEntry kBorder[] = {
    {3, {4, 11, 12}, 3},       {4, {3, 5, 12, 13}, 4},    {5, {4, 6, 13, 14}, 4},    {6, {5, 7, 14, 15}, 4},
    {7, {6, 15, 16}, 3},       {16, {7, 15, 24, 25}, 4},  {25, {16, 24, 33, 34}, 4}, {27, {19, 28, 36, 35}, 4},
    {34, {25, 33, 42, 43}, 4}, {43, {34, 42, 51}, 3},     {51, {42, 43, 50, 59}, 4}, {59, {50, 51, 58, 67}, 4},
    {67, {58, 59, 66, 75}, 4}, {75, {66, 67, 74}, 3},     {74, {65, 66, 73, 75}, 4}, {19, {11, 20, 28, 27}, 4},
    {73, {64, 65, 72, 74}, 4}, {72, {63, 64, 71, 73}, 4}, {71, {62, 63, 72}, 3},     {62, {53, 54, 63, 71}, 4},
    {53, {44, 45, 54, 62}, 4}, {44, {35, 36, 45, 53}, 4}, {35, {27, 36, 44}, 3},     {11, {3, 12, 20, 19}, 4},
};

// The same cells as kOffBoardCells, as numbers for the constexpr constructor; a change to one list
// has to be made in the other.
constexpr int kOffBoard[] = {1, 2, 8, 9, 10, 17, 18, 26, 52, 60, 61, 68, 69, 70, 76, 77};

// The tables are indexed by cell number, except cell, which is indexed by position. Ninety entries
// cover the slots up to 89 where ejected marbles lie, so a slot reads as position 0, ring 0 and no
// neighbours.
struct Geometry {
    std::array<std::int8_t, 90> pos{};
    std::array<std::int8_t, 62> cell{};
    std::array<std::uint8_t, 90> ring{}; // 1..5, 0 none
    std::array<CellSet, 90> nb{};
    std::array<bool, 90> border{};
    std::array<bool, 90> corner{};

    // The order of the steps matters: pos and border must be complete before the last loop, which
    // takes each playable cell that is not on the border to be an inner cell.
    constexpr Geometry()
    {
        for (int c : {3, 7, 35, 43, 71, 75})
            corner[static_cast<std::size_t>(c)] = true;
        std::array<bool, 90> off{};
        for (int c : kOffBoard)
            off[static_cast<std::size_t>(c)] = true;
        int j = 0;
        for (int c = 1; c <= kCells; ++c) {
            if (off[static_cast<std::size_t>(c)])
                continue;
            // Positions number the playable cells alone, in rising order: cell 3 is position 1,
            // cell 7 is 5, cell 11 is 6 and cell 75 is 61.
            ++j;
            pos[static_cast<std::size_t>(c)] = static_cast<std::int8_t>(j);
            cell[static_cast<std::size_t>(j)] = static_cast<std::int8_t>(c);
        }
        for (int r = 4; r >= 0; --r) {
            std::string_view t = kRingText[r];
            for (std::size_t i = 0; i + 2 <= t.size(); i += 3)
                ring[static_cast<std::size_t>((t[i] - '0') * 10 + (t[i + 1] - '0'))] = static_cast<std::uint8_t>(r + 1);
        }
        for (const auto& e : kBorder) {
            border[static_cast<std::size_t>(e.cell)] = true;
            for (int i = 0; i < e.n; ++i)
                nb[static_cast<std::size_t>(e.cell)].add(e.list[static_cast<std::size_t>(i)]);
        }
        for (int c = 1; c <= kCells; ++c) {
            if (!pos[static_cast<std::size_t>(c)] || border[static_cast<std::size_t>(c)])
                continue;
            // An inner cell has all six neighbours on the board, so nothing is tested here; cell
            // 39 gets 40, 38, 47, 31, 48 and 30.
            for (int d : {1, -1, 8, -8, 9, -9})
                nb[static_cast<std::size_t>(c)].add(c + d);
        }
    }
};

// Made by the compiler, so no call pays for a first-use check.
constexpr Geometry kGeometry{};

const Geometry& geo() { return kGeometry; }

// Writes a sign if needed and then the last two digits only: 5 gives "05", -8 gives "-08", 123
// gives "23".
void appendTwo(std::string& s, int n)
{
    if (n < 0) {
        s += '-';
        n = -n;
    }
    s += static_cast<char>('0' + (n / 10) % 10);
    s += static_cast<char>('0' + n % 10);
}

// Digits map to 148..157 and letters lie above 300, so ',' (44), '-' (45) and ':' (58) sort before
// both. itemByte depends on this order to compare moves without their texts.
int listOrderKey(unsigned char ch)
{
    if (std::isdigit(ch))
        return 100 + ch;
    if (platform::isAsciiLetter(static_cast<char>(ch)))
        return 300 + static_cast<unsigned char>(platform::asciiLower(static_cast<char>(ch)));
    return ch; // blanks and punctuation first
}

} // namespace

std::string twoDigits(int n)
{
    std::string s;
    appendTwo(s, n);
    return s;
}

// Searches for the number's text with its comma and reads the two characters found back as a
// number. Absence is -1, while a found zero or negative number gives 0, so a caller has to compare
// with -1 rather than test for zero.
int inList(std::string_view list, int n)
{
    std::string key = twoDigits(n) + ",";
    const auto at = list.find(key);
    if (at == std::string_view::npos)
        return -1;
    const char a = list[at], b = list[at + 1];
    if (!std::isdigit(static_cast<unsigned char>(a)) || !std::isdigit(static_cast<unsigned char>(b)))
        return 0; // "-0" reads as 0 and still counts as found
    return (a - '0') * 10 + (b - '0');
}

std::string cellListText(const int* cells, int count)
{
    std::string s;
    for (int i = 0; i < count; ++i) {
        appendTwo(s, cells[i]);
        s += ',';
    }
    return s;
}

namespace {

// An item of a cell or position list, as a history line of a saved game
// holds it; a number beyond an int is no cell or position (0).
int listNumber(std::string_view item)
{
    return platform::leadingNumberInRange<int>(item).value.value_or(0);
}

} // namespace

// Text after the last comma is ignored, and a text without a comma gives an empty result. Items
// keep their places: one that is no playable cell becomes "00,", so "03,09,11," gives "01,00,06,".
std::string toPosList(std::string_view cellList)
{
    std::string out;
    const auto last = cellList.rfind(',');
    if (last == std::string_view::npos)
        return out;
    std::size_t start = 0;
    // As last is the final comma, the find below succeeds whenever start <= last, so comma is
    // never npos inside the loop.
    while (start <= last) {
        const auto comma = cellList.find(',', start);
        appendTwo(out, posNumber(listNumber(cellList.substr(start, comma - start))));
        out += ',';
        start = comma + 1;
    }
    return out;
}

// Undoes toPosList for playable cells: "01,06," gives "03,11,". A number outside 1..61 becomes
// "00,", and the comma rules are the same.
std::string toCellList(std::string_view posList)
{
    std::string out;
    const auto last = posList.rfind(',');
    if (last == std::string_view::npos)
        return out;
    std::size_t start = 0;
    while (start <= last) {
        const auto comma = posList.find(',', start);
        appendTwo(out, posCell(listNumber(posList.substr(start, comma - start))));
        out += ',';
        start = comma + 1;
    }
    return out;
}

bool isPlayable(int cell) { return cell >= 1 && cell <= kCells && geo().pos[static_cast<std::size_t>(cell)] > 0; }
// Zero means "no position" both for a cell outside the table and for an off-board cell inside it,
// so callers need no separate range check.
int posNumber(int cell) { return cell >= 0 && cell < 90 ? geo().pos[static_cast<std::size_t>(cell)] : 0; }
int posCell(int pos) { return pos >= 1 && pos <= 61 ? geo().cell[static_cast<std::size_t>(pos)] : 0; }
// Off-board cells and ejection slots hold ring 0, so asking for ring 1..5 is false for them; the
// push rules rely on this when a destination falls outside the board.
bool inRing(int ring, int cell) { return cell >= 0 && cell < 90 && geo().ring.data()[cell] == ring; }
int ringOf(int cell) { return cell >= 0 && cell < 90 ? geo().ring.data()[cell] : 0; }
bool isCorner(int cell) { return cell >= 0 && cell < 90 && geo().corner.data()[cell]; }
// The reference stays valid for the whole program, since it points into the constant table or at
// the one shared empty set used for cells out of range.
const CellSet& neighbours(int cell)
{
    static const CellSet none;
    return cell >= 0 && cell < 90 ? geo().nb.data()[cell] : none;
}
// Here d is an offset, not a cell. Two playable cells can differ by a valid step and still not
// touch: 34 + 1 is 35, but 34 ends one row and 35 begins another, so the neighbour list has the
// last word.
bool isNeighbour(int a, int d)
{
    const int b = a + d;
    if (!isPlayable(a) || !isPlayable(b))
        return false;
    return neighbours(a).has(b);
}

std::string CellSet::text() const
{
    std::string s;
    for (int i = 0; i < n; ++i) {
        appendTwo(s, c[static_cast<std::size_t>(i)]);
        s += ',';
    }
    return s;
}

// Compares by listOrderKey character by character, and a text that is the start of another comes
// first. Letters differing only in case tie, so neither text is then less than the other.
bool listOrderLess(std::string_view a, std::string_view b)
{
    const std::size_t n = std::min(a.size(), b.size());
    for (std::size_t i = 0; i < n; ++i) {
        const int ka = listOrderKey(static_cast<unsigned char>(a[i]));
        const int kb = listOrderKey(static_cast<unsigned char>(b[i]));
        if (ka != kb)
            return ka < kb;
    }
    return a.size() < b.size();
}

// --- moves -------------------------------------------------------------------

const char* kindPrefix(Move::Kind kind)
{
    // rankText copies exactly two letters from here and parseMoveText reads the same ones back, so
    // the codes must be changed in both places.
    switch (kind) {
    case Move::Kind::PushOff: return "ds";
    case Move::Kind::PushToRing: return "is";
    case Move::Kind::Push: return "pu";
    case Move::Kind::Row: return "rm";
    case Move::Kind::Step: return "pm";
    }
    return "";
}

namespace {

// The body's lists into a buffer of at least 64 characters (four per number
// at most); the end returned.
char* putList(char* out, const std::array<std::int8_t, 5>& list, int n)
{
    for (int i = 0; i < n; ++i) {
        int v = list[static_cast<std::size_t>(i)];
        if (v < 0) {
            *out++ = '-';
            v = -v;
        }
        *out++ = static_cast<char>('0' + (v / 10) % 10);
        *out++ = static_cast<char>('0' + v % 10);
        *out++ = ',';
    }
    return out;
}

// Writes pieces, cells and destinations, with a comma after each number and a colon between lists:
// marbles 5 and 6 going from 12 and 13 to 13 and 14 give "05,06,:12,13,:13,14,". Five marbles need
// at most 3 * 20 + 2 = 62 characters, which sets the size of the callers' buffers. No terminating
// null is written.
char* putBody(char* out, const Move& m)
{
    out = putList(out, m.pieces, m.n);
    *out++ = ':';
    out = putList(out, m.cells, m.n);
    *out++ = ':';
    return putList(out, m.dests, m.n);
}

} // namespace

std::string Move::piecesField() const
{
    char buf[24];
    return std::string(buf, putList(buf, pieces, n));
}

std::string Move::body() const
{
    char buf[72];
    return std::string(buf, putBody(buf, *this));
}

// Gives a text with a prefix for all kinds, unlike entryText. The longest is 3 + 62 = 65
// characters, within the buffer.
std::string Move::rankText() const
{
    char buf[80];
    const char* k = kindPrefix(kind);
    buf[0] = k[0];
    buf[1] = k[1];
    buf[2] = ':';
    char* out = buf + 3;
    if (kind == Kind::Step) {
        // "pm:05:12:13": the three numbers without their commas.
        out = putList(out, pieces, 1);
        // putList returns the place after its final comma, so out[-1] is that comma, turned here
        // into the separator. After the last number the end is moved back by one instead, which
        // drops the comma.
        out[-1] = ':';
        out = putList(out, cells, 1);
        out[-1] = ':';
        out = putList(out, dests, 1) - 1;
        return std::string(buf, out);
    }
    return std::string(buf, putBody(out, *this));
}

// Rows and single steps are written without a prefix; parseMoveText tells them apart again by the
// number of marbles.
std::string Move::entryText() const
{
    if (isPush())
        return std::string(kindPrefix(kind)) + ":" + body();
    return body();
}

// Reads the texts that entryText, body and rankText write. out is assigned only at the very end,
// so a rejected text leaves the caller's move unchanged.
bool parseMoveText(std::string_view text, Move& out)
{
    Move m;
    // A third character ':' alone does not prove a prefix: "05:12:13" has one too. The letter test
    // on the first character sends such a text to the branch without a prefix.
    if (text.size() > 3 && text[2] == ':' && platform::isAsciiLetter(text[0])) {
        const std::string_view k = text.substr(0, 2);
        if (k == "ds")
            m.kind = Move::Kind::PushOff;
        else if (k == "is")
            m.kind = Move::Kind::PushToRing;
        else if (k == "pu")
            m.kind = Move::Kind::Push;
        else if (k == "rm")
            m.kind = Move::Kind::Row;
        else if (k == "pm")
            m.kind = Move::Kind::Step;
        else
            return false;
        text.remove_prefix(3);
    } else {
        m.kind = Move::Kind::Row;
    }
    std::array<std::vector<int>, 3> parts;
    int field = 0;
    std::size_t start = 0;
    // Runs one index past the end so that the last item, which may have no separator after it, is
    // still taken.
    for (std::size_t i = 0; i <= text.size(); ++i) {
        if (i < text.size() && text[i] != ':' && text[i] != ',')
            continue;
        const std::string_view item = text.substr(start, i - start);
        const bool end = i == text.size();
        // Empty items are skipped, which lets the comma before each ':' and at the end of the text
        // pass. Items of more than two characters or with a non-digit, a minus sign included,
        // reject the text.
        if (!item.empty()) {
            if (item.size() > 2 || !std::all_of(item.begin(), item.end(), [](char c) { return std::isdigit(static_cast<unsigned char>(c)); }))
                return false;
            parts[static_cast<std::size_t>(field)].push_back(std::atoi(std::string(item).c_str()));
        }
        // A ':' moves on to the next list. A third one fails here, before field could index past
        // the three parts.
        if (!end && text[i] == ':' && ++field > 2)
            return false;
        start = i + 1;
    }
    const std::size_t n = parts[0].size();
    // Exactly two colons and three lists of equal length, one to five numbers each, are required;
    // this also keeps the copy below within Move's arrays of five.
    if (field != 2 || n == 0 || n > 5 || parts[1].size() != n || parts[2].size() != n)
        return false;
    m.n = static_cast<int>(n);
    for (std::size_t i = 0; i < n; ++i) {
        // Destinations may be 0, the mark of a marble pushed off, and may reach 89, the last
        // ejection slot. The limits also make the narrowing to int8_t lossless.
        if (parts[0][i] < 1 || parts[0][i] > kPieces || parts[1][i] > 89 || parts[2][i] > 89)
            return false;
        m.pieces[i] = static_cast<std::int8_t>(parts[0][i]);
        m.cells[i] = static_cast<std::int8_t>(parts[1][i]);
        m.dests[i] = static_cast<std::int8_t>(parts[2][i]);
    }
    if (m.kind == Move::Kind::Row && n == 1)
        m.kind = Move::Kind::Step;
    out = m;
    return true;
}

// --- board -------------------------------------------------------------------

void Board::clear()
{
    whoat_.fill(0);
    whereis_.fill(0);
    // Each side's last used slot, set one before its first: apply adds 1, so the first green
    // marble ejected goes to 78 and the first red one to 84.
    lastEjectSlot_ = {77, 83};
}

// Lifting first empties the marble's old cell, so it never stands in two cells of whoat_. With c
// outside 1..kTableSize - 1 only whereis_ is written, and the marble then has no entry in whoat_.
void Board::place(int p, int c)
{
    lift(p);
    whereis_[static_cast<std::size_t>(p)] = static_cast<std::int16_t>(c);
    if (c > 0 && c < kTableSize)
        whoat_[static_cast<std::size_t>(c)] = static_cast<std::int16_t>(p);
}

void Board::lift(int p)
{
    const int o = whereis_[static_cast<std::size_t>(p)];
    // The cell is cleared only if it still names p. Another marble may have been put there since,
    // and its entry must survive.
    if (o > 0 && o < kTableSize && whoat_[static_cast<std::size_t>(o)] == p)
        whoat_[static_cast<std::size_t>(o)] = 0;
    whereis_[static_cast<std::size_t>(p)] = 0;
}

// Unlike lift, this clears the given cell whatever it holds and checks no range, so cell must be a
// valid index and should be the one p stands in.
void Board::remove(int p, int cell)
{
    whoat_[static_cast<std::size_t>(cell)] = 0;
    whereis_[static_cast<std::size_t>(p)] = 0;
}

// Entry 0 of cellOf is not used, as marbles are numbered from 1. whoat_ is derived afterwards, so
// the caller supplies only one of the two tables.
void Board::setPlaces(const std::array<int, kPieces + 1>& cellOf)
{
    for (int p = 1; p <= kPieces; ++p)
        whereis_[static_cast<std::size_t>(p)] = static_cast<std::int16_t>(cellOf[static_cast<std::size_t>(p)]);
    rebuildWhoat();
}

// Takes both tables as given, without deriving one from the other; consistent tells whether they
// match.
void Board::setTables(const CellTable& whoat, const PlaceTable& whereis)
{
    whoat_ = whoat;
    whereis_ = whereis;
}

void Board::setLastEjectSlots(int green, int red)
{
    lastEjectSlot_ = {static_cast<std::int16_t>(green), static_cast<std::int16_t>(red)};
}

// side01 is 0 for green and 1 for red, one less than the side numbers used for counting. apply
// reads the slot but never advances it, so a second ejection from the same side needs this shift
// first, or it lands in the same slot.
void Board::shiftLastEjectSlot(int side01, int by)
{
    lastEjectSlot_[static_cast<std::size_t>(side01)] =
        static_cast<std::int16_t>(lastEjectSlot_[static_cast<std::size_t>(side01)] + by);
}

// If two marbles claim one cell, the higher number ends up in whoat_, and consistent then fails on
// the lower one.
void Board::rebuildWhoat()
{
    whoat_.fill(0);
    for (int p = 1; p <= kPieces; ++p) {
        const int c = whereis_[static_cast<std::size_t>(p)];
        if (c > 0 && c < kTableSize)
            whoat_[static_cast<std::size_t>(c)] = static_cast<std::int16_t>(p);
    }
}

// An empty cell, or a cell below 1, gives the null character rather than a colour letter.
char Board::colourAt(int cell) const
{
    const int p = at(cell);
    if (cell < 1 || p == 0)
        return 0;
    return pieceColour(p);
}

int Board::countOnBoard(int side) const
{
    int n = 0;
    for (int p = firstPiece(side); p < firstPiece(side) + 14; ++p)
        n += onBoard(p) ? 1 : 0;
    return n;
}

// The move is not checked. All cells are emptied before any marble is put down, because in a line
// move each marble enters the cell the next one leaves: going from 12, 13 to 13, 14 in a single
// pass, emptying 13 for the second marble would erase the first.
void Board::apply(const Move& m)
{
    for (int i = 0; i < m.n; ++i)
        whoat_[static_cast<std::size_t>(m.cells[static_cast<std::size_t>(i)])] = 0;
    for (int i = 0; i < m.n; ++i) {
        const int p = m.pieces[static_cast<std::size_t>(i)];
        int d = m.dests[static_cast<std::size_t>(i)];
        // Destination 0 on the last marble marks an ejection. The front marble of a push is stored
        // last, so p is the one pushed off and its number picks its own side's slot.
        if (d == 0 && i == m.n - 1)
            d = lastEjectSlot_[p >= 15 ? 1 : 0] + 1;
        if (d > 0 && d < kTableSize)
            whoat_[static_cast<std::size_t>(d)] = static_cast<std::int16_t>(p);
        whereis_[static_cast<std::size_t>(p)] = static_cast<std::int16_t>(d);
    }
}

// Checks both directions: each marble stands on a playable cell or in a slot 78..89 that names it,
// and each entry of whoat_ is matched by its marble. A marble that has been lifted, at cell 0,
// makes the board inconsistent.
bool Board::consistent() const
{
    int counted = 0;
    for (int p = 1; p <= kPieces; ++p) {
        const int c = cellOf(p);
        if (!(isPlayable(c) || (c >= 78 && c <= 89)) || at(c) != p)
            return false;
    }
    for (int c = 0; c < kTableSize; ++c) {
        const int p = whoat_[static_cast<std::size_t>(c)];
        if (p == 0)
            continue;
        if (p < 1 || p > kPieces || cellOf(p) != c)
            return false;
        ++counted;
    }
    return counted == kPieces;
}

// --- derived lists -------------------------------------------------------------

namespace {

// Sorts each marble's neighbour cells into free, own and opposing ones. The lists hold cells, not
// marble numbers, and keep the order of the neighbour table.
void fillLists(const Board& b, std::array<PieceLists, kPieces + 1>& lists)
{
    for (int p = 1; p <= kPieces; ++p) {
        PieceLists& l = lists.data()[p];
        // Cleared before the range test, so a marble off the board ends with empty lists even when
        // the Analysis is reused from an earlier position.
        l = PieceLists{};
        const int c = b.cellOf(p);
        if (c > 76 || c < 1)
            continue;
        // Neighbour cells are playable, so the table is read directly.
        const std::int16_t* whoat = b.cells().data();
        const bool mineRed = p >= 15;
        const CellSet& nb = neighbours(c);
        for (int i = 0; i < nb.n; ++i) {
            const int n = nb.c.data()[i];
            const int q = whoat[n];
            if (q == 0)
                l.moves.add(n);
            else if ((q >= 15) == mineRed)
                l.neighbours.add(n);
            else
                l.opps.add(n);
        }
    }
}

} // namespace

void findValidMoves(const Board& b, Analysis& a) { fillLists(b, a.lists); }

namespace {

// A group of count parallel lines; the first runs from start to end, and each further one shifts
// both ends. {3, 35, 8, 5, 1, 9} gives 3..35, 4..44, 5..53, 6..62 and 7..71, all in steps of 8.
struct LineSpec {
    int start, end, step, count, shiftStart, shiftEnd;
};
constexpr LineSpec kLines[] = {
    {3, 35, 8, 5, 1, 9},   {16, 72, 8, 4, 9, 1},  {35, 71, 9, 5, -8, 1},
    {4, 67, 9, 4, 1, -8},  {71, 75, 1, 5, -9, -8}, {27, 34, 1, 4, -8, -9},
};

// Calls f(run) for each run of two or more marbles on one line.
template <class F>
void scanLine(const Board& b, int start, int end, int step, F& f)
{
    // Lines lie on the board, so the table is read directly.
    const std::int16_t* whoat = b.cells().data();
    Run cur;
    // Ends the current run at a gap or at the end of the line. A single marble is dropped, as it
    // makes neither a row nor a push.
    auto flush = [&] {
        if (cur.n >= 2)
            f(static_cast<const Run&>(cur));
        cur.n = 0;
    };
    for (int c = start; c <= end; c += step) {
        if (whoat[c] != 0)
            cur.c.data()[cur.n++] = static_cast<std::int8_t>(c);
        else
            flush();
    }
    // A run that reaches the last cell meets no gap, so it has to be handed over here.
    flush();
}

struct LineRange {
    int start = 0, end = 0, step = 0;
};

constexpr std::array<LineRange, kLineCount> makeLineRanges()
{
    std::array<LineRange, kLineCount> out{};
    std::size_t k = 0;
    for (const LineSpec& l : kLines) {
        int s = l.start, e = l.end;
        for (int i = 0; i < l.count; ++i) {
            out[k++] = {s, e, l.step};
            s += l.shiftStart;
            e += l.shiftEnd;
        }
    }
    // The table is built as a constant, so reaching this throw stops compilation instead of
    // failing at run time.
    if (k != kLineCount)
        throw "line count";
    return out;
}
constexpr std::array<LineRange, kLineCount> kLineRanges = makeLineRanges();

// The lines whose counts a cell's content can change: the lines through it,
// and those it lies just beyond (a push's destination past a line's end).
struct CellLines {
    std::array<std::array<std::int8_t, 8>, kTableSize> line{};
    std::array<int, kTableSize> n{};
    constexpr CellLines()
    {
        auto add = [&](int cell, int index) {
            if (cell < 0 || cell >= kTableSize)
                return;
            auto& count = n[static_cast<std::size_t>(cell)];
            // Also evaluated at compile time: a cell with more than eight lines breaks the build
            // rather than overrunning its row.
            if (count == 8)
                throw "too many lines";
            line[static_cast<std::size_t>(cell)][static_cast<std::size_t>(count++)] = static_cast<std::int8_t>(index);
        };
        for (int k = 0; k < kLineCount; ++k) {
            const LineRange& l = kLineRanges[static_cast<std::size_t>(k)];
            for (int c = l.start; c <= l.end; c += l.step)
                add(c, k);
            add(l.start - l.step, k);
            add(l.end + l.step, k);
        }
    }
};
constexpr CellLines kCellLines{};

// Calls f(run) for every run of the board, line by line in the order findRuns lists them.
template <class F>
void forEachRun(const Board& b, F&& f)
{
    for (const LineRange& l : kLineRanges)
        scanLine(b, l.start, l.end, l.step, f);
}

// Calls f(move) for each push of `side` the run holds, in generation order.
template <class F>
void forEachPushInRun(const Board& b, const Run& run, int side, F&& f)
{
    const char own = side == kGreen ? 'G' : 'R';
    const char opp = side == kGreen ? 'R' : 'G';
    auto add = [&](const int* cells, int n) { // cells rear .. front (q last)
        // q is the opposing marble in front and r the one behind it, so 2 * q - r is one step
        // further along the line. With 39, 40 pushing 41, the destination is 2 * 41 - 40 = 42.
        const int q = cells[n - 1], r = cells[n - 2];
        int dest = 2 * q - r;
        Move::Kind kind;
        // A corner in front ends the line in the push's direction. An edge marble pushed from an
        // inner cell also leaves the board, while one pushed along the edge does not and falls
        // through to the next case. Destination 0 is what apply recognises as an ejection.
        if (isCorner(q)) {
            kind = Move::Kind::PushOff;
            dest = 0;
        } else if (inRing(1, q) && !inRing(1, r)) {
            kind = Move::Kind::PushOff;
            dest = 0;
        } else if (inRing(1, dest)) {
            // No occupancy test is needed here: q ends its run, so the next cell on the line is
            // empty. For example 40, 41 pushing 42 sends it to edge cell 43.
            kind = Move::Kind::PushToRing;
        } else if (b.at(dest) != 0) {
            return;
        } else {
            kind = Move::Kind::Push;
        }
        Move m;
        m.kind = kind;
        m.n = n;
        for (int i = 0; i < n; ++i) {
            m.cells[static_cast<std::size_t>(i)] = static_cast<std::int8_t>(cells[i]);
            m.pieces[static_cast<std::size_t>(i)] = static_cast<std::int8_t>(b.at(cells[i]));
            // Each marble moves into the cell of the one ahead, and only the front marble takes
            // dest.
            m.dests[static_cast<std::size_t>(i)] = static_cast<std::int8_t>(i + 1 < n ? cells[i + 1] : dest);
        }
        f(m);
    };
    if (run.n < 3)
        return;
    // Every cell of a run holds a marble.
    const std::int16_t* whoat = b.cells().data();
    auto col = [&](int i) { return pieceColour(whoat[run.c.data()[i]]); };
    auto cell = [&](int i) { return static_cast<int>(run.c.data()[i]); };
    const int k = run.n - 1;
    // The opposing marble must be the very end of the run, so that nothing stands behind it. Two
    // own marbles push one here, at the low end; the cells are given in reverse so that the pushed
    // marble still comes last.
    if (col(0) == opp && col(1) == own && col(2) == own) {
        const int cells[3] = {cell(2), cell(1), cell(0)};
        add(cells, 3);
    }
    if (col(k) == opp && col(k - 1) == own && col(k - 2) == own) {
        const int cells[3] = {cell(k - 2), cell(k - 1), cell(k)};
        add(cells, 3);
    }
    // Three own marbles push two. Such a push needs five marbles in one run; the shorter pattern
    // cannot match at the same end, as it wants an own marble second.
    if (run.n >= 5) {
        if (col(0) == opp && col(1) == opp && col(2) == own && col(3) == own && col(4) == own) {
            const int cells[5] = {cell(4), cell(3), cell(2), cell(1), cell(0)};
            add(cells, 5);
        }
        if (col(k) == opp && col(k - 1) == opp && col(k - 2) == own && col(k - 3) == own && col(k - 4) == own) {
            const int cells[5] = {cell(k - 4), cell(k - 3), cell(k - 2), cell(k - 1), cell(k)};
            add(cells, 5);
        }
    }
}

// Works from a.runs, so findRuns must have been called for this same board.
template <class F>
void forEachPush(const Board& b, const Analysis& a, int side, F&& f)
{
    for (const Run& run : a.runs)
        forEachPushInRun(b, run, side, f);
}

// Calls f(side, first, length) for every row of two and three same-colour
// marbles the run holds.
template <class F>
void forEachRowInRun(const Board& b, const Run& run, F&& f)
{
    const std::int16_t* whoat = b.cells().data();
    auto sideAt = [&](int i) { return whoat[run.c.data()[i]] >= 15 ? kRed : kGreen; };
    int i = 0;
    while (i < run.n) {
        const int side = sideAt(i);
        int j = i;
        while (j + 1 < run.n && sideAt(j + 1) == side)
            ++j;
        const int k = j - i + 1;
        // A stretch of k marbles gives k - 1 pairs and k - 2 triples, each pair directly followed
        // by the triple with the same start: four marbles give three pairs and two triples. The
        // pointer passed points into the run and is good only during the call.
        for (int s = 0; s + 1 < k; ++s) {
            f(side, &run.c[static_cast<std::size_t>(i + s)], 2);
            if (s + 2 < k)
                f(side, &run.c[static_cast<std::size_t>(i + s)], 3);
        }
        i = j + 1;
    }
}

template <class F>
void forEachRow(const Board& b, const Analysis& a, F&& f)
{
    for (const Run& run : a.runs)
        forEachRowInRun(b, run, f);
}

// Adds one run's rows and both sides' pushes to the counts.
void tallyRun(const Board& b, const Run& run, LineCounts& t)
{
    forEachRowInRun(b, run, [&](int s, const std::int8_t*, int) { ++t.rows[static_cast<std::size_t>(s - 1)]; });
    for (int side : {kGreen, kRed}) {
        const auto i = static_cast<std::size_t>(side - 1);
        forEachPushInRun(b, run, side, [&](const Move& m) {
            if (m.kind == Move::Kind::PushOff) {
                ++t.ejecting[i];
                const int front = m.pieces[static_cast<std::size_t>(m.n - 1)];
                // Marbles are numbered up to 28, so one bit per marble fits the 32-bit mask.
                if (front >= 0 && front <= kPieces)
                    t.ejectable[i] |= std::uint32_t{1} << front;
            } else if (m.kind == Move::Kind::PushToRing) {
                ++t.toRing[i];
            }
        });
    }
}

// Counts add up over the lines, but the ejectable masks are joined: a marble that can be put off
// along two lines is two pushes and still one marble.
void addCounts(LineCounts& to, const LineCounts& c)
{
    for (std::size_t i = 0; i < 2; ++i) {
        to.rows[i] += c.rows[i];
        to.ejecting[i] += c.ejecting[i];
        to.toRing[i] += c.toRing[i];
        to.ejectable[i] |= c.ejectable[i];
    }
}

void setCounts(PositionTally& t, const LineCounts& c)
{
    for (std::size_t i = 0; i < 2; ++i) {
        t.sameColRows[i] = c.rows[i];
        t.ejecting[i] = c.ejecting[i];
        t.toRing[i] = c.toRing[i];
        for (int p = 0; p <= kPieces; ++p)
            t.ejectable[i][static_cast<std::size_t>(p)] = (c.ejectable[i] >> p & 1U) != 0;
    }
}

LineCounts countLine(const Board& b, int index)
{
    LineCounts out;
    const LineRange& l = kLineRanges[static_cast<std::size_t>(index)];
    auto f = [&](const Run& run) { tallyRun(b, run, out); };
    scanLine(b, l.start, l.end, l.step, f);
    return out;
}

// The free neighbours in the marble's list already rule out cells across a row break or off the
// board, so the range test alone would not be enough. The lists must belong to board b.
bool canStep(const Board& b, const Analysis& a, int piece, int cell)
{
    return cell >= 3 && cell <= 75 && b.at(cell) == 0 && a.lists[static_cast<std::size_t>(piece)].moves.has(cell);
}

// A number as its item sorts in a list text: "-dd," items first, then the
// list's ":" end (kListEnd), then "dd," items; the digits are the last two.
constexpr std::uint8_t kListEnd = 100;
// Gives -9 the value 9, 5 the value 106 and 12 the value 113. No number can give 100, so kListEnd
// stays distinct, above the negatives and below the rest.
std::uint8_t itemByte(int v) { return static_cast<std::uint8_t>(v < 0 ? (-v) % 100 : 101 + v % 100); }

// The sorted lists' order of two moves' texts without making them: a push's
// kind first ("ds" < "is" < "pu"), then the body list by list, number by number.

bool bodyLess(const Move& a, const Move& b)
{
    auto rank = [](Move::Kind k) { return k == Move::Kind::PushOff ? 0 : k == Move::Kind::PushToRing ? 1 : 2; };
    if (rank(a.kind) != rank(b.kind))
        return rank(a.kind) < rank(b.kind);
    for (const auto list : {&Move::pieces, &Move::cells, &Move::dests}) {
        const std::int8_t* x = (a.*list).data();
        const std::int8_t* y = (b.*list).data();
        for (int i = 0;; ++i) {
            const int kx = i < a.n ? itemByte(x[i]) : kListEnd, ky = i < b.n ? itemByte(y[i]) : kListEnd;
            if (kx != ky)
                return kx < ky;
            // Equal bytes mean both lists go on or both have ended, since no number equals
            // kListEnd. Testing a.n is therefore enough to stop for both.
            if (i >= a.n)
                break;
        }
    }
    return false;
}

// Sorts moves of one kind family into the list's order, as a stable sort of
// their texts does.
void sortMoves(std::vector<Move>& moves) { std::stable_sort(moves.begin(), moves.end(), bodyLess); }

} // namespace

void findRuns(const Board& b, Analysis& a)
{
    a.runs.clear();
    a.runs.reserve(48); // room for the runs of a crowded board, made once
    forEachRun(b, [&](const Run& r) { a.runs.push_back(r); });
}

// The third cell is read only for a row of three, as a pair's pointer may lie at the end of the
// run.
std::vector<std::string> sameColRowTexts(const Board& b, const Analysis& a, int side)
{
    std::vector<std::string> out;
    forEachRow(b, a, [&](int s, const std::int8_t* c, int n) {
        if (s != side)
            return;
        const int cells[3] = {c[0], c[1], n > 2 ? c[2] : 0};
        out.push_back(cellListText(cells, n));
    });
    std::sort(out.begin(), out.end(), [](const std::string& x, const std::string& y) { return listOrderLess(x, y); });
    return out;
}

namespace {

// Calls f(move) for each move of one row (cells in line order), in the
// order of its destinations: offsets -9, -8, -1, 1, 8, 9, two of them along
// the row (only its end marble needs a free cell) and four sideways.
template <class F>
void forEachMoveOfRow(const Board& b, const Analysis& a, const std::int8_t* row, int m, F&& f)
{
    // The row's cells rise along its line, so the difference of the first two is the line's step
    // 1, 8 or 9, and row[0] is the low end.
    const int d = std::abs(row[1] - row[0]);
    for (const int o : {-9, -8, -1, 1, 8, 9}) {
        bool ok = true;
        // Moving along the line, the other marbles enter cells their own row leaves, so just the
        // leading cell must be free. The row 39, 40 needs only 41 to go by 1, but both 47 and 48
        // to go by 8.
        if (o == -d) {
            ok = canStep(b, a, b.at(row[0]), row[0] - d);
        } else if (o == d) {
            ok = canStep(b, a, b.at(row[m - 1]), row[m - 1] + d);
        } else {
            for (int i = 0; i < m && ok; ++i)
                ok = canStep(b, a, b.at(row[i]), row[i] + o);
        }
        if (!ok)
            continue;
        Move mv;
        mv.kind = Move::Kind::Row;
        mv.n = m;
        for (int i = 0; i < m; ++i) {
            const int c = row[i];
            mv.cells[static_cast<std::size_t>(i)] = static_cast<std::int8_t>(c);
            mv.pieces[static_cast<std::size_t>(i)] = static_cast<std::int8_t>(b.at(c));
            mv.dests[static_cast<std::size_t>(i)] = static_cast<std::int8_t>(c + o);
        }
        f(static_cast<const Move&>(mv));
    }
}

// Calls f(move) for every row move of `side`, row by row as the lines hold them.
template <class F>
void forEachRowMove(const Board& b, const Analysis& a, int side, F&& f)
{
    forEachRow(b, a, [&](int s, const std::int8_t* row, int m) {
        if (s == side)
            forEachMoveOfRow(b, a, row, m, f);
    });
}

} // namespace

std::vector<Move> rowMoves(const Board& b, const Analysis& a, int side)
{
    // A row's moves share its pieces and cells, the first two lists of their
    // texts, and differ in the destinations, which the row lists in order.
    // So the rows are sorted by pieces then cells, as bytes (a row of two
    // ends each list a number early, an end sorting before any number; rows
    // of equal length line up), their place last, and their moves follow.
    struct Row {
        std::uint64_t key = 0;
        std::array<std::int8_t, 3> cell{};
        int n = 0;
    };
    std::vector<Row> rows;
    forEachRow(b, a, [&](int s, const std::int8_t* c, int n) {
        if (s != side)
            return;
        Row r;
        r.n = n;
        for (int i = 0; i < n; ++i)
            r.cell[static_cast<std::size_t>(i)] = c[i];
        // Six bytes hold the three pieces and then the three cells. Marbles 5, 6 on 12, 13 give
        // 106, 107, 100, 113, 114, 100, which puts the pair before a triple starting with the same
        // two marbles.
        const std::uint8_t bytes[6] = {itemByte(static_cast<std::int8_t>(b.at(c[0]))),
                                       itemByte(static_cast<std::int8_t>(b.at(c[1]))),
                                       n > 2 ? itemByte(static_cast<std::int8_t>(b.at(c[2]))) : kListEnd,
                                       itemByte(c[0]),
                                       itemByte(c[1]),
                                       n > 2 ? itemByte(c[2]) : kListEnd};
        for (const std::uint8_t x : bytes)
            r.key = r.key << 8 | x;
        // The row's index fills the low 16 bits of the 64-bit key, so equal texts would keep their
        // generation order although std::sort is not stable.
        r.key = r.key << 16 | rows.size();
        rows.push_back(r);
    });
    std::sort(rows.begin(), rows.end(), [](const Row& x, const Row& y) { return x.key < y.key; });
    std::vector<Move> moves;
    for (const Row& r : rows)
        forEachMoveOfRow(b, a, r.cell.data(), r.n, [&](const Move& m) { moves.push_back(m); });
    return moves;
}

std::vector<Move> pushRows(const Board& b, const Analysis& a, int side)
{
    std::vector<Move> out;
    forEachPush(b, a, side, [&](const Move& m) { out.push_back(m); });
    sortMoves(out);
    return out;
}

// Marks all marbles of each move, so pushes also mark the opposing marbles they shift, not just
// the marbles of side.
std::array<bool, kPieces + 1> movedByRowsAndPushes(const Board& b, const Analysis& a, int side)
{
    std::array<bool, kPieces + 1> out{};
    auto mark = [&](const Move& m) {
        for (int i = 0; i < m.n; ++i)
            out[static_cast<std::size_t>(m.pieces[static_cast<std::size_t>(i)])] = true;
    };
    forEachRowMove(b, a, side, mark);
    forEachPush(b, a, side, mark);
    return out;
}

// For each run with both colours, reads from either end the first stretch of one colour and the
// stretch of the other that follows, as one cell list. With green on 37, 38, red on 39, 40 and
// green on 41 this gives "37,38,39,40," and "41,40,39,".
std::vector<std::string> mixedRuns(const Board& b, const Analysis& a, int minCells)
{
    std::vector<std::string> out;
    for (const Run& run : a.runs) {
        auto side = [&](int i) { return b.sideAt(run.c.data()[i]); };
        bool change = false;
        for (int i = 1; i < run.n; ++i)
            change = change || side(i) != side(0);
        if (!change)
            continue;
        auto collect = [&](int from, int step) {
            std::string t;
            const int x = side(from);
            int i = from;
            int count = 0;
            while (i >= 0 && i < run.n && side(i) == x) {
                t += twoDigits(run.c[static_cast<std::size_t>(i)]) + ",";
                ++count;
                i += step;
            }
            while (i >= 0 && i < run.n && side(i) != x) {
                t += twoDigits(run.c[static_cast<std::size_t>(i)]) + ",";
                ++count;
                i += step;
            }
            // minCells applies to the two stretches together, and each end is judged on its own,
            // so a run can add two texts, one or none.
            if (count >= minCells)
                out.push_back(t);
        };
        collect(0, 1);
        collect(run.n - 1, -1);
    }
    return out;
}

// The push and row functions need both parts: canStep reads the lists, and the generators read the
// runs. The totals are then taken from the stored runs without scanning the board again.
Analysis analyse(const Board& b)
{
    Analysis a;
    findValidMoves(b, a);
    findRuns(b, a);
    LineCounts total;
    for (const Run& run : a.runs)
        tallyRun(b, run, total);
    setCounts(a, total);
    return a;
}

// Gives the same lists and counts as analyse but does not keep the runs, so the result cannot be
// used to generate moves.
PositionTally tally(const Board& b)
{
    PositionTally t;
    fillLists(b, t.lists);
    LineCounts total;
    forEachRun(b, [&](const Run& run) { tallyRun(b, run, total); });
    setCounts(t, total);
    return t;
}

LineTable lineCounts(const Board& b)
{
    LineTable out;
    for (int k = 0; k < kLineCount; ++k)
        out[static_cast<std::size_t>(k)] = countLine(b, k);
    return out;
}

// trial is the board with m already applied, and before holds the lineCounts of the board without
// it. Only lines that a changed cell can affect are counted again; mixing in counts of another
// position would give wrong totals with no sign of it.
PositionTally tallyAfter(const Board& trial, const LineTable& before, const Move& m)
{
    std::array<bool, kLineCount> touched{};
    auto touch = [&](int cell) {
        if (cell < 0 || cell >= kTableSize)
            return;
        const auto c = static_cast<std::size_t>(cell);
        for (int k = 0; k < kCellLines.n[c]; ++k)
            touched[static_cast<std::size_t>(kCellLines.line[c][static_cast<std::size_t>(k)])] = true;
    };
    // An ejected marble's slot can lie just beyond a line too.
    for (int i = 0; i < m.n; ++i) {
        // Both ends of each marble's way count: the cell it left can split a run, and the one it
        // entered can join two.
        touch(m.cells[static_cast<std::size_t>(i)]);
        touch(m.dests[static_cast<std::size_t>(i)]);
        const int p = m.pieces[static_cast<std::size_t>(i)];
        if (p >= 1 && p <= kPieces)
            touch(trial.cellOf(p));
    }
    PositionTally t;
    // The neighbour lists are rebuilt for all marbles; only the line counts are carried over.
    fillLists(trial, t.lists);
    LineCounts total;
    for (int k = 0; k < kLineCount; ++k) {
        const auto i = static_cast<std::size_t>(k);
        addCounts(total, touched[i] ? countLine(trial, k) : before[i]);
    }
    setCounts(t, total);
    return t;
}

// Needs the runs in a. The front marble is the last in a push, so the marks are on the opponent's
// marbles, not on those of side.
std::array<bool, kPieces + 1> ejectablePieces(const Board& b, const Analysis& a, int side)
{
    std::array<bool, kPieces + 1> out{};
    forEachPush(b, a, side, [&](const Move& m) {
        const int front = m.pieces[static_cast<std::size_t>(m.n - 1)];
        if (m.kind == Move::Kind::PushOff && front >= 0 && front <= kPieces)
            out[static_cast<std::size_t>(front)] = true;
    });
    return out;
}

// Push counts without building texts, for the evaluation.
void countPushes(const Board& b, const Analysis& a, int side, int& ds, int& is)
{
    ds = is = 0;
    forEachPush(b, a, side, [&](const Move& m) {
        if (m.kind == Move::Kind::PushOff)
            ++ds;
        else if (m.kind == Move::Kind::PushToRing)
            ++is;
    });
}

// --- trial positions -------------------------------------------------------------

namespace {

// Indexed by ringOf, whose 0 for a marble off the board scores nothing. sideSums repeats these
// values in its ring sum, so the two must change together.
constexpr int kRingScore[6] = {0, 200, 100, 50, 20, 10};

// The masks the bit counts read, bit c for cell c.
struct BitTables {
    // Per line direction (steps 1, 8, 9): the cells with a next and with a
    // previous cell on their line, and per cell the push with that cell in
    // front and the next (fwd) or previous (back) cell behind it: ejecting
    // ("ds") or ending on the edge ("is").
    std::array<CellBits, 3> next{}, prev{}, offFwd{}, ringFwd{}, offBack{}, ringBack{};
    CellBits playable = 0, edge = 0;
    std::array<CellBits, 6> ring{}; // [1..5]
    std::array<CellBits, 128> bit{}; // the cell's bit for cells 1..76 (the ones with lists), else 0

    static constexpr int dirOf(int step) { return step == 1 ? 0 : step == 8 ? 1 : 2; }

    constexpr BitTables()
    {
        auto one = [](int c) { return CellBits{1} << c; };
        auto ring1 = [](int c) { return c >= 0 && c < 90 && kGeometry.ring[static_cast<std::size_t>(c)] == 1; };
        for (int c = 1; c <= 76; ++c) {
            bit[static_cast<std::size_t>(c)] = one(c);
            const int r = kGeometry.ring[static_cast<std::size_t>(c)];
            ring[static_cast<std::size_t>(r)] |= one(c);
            if (kGeometry.pos[static_cast<std::size_t>(c)] > 0)
                playable |= one(c);
        }
        edge = ring[1];
        for (const LineRange& l : kLineRanges) {
            const auto d = static_cast<std::size_t>(dirOf(l.step));
            // As forEachPushInRun classes a push by its front q and the marble behind it.
            auto kind = [&](int q, int rear, CellBits& off, CellBits& toRing) {
                // offFwd and ringFwd are filled with the next cell as rear, a push towards lower
                // cells; offBack and ringBack with the previous one, a push towards higher cells.
                // A plain push sets no bit, as it is not counted.
                if (kGeometry.corner[static_cast<std::size_t>(q)] || (ring1(q) && !ring1(rear)))
                    off |= one(q);
                else if (ring1(2 * q - rear))
                    toRing |= one(q);
            };
            for (int c = l.start; c <= l.end; c += l.step) {
                if (c != l.end) {
                    next[d] |= one(c);
                    kind(c, c + l.step, offFwd[d], ringFwd[d]);
                }
                if (c != l.start) {
                    prev[d] |= one(c);
                    kind(c, c - l.step, offBack[d], ringBack[d]);
                }
            }
        }
        // The counts take a marble's neighbours to be the cells beside it on
        // its three lines; so the move lists do.
        for (int c = 0; c < 90; ++c) {
            CellBits lists = 0, lines = 0;
            const CellSet& nb = kGeometry.nb[static_cast<std::size_t>(c)];
            for (int i = 0; i < nb.n; ++i)
                lists |= one(nb.c[static_cast<std::size_t>(i)]);
            const int steps[3] = {1, 8, 9};
            for (int k = 0; k < 3; ++k) {
                if (next[static_cast<std::size_t>(k)] & one(c))
                    lines |= one(c + steps[k]);
                if (prev[static_cast<std::size_t>(k)] & one(c))
                    lines |= one(c - steps[k]);
            }
            // Runs at compile time. If the neighbour table and the lines ever disagreed, the bit
            // counts would differ from the list counts, so the build stops instead.
            if (lists != lines)
                throw "neighbours off the lines";
        }
    }
};
constexpr BitTables kBits{};

// Cell numbers go beyond 63, so the mask is counted in two 64-bit halves.
int count(CellBits x)
{
    return std::popcount(static_cast<std::uint64_t>(x)) + std::popcount(static_cast<std::uint64_t>(x >> 64));
}

// Per cell, the number of boards among six that have its bit, in three bit planes.
struct Tally6 {
    // b0, b1 and b2 are the binary digits 1, 2 and 4 of each cell's count; add ripples the carry
    // from one plane to the next, for all cells at once.
    CellBits b0 = 0, b1 = 0, b2 = 0;
    void add(CellBits a)
    {
        const CellBits c0 = b0 & a;
        b0 ^= a;
        const CellBits c1 = b1 & c0;
        b1 ^= c0;
        b2 ^= c1; // six at most: no fourth plane
    }
    CellBits any() const { return b0 | b1 | b2; }
    // The sum over the cells of m of the count squared.
    int squares(CellBits m) const
    {
        // Expands (b0 + 2 * b1 + 4 * b2) squared, where a bit's square is the bit itself. A count
        // of 5 has b0 and b2 set and gives 1 + 16 + 8 = 25.
        return count(b0 & m) + 4 * count(b1 & m) + 16 * count(b2 & m) + 4 * count(b0 & b1 & m) +
               8 * count(b0 & b2 & m) + 16 * count(b1 & b2 & m);
    }
};

// The cell beside each cell, along a direction: bit c of the result is bit
// c + step (next) or c - step (prev) of x.
template <int step>
CellBits nextOf(CellBits x)
{
    // The mask cuts off steps that leave a line. Without it a marble on 35 would appear beside 34,
    // although 34 is the last cell of its row.
    return (x >> step) & kBits.next[BitTables::dirOf(step)];
}
template <int step>
CellBits prevOf(CellBits x)
{
    return (x << step) & kBits.prev[BitTables::dirOf(step)];
}

template <class F>
void forSixNeighbours(CellBits x, F&& f)
{
    f(nextOf<1>(x));
    f(prevOf<1>(x));
    f(nextOf<8>(x));
    f(prevOf<8>(x));
    f(nextOf<9>(x));
    f(prevOf<9>(x));
}

// Must give the same sums as positionCounts does from the lists. own, opp and empty have to be
// disjoint and hold playable cells only.
SideSums sideSums(CellBits own, CellBits opp, CellBits empty)
{
    Tally6 same, other;
    CellBits free = 0;
    forSixNeighbours(own, [&](CellBits a) { same.add(a); });
    forSixNeighbours(opp, [&](CellBits a) { other.add(a); });
    forSixNeighbours(empty, [&](CellBits a) { free |= a; });
    const CellBits onEdge = own & kBits.edge;
    SideSums s;
    // An edge marble costs 8, or 4 if it touches one of its own: three edge marbles, two of them
    // touching, give 24 - 8 = 16.
    s.edge = 8 * count(onEdge) - 4 * count(onEdge & same.any());
    s.concentration = 9 * same.squares(own & ~kBits.edge);
    s.ringScore = 200 * count(own & kBits.ring[1]) + 100 * count(own & kBits.ring[2]) + 50 * count(own & kBits.ring[3]) +
                  20 * count(own & kBits.ring[4]) + 10 * count(own & kBits.ring[5]);
    s.onEdge = count(onEdge);
    // The side's marbles off the board's cells have no lists at all.
    s.blocked = count(own & ~same.any() & ~free) + 14 - count(own);
    s.proximity = 9 * other.squares(own);
    return s;
}

// One side's rows and pushes along one direction; `fronts` gains the cells of
// the marbles its ejecting pushes would put off.
template <int step>
void lineCounts(CellBits own, CellBits opp, int& rows, int& ejecting, int& toRing, CellBits& fronts)
{
    constexpr auto d = static_cast<std::size_t>(BitTables::dirOf(step));
    const CellBits all = own | opp;
    // Bit c of n1 to n4 says that an own marble stands one to four cells further on the same line,
    // and p1 to p4 the same for the cells before c. Each step is masked again, so a chain cannot
    // run past a line's end.
    const CellBits n1 = nextOf<step>(own), n2 = nextOf<step>(n1), n3 = nextOf<step>(n2), n4 = nextOf<step>(n3);
    const CellBits p1 = prevOf<step>(own), p2 = prevOf<step>(p1), p3 = prevOf<step>(p2), p4 = prevOf<step>(p3);
    // A pair is counted at its first cell and a triple at its first cell too, which matches the k
    // - 1 and k - 2 rows of forEachRowInRun.
    rows += count(own & n1) + count(own & n1 & n2);
    // An opponent marble first in its run (nothing before it), then two own
    // marbles, or a second opponent marble and three own.
    const CellBits first = opp & ~prevOf<step>(all), last = opp & ~nextOf<step>(all);
    // The bit kept is that of the pushed marble at the very end of the run, the front in
    // forEachPushInRun. These two patterns are its two-against-one and three-against-two cases,
    // here and mirrored in back.
    const CellBits fwd = (first & n1 & n2) | (first & nextOf<step>(opp) & n2 & n3 & n4);
    const CellBits back = (last & p1 & p2) | (last & prevOf<step>(opp) & p2 & p3 & p4);
    const CellBits off = (fwd & kBits.offFwd[d]) | (back & kBits.offBack[d]);
    ejecting += count(fwd & kBits.offFwd[d]) + count(back & kBits.offBack[d]);
    toRing += count(fwd & kBits.ringFwd[d]) + count(back & kBits.ringBack[d]);
    // A marble that can be put off in several directions counts once for each in ejecting, but
    // sets a single bit here.
    fronts |= off;
}

} // namespace

// Takes its sums from the lists in t, which must be those of b. A marble off the board has empty
// lists and ring 0, so it adds 1 to blocked and nothing else.
PositionCounts positionCounts(const Board& b, const PositionTally& t)
{
    PositionCounts out;
    for (int p = 1; p <= kPieces; ++p) {
        const PieceLists& l = t.lists[static_cast<std::size_t>(p)];
        SideSums& s = out.sums[static_cast<std::size_t>(sideOfPiece(p) - 1)];
        const int c = b.cellOf(p), nb = l.neighbours.n, opp = l.opps.n;
        const bool edge = inRing(1, c);
        if (edge)
            s.edge += nb > 0 ? 4 : 8;
        else
            s.concentration += 9 * nb * nb;
        s.ringScore += kRingScore[ringOf(c)];
        s.onEdge += edge ? 1 : 0;
        s.blocked += l.moves.n == 0 && nb == 0 ? 1 : 0;
        s.proximity += 9 * opp * opp;
    }
    out.rows = t.sameColRows;
    out.ejecting = t.ejecting;
    out.toRing = t.toRing;
    return out;
}

// Tells whether the bit masks can stand for this board: the two tables must agree on cells 1..76,
// and the next ejection slot must lie outside them. A last slot of 76 passes, because apply would
// use 77.
bool TrialCounter::serves(const Board& b)
{
    bool ok = true;
    for (int c = 1; c <= 76; ++c) {
        const int p = b.cells()[static_cast<std::size_t>(c)];
        // The range test on p comes first in the chain, so a bad marble number is never used as an
        // index.
        ok = ok && p >= 0 && p <= kPieces && (p == 0 || b.places()[static_cast<std::size_t>(p)] == c);
    }
    for (int p = 1; p <= kPieces; ++p) {
        const int c = b.places()[static_cast<std::size_t>(p)];
        ok = ok && (c < 1 || c > 76 || b.cells()[static_cast<std::size_t>(c)] == p);
    }
    // An ejected marble goes to a slot off the board's cells.
    for (const std::int16_t slot : b.lastEjectSlots())
        ok = ok && (slot < 0 || slot >= 76);
    return ok;
}

// Only the colour of each cell is kept, not which marble stands there. The constructor does not
// call serves; a board that fails it may give counts that differ from the table's.
TrialCounter::TrialCounter(const Board& b)
{
    for (int c = 1; c <= 76; ++c) {
        const int p = b.cells()[static_cast<std::size_t>(c)];
        (p >= 15 ? red_ : green_) |= p != 0 ? CellBits{1} << c : 0;
    }
}

// The result and fronts_ are members that the next count overwrites, so a caller who compares two
// positions has to copy the first result before asking for the second.
const PositionCounts& TrialCounter::count(CellBits green, CellBits red)
{
    const CellBits empty = kBits.playable & ~(green | red);
    counts_.sums[0] = sideSums(green, red, empty);
    counts_.sums[1] = sideSums(red, green, empty);
    for (int side = 0; side < 2; ++side) {
        const CellBits own = side == 0 ? green : red, opp = side == 0 ? red : green;
        int rows = 0, ejecting = 0, toRing = 0;
        CellBits fronts = 0;
        lineCounts<1>(own, opp, rows, ejecting, toRing, fronts);
        lineCounts<8>(own, opp, rows, ejecting, toRing, fronts);
        lineCounts<9>(own, opp, rows, ejecting, toRing, fronts);
        counts_.rows[static_cast<std::size_t>(side)] = rows;
        counts_.ejecting[static_cast<std::size_t>(side)] = ejecting;
        counts_.toRing[static_cast<std::size_t>(side)] = toRing;
        fronts_[static_cast<std::size_t>(side)] = fronts;
    }
    return counts_;
}

const PositionCounts& TrialCounter::now() { return count(green_, red_); }

// Works on copies of the two masks, so the starting position stays as it was and any number of
// moves can be tried from it, one after another.
const PositionCounts& TrialCounter::after(const Move& m)
{
    // The move carried out as Board::apply does: its cells emptied, then
    // each marble put on its destination, the one an ejection pushes off in
    // the side's next slot, which is no cell of the board.
    CellBits green = green_, red = red_;
    for (int i = 0; i < m.n; ++i) {
        // bit is zero outside cells 1..76 and has 128 entries, so masking with 127 keeps the index
        // in range and destination 0 sets nothing. An ejected marble thus vanishes from both
        // masks, and sideSums counts it as blocked through 14 - count(own).
        const CellBits cell = kBits.bit.data()[m.cells.data()[i] & 127];
        green &= ~cell;
        red &= ~cell;
    }
    for (int i = 0; i < m.n; ++i) {
        const int d = m.dests.data()[i];
        const CellBits cell = kBits.bit.data()[d & 127];
        // Chooses the colour without a branch: 14 + 17 = 31 shifts to 0 and 15 + 17 = 32 shifts to
        // 1, and 0 minus 1 sets all bits of the unsigned mask.
        const CellBits isRed = CellBits{0} - static_cast<CellBits>((m.pieces.data()[i] + 17) >> 5); // 15..28: all ones
        red |= cell & isRed;
        green |= cell & ~isRed;
    }
    return count(green, red);
}

// Answers for the position counted last by now or after, not always the starting one. side is the
// side that pushes, and cell holds the opposing marble.
bool TrialCounter::ejectable(int side, int cell) const
{
    return cell >= 1 && cell <= 76 && (fronts_[static_cast<std::size_t>(side - 1)] >> cell & 1) != 0;
}

} // namespace marblix
