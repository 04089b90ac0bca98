/*
 * Ties a sound player to a timer and a popup menu. Menu choices arrive in command(), which drives
 * the player and starts or stops the timer with it, while each tick writes the time left to the
 * status panel. The player's file name is the shared sign that a sound is loaded: stopping empties
 * it, and tick() then does nothing.
 */
#include "apps/viewer/view/sound_controls.h"

#include "apps/viewer/view/engine/text_views.h"
#include "files/view_window.h"

#include <QCursor>
#include <QMenu>
#include <QTimer>

#include <utility>

namespace viewer {

SoundControls::SoundControls(QWidget* window, files::ViewWindowPort& port, std::unique_ptr<SoundDevice> device)
    : w_(port), player_(std::make_unique<Mp3Class>(std::move(device))), timer_(new QTimer(window)),
      menu_(new QMenu("SoundMenu", window))
{
    // Only sets the period; the timer first runs when command() or setTimer() starts it, and
    // setTimer() may replace the period.
    timer_->setInterval(1000);
    QObject::connect(timer_, &QTimer::timeout, window, [this] { tick(); });
    constexpr std::pair<const char*, SoundCommand> kItems[] = {{"Stop", SoundCommand::Stop},
                                                               {"Pause", SoundCommand::Pause},
                                                               {"Resume", SoundCommand::Resume},
                                                               {"Replay", SoundCommand::Replay}};
    for (const auto& [caption, c] : kItems) {
        const SoundCommand cmd = c; // a copy: clang 14 cannot capture a structured binding
        QObject::connect(menu_->addAction(caption), &QAction::triggered, window, [this, cmd] { command(cmd); });
    }
}

// The timer and the menu are the window's children, and would outlive the
// player their calls reach.
SoundControls::~SoundControls()
{
    delete menu_;
    delete timer_;
}

void SoundControls::command(SoundCommand c)
{
    switch (c) {
    case SoundCommand::Stop:
        player_->MP3Stop();
        // The file is forgotten as well, so a later tick cannot write a time into the cleared
        // panel.
        player_->setFile({});
        files::SetViewStatus2(w_, "");
        w_.setStatusTip("");
        timer_->stop();
        break;
    case SoundCommand::Pause:
        player_->MP3Pause();
        // The panel is not cleared, so the time left stays readable during the pause.
        timer_->stop();
        break;
    case SoundCommand::Resume:
        player_->MP3Resume();
        timer_->start();
        break;
    case SoundCommand::Replay:
        player_->MP3Play();
        timer_->start();
        break;
    }
}

void SoundControls::tick()
{
    if (player_->file().empty())
        return;
    // An empty text means nothing is left to show: it clears the panel, and the tip goes with it.
    // The timer itself keeps running.
    const std::string text = remainingText(player_->durationMs(), player_->positionMs());
    files::SetViewStatus2(w_, text);
    if (text.empty())
        w_.setStatusTip("");
}

void SoundControls::setTimer(int intervalMs)
{
    if (intervalMs <= 0) {
        timer_->stop();
    } else {
        timer_->setInterval(intervalMs);
        timer_->start();
    }
}

void SoundControls::stopAndForget()
{
    player_->MP3Stop();
    player_->setFile({});
    timer_->stop();
}

// popup() returns at once; the choice reaches command() later through the action's signal.
void SoundControls::popupMenu() { menu_->popup(QCursor::pos()); }

} // namespace viewer
