// The nim window: piles of disk pictures that the mouse selects (hover) and
// takes (release), the computer's reply, the sizing mode that sets the pile
// sizes with the mouse, hints, the score panel, sound, help, about and exit.
// The rules and the computer's move live in NimEngine; positions are laid out
// in twips (15 per pixel).
//
// A hint on a decided position only shows the outcome: the game goes on and
// its result is recorded when it really ends.
#pragma once

#include "games/versus/nim/NimEngine.h"

#include <QMainWindow>
#include <QPixmap>
#include <array>
#include <memory>
#include <vector>

class Cellpane;
class QAction;
class QFrame;
class QLabel;

namespace gamewindow {
class ScoreAndHelp;
}

class NimWindow : public QMainWindow {
    Q_OBJECT

public:
    explicit NimWindow(QWidget* parent = nullptr);
    ~NimWindow() override;

    // Constituents and state, for tests.
    const nim::NimPosition& position() const { return pos_; }
    bool gameOver() const { return gameOver_; }
    bool sizing() const { return sizing_; }
    // The disk images of pile d (1-based), bottom first, that are on the board.
    std::vector<QLabel*> pileDisks(int pile) const;
    bool diskRaised(const QLabel* disk) const;
    QLabel* sizeLabel(int slot) const { return noOfDisks_.at(static_cast<std::size_t>(slot)); }
    QLabel* pickedLabel(int slot) const { return disksPicked_.at(static_cast<std::size_t>(slot)); }
    QWidget* sizeBar(int slot) const { return setCount_.at(static_cast<std::size_t>(slot)); }
    Cellpane* newGameButton() const { return newgame_; }
    QLabel* computerHand() const { return comhand_; }
    QLabel* computerLabel() const { return computerLabel_; }
    QAction* sizeAction() const { return sizex_; }
    QAction* hintAction() const { return hintx_; }
    QAction* soundAction() const { return soundx_; }
    QAction* scoreAction() const { return scorex_; }
    QAction* helpAction() const { return helpx_; }
    QAction* aboutAction() const { return aboutx_; }
    QAction* exitAction() const { return exitx_; }
    const gamewindow::ScoreAndHelp& panels() const { return *panels_; }
    // Left edge of pile 1's disks, in twips.
    int templateLeft() const { return templateLeft_; }
    int origin() const { return origin_; }

    static constexpr const char* kAboutObjectName = "NimAbout";

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    struct Disk {
        QLabel* image = nullptr;
        int pile = 0;
        bool raised = false;
    };

    void buildMenus();
    void buildBoard();
    void buildNewGameButton();
    void buildScorePanel();
    void buildTemplateAndHand();
    void buildPileSlots();
    void playsound(const QString& name);
    void centrePiles();
    void layoutPiles();
    void unloadDisks();
    void drawNewSizes();
    void placeSlot(int slot);
    void placeBar(int slot, int disks);
    void showPicked(int pile, int count);
    void setRaised(int index, bool raised);
    void lowerPile(int pile);
    void endGame(const nim::NimEnd& end);

    void diskMoved(int index);
    void diskReleased(int index);
    void backgroundMoved();
    void sizeLabelReleased(int slot, Qt::MouseButton button);
    void newGameClicked();
    void sizeCommand();
    void hintCommand();
    void soundCommand();
    void aboutCommand();
    void exitCommand();

    nim::NimPosition pos_;
    std::vector<Disk> disks_;                // index 0 is the hidden template
    std::array<int, 11> firstDisk_{};
    std::array<int, 11> topDisk_{};
    int selectedPile_ = -1;
    int lastHover_ = -1;                     // -1: ignore the next mouse move
    bool gameOver_ = false;
    bool sizing_ = false;
    bool soundOn_ = false;
    QString endMessage_;
    QString endSound_;
    QString soundFolder_;
    int origin_ = 930;
    int templateLeft_ = 930;
    int templateTop_ = 2445;

    QPixmap diskUp_, diskDown_;
    QWidget* board_ = nullptr;
    QFrame* rect_ = nullptr;
    Cellpane* newgame_ = nullptr;
    QLabel* comhand_ = nullptr;
    QLabel* computerLabel_ = nullptr;
    std::array<QLabel*, 9> noOfDisks_{};
    std::array<QLabel*, 9> disksPicked_{};
    std::array<QWidget*, 9> setCount_{};
    QAction* sizex_ = nullptr;
    QAction* hintx_ = nullptr;
    QAction* soundx_ = nullptr;
    QAction* scorex_ = nullptr;
    QAction* helpx_ = nullptr;
    QAction* aboutx_ = nullptr;
    QAction* exitx_ = nullptr;
    std::unique_ptr<gamewindow::ScoreAndHelp> panels_; // the score panel Score1 and the help window
};
