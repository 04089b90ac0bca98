#include "games/patience/broken/Rivide.h"

#include "games/patience/table/CardGeometry.h"
#include "platform/text.h"

#include <algorithm>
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
    return card >= 1 && card <= 52 ? rankOf(card) : 0;
}

} // namespace

std::string cardPictureTag(int card, int pile)
{
    std::string tag = std::to_string(suitOf(card)) + right(rankOf(card) - 1, 2) + "/" + right(rankOf(card), 2)
                      + suitLetter(card) + " ";
    tag += pile >= 0 ? static_cast<char>('0' + pile) : ' ';
    return tag;
}

Record readRecord(const std::string& record)
{
    auto field = [&record](std::size_t at) {
        return record.size() > at ? static_cast<int>(platform::leadingNumber(platform::trim(record.substr(at, 4)))) : 0;
    };
    return {field(4), field(8)};
}

Rivide::Rivide()
{
    // A plain order until the first generated deal: stock of the cards that
    // are not the four bases, bases ace to four of clubs.
    int i = 1;
    for (int c = 1; c <= 52; ++c)
        if (c > 4)
            dealOrder_[static_cast<std::size_t>(i++)] = c;
    for (int r = 1; r <= 4; ++r)
        dealOrder_[static_cast<std::size_t>(52 + r)] = r;
    savedDealOrder_ = dealOrder_;
    layOut();
}

int Rivide::top(int p) const
{
    const std::vector<int>& cards = pile(p);
    return cards.empty() ? 0 : cards.back();
}

int Rivide::pileOf(int card) const
{
    for (int p = 0; p < kPiles; ++p) {
        const std::vector<int>& cards = pile(p);
        if (std::find(cards.begin(), cards.end(), card) != cards.end())
            return p;
    }
    return -1;
}

void Rivide::place(int p, int card)
{
    piles_[static_cast<std::size_t>(p)].push_back(card);
}

int Rivide::take(int p)
{
    std::vector<int>& cards = piles_[static_cast<std::size_t>(p)];
    const int card = cards.back();
    cards.pop_back();
    return card;
}

bool Rivide::tryGenerate(const std::function<double()>& next)
{
    std::array<std::vector<int>, kPiles> ranks;
    for (int f = 5; f <= 8; ++f) {
        int v = 0;
        for (int i = 1; i <= 13; ++i) {
            v += f - 4;
            if (v > 13)
                v -= 13;
            ranks[static_cast<std::size_t>(f)].push_back(v);
        }
    }
    std::vector<std::string> log;
    auto count = [&ranks](int p) { return static_cast<int>(ranks[static_cast<std::size_t>(p)].size()); };
    auto move = [&](int j, int k, int m) {
        log.push_back(right(j, 3) + " " + right(k, 3) + " " + right(m, 3) + "    ");
        ranks[static_cast<std::size_t>(m)].push_back(ranks[static_cast<std::size_t>(k)].back());
        ranks[static_cast<std::size_t>(k)].pop_back();
    };

    for (int attempt = 0; attempt < 500; ++attempt) {
        if (count(5) + count(6) + count(7) + count(8) < 5)
            break;
        const int k = static_cast<int>(4 * next()) + 5;
        const int j = count(k);
        if (j == 1)
            continue;
        const int m = std::min(static_cast<int>(4 * next() + 0.5), 4);
        move(j, k, m);
    }
    for (int attempt = 0; attempt < 500; ++attempt) {
        if (count(0) + count(1) + count(2) + count(3) == 0)
            break;
        const int k = std::min(static_cast<int>(3 * next() + 0.5), 3);
        if (count(k) == 0)
            continue;
        move(count(k), k, kStock);
    }
    if (count(kStock) != 48)
        return false; // a phase ran out of attempts: this run is no deal

    std::array<bool, 53> taken{};
    std::array<int, 57> order{};
    for (int i = 1; i <= 48; ++i) {
        const int r = ranks[kStock][static_cast<std::size_t>(i - 1)];
        std::vector<int> hits;
        for (int c = 1; c <= 52 && hits.size() < 4; ++c)
            if (!taken[static_cast<std::size_t>(c)] && rankOf(c) == r)
                hits.push_back(c);
        if (hits.empty())
            return false;
        const int n = static_cast<int>(hits.size());
        int pick = 1;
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
    dealOrder_ = order;
    savedDealOrder_ = order;
    solveLog_ = std::move(log);
    return true;
}

void Rivide::generateDeal(const std::function<double()>& next)
{
    while (!tryGenerate(next)) {
    }
}

void Rivide::generateDeal(platform::Random& random)
{
    generateDeal([&random] { return random.next(); });
}

void Rivide::setDealOrder(const std::array<int, 57>& order)
{
    std::array<bool, 53> seen{};
    auto mark = [&seen](int c) {
        if (c < 1 || c > 52 || seen[static_cast<std::size_t>(c)])
            throw std::invalid_argument("deal order is not a pack of 52 cards");
        seen[static_cast<std::size_t>(c)] = true;
    };
    for (int i = 1; i <= 48; ++i)
        mark(order[static_cast<std::size_t>(i)]);
    for (int i = 53; i <= 56; ++i)
        mark(order[static_cast<std::size_t>(i)]);
    dealOrder_ = order;
    savedDealOrder_ = order;
    solveLog_.clear();
    layOut();
}

void Rivide::setTable(const std::array<std::vector<int>, kPiles>& piles)
{
    piles_ = piles;
    lastMovedCard_ = -1;
    checkGameState();
}

void Rivide::layOut()
{
    for (std::vector<int>& cards : piles_)
        cards.clear();
    turns_ = 0;
    lastMovedCard_ = -1;
    gameState_ = kPlayOn;
    for (int i = 1; i <= 48; ++i)
        place(kStock, dealOrder_[static_cast<std::size_t>(i)]);
    for (int f = 5; f <= 8; ++f)
        place(f, dealOrder_[static_cast<std::size_t>(f + 48)]);
}

void Rivide::restartDeal()
{
    dealOrder_ = savedDealOrder_;
    layOut();
}

std::string Rivide::neededRanks() const
{
    std::string text;
    for (int f = 5; f <= 8; ++f) {
        int n = rankOrZero(top(f)) + (f - 4);
        if (n > 13)
            n -= 13;
        if (pileCount(f) >= 13)
            n = 99;
        text += right(n, 2);
    }
    return text;
}

int Rivide::findNeededRank(int start, int rank) const
{
    const std::string needed = neededRanks();
    const std::string wanted = right(rank, 2);
    for (int pos = start; pos <= 7; pos += 2)
        if (pos >= 1 && needed.compare(static_cast<std::size_t>(pos - 1), 2, wanted) == 0)
            return pos;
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
    if (isWaste(p) && findNeededRank(1, rankOf(card)) == 0)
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
        const int r = findNeededRank(1, rankOf(t));
        if (r == 0)
            continue;
        shown[static_cast<std::size_t>(p)] = true;
        shown[static_cast<std::size_t>((r - 1) / 2 + 5)] = true;
        if (const int r2 = findNeededRank(r + 2, rankOf(t)); r2 > 0)
            shown[static_cast<std::size_t>((r2 - 1) / 2 + 5)] = true;
    }
    return shown;
}

int Rivide::firstPlayablePile(int last) const
{
    for (int p = 0; p <= last; ++p) {
        const int t = top(p);
        if (t == 0)
            continue;
        if (const int r = findNeededRank(1, rankOf(t)); r != 0)
            return r;
    }
    return 0;
}

int Rivide::checkGameState()
{
    gameState_ = kPlayOn;
    int sum = 0;
    for (int p = 0; p <= 4; ++p)
        sum += pileCount(p);
    if (sum == 4)
        gameState_ = kComplete;
    else if (pileCount(kStock) >= 2)
        gameState_ = kPlayOn;
    else if (pileCount(kStock) == 0 && firstPlayablePile(3) == 0)
        gameState_ = kStuck;
    else if (pileCount(kStock) == 1 && firstPlayablePile(4) == 0)
        gameState_ = kStuckOneLeft;
    return gameState_;
}

void Rivide::countTurn(int card)
{
    if (card == lastMovedCard_)
        return;
    lastMovedCard_ = card;
    ++turns_;
}

Rivide::MoveResult Rivide::afterMove(const Hooks& hooks)
{
    if (checkGameState() >= 0 && autoMoveOn_)
        while (autoMoveStep(hooks) > 0) {
        }
    return gameState_ < 0 ? MoveResult::GameOver : MoveResult::Done;
}

Rivide::MoveResult Rivide::playerDrop(int card, int to, const Hooks& hooks)
{
    const int s = pileOf(card);
    if (s < 0 || s > kStock || top(s) != card || to < 0 || to >= kPiles || !checkDrop(card, to))
        return MoveResult::Refused;
    take(s);
    place(to, card);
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
    const int r = findNeededRank(1, rankOf(card));
    if (r == 0 || findNeededRank(r + 2, rankOf(card)) > 0)
        return MoveResult::Refused;
    const int f = foundationFor(r);
    if (hooks.slide)
        hooks.slide(card, p, f);
    take(p);
    place(f, card);
    countTurn(card);
    return checkGameState() < 0 ? MoveResult::GameOver : MoveResult::Done;
}

int Rivide::autoMoveStep(const Hooks& hooks)
{
    int moved = 0;
    for (int p = 0; p <= 4; ++p) {
        const int t = top(p);
        if (t == 0)
            continue;
        const int r = findNeededRank(1, rankOf(t));
        if (r == 0 || findNeededRank(r + 2, rankOf(t)) > 0)
            continue;
        const int f = foundationFor(r);
        if (hooks.slide)
            hooks.slide(t, p, f);
        take(p);
        place(f, t);
        countTurn(t);
        ++moved;
        if (checkGameState() < 0)
            return 0;
    }
    if (pileCount(kStock) < 2)
        return moved;
    for (int p = 0; p <= 3; ++p) {
        if (pileCount(p) != 1)
            continue;
        const int t = top(kStock);
        if (t == 0)
            break;
        if (hooks.slide)
            hooks.slide(t, kStock, p);
        take(kStock);
        place(p, t);
        countTurn(t);
        ++moved;
        if (checkGameState() < 0)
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
    const Record r = readRecord(solveLog_[static_cast<std::size_t>(record - 1)]);
    if (r.to < 0 || r.to >= kPiles || r.from < 0 || r.from >= kPiles || top(r.to) == 0)
        return false;
    const int t = top(r.to);
    if (hooks.slide)
        hooks.slide(t, r.to, r.from);
    take(r.to);
    place(r.from, t);
    ++turns_;
    return true;
}

} // namespace broken
