// The rules of the thirteen-pile patience "TARNWICK", without widgets.
//
// Piles 1..13 are build piles, 14 the waste and 15 the stock; each holds
// cards 1..52 bottom first (its base picture, 52 + pile, is the window's and
// never lies on a pile here). A build pile takes a card one rank above its
// top card, whatever the suit (the ace follows the king), or any card when
// empty; four cards close it. Cards come only from the stock's top or the
// waste's top. The stock is turned over once, when it first runs out.
//
// The player's actions (drop, rightClick, undo) run a whole move with what
// follows it (turning a stock card, the turn-over) and stop as soon as the
// game is over; state() then says won, lost or play on. Closed piles are
// derived from pile sizes, so taking a card back reopens its pile.
#pragma once

#include "games/patience/table/GameState.h"
#include "games/patience/table/Piles.h"
#include "platform/random.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace tarnwick {

inline constexpr int kBuildPiles = 13;
inline constexpr int kWaste = 14;
inline constexpr int kStock = 15;
inline constexpr int kPiles = 15;
inline constexpr int kPileSize = 4;  // cards on a closed build pile
inline constexpr int kPictures = 68; // 52 cards, bases 53..67, spare back 68
inline constexpr int kSpareBack = 68;
inline constexpr int kBaseRank = 99; // the rank of a base picture

inline constexpr int basePicture(int pile) { return 52 + pile; }
inline constexpr bool isBuildPile(int pile) { return pile >= 1 && pile <= kBuildPiles; }
// The rank that goes on `rank`: one higher, the ace after the king.
inline constexpr int nextRank(int rank) { return rank == 13 ? 1 : rank + 1; }
// Rank of a picture: 1..13 for a card, 99 for a base or the spare back.
int pictureRank(int picture);

// A picture number as a pile entry: right-aligned in three characters, then a comma.
std::string formatCardEntry(int n);

// The stock of a new deal, lowest card first (its last card is the top):
// the 48 cards other than the clubs ace, jack, queen and king, in ascending
// order, shuffled by 4 passes of 48 exchanges of positions a = Int(47r + 1.1)
// and b = Int(47s + 5.1) (both at most 48): position 1..4 can only be reached
// by `a`, as the game has always shuffled. With `mixClock` the time of day is
// mixed into the generator before every draw.
std::array<int, 48> shuffledStock(platform::Random& random, bool mixClock = true);

// The pile the undo command would take a card back from, and where it goes.
struct UndoRecord {
    int from = kWaste; // where the card came from (always the waste)
    int to = 0;        // the build pile it went to
};

class Game {
public:
    Game();

    // A new deal with this stock (lowest first): the four clubs on piles 1..4,
    // kept as the deal's start, then laid out (the stock's top goes to the waste).
    void deal(const std::array<int, 48>& stock);
    // The same deal again from its start.
    void restart();

    const patience::Piles& piles() const { return piles_; }
    const patience::Piles& startPiles() const { return start_; }
    const std::vector<int>& pile(int p) const { return piles_.pile(p); }
    int count(int p) const { return piles_.size(p); }
    int topCardOf(int p) const { return piles_.top(p); }
    // The top picture: the top card, or the base picture when the pile is empty.
    int topPictureOf(int p) const;
    int pileOf(int card) const { return piles_.pileOf(card); }
    bool isFull(int p) const { return isBuildPile(p) && count(p) == kPileSize; }
    // The pile's entries from its base up ("PileCards").
    std::string pileText(int p) const;

    int redealCount() const { return redeals_; }
    int completedPiles() const;
    const std::optional<UndoRecord>& undoRecord() const { return undo_; }
    // The record as its eight characters, empty when there is none.
    std::string undoText() const;

    // Whether the top card of `from` may go onto `to`: stock to waste always;
    // from the stock or the waste onto a build pile that is empty, or not
    // full and topped by the rank below. Anything else is refused.
    bool checkDrop(int from, int to) const;
    // Whether a card can be played from `p`: the stock always; the waste when
    // a build pile is empty or one takes its top card's rank; others never.
    bool movePossibleFrom(int p) const;
    // Where the right button sends a card of `rank`: the first build pile
    // that takes it, else the first empty one, else 0.
    int placeFor(int rank) const;
    // Whether the left button may pick up `card` for a drag.
    bool canPickUp(int card) const;
    // Whether `card` reacts to the mouse: every card but the top of a closed pile.
    bool enabled(int card) const;

    // The player's moves. Each returns whether anything moved.
    // Drops the top card of its pile onto `to` when the rules allow.
    bool drop(int card, int to);
    // Sends the stock's or the waste's top card to placeFor() (a stock card
    // with no place goes to the waste; a waste card with none stays).
    bool rightClick(int card);
    // Takes the recorded move back: the card returns onto the waste and its
    // pile, closed by it or not, is open again. The record is then gone.
    bool undo();

    // Won when all thirteen piles are closed; lost when the stock is empty
    // after its turn-over (in its second run or later) and no card can be
    // played from the waste.
    patience::GameState state() const;
    bool over() const { return state() != patience::GameState::PlayOn; }

    // Parts of the moves, for tests.
    // Moves the top card of `from` onto `to`; every move forgets the undo record.
    void moveCard(int from, int to);
    // When the stock is empty: counts the run-out and, the first time, puts
    // the waste back on the stock but its lowest card (the waste's top
    // becomes the stock's lowest card).
    void recycleStock();
    // Sets a table directly (cards not named lie nowhere) and the run-out count.
    void setTable(const patience::Piles& piles, int redeals);

private:
    void layOut();
    // The stock's top card onto the waste when the stock holds one, then the turn-over.
    void turnStock();

    patience::Piles piles_{kPiles + 1};
    patience::Piles start_{kPiles + 1};
    int redeals_ = 0;
    std::optional<UndoRecord> undo_;
};

// Where the pictures lie, in twips, from the card size.
struct Geometry {
    int cardWidth = 0, cardHeight = 0;
    int stepX = 0, stepY = 0; // a tenth of the width, a fifth of the height

    static Geometry forCard(int cardWidth, int cardHeight);
    int columnLeft(int column) const; // column 0 at twice the card width
    // The base picture of a pile.
    std::array<int, 2> base(int pile) const;
    // The home of the card at `index` (0 the lowest) of a pile: fanned down a
    // step a card on a build pile, a fifth of that on the stock, stacked on the waste.
    std::array<int, 2> home(int pile, int index) const;
    // Where a card of a closed pile is shown: closed up to a quarter step apart.
    std::array<int, 2> closedUp(int pile, int index) const;
    // The least window: right of pile 7's base by 1.5 card widths, below the
    // waste's base by 2.2 card heights (frame, caption and menu included).
    std::array<int, 2> windowSize() const;
};

// The settings file "Tarnwick.Sco": the card size factor ("00.000"), a line
// "00.000" and the table background (" n ").
struct Settings {
    double cardSizeFactor = 0.72;
    int background = 0;
    bool operator==(const Settings&) const = default;
};
std::string formatSettings(const Settings& s);
// Reads `bytes` into `s`; false when a line is missing, not a number or out
// of range. Values read before a fault stay; a factor beyond 0.4..2 is taken
// as the nearest limit, every other faulty value keeps what `s` held.
bool parseSettings(std::string_view bytes, Settings& s);

} // namespace tarnwick
