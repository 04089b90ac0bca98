// The vora board: 92 squares (0-51 the ring, 52-75 four home columns of six,
// 76-91 four yards of four), four seats of four pieces, and the rules that
// list, score and play the uses of a throw. Std-only; no widgets here.
//
// A piece's state is its position on its seat's own track: 1-51 the ring from
// the seat's start square, 52-57 its home column (57 home), or its own yard
// square's number (76 + 4 * seat + piece) while out of play. Pieces of two
// seats never share a square; two or more of one seat on a square are a block
// that other seats may neither pass nor land on.
#pragma once

#include <array>
#include <string>
#include <vector>

namespace vora {

constexpr int kSeats = 4;
constexpr int kPieces = 4;
constexpr int kSquares = 92;
constexpr int kTags = 101; // the board squares and the window's nine marker cells
constexpr int kHome = 57;
constexpr int kFirstYard = 76;

// The absolute square of a seat's relative position; also defined outside
// 1..57 for the computer's look-ahead and look-behind (0 is the ring square
// before the seat's start; 58 and up run into the next seat's home column).
int squareOfPosition(int seat, int position);
inline int yardSquare(int seat, int piece) { return kFirstYard + 4 * seat + piece; }
int startSquare(int seat);
int homeSquare(int seat);
// The seat whose start, home column or yard the square belongs to, else -1.
int squareSeat(int square);

// "00", "07", "42": the last two digits; "0".."9": the last digit.
std::string twoDigits(int n);
std::string digitText(int n);

// One use of the whole throw: steps and resulting position per piece (a
// piece that does not move has steps 0 and its current position).
struct Candidate {
    std::array<int, kPieces> steps{};
    std::array<int, kPieces> to{};
    bool operator==(const Candidate&) const = default;
    // The 30-character list text: " SS  SS  SS  SS PP  PP  PP  PP".
    std::string text() const;
};

// One step count a piece may take this turn and where it leads.
struct PieceOption {
    int steps = 0;
    int to = 0;
};

struct Capture {
    int seat = -1;
    int piece = -1;
};

struct Dice {
    std::array<int, 3> d{}; // 0 where no throw was made
    int total() const { return d[0] + d[1] + d[2]; }
    bool operator==(const Dice&) const = default;
};

class Board {
public:
    Board(); // every piece in its yard, plain tags

    int count(int square) const { return count_[square]; }
    int owner(int square) const { return owner_[square]; }
    int position(int seat, int piece) const { return pos_[seat][piece]; }
    const std::string& tag(int index) const { return tags_[index]; }
    // Sets a tag as read from a file (callers check it first).
    void setTag(int index, std::string tag) { tags_[index] = std::move(tag); }
    // "76,77,78,79": the seat's positions as two-digit texts.
    std::string positionsText(int seat) const;
    bool allHome(int seat) const;
    int squareOfPiece(int seat, int piece) const { return squareOfPosition(seat, pos_[seat][piece]); }
    // The seat and lowest-numbered piece standing on a square; {-1,-1} when empty.
    Capture pieceOnSquare(int square) const;
    // What the square shows: " 1 3" for pieces 1 and 3 on a ring or home
    // square, the piece digit on a yard square, "" when empty.
    std::string caption(int square) const;

    // The moves of one piece. lift/place/record are the three steps every move
    // is carried out in; movePiece runs them. place captures a single
    // opponent piece on the target and reports it.
    void lift(int seat, int oldPosition);
    Capture place(int seat, int newPosition);
    void record(int seat, int piece, int newPosition);
    Capture movePiece(int seat, int piece, int newPosition);
    void returnPieces(int seat); // all four back to the yard
    void reset();                // new game: every piece in its yard

    // Move generation for a throw; the header entry of the original list is
    // not stored, so an empty result means no move.
    std::array<int, kPieces> maxSteps(int seat) const;
    std::vector<Candidate> candidates(int seat, const Dice& dice) const;
    // The computer's choice: index of the first best-scored candidate, -1
    // when the list is empty.
    int choose(int seat, const std::vector<Candidate>& list) const;
    int score(int seat, const Candidate& c) const;
    static std::array<std::vector<PieceOption>, kPieces> pieceOptions(const std::vector<Candidate>& list);

private:
    void setSquareTag(int square, int seat, int count);
    void clearSquareTag(int square);
    void setYard(int seat, int piece);

    std::array<int, kSquares> count_{};
    std::array<int, kSquares> owner_{};
    std::array<std::array<int, kPieces>, kSeats> pos_{};
    std::array<std::string, kTags> tags_;
};

// The dice left after a human played `steps` of the throw.
Dice useThrow(const Dice& dice, int steps);

// The standard tag of a square: " " + two blanks + the square's position for
// each seat, two digits each (yard squares carry their own number for their
// seat). Members 92..100 get a tag of blanks and zeros.
std::string standardTag(int index);
// Whether characters 4..11 of a tag agree with the track mapping and
// characters 2..3 hold a seat digit or blank and a digit or blank.
bool tagAgrees(int index, const std::string& tag);

} // namespace vora
