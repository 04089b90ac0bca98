// What the conquest game shows and how it pauses: the event log, the
// sounds, the painted areas, the captions of the board (whose turn, the
// phase, the message and help bars, the area marks) and the computer's and
// the user's pauses. It owns the log and knows when the view reported that
// the window went; the rules call it and never the view. Std-only.
#pragma once

#include "games/conquer/conquer/GameState.h"

#include <string>
#include <vector>

namespace conquer {

enum class WaitResult { Answered, Elapsed, Stopped };

class GameView {
public:
    virtual ~GameView() = default;
    // One line of the event log, as it is shown.
    virtual void logLine(const std::string& line) = 0;
    virtual void clearLog() = 0;
    // A sound file by its name ("Cnqplace.wav"); only called while sound is on.
    virtual void playSound(const std::string& file) = 0;
    // Fills area `area` of the map picture in `colour` from its fill corner.
    virtual void paintArea(platform::Colour colour, int area) = 0;
    // Loads the map picture afresh (no area coloured).
    virtual void reloadMap() = 0;
    // The state changed: show it now (captions, labels, counts, cards).
    virtual void showState() = 0;
    // Waits until the user answers (passes < 0) or `passes` passes of 0.1 ms
    // have gone. While it waits the user answers through Game::answer().
    virtual WaitResult wait(long passes) = 0;
    // A message box with an OK button.
    virtual void messageBox(const std::string& text) = 0;
};

class BoardDisplay {
public:
    BoardDisplay(GameView& view, GameState& s) : view_(view), s_(s) {}

    const std::vector<std::string>& log() const { return log_; }
    // The view reported that the window went: every loop has ended.
    bool halted() const { return halted_; }

    // One line of the log; a player's only while the log is on (player < 0:
    // the game's own line, always).
    void logEvent(int player, const std::string& text);
    void clearLog();
    // A sound by its file name, while sound is on.
    void sound(const char* file);
    // Area in its owner's colour (no owner: left as it is).
    void paint(int owner, int area);
    void reloadMap() { view_.reloadMap(); }
    void messageBox(const std::string& text) { view_.messageBox(text); }
    void refresh() { view_.showState(); }

    // A new message answers the pause that waits.
    void showMessage(const std::string& text);
    void showHelpBar(const std::string& text) { s_.helpBar = text; }
    void showTurnName(int player);
    // The phase caption and the buttons it enables: 1 and 2 all, 3 all but
    // Attack, -1 none (and no help).
    void setPhase(int mode, const std::string& caption);
    // n > 0 marks area n white, n < 0 unmarks area -n.
    void highlightArea(int n);
    void clearHighlights();

    // Shows `text` and pauses as `mode` and the player say: 0 never; a
    // computer for the computer's pause with the areas marked; the game's
    // own prompt (player < 0) until the user answers; a human never.
    void promptAndWait(int player, int mode, const std::string& text, int area1 = -1, int area2 = -1);
    // A question answered by "Y" (the key released while it waited).
    bool askYesNo(const std::string& question);
    // The user answered a pause: a click on the message bar, Space, Y or N.
    void answer() { s_.resumeFlag = 1; }
    void keyReleased(char key);
    void messageClicked();

private:
    GameView& view_;
    GameState& s_;
    std::vector<std::string> log_;
    bool halted_ = false;
    std::string promptText_;           // the message a pause shows, built in place
};

} // namespace conquer
