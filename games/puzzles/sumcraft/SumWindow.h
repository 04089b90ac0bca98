// Sumcraft's one window: the target, six numbers, five rows of two operand
// boxes, an operator and a result, the four operator buttons, the game
// commands (Restart, New, Rearrange), the score panel, help, about and exit.
// The rules live in SumGame; this window paints its boxes from the engine's
// results and reports each finished game to the score panel.
//
// Each game is reported at most once: a win or a loss when it ends, or a loss
// when New abandons a game that counts as started (from the program's start,
// or from its first OK click). A finished game takes no more OK clicks.
#pragma once

#include "games/puzzles/sumcraft/SumEngine.h"

#include <QWidget>
#include <array>
#include <memory>

class Cellpane;
class HelpForm;
class QLabel;
class QFrame;
class Score;

class SumWindow : public QWidget {
    Q_OBJECT

public:
    explicit SumWindow(QWidget* parent = nullptr);
    ~SumWindow() override;

    // State and constituents, for tests.
    const sumcraft::SumGame& game() const { return game_; }
    // Whether New would report the game as lost.
    bool lossPending() const { return lossPending_; }
    Cellpane* number(int box) const { return numbers_.at(static_cast<std::size_t>(box)); }
    QLabel* oper(int index) const { return opers_.at(static_cast<std::size_t>(index)); }
    Cellpane* equals(int row) const { return equals_.at(static_cast<std::size_t>(row)); }
    Cellpane* operatorButton(int index) const { return clickOps_.at(static_cast<std::size_t>(index)); }
    Cellpane* restartButton() const { return recomm_[0]; }
    Cellpane* newButton() const { return recomm_[1]; }
    Cellpane* rearrangeButton() const { return recomm_[2]; }
    Cellpane* scoreButton() const { return scoreButton_; }
    Cellpane* helpButton() const { return helpx_; }
    Cellpane* aboutButton() const { return aboutx_; }
    Cellpane* exitButton() const { return exitx_; }
    Score* scorePanel() const { return scorePanel_; }
    QLabel* lostLabel() const { return lostLabel_; }
    QLabel* wonLabel() const { return wonLabel_; }
    QLabel* errorText() const { return errorText_; }
    HelpForm* helpForm() const { return help_.get(); }

    // A chosen deal in place of the dealt one, shown as a new game would be.
    void setDealForTests(int target, const std::array<int, 6>& numbers);

    static constexpr const char* kAboutObjectName = "SumcraftAbout";

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void buildControls();
    void buildTargetFrame();
    void buildNumberBoxes();
    void buildRowSigns();
    void buildCommandButtons();
    void buildOperatorButtons();
    void buildResultLines();
    void paintNumber(int box, int value, unsigned caption, unsigned back);
    void paintStart();
    void clearRowsOnWindow();
    void disableSpentBoxes();

    void pickBox(int box);
    void chooseOperator(int index);
    void okClicked(int row);
    void restartGame();
    void newGame();
    void rearrange();
    void showScore();
    void showHelp();
    void showAbout();
    void showStepError(const std::string& text);
    void win();
    void loss();

    sumcraft::SumGame game_;
    bool lossPending_ = true; // the game at start counts as started

    QFrame* topFrame_ = nullptr;
    std::array<Cellpane*, 22> numbers_{};
    std::array<QLabel*, 11> opers_{};   // 1..5 operators, 6..10 equals signs
    std::array<Cellpane*, 6> equals_{}; // 1..5; 0 never shown
    std::array<Cellpane*, 4> clickOps_{};
    std::array<Cellpane*, 3> recomm_{};
    Cellpane* scoreButton_ = nullptr;
    Cellpane* helpx_ = nullptr;
    Cellpane* aboutx_ = nullptr;
    Cellpane* exitx_ = nullptr;
    Score* scorePanel_ = nullptr;
    QLabel* lostLabel_ = nullptr;
    QLabel* wonLabel_ = nullptr;
    QLabel* errorText_ = nullptr;
    std::unique_ptr<HelpForm> help_;
};
