/*
 * Deals, referees and replays the patience on nine piles of card numbers, with no drawing of its
 * own. tryGenerate runs a finished game backwards on ranks, turns the result into cards and hands
 * the order to deal_; layOut then copies it to piles_, so a new deal reaches the table only after
 * both. playerDrop, doubleClick and autoMoveStep test a move against the foundations' steps, make
 * it in piles_, count the turn and refresh gameState_ through checkGameState. replay reads
 * solveLog_, which fits the table only straight after a restart and from its newest record down.
 */
#include "games/patience/broken/Rivide.h"

#include "games/patience/table/CardGeometry.h"

#include <algorithm>
#include <span>
#include <stdexcept>

namespace broken {

using patience::rankOf;
using patience::suitLetter;
using patience::suitOf;

namespace {

std::string right(int value, std::size_t width)
{
    std::string text = std::to_string(value);
    if (text.size() < width)
        text.insert(0, width - text.size(), ' ');
    return text;
}

int rankOrZero(int card)
{
    // An empty pile's top is 0, which must not reach rankOf; a rank of 0 also lets an empty
    // foundation need its own step as first rank.
    return card >= 1 && card <= 52 ? rankOf(card) : 0;
}

// The deal's cards: the stock's 48 and the four bases.
std::array<int, 52> dealtCards(const Rivide::DealOrder& order)
{
    std::array<int, 52> cards{};
    std::copy(order.begin() + 1, order.begin() + 49, cards.begin());
    std::copy(order.begin() + 53, order.begin() + 57, cards.begin() + 48);
    return cards;
}

} // namespace

std::string cardPictureTag(int card, int pile)
{
    // A ten on pile 2 gives the suit digit, " 9/10", the suit letter, a space and "2"; the blank
    // for no pile keeps the length at nine.
    std::string tag = std::to_string(suitOf(card)) + right(rankOf(card) - 1, 2) + "/" + right(rankOf(card), 2)
                      + suitLetter(card) + " ";
    tag += pile >= 0 ? static_cast<char>('0' + pile) : ' ';
    return tag;
}

std::string solveRecordText(const SolveRecord& record)
{
    return right(record.count, 3) + " " + right(record.from, 3) + " " + right(record.to, 3) + "    ";
}

Rivide::Rivide()
{
    // A plain order until the first generated deal: stock of the cards that
    // are not the four bases, bases ace to four of clubs.
    DealOrder order{};
    int i = 1;
    for (int c = 5; c <= 52; ++c)
        order[static_cast<std::size_t>(i++)] = c;
    for (int r = 1; r <= 4; ++r)
        order[static_cast<std::size_t>(52 + r)] = r;
    deal_.start(order);
    layOut();
}

bool Rivide::tryGenerate(const std::function<double()>& next)
{
    // The backward play moves ranks, not cards: the rules never look at suits.
    patience::Piles ranks(kPiles);
    // Each foundation is filled as it stands in a won game. Foundation 8 runs 4, 8, 12, then 16 -
    // 13 = 3, and so on; each pile holds the 13 ranks once and ends on a king.
    for (int f = 5; f <= 8; ++f) {
        int v = 0;
        for (int i = 1; i <= 13; ++i) {
            v += f - 4;
            if (v > 13)
                v -= 13;
            ranks.place(f, v);
        }
    }
    std::vector<SolveRecord> log;
    auto count = [&ranks](int p) { return ranks.size(p); };
    auto move = [&](int k, int m) {
        log.push_back({count(k), k, m});
        ranks.moveTop(k, m);
    };

    // First phase: the foundations are stripped down to their bases, 48 cards going to a waste
    // pile or straight to the stock. A foundation with one card left is skipped, but the attempt
    // is used up.
    for (int attempt = 0; attempt < 500; ++attempt) {
        if (count(5) + count(6) + count(7) + count(8) < 5)
            break;
        const int k = static_cast<int>(4 * next()) + 5;
        if (count(k) == 1)
            continue;
        // Rounding gives the two ends half a share: 0.1 becomes 0, 0.2 becomes 1 and 0.9 becomes
        // 4, the stock.
        const int m = std::min(static_cast<int>(4 * next() + 0.5), 4);
        move(k, m);
    }
    for (int attempt = 0; attempt < 500; ++attempt) {
        if (count(0) + count(1) + count(2) + count(3) == 0)
            break;
        const int k = std::min(static_cast<int>(3 * next() + 0.5), 3);
        if (count(k) == 0)
            continue;
        move(k, kStock);
    }
    if (count(kStock) != 48)
        return false; // a phase ran out of attempts: this run is no deal

    // Ranks become cards here. Each rank occurs four times among the 52, so the 48 in the stock
    // leave one ace, one two, one three and one four for the bases.
    std::array<bool, 53> taken{};
    DealOrder order{};
    for (int i = 1; i <= 48; ++i) {
        const int r = ranks.pile(kStock)[static_cast<std::size_t>(i - 1)];
        std::vector<int> hits;
        for (int c = 1; c <= 52 && hits.size() < 4; ++c)
            if (!taken[static_cast<std::size_t>(c)] && rankOf(c) == r)
                hits.push_back(c);
        if (hits.empty())
            return false;
        const int n = static_cast<int>(hits.size());
        int pick = 1;
        // With n = 4, a value of 0 picks the first hit and 0.9 gives 4 + 1 = 5, which min brings
        // back to 4.
        if (n > 1)
            pick = std::min(static_cast<int>(n * next() + 0.5) + 1, n);
        const int card = hits[static_cast<std::size_t>(pick - 1)];
        taken[static_cast<std::size_t>(card)] = true;
        order[static_cast<std::size_t>(i)] = card;
    }
    for (int r = 1; r <= 4; ++r) {
        int card = 0;
        for (int c = 1; c <= 52 && card == 0; ++c)
            if (!taken[static_cast<std::size_t>(c)] && rankOf(c) == r)
                card = c;
        if (card == 0)
            return false;
        taken[static_cast<std::size_t>(card)] = true;
        order[static_cast<std::size_t>(52 + r)] = card;
    }
    // Only a whole run gets here, so a failed one leaves the old deal and its log untouched. The
    // table is not changed either: the caller has to call layOut.
    deal_.start(order);
    solveLog_ = std::move(log);
    return true;
}

void Rivide::generateDeal(const std::function<double()>& next)
{
    // The source has to vary: one that gave 0 forever would strip foundation 5 alone and no run
    // would finish.
    while (!tryGenerate(next)) {
    }
}

void Rivide::generateDeal(platform::Random& random)
{
    generateDeal([&random] { return random.next(); });
}

void Rivide::setDealOrder(const DealOrder& order)
{
    if (!patience::isPack(dealtCards(order)))
        throw std::invalid_argument("deal order is not a pack of 52 cards");
    deal_.start(order);
    // The old log belongs to another deal and would move the wrong cards.
    solveLog_.clear();
    layOut();
}

void Rivide::setTable(const std::array<std::vector<int>, kPiles>& piles)
{
    for (int p = 0; p < kPiles; ++p)
        piles_.set(p, piles[static_cast<std::size_t>(p)]);
    lastMovedCard_ = -1;
    checkGameState();
}

void Rivide::layOut()
{
    piles_.clear();
    turns_ = 0;
    lastMovedCard_ = -1;
    gameState_ = kPlayOn;
    for (int i = 1; i <= 48; ++i)
        piles_.place(kStock, deal_.at(i));
    for (int f = 5; f <= 8; ++f)
        piles_.place(f, deal_.at(f + 48));
}

void Rivide::restartDeal()
{
    deal_.restart();
    layOut();
}

std::array<int, 4> Rivide::neededRanks() const
{
    std::array<int, 4> needed{};
    for (int f = 5; f <= 8; ++f) {
        int n = rankOrZero(top(f)) + (f - 4);
        if (n > 13)
            n -= 13;
        // A full foundation ends on a king, and 13 plus its step would wrap to a real rank, so the
        // count has to overrule the sum.
        if (pileCount(f) >= 13)
            n = kFoundationFull;
        needed[static_cast<std::size_t>(f - 5)] = n;
    }
    return needed;
}

// Giving the foundation just found as `after` looks for a second taker; callers use this to see
// whether there is a choice.
int Rivide::foundationNeeding(int rank, int after) const
{
    const std::array<int, 4> needed = neededRanks();
    for (int f = std::max(after + 1, 5); f <= 8; ++f)
        if (needed[static_cast<std::size_t>(f - 5)] == rank)
            return f;
    return 0;
}

std::string Rivide::nextCardLabel(int f) const
{
    if (pileCount(f) == 13)
        return {};
    int n = rankOrZero(top(f)) + 1 + (f - 5);
    if (n > 13)
        n -= 13;
    return std::to_string(n);
}

bool Rivide::checkDrop(int card, int to) const
{
    const int s = pileOf(card);
    if (to == kStock || to == s || (isFoundation(to) && pileCount(to) == 13) || (isWaste(s) && isWaste(to))
        || isFoundation(s))
        return false;
    if (isFoundation(to)) {
        int a = rankOrZero(card);
        const int b = rankOrZero(top(to));
        // An ace on the queen of foundation 6: 1 becomes 14, and 14 - 12 matches the step 6 - 4.
        if (a < b)
            a += 13;
        return a - b == to - 4;
    }
    return true;
}

bool Rivide::canPickUp(int card) const
{
    if (card < 1 || card > 52)
        return false;
    const int p = pileOf(card);
    if (p < 0 || isFoundation(p) || top(p) != card)
        return false;
    if (isWaste(p) && foundationNeeding(rankOf(card)) == 0)
        return false;
    return true;
}

std::array<bool, kPiles> Rivide::moveMarkers() const
{
    std::array<bool, kPiles> shown{};
    for (int p = 0; p <= 4; ++p) {
        const int t = top(p);
        if (t == 0)
            continue;
        const int f = foundationNeeding(rankOf(t));
        if (f == 0)
            continue;
        shown[static_cast<std::size_t>(p)] = true;
        shown[static_cast<std::size_t>(f)] = true;
        if (const int second = foundationNeeding(rankOf(t), f); second > 0)
            shown[static_cast<std::size_t>(second)] = true;
    }
    return shown;
}

bool Rivide::anyPlayable(int last) const
{
    for (int p = 0; p <= last; ++p) {
        const int t = top(p);
        if (t != 0 && foundationNeeding(rankOf(t)) != 0)
            return true;
    }
    return false;
}

// Two or more stock cards always leave a move, since the top one can go to a waste pile. The last
// one ends the game when no top card fits, because laying it on a waste pile would open nothing
// new.
GameState Rivide::checkGameState()
{
    gameState_ = kPlayOn;
    int sum = 0;
    for (int p = 0; p <= 4; ++p)
        sum += pileCount(p);
    // pileCount adds one for the base of each waste pile, so 4 means that the stock and the waste
    // piles are empty.
    if (sum == 4)
        gameState_ = kComplete;
    else if (pileCount(kStock) >= 2)
        gameState_ = kPlayOn;
    else if (pileCount(kStock) == 0 && !anyPlayable(3))
        gameState_ = kStuck;
    else if (pileCount(kStock) == 1 && !anyPlayable(4))
        gameState_ = kStuckOneLeft;
    return gameState_;
}

void Rivide::countTurn(int card)
{
    // A card moved twice running costs one turn, for instance from the stock to a waste pile and
    // on to a foundation.
    if (card == lastMovedCard_)
        return;
    lastMovedCard_ = card;
    ++turns_;
}

Rivide::MoveResult Rivide::afterMove(const Hooks& hooks)
{
    // A pass returns 0 when nothing moved or the game ended, so the loop stops in both cases and
    // gameState_ tells which.
    if (!patience::gameOver(checkGameState()) && autoMoveOn_)
        while (autoMoveStep(hooks) > 0) {
        }
    return patience::gameOver(gameState_) ? MoveResult::GameOver : MoveResult::Done;
}

Rivide::MoveResult Rivide::playerDrop(int card, int to, const Hooks& hooks)
{
    const int s = pileOf(card);
    if (s < 0 || s > kStock || top(s) != card || to < 0 || to >= kPiles || !checkDrop(card, to))
        return MoveResult::Refused;
    piles_.moveTop(s, to);
    countTurn(card);
    return afterMove(hooks);
}

Rivide::MoveResult Rivide::doubleClick(int card, const Hooks& hooks)
{
    if (autoMoveOn_)
        return MoveResult::Refused;
    const int p = pileOf(card);
    if (p < 0 || p > kStock || top(p) != card)
        return MoveResult::Refused;
    const int f = foundationNeeding(rankOf(card));
    if (f == 0 || foundationNeeding(rankOf(card), f) > 0)
        return MoveResult::Refused; // none, or two to choose from
    if (hooks.slide)
        hooks.slide(card, p, f);
    piles_.moveTop(p, f);
    countTurn(card);
    return patience::gameOver(checkGameState()) ? MoveResult::GameOver : MoveResult::Done;
}

int Rivide::autoMoveStep(const Hooks& hooks)
{
    int moved = 0;
    // A card uncovered on a pile already passed waits for the next pass.
    for (int p = 0; p <= 4; ++p) {
        const int t = top(p);
        if (t == 0)
            continue;
        const int f = foundationNeeding(rankOf(t));
        if (f == 0 || foundationNeeding(rankOf(t), f) > 0)
            continue; // the program never chooses between two foundations
        if (hooks.slide)
            hooks.slide(t, p, f);
        piles_.moveTop(p, f);
        countTurn(t);
        ++moved;
        if (patience::gameOver(checkGameState()))
            return 0;
    }
    if (pileCount(kStock) < 2)
        return moved;
    // Empty waste piles, which count 1 for their base, are filled from the stock.
    for (int p = 0; p <= 3; ++p) {
        if (pileCount(p) != 1)
            continue;
        const int t = top(kStock);
        if (t == 0)
            break;
        if (hooks.slide)
            hooks.slide(t, kStock, p);
        piles_.moveTop(kStock, p);
        countTurn(t);
        ++moved;
        if (patience::gameOver(checkGameState()))
            return 0;
    }
    return moved;
}

void Rivide::startAutoSolve()
{
    restartDeal();
}

bool Rivide::replay(int record, const Hooks& hooks)
{
    if (record < 1 || record > solveLogCount())
        return false;
    const SolveRecord& r = solveLog_[static_cast<std::size_t>(record - 1)];
    if (r.to < 0 || r.to >= kPiles || r.from < 0 || r.from >= kPiles || top(r.to) == 0)
        return false;
    const int t = top(r.to);
    if (hooks.slide)
        hooks.slide(t, r.to, r.from);
    piles_.moveTop(r.to, r.from);
    // Counted directly, not through countTurn, so a card replayed twice running costs two turns.
    // The state is not checked either, so gameState_ keeps its old value.
    ++turns_;
    return true;
}

} // namespace broken
