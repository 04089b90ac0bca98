// The L game's window: a 4 x 4 board of box buttons on which the player
// drags the cells of the green L and two black boxes, the command buttons
// and the hidden score panel. The position lives in tiplo::LGame; the window
// mirrors its display board in captions-free coloured cells.
#pragma once

#include "games/versus/tiplo/LGame.h"
#include "platform/colour.h"

#include <QWidget>
#include <array>
#include <memory>

class Cellpane;
class HelpForm;
class QGroupBox;
class QLabel;
class Score;

namespace gamewindow {
class ScoreAndHelp;
}

class TiploWindow : public QWidget {
    Q_OBJECT

public:
    static constexpr const char* kAboutObjectName = "TiploAbout";

    explicit TiploWindow(QWidget* parent = nullptr);
    ~TiploWindow() override;

    // Board cells 1..16 and the spare box 19.
    Cellpane* block(int index) const;
    Cellpane* comStartButton() const { return comStart_; }
    Cellpane* youStartButton() const { return youStart_; }
    Cellpane* userPlacedButton() const { return userPlaced_; }
    Cellpane* anotherGameButton() const { return anotherGame_; }
    Cellpane* helpButton() const { return giveHelp_; }
    Cellpane* aboutButton() const { return aboutx_; }
    Cellpane* exitButton() const { return exitTP_; }
    Cellpane* scoreButton() const { return scorex_; }
    QGroupBox* frame() const { return frame_; }
    QLabel* errMsg() const { return errMsg_; }
    Score* score() const;
    HelpForm* helpForm() const;
    const tiplo::LGame& game() const { return game_; }
    bool gameOn() const { return gameOn_; }

    // The colour a display text shows in.
    static platform::Colour colourOf(char text);

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    Cellpane* commandButton(int row, const QString& caption, const QString& tip);
    void blockDown(int index);
    void blockUp(int index, float x, float y);
    int cellAt(QPoint windowPos) const;
    void dropOn(int source, int target);
    void showMessage(const QString& text);
    void refreshLooks();
    void refreshColours();
    void computerMove(tiplo::LMoveCall call);

    void youStart();
    void comStart();
    void userPlaced();
    void anotherGame();
    void showAbout();
    void exitProgram();

    tiplo::LGame game_;
    bool gameOn_ = false;
    int dragSource_ = 0;

    QGroupBox* frame_ = nullptr;
    std::array<Cellpane*, 20> blocks_{}; // 1..16 board, 19 spare box
    QLabel* errMsg_ = nullptr;
    Cellpane* comStart_ = nullptr;
    Cellpane* youStart_ = nullptr;
    Cellpane* userPlaced_ = nullptr;
    Cellpane* anotherGame_ = nullptr;
    Cellpane* giveHelp_ = nullptr;
    Cellpane* aboutx_ = nullptr;
    Cellpane* exitTP_ = nullptr;
    Cellpane* scorex_ = nullptr;
    std::unique_ptr<gamewindow::ScoreAndHelp> panels_; // the score panel Score1 and the help window
};
