// The code-breaking game's one window: the palette, the guess rows with
// their counts, the hidden code, the two setting buttons, OK, the end
// buttons and the Game menu. The game lives in codepeg::PegGame; the window
// mirrors it after every command (refresh()). Pegs are dragged with the
// left button: the floating copy follows the pointer, and the drop goes to
// the hole of the current row under the pointer, if any.
#pragma once

#include "games/versus/codepeg/PegGame.h"

#include <QImage>
#include <QMainWindow>
#include <QPushButton>
#include <array>
#include <memory>
#include <vector>

class Frame;
class HelpForm;
class QAction;
class QLabel;

namespace gamewindow {
class HelpPage;
}

namespace codepeg {

// A command button that reports the release of any mouse button.
class ReleaseButton : public QPushButton {
    Q_OBJECT
public:
    using QPushButton::QPushButton;
signals:
    void released(int mouseButton); // 1 left, 2 right, 4 middle
protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
};

} // namespace codepeg

class CodepegWindow : public QMainWindow {
    Q_OBJECT

public:
    static constexpr const char* kAboutObjectName = "CodepegAbout";
    static constexpr int kPeg = 360;          // twips
    static constexpr int kFirstHoleLeft = 1860;
    static constexpr int kFirstHoleTop = 1920;
    static constexpr int kPaletteTop = 570;

    explicit CodepegWindow(codepeg::PegGame::Reseed reseed = codepeg::PegGame::clockReseed,
                           QWidget* parent = nullptr);
    ~CodepegWindow() override;

    const codepeg::PegGame& game() const { return game_; }
    QWidget* board() const { return central_; }
    QPushButton* colourButton() const { return maxColors_; }
    QPushButton* positionButton() const { return maxPositions_; }
    QLabel* coloursLabel() const { return coloursLabel_; }
    QLabel* positionsLabel() const { return positionsLabel_; }
    QPushButton* okButton() const { return guessComplete_; }
    QPushButton* wonButton() const { return congText_; }
    QPushButton* failButton() const { return failText_; }
    QLabel* palettePeg(int colour) const { return palette_.at(static_cast<size_t>(colour)); }
    QLabel* hole(int h) const { return holes_.at(static_cast<size_t>(h)); }
    int holeWidgets() const { return static_cast<int>(holes_.size()); }
    QLabel* answerHole(int k) const { return answer_.at(static_cast<size_t>(k)); }
    QLabel* colourCountLabel(int row) const { return noCorCol_.at(static_cast<size_t>(row)); }
    QLabel* positionCountLabel(int row) const { return noCorPos_.at(static_cast<size_t>(row)); }
    QLabel* dragPicture() const { return dragColor_; }
    Frame* frame(int n) const { return frames_.at(static_cast<size_t>(n - 1)); }
    QAction* giveUpAction() const { return giveUp_; }
    QAction* aboutAction() const { return about_; }
    QAction* helpAction() const { return help_; }
    QAction* exitAction() const { return exit_; }
    HelpForm* helpForm() const;
    // The colour a hole's picture shows (kEmpty for the empty hole).
    int holeShows(int h) const { return holeShows_.at(static_cast<size_t>(h)); }
    int answerShows(int k) const { return answerShows_.at(static_cast<size_t>(k)); }

    static const QImage& pegImage(int colour);
    static const QImage& holeImage();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void buildMenus();
    void buildBoard();
    void buildSettingButtons();
    void buildCaptions();
    void buildCountColumns();
    void buildPalette();
    void buildAnswerHoles();
    void buildCommandButtons();
    void buildDragPicture();
    void newGame();
    void refresh();
    void setHoleLook(int h, int colour);
    void scoreRow();
    void giveUp();
    void showHelp();
    void showAbout();
    void exitCommand();
    void startDrag(QWidget* source, QPoint inside);
    void followPointer(QWidget* source, QPoint inside);
    int endDrag(QWidget* source, QPoint inside);
    bool paletteEvent(int colour, QEvent* event);
    bool holeEvent(int h, QEvent* event);

    codepeg::PegGame game_;
    QWidget* central_ = nullptr;
    codepeg::ReleaseButton* maxColors_ = nullptr;
    codepeg::ReleaseButton* maxPositions_ = nullptr;
    QLabel* coloursLabel_ = nullptr;
    QLabel* positionsLabel_ = nullptr;
    QPushButton* guessComplete_ = nullptr;
    QPushButton* congText_ = nullptr;
    QPushButton* failText_ = nullptr;
    std::array<QLabel*, codepeg::kColours> palette_{};
    std::vector<QLabel*> holes_;
    std::vector<int> holeShows_;
    std::array<QLabel*, codepeg::kAnswerHoles> answer_{};
    std::array<int, codepeg::kAnswerHoles> answerShows_{};
    std::array<QLabel*, 10> noCorCol_{};
    std::array<QLabel*, 10> noCorPos_{};
    std::array<Frame*, 4> frames_{};
    QLabel* dragColor_ = nullptr;
    QAction* giveUp_ = nullptr;
    QAction* about_ = nullptr;
    QAction* help_ = nullptr;
    QAction* exit_ = nullptr;
    std::unique_ptr<gamewindow::HelpPage> helpPage_;

    // The drag: where the floating copy stands (twips, board) and where the
    // pointer took it; the hole whose peg is lifted, or -1.
    bool dragging_ = false;
    QPoint floatAt_;
    QPoint grabOffset_;
    int liftedHole_ = -1;
};
