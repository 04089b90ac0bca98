// The hex window: the board drawn straight on the window, the two turn
// markers, and the Hex, Size, Help, About and Exit menus. The human plays
// green with the mouse; the computer's red reply runs inside the same click.
#pragma once

#include "games/common/GameWindowServices.h"
#include "games/versus/hex/HexGame.h"

#include <QMainWindow>
#include <set>

class HelpForm;
class QAction;
class QMenu;

class HexBoardView;

class HexWindow : public QMainWindow {
    Q_OBJECT

public:
    static constexpr const char* kAboutObjectName = "HexAbout";

    explicit HexWindow(QWidget* parent = nullptr);
    ~HexWindow() override;

    const hex::HexGame& game() const { return game_; }
    int sideToMove() const { return sideToMove_; }
    bool gameStarted() const { return gameStarted_; }
    bool presetMode() const { return presetMode_; }
    int lastClickedCell() const { return lastClicked_; }
    const std::set<int>& winningCells() const { return winning_; }

    QWidget* boardView() const;
    // The point inside a cell that a click should use, in the board's pixels.
    QPoint cellCentre(int cell) const;

    QAction* restartAction() const { return restartx_; }
    QAction* presetAction() const { return presetx_; }
    QAction* startPresetAction() const { return startPreset_; }
    QMenu* sizeMenu() const { return sizex_; }
    QAction* squareAction() const { return squarex_; }
    QAction* increaseAction() const { return increasex_; }
    QAction* decreaseAction() const { return decreasex_; }
    QAction* helpAction() const { return helpx_; }
    QAction* aboutAction() const { return aboutx_; }
    QAction* exitAction() const { return exitx_; }
    HelpForm* helpForm() const { return help_.form(); }

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void boardClicked(Qt::MouseButton button, Qt::KeyboardModifiers mods, QPoint pixel);
    void BuildBoard();
    void NextTurn();
    void AnnounceWin(int side, int group);
    void PlaceStone(int cell, int side);
    void setMenusForNewBoard(bool enabled);

    void endCurrentGame();
    void toggleSquare();
    void changeSize(int delta);
    void presetBoard();
    void startPresetGame();
    void showAbout();

    hex::HexGame game_;
    int sideToMove_ = hex::kGreen;
    int lastClicked_ = 0;
    bool gameStarted_ = false;
    bool presetMode_ = false;
    std::set<int> winning_;

    HexBoardView* view_ = nullptr;
    QAction* restartx_ = nullptr;
    QAction* presetx_ = nullptr;
    QAction* startPreset_ = nullptr;
    QMenu* sizex_ = nullptr;
    QAction* squarex_ = nullptr;
    QAction* increasex_ = nullptr;
    QAction* decreasex_ = nullptr;
    QAction* helpx_ = nullptr;
    QAction* aboutx_ = nullptr;
    QAction* exitx_ = nullptr;
    gamewindow::HelpPage help_{QStringLiteral("Hex Help"), QStringLiteral("hex.htm"), this};
};
