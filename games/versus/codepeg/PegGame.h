// The code-breaking peg game without a window: the palette order, the secret
// code, the holes of the rows begun so far, scoring and the end of a game.
// Colours are numbers 0..15; a hole holds a colour or kEmpty. Row r holds
// holes r*P .. r*P + P - 1. The window mirrors what this class says is shown
// (setting buttons, OK, the end buttons, the revealed code).
//
// The position count never exceeds the colour count (each setting stops at
// the other's value), so every code is made of distinct palette colours and
// can be found. Once a game has ended, placements and scoring do nothing
// until the next game.
#pragma once

#include "platform/random.h"

#include <array>
#include <functional>
#include <string>
#include <vector>

namespace codepeg {

inline constexpr int kEmpty = -1;
inline constexpr int kColours = 16;
inline constexpr int kLastRow = 9;
inline constexpr int kAnswerHoles = 8;
inline constexpr int kMinColours = 6, kMaxColours = 16;
inline constexpr int kMinPositions = 3, kMaxPositions = 7;

// Peg colours by number, as 0xRRGGBB.
inline constexpr std::array<unsigned, kColours> kPegRgb = {
    0xFF00FF, 0x0000FF, 0x00FFFF, 0x00FF00, 0xFFFF00, 0xFF0000, 0x800080, 0x000080,
    0x008080, 0x008000, 0x808000, 0x800000, 0x000000, 0x808080, 0xC0C0C0, 0xFFFFFF};

// The sentence that tells the player how the last row scored: c colours of
// the code guessed, p of them in place, P positions.
std::string FeedbackText(int c, int p, int positions);

struct RowCounts {
    int colours = 0;
    int positions = 0;
};

enum class ScoreOutcome {
    Ignored,    // the game has ended: nothing happens
    Incomplete, // a hole of the row is empty: nothing happens
    NextRow,    // scored; the next row is open
    Won,
    Lost,       // the tenth row scored without a win
};

class PegGame {
public:
    // `reseed` runs where the game mixes the clock into the generator (at the
    // start of each shuffle and before every palette draw); tests pass a
    // no-op to keep a seeded sequence.
    using Reseed = std::function<void(platform::Random&)>;
    static void clockReseed(platform::Random& random) { random.seedFromClock(); }

    explicit PegGame(platform::Random& random = platform::rng(), Reseed reseed = clockReseed);

    // --- settings ---
    int colourCount() const { return colours_; }
    int positionCount() const { return positions_; }
    // A release on the colour button with mouse button 1 (adds one), 2
    // (takes one) or another (keeps the count). While the game runs it
    // shuffles the palette with the old count and chooses a new code, even
    // at a limit. False, with nothing changed, once the game has ended.
    bool colourButton(int mouseButton);
    // The same for the position button: rebuilds row 0 empty and chooses a
    // new code; the palette stays.
    bool positionButton(int mouseButton);

    // --- the game ---
    void newGame();
    void shufflePalette();
    void chooseCode();

    // Places `colour` from the palette into `hole`. True when the hole
    // changed. A hole at or after the row's first shows OK and hides the
    // setting buttons even when the colour is refused.
    bool placeFromPalette(int colour, int hole);
    // Moves (from the row) or copies (from an earlier row) the peg of
    // `source` into `target`. True when the target changed.
    bool movePeg(int source, int target);
    // The double-clicks: into the first empty hole of the row. True when a
    // hole changed.
    bool doubleClickPalette(int colour);
    bool doubleClickHole(int hole);
    // The OK button.
    ScoreOutcome scoreRow();
    // Give up: true when it ended the game.
    bool giveUp();

    // --- what the window shows ---
    const std::array<int, kColours>& paletteOrder() const { return paletteOrder_; }
    const std::array<int, kColours>& activeColours() const { return activeColours_; }
    std::vector<int> code() const; // P colours
    int holeCount() const { return static_cast<int>(holes_.size()); }
    int hole(int h) const;
    int currentRow() const { return currentRow_; }
    int rowFirstHole() const { return currentRow_ * positions_; }
    int rowLastHole() const { return rowFirstHole() + positions_ - 1; }
    bool rowHolds(int colour) const;
    int firstEmptyInRow() const; // kEmpty when the row is full
    // Counts of rows scored so far (rows 0 .. scoredRows() - 1).
    int scoredRows() const { return static_cast<int>(counts_.size()); }
    RowCounts counts(int row) const { return counts_.at(static_cast<size_t>(row)); }
    const std::string& feedback() const { return feedback_; }
    bool gameOver() const { return gameOver_; }
    bool settingsShown() const { return settingsShown_; }
    bool okShown() const { return okShown_; }
    bool wonShown() const { return wonShown_; }
    bool failShown() const { return failShown_; }
    bool codeShown() const { return codeShown_; }

private:
    void resetRowZero();
    void endGame(bool won);

    platform::Random& random_;
    Reseed reseed_;
    int colours_ = kMinColours;
    int positions_ = 4;
    std::array<int, kColours> paletteOrder_{};
    std::array<int, kColours> activeColours_{};
    std::array<int, kAnswerHoles> answer_{};
    std::vector<int> holes_;
    int currentRow_ = 0;
    std::vector<RowCounts> counts_;
    std::string feedback_;
    bool gameOver_ = false;
    bool settingsShown_ = true;
    bool okShown_ = false;
    bool wonShown_ = false;
    bool failShown_ = false;
    bool codeShown_ = false;
};

// The hole of the current row that a drop at (x, y) twips on the board hits,
// or kEmpty: holes are `pegSize` squares from (firstLeft, firstTop), hole k of
// row r at firstLeft + pegSize*k, firstTop + pegSize*r; a point on a hole's
// border line misses it.
int hitRowHole(const PegGame& game, int firstLeft, int firstTop, int pegSize, int x, int y);

} // namespace codepeg
