// What the board shows and how it pauses, without a game: the pauses of
// each kind of player, the marks they set and take back, the log, and the
// keys that answer a question.
#include "games/conquer/conquer/BoardDisplay.h"
#include "games/conquer/conquer/tests/engine_support.h"

#include <gtest/gtest.h>

namespace conquer::test {
namespace {

// Drives a BoardDisplay directly over a bare GameState and a RecordingView, so no Game has to be
// built. Each test makes calls on the display, then reads the message, marks and flags left in the
// state and the waits, sounds and lines the view recorded. What holds only during a pause is
// sampled in the view's onWait callback, whose result also decides whether the display goes on or
// halts.
struct DisplayFixture {
    RecordingView view;
    GameState s;
    // Members are built in declared order, so view and s must stay above the display that is built
    // from them.
    BoardDisplay display{view, s};

    DisplayFixture()
    {
        s.settings.playerNames = {"Ann", "Bob", "Cy"};
        s.settings.playerKinds = {PlayerKind::Computer, PlayerKind::Human, PlayerKind::Computer};
        s.playerPanelColour = {11, 22, 33};
        s.playerOnMove = 0;
        s.pauseLimit = 5000;
        s.endTurnEnabled = true;
    }
};

TEST(BoardDisplay, EachKindOfPromptShowsAndPausesAsItShould)
{
    struct Case {
        const char* name;
        int player, mode;
        std::string message;   // after the prompt
        std::vector<long> waits; // the passes of each wait
        bool pauseSound;
    };
    // In the fixture player 0 is a computer and player 1 the human, while -1 speaks for the game
    // itself and gets no name prefix. The 5000 is the fixture's pauseLimit; a wait of -1 has no
    // pass limit.
    const std::vector<Case> cases = {
        {"no pause asked", 0, 0, " took it", {}, false},
        {"a human's own move is shown, never waited on", 1, 1, " took it", {}, false},
        {"a computer's move waits the computer's pause", 0, 1, "Ann: took it", {5000}, true},
        {"the game's own prompt waits for the user", -1, 1, "took it", {-1}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DisplayFixture f;
        std::vector<long> waits;
        // The two flags start as true, the value the checks below reject, so they pass only if the
        // callback ran and saw both cleared.
        bool marked = false, endTurnDuring = true, resumeDuring = true;
        f.view.onWait = [&](long passes) {
            waits.push_back(passes);
            marked = f.s.areaMark[2] == Mark::White && f.s.areaMark[3] == Mark::White;
            endTurnDuring = f.s.endTurnEnabled;
            resumeDuring = f.s.resumeFlag == 1;
            return WaitResult::Answered;
        };
        f.display.promptAndWait(c.player, c.mode, "took it", 2, 3);
        EXPECT_EQ(f.s.message, c.message);
        EXPECT_EQ(waits, c.waits);
        EXPECT_EQ(f.view.sounds, c.pauseSound ? std::vector<std::string>{"Cnqpau.wav"} : std::vector<std::string>{});
        // With no wait the callback never ran, and the samples would still hold their starting
        // values.
        if (!c.waits.empty()) {
            EXPECT_FALSE(endTurnDuring);
            EXPECT_FALSE(resumeDuring);
            EXPECT_EQ(marked, c.player == 0); // only a computer's pause marks its areas
        }
        // Afterwards nothing is marked, End Turn is back and play may go on.
        EXPECT_EQ(f.s.areaMark[2], Mark::None);
        EXPECT_EQ(f.s.areaMark[3], Mark::None);
        EXPECT_TRUE(f.s.endTurnEnabled);
        EXPECT_EQ(f.s.resumeFlag, 1);
        EXPECT_FALSE(f.display.halted());
    }
}

TEST(BoardDisplay, AWindowThatGoesWhileAPromptWaitsEndsEveryLaterPause)
{
    DisplayFixture f;
    f.view.onWait = [](long) { return WaitResult::Stopped; };
    f.display.promptAndWait(0, 1, "first");
    EXPECT_TRUE(f.display.halted());
    // The halt outlasts the prompt that met it: this call neither waits nor replaces the message,
    // so the count stays 1 and "Ann: first" remains.
    f.display.promptAndWait(-1, 1, "second");
    EXPECT_EQ(f.view.waits, 1);
    EXPECT_EQ(f.s.message, "Ann: first");
    EXPECT_FALSE(f.display.askYesNo("Again (Y/N) ?"));
}

TEST(BoardDisplay, TheLogKeepsTheGamesLinesAndThePlayersWhileLoggingIsOn)
{
    DisplayFixture f;
    f.display.logEvent(-1, "EVENT LOG");
    f.display.logEvent(1, "placed 3 army at Here");
    f.s.settings.logEvents = 0;
    // With logEvents at 0 a player's line is dropped, while a line from -1 still gets through.
    f.display.logEvent(1, "not kept");
    f.display.logEvent(-1, "kept");
    const std::vector<std::string> expected{" EVENT LOG", " Bob: placed 3 army at Here", " kept"};
    EXPECT_EQ(f.display.log(), expected);
    EXPECT_EQ(f.view.lines, expected);
    f.display.clearLog();
    EXPECT_TRUE(f.display.log().empty());
    EXPECT_TRUE(f.view.lines.empty());
}

TEST(BoardDisplay, KeysAnswerAQuestionOnlyWithYesNoOrSpace)
{
    struct Case {
        char key;
        bool answers, yes;
    };
    for (const Case& c : {Case{'y', true, true}, Case{'Y', true, true}, Case{'n', true, false}, Case{' ', true, false},
                          Case{'x', false, false}}) {
        SCOPED_TRACE(std::string(1, c.key));
        DisplayFixture f;
        f.s.message = "waiting";
        f.s.resumeFlag = 0;
        f.display.keyReleased(c.key);
        EXPECT_EQ(f.s.resumeFlag == 1, c.answers);
        EXPECT_EQ(f.s.message.empty(), c.answers);
        // The key arrives while the question is waiting. For 'x' the wait still reports Answered,
        // yet the result must be no, because only y or Y counts as yes.
        f.view.onWait = [&](long) {
            f.display.keyReleased(c.key);
            return WaitResult::Answered;
        };
        EXPECT_EQ(f.display.askYesNo("Go on (Y/N) ?"), c.yes);
    }
}

} // namespace
} // namespace conquer::test
