// What game windows of several groups share (the versus games and the word
// games): the hidden score panel and the help window that each places
// (together or alone), the commands that show them and the about window,
// box-button captions that are centred at once, and closing the program's
// other windows when a game window closes.
#pragma once

#include <QImage>
#include <QPointer>
#include <QRect>
#include <QString>
#include <memory>

class Cellpane;
class HelpForm;
class QWidget;
class Score;

namespace gamewindow {

// Sets a box button's caption and centres it at once: the button by itself
// centres a new caption only at its next redraw, so a long status text would
// stand off to the right and be cut off.
void setCaption(Cellpane* button, const QString& caption);

// Places a hidden score panel on `parent` at `geometry` (pixels), names its
// game, adds the game's record when the score file has none and zeroes this
// run's counters.
Score* placeScorePanel(QWidget* parent, const QRect& geometry, const QString& game);

// Fills the panel with the game's counters and brings it to the front.
void showScorePanel(Score* score);

// The help window of one game window: made at its first showing and kept,
// so showing it again brings back the same window.
class HelpPage {
public:
    // `owner`: the window whose help this is; the help window is its own.
    HelpPage(const QString& caption, const QString& page, QWidget* owner);
    ~HelpPage();

    // Null until the page is first shown.
    HelpForm* form() const { return form_.get(); }

    // Shows the page from the program folder, modeless.
    void show();

private:
    std::unique_ptr<HelpForm> form_;
    QString caption_;
    QString page_;
    QPointer<QWidget> owner_;
};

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
    HelpForm* helpForm() const { return help_.form(); }

    // Fills the panel with the game's counters and brings it to the front.
    void showScore() { showScorePanel(score_); }
    // Shows the help page from the program folder, modeless.
    void showHelp() { help_.show(); }

private:
    Score* score_ = nullptr;
    HelpPage help_;
};

// Shows the about window modally; `objectName` lets tests find it.
void showAbout(QWidget* parent, const QString& programName, const QString& aboutText, const QImage& icon,
               const QString& objectName);

// Closing a game window ends the program: every other visible top-level
// window is closed too, whatever its caption.
void closeOtherWindows(const QWidget* keep);

} // namespace gamewindow
