// The conquest game's engine: the rules, the turn flow, battles and cards
// over one GameState, with the parts it owns: the computer player, whose
// moves it applies (ComputerPlayer), the board queries (Territories), the
// random numbers (Dice), the pack and the hands (CardPack), what the board
// shows and the pauses (BoardDisplay)
// and what the windows change outside the rules (GameSetup). It knows no
// widgets; it reaches the board through GameView (log lines, sounds,
// painting, waits, messages), so a game of computers runs headless in
// tests. The window turns clicks and keys into the calls below and mirrors
// the state after each.
//
// A call that hands the turn on (End Turn, the last click of a set-up, a
// conquest that ends a game) runs the following computer turns before it
// returns, pausing through the view; it returns when a human must act, the
// view reports that the window has gone, or the map proves unplayable.
#pragma once

#include "games/conquer/conquer/BoardDisplay.h"
#include "games/conquer/conquer/CardPack.h"
#include "games/conquer/conquer/ComputerPlayer.h"
#include "games/conquer/conquer/Dice.h"
#include "games/conquer/conquer/GameSetup.h"
#include "games/conquer/conquer/GameState.h"
#include "games/conquer/conquer/Territories.h"

#include "platform/random.h"

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace conquer {

struct LayoutFile;
struct GameStatus;

class Game {
public:
    Game(GameView& view, platform::Random& random);

    GameState& state() { return s_; }
    const GameState& state() const { return s_; }
    // The log, the captions and the pauses.
    BoardDisplay& display() { return display_; }
    // The pack and the hands.
    CardPack& cards() { return cards_; }
    const Territories& board() const { return board_; }
    const ComputerPlayer& computer() const { return computer_; }
    Dice& dice() { return dice_; }
    // The settings, files and switches the windows change.
    GameSetup& setup() { return setup_; }

    // Fills the map part of the state from a read layout file (label
    // positions multiplied by the factors) and adds the two wild cards.
    void loadMapLayout(const LayoutFile& file, double factorX = 1, double factorY = 1);

    // Starts a game on the loaded map and settings (four set-up ways).
    void startGame();
    // Restart: the same settings, without the start prompt.
    void restartGame();
    // Resumes a saved game whose status was read and checked (the map, the
    // settings and the players' colours already in the state): the board,
    // hands and counts are set, then the player on move begins a turn.
    void loadSavedGame(const GameStatus& status, const std::string& path);

    // Commands of the board (the window refuses them while a wait runs).
    void endTurnPress();
    void areaClick(int area, int button, int shift);
    void attackPress();
    void fortifyPress();
    // The human trade with the hand positions the player marked (used only
    // when the hand holds more than three cards).
    void tradePress(const std::vector<int>& marked);
    void typeLabelClick(int player);
    void regionSummary(int region);

    // While a finished game is announced and the next one set up.
    bool endingGame() const { return endingGame_; }
    // New during the announcement of a finished game: the announcement is
    // answered and the next game is not set up, so the window can ask
    // about a new one once the finishing move has returned.
    void endWithoutNextGame();

    // Routines of the rules, public for the window and the tests.
    void updateCounts();
    void resetSelection();
    void addTradeArmies(int player, CardKind k1, CardKind k2, CardKind k3);
    void addTurnArmies(int player);
    void resolveBattle(int from, int to);
    // One battle's dice and the armies each side loses.
    struct BattleLosses {
        int attackDice = 1, defendDice = 1;
        int attacker = 0, defender = 0;
    };
    BattleLosses rollBattle(int from, int to);
    // The attacking area fell: the defender takes it with its dice's armies.
    void attackerOverrun(int from, int to, int defendDice);
    // The attacked area fell: the attacker moves in; the armies a computer
    // moves on top of those, or 0.
    int occupyConquered(int from, int to, int attackDice);
    // A taken area gets one army a die the winner threw, leaving at least one behind.
    void moveInto(int source, int taken, int dice);
    void dealAreasEqually(int armies);
    void resetGameState();
    void showPlayerPanels();
    void writeLogHeader();
    void manualSetUpClick(int button, int shift, int area);
    // The computer's moves, as it decides them, applied by the rules.
    // It trades the set it chooses, if any.
    void computerTrade(int player);
    void computerClaim(int player);
    // Places the armies to add; a player without a frontier finds the map unplayable.
    void placeComputerArmies(int player);
    // Breaks into a region where the player has no area.
    void computerBreakIn(int player);
    // Follows a region's blitz chain from the player's one area in it.
    void computerBlitz(int player);
    // Moves armies between two own areas toward the frontier.
    void computerFortify(int player);
    // Gathers interior armies onto the border areas, group by group.
    void computerGather(int player);
    void claimArea(int player, int area);
    // A player none of whose areas borders another's: the game ends.
    void mapUnplayable();

private:
    struct CommandScope;
    void drain();
    void endTurn();
    bool computerTurn(int p);
    void humanTurn(int p);
    void startPlay();
    void occupyArea(int area);
    void continueOccupation();
    void occupationComplete();
    void beginExtraPlacement();
    void continueExtraPlacement();
    bool nextExtraPlacement();
    void placeExtraArmies(int area);
    void placeClick(int button, int shift, int area);
    void attackClick(int button, int area);
    void occupyClick(int shift, int area);
    void moveClick(int button, int shift, int area);
    void chooseAttackSource(int area);
    void applyTypeChanges();
    void tradeBonus(int player, const std::vector<int>& cards, bool withSound);

    platform::Random& random_;
    GameState s_;
    BoardDisplay display_;
    Territories board_{s_};
    Dice dice_{random_};
    CardPack cards_{s_, dice_};
    GameSetup setup_{s_};
    ComputerPlayer computer_{s_, board_};
    bool pendingEndTurn_ = false;
    bool endingGame_ = false;
    bool skipNextGame_ = false;
    int depth_ = 0;                    // nesting of public calls; the outermost drains
    std::string workText_;
    std::string tradeText_;
    std::string battleText_;           // a battle's line as its pause shows it
};

} // namespace conquer
