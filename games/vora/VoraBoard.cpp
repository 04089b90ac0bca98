/*
 * Keeps a race board with a shared ring of 52 squares plus a six-square home column and a yard for
 * each seat, and picks moves on it. Pieces are stored as positions on their own seat's track,
 * while counts, owners and tags are stored per board square; squareOfPosition links the two views.
 * A move is lift, place and record, and the two views agree again only after all three. To pick a
 * move, candidates lists ways to spend the dice within the limits from maxSteps, score rates them
 * and choose takes the best.
 */
#include "games/vora/VoraBoard.h"

#include <algorithm>
#include <map>

namespace vora {

// Each seat's track is the ring shifted by 13 squares. For seat 1, positions 0 to 38 fall on
// squares 13 to 51, position 39 wraps to square 0, and 52, the start of the home column, lands on
// 58. Positions above 75 are yard squares and already are square numbers. The result is -1 when it
// falls off the board, so test it before indexing.
int squareOfPosition(int seat, int position)
{
    int square = position;
    if (position > 75)
        square = position;
    else if (position >= 52)
        square = position + 6 * seat;
    else if (seat > 0 && position >= 52 - 13 * seat)
        square = position - (52 - 13 * seat);
    else if (seat > 0)
        square = position + 13 * seat;
    return (square >= 0 && square < kSquares) ? square : -1;
}

int startSquare(int seat) { return 1 + 13 * seat; }
int homeSquare(int seat) { return kHome + 6 * seat; }

// On the ring only the start squares 1, 14, 27 and 40 belong to a seat; the other ring squares
// give -1.
int squareSeat(int square)
{
    if (square >= kFirstYard && square < kSquares)
        return (square - kFirstYard) / 4;
    if (square >= 52 && square < kFirstYard)
        return (square - 52) / 6;
    if (square >= 0 && square < 52 && square % 13 == 1)
        return square / 13;
    return -1;
}

namespace {

// The size of n without its sign, wide enough for the most negative int.
long long magnitude(int n) { return n < 0 ? -static_cast<long long>(n) : n; }

char lastDigit(int n) { return static_cast<char>('0' + magnitude(n) % 10); }

} // namespace

// Keeps the last two digits and drops the sign: 7 gives 07, 123 gives 23, -5 gives 05. The fixed
// width is what lets tag fields be found by offset.
std::string twoDigits(int n)
{
    const long long m = magnitude(n) % 100;
    return {static_cast<char>('0' + m / 10), static_cast<char>('0' + m % 10)};
}

std::string digitText(int n) { return std::string(1, lastDigit(n)); }

std::string Candidate::text() const
{
    std::string out;
    for (int k = 0; k < kPieces; ++k)
        out += (k == 0 ? " " : "  ") + twoDigits(steps[k]);
    for (int k = 0; k < kPieces; ++k)
        out += (k == 0 ? " " : "  ") + twoDigits(to[k]);
    return out;
}

namespace {

// The position a square has on a seat's track, as the tags carry it; 0 where
// the seat's track never reaches the square (another seat's home column).
int tagField(int square, int seat)
{
    if (square >= kFirstYard)
        return square;
    if (square >= 52) {
        const int v = square - 6 * seat;
        return (v >= 52 && v <= 75) ? v : 0;
    }
    // Undoes the shift of squareOfPosition: square 0 for seat 1 gives 39. The inner remainder can
    // be negative in C++, hence the added 52 and the second remainder.
    return ((square - 13 * seat) % 52 + 52) % 52;
}

bool isDigit(char c) { return c >= '0' && c <= '9'; }

} // namespace

namespace {

// Characters 1 and 2 are left blank for the owner and count that setSquareTag writes; from
// character 3 on, each seat has two digits. Square 0 reads 00, 39, 26, 13 for seats 0 to 3.
std::string makeStandardTag(int index)
{
    std::string tag = "   ";
    for (int seat = 0; seat < kSeats; ++seat)
        tag += index < kSquares ? twoDigits(tagField(index, seat)) : "00";
    return tag;
}

// Every board starts with these, so they are made once.
const std::array<std::string, kTags>& standardTags()
{
    static const std::array<std::string, kTags> tags = [] {
        std::array<std::string, kTags> t;
        for (int i = 0; i < kTags; ++i)
            t[i] = makeStandardTag(i);
        return t;
    }();
    return tags;
}

} // namespace

std::string standardTag(int index) { return index >= 0 && index < kTags ? standardTags()[index] : makeStandardTag(index); }

// Checks the shape first, then the track fields. Character 0 and anything after character 10 are
// not examined.
bool tagAgrees(int index, const std::string& tag)
{
    if (tag.size() < 11)
        return false;
    if (tag[1] != ' ' && !(tag[1] >= '0' && tag[1] <= '3'))
        return false;
    if (tag[2] != ' ' && !isDigit(tag[2]))
        return false;
    for (int i = 3; i < 11; ++i)
        if (!isDigit(tag[i]))
            return false;
    if (index >= kSquares)
        return true;
    const std::string want = standardTag(index);
    const int own = squareSeat(index);
    for (int seat = 0; seat < kSeats; ++seat) {
        // Ring squares lie on every track; home and yard squares matter only
        // to the seat they belong to.
        if (index >= 52 && seat != own)
            continue;
        if (tag.compare(3 + 2 * seat, 2, want, 3 + 2 * seat, 2) != 0)
            return false;
    }
    return true;
}

Board::Board()
    : tags_(standardTags())
{
    reset();
}

std::string Board::positionsText(int seat) const
{
    std::string out;
    for (int k = 0; k < kPieces; ++k) {
        if (k)
            out += ',';
        out += twoDigits(pos_[seat][k]);
    }
    return out;
}

bool Board::allHome(int seat) const
{
    return std::all_of(pos_[seat].begin(), pos_[seat].end(), [](int p) { return p == kHome; });
}

// Finds the lowest-numbered piece when several share the square. It searches only the owner's
// pieces, so owner_ must still be right when it is called.
Capture Board::pieceOnSquare(int square) const
{
    if (square < 0 || square >= kSquares || owner_[square] < 0)
        return {};
    const int seat = owner_[square];
    for (int k = 0; k < kPieces; ++k)
        if (squareOfPiece(seat, k) == square)
            return {seat, k};
    return {};
}

std::string Board::caption(int square) const
{
    if (square < 0 || square >= kSquares || owner_[square] < 0)
        return {};
    const int seat = owner_[square];
    // A yard square shows its slot number; elsewhere the caption lists the pieces standing there,
    // so pieces 0 and 2 together give " 1 3".
    if (square >= kFirstYard)
        return digitText(square - yardSquare(seat, 0) + 1);
    std::string out;
    for (int k = 0; k < kPieces; ++k)
        if (squareOfPiece(seat, k) == square)
            out += " " + std::to_string(k + 1);
    return out;
}

void Board::setSquareTag(int square, int seat, int count)
{
    tags_[square][1] = lastDigit(seat);
    tags_[square][2] = lastDigit(count);
}

void Board::clearSquareTag(int square)
{
    tags_[square][1] = ' ';
    tags_[square][2] = ' ';
}

// Each piece has its own yard slot, so the count is set to 1 rather than raised. The stored
// position is the square number itself.
void Board::setYard(int seat, int piece)
{
    const int y = yardSquare(seat, piece);
    count_[y] = 1;
    owner_[y] = seat;
    setSquareTag(y, seat, 1);
    pos_[seat][piece] = y;
}

// Updates the square only; pos_ keeps the old position until record runs. An empty square is left
// untouched, so the count cannot go below zero.
void Board::lift(int seat, int oldPosition)
{
    const int s = squareOfPosition(seat, oldPosition);
    if (s < 0 || count_[s] <= 0)
        return;
    --count_[s];
    clearSquareTag(s);
    if (count_[s] == 0) {
        owner_[s] = -1;
    } else {
        owner_[s] = seat;
        setSquareTag(s, seat, count_[s]);
    }
}

Capture Board::place(int seat, int newPosition)
{
    const int s = squareOfPosition(seat, newPosition);
    Capture victim;
    if (s < 0)
        return victim;
    if (owner_[s] != -1 && owner_[s] != seat && count_[s] > 0) {
        // The victim must be looked up before owner_ changes hands below. Only one piece is sent
        // back although the whole count is cleared, so a caller must not land on two or more
        // opposing pieces; maxSteps keeps candidates off such squares.
        victim = pieceOnSquare(s);
        if (victim.seat >= 0)
            setYard(victim.seat, victim.piece);
        count_[s] = 0;
    }
    ++count_[s];
    owner_[s] = seat;
    setSquareTag(s, seat, count_[s]);
    return victim;
}

void Board::record(int seat, int piece, int newPosition) { pos_[seat][piece] = newPosition; }

// lift needs the old position, so record has to come last.
Capture Board::movePiece(int seat, int piece, int newPosition)
{
    lift(seat, pos_[seat][piece]);
    const Capture c = place(seat, newPosition);
    record(seat, piece, newPosition);
    return c;
}

void Board::returnPieces(int seat)
{
    for (int k = 0; k < kPieces; ++k) {
        const int s = squareOfPiece(seat, k);
        if (s >= 0) {
            count_[s] = 0;
            owner_[s] = -1;
            clearSquareTag(s);
        }
    }
    for (int k = 0; k < kPieces; ++k)
        setYard(seat, k);
}

// Only the owner and count characters of the tags are cleared; the track fields stay as the
// constructor set them.
void Board::reset()
{
    count_.fill(0);
    owner_.fill(-1);
    for (int s = 0; s < kSquares; ++s)
        clearSquareTag(s);
    for (int seat = 0; seat < kSeats; ++seat)
        for (int k = 0; k < kPieces; ++k)
            setYard(seat, k);
}

// Two or more opposing pieces form a block that can be neither passed nor landed on. With a block
// at position 20, a piece at 15 gets 4. A yard piece gets a negative limit, because leaving costs
// 6 and ends on position 1: a block at 3 gives c = 2 and -7, so 6 and 7 are playable. A block at 1
// gives -5, which rules out leaving.
std::array<int, kPieces> Board::maxSteps(int seat) const
{
    std::array<int, kPieces> out{};
    for (int k = 0; k < kPieces; ++k) {
        const bool yard = pos_[seat][k] > 75;
        const int a = yard ? 1 : pos_[seat][k];
        int c = kHome;
        for (int b = a; b <= kHome; ++b) {
            const int s = squareOfPosition(seat, b);
            if (s >= 0 && owner_[s] != -1 && owner_[s] != seat && count_[s] > 1) {
                c = b - 1;
                break;
            }
        }
        out[k] = yard ? -(c + 5) : c - a;
    }
    return out;
}

std::vector<Candidate> Board::candidates(int seat, const Dice& dice) const
{
    constexpr std::size_t kMaxCandidates = 98;
    const auto ms = maxSteps(seat);
    std::vector<Candidate> list;
    // A zero share fits any piece; it just leaves that piece standing.
    auto allowed = [&](int piece, int v) {
        if (v <= 0)
            return true;
        if (ms[piece] < 0)
            return v >= 6 && v <= -ms[piece];
        return v <= ms[piece];
    };
    auto addSplits = [&](int a, int b, int c) {
        for (int i = 0; i < kPieces; ++i)
            for (int j = 0; j < kPieces; ++j)
                for (int k = 0; k < kPieces; ++k) {
                    if (i == j || j == k || i == k)
                        continue;
                    if (!allowed(i, a) || !allowed(j, b) || !allowed(k, c))
                        continue;
                    Candidate cand;
                    cand.steps[i] = a;
                    cand.steps[j] = b;
                    cand.steps[k] = c;
                    // With zero shares, different piece orders give the same steps: 4, 0, 0 on
                    // pieces 0, 1, 2 equals 4, 0, 0 on 0, 2, 1. Only the first is kept.
                    const bool seen = std::any_of(list.begin(), list.end(),
                                                  [&](const Candidate& x) { return x.steps == cand.steps; });
                    if (!seen && list.size() < kMaxCandidates)
                        list.push_back(cand);
                }
    };
    const auto& d = dice.d;
    if (d[0] <= 0)
        return list;
    addSplits(d[0], d[1], d[2]);
    if (d[1] > 0 && d[2] == 0)
        addSplits(d[0] + d[1], 0, 0);
    // With three dice left, one piece may take all of them or any two, the remaining die going to
    // another piece. Every split spends the whole throw, so the list is empty when no split fits.
    if (d[1] > 0 && d[2] > 0) {
        addSplits(d[0] + d[1] + d[2], 0, 0);
        addSplits(d[0] + d[1], d[2], 0);
        addSplits(d[0], d[1] + d[2], 0);
        addSplits(d[0] + d[2], d[1], 0);
    }
    for (auto& cand : list)
        for (int k = 0; k < kPieces; ++k) {
            const int a = pos_[seat][k], s = cand.steps[k];
            // A yard piece's share is either 0, which leaves it in place, or at least 6, which
            // puts it on position s - 5: 6 gives 1, 8 gives 3.
            cand.to[k] = (a < kFirstYard || s < 6) ? a + s : s - 5;
        }
    return list;
}

// Adds up a rating for each moving piece against the board as it stands before the move, so two
// pieces of one candidate do not see each other's new places. Taking a lone opponent on the ring
// with no others near scores 1 + 40 = 41.
int Board::score(int seat, const Candidate& c) const
{
    auto foreign = [&](int position) {
        const int s = squareOfPosition(seat, position);
        return s >= 0 && owner_[s] != -1 && owner_[s] != seat;
    };
    int total = 1;
    for (int k = 0; k < kPieces; ++k) {
        const int from = pos_[seat][k], to = c.to[k];
        if (to == from)
            continue;
        if (to == kHome)
            total += 60;
        if (from > 75)
            total += 55;
        const int target = squareOfPosition(seat, to);
        if (target >= 0 && owner_[target] != -1)
            total += owner_[target] != seat ? 40 : 30;
        if (to > 51)
            total += 42;
        for (int i = 1; i <= 5; ++i)
            if (foreign(to + i))
                total += 5;
        if (to > 5)
            for (int i = 1; i <= 5; ++i)
                if (foreign(to - i))
                    total -= 5;
        if (from > 5)
            for (int i = 1; i <= 5; ++i)
                if (foreign(from - i))
                    total += 10;
        const int old = squareOfPosition(seat, from);
        // Leaving a shared square breaks up the pair and exposes the piece left behind.
        if (old >= 0 && count_[old] > 1)
            total -= 50;
    }
    return total;
}

// Returns an index into the list, or -1 when it is empty. Ties keep the earlier entry, so the
// order in which candidates builds the list matters.
int Board::choose(int seat, const std::vector<Candidate>& list) const
{
    if (list.empty())
        return -1;
    if (list.size() == 1)
        return 0;
    int best = 0, bestScore = score(seat, list[0]);
    for (std::size_t i = 1; i < list.size(); ++i) {
        const int s = score(seat, list[i]);
        if (s > bestScore) {
            bestScore = s;
            best = static_cast<int>(i);
        }
    }
    return best;
}

// The map merges candidates that move a piece equally far and sorts the options by steps. Nothing
// is lost, since within one list a piece's target depends only on its steps.
std::array<std::vector<PieceOption>, kPieces> Board::pieceOptions(const std::vector<Candidate>& list)
{
    std::array<std::vector<PieceOption>, kPieces> out;
    for (int k = 0; k < kPieces; ++k) {
        std::map<int, int> bySteps;
        for (const auto& c : list)
            if (c.steps[k] > 0)
                bySteps[c.steps[k]] = c.to[k];
        for (const auto& [steps, to] : bySteps)
            out[k].push_back({steps, to});
    }
    return out;
}

// Remaining dice are packed to the front because candidates reads a zero first die as nothing
// left: spending 4 from 4, 6, 2 leaves 6, 2, 0.
Dice useThrow(const Dice& dice, int steps)
{
    Dice out = dice;
    auto& d = out.d;
    const int t = dice.total();
    if (steps == t) {
        d = {0, 0, 0};
    } else if (steps > 6) {
        // More than 6 cannot be a single die, so two were joined and the difference is the third:
        // 8 out of 3, 5, 2 leaves 2.
        d = {t - steps, 0, 0};
    } else if (d[0] == steps) {
        d = {d[1], d[2], 0};
    } else if (d[1] == steps) {
        d = {d[0], d[2], 0};
    } else if (d[2] == steps) {
        d[2] = 0;
    }
    return out;
}

} // namespace vora
