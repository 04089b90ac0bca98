/*
 * Writes the windows' choices straight into the GameState it refers to, without checking them. A
 * profile is turned into settings and passes through chooseSettings, which, unlike adjustSettings,
 * also resets how the next set-up deals.
 */
#include "games/conquer/conquer/GameSetup.h"

#include "games/conquer/conquer/Profile.h"

#include <utility>

namespace conquer {

void GameSetup::chooseSettings(const GameSettings& settings)
{
    s_.settings = settings;
    s_.setupMode = settings.dealRandomly;
}

void GameSetup::chooseProfile(const Profile& profile)
{
    // Just the help page is replaced here; the other names and lines in the files record stay.
    s_.files.helpFile = profile.helpFile();
    chooseSettings(profileSettings(profile));
}

void GameSetup::adjustSettings(const GameSettings& settings) { s_.settings = settings; }

void GameSetup::setFiles(GameFiles files) { s_.files = std::move(files); }

void GameSetup::setManualSetUp(bool manually) { s_.manualSetUp = manually ? 1 : 0; }

void GameSetup::useSavedColours(const PerPlayer<platform::Colour>& colours)
{
    s_.playerColour = colours;
    s_.playerPanelColour = colours;
    s_.neutralColour = s_.mapNeutralColour;
}

void GameSetup::setComputerPause(long passes) { s_.pauseLimit = passes; }

void GameSetup::setPauseEveryMove(bool on) { s_.pauseEveryMove = on ? 1 : 0; }

} // namespace conquer
