/*
 * Edits the chosen list and its one selection together: removing, refilling or clearing also drops
 * the selection to -1, while appending keeps it, so the index never points past the end of items_.
 */
#include "apps/kaleidra/tools/engines/effect/quick_fix.h"

namespace kaleidra {

void QuickFixList::add(int choice)
{
    if (choice < 0 || choice >= static_cast<int>(kQuickFixes.size()))
        return;
    items_.emplace_back(kQuickFixes[static_cast<std::size_t>(choice)]);
}

void QuickFixList::addAll()
{
    items_.assign(kQuickFixes.begin(), kQuickFixes.end());
    selected_ = -1;
}

bool QuickFixList::removeSelected()
{
    if (selected_ < 0 || selected_ >= static_cast<int>(items_.size()))
        return false;
    items_.erase(items_.begin() + selected_);
    // The list box keeps no selection after a removal.
    selected_ = -1;
    return true;
}

void QuickFixList::clear()
{
    items_.clear();
    selected_ = -1;
}

} // namespace kaleidra
