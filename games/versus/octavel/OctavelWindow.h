// The star game's window: the ten points of the board as pictures on a
// hatched circle, drag and drop of the human's green stones, the move log
// (newest line first) and the hidden score panel, with the Game menu.
// While a stone is dragged its point shows empty and the stone's picture
// follows the pointer until the drop.
#pragma once

#include "games/versus/octavel/StarGame.h"

#include <QImage>
#include <QMainWindow>
#include <array>

class QAction;
class QFrame;
class QGroupBox;
class QLabel;
class QPushButton;
class Score;

namespace controls {
class ComboList;
}

class OctavelWindow : public QMainWindow {
    Q_OBJECT

public:
    static constexpr const char* kAboutObjectName = "OctavelAbout";
    static const QString& rulesText();

    explicit OctavelWindow(octavel::StarGame::RandomUpTo random = octavel::ClockRandomUpTo,
                           QWidget* parent = nullptr);
    ~OctavelWindow() override;

    QLabel* slot(int point) const { return slots_.at(static_cast<size_t>(point)); }
    // The stone that follows the pointer during a drag; hidden otherwise.
    QLabel* dragPicture() const { return dragStone_; }
    controls::ComboList* movesList() const { return movesList_; }
    QPushButton* computerStartButton() const { return computerStartButton_; }
    Score* score() const { return score1_; }
    QAction* scoresAction() const { return scoresx_; }
    QAction* helpAction() const { return helpx_; }
    QAction* aboutAction() const { return aboutx_; }
    QAction* exitAction() const { return exitx_; }
    const octavel::StarGame& game() const { return game_; }
    int dragSource() const { return dragSource_; }
    // What a slot shows: the picture of its content, or the empty point
    // while its stone is lifted.
    enum class Look { Blank, Red, Green };
    Look look(int point) const { return looks_.at(static_cast<size_t>(point)); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void buildMenu();
    void buildBoard();
    void buildMovesLog();
    void buildCommands();
    void startLog();
    void ShowBoard();
    void setLook(int point, Look look);
    void restoreSource();
    // Centres the dragged stone's picture on `windowPos`.
    void moveDragPicture(QPoint windowPos);
    void EndGame(const QString& message);
    void addLine(const QString& text, int colourNumber, const QString& font = QString());
    void playMove(int from, int to);
    void computerStart();
    void showRules();
    void showAbout();
    int slotAt(QPoint windowPos) const;

    octavel::StarGame game_;
    int dragSource_ = -1;
    std::array<Look, 10> looks_{};
    std::array<bool, 10> draggable_{};

    QWidget* central_ = nullptr;
    QFrame* boardFrame_ = nullptr;
    std::array<QLabel*, 10> slots_{};
    QLabel* dragStone_ = nullptr;
    QGroupBox* movesFrame_ = nullptr;
    controls::ComboList* movesList_ = nullptr;
    QPushButton* computerStartButton_ = nullptr;
    Score* score1_ = nullptr;
    QAction* scoresx_ = nullptr;
    QAction* helpx_ = nullptr;
    QAction* aboutx_ = nullptr;
    QAction* exitx_ = nullptr;
    QImage blank_, red_, green_;
};
