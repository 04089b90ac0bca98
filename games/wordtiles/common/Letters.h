// Letter values, letter shares and the 100-letter bag, and the deal of the
// bag onto the board, the drop row and the pool.
//
// Random draws go through a Draw: given n, it returns a whole number from 1
// to n. The games reseed the generator from the time of day before every
// draw (clockDraw); tests pass a fixed sequence.
#pragma once

#include "games/wordtiles/common/Board.h"

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace wordtiles {

using Draw = std::function<int(int n)>;

// Reseeds the program's generator from the clock (mixing, never restarting
// its sequence), then draws 1..n uniformly.
int clockDraw(int n);

// Points of letter 1..26 (A = 1); 0 for any other index.
int letterValue(int letter);
int letterValue(char letter);
// The built-in shares per 100 of each letter, before a list supplies its own.
const std::array<int, 27>& defaultLetterShares();

// The sum of the letter values of a word; characters outside A..Z add 0.
int LetterSum(std::string_view word);

using Shares = std::array<int, 27>; // index 1..26
using LetterBag = std::array<char, 101>; // slots 1..100

// The shares of a word list's upper-case letters per 100 of all its
// characters: at least 1 for a letter that occurs; slots short of 100 go to
// letters drawn at random, an excess comes off the letter with the highest
// share (the earlier on a tie). nullopt when the list holds no character.
std::optional<Shares> computeShares(const std::vector<std::string>& lines, const Draw& draw);

// The bag in alphabetical runs: as many slots of each letter as its share.
LetterBag bagFromShares(const Shares& shares);

// Lexitrail: for each slot i, exchange it with slot draw(100).
void shuffleLetterBag(LetterBag& bag, const Draw& draw);
// Lettrove: 200 times, exchange the letters of two drawn slots.
void mixLetterBagInPairs(LetterBag& bag, const Draw& draw);

// Deals the (already mixed) bag: tiles 1..64 take slots 1..64, the pool
// slots 65..100 and, on the Staggered board, the letters of the hidden tiles
// 8, 24, 40, 56 at its end; a preset of 100 letters replaces the deal (its
// letters 8, 24, 40, 56 stay on the hidden tiles). The drop row then takes
// the pool's first eight letters. Every tile ends plain with no arrow.
void fillBoard(Board& board, const LetterBag& bag, std::string_view presetLetters);

// The pool's first letter, taken out; 0 when the pool is empty.
char drawPoolLetter(Board& board);

// The preset dialog between replies: the letters gathered so far, and
// whether the next reply is added to them.
struct PresetEntry {
    std::string gathered;
    bool append = false;
};

enum class PresetStep {
    Cancelled, // an empty reply: nothing changes
    AskAgain,  // show the input box again (after the messages, if any)
    Done,      // `letters` holds the 100 letters of the preset
};

struct PresetReply {
    PresetStep step = PresetStep::AskAgain;
    std::vector<std::string> messages; // shown in order, before the next step
    std::string letters;
};

// The prompt of the preset dialog's input box.
std::string presetPrompt();

// Takes one reply of the preset dialog (one byte a character). A reply with
// a blank is asked again silently; a short set asks for the rest, which is
// added to it; more than 100 are cut to 100; the set must then be A..Z only
// (after upper-casing), else it is refused and the next reply starts afresh.
PresetReply takePresetReply(PresetEntry& entry, std::string_view reply);

} // namespace wordtiles
