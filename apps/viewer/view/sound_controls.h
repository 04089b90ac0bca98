// The view window's sound: the player, the timer that shows the time left
// in the second status panel while a sound plays, and the menu a right
// click on the status bar opens (Stop, Pause, Resume, Replay).
#pragma once

#include "apps/viewer/view/sound_player.h"

#include <memory>

class QMenu;
class QTimer;
class QWidget;

namespace files {
class ViewWindowPort;
}

namespace viewer {

enum class SoundCommand { Stop, Pause, Resume, Replay };

class SoundControls {
public:
    // The timer and the menu are children of `window`; the time left goes
    // to `port`'s second status panel.
    SoundControls(QWidget* window, files::ViewWindowPort& port, std::unique_ptr<SoundDevice> device);
    ~SoundControls();

    Mp3Class& player() { return *player_; }
    const Mp3Class& player() const { return *player_; }
    QTimer* timer() const { return timer_; }   // Timer1: ticks while a sound plays

    void command(SoundCommand c);
    // Shows the time left, or clears the panel and its tip once it ran out.
    void tick();
    // A period of 0 or less stops the timer.
    void setTimer(int intervalMs);
    // Stops the sound and forgets its file, as going back does.
    void stopAndForget();
    void popupMenu();

private:
    files::ViewWindowPort& w_;
    std::unique_ptr<Mp3Class> player_;
    QTimer* timer_;
    QMenu* menu_;
};

} // namespace viewer
