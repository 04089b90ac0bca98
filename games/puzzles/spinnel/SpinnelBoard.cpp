/*
 * Turns, mixes and reads the 25 tiles and words the captions that tell how far the board is
 * solved. Every recorded move comes down to moveDown or moveRight, which turn the 2 x 2 block that
 * blockOf picks; moveLeft and playMoveList only choose which turn to make and where. Shuffling,
 * presets and identity resets change the cells without recording anything.
 */
#include "games/puzzles/spinnel/SpinnelBoard.h"

#include "platform/random.h"
#include "platform/text.h"

#include <algorithm>
#include <cmath>

namespace spinnel {

std::string moveText(const Move& move)
{
    return std::string(1, move.code) + platform::numberText(move.cell);
}

void recordMove(MoveList& list, char code, int cell)
{
    // Recorded cells are compared, not blocks: D at 15 followed by R at 20 turns the same block
    // back, yet both stay in the list.
    if (list.size() > 1) {
        const Move& last = list.back();
        if (last.cell == cell && last.code != code) {
            list.pop_back();
            return;
        }
    }
    list.push_back({code, cell});
}

Board::Board()
{
    for (int k = 0; k < kCells; ++k)
        cells_[static_cast<size_t>(k)] = {k < kLetters ? static_cast<char>('A' + k) : static_cast<char>('1' + k - kLetters), k};
}

int Board::blockOf(int& cell)
{
    // Cell 24 becomes 23 and gives block 18; cell 20 stays 20 and gives block 15. The caller's
    // cell changes too, so the move is recorded under the adjusted number.
    if ((cell + 1) % 5 == 0)
        cell -= 1;
    return cell > 19 ? cell - 5 : cell;
}

void Board::moveDown(int& cell)
{
    const int t = blockOf(cell);
    // All four tiles are copied before the first set, which already overwrites a tile that has
    // still to be placed.
    const Tile a = at(t), b = at(t + 1), c = at(t + 6), d = at(t + 5);
    set(t + 5, a);
    set(t + 6, d);
    set(t + 1, c);
    set(t, b);
    if (recording_)
        recordMove(*recording_, 'D', cell);
}

void Board::moveRight(int& cell)
{
    const int t = blockOf(cell);
    const Tile a = at(t), b = at(t + 1), c = at(t + 6), d = at(t + 5);
    set(t + 1, a);
    set(t + 6, b);
    set(t + 5, c);
    set(t, d);
    if (recording_)
        recordMove(*recording_, 'R', cell);
}

void Board::moveLeft(int cell)
{
    // Each case picks the turn that carries the tile the right way: cell 7 turns D at 6, its top
    // right tile going left, and cell 22 turns R at 16, its bottom right tile going left.
    if (cell == 0 || cell == 5 || cell == 10 || cell == 15) {
        moveDown(cell);
    } else if (cell == 20) {
        int k = 15;
        moveRight(k);
    } else if (cell >= 21) {
        int k = cell - 6;
        moveRight(k);
    } else {
        int k = cell - 1;
        moveDown(k);
    }
}

void Board::playMoveList(int base, std::string_view list)
{
    for (const std::string& item : platform::split(list, ",")) {
        if (item.empty())
            continue;
        const char code = platform::asciiUpper(item.back());
        const auto offset = platform::leadingNumberInRange<int>(item.substr(0, item.size() - 1), -kCells, kCells,
                                                                platform::Rounding::HalfEven);
        // Offsets count from base, not from the item before: base 6 with "0D,1R" plays D 6, then R
        // 7. An unreadable offset becomes -1, which the range test drops.
        int cell = offset ? base + *offset : -1;
        if (cell < 0 || cell >= kCells)
            continue; // the tables never name one; a bad list must not reach outside the board
        if (code == 'L')
            moveLeft(cell);
        else if (code == 'R')
            moveRight(cell);
        else if (code == 'D')
            moveDown(cell);
    }
}

Place Board::find(std::string_view identity) const
{
    if (!identity.empty())
        for (int k = 0; k < kCells; ++k)
            if (at(k).id == identity.front())
                return {k % 5, k / 5, k};
    return {};
}

int Board::misplaced() const
{
    int n = 0;
    for (int k = 0; k < kCells; ++k) {
        const char id = at(k).id;
        // Blanks are not counted, so a solved board may hold them in any order.
        if (id >= 'A' && id <= 'T' && id - 'A' != k)
            ++n;
    }
    return n;
}

void Board::resetIdentities()
{
    for (int k = 0; k < kCells; ++k)
        cells_[static_cast<size_t>(k)].id = k < kLetters ? static_cast<char>('A' + k) : static_cast<char>('1' + k - kLetters);
}

void Board::shuffle()
{
    auto draw = [] {
        platform::rng().seedFromClock();
        return static_cast<int>(std::floor(24 * platform::rng().next())) + 1;
    };
    for (int i = 0; i <= 200; ++i) {
        const int a = draw();
        const int b = draw();
        std::swap(cells_[static_cast<size_t>(a - 1)], cells_[static_cast<size_t>(b - 1)]);
    }
}

std::string Board::layoutText() const
{
    std::string s;
    for (const Tile& t : cells_)
        s += t.id;
    return s;
}

void Board::applyPreset(std::string_view upperText)
{
    for (int k = 0; k < kCells && k < static_cast<int>(upperText.size()); ++k) {
        const char c = upperText[static_cast<size_t>(k)];
        // Needs upper case text that passed checkPreset, because whatever is not A to T is taken
        // for a digit. 'C' gives piece 2 and '4' gives piece 23.
        const int piece = (c >= 'A' && c <= 'T') ? c - 'A' : 19 + (c - '0');
        set(k, {c, piece});
    }
}

PresetCheck checkPreset(std::string_view text)
{
    const std::string trimmed = platform::trim(text);
    if (trimmed.empty())
        return PresetCheck::Empty;
    if (trimmed.size() != 25)
        return PresetCheck::WrongLength;
    // Digits sort before letters, so the texts match only when each of the 25 identities occurs
    // exactly once. Blanks around the text pass the length test but fail here, since they are
    // sorted in with the rest.
    std::string sorted = platform::toUpper(text);
    std::sort(sorted.begin(), sorted.end());
    return sorted == "12345ABCDEFGHIJKLMNOPQRST" ? PresetCheck::Ok : PresetCheck::Incorrect;
}

std::string correctPlacesCaption(int misplaced)
{
    std::string prefix;
    if (misplaced == 20)
        prefix = "NO ";
    else if (misplaced == 0)
        prefix = "ALL ";
    else
        prefix = platform::numberText(20 - misplaced) + " ";
    return prefix + "correct places";
}

std::string correctPlacesHover(int misplaced)
{
    const int c = 20 - misplaced;
    if (c == 0)
        return "no tiles is in correct place";
    if (c == 20)
        return "all tiles are in correct places";
    if (c == 1)
        return "one tile is in correct place";
    return platform::numberText(c) + " tiles are in correct places";
}

} // namespace spinnel
