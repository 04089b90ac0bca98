#include "games/patience/vodid/FourSeasons.h"

#include "games/patience/table/CardGeometry.h"
#include "platform/text.h"

#include <algorithm>
#include <cstdio>
#include <stdexcept>

namespace vodid {

using patience::rankOf;
using patience::suitLetter;

namespace {

std::string right(int value, int width)
{
    std::string text = std::to_string(value);
    if (static_cast<int>(text.size()) < width)
        text.insert(0, static_cast<std::size_t>(width - static_cast<int>(text.size())), ' ');
    return text;
}

// The number that starts at 1-based position `at`: blanks skipped, digits up
// to the first other character.
int numberAt(const std::string& text, std::size_t at)
{
    int value = 0;
    std::size_t i = at - 1;
    while (i < text.size() && text[i] == ' ')
        ++i;
    while (i < text.size() && text[i] >= '0' && text[i] <= '9')
        value = value * 10 + (text[i++] - '0');
    return value;
}

int randomInt(platform::Random& random, int n)
{
    return random.below(n) + 1;
}

} // namespace

bool isFoundation(int pile)
{
    return pile == 0 || pile == 2 || pile == 6 || pile == 8;
}

bool isTableau(int pile)
{
    return pile == 1 || pile == 3 || pile == 4 || pile == 5 || pile == 7;
}

LoggedMove readSolveLine(const std::string& line)
{
    return {numberAt(line, 5), numberAt(line, 21), numberAt(line, 24)};
}

LoggedMove readUndoRecord(const std::string& record)
{
    return {numberAt(record.substr(0, 2), 1), numberAt(record, 8), numberAt(record, 11)};
}

FourSeasons::FourSeasons()
{
    for (int i = 1; i <= 52; ++i)
        dealOrder_[static_cast<std::size_t>(i)] = i;
    savedDealOrder_ = dealOrder_;
    movesList_ = {"corner= 1"};
    layOut();
}

int FourSeasons::top(int p) const
{
    const std::vector<int>& cards = pile(p);
    return cards.empty() ? 0 : cards.back();
}

int FourSeasons::pileOf(int card) const
{
    for (int p = 0; p < kPiles; ++p) {
        const std::vector<int>& cards = pile(p);
        if (std::find(cards.begin(), cards.end(), card) != cards.end())
            return p;
    }
    return -1;
}

void FourSeasons::place(int p, int card)
{
    piles_[static_cast<std::size_t>(p)].push_back(card);
}

int FourSeasons::take(int p)
{
    std::vector<int>& cards = piles_[static_cast<std::size_t>(p)];
    const int card = cards.back();
    cards.pop_back();
    return card;
}

void FourSeasons::resetTable()
{
    for (std::vector<int>& cards : piles_)
        cards.clear();
    solveLogCount_ = 0;
}

void FourSeasons::generateDeal(platform::Random& random, const Hooks& hooks)
{
    resetTable();
    movesList_.clear();
    baseRank_ = randomInt(random, 13);
    movesList_.push_back("corner= " + std::to_string(baseRank_));
    for (std::size_t f = 0; f < kFoundationPiles.size(); ++f)
        for (int k = 0; k < 13; ++k) {
            int rank = baseRank_ + k;
            if (rank > 13)
                rank -= 13;
            place(kFoundationPiles[f], static_cast<int>(f) * 13 + rank);
        }

    auto simulateMove = [this](int from, int to) {
        const int c = take(from);
        const int u = top(from);
        place(to, c);
        ++solveLogCount_;
        std::string line = right(solveLogCount_, 3) + " " + right(c, 2) + ">" + right(rankOf(c), 2) + suitLetter(c)
                           + " ov " + right(u == 0 ? 0 : rankOf(u), 2) + (u == 0 ? 'X' : suitLetter(u)) + " : "
                           + right(from, 2) + "," + right(to, 2);
        movesList_.push_back(std::move(line));
    };
    auto fitsBelow = [this](int a, int b) {
        const int y = top(b);
        if (y == 0)
            return true;
        int next = rankOf(top(a)) + 1;
        if (next == 14)
            next = 1;
        return next == rankOf(y);
    };
    auto count = [this](int p) { return pileCount(p); };

    int lastDestination = 0;
    int dst = 0;
    for (;;) {
        if (hooks.yield)
            hooks.yield();
        bool moved = false;
        const int src = kPileOrder[static_cast<std::size_t>(randomInt(random, 10) - 1)];
        const bool blocked = (src == kWaste && lastDestination == kWaste) || (src == 0 && count(0) == 2) || count(src) == 1;
        if (!blocked) {
            dst = kPileOrder[static_cast<std::size_t>(randomInt(random, 7) + 3)];
            if (!(src == kWaste && dst == kWaste)) {
                if (dst == kWaste || dst == kStock) {
                    simulateMove(src, dst);
                    moved = true;
                } else if (isFoundation(src)) {
                    if (!fitsBelow(src, dst)) {
                        int fit = -1;
                        for (int t : {1, 3, 4, 5, 7})
                            if (fitsBelow(src, t)) {
                                fit = t;
                                break;
                            }
                        dst = fit >= 0 ? fit : 8 + randomInt(random, 2);
                    }
                    simulateMove(src, dst);
                    moved = true;
                }
            }
        }
        if (!moved && count(kWaste) > 2 && lastDestination != kWaste) {
            simulateMove(kWaste, kStock);
            dst = kStock;
        }
        lastDestination = dst;
        int sum = 0;
        for (int p : {0, 2, 6, 8, 1, 3, 4, 5, 7})
            sum += count(p);
        if (sum == 10)
            break;
    }
    const int n = count(kWaste);
    for (int i = 0; i < n - 1; ++i)
        simulateMove(kWaste, kStock);

    dealOrder_.fill(0);
    dealOrder_[1] = pile(0).at(0);
    for (int i = 2; i <= count(kStock); ++i)
        dealOrder_[static_cast<std::size_t>(i)] = pile(kStock)[static_cast<std::size_t>(i - 2)];
    savedDealOrder_ = dealOrder_;
    baseRank_ = rankOf(dealOrder_[1]);
}

void FourSeasons::setDealOrder(const std::array<int, 53>& order)
{
    std::array<bool, 53> seen{};
    for (int i = 1; i <= 52; ++i) {
        const int c = order[static_cast<std::size_t>(i)];
        if (c < 1 || c > 52 || seen[static_cast<std::size_t>(c)])
            throw std::invalid_argument("deal order is not a pack of 52 cards");
        seen[static_cast<std::size_t>(c)] = true;
    }
    dealOrder_ = order;
    savedDealOrder_ = order;
    layOut();
}

void FourSeasons::setTable(const std::array<std::vector<int>, kPiles>& piles, int baseRank)
{
    piles_ = piles;
    baseRank_ = baseRank;
    undoList_.clear();
    updateNeededRanks();
}

void FourSeasons::layOut()
{
    resetTable();
    undoList_.clear();
    turns_ = 0;
    baseRank_ = rankOf(dealOrder_[1]);
    place(0, dealOrder_[1]);
    for (int i = 2; i <= 52; ++i)
        place(kStock, dealOrder_[static_cast<std::size_t>(i)]);
    updateNeededRanks();
    solveLogCount_ = movesList_.empty() ? 0 : numberAt(movesList_.back().substr(0, 3), 1);
    solvePosition_ = solveLogCount_ + 1;
    autoSolveAvailable_ = true;
}

void FourSeasons::restartDeal()
{
    dealOrder_ = savedDealOrder_;
    layOut();
}

void FourSeasons::updateNeededRanks()
{
    for (int p = 0; p <= 8; ++p) {
        const int t = top(p);
        const int r = t == 0 ? 0 : rankOf(t);
        const auto i = static_cast<std::size_t>(p);
        if (isTableau(p)) {
            neededRank_[i] = r == 1 ? 13 : (r == 0 ? 0 : r - 1);
            neededSuit_[i] = 'X';
        } else if (isFoundation(p) && t != 0) {
            neededRank_[i] = r == 13 ? 1 : r + 1;
            neededSuit_[i] = suitLetter(t);
        } else if (isFoundation(p)) {
            neededRank_[i] = baseRank_;
            neededSuit_[i] = 'X';
        }
    }
    int onFoundations = 0;
    for (int f : kFoundationPiles)
        onFoundations += pileCount(f);
    if (onFoundations == 56) {
        gameState_ = kComplete;
        return;
    }
    gameState_ = kPlayOn;
    if (pileCount(kStock) > 2)
        return;
    int matches = 0;
    for (int s : kSourcePiles) {
        const int t = top(s);
        const int r = t == 0 ? 0 : rankOf(t);
        const char l = t == 0 ? 'X' : suitLetter(t);
        for (int p = 0; p <= 8; ++p) {
            const auto i = static_cast<std::size_t>(p);
            if (neededSuit_[i] == 'X' && neededRank_[i] == r)
                ++matches;
            if (neededSuit_[i] == l && neededRank_[i] == r)
                ++matches;
        }
    }
    if (matches == 0)
        gameState_ = kStuck;
}

std::string FourSeasons::foundationCaption(int f) const
{
    const int n = static_cast<int>(pile(kFoundationPiles.at(static_cast<std::size_t>(f))).size());
    if (n >= 1)
        return " " + std::to_string(n) + " card" + (n > 1 ? "s" : "");
    switch (baseRank_) {
    case 1: return "A here";
    case 11: return "J here";
    case 12: return "Q here";
    case 13: return "K here";
    default: return " " + std::to_string(baseRank_) + " here";
    }
}

bool FourSeasons::checkDrop(int card, int to) const
{
    const int t = top(to);
    if (t == 0 && !isFoundation(to))
        return true;
    const int from = pileOf(card);
    if (to == kWaste)
        return from == kStock;
    if (to == from)
        return false;
    if (to > 8)
        return false;
    const auto i = static_cast<std::size_t>(to);
    if (rankOf(card) != neededRank_[i])
        return false;
    if (isTableau(to))
        return true;
    if (pileCount(to) == 14)
        return false;
    return neededSuit_[i] == 'X' || suitLetter(card) == neededSuit_[i];
}

void FourSeasons::countTurn()
{
    ++turns_;
}

void FourSeasons::recordMove(int card, int from, int to)
{
    if (to == kWaste || (from == kStock && to == kStock)) {
        undoList_.clear();
        return;
    }
    undoList_.push_back(right(card, 2) + ":" + right(rankOf(card), 2) + suitLetter(card) + "=" + right(from, 2) + ","
                        + right(to, 2));
}

void FourSeasons::turnUpStock()
{
    recordMove(0, kStock, kStock);
}

FourSeasons::MoveResult FourSeasons::autoBaseCard(const Hooks& hooks)
{
    const int s = top(kStock);
    if (s == 0 || rankOf(s) != baseRank_)
        return MoveResult::Done;
    for (int f : kFoundationPiles) {
        if (!pile(f).empty())
            continue;
        if (hooks.slide)
            hooks.slide(s, kStock, f);
        take(kStock);
        place(f, s);
        recordMove(s, kStock, f);
        turnUpStock();
        updateNeededRanks();
        countTurn();
        return gameState_ != kPlayOn ? MoveResult::GameOver : MoveResult::Done;
    }
    return MoveResult::Done;
}

FourSeasons::MoveResult FourSeasons::playerMove(int card, int to, const Hooks& hooks)
{
    const int from = pileOf(card);
    const bool source = std::find(kSourcePiles.begin(), kSourcePiles.end(), from) != kSourcePiles.end();
    if (!source || top(from) != card || to < 0 || to > 9 || !checkDrop(card, to))
        return MoveResult::Refused;
    autoSolveAvailable_ = false;
    take(from);
    place(to, card);
    updateNeededRanks();
    countTurn();
    if (gameState_ != kPlayOn)
        return MoveResult::GameOver;
    recordMove(card, from, to);
    if (autoBaseCard(hooks) == MoveResult::GameOver)
        return MoveResult::GameOver;
    if (from == kStock)
        turnUpStock();
    if (autoMoveOn_)
        return runAutoMoves(hooks);
    return MoveResult::Done;
}

FourSeasons::MoveResult FourSeasons::runAutoMoves(const Hooks& hooks)
{
    for (;;) {
        if (hooks.yield)
            hooks.yield();
        int moved = 0;
        for (int f : kFoundationPiles)
            for (int s : kSourcePiles) {
                const int c = top(s);
                if (c == 0 || !checkDrop(c, f))
                    continue;
                if (hooks.slide)
                    hooks.slide(c, s, f);
                take(s);
                place(f, c);
                updateNeededRanks();
                countTurn();
                if (gameState_ != kPlayOn)
                    return MoveResult::GameOver;
                recordMove(c, s, f);
                if (s == kStock)
                    turnUpStock();
                ++moved;
            }
        if (moved == 0)
            return MoveResult::Done;
    }
}

bool FourSeasons::undo()
{
    if (undoList_.empty())
        return false;
    const LoggedMove m = readUndoRecord(undoList_.back());
    if (top(m.to) == m.card) {
        take(m.to);
        place(m.from, m.card);
    }
    undoList_.pop_back();
    updateNeededRanks();
    return true;
}

bool FourSeasons::autoSolveStep(const Hooks& hooks)
{
    --solvePosition_;
    if (solvePosition_ < 1 || solvePosition_ >= static_cast<int>(movesList_.size())) {
        solvePosition_ = 0;
        return false;
    }
    const LoggedMove m = readSolveLine(movesList_[static_cast<std::size_t>(solvePosition_)]);
    const LoggedMove before = readSolveLine(movesList_[static_cast<std::size_t>(solvePosition_ - 1)]);
    const int from = m.to;
    int to = m.from;
    if (before.card == m.card) {
        --solvePosition_;
        to = before.from;
    }
    if (top(from) != m.card)
        return false; // the table no longer matches the log
    if (hooks.slide)
        hooks.slide(m.card, from, to);
    countTurn();
    take(from);
    place(to, m.card);
    updateNeededRanks();
    if (from == kStock)
        turnUpStock();
    return true;
}

} // namespace vodid
