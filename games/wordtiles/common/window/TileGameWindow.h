// The game window of both letter-tile games. It owns its parts: the tile
// board (TileBoard), the word being built with its YES button
// (EnterWordStrip), the score panel, the words-made list, the status line,
// the sound switch, the Game menu, the side windows (which run the menu's
// commands that open them) and the settings file (ConfigFile); beside them
// it keeps the hint and spelling buttons. The rules live in wordtiles::Game; this
// window turns clicks into its calls, mirrors its state and paces its falls.
//
// Falls and drops run in real time through the window's pacer: each 2-twip
// step waits DropDelay x 2 microseconds, none at 0. While a fall, a drop or
// (Lexitrail) a timer action or the computer's turn runs, the busy guard
// refuses picks, YES, hints, drop clicks and New Game; closing the window
// ends any wait.
#pragma once

#include "games/wordtiles/common/Game.h"
#include "games/wordtiles/common/Options.h"
#include "games/wordtiles/common/Scheme.h"
#include "games/wordtiles/common/Settings.h"
#include "games/wordtiles/common/window/ConfigFile.h"
#include "games/wordtiles/common/window/EnterWordStrip.h"
#include "games/wordtiles/common/window/GameMenu.h"
#include "games/wordtiles/common/window/ScorePanel.h"
#include "games/wordtiles/common/window/SideWindowSet.h"
#include "games/wordtiles/common/window/SoundSwitch.h"
#include "games/wordtiles/common/window/StatusLine.h"
#include "games/wordtiles/common/window/TileBoard.h"
#include "games/wordtiles/common/window/WordsMadeList.h"
#include "platform/pace.h"

#include <QMainWindow>
#include <QString>
#include <array>
#include <functional>
#include <memory>

class AboutForm;
class Cellpane;
class HelpForm;
class QAction;
class QFrame;
class QGroupBox;
class QLabel;
class QPushButton;
struct BoxMouseEvent;

namespace platform {
class Grid;
}

namespace wordtiles {

class HintsWindow;
class MaintenanceWindow;
class OptionsWindow;
class StatsWindow;
class TopTenWindow;

// The access code of the test mode; "TestModeCode" in the program's .ini overrides it.
inline constexpr const char* kDefaultTestModeCode = "417qjzvk";

class TileGameWindow : public QMainWindow, protected GameView {
    Q_OBJECT

public:
    explicit TileGameWindow(Rules rules, QWidget* parent = nullptr);
    ~TileGameWindow() override;

    // The options each start reads (the options window's, later).
    GameOptions& options() { return options_; }

    // The program's load step: reads the settings file (writing a new one
    // when it is missing, or when it is damaged once the damaged one is kept
    // aside), applies the level, loads the colour scheme, and from then on
    // shows the options window before every game and offers final scores to
    // the top-10 table.
    void loadSettings();
    // Writes the settings file; false (after the message) when it could not,
    // or (silently) when a damaged one that could not be moved is left alone.
    bool saveSettings();
    // Shows the options window; false when its Exit ended the program.
    bool chooseOptions();
    // The program's start as main() runs it: settings, window, options window
    // and the first game. False when the program has already ended there (Exit
    // in the options window, or a word list that cannot be read); main() then
    // returns, as closing the window cannot end an event loop not yet running.
    bool open();
    // The options window's Preset Board: asks for the 100 letters that the
    // next game deals, until they are right or the reply is empty.
    void enterPresetLetters();

    // --- commands, as the menu and the buttons run them ---
    // Starts a game; false (after the message, with the window closed) when
    // the word list cannot be read and the program ends.
    bool startGame();
    // Show Stats, Show Scores, Dictionary Maintenance, Help and About run in sideWindows().
    void meaningCommand();
    void newGame();
    void exitGame();
    void hintCommand();
    void enterWordCommand();
    void checkSpellingCommand();
    void soundCommand();
    void dropClicked(int column);
    // The top-10 offer of a game end; the reply, or an empty text.
    QString offerTopTen();

    // --- constituents and state, for the derived game and tests ---
    Game& game() { return game_; }
    const Game& game() const { return game_; }
    TileBoard& tiles() { return *tiles_; }
    ScorePanel& scorePanel() { return *scorePanel_; }
    const WordsMadeList& wordsMade() const { return *wordsMade_; }
    SideWindowSet& sideWindows() { return sideWindows_; }
    const GameMenu& menu() const { return *menu_; }
    const SoundSwitch& sound() const { return *sound_; }
    QPushButton* hintButton() const { return hintx_; }
    QPushButton* checkButton() const { return checkDict_; }
    EnterWordStrip& enterWord() { return *enterWord_; }
    StatusLine& statusLine() { return *status_; }
    OptionsWindow* optionsWindow() const { return optionsWindow_.get(); }
    const StoredSettings& stored() const { return config_.stored(); }
    const SchemeColours& scheme() const { return scheme_; }
    std::filesystem::path settingsPath() const { return config_.path(); }
    std::filesystem::path topTenPath() const { return config_.topTenPath(); }
    platform::BusyGuard& guard() { return guard_; }
    const QString& programName() const { return name_; }

protected:
    // --- what Lexitrail adds ---
    virtual void gameStarted() {}
    // After a word of the player was made, or the player passed.
    virtual void playerMoved() {}
    virtual QString levelCaption() const;
    // Lexitrail's clock: its look in the settings file, and its pauses
    // while a side window is open.
    virtual void clockToSettings(StoredSettings&) const {}
    virtual void clockFromSettings(const StoredSettings&) {}
    virtual void suspendClock() {}
    virtual void resumeClock() {}
    // Before the next game after an end: the options window when in use.
    bool optionsForNextGame();

    void setCaptionText(const QString& caption);
    void setBoardEnabled(bool enabled);
    QGroupBox* clockFrame() const { return clockFrame_; }
    // The back colour of the board area, which a clock in its default look takes.
    QColor centreBackground() const { return centre_->palette().color(QPalette::Window); }

    // GameView
    void playsound(const std::string& name) override;
    void showWarningLine(const std::string& text) override;
    void showStatus(const std::string& text) override;
    void columnFall(int column, int from, int count) override;
    void dropMove(int dropTile, int column, int place) override;
    void markDropColumn(int column, bool shown) override;
    void refresh() override;

    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

    // A key or mouse press ends the wait for one (the computer's word).
    bool waitForKey();

private:
    void buildWindow();
    void applyDictionaryLevel();
    void tileReleased(int t, const BoxMouseEvent& event);
    void tileMoved(int t);
    // The scheme's colours on this window, the tiles and the side windows.
    void paintSchemeColours();
    void loadScheme(const QString& name);

    Game game_;
    GameOptions options_;
    platform::Pacer pacer_;
    platform::BusyGuard guard_;
    QString name_;
    SchemeColours scheme_ = kBuiltInScheme;
    bool exiting_ = false;
    bool cycle_ = false; // settings loaded: options window, settings file, top-10 offers
    ConfigFile config_;
    bool waitingForKey_ = false;
    // Offers a final score to the top-10 table and returns the reply
    // ("NOMORE" ends the program); none is offered until the table exists.
    std::function<QString(int finalScore)> topTenOffer_;

    QWidget* centre_ = nullptr;
    std::unique_ptr<GameMenu> menu_;
    TileBoard* tiles_ = nullptr;
    std::unique_ptr<EnterWordStrip> enterWord_;
    std::unique_ptr<ScorePanel> scorePanel_;
    QGroupBox* clockFrame_ = nullptr;
    WordsMadeList* wordsMade_ = nullptr;
    std::unique_ptr<StatusLine> status_;
    QPushButton* checkDict_ = nullptr;
    QPushButton* hintx_ = nullptr;
    std::unique_ptr<SoundSwitch> sound_;
    std::unique_ptr<OptionsWindow> optionsWindow_;
    SideWindowSet sideWindows_;
};

} // namespace wordtiles
