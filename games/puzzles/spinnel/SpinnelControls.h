// SpinnelControls: the widgets of Spinnel's window, made on it and kept by
// this part: the board and target views, the arrows of a replayed turn, the
// frames and their labels, the command and picture list buttons, the swap
// entry, the thumbnail page and the full picture view. It makes them in their
// stacking and focus order; the window connects to them and drives them.
// The widgets are the window's children and go with it.
#pragma once

#include "games/puzzles/spinnel/ThumbnailPage.h"

#include <QImage>
#include <QString>
#include <Qt>
#include <array>
#include <functional>
#include <vector>

class Cellpane;
class HelpForm;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPoint;
class QPushButton;
class QScrollBar;
class QWidget;

namespace spinnel {

class BoardView;
class PictureList;
class TargetView;

class SpinnelControls {
public:
    // The board's top left corner on the window.
    static constexpr int kBoardLeft = 3, kBoardTop = 3;

    // The 25 cells, painted from the window's pictures; the pointer by cell
    // (-1: off the board, on release).
    struct BoardHooks {
        std::function<QImage(int cell)> cellImage;
        std::function<void(int cell, Qt::MouseButton, Qt::KeyboardModifiers)> pressed;
        std::function<void(int cell)> moved;
        std::function<void(int cell, Qt::MouseButton, Qt::KeyboardModifiers)> released;
    };
    struct Hooks {
        BoardHooks board;
        std::function<const QImage&()> targetImage; // what the target area shows
        // A release on the target area while no thumbnail page is open (the
        // page takes the pointer while it is).
        std::function<void()> targetReleased;
        ThumbnailPage::Host thumbnails;
    };

    // Makes the widgets on `window`; the thumbnail page pages through `list`.
    SpinnelControls(QWidget& window, PictureList& list, Hooks hooks);
    ~SpinnelControls();
    SpinnelControls(const SpinnelControls&) = delete;
    SpinnelControls& operator=(const SpinnelControls&) = delete;

    const ThumbnailPage& thumbnails() const { return *thumbnails_; }
    ThumbnailPage& thumbnails() { return *thumbnails_; }
    QWidget* cellArea() const;
    QWidget* targetArea() const;
    // A command, list or full view button by its caption; null when none has it.
    Cellpane* button(const QString& caption) const;
    Cellpane* listButton(int index) const; // 0..7 and 9
    QPushButton* addFilesButton() const { return addFilesButton_; }
    QLabel* statusLabel() const { return statusLabel_; }
    QLabel* turnsLabel() const { return turnsLabel_; }
    QLabel* pathLabel() const { return pathLabel_; }
    QGroupBox* pictureFrame() const { return pictureFrame_; }
    QGroupBox* pauseFrame() const { return pauseFrame_; }
    QGroupBox* turnsFrame() const { return turnsFrame_; }
    QGroupBox* listFrame() const { return listFrame_; }
    QGroupBox* fullPictureFrame() const { return fullPictureFrame_; }
    QScrollBar* pauseFactor() const { return pauseFactor_; }
    QScrollBar* fullViewH() const { return fullViewH_; }
    QScrollBar* fullViewV() const { return fullViewV_; }
    QWidget* fullView() const { return fullView_; }
    QWidget* fullViewPort() const { return fullViewPort_; }
    QLabel* fullViewPicture() const { return fullViewPicture_; }
    QLabel* arrowDown() const { return arrowDown_; }
    QLabel* arrowRight() const { return arrowRight_; }
    QLineEdit* swapText() const { return swapText_; }
    QPushButton* swapButton() const { return swapButton_; }
    // The help window: null until asked for, then made once on the window.
    HelpForm* helpForm() const { return helpForm_; }
    HelpForm& help();

private:
    void buildViews(Hooks& hooks);
    void buildArrows();
    void buildFrames();
    void buildListButtons();
    int buildCommandButtons();
    void buildEntryButtons(int y);
    void buildFullView();

    QWidget& window_;
    BoardView* boardView_ = nullptr;
    TargetView* targetView_ = nullptr;
    QLabel* arrowDown_ = nullptr;
    QLabel* arrowRight_ = nullptr;
    QGroupBox* statusFrame_ = nullptr;
    QLabel* statusLabel_ = nullptr;
    QGroupBox* pauseFrame_ = nullptr;
    QGroupBox* listFrame_ = nullptr;
    QGroupBox* pictureFrame_ = nullptr;
    QGroupBox* turnsFrame_ = nullptr;
    QLabel* turnsLabel_ = nullptr;
    QLabel* pathLabel_ = nullptr;
    QScrollBar* pauseFactor_ = nullptr;
    std::vector<Cellpane*> buttons_;
    std::array<Cellpane*, 10> listButtons_{};
    QPushButton* addFilesButton_ = nullptr;
    QLineEdit* swapText_ = nullptr;
    QPushButton* swapButton_ = nullptr;
    ThumbnailPage* thumbnails_ = nullptr;
    QWidget* fullView_ = nullptr;
    QWidget* fullViewPort_ = nullptr;
    QLabel* fullViewPicture_ = nullptr;
    QScrollBar* fullViewH_ = nullptr;
    QScrollBar* fullViewV_ = nullptr;
    QGroupBox* fullPictureFrame_ = nullptr;
    HelpForm* helpForm_ = nullptr;
};

} // namespace spinnel
