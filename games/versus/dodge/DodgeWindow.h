// dodge's one window: the size button, the commands, the status line and
// the board, whose cells are painted from dodge::DodgeGame. The player drags
// a piece with the left button (the bright green face follows the pointer)
// or chooses one with Tab or Space and moves it with the arrow keys; the
// computer's reply follows within the same event. The window sees every key
// first and keeps it from its buttons, as the game takes them all.
#pragma once

#include "games/versus/dodge/DodgeGame.h"

#include <QWidget>

class QGroupBox;
class QLabel;
class QPushButton;

namespace dodge {

// The grid of cells inside the board frame. Cell i of the game stands at
// column i / (N + 1), row i % (N + 1), each 555 twips square from (60, 60).
class DodgeBoard : public QWidget {
    Q_OBJECT
public:
    static constexpr int kCellTwips = 555;
    static constexpr int kFirstTwips = 60;

    DodgeBoard(DodgeGame& game, QWidget* parent);

    // The visible cell under a point in this widget's pixels, or -1.
    int cellAt(QPoint at) const;
    QRect cellRect(int cell) const;
    // The cell whose piece is being dragged, or -1.
    int dragSource() const { return dragSource_; }
    QPoint dragPoint() const { return dragPoint_; }
    // Sizes the frame to the grid, as a new game does.
    void fitToGrid();

signals:
    void dropped(int source, int target);
    void hovered(int cell);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    DodgeGame& game_;
    int dragSource_ = -1;
    QPoint dragPoint_;
};

} // namespace dodge

class DodgeWindow : public QWidget {
    Q_OBJECT

public:
    static constexpr const char* kAboutObjectName = "DodgeAbout";
    static const QString& rulesText();

    explicit DodgeWindow(QWidget* parent = nullptr);
    ~DodgeWindow() override;

    const dodge::DodgeGame& game() const { return game_; }
    dodge::DodgeBoard* board() const { return border_; }
    QPushButton* sizeButton() const { return sizeButton_; }
    QPushButton* restartButton() const { return restart_; }
    QPushButton* computerStartButton() const { return computerStartButton_; }
    QPushButton* helpButton() const { return help_; }
    QPushButton* aboutButton() const { return about_; }
    QPushButton* exitButton() const { return quit_; }
    QLabel* statusLine() const { return gameend_; }

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void sizeReleased(int mouseButton);
    void restart();
    void computerStart();
    void playerDrop(int source, int target);
    void hover(int cell);
    void keyDown(int key);
    void after(const std::string& message);
    void finishGame(const QString& message);
    void showRules();
    void showAbout();
    void newLayout();

    dodge::DodgeGame game_;
    QGroupBox* sizeFrame_ = nullptr;
    QGroupBox* commandsFrame_ = nullptr;
    QPushButton* sizeButton_ = nullptr;
    QPushButton* restart_ = nullptr;
    QPushButton* computerStartButton_ = nullptr;
    QPushButton* help_ = nullptr;
    QPushButton* about_ = nullptr;
    QPushButton* quit_ = nullptr;
    QWidget* statusStrip_ = nullptr;
    QLabel* gameend_ = nullptr;
    dodge::DodgeBoard* border_ = nullptr;
};
