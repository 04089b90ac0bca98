// What the versus game windows share: the hidden score panel and the help
// window that each places, the commands that show them and the about window,
// box-button captions that are centred at once, and closing the program's
// other windows when a game window closes.
#pragma once

#include <QImage>
#include <QRect>
#include <QString>
#include <memory>

class Cellpane;
class HelpForm;
class QWidget;
class Score;

namespace versus {

// Sets a box button's caption and centres it at once: the button by itself
// centres a new caption only at its next redraw, so a long status text would
// stand off to the right and be cut off.
void setCaption(Cellpane* button, const QString& caption);

// The score panel and the help window of one game window.
class ScoreAndHelp {
public:
    // Places the hidden panel on `parent` at `geometry` (pixels), names its
    // game, adds the game's record when the score file has none and zeroes
    // this run's counters.
    ScoreAndHelp(QWidget* parent, const QRect& geometry, const QString& game, const QString& helpCaption,
                 const QString& helpPage);
    ~ScoreAndHelp();

    Score* scorePanel() const { return score_; }
    HelpForm* helpForm() const { return help_.get(); }

    // Fills the panel with the game's counters and brings it to the front.
    void showScore();
    // Shows the help page from the program folder, modeless.
    void showHelp();

private:
    Score* score_ = nullptr;
    std::unique_ptr<HelpForm> help_;
    QString helpCaption_;
    QString helpPage_;
};

// Shows the about window modally; `objectName` lets tests find it.
void showAbout(QWidget* parent, const QString& programName, const QString& aboutText, const QImage& icon,
               const QString& objectName);

// Closing a game window ends the program: every other visible top-level
// window is closed too, whatever its caption.
void closeOtherWindows(const QWidget* keep);

} // namespace versus
