/*
 * Keeps one patience table with its rules, and makes deals by taking a finished game apart.
 * generateDeal logs its reverse moves and turns the resulting stock into a deal order; layOut must
 * follow before play, because the generator sets no needed ranks, turns or solve position. After a
 * placement updateNeededRanks has to run, since checkDrop and the end-of-game test rely on the
 * ranks and the state it stores. autoSolveStep reads the log backwards and moves cards on the same
 * piles. Counts from pileCount include the marker, so an empty pile counts 1.
 */
#include "games/patience/vodid/FourSeasons.h"

#include "games/patience/table/CardGeometry.h"

#include <algorithm>
#include <span>
#include <stdexcept>

namespace vodid {

using patience::rankOf;
using patience::suitLetter;

namespace {

// Pads on the left to a minimum width and cuts nothing: 7 in width 3 gets two blanks, while 1234
// keeps its four characters and widens the line.
std::string right(int value, int width)
{
    std::string text = std::to_string(value);
    if (static_cast<int>(text.size()) < width)
        text.insert(0, static_cast<std::size_t>(width - static_cast<int>(text.size())), ' ');
    return text;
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

std::string solveLine(int number, const SolveStep& s)
{
    // An uncovered marker is 0, which has no rank or suit, so it prints as rank 0 and X without
    // being passed to rankOf.
    const int u = s.uncovered;
    return right(number, 3) + " " + right(s.card, 2) + ">" + right(rankOf(s.card), 2) + suitLetter(s.card) + " ov "
           + right(u == 0 ? 0 : rankOf(u), 2) + (u == 0 ? 'X' : suitLetter(u)) + " : " + right(s.from, 2) + ","
           + right(s.to, 2);
}

std::string journalRecord(const patience::Move& m)
{
    return right(m.card, 2) + ":" + right(rankOf(m.card), 2) + suitLetter(m.card) + "=" + right(m.from, 2) + ","
           + right(m.to, 2);
}

// Lays out an unshuffled pack so that the object holds a full table before the first generated
// deal. The solve log is still empty, so the first autoSolveStep would return false.
FourSeasons::FourSeasons()
{
    DealOrder order{};
    for (int i = 1; i <= 52; ++i)
        order[static_cast<std::size_t>(i)] = i;
    deal_.start(order);
    logCorner_ = 1;
    layOut();
}

std::vector<std::string> FourSeasons::movesList() const
{
    std::vector<std::string> lines{"corner= " + std::to_string(logCorner_)};
    for (std::size_t k = 0; k < solveLog_.size(); ++k)
        lines.push_back(solveLine(static_cast<int>(k) + 1, solveLog_[k]));
    return lines;
}

std::vector<std::string> FourSeasons::undoList() const
{
    std::vector<std::string> records;
    for (const patience::Move& m : journal_.moves())
        records.push_back(journalRecord(m));
    return records;
}

// Starts from four full foundations and moves cards off until the corner card alone is left on
// piles 0 to 8. The piles stay in that end position until layOut is called.
void FourSeasons::generateDeal(platform::Random& random)
{
    piles_.clear();
    solveLog_.clear();
    baseRank_ = patience::drawOneTo(random, 13);
    logCorner_ = baseRank_;
    for (std::size_t f = 0; f < kFoundationPiles.size(); ++f)
        for (int k = 0; k < 13; ++k) {
            // Ranks wrap within the suit: with base rank 11, k = 3 gives 14 and becomes 1, so the
            // pile runs 11, 12, 13, 1 and on to 10.
            int rank = baseRank_ + k;
            if (rank > 13)
                rank -= 13;
            piles_.place(kFoundationPiles[f], static_cast<int>(f) * 13 + rank);
        }

    auto simulateMove = [this](int from, int to) {
        const int c = piles_.moveTop(from, to);
        // top(from) is read after the card has left, so it names what was uncovered beneath it.
        solveLog_.push_back({c, top(from), from, to});
    };
    // Tests the tableau rule of forward play: a 12 fits on a 13, and a 13 on a 1. Pile a must hold
    // a card, which the blocked test below ensures.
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
    auto draw = [&random](int n) { return patience::drawOneTo(random, n); };

    int lastDestination = 0;
    int dst = 0;
    for (;;) {
        bool moved = false;
        // The draw covers the first ten entries of kPileOrder, so the stock, its last entry, is
        // not a source here.
        const int src = kPileOrder[static_cast<std::size_t>(draw(10) - 1)];
        // A count of 2 is one card and the marker: foundation 0 keeps its last card, which becomes
        // the corner card. A count of 1 is an empty pile.
        const bool blocked = (src == kWaste && lastDestination == kWaste) || (src == 0 && count(0) == 2) || count(src) == 1;
        if (!blocked) {
            // draw(7) + 3 gives 4 to 10, the tableau piles, the waste and the stock, so no card
            // returns to a foundation.
            dst = kPileOrder[static_cast<std::size_t>(draw(7) + 3)];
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
                        // With no fitting tableau pile, 8 + draw(2) gives 9 or 10, the waste or
                        // the stock, where the generator asks for no rank.
                        dst = fit >= 0 ? fit : 8 + draw(2);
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
        // Nine markers and one card make 10, and as foundation 0 keeps one card, it must be that
        // one.
        if (sum == 10)
            break;
    }
    const int n = count(kWaste);
    for (int i = 0; i < n - 1; ++i)
        simulateMove(kWaste, kStock);

    DealOrder order{};
    order[1] = pile(0).at(0);
    // The emptied waste brings the stock to 51 cards, so its count of 52 is also the last
    // position. Position 2 takes the bottom card, matching the way layOut builds the stock.
    for (int i = 2; i <= count(kStock); ++i)
        order[static_cast<std::size_t>(i)] = pile(kStock)[static_cast<std::size_t>(i - 2)];
    deal_.start(order);
    baseRank_ = rankOf(order[1]);
}

void FourSeasons::setDealOrder(const DealOrder& order)
{
    // Position 0 is unused and left out of the test. The check comes before any change, so a bad
    // order leaves the table as it was.
    if (!patience::isPack(std::span<const int>(order).subspan(1)))
        throw std::invalid_argument("deal order is not a pack of 52 cards");
    deal_.start(order);
    layOut();
}

void FourSeasons::setTable(const std::array<std::vector<int>, kPiles>& piles, int baseRank)
{
    for (int p = 0; p < kPiles; ++p)
        piles_.set(p, piles[static_cast<std::size_t>(p)]);
    baseRank_ = baseRank;
    journal_.clear();
    updateNeededRanks();
}

void FourSeasons::layOut()
{
    piles_.clear();
    journal_.clear();
    turns_ = 0;
    baseRank_ = rankOf(deal_.at(1));
    piles_.place(0, deal_.at(1));
    for (int i = 2; i <= 52; ++i)
        piles_.place(kStock, deal_.at(i));
    updateNeededRanks();
    // One past the end of the log, because autoSolveStep steps back before it reads.
    solvePosition_ = solveLogCount() + 1;
    autoSolveAvailable_ = true;
}

void FourSeasons::restartDeal()
{
    deal_.restart();
    layOut();
}

void FourSeasons::updateNeededRanks()
{
    for (int p = 0; p <= 8; ++p) {
        const int t = top(p);
        const int r = t == 0 ? 0 : rankOf(t);
        const auto i = static_cast<std::size_t>(p);
        if (isTableau(p)) {
            // A 1 asks for a 13 and an 8 for a 7. Rank 0 marks an empty pile, which checkDrop
            // accepts before it looks at the rank.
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
    // Four foundations of 13 cards and a marker make 56.
    if (onFoundations == 56) {
        gameState_ = kComplete;
        return;
    }
    gameState_ = kPlayOn;
    // With two or more stock cards, playing the top one uncovers another, so the game can go on. A
    // lone stock card hides nothing new, and the pile tops decide.
    if (pileCount(kStock) > 2)
        return;
    int matches = 0;
    for (int s : kSourcePiles) {
        const int t = top(s);
        const int r = t == 0 ? 0 : rankOf(t);
        const char l = t == 0 ? 'X' : suitLetter(t);
        for (int p = 0; p <= 8; ++p) {
            const auto i = static_cast<std::size_t>(p);
            // An empty tableau pile needs rank 0 and, as a source, also shows rank 0, so one empty
            // column is enough to keep the game from being stuck.
            if (neededSuit_[i] == 'X' && neededRank_[i] == r)
                ++matches;
            if (neededSuit_[i] == l && neededRank_[i] == r)
                ++matches;
        }
    }
    if (matches == 0)
        gameState_ = kStuck;
}

std::string foundationCaptionFor(int cards, int baseRank)
{
    if (cards >= 1)
        return " " + std::to_string(cards) + " card" + (cards > 1 ? "s" : "");
    switch (baseRank) {
    case 1: return "A here";
    case 11: return "J here";
    case 12: return "Q here";
    case 13: return "K here";
    default: return " " + std::to_string(baseRank) + " here";
    }
}

std::string FourSeasons::foundationCaption(int f) const
{
    return foundationCaptionFor(static_cast<int>(pile(kFoundationPiles.at(static_cast<std::size_t>(f))).size()), baseRank_);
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
    // A full foundation wraps round to asking for its base rank again, so it has to be closed by
    // its count.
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
    // A card put on the waste, or the stock turning up its next card, ends
    // what can be taken back.
    if (to == kWaste || (from == kStock && to == kStock)) {
        journal_.clear();
        return;
    }
    journal_.record({card, from, to});
}

// The next card already lies on top once the one above has gone, so no pile changes; the call
// clears the journal through recordMove.
void FourSeasons::turnUpStock()
{
    recordMove(0, kStock, kStock);
}

// Lays a stock top of the base rank on the first empty foundation, at most one card per call. Done
// also covers the case where nothing moved.
FourSeasons::MoveResult FourSeasons::autoBaseCard(const Hooks& hooks)
{
    const int s = top(kStock);
    if (s == 0 || rankOf(s) != baseRank_)
        return MoveResult::Done;
    for (int f : kFoundationPiles) {
        if (!pile(f).empty())
            continue;
        // The hook runs before the piles change, so it still finds the card on its source and the
        // old top on the target.
        if (hooks.slide)
            hooks.slide(s, kStock, f);
        piles_.moveTop(kStock, f);
        recordMove(s, kStock, f);
        turnUpStock();
        updateNeededRanks();
        countTurn();
        return gameState_ != kPlayOn ? MoveResult::GameOver : MoveResult::Done;
    }
    return MoveResult::Done;
}

// Tests everything before touching the table, so a refused move changes nothing. A card on no pile
// has pile -1, which is not among the sources.
FourSeasons::MoveResult FourSeasons::playerMove(int card, int to, const Hooks& hooks)
{
    const int from = pileOf(card);
    const bool source = std::find(kSourcePiles.begin(), kSourcePiles.end(), from) != kSourcePiles.end();
    if (!source || top(from) != card || to < 0 || to > 9 || !checkDrop(card, to))
        return MoveResult::Refused;
    autoSolveAvailable_ = false;
    piles_.moveTop(from, to);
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

// Passes repeat because a card taken for foundation 8 may uncover one for foundation 0, already
// visited in that pass. The loop ends because cards only enter foundations here.
FourSeasons::MoveResult FourSeasons::runAutoMoves(const Hooks& hooks)
{
    for (;;) {
        int moved = 0;
        for (int f : kFoundationPiles)
            for (int s : kSourcePiles) {
                const int c = top(s);
                if (c == 0 || !checkDrop(c, f))
                    continue;
                if (hooks.slide)
                    hooks.slide(c, s, f);
                piles_.moveTop(s, f);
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

// The turn count is not reduced when a move is taken back.
bool FourSeasons::undo()
{
    if (!journal_.undo(piles_))
        return false;
    updateNeededRanks();
    return true;
}

bool FourSeasons::autoSolveStep(const Hooks& hooks)
{
    // Reverse move k (1-based) is solveLog_[k - 1]; position 0 stands for the
    // corner line, which names no card.
    --solvePosition_;
    if (solvePosition_ < 1 || solvePosition_ > solveLogCount()) {
        solvePosition_ = 0;
        return false;
    }
    const SolveStep& m = solveLog_[static_cast<std::size_t>(solvePosition_ - 1)];
    const int beforeCard = solvePosition_ >= 2 ? solveLog_[static_cast<std::size_t>(solvePosition_ - 2)].card : 0;
    const int from = m.to;
    int to = m.from;
    // If entry 5 took a card from pile 6 to the waste and entry 6 took it on to the stock, the
    // forward move goes from the stock to pile 6 and counts one turn.
    if (beforeCard == m.card) {
        // Two reverse moves of one card are one forward move.
        to = solveLog_[static_cast<std::size_t>(solvePosition_ - 2)].from;
        --solvePosition_;
    }
    if (top(from) != m.card)
        return false; // the table no longer matches the log
    if (hooks.slide)
        hooks.slide(m.card, from, to);
    countTurn();
    piles_.moveTop(from, to);
    updateNeededRanks();
    if (from == kStock)
        turnUpStock();
    return true;
}

} // namespace vodid
