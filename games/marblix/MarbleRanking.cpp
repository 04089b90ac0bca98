/*
 * Scores a marbles position, and the positions one move away, as weighted sums of fifteen
 * criteria, and keeps the results as rows ordered by total. rankSide drives a full ranking: it
 * analyses the board once, finds which marble the opponent's best push threatens, loads the
 * weights for the side, then hands its candidates to scoreAll, whose visitor receives each total.
 * The weights, the rescue bonus, the threatened piece and the rows are shared state, so weights
 * must be selected for a side before anything is scored for it. Scoring leaves the given board
 * unchanged, since trials work on a counter or a copy.
 */
#include "games/marblix/MarbleRanking.h"

#include "platform/text.h"

#include <algorithm>
#include <cstdlib>

namespace marblix {

// Row i - 1 holds weight i for the criterion in column i. The first eleven columns run from five
// marbles behind to five ahead; the twelfth serves level counts before move 25. Two marbles ahead
// is column 7, so weight 1 is 1500, while a level early game takes 800 from column 11.
const std::int32_t kWeightTable[15][12] = {
    {1000, 1000, 1000, 1100, 1200, 1300, 1400, 1500, 1700, 1700, 1800, 800},
    {50, 60, 70, 80, 90, 100, 120, 140, 160, 180, 200, 200},
    {-2000, -2000, -2000, -2000, -2000, -2000, -2000, -1900, -1800, -1000, -500, -2000},
    {-900, -800, -750, -700, -650, -600, -550, -500, -450, -400, -300, -800},
    {-200, -175, -150, -125, -100, -75, -50, -25, -10, -10, -2, -200},
    {20, 19, 18, 17, 16, 15, 14, 13, 12, 11, 10, 20},
    {10, 9, 8, 7, 6, 5, 4, 3, 2, 1, 1, 5},
    {-10, -8, -6, -4, -2, 0, -2, -4, -6, -8, -9, -50},
    {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 20},
    {-5, -5, -5, -5, -5, -5, -5, -5, -5, -5, -5, -5},
    {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 100},
    {0, 0, 0, 0, 0, 10, 10, 20, 30, 40, 50, 0},
    {-10, -10, -10, -10, -10, -10, -10, -10, -10, -10, -10, -10},
    {10, 10, 10, 10, 10, 10, 10, 10, 30, 40, 50, 10},
    {20, 20, 20, 20, 20, 20, 20, 20, 30, 40, 50, 20},
};

// Indexed like RankRow::cell: 0 is the move text, 1 to 15 the weighted criteria and 16 the total,
// so a reordering here must be matched there and in fillColumns.
const char* const kCriteriaCaptions[17] = {
    "Move",  "DS Player", "IS Player", "DS Opp",  "IS Opp",  "Player on Border", "Player Rows", "ConcP",  "AvgDisP",
    "#2Move", "ConcO",    "AvgDisO",   "ProxO",   "RankO",   "OBlocked",         "OPushed",     "Total",
};

namespace {

int roundDiv50(long long sum)
{
    // The double quotient of a sum this small falls strictly between the
    // integers around it unless the remainder is 0 or exactly a half (25),
    // so the integer division rounds it alike: up past a half, a half to even.
    if (sum >= 0 && sum < (1LL << 40)) {
        // Adding the low bit of q tips an exact half only when q is odd: 75 gives q 1, r 25 and 26
        // > 25, so 2; 125 gives q 2, r 25 and stays 2.
        const long long q = sum / 50, r = sum % 50;
        return static_cast<int>(q + (r + (q & 1) > 25 ? 1 : 0));
    }
    // Negative or very large sums take the floating-point path, because the remainder test above
    // holds only for non-negative values.
    return static_cast<int>(platform::roundHalfEven(static_cast<double>(sum) / 50.0));
}

// t + |t| x fraction, the fraction held in single precision, rounded half-even.
std::int32_t addShare(std::int32_t t, double numerator, double denominator)
{
    // The absolute value makes a positive share raise negative totals too: with 50 over 200, 1000
    // becomes 1250 and -400 becomes -300. A smaller denominator means a larger bonus.
    const double f = static_cast<float>(numerator / denominator);
    return static_cast<std::int32_t>(platform::roundHalfEven(t + std::abs(static_cast<double>(t)) * f));
}

bool startsWith(const std::string& s, const char* p) { return s.rfind(p, 0) == 0; }

} // namespace

std::string RankRow::cell(int column) const
{
    if (column == 0)
        return text;
    if (column == 16)
        return std::to_string(total);
    // An empty cell tells a move that pushed nothing from a push whose weighted value is 0.
    if (column == 15 && !hasPushed)
        return {};
    return std::to_string(col[static_cast<std::size_t>(column)]);
}

// Restores the two values that selectWeights may overwrite but never sets back to their defaults.
// Call it before selectWeights when changing side, or a weight 0 zeroed for one side carries over
// to the next.
void Ranker::loadWeightTable()
{
    weights_[0] = 50;
    rescueBonus_ = 10;
}

// Picks the table column from the marble difference, seen from side, which must be 1 or 2 because
// it indexes counts. Weight 0 and the rescue bonus are changed only in the special cases below;
// otherwise they keep what they held.
void Ranker::selectWeights(int side, const std::array<int, 2>& counts, int moveNumber)
{
    weights_[16] = 1;
    const int own = counts[static_cast<std::size_t>(side - 1)];
    const int opp = counts[static_cast<std::size_t>(otherSide(side) - 1)];
    int d = std::clamp(own - opp, -5, 5);
    // With a lead of five or more, weight 0 becomes 0, which removes the move-kind bonus and
    // leaves the ejection column unreduced in totalOf.
    if (d == 5) {
        weights_[0] = 0;
        rescueBonus_ = 0;
    }
    if (opp < 10)
        rescueBonus_ = 0;
    // Tested last so that it wins: a side below ten marbles gets the full rescue bonus even when
    // the opponent is below ten too.
    if (own < 10)
        rescueBonus_ = 100;
    // Done after the clamp, since 6 is no real difference but the way to reach column 11.
    if (moveNumber < 25 && d == 0)
        d = 6;
    for (int i = 1; i <= 15; ++i)
        weights_[static_cast<std::size_t>(i)] = kWeightTable[i - 1][d + 5];
}

int Ranker::concentration(const Board& b, const PositionTally& a, int side)
{
    return roundDiv50(positionCounts(b, a).sums[static_cast<std::size_t>(side - 1)].concentration);
}

int Ranker::proximity(const Board& b, const PositionTally& a, int side)
{
    return roundDiv50(positionCounts(b, a).sums[static_cast<std::size_t>(side - 1)].proximity);
}

int Ranker::avgDistance(const Board& b, int side)
{
    // Indexed by ringOf, so index 0 adds nothing. Fourteen marbles on ring 3 sum to 700, which
    // divides to 14.
    static constexpr int kRingScore[6] = {0, 200, 100, 50, 20, 10};
    long long sum = 0;
    for (int p = firstPiece(side); p < firstPiece(side) + 14; ++p)
        sum += kRingScore[ringOf(b.cellOf(p))];
    return roundDiv50(sum);
}

// The same sum that fillColumns puts in column 13 before weighting: edge marbles, rows and rounded
// proximity of side o.
int Ranker::rankOpponent(const Board& b, const PositionTally& a, int, int o)
{
    const PositionCounts c = positionCounts(b, a);
    const auto i = static_cast<std::size_t>(o - 1);
    return c.sums[i].onEdge + c.rows[i] + roundDiv50(c.sums[i].proximity);
}

// Returns 1 when a marble of the move is marked as ejectable by side s in the tally, so the tally
// must be that of the board after the move. Piece numbers outside the table are skipped.
int Ranker::checkEjectThreat(const Board&, const PositionTally& a, int s, const Move& move)
{
    const std::array<bool, kPieces + 1>& ejectable = a.ejectable[static_cast<std::size_t>(s - 1)];
    for (int i = 0; i < move.n; ++i) {
        const int piece = move.pieces[static_cast<std::size_t>(i)];
        if (piece >= 0 && piece <= kPieces && ejectable[static_cast<std::size_t>(piece)])
            return 1;
    }
    return 0;
}

void Ranker::rankPosition(const Board& board, int size, const std::string& text, const std::optional<Move>& move,
                          int p, int o, const Context& ctx)
{
    rankPosition(board, tally(board), size, text, move, p, o, ctx);
}

// Appends one row without clearing or sorting, so the caller decides where it lands. The kind of
// move is read from the first letters of the text, not from the move, and the text must therefore
// carry the right prefix.
void Ranker::rankPosition(const Board& board, const PositionTally& a, int size, const std::string& text,
                          const std::optional<Move>& move, int p, int o, const Context& ctx)
{
    RankRow row;
    row.text = text;
    row.move = move;
    row.hasPushed = startsWith(text, "ds") || startsWith(text, "pu");
    fillColumns(row.col, positionCounts(board, a), size, startsWith(text, "ds"), row.hasPushed, move ? &*move : nullptr,
                p, o);
    // Must follow fillColumns, as it sums the columns and may also lower column 1 in the row
    // itself.
    totalRow(row, ctx);
    rows_.push_back(std::move(row));
}

// Turns the raw counts for player p and opponent o into weighted columns. Entries 1 to 15 are all
// rewritten on each call, so a caller may reuse one array even after adjusting some of them; entry
// 0 is left alone.
void Ranker::fillColumns(std::array<std::int32_t, 16>& col, const PositionCounts& c, int size, bool ejects,
                         bool pushed, const Move* move, int p, int o) const
{
    const auto pi = static_cast<std::size_t>(p - 1), oi = static_cast<std::size_t>(o - 1);
    const SideSums& own = c.sums[pi];
    const SideSums& opp = c.sums[oi];
    std::array<std::int64_t, 16> raw{};
    // A move that ejects counts as five extra here: at level counts from move 25 on, weight 1 is
    // 1300, so it adds 6500.
    raw[1] = c.ejecting[pi] + (ejects ? 5 : 0);
    raw[2] = c.toRing[pi];
    raw[3] = c.ejecting[oi];
    raw[4] = c.toRing[oi];
    raw[5] = own.edge;
    raw[6] = c.rows[pi];
    raw[7] = roundDiv50(own.concentration);
    raw[8] = roundDiv50(own.ringScore);
    raw[9] = size;
    raw[10] = roundDiv50(opp.concentration);
    raw[11] = roundDiv50(opp.ringScore);
    raw[12] = roundDiv50(own.proximity);
    raw[13] = opp.onEdge + c.rows[oi] + roundDiv50(opp.proximity);
    raw[14] = opp.blocked;
    // Counts the opponent's marbles among those moved. Two own marbles pushing one give 1, which a
    // weight of 20 turns into 20.
    if (pushed && move) {
        for (int i = 0; i < move->n; ++i)
            raw[15] += sideOfPiece(move->pieces[static_cast<std::size_t>(i)]) == o ? 1 : 0;
    }
    const std::int32_t* w = weights_.data();
    for (std::size_t k = 1; k <= 15; ++k)
        col.data()[k] = static_cast<std::int32_t>(raw.data()[k] * w[k]);
}

// Derives the bonus from the row text for rows built by rankPosition; scoreAll gets the same
// figures from kindShare, so the two must be changed together.
void Ranker::totalRow(RankRow& row, const Context& ctx) const
{
    const std::string& t0 = row.text;
    double share = 0;
    if (startsWith(t0, "rm"))
        share = t0.size() == 32 ? 300.0 : 400.0;
    else if (startsWith(t0, "pu"))
        share = 200.0;
    else if (startsWith(t0, "ds"))
        share = 50.0;
    row.total = totalOf(row.col, row.move ? &*row.move : nullptr, startsWith(t0, "ds"), share, startsWith(t0, "NO"), ctx);
}

std::int32_t Ranker::totalOf(std::array<std::int32_t, 16>& col, const Move* move, bool ejects, double share, bool now,
                             const Context& ctx) const
{
    // Ejecting a marble that had no free step and that no listed opponent reply moves earns less.
    // With weight 0 at 50 the factor is 1 and a positive column 1 drops to 0; with weight 0 at 0
    // nothing changes. This has to come before the sum, and the lowered value is also what the row
    // shows.
    if (ejects && move && ctx.before) {
        const int e = move->pieces[static_cast<std::size_t>(move->n - 1)];
        if (ctx.before->lists[static_cast<std::size_t>(e)].moves.n == 0 && !ctx.replyPieces[static_cast<std::size_t>(e)]) {
            const std::int32_t v = col[1];
            const double f = static_cast<float>(weights_[0] / 50.0);
            col[1] = static_cast<std::int32_t>(platform::roundHalfEven(v - std::abs(static_cast<double>(v)) * f));
        }
    }
    std::int32_t t = 0;
    for (std::size_t c = 1; c <= 15; ++c)
        t += col.data()[c];
    if (share != 0)
        t = addShare(t, weights_[0], share);
    // Moving the threatened marble adds the rescue percentage on top of the kind bonus, so the two
    // compound: a push worth 1000 becomes 1250 at weight 0 of 50, then 1375 at a rescue bonus of
    // 10. The current position never gets it.
    if (!now && threatenedPiece_ > 0 && move) {
        bool moves = false;
        for (int i = 0; i < move->n; ++i)
            moves = moves || move->pieces[static_cast<std::size_t>(i)] == threatenedPiece_;
        if (moves)
            t = addShare(t, rescueBonus_, 100.0);
    }
    return t * weights_[16];
}

void Ranker::sortRows()
{
    // Stable, so rows with equal totals keep the order in which they were added.
    std::stable_sort(rows_.begin(), rows_.end(), [](const RankRow& a, const RankRow& b) { return a.total > b.total; });
}

// The counts and move number are not used: the weights must already be selected for side s.
void Ranker::rankAllMoves(const Board& board, int s, int o, const std::array<int, 2>&, int)
{
    rankAllMoves(board, analyse(board), s, o);
}

namespace {

// The kind bonus's share of weight 0 in a candidate's total, as totalRow
// finds it in the row's text.
double kindShare(const Move& m)
{
    switch (m.kind) {
    case Move::Kind::Row: return m.n == 3 ? 300.0 : 400.0; // "rm:" texts of 32 and 23 characters
    case Move::Kind::Push: return 200.0;
    case Move::Kind::PushOff: return 50.0;
    case Move::Kind::Step:
    case Move::Kind::PushToRing: break;
    }
    return 0;
}

} // namespace

namespace {

// Flags, by piece number, each marble that appears in either list, including the opponent's
// marbles a push carries along.
std::array<bool, kPieces + 1> piecesMoved(const std::vector<Move>& a, const std::vector<Move>& b)
{
    std::array<bool, kPieces + 1> out{};
    for (const auto* list : {&a, &b})
        for (const Move& m : *list)
            for (int i = 0; i < m.n; ++i)
                out[static_cast<std::size_t>(m.pieces[static_cast<std::size_t>(i)])] = true;
    return out;
}

} // namespace

// Visits the current position first, with a null move, then pushes, single steps and rows. That
// order settles ties in both callers. The column array passed to the visitor is reused for the
// next candidate, so a visitor that keeps it must copy it.
template <class Visit>
void Ranker::scoreAll(const Board& board, const Analysis& before, const Lists& lists, int s, int o, Visit&& visit)
{
    Context ctx;
    ctx.before = &before;
    ctx.replyPieces = lists.replyPieces;

    const std::vector<Move>& pushes = lists.pushes;
    const std::vector<Move>& rowList = lists.rows;
    std::size_t candidates = 1 + pushes.size() + rowList.size();
    for (int p = firstPiece(s); p < firstPiece(s) + 14; ++p)
        candidates += static_cast<std::size_t>(before.lists[static_cast<std::size_t>(p)].moves.n);
    std::array<std::int32_t, 16> col{};
    fillColumns(col, positionCounts(board, before), 0, false, false, nullptr, s, o);
    visit(candidates, static_cast<const Move*>(nullptr), col, false, totalOf(col, nullptr, false, 0, true, ctx));

    // Each trial is counted on bit masks of the marbles; a board whose tables
    // disagree is counted trial by trial again only on the lines a move touches.
    std::optional<TrialCounter> counter;
    // Exactly one of the counter and the line table is filled, and the scoring lambda relies on
    // this when it dereferences the table.
    std::optional<LineTable> lines;
    if (TrialCounter::serves(board))
        counter.emplace(board);
    else
        lines = lineCounts(board);
    auto score = [&](const Move& m, int size) {
        const bool ejects = m.kind == Move::Kind::PushOff;
        const bool pushed = ejects || m.kind == Move::Kind::Push;
        bool threat = false;
        if (counter) {
            fillColumns(col, counter->after(m), size, ejects, pushed, &m, s, o);
            threat = m.kind == Move::Kind::Step && counter->ejectable(o, m.dests[0]);
        } else {
            Board trial = board;
            trial.apply(m);
            const PositionTally after = tallyAfter(trial, *lines, m);
            fillColumns(col, positionCounts(trial, after), size, ejects, pushed, &m, s, o);
            threat = m.kind == Move::Kind::Step && checkEjectThreat(trial, after, o, m) != 0;
        }
        // A step that leaves the marble where the opponent can eject it at once.
        if (threat)
            col[3] = 9 * weights_[3];
        visit(candidates, &m, col, pushed, totalOf(col, &m, ejects, kindShare(m), false, ctx));
    };

    for (const Move& m : pushes)
        score(m, 3 * m.n);
    for (int p = firstPiece(s); p < firstPiece(s) + 14; ++p) {
        const CellSet& free = before.lists[static_cast<std::size_t>(p)].moves;
        for (int i = 0; i < free.n; ++i) {
            Move m;
            m.kind = Move::Kind::Step;
            m.n = 1;
            m.pieces[0] = static_cast<std::int8_t>(p);
            m.cells[0] = static_cast<std::int8_t>(board.cellOf(p));
            m.dests[0] = free.c[static_cast<std::size_t>(i)];
            score(m, 3);
        }
    }
    for (const Move& m : rowList)
        score(m, 3 * m.n);
}

void Ranker::rankAllMoves(const Board& board, const Analysis& before, int s, int o)
{
    rankAllMoves(board, before, Lists{pushRows(board, before, s), rowMoves(board, before, s),
                                      movedByRowsAndPushes(board, before, o)},
                 s, o);
}

void Ranker::rankAllMoves(const Board& board, const Analysis& before, const Lists& lists, int s, int o)
{
    rows_.clear();
    scoreAll(board, before, lists, s, o,
             [&](std::size_t candidates, const Move* m, const std::array<std::int32_t, 16>& col, bool pushed,
                 std::int32_t total) {
                 // The first visit is the only one with no rows yet, so space for all candidates
                 // is reserved once.
                 if (rows_.empty())
                     rows_.reserve(candidates);
                 RankRow& row = rows_.emplace_back();
                 if (m) {
                     row.text = m->rankText();
                     row.move = *m;
                 } else {
                     row.text = "NOW";
                 }
                 row.col = col;
                 row.hasPushed = pushed;
                 row.total = total;
             });
    // Largest total first, the order of entry among equal totals: sorted on
    // (total, entry) and laid out by following the permutation's cycles.
    const std::size_t n = rows_.size();
    std::vector<std::uint64_t> order(n);
    // Subtracting from INT32_MAX makes the largest total the smallest key and keeps it within 32
    // bits without going negative. The low 20 bits hold the entry number, which breaks ties and
    // limits the table to 1048576 rows.
    for (std::size_t i = 0; i < n; ++i)
        order[i] = (static_cast<std::uint64_t>(std::int64_t{INT32_MAX} - rows_[i].total) << 20) | i;
    std::sort(order.begin(), order.end());
    // After masking, order[i] is the old index of the row that belongs at i.
    for (auto& k : order)
        k &= (1U << 20) - 1;
    // Each cycle is walked once with a single row held aside. For order 2, 0, 1, row 0 is held,
    // row 2 moves to 0, row 1 to 2, and the held row to 1. Setting order[j] to j marks a place as
    // finished, so later passes skip it.
    for (std::size_t i = 0; i < n; ++i) {
        if (order[i] == i)
            continue;
        RankRow held = std::move(rows_[i]);
        std::size_t j = i;
        for (;;) {
            const std::size_t from = order[j];
            order[j] = j;
            if (from == i) {
                rows_[j] = std::move(held);
                break;
            }
            rows_[j] = std::move(rows_[from]);
            j = from;
        }
    }
}

// Leaves rows_ holding the ranking for s, with the weights and threatened piece that produced it.
// The steps depend on each other: the opponent is scored first, then the threat is stored, then
// the weights are loaded again for s.
void Ranker::rankSide(const Board& board, int s, int o, const std::array<int, 2>& counts, int moveNumber)
{
    const Analysis now = analyse(board);
    // Must come before the ranking, since it clears rows_ and leaves the weights selected for
    // green.
    refreshStatus(board, now, counts, moveNumber);
    // Only an ejecting or edge push at the top of the opponent's table
    // threatens a marble; without one the opponent's table is not needed.
    // (The opponent's table is scored with the marble the last ranking found.)
    // Only its top row is read, so it is scored but never laid out as rows_.
    const auto oi = static_cast<std::size_t>(o - 1);
    const bool opponentPushes = now.ejecting[oi] + now.toRing[oi] > 0;
    int threatened = 0;
    Lists own{pushRows(board, now, s), rowMoves(board, now, s), {}};
    if (opponentPushes) {
        // Each side's lists serve as its candidates and as the other's replies.
        const Lists opp{pushRows(board, now, o), rowMoves(board, now, o), piecesMoved(own.pushes, own.rows)};
        own.replyPieces = piecesMoved(opp.pushes, opp.rows);
        loadWeightTable();
        selectWeights(o, counts, moveNumber);
        // The top row: the first of the largest total, the current position first of all.
        std::optional<Move> best;
        std::int32_t bestTotal = 0;
        bool first = true;
        scoreAll(board, now, opp, o, s,
                 [&](std::size_t, const Move* m, const std::array<std::int32_t, 16>&, bool, std::int32_t total) {
                     // The strict comparison keeps the earliest of equal totals, matching the
                     // sorted table's top row. If the current position is best, best stays empty
                     // and no marble counts as threatened.
                     if (first || total > bestTotal) {
                         best = m ? std::optional<Move>(*m) : std::nullopt;
                         bestTotal = total;
                         first = false;
                     }
                 });
        if (best && (best->kind == Move::Kind::PushOff || best->kind == Move::Kind::PushToRing))
            threatened = best->pieces[static_cast<std::size_t>(best->n - 1)];
    } else {
        own.replyPieces = movedByRowsAndPushes(board, now, o);
    }
    // Stored only now because scoreAll reads it while scoring the opponent. Zero switches the
    // rescue bonus off.
    threatenedPiece_ = threatened;
    loadWeightTable();
    selectWeights(s, counts, moveNumber);
    rankAllMoves(board, now, own, s, o);
}

void Ranker::refreshStatus(const Board& board, const std::array<int, 2>& counts, int moveNumber)
{
    refreshStatus(board, analyse(board), counts, moveNumber);
}

// Scores the present position for both sides and leaves those two rows in rows_, red first. The
// empty context and the "NO" prefix mean no bonus applies, so weight 0 has no effect on either
// total.
void Ranker::refreshStatus(const Board& board, const Analysis& now, const std::array<int, 2>& counts, int moveNumber)
{
    const Context ctx;
    selectWeights(kRed, counts, moveNumber);
    // Needed because rankPosition appends and the totals are read back by fixed index.
    rows_.clear();
    rankPosition(board, now, 1, "NOW RED", std::nullopt, kRed, kGreen, ctx);
    redStatus_ = rows_[0].total;
    selectWeights(kGreen, counts, moveNumber);
    rankPosition(board, now, 1, "NOW GREEN", std::nullopt, kGreen, kRed, ctx);
    greenStatus_ = rows_[1].total;
}

} // namespace marblix
