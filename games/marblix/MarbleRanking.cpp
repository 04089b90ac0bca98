#include "games/marblix/MarbleRanking.h"

#include "platform/text.h"

#include <algorithm>
#include <cstdlib>

namespace marblix {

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

const char* const kCriteriaCaptions[17] = {
    "Move",  "DS Player", "IS Player", "DS Opp",  "IS Opp",  "Player on Border", "Player Rows", "ConcP",  "AvgDisP",
    "#2Move", "ConcO",    "AvgDisO",   "ProxO",   "RankO",   "OBlocked",         "OPushed",     "Total",
};

namespace {

int roundDiv50(long long sum) { return static_cast<int>(platform::roundHalfEven(static_cast<double>(sum) / 50.0)); }

// t + |t| x fraction, the fraction held in single precision, rounded half-even.
std::int32_t addShare(std::int32_t t, double numerator, double denominator)
{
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
    if (column == 15 && !hasPushed)
        return {};
    return std::to_string(col[static_cast<std::size_t>(column)]);
}

void Ranker::loadWeightTable()
{
    weights[0] = 50;
    rescueBonus = 10;
}

void Ranker::selectWeights(int side, const std::array<int, 2>& counts, int moveNumber)
{
    weights[16] = 1;
    const int own = counts[static_cast<std::size_t>(side - 1)];
    const int opp = counts[static_cast<std::size_t>(otherSide(side) - 1)];
    int d = std::clamp(own - opp, -5, 5);
    if (d == 5) {
        weights[0] = 0;
        rescueBonus = 0;
    }
    if (opp < 10)
        rescueBonus = 0;
    if (own < 10)
        rescueBonus = 100;
    if (moveNumber < 25 && d == 0)
        d = 6;
    for (int i = 1; i <= 15; ++i)
        weights[static_cast<std::size_t>(i)] = kWeightTable[i - 1][d + 5];
}

int Ranker::concentration(const Board& b, const PositionTally& a, int side)
{
    long long sum = 0;
    for (int p = firstPiece(side); p < firstPiece(side) + 14; ++p) {
        if (inRing(1, b.cellOf(p)))
            continue;
        const long long l = 3LL * a.lists[static_cast<std::size_t>(p)].neighbours.n;
        sum += l * l;
    }
    return roundDiv50(sum);
}

int Ranker::proximity(const Board&, const PositionTally& a, int side)
{
    long long sum = 0;
    for (int p = firstPiece(side); p < firstPiece(side) + 14; ++p) {
        const long long l = 3LL * a.lists[static_cast<std::size_t>(p)].opps.n;
        sum += l * l;
    }
    return roundDiv50(sum);
}

int Ranker::avgDistance(const Board& b, int side)
{
    static constexpr int kRingScore[6] = {0, 200, 100, 50, 20, 10};
    long long sum = 0;
    for (int p = firstPiece(side); p < firstPiece(side) + 14; ++p)
        sum += kRingScore[ringOf(b.cellOf(p))];
    return roundDiv50(sum);
}

int Ranker::rankOpponent(const Board& b, const PositionTally& a, int, int o)
{
    int onEdge = 0;
    for (int p = firstPiece(o); p < firstPiece(o) + 14; ++p)
        onEdge += inRing(1, b.cellOf(p)) ? 1 : 0;
    return onEdge + a.sameColRows[static_cast<std::size_t>(o - 1)] + proximity(b, a, o);
}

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

void Ranker::rankPosition(const Board& board, const PositionTally& a, int size, const std::string& text,
                          const std::optional<Move>& move, int p, int o, const Context& ctx)
{
    const int dsP = a.ejecting[static_cast<std::size_t>(p - 1)], isP = a.toRing[static_cast<std::size_t>(p - 1)];
    const int dsO = a.ejecting[static_cast<std::size_t>(o - 1)], isO = a.toRing[static_cast<std::size_t>(o - 1)];

    std::array<std::int64_t, 16> raw{};
    raw[1] = dsP + (startsWith(text, "ds") ? 5 : 0);
    raw[2] = isP;
    raw[3] = dsO;
    raw[4] = isO;
    for (int q = firstPiece(p); q < firstPiece(p) + 14; ++q)
        if (inRing(1, board.cellOf(q)))
            raw[5] += a.lists[static_cast<std::size_t>(q)].neighbours.n > 0 ? 4 : 8;
    raw[6] = a.sameColRows[static_cast<std::size_t>(p - 1)];
    raw[7] = concentration(board, a, p);
    raw[8] = avgDistance(board, p);
    raw[9] = size;
    raw[10] = concentration(board, a, o);
    raw[11] = avgDistance(board, o);
    raw[12] = proximity(board, a, p);
    raw[13] = rankOpponent(board, a, p, o);
    for (int q = firstPiece(o); q < firstPiece(o) + 14; ++q) {
        const PieceLists& l = a.lists[static_cast<std::size_t>(q)];
        raw[14] += (l.moves.n == 0 && l.neighbours.n == 0) ? 1 : 0;
    }
    RankRow row;
    row.text = text;
    row.move = move;
    row.hasPushed = startsWith(text, "ds") || startsWith(text, "pu");
    if (row.hasPushed && move) {
        for (int i = 0; i < move->n; ++i)
            raw[15] += sideOfPiece(move->pieces[static_cast<std::size_t>(i)]) == o ? 1 : 0;
    }
    for (int c = 1; c <= 15; ++c)
        row.col[static_cast<std::size_t>(c)] =
            static_cast<std::int32_t>(raw[static_cast<std::size_t>(c)] * weights[static_cast<std::size_t>(c)]);
    totalRow(row, ctx);
    rows.push_back(std::move(row));
}

void Ranker::totalRow(RankRow& row, const Context& ctx) const
{
    const std::string& t0 = row.text;
    if (startsWith(t0, "ds") && row.move && ctx.before) {
        const int e = row.move->pieces[static_cast<std::size_t>(row.move->n - 1)];
        if (ctx.before->lists[static_cast<std::size_t>(e)].moves.n == 0 && !ctx.replyPieces[static_cast<std::size_t>(e)]) {
            const std::int32_t v = row.col[1];
            const double f = static_cast<float>(weights[0] / 50.0);
            row.col[1] = static_cast<std::int32_t>(platform::roundHalfEven(v - std::abs(static_cast<double>(v)) * f));
        }
    }
    std::int32_t t = 0;
    for (int c = 1; c <= 15; ++c)
        t += row.col[static_cast<std::size_t>(c)];
    if (startsWith(t0, "rm"))
        t = addShare(t, weights[0], t0.size() == 32 ? 300.0 : 400.0);
    else if (startsWith(t0, "pu"))
        t = addShare(t, weights[0], 200.0);
    else if (startsWith(t0, "ds"))
        t = addShare(t, weights[0], 50.0);
    if (!startsWith(t0, "NO") && threatenedPiece > 0 && row.move) {
        bool moves = false;
        for (int i = 0; i < row.move->n; ++i)
            moves = moves || row.move->pieces[static_cast<std::size_t>(i)] == threatenedPiece;
        if (moves)
            t = addShare(t, rescueBonus, 100.0);
    }
    row.total = t * weights[16];
}

void Ranker::sortRows()
{
    std::stable_sort(rows.begin(), rows.end(), [](const RankRow& a, const RankRow& b) { return a.total > b.total; });
}

void Ranker::rankAllMoves(const Board& board, int s, int o, const std::array<int, 2>&, int)
{
    rankAllMoves(board, analyse(board), s, o);
}

void Ranker::rankAllMoves(const Board& board, const Analysis& before, int s, int o)
{
    Context ctx;
    ctx.before = &before;
    auto mark = [&](const Move& m) {
        for (int i = 0; i < m.n; ++i)
            ctx.replyPieces[static_cast<std::size_t>(m.pieces[static_cast<std::size_t>(i)])] = true;
    };
    for (const Move& m : rowMoves(board, before, o))
        mark(m);
    for (const Move& m : pushRows(board, before, o))
        mark(m);

    const std::vector<Move> pushes = pushRows(board, before, s);
    const std::vector<Move> rowList = rowMoves(board, before, s);
    std::size_t candidates = 1 + pushes.size() + rowList.size();
    for (int p = firstPiece(s); p < firstPiece(s) + 14; ++p)
        candidates += static_cast<std::size_t>(before.lists[static_cast<std::size_t>(p)].moves.n);
    rows.clear();
    rows.reserve(candidates);
    rankPosition(board, before, 0, "NOW", std::nullopt, s, o, ctx);
    // Each trial is counted again only on the lines its move touches.
    const LineTable lines = lineCounts(board);

    for (const Move& m : pushes) {
        Board trial = board;
        trial.apply(m);
        rankPosition(trial, tallyAfter(trial, lines, m), 3 * m.n, m.rankText(), m, s, o, ctx);
    }
    for (int p = firstPiece(s); p < firstPiece(s) + 14; ++p) {
        const CellSet& free = before.lists[static_cast<std::size_t>(p)].moves;
        for (int i = 0; i < free.n; ++i) {
            Move m;
            m.kind = Move::Kind::Step;
            m.n = 1;
            m.pieces[0] = static_cast<std::int8_t>(p);
            m.cells[0] = static_cast<std::int8_t>(board.cellOf(p));
            m.dests[0] = free.c[static_cast<std::size_t>(i)];
            Board trial = board;
            trial.apply(m);
            const PositionTally after = tallyAfter(trial, lines, m);
            rankPosition(trial, after, 3, m.rankText(), m, s, o, ctx);
            if (checkEjectThreat(trial, after, o, m)) {
                RankRow& row = rows.back();
                row.col[3] = 9 * weights[3];
                totalRow(row, ctx);
            }
        }
    }
    for (const Move& m : rowList) {
        Board trial = board;
        trial.apply(m);
        rankPosition(trial, tallyAfter(trial, lines, m), 3 * m.n, m.rankText(), m, s, o, ctx);
    }
    sortRows();
}

void Ranker::rankSide(const Board& board, int s, int o, const std::array<int, 2>& counts, int moveNumber)
{
    const Analysis now = analyse(board);
    refreshStatus(board, now, counts, moveNumber);
    // Only an ejecting or edge push at the top of the opponent's table
    // threatens a marble; without one the opponent's table is not needed.
    // (The opponent's table is scored with the marble the last ranking found.)
    const auto oi = static_cast<std::size_t>(o - 1);
    const bool opponentPushes = now.ejecting[oi] + now.toRing[oi] > 0;
    if (opponentPushes) {
        loadWeightTable();
        selectWeights(o, counts, moveNumber);
        rankAllMoves(board, now, o, s);
    }
    threatenedPiece = 0;
    if (opponentPushes && !rows.empty() && rows.front().move &&
        (rows.front().move->kind == Move::Kind::PushOff || rows.front().move->kind == Move::Kind::PushToRing)) {
        const Move& m = *rows.front().move;
        threatenedPiece = m.pieces[static_cast<std::size_t>(m.n - 1)];
    }
    loadWeightTable();
    selectWeights(s, counts, moveNumber);
    rankAllMoves(board, now, s, o);
    sortRows();
}

void Ranker::refreshStatus(const Board& board, const std::array<int, 2>& counts, int moveNumber)
{
    refreshStatus(board, analyse(board), counts, moveNumber);
}

void Ranker::refreshStatus(const Board& board, const Analysis& now, const std::array<int, 2>& counts, int moveNumber)
{
    const Context ctx;
    selectWeights(kRed, counts, moveNumber);
    rows.clear();
    rankPosition(board, now, 1, "NOW RED", std::nullopt, kRed, kGreen, ctx);
    redStatus = rows[0].total;
    selectWeights(kGreen, counts, moveNumber);
    rankPosition(board, now, 1, "NOW GREEN", std::nullopt, kGreen, kRed, ctx);
    greenStatus = rows[1].total;
}

} // namespace marblix
