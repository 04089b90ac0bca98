/*
 * Moves groups of cards between numbered piles and keeps a record of each move so it can be
 * reversed. Both kinds of move check their target, cut the group off its pile, record it and then
 * place the cards; undo() reads the record to choose the matching way back. Replacing or restoring
 * the table empties the history, since old records would no longer fit the piles.
 */
#include "games/patience/table/SlotTable.h"

#include "games/patience/table/CardGeometry.h"
#include "platform/text.h"

#include <algorithm>
#include <stdexcept>

namespace patience {

std::string formatCardEntry(int n)
{
    return platform::formatText(std::to_string(n), "@@@") + ",";
}

int cardRank(int picture)
{
    // A slot keeps its number, 53 or more, which lies above every card rank.
    return picture >= 1 && picture <= 52 ? rankOf(picture) : picture;
}

char cardSuit(int picture)
{
    return picture >= 1 && picture <= 52 ? suitLetter(picture) : 'X';
}

std::array<std::string, 3> recordLines(const MoveRecord& r, const std::string& label)
{
    std::string cards;
    for (int c : r.cards)
        cards += formatCardEntry(c);
    return {label, formatCardEntry(static_cast<int>(r.cards.size())) + formatCardEntry(r.from) + formatCardEntry(r.to),
            cards};
}

// One extra pile lets pile numbers serve directly as indexes, with index 0 left over: 8 piles are
// stored as 9, and pileCount() takes the 1 off again.
SlotTable::SlotTable(int piles) : piles_(piles + 1), start_(piles + 1) {}

int SlotTable::pileOf(int picture) const
{
    if (isSlot(picture))
        return picture - 52;
    return piles_.pileOf(picture);
}

int SlotTable::topCardOf(int p) const
{
    const int top = piles_.top(p);
    return top ? top : slotOf(p);
}

void SlotTable::restoreStart()
{
    piles_ = start_;
    history_.clear();
}

void SlotTable::setTable(const Piles& piles)
{
    if (piles.count() != piles_.count())
        throw std::invalid_argument("the table has another number of piles");
    piles_ = piles;
    start_ = piles;
    history_.clear();
}

int SlotTable::cut(const std::vector<int>& group)
{
    // The group must not be empty, which both callers check first. A card lying on no pile gives
    // -1, and the lookup below then throws.
    const int from = piles_.pileOf(group.front());
    std::vector<int> rest = piles_.pile(from);
    // The size is compared first, since stepping back further than the pile's start would be
    // invalid. Order counts too: from 10, 11, 12 the group 11, 12 can be cut, but 12, 11 throws.
    if (rest.size() < group.size() || !std::equal(group.begin(), group.end(), rest.end() - static_cast<std::ptrdiff_t>(group.size())))
        throw std::logic_error("a group moves from the top of its pile");
    rest.resize(rest.size() - group.size());
    piles_.set(from, std::move(rest));
    return from;
}

void SlotTable::moveCards(const std::vector<int>& group, int pile)
{
    if (group.empty())
        return;
    piles_.pile(pile); // a bad target throws before anything moves
    // Cutting comes before recording, so a refused group leaves neither the piles nor the history
    // changed.
    const int from = cut(group);
    record(MoveRecord{from, pile, group, {}});
    for (int c : group)
        piles_.place(pile, c);
}

void SlotTable::spreadCards(const std::vector<int>& group, const std::vector<int>& targets)
{
    if (group.empty())
        return;
    if (targets.size() != group.size())
        throw std::invalid_argument("one target pile per card");
    // All targets are checked before the cut, so a filled one stops the spread while the table is
    // still whole.
    for (int p : targets)
        if (!piles_.empty(p))
            throw std::logic_error("a spread goes onto empty piles");
    const int from = cut(group);
    record(MoveRecord{from, targets.front(), group, targets});
    for (std::size_t i = 0; i < group.size(); ++i)
        piles_.place(targets[i], group[i]);
}

std::optional<MoveRecord> SlotTable::undo()
{
    if (history_.empty())
        return std::nullopt;
    MoveRecord r = history_.back();
    history_.pop_back();
    // An empty list marks a group that moved together, so its number of cards comes off the top of
    // one pile.
    if (r.filledCells.empty()) {
        std::vector<int> to = piles_.pile(r.to);
        // Limits the count to what the pile holds, so the subtraction below cannot wrap around.
        const std::size_t n = std::min(r.cards.size(), to.size());
        to.resize(to.size() - n);
        piles_.set(r.to, std::move(to));
    } else {
        for (int p : r.filledCells)
            piles_.set(p, {});
    }
    // Cards are stored bottom first, so placing them in that order rebuilds the original stack.
    for (int c : r.cards)
        piles_.place(r.from, c);
    return r;
}

} // namespace patience
