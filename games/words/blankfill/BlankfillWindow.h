// The guess-the-word window: thirty letter boxes (five tries and the answer
// row), the command buttons and the hidden score panel. It turns keys into
// the game's operations and colours the boxes by the verdicts.
#pragma once

#include "games/words/blankfill/BlankfillGame.h"
#include "platform/colour.h"

#include <QWidget>
#include <array>
#include <memory>

class Cellpane;
class QGroupBox;
class QLabel;
class Score;
struct BoxKeyEvent;

namespace gamewindow {
class ScoreAndHelp;
}

class BlankfillWindow : public QWidget {
    Q_OBJECT
public:
    explicit BlankfillWindow(QWidget* parent = nullptr);
    ~BlankfillWindow() override;

    const blankfill::BlankfillGame& game() const { return game_; }
    blankfill::BlankfillGame& game() { return game_; }

    Cellpane* box(int k) const { return boxes_[static_cast<std::size_t>(k)]; }
    Cellpane* newWordButton() const { return rebegin_; }
    Cellpane* addWordButton() const { return addNew_; }
    Cellpane* scoreButton() const { return scoreButton_; }
    Cellpane* helpButton() const { return help_; }
    Cellpane* exitButton() const { return exit_; }
    QLabel* endLabel(int i) const { return restart_[static_cast<std::size_t>(i)]; }
    Score* scorePanel() const;
    QGroupBox* answerFrame() const { return answerFrame_; }

    // The key handler, with a virtual key code.
    void keyDown(int keyCode);
    // Shows a game on `secret` (tests use it to know the word).
    void startWith(const std::string& secret);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    bool noList_ = false; // the last new game found no words to play
    void newGame();
    QString listUnreadable() const;
    void showNewGame();
    void paintBox(int k, platform::Colour back, platform::Colour fore);
    void markCurrent(bool green);
    void afterSubmit(blankfill::SubmitResult result);
    void addWord();
    void showHelp();
    void message(const QString& text, const QString& title = {});

    platform::Random& rng_;
    blankfill::BlankfillGame game_;
    std::array<Cellpane*, 30> boxes_{};
    Cellpane* rebegin_ = nullptr;
    Cellpane* sound_ = nullptr;
    Cellpane* addNew_ = nullptr;
    Cellpane* scoreButton_ = nullptr;
    Cellpane* help_ = nullptr;
    Cellpane* about_ = nullptr;
    Cellpane* exit_ = nullptr;
    QGroupBox* answerFrame_ = nullptr;
    std::array<QLabel*, 2> restart_{};
    std::unique_ptr<gamewindow::ScoreAndHelp> panels_;
};
