/*
 * Plays the patience on card numbers alone: it shuffles the stock, judges which moves are legal,
 * carries them out and tells when the game is won or lost. A deal is kept in start_ and copied to
 * piles_, so a restart needs no new shuffle. drop() and rightClick() move a card through
 * moveCard(), then let recycleStock() or turnStock() keep the stock and waste going unless state()
 * reports an end. Geometry turns pile numbers and card positions into coordinates, and the last
 * functions write and read the settings text.
 */
#include "games/patience/tarnwick/Tarnwick.h"

#include "games/patience/table/CardGeometry.h"
#include "platform/files.h"
#include "platform/text.h"

#include <algorithm>
#include <cctype>
#include <cmath>

namespace tarnwick {

using patience::GameState;

namespace {

// The clubs that start build piles 1..4: king, queen, jack, ace.
constexpr std::array<int, 4> kStartCards{13, 12, 11, 1};

int whole(double v)
{
    return static_cast<int>(platform::roundHalfEven(v));
}

} // namespace

int pictureRank(int picture)
{
    return picture >= 1 && picture <= 52 ? patience::rankOf(picture) : kBaseRank;
}

std::string formatCardEntry(int n)
{
    return platform::formatText(std::to_string(n), "@@@") + ",";
}

// A draw of 0.5 gives a = Int(24.6) = 24 and b = Int(28.6) = 28. Without the cap, b could reach 52
// and leave the array; with it, every s from about 0.913 up picks position 48, the top of the
// stock.
std::array<int, 48> shuffledStock(platform::Random& random, bool mixClock)
{
    std::array<int, 49> deck{}; // positions 1..48
    int k = 1;
    for (int card = 2; card <= 52; ++card)
        if (card != 11 && card != 12 && card != 13)
            deck[static_cast<std::size_t>(k++)] = card;
    auto draw = [&] {
        if (mixClock)
            random.seedFromClock();
        return random.next();
    };
    for (int pass = 0; pass < 4; ++pass)
        for (int step = 0; step < 48; ++step) {
            // The two draws stand in separate statements because their order decides which goes to
            // a and which to b; as arguments of one call that order would be open.
            const double r = draw();
            const double s = draw();
            const int a = std::min(static_cast<int>(47 * r + 1.1), 48);
            const int b = std::min(static_cast<int>(47 * s + 5.1), 48);
            std::swap(deck[static_cast<std::size_t>(a)], deck[static_cast<std::size_t>(b)]);
        }
    std::array<int, 48> stock{};
    std::copy(deck.begin() + 1, deck.end(), stock.begin());
    return stock;
}

// Deals the 48 cards unshuffled, so that a new Game holds a playable table before deal() is called
// from outside. Card 52 comes last and is the first on the waste.
Game::Game()
{
    std::array<int, 48> stock{};
    int k = 0;
    for (int card = 2; card <= 52; ++card)
        if (card != 11 && card != 12 && card != 13)
            stock[static_cast<std::size_t>(k++)] = card;
    deal(stock);
}

void Game::deal(const std::array<int, 48>& stock)
{
    start_.clear();
    for (int p = 1; p <= 4; ++p)
        start_.set(p, {kStartCards[static_cast<std::size_t>(p - 1)]});
    start_.set(kStock, std::vector<int>(stock.begin(), stock.end()));
    layOut();
}

void Game::restart()
{
    layOut();
}

// A dealt stock has 48 cards, so 47 remain after the first is turned, and recycleStock() returns
// here without counting a run-out.
void Game::layOut()
{
    piles_ = start_;
    redeals_ = 0;
    undo_.reset();
    moveCard(kStock, kWaste);
    recycleStock();
}

int Game::topPictureOf(int p) const
{
    const int top = topCardOf(p);
    return top ? top : basePicture(p);
}

std::string Game::pileText(int p) const
{
    std::string text = formatCardEntry(basePicture(p));
    for (int card : pile(p))
        text += formatCardEntry(card);
    return text;
}

int Game::completedPiles() const
{
    int n = 0;
    for (int p = 1; p <= kBuildPiles; ++p)
        n += isFull(p) ? 1 : 0;
    return n;
}

// A card taken from the waste to pile 3 gives " 14,  3,".
std::string Game::undoText() const
{
    return undo_ ? formatCardEntry(undo_->from) + formatCardEntry(undo_->to) : std::string();
}

bool Game::checkDrop(int from, int to) const
{
    if ((from != kWaste && from != kStock) || to < 1 || to > kWaste || piles_.empty(from))
        return false;
    if (from == kStock && to == kWaste)
        return true;
    if (to == kWaste)
        return false; // only the stock feeds the waste
    // A closed pile takes nothing more: its top card no longer reacts.
    if (isFull(to))
        return false;
    if (piles_.empty(to))
        return true;
    return pictureRank(topCardOf(from)) == nextRank(pictureRank(topCardOf(to)));
}

// An empty waste shows its base picture, whose rank 99 is never the next rank of a card, so it
// matches no pile that holds cards.
bool Game::movePossibleFrom(int p) const
{
    if (p == kStock)
        return true;
    if (p != kWaste)
        return false;
    const int r = pictureRank(topPictureOf(kWaste));
    for (int d = 1; d <= kBuildPiles; ++d) {
        if (piles_.empty(d))
            return true;
        if (!isFull(d) && nextRank(pictureRank(topCardOf(d))) == r)
            return true;
    }
    return false;
}

// Matching piles are searched first, which saves the empty ones for cards that fit nowhere else.
// At the start an ace goes to pile 1, on the king, and a two to pile 4, on the ace.
int Game::placeFor(int rank) const
{
    for (int d = 1; d <= kBuildPiles; ++d)
        if (!piles_.empty(d) && !isFull(d) && nextRank(pictureRank(topCardOf(d))) == rank)
            return d;
    for (int d = 1; d <= kBuildPiles; ++d)
        if (piles_.empty(d))
            return d;
    return 0;
}

bool Game::canPickUp(int card) const
{
    if (card < 1 || card > 52)
        return false;
    const int p = pileOf(card);
    if ((p != kWaste && p != kStock) || topCardOf(p) != card)
        return false;
    return movePossibleFrom(p);
}

bool Game::enabled(int card) const
{
    if (card < 1 || card > 52)
        return card > 52 && card <= kPictures;
    const int p = pileOf(card);
    return !(isFull(p) && topCardOf(p) == card);
}

// Checks no rules; callers do that first. Since a move clears the undo record, a caller that wants
// one must set it afterwards.
void Game::moveCard(int from, int to)
{
    if (from == to || piles_.empty(from))
        return;
    piles_.moveTop(from, to);
    undo_.reset();
}

// Each call with an empty stock raises the count, even when nothing is turned over.
void Game::recycleStock()
{
    if (!piles_.empty(kStock))
        return;
    if (++redeals_ >= 2)
        return; // turned over only the first time it runs out
    // With a, b, c on the waste, c on top, c and then b go back and a stays. b is then the next
    // card turned, so the second run keeps the order of the first. One card or none gives no pass
    // of the loop.
    const int m = count(kWaste) - 1;
    for (int i = 0; i < m; ++i)
        moveCard(kWaste, kStock);
}

void Game::turnStock()
{
    if (!piles_.empty(kStock))
        moveCard(kStock, kWaste);
    // A lost game stops here. On the first run-out the count is still 0, so over() does not yet
    // see a loss and the waste is turned over.
    if (!over())
        recycleStock();
}

bool Game::drop(int card, int to)
{
    const int from = pileOf(card);
    if (from == to || topCardOf(from) != card || !checkDrop(from, to))
        return false;
    moveCard(from, to);
    if (over())
        return true;
    // Recorded only while the waste still holds a card: when it runs empty, turnStock() moves
    // another card at once, and one record could not take both moves back.
    if (from == kWaste && !piles_.empty(kWaste))
        undo_ = UndoRecord{kWaste, to};
    if (from == kStock)
        recycleStock();
    if (from == kWaste && piles_.empty(kWaste))
        turnStock();
    return true;
}

bool Game::rightClick(int card)
{
    if (card < 1 || card > 52)
        return false;
    const int from = pileOf(card);
    if ((from != kWaste && from != kStock) || topCardOf(from) != card)
        return false;
    const int target = placeFor(pictureRank(card));
    if (from == kStock) {
        // No checkDrop() is needed, because placeFor() applies the same tests for build piles and
        // the stock may always feed the waste.
        moveCard(kStock, target ? target : kWaste);
        if (!over())
            recycleStock();
        return true;
    }
    if (!target)
        return false;
    moveCard(kWaste, target);
    if (over())
        return true;
    if (!piles_.empty(kWaste))
        undo_ = UndoRecord{kWaste, target};
    else
        turnStock();
    return true;
}

bool Game::undo()
{
    if (!undo_)
        return false;
    // Copied first, because moveCard() clears undo_ before the function is done with it.
    const UndoRecord r = *undo_;
    moveCard(r.to, r.from);
    undo_.reset();
    return true;
}

GameState Game::state() const
{
    // Must come before the test for a loss: with all piles closed, stock and waste are empty and
    // no move is possible, which would otherwise read as stuck.
    if (completedPiles() == kBuildPiles)
        return GameState::Complete;
    if (piles_.empty(kStock) && redeals_ >= 1 && !movePossibleFrom(kWaste))
        return GameState::Stuck;
    return GameState::PlayOn;
}

// Leaves start_ alone, so restart() goes back to the last deal and not to this table.
void Game::setTable(const patience::Piles& piles, int redeals)
{
    piles_ = piles;
    redeals_ = redeals;
    undo_.reset();
}

Geometry Geometry::forCard(int cardWidth, int cardHeight)
{
    return {cardWidth, cardHeight, whole(cardWidth / 10.0), whole(cardHeight / 5.0)};
}

int Geometry::columnLeft(int column) const
{
    return 2 * cardWidth + column * (cardWidth + stepX);
}

// For a card of 1000 by 1500 the steps are 100 and 300. The second row starts at 3000, one step
// below a first-row fan of four, which ends at 300 + 900 + 1500 = 2700. The stock stands left of
// column 0, at 900.
std::array<int, 2> Geometry::base(int pile) const
{
    if (pile >= 1 && pile <= 7)
        return {columnLeft(pile - 1), stepY};
    if (pile >= 8 && pile <= kBuildPiles)
        return {columnLeft(pile - 8), 5 * stepY + cardHeight};
    if (pile == kWaste)
        return {columnLeft(0), 2 * cardHeight + 10 * stepY};
    return {2 * cardWidth - cardWidth - stepX, stepY};
}

std::array<int, 2> Geometry::home(int pile, int index) const
{
    const auto [left, top] = base(pile);
    // The whole sum is rounded, not the step, so rounding errors do not add up along the stock.
    // With stepY 300 the card at index 10 lies at 300 + 1200 = 1500.
    if (pile == kStock)
        return {left, whole(stepY + 0.4 * stepY * index)};
    if (pile == kWaste)
        return {left, top};
    return {left, top + index * stepY};
}

// Takes three quarters of each step back from the fanned place. With stepY 300 the fourth card of
// pile 1 moves from 1200 up to 525. This fits build piles only, whose cards lie a full step apart.
std::array<int, 2> Geometry::closedUp(int pile, int index) const
{
    const auto [left, top] = home(pile, index);
    return {left, whole(top - 0.75 * index * stepY)};
}

std::array<int, 2> Geometry::windowSize() const
{
    return {whole(1.5 * cardWidth + base(7)[0]), whole(2.2 * cardHeight + base(kWaste)[1])};
}

namespace {

// A number standing at the start of a line: an optional sign, then digits
// or a point followed by a digit, blanks before it allowed.
bool startsWithNumber(std::string_view line)
{
    const std::string t = platform::ltrim(line);
    std::size_t i = 0;
    if (i < t.size() && (t[i] == '-' || t[i] == '+'))
        ++i;
    if (i < t.size() && t[i] == '.')
        ++i;
    // The cast is needed because isdigit() is undefined for negative values, which a plain char
    // above 127 may give.
    return i < t.size() && std::isdigit(static_cast<unsigned char>(t[i]));
}

} // namespace

std::string formatSettings(const Settings& s)
{
    return platform::formatNumber(s.cardSizeFactor, "00.000") + "\r\n" + "00.000\r\n" + platform::numberText(s.background) + " \r\n";
}

bool parseSettings(std::string_view bytes, Settings& s)
{
    const std::vector<std::string> lines = platform::splitLines(bytes);
    bool sound = true;
    if (lines.empty() || !startsWithNumber(lines[0]))
        return false;
    const double factor = platform::leadingNumber(lines[0]);
    if (!std::isfinite(factor))
        return false;
    const double kept = patience::clampCardFactor(factor);
    // A factor that had to be clamped makes the result false, yet reading goes on, so the
    // background is still taken from the file.
    sound = kept == factor;
    s.cardSizeFactor = kept;
    if (lines.size() < 3)
        return false; // line 2 is read and dropped, but must be there
    const std::optional<long long> background = platform::wholeNumber(lines[2]);
    if (!background || *background < 0 || *background > patience::kBackgroundCount)
        return false;
    s.background = static_cast<int>(*background);
    return sound;
}

} // namespace tarnwick
