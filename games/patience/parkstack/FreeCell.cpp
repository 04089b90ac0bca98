/*
 * Answers rule questions about sixteen piles and turns a run drop into single-card moves. The
 * const queries read the inherited piles_, where the top of an empty pile reads as a slot picture,
 * so the rules test for suit or colour 'X' instead of a missing card. A run goes from
 * selectDragGroup through judgeRun to runSteps, which plans on a copy; recordRun must then read
 * the source pile before stepCard starts to change the table. The text functions at the end write
 * and read saved games and settings, and a saved game must pass isValidTable before it is
 * returned.
 */
#include "games/patience/parkstack/FreeCell.h"

#include "games/patience/table/CardGeometry.h"
#include "games/patience/table/Deal.h"
#include "platform/files.h"
#include "platform/text.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace parkstack {

using patience::GameState;
using patience::Piles;

std::string cardCode(int picture)
{
    if (picture >= 1 && picture <= 52) {
        // Indexed by suitOf, so the order must stay clubs, diamonds, hearts, spades; cardColour
        // relies on the same numbering when it takes suits 1 and 2 as red.
        static constexpr const char* kSuitColour[4] = {"CB", "DR", "HR", "SB"};
        return formatCardEntry(patience::rankOf(picture)) + kSuitColour[patience::suitOf(picture)];
    }
    if (picture >= kFirstSlot && picture < kFirstAceCopy)
        return formatCardEntry(picture) + "XX";
    return {};
}

char cardColour(int picture)
{
    if (picture < 1 || picture > 52)
        return 'X';
    const int s = patience::suitOf(picture);
    return s == 1 || s == 2 ? 'R' : 'B';
}

FreeCell::FreeCell() : SlotTable(kPiles) {}

void FreeCell::deal(const std::array<int, 52>& deck)
{
    piles_.clear();
    std::size_t next = 0;
    // Columns 1 to 4 take 28 cards and columns 5 to 8 take 24, which uses up the deck exactly;
    // column 5 starts at deck[28].
    for (int p = 1; p <= 8; ++p)
        for (int j = 0; j < (p <= 4 ? 7 : 6); ++j)
            piles_.place(p, deck[next++]);
    start_ = piles_;
    history_.clear();
}

std::array<int, 52> FreeCell::shuffledDeck(platform::Random& random)
{
    return patience::shuffledPack(5 * 52, random);
}

bool FreeCell::checkDrop(int card, int pile) const
{
    if (card < 1 || card > 52 || pile < 1 || pile > kPiles)
        return false;
    // For an empty pile this is a slot picture, so the empty case is settled next, before any rank
    // is compared.
    const int t = topCardOf(pile);
    if (piles_.empty(pile))
        return isFoundation(pile) ? cardRank(card) == 1 : true;
    // A free cell that gets this far is occupied, and it holds one card at most.
    if (isCell(pile))
        return false;
    if (isColumn(pile))
        return cardRank(t) == cardRank(card) + 1 && cardColour(t) != cardColour(card);
    return cardSuit(t) == cardSuit(card) && cardRank(card) == cardRank(t) + 1;
}

// Compares each card with the one below it, so an empty group or a single card counts as a run.
bool FreeCell::isRun(const std::vector<int>& cards)
{
    for (std::size_t i = 1; i < cards.size(); ++i)
        if (cardRank(cards[i]) != cardRank(cards[i - 1]) - 1 || cardColour(cards[i]) == cardColour(cards[i - 1]))
            return false;
    return true;
}

// With f free cells and e usable empty columns the result is e*f + f + 1, or just f when no column
// is empty. Two cells and one empty column give 1*2 + 2 + 1 = 5, and a target card that takes the
// run raises that to 6.
int FreeCell::maxRun(int exclude) const
{
    int f = 0, e = 0;
    bool anyEmpty = false;
    for (int p = kFirstCell; p < kFirstFoundation; ++p)
        f += piles_.empty(p) ? 1 : 0;
    for (int p = 1; p < kFirstCell; ++p)
        if (piles_.empty(p)) {
            // An excluded column still counts here although it adds nothing to e. Dropping on the
            // only empty column with two free cells thus gives 0*2 + 2 + 1 = 3: two cards wait in
            // the cells and the bottom one goes straight over.
            anyEmpty = true;
            e += p == exclude ? 0 : 1;
        }
    return anyEmpty ? e * f + f + 1 : f;
}

std::vector<int> FreeCell::selectDragGroup(int card) const
{
    if (card < 1 || card > 52)
        return {};
    const int p = piles_.pileOf(card);
    if (p < 1 || isFoundation(p))
        return {};
    const std::vector<int>& cards = piles_.pile(p);
    // Piles are stored bottom first, so everything from the card to the end lies on top of it.
    std::vector<int> group(std::find(cards.begin(), cards.end(), card), cards.end());
    // A single card needs neither free places nor a waiting column, so it can be picked up even
    // when no pile takes it.
    if (group.size() == 1)
        return group;
    if (!isRun(group) || static_cast<int>(group.size()) > maxRun(-1) + 1)
        return {};
    // A run is lifted only if some column could receive its bottom card; colour 'X' here means an
    // empty column, which takes any run.
    for (int q = 1; q < kFirstCell; ++q) {
        const int t = topCardOf(q);
        if (cardColour(t) == 'X' || (cardColour(t) != cardColour(card) && cardRank(t) == cardRank(card) + 1))
            return group;
    }
    return {};
}

RunDrop FreeCell::judgeRun(const std::vector<int>& group, int pile) const
{
    if (group.empty() || !isColumn(pile))
        return RunDrop::Refused;
    const int t = topCardOf(pile);
    const int card = group.front();
    const bool takes = cardColour(t) != 'X' && cardColour(t) != cardColour(card) && cardRank(t) == cardRank(card) + 1;
    const int most = maxRun(pile) + (takes ? 1 : 0);
    // Length is tested before fit, so a run that is both too long and unsuited to the column comes
    // back as TooLong, not Refused.
    if (static_cast<int>(group.size()) > most)
        return RunDrop::TooLong;
    return takes || piles_.empty(pile) ? RunDrop::Accepted : RunDrop::Refused;
}

int FreeCell::doubleClickTarget(int card) const
{
    if (card < 1 || card > 52)
        return 0;
    const int r = cardRank(card);
    for (int q = kFirstFoundation; q <= kPiles; ++q) {
        const int t = topCardOf(q);
        // An ace goes to the first empty foundation, so no foundation number is tied to a suit.
        if ((cardSuit(t) == 'X' && r == 1) || (cardSuit(t) == cardSuit(card) && cardRank(t) == r - 1))
            return q;
    }
    for (int q = 1; q < kFirstCell; ++q) {
        const int t = topCardOf(q);
        if ((cardSuit(t) != 'X' && cardColour(t) != cardColour(card) && cardRank(t) == r + 1) ||
            (cardSuit(t) == 'X' && r == 13))
            return q;
    }
    return 0;
}

bool FreeCell::autoMoveSafe(int card) const
{
    if (card < 1 || card > 52)
        return false;
    const int r = cardRank(card);
    // Without this shortcut a 2 would have to wait for both aces of the other colour.
    if (r == 2)
        return true;
    // A red 6 waits until both black 5s are on foundations, since either could still need it in a
    // column. For an ace the rank sought is 0, so the loop finds nothing and the ace passes.
    for (int k = 1; k <= 52; ++k)
        if (cardColour(k) != cardColour(card) && cardRank(k) == r - 1 && !isFoundation(piles_.pileOf(k)))
            return false;
    return true;
}

int FreeCell::autoMoveTarget(int card) const
{
    if (!autoMoveSafe(card))
        return 0;
    const int r = cardRank(card);
    for (int q = kFirstFoundation; q <= kPiles; ++q) {
        const int t = topCardOf(q);
        if ((cardSuit(t) == 'X' && r == 1) || (cardSuit(t) == cardSuit(card) && cardRank(t) == r - 1))
            return q;
    }
    return 0;
}

GameState FreeCell::scanForMoves() const
{
    return scanPiles([this](int card, int pile) { return checkDrop(card, pile); });
}

// The source pile is looked up from the first card's present place, so a call after the steps
// would record the target as the source. One record covers the whole run.
void FreeCell::recordRun(const std::vector<int>& group, int pile)
{
    if (!group.empty())
        record(MoveRecord{piles_.pileOf(group.front()), pile, group, {}});
}

void FreeCell::stepCard(const Step& step)
{
    // Checked before anything moves, so a step played out of order throws and leaves the piles as
    // they were.
    if (piles_.top(step.from) != step.card)
        throw std::logic_error("a step takes the top card of its pile");
    piles_.moveTop(step.from, step.to);
}

namespace {

// The run move of runSteps, carried out on a copy of the piles.
class RunMover {
public:
    RunMover(const Piles& piles, int target) : piles_(piles), target_(target) {}

    // Parks upper parts of the run in empty columns until the rest fits in one go. Six cards onto
    // an occupied column with two free cells and one empty column: t is 3, so three cards are
    // parked, three go over and the parked three follow, 5 steps each and 15 in all.
    bool run(const std::vector<int>& group)
    {
        std::vector<int> remaining = group; // bottom first
        std::vector<std::pair<int, std::vector<int>>> parked;
        for (;;) {
            int free = 0;
            for (int p = 1; p < kFirstFoundation; ++p)
                free += piles_.empty(p) ? 1 : 0;
            // An empty target is where the run is going, so it cannot also hold cards on the way.
            const int t = free - (piles_.empty(target_) ? 1 : 0);
            const int r = static_cast<int>(remaining.size());
            // Moving r cards needs places for the r - 1 above the bottom one. While this fails, t
            // is below r - 1, so parking t cards leaves at least two in remaining.
            if (t >= r - 1)
                break;
            int c = 0;
            for (int p = 1; p < kFirstCell && !c; ++p)
                if (p != target_ && piles_.empty(p))
                    c = p;
            // Each pass fills one empty column, so the loop either reaches the break or runs out
            // of columns and fails here.
            if (!c || t < 1)
                return false;
            const std::vector<int> part(remaining.end() - t, remaining.end());
            if (!subRun(part, c, target_))
                return false;
            parked.emplace_back(c, part);
            remaining.resize(remaining.size() - static_cast<std::size_t>(t));
        }
        if (!subRun(remaining, target_, target_))
            return false;
        // The part parked last lay deepest in the run and has the highest ranks, so it must go
        // over first. The target holds cards by now, so nothing needs excluding.
        for (auto it = parked.rbegin(); it != parked.rend(); ++it)
            if (!subRun(it->second, target_, -1))
                return false;
        return true;
    }

    // The moves run made, in order.
    const std::vector<Step>& steps() const { return steps_; }

private:
    // `cards` (bottom first) onto `dest`: the upper ones to empty piles (free
    // cells from 12 down, then columns from 8 down, not `exclude`), the bottom
    // one to `dest`, then the held ones after it.
    bool subRun(const std::vector<int>& cards, int dest, int exclude)
    {
        std::vector<int> places;
        // When a part is being parked, its own column is still empty and appears in this list. It
        // is the lowest empty column, so it comes last, and the n - 1 places used stop short of
        // it.
        for (int p = kFirstFoundation - 1; p >= 1; --p)
            if (p != exclude && piles_.empty(p))
                places.push_back(p);
        const std::size_t n = cards.size();
        // Must come before the next test, where n - 1 would wrap round for an unsigned zero.
        if (n == 0)
            return true;
        if (places.size() < n - 1)
            return false;
        // Only top cards can move, so the run is taken apart from its end; the second loop puts
        // the held cards back in falling rank.
        for (std::size_t j = 0; j + 1 < n; ++j)
            step(cards[n - 1 - j], places[j]);
        step(cards[0], dest);
        for (std::size_t j = 1; j < n; ++j)
            step(cards[j], dest);
        return true;
    }

    void step(int card, int to)
    {
        // Read before the move, because afterwards the card is already on its new pile.
        const int from = piles_.pileOf(card);
        piles_.moveTop(from, to);
        steps_.push_back(Step{card, from, to});
    }

    Piles piles_;
    int target_;
    std::vector<Step> steps_;
};

} // namespace

std::vector<Step> FreeCell::runSteps(const std::vector<int>& group, int pile) const
{
    RunMover mover(piles_, pile);
    // A failed run may have made some steps already; they are dropped so that no half move is
    // played. Whether the target takes the run is not tested here but in judgeRun.
    if (!mover.run(group))
        return {};
    return mover.steps();
}

bool FreeCell::isValidTable(const Piles& piles)
{
    if (piles.count() != kPiles + 1 || !piles.empty(0))
        return false;
    std::vector<int> all;
    for (int p = 1; p <= kPiles; ++p) {
        const std::vector<int>& cards = piles.pile(p);
        if (isCell(p) && cards.size() > 1)
            return false;
        // Card i, counted from 0, must have rank i + 1 and the suit of the first card, so a
        // foundation holding ace, 2, 4 fails at the 4. Columns may hold cards in any order.
        if (isFoundation(p))
            for (std::size_t i = 0; i < cards.size(); ++i)
                if (cardRank(cards[i]) != static_cast<int>(i) + 1 || cardSuit(cards[i]) != cardSuit(cards[0]))
                    return false;
        all.insert(all.end(), cards.begin(), cards.end());
    }
    return patience::isPack(all);
}

// Cards are written bottom first, and parseSavedGame cuts the text every four characters, so the
// entry width must match on both sides. An empty pile 9 becomes 9,"" and reads back as empty.
std::string formatSavedGame(const Piles& piles)
{
    std::string out;
    for (int p = 1; p <= kPiles; ++p) {
        std::string entries;
        for (int c : piles.pile(p))
            entries += formatCardEntry(c);
        out += std::to_string(p) + ",\"" + entries + "\"\r\n";
    }
    return out;
}

std::optional<Piles> parseSavedGame(std::string_view bytes, std::string* why)
{
    const auto fail = [why](std::string reason) -> std::optional<Piles> {
        if (why)
            *why = std::move(reason);
        return std::nullopt;
    };
    const std::vector<std::string> lines = platform::splitLines(bytes);
    if (lines.size() < kPiles)
        return fail("it holds " + std::to_string(lines.size()) + (lines.size() == 1 ? " line" : " lines") +
                    ", not 16");
    // Blank lines after the sixteenth are tolerated; any other text there is refused.
    for (std::size_t i = kPiles; i < lines.size(); ++i)
        if (!platform::trim(lines[i]).empty())
            return fail("it holds more than 16 lines");
    Piles piles(kPiles + 1);
    for (int p = 1; p <= kPiles; ++p) {
        const std::string& line = lines[static_cast<std::size_t>(p - 1)];
        const std::string at = "line " + std::to_string(p);
        // The first comma ends the pile number; later ones belong to the card entries.
        const std::size_t comma = line.find(',');
        const std::optional<long long> number =
            comma == std::string::npos ? std::nullopt : platform::wholeNumber(line.substr(0, comma), 2);
        if (!number || *number != p)
            return fail(at + " does not start with the pile number " + std::to_string(p));
        const std::string rest = platform::trim(line.substr(comma + 1));
        // The length test stops a lone quote from passing as both the opening and the closing one.
        if (rest.size() < 2 || rest.front() != '"' || rest.back() != '"')
            return fail(at + " holds no cards in quotes");
        const std::string entries = rest.substr(1, rest.size() - 2);
        if (entries.size() % 4 != 0)
            return fail(at + " holds a card entry that is not four characters");
        std::vector<int> cards;
        for (std::size_t i = 0; i < entries.size(); i += 4) {
            const std::optional<long long> c =
                entries[i + 3] == ',' ? platform::wholeNumber(entries.substr(i, 3), 2) : std::nullopt;
            if (!c || *c < 1 || *c > 52)
                return fail(at + " holds a card that is not a number from 1 to 52");
            cards.push_back(static_cast<int>(*c));
        }
        piles.set(p, std::move(cards));
    }
    // Faults across piles show only here: a card listed twice passes the range test above but
    // breaks the pack.
    if (!FreeCell::isValidTable(piles))
        return fail("its cards are not one whole pack laid out as the game allows");
    return piles;
}

std::string formatSettings(const Settings& s)
{
    std::string out;
    // The sign carries the sound setting: a factor of 0.72 is written as positive with sound on
    // and negative with it off, and parseSettings splits the two again.
    out += platform::formatNumber(s.soundOn ? s.cardSizeFactor : -s.cardSizeFactor, "00.000") + "\r\n";
    out += platform::formatNumber(s.glideSteps, "00.000") + "\r\n";
    out += platform::numberText(s.background) + " \r\n";
    out += std::string(s.autoMove ? "Y" : "N") + "\r\n";
    out += std::string(s.animation ? "Y" : "N") + "\r\n";
    return out;
}

// Values are stored as soon as each line is read, so a false result can leave s partly changed.
bool parseSettings(std::string_view bytes, Settings& s)
{
    const std::vector<std::string> lines = platform::splitLines(bytes);
    if (lines.empty())
        return false;
    const double factor = platform::leadingNumber(lines[0]);
    s.soundOn = !(factor < 0);
    s.cardSizeFactor = patience::clampCardFactor(std::fabs(factor));
    if (lines.size() < 2)
        return false;
    // The wide clamp keeps a huge number within integer range before rounding; the next line
    // applies the real limits, so 9000 becomes 6000.
    const long long steps = platform::roundHalfEven(std::clamp(platform::leadingNumber(lines[1]), -1e9, 1e9));
    s.glideSteps = static_cast<int>(std::clamp<long long>(steps, kGlideStepsFast, kGlideStepsSlow));
    if (lines.size() < 3)
        return false;
    const std::optional<long long> background = platform::wholeNumber(lines[2]);
    // A bad background ends the reading, so the two flags after it keep their earlier values even
    // if their lines are present.
    if (!background)
        return false;
    s.background = static_cast<int>(std::clamp<long long>(*background, 0, patience::kBackgroundCount));
    if (lines.size() < 4)
        return false;
    // Only an exact capital Y switches this on; any other text switches it off and is not an
    // error.
    s.autoMove = lines[3] == "Y";
    if (lines.size() < 5)
        return false;
    s.animation = lines[4] == "Y";
    return true;
}

} // namespace parkstack
