// What the windows change in a game outside its rules: the settings a
// profile, the options window or a saved game chooses, the files in play,
// whether the next game is set up by hand, and the switches of the board in
// play (the computer's pause). The windows write the game's state only
// through here; the rules read the values from GameState. Std-only.
#pragma once

#include "games/conquer/conquer/GameState.h"

namespace conquer {

struct Profile;

class GameSetup {
public:
    explicit GameSetup(GameState& s) : s_(s) {}

    const GameSettings& settings() const { return s_.settings; }
    const GameFiles& files() const { return s_.files; }

    // Settings for the game to come: its set-up deals as they say.
    void chooseSettings(const GameSettings& settings);
    // A profile's settings (as chooseSettings) and its help page.
    void chooseProfile(const Profile& profile);
    // Settings changed in play or while the options are open (the sound,
    // the pauses, the player count); the set-up state stays as it is.
    void adjustSettings(const GameSettings& settings);
    void setFiles(GameFiles files);
    // Whether the next game is set up by hand (Begin Manually).
    void setManualSetUp(bool manually);
    // The players' colours as a saved game names them; a neutral player
    // takes the map's neutral colour.
    void useSavedColours(const PerPlayer<platform::Colour>& colours);

    // The computer's pause, in passes of 0.1 ms (kPauseForever: until the
    // user answers), and whether it pauses after every computer turn.
    void setComputerPause(long passes);
    void setPauseEveryMove(bool on);

private:
    GameState& s_;
};

} // namespace conquer
