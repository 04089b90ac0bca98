// The moves a player may take back, as records: each holds the card and the
// piles it went from and to. Undo takes back the newest record; texts for a
// list or a file are made from the records, never read back from them.
// Std-only.
#pragma once

#include "games/patience/table/Piles.h"

#include <optional>
#include <vector>

namespace patience {

struct Move {
    int card = 0;
    int from = -1;
    int to = -1;
    bool operator==(const Move&) const = default;
};

class MoveJournal {
public:
    void record(const Move& move) { moves_.push_back(move); }
    void clear() { moves_.clear(); }
    bool empty() const { return moves_.empty(); }
    int size() const { return static_cast<int>(moves_.size()); }
    // Oldest first.
    const std::vector<Move>& moves() const { return moves_; }

    // Takes back the newest move: its card goes from `to` back on top of
    // `from` when it still lies on top of `to` (otherwise the table stays as
    // it is), and the record is dropped. Nothing when the journal is empty.
    std::optional<Move> undo(Piles& piles);

private:
    std::vector<Move> moves_;
};

} // namespace patience
