// The computer's evaluation: for every candidate move of a side the position
// after it is counted (see TrialCounter) and scored by fifteen weighted criteria,
// and the rows (the current position "NOW" among them) are sorted by their
// total, largest first, keeping the order of entry among equal totals.
//
// Values and totals are 32-bit: an ejection count times a weight of up to
// 1800, doubled by the ejection bonus, leaves the 16-bit range. Std-only.
#pragma once

#include "games/marblix/MarbleBoard.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace marblix {

// One row of the ranking table: the move text, the weighted values of
// criteria 1..15 (column 15 only for "ds" and "pu" moves) and the total.
struct RankRow {
    std::string text;
    std::optional<Move> move; // none for the "NOW" rows
    std::array<std::int32_t, 16> col{}; // [1..15]
    bool hasPushed = false;              // column 15 written
    std::int32_t total = 0;
    // The grid text of column 0..16.
    std::string cell(int column) const;
};

// The fixed weights: criterion 1..15 by column -5..6 (marble difference, 6 =
// the opening column).
extern const std::int32_t kWeightTable[15][12];
extern const char* const kCriteriaCaptions[17];

class Ranker {
public:
    using Weights = std::array<std::int32_t, 17>;

    Ranker() { loadWeightTable(); }

    // --- queries ---
    const Weights& weights() const { return weights_; } // [0] the kind bonus, [1..15] criteria, [16] scale
    std::int32_t rescueBonus() const { return rescueBonus_; }
    // The marble the opponent threatens to eject (0 none); a move that moves it earns the rescue bonus.
    int threatenedPiece() const { return threatenedPiece_; }
    const std::vector<RankRow>& rows() const { return rows_; } // the table below its header row
    // The totals of the current position, as refreshStatus left them.
    std::int32_t greenStatus() const { return greenStatus_; }
    std::int32_t redStatus() const { return redStatus_; }

    // --- commands ---
    void setWeights(const Weights& weights) { weights_ = weights; }
    void setThreatenedPiece(int piece) { threatenedPiece_ = piece; }
    void clearRows() { rows_.clear(); }

    // Weight 0 = 50, rescue bonus 10; the table itself is constant.
    void loadWeightTable();
    // The column by marble difference for side P. counts[0] green, [1] red
    // are the counts the window shows.
    void selectWeights(int side, const std::array<int, 2>& counts, int moveNumber);

    // Scores the board as it stands and appends the row. `saved` holds the
    // per-piece lists before the candidate and `replyPieces` the pieces of
    // the opponent's row moves and pushes before it (both for the trapped-
    // marble rule of ejections).
    struct Context {
        const Analysis* before = nullptr;
        std::array<bool, kPieces + 1> replyPieces{};
    };
    void rankPosition(const Board& board, int size, const std::string& text, const std::optional<Move>& move, int p,
                      int o, const Context& ctx);
    // The same with the board's counts already made.
    void rankPosition(const Board& board, const PositionTally& a, int size, const std::string& text,
                      const std::optional<Move>& move, int p, int o, const Context& ctx);
    // Recomputes the total of a row.
    void totalRow(RankRow& row, const Context& ctx) const;

    // The current position and every move of side s, sorted.
    void rankAllMoves(const Board& board, int s, int o, const std::array<int, 2>& counts, int moveNumber);
    // The opponent first (to find the marble it threatens), then side s.
    // Leaves rows sorted with s's moves. Also refreshes the status totals.
    void rankSide(const Board& board, int s, int o, const std::array<int, 2>& counts, int moveNumber);
    // Scores the current position for both sides; afterwards the table holds
    // the "NOW RED" and "NOW GREEN" rows and Green's weights are in force.
    void refreshStatus(const Board& board, const std::array<int, 2>& counts, int moveNumber);

    void sortRows();

private:
    Weights weights_{};
    std::int32_t rescueBonus_ = 10;
    int threatenedPiece_ = 0;
    std::vector<RankRow> rows_;
    std::int32_t greenStatus_ = 0, redStatus_ = 0;

    // The same on the board's analysis, made once for the board as it stands.
    void rankAllMoves(const Board& board, const Analysis& before, int s, int o);
    void refreshStatus(const Board& board, const Analysis& now, const std::array<int, 2>& counts, int moveNumber);
    // A side's pushes and row moves (sorted) and the pieces the other side's
    // replies move.
    struct Lists {
        std::vector<Move> pushes, rows;
        std::array<bool, kPieces + 1> replyPieces{};
    };
    void rankAllMoves(const Board& board, const Analysis& before, const Lists& lists, int s, int o);
    // Scores the current position and every candidate of side s, handing each
    // to visit(candidates, move or null, columns, hasPushed, total) in the
    // order of entry.
    template <class Visit>
    void scoreAll(const Board& board, const Analysis& before, const Lists& lists, int s, int o, Visit&& visit);
    // Columns 1..15 of a position from its counts.
    void fillColumns(std::array<std::int32_t, 16>& col, const PositionCounts& c, int size, bool ejects, bool pushed,
                     const Move* move, int p, int o) const;
    // What totalRow makes of the columns (column 1 may lose its value): the
    // kind bonus's share (0 for none), and whether the row is a "NOW" row.
    std::int32_t totalOf(std::array<std::int32_t, 16>& col, const Move* move, bool ejects, double share, bool now,
                         const Context& ctx) const;

public:

    // Criterion functions on a position's lists.
    static int concentration(const Board& b, const PositionTally& a, int side);
    static int proximity(const Board& b, const PositionTally& a, int side);
    static int avgDistance(const Board& b, int side);
    static int rankOpponent(const Board& b, const PositionTally& a, int p, int o);
    // 1 when side s could at once eject the marble that `move` moved.
    static int checkEjectThreat(const Board& b, const PositionTally& a, int s, const Move& move);
};

} // namespace marblix
