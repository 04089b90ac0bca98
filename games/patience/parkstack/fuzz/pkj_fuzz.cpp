// Fuzz entry point of Parkstack's saved game: the bytes are read as the Load
// command reads "parkstack.pkj". A table it takes is played on as the window
// plays (the first single-card drop, a run move step by step, the automatic
// moves, then undo back to the start); every table on the way stays one
// whole pack laid out as the rules allow, and writes back and reads back whole.
#include "games/patience/parkstack/FreeCell.h"
#include "games/patience/table/fuzz/fuzz_support.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

using namespace parkstack;

namespace {

void checkTable(const patience::Piles& piles)
{
    FUZZ_CHECK(FreeCell::isValidTable(piles));
    std::string why;
    const std::optional<patience::Piles> back = parseSavedGame(formatSavedGame(piles), &why);
    FUZZ_CHECK(back && *back == piles);
}

// The first top card of a column or free cell that may go alone onto another pile.
bool dropOne(FreeCell& game)
{
    for (int p = 1; p < kFirstFoundation; ++p) {
        const int card = game.topCardOf(p);
        for (int q = 1; q <= kPiles; ++q)
            if (q != p && game.checkDrop(card, q)) {
                game.moveCards({card}, q);
                return true;
            }
    }
    return false;
}

// The first run the pick-up allows that a column accepts, carried over in
// the single steps the window glides.
bool moveRun(FreeCell& game)
{
    for (int p = 1; p < kFirstCell; ++p)
        for (const int card : game.pile(p)) {
            const std::vector<int> group = game.selectDragGroup(card);
            if (group.size() < 2)
                continue;
            for (int q = 1; q < kFirstCell; ++q) {
                if (q == p || game.judgeRun(group, q) != RunDrop::Accepted)
                    continue;
                const std::vector<Step> steps = game.runSteps(group, q);
                FUZZ_CHECK(!steps.empty());
                const std::size_t below = game.pile(q).size();
                game.recordRun(group, q);
                for (const Step& s : steps)
                    game.stepCard(s); // throws unless each step takes the top card of its pile
                const std::vector<int>& now = game.pile(q);
                FUZZ_CHECK(now.size() == below + group.size() &&
                      std::vector<int>(now.end() - static_cast<std::ptrdiff_t>(group.size()), now.end()) == group);
                return true;
            }
        }
    return false;
}

int autoMoves(FreeCell& game)
{
    int moved = 0;
    for (bool again = true; again;) {
        again = false;
        for (int p = 1; p < kFirstFoundation; ++p)
            if (const int target = game.autoMoveTarget(game.topCardOf(p))) {
                FUZZ_CHECK(isFoundation(target) && game.checkDrop(game.topCardOf(p), target));
                game.moveCards({game.topCardOf(p)}, target);
                ++moved;
                again = true;
            }
    }
    return moved;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    std::string why;
    const std::optional<patience::Piles> piles =
        parseSavedGame(std::string_view(reinterpret_cast<const char*>(data), size), &why);
    if (!piles) {
        FUZZ_CHECK(!why.empty());
        return 0;
    }
    FreeCell game;
    game.setTable(*piles);
    checkTable(game.piles());
    const patience::GameState state = game.scanForMoves();
    // The scan says a game plays on exactly when some single-card drop exists.
    std::size_t moves = 0;
    const bool dropped = dropOne(game);
    FUZZ_CHECK(dropped == (state == patience::GameState::PlayOn));
    moves += dropped ? 1 : 0;
    checkTable(game.piles());
    if (moveRun(game)) {
        ++moves;
        checkTable(game.piles());
    }
    moves += static_cast<std::size_t>(autoMoves(game));
    checkTable(game.piles());
    FUZZ_CHECK(game.history().size() == moves);
    while (game.undo())
        checkTable(game.piles());
    FUZZ_CHECK(game.piles() == *piles);
    return 0;
}
