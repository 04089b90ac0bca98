// Move lists and ranking speed. Positions: the four layouts and positions
// recorded every fifth ply of computer games from the three fixed layouts.
// Each figure sits next to a plain reference: the independent hex-model
// generator of the tests, and a one-ply search that applies each of its
// moves to a board copy and scores it by marble count.
#include "games/marblix/MarbleGame.h"
#include "games/marblix/tests/hex_model.h"

#include <benchmark/benchmark.h>

using namespace marblix;

namespace {

// Gathers board positions once by letting the engine play against itself, then times move
// generation and ranking over that same list. EngineListRebuild and HexModelListRebuild produce
// moves for both colours, while EngineRankSide and OnePlyReference rank green's moves only. An
// item in the reported rates is one position, not one move, so the rates within a pair compare
// directly. whoatOf() turns a Board into the plain array the hex model works on.
const std::vector<Board>& positions()
{
    static const std::vector<Board> all = [] {
        std::vector<Board> out;
        for (Layout l : {Layout::Standard, Layout::Bowl, Layout::Marguerite, Layout::Random}) {
            Game g;
            g.setLayout(l);
            out.push_back(g.board());
            // The random layout gives only its starting board. This leaves the outer loop, so a
            // layout listed after it would not be reached. Each other layout gives at most 13
            // boards: the start and plies 5, 10 and so on to 60.
            if (l == Layout::Random)
                break;
            for (int ply = 1; ply <= 60; ++ply) {
                const auto plan = g.chooseAutomove(g.sideToMove());
                if (!plan)
                    break;
                g.playAutomove(*plan);
                g.recordAutomove(*plan, g.sideToMove());
                // The game ends here before the board is stored, so a position with either count
                // below nine is left out even on a fifth ply.
                if (g.counts()[0] < 9 || g.counts()[1] < 9)
                    break;
                g.swapTurn();
                if (ply % 5 == 0)
                    out.push_back(g.board());
            }
        }
        return out;
    }();
    return all;
}

std::array<int, 90> whoatOf(const Board& b)
{
    // Cells 1 to 77 are copied under their own numbers; entry 0 and those from 78 up stay 0.
    std::array<int, 90> w{};
    for (int c = 1; c <= 77; ++c)
        w[static_cast<std::size_t>(c)] = b.at(c);
    return w;
}

void EngineListRebuild(benchmark::State& state)
{
    const auto& all = positions();
    std::size_t moves = 0;
    for (auto _ : state) {
        for (const Board& b : all) {
            // One analysis serves both colours. The total adds row moves, pushes and the lists of
            // each side's 14 pieces, and keeps growing over the iterations, as it only stops the
            // work from being optimised away.
            const Analysis a = analyse(b);
            for (int side : {kGreen, kRed}) {
                moves += rowMoves(b, a, side).size() + pushRows(b, a, side).size();
                for (int p = firstPiece(side); p < firstPiece(side) + 14; ++p)
                    moves += static_cast<std::size_t>(a.lists[static_cast<std::size_t>(p)].moves.n);
            }
        }
    }
    benchmark::DoNotOptimize(moves);
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * all.size()));
}
BENCHMARK(EngineListRebuild);

void HexModelListRebuild(benchmark::State& state)
{
    const auto& all = positions();
    std::size_t moves = 0;
    for (auto _ : state) {
        for (const Board& b : all) {
            const auto w = whoatOf(b);
            moves += hexmodel::legalMoves(w, kGreen).size() + hexmodel::legalMoves(w, kRed).size();
        }
    }
    benchmark::DoNotOptimize(moves);
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * all.size()));
}
BENCHMARK(HexModelListRebuild);

void EngineRankSide(benchmark::State& state)
{
    const auto& all = positions();
    Ranker r;
    for (auto _ : state)
        for (const Board& b : all) {
            r.rankSide(b, kGreen, kRed, {b.countOnBoard(kGreen), b.countOnBoard(kRed)}, 30);
            benchmark::DoNotOptimize(r.rows().data());
        }
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * all.size()));
}
BENCHMARK(EngineRankSide);

void OnePlyReference(benchmark::State& state)
{
    const auto& all = positions();
    long best = 0;
    for (auto _ : state)
        for (const Board& b : all) {
            const auto w = whoatOf(b);
            for (const auto& m : hexmodel::legalMoves(w, kGreen)) {
                auto copy = w;
                // All the cells being left are cleared before any is filled. With parts 10 to 11
                // and 11 to 12, a single pass would put the first marble on 11 and then wipe it
                // out. A part whose target is 0 is only cleared, which takes the marble off the
                // board.
                for (const auto& [piece, from, to] : m.parts)
                    copy[static_cast<std::size_t>(from)] = 0;
                for (const auto& [piece, from, to] : m.parts)
                    if (to)
                        copy[static_cast<std::size_t>(to)] = piece;
                // Numbers 1 to 14 count +1 and higher ones -1, so 14 marbles against 13 score 1.
                long score = 0;
                for (int c = 1; c <= 77; ++c)
                    score += copy[static_cast<std::size_t>(c)] == 0 ? 0 : (copy[static_cast<std::size_t>(c)] < 15 ? 1 : -1);
                best = std::max(best, score);
            }
        }
    benchmark::DoNotOptimize(best);
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * all.size()));
}
BENCHMARK(OnePlyReference);

} // namespace

BENCHMARK_MAIN();
