// Whole games of computers on the shipped map, with fixed seeds, to a winner:
// after every battle no owned area is empty and every card is in the pack or
// in exactly one hand.
#include "games/conquer/conquer/tests/engine_support.h"

#include "platform/files.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace conquer::test {
namespace {

// Plays complete computer games on the map read from DEFAULT.cma, once for each setting under each
// seed. The test hooks two callbacks of the view: onLine checks the board whenever a battle is
// logged, and onWait notices the winner and stops the game. Both must be set before startGame,
// which returns only when play has ended; the final ownership of the areas is counted after that.
LayoutFile shippedMap()
{
    const auto bytes = platform::readBytes(std::filesystem::path(CONQUER_DATA) / "DEFAULT.cma");
    EXPECT_TRUE(bytes);
    // EXPECT does not leave the function, so an unreadable file goes on as empty text and a failed
    // parse returns an empty layout.
    const auto read = readMapLayout(bytes ? *bytes : std::string());
    EXPECT_TRUE(read) << read.error;
    return read ? *read.value : LayoutFile{};
}

struct Setting {
    const char* name;
    std::vector<std::string> types;
    int neutral, deal, extraArmies, extraTurns, multiMoves, level;
};

class ComputerGame : public ::testing::TestWithParam<std::uint32_t> {};

TEST_P(ComputerGame, PlaysToAWinnerKeepingArmiesAndCardsWhole)
{
    const std::vector<Setting> settings = {
        {"three computers, dealt", {"C", "C", "C"}, 0, 1, 0, 0, 0, 4},
        {"two and a neutral, placement turns", {"C", "C", "C"}, 1, 1, 6, 2, 1, 4},
        {"two computers selecting areas, defensive", {"C", "C"}, 0, 0, 0, 0, 1, 0},
    };
    for (const Setting& setting : settings) {
        Fixture f;
        // Replaces the fixture's seed of 1234 before the load and the start, so that draws made in
        // either follow from the test parameter.
        f.random.setState(GetParam());
        Profile p = testProfile(setting.types);
        p.thirdNeutral = setting.neutral;
        p.dealRandomly = setting.deal;
        p.extraArmies = setting.extraArmies;
        p.extraTurns = setting.extraTurns;
        p.multiMoves = setting.multiMoves;
        p.levels = {setting.level, setting.level, setting.level};
        p.pauses = {1, 1, 1, 1}; // every pause is answered at once
        f.load(shippedMap(), p);
        int battles = 0;
        std::string winner;
        f.view.onLine = [&](const std::string& line) {
            if (line.find(" attacked ") == std::string::npos)
                return;
            ++battles;
            for (int a = 1; a <= f.s().areaCount; ++a) {
                const auto i = static_cast<std::size_t>(a);
                // ASSERT leaves only this callback, not the test, so the game plays on after a
                // failure. It also requires the lambda to return void.
                ASSERT_GE(f.s().areaOwner[i], 0) << setting.name << " area " << a;
                ASSERT_GE(f.s().areaArmies[i], 1) << setting.name << " area " << a << " after " << line;
            }
            ASSERT_TRUE(f.cardsWhole()) << setting.name << " after " << line;
        };
        f.view.onWait = [&](long) {
            if (f.s().turnName[1] == "WON") {
                winner = f.s().turnName[0];
                // Stopped is what halts the display, which the check after startGame relies on.
                return WaitResult::Stopped;
            }
            return WaitResult::Answered;
        };
        f.game.startGame();
        EXPECT_TRUE(f.game.display().halted()) << setting.name;
        EXPECT_FALSE(winner.empty()) << setting.name << " seed " << GetParam();
        // Guards against an empty pass: if no line matched " attacked ", the board checks above
        // would never have run.
        EXPECT_GT(battles, 10) << setting.name;
        EXPECT_TRUE(f.view.boxes.empty()) << setting.name;
        // The winner holds every area but the neutral's.
        int held = 0, neutral = 0, winnerIndex = -1;
        // If no name matches, winnerIndex stays -1.
        for (int q = 0; q < 3; ++q)
            if (f.s().settings.playerNames[static_cast<std::size_t>(q)] == winner)
                winnerIndex = q;
        for (int a = 1; a <= f.s().areaCount; ++a) {
            held += f.s().areaOwner[static_cast<std::size_t>(a)] == winnerIndex;
            // Only index 2 can be neutral; each comparison adds 1 or 0 to its count.
            neutral += f.s().settings.playerKinds[2] == PlayerKind::Neutral && f.s().areaOwner[static_cast<std::size_t>(a)] == 2;
        }
        EXPECT_EQ(held + neutral, f.s().areaCount) << setting.name;
    }
}

// Three seeds times three settings make nine games.
INSTANTIATE_TEST_SUITE_P(Seeds, ComputerGame, ::testing::Values(1u, 77u, 4242u));

} // namespace
} // namespace conquer::test
