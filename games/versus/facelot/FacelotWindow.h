// The guess-the-face game's window: the board picture with its covers (and
// the shapes of a shape board) on the left, under the command buttons, the
// choice of players and the question frame on the right. The player asks by
// typing or from the list of questions; the computer asks in its own panel.
// Closing the window by any means acts as Exit.
#pragma once

#include "games/versus/facelot/FaceGame.h"

#include <QImage>
#include <QWidget>
#include <memory>

class HelpForm;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace platform {
class Grid;
}

namespace facelot {

// The board: the profile's picture stretched to 10800 x 8100 twips, the
// shapes of a shape board, and a white cover over every face out of play.
class FaceBoard : public QWidget {
    Q_OBJECT

public:
    FaceBoard(const FaceGame& game, QWidget* parent);
    void setPicture(const QImage& picture) { picture_ = picture; update(); }
    const QImage& picture() const { return picture_; }
    // Cover i's place in twips of the board.
    QRect coverRect(int face) const;

signals:
    void hovered(int xTwips, int yTwips);

protected:
    void paintEvent(QPaintEvent*) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    const FaceGame& game_;
    QImage picture_;
};

} // namespace facelot

class FacelotWindow : public QWidget {
    Q_OBJECT

public:
    static constexpr const char* kAboutObjectName = "FacelotAbout";

    explicit FacelotWindow(QWidget* parent = nullptr);
    ~FacelotWindow() override;

    const facelot::FaceGame& game() const { return game_; }
    facelot::FaceGame& game() { return game_; }
    int state() const { return state_; }
    facelot::FaceBoard* board() const { return board_; }
    QPushButton* startButton() const { return startGame_; }
    QPushButton* resetButton() const { return reset_; }
    QPushButton* newButton() const { return newButton_; }
    QPushButton* helpButton() const { return help_; }
    QPushButton* aboutButton() const { return about_; }
    QPushButton* exitButton() const { return exitButton_; }
    QRadioButton* option(int i) const { return options_[i - 1]; }
    QGroupBox* playersFrame() const { return playerNums_; }
    QGroupBox* questionFrame() const { return questionFrame_; }
    QFrame* playerPanel() const { return userQu_; }
    QFrame* computerPanel() const { return computerQuestion_; }
    QLineEdit* questionBox() const { return userQuestionText_; }
    QLabel* replyText() const { return replyText_; }
    QPushButton* removeButton() const { return removeObjects_; }
    QLabel* computerQuestionLabel() const { return question_; }
    QPushButton* answerButton(int i) const { return i == 0 ? answerY_ : answerN_; }
    QGroupBox* listFrame() const { return listFrame_; }
    platform::Grid* questionList() const { return qtree_; }
    QGroupBox* hoverFrame() const { return hoverFrame_; }
    QLabel* hoverLabel() const { return hoverLabel_; }
    HelpForm* helpForm() const { return helpForm_.get(); }
    // The remove button's caption as one line.
    QString removeCaption() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void buildBoard();
    void buildPlayerChoice();
    void buildCommandButtons();
    void buildQuestionFrame();
    void buildPlayerPanel();
    void buildComputerPanel();
    void buildQuestionList();
    void buildHoverFrame();
    void trackMouseOverFrames();
    void showFirstState();
    bool loadFaceProfile(const facelot::ProfileName& name, QString& why);
    void startWithProfile(const facelot::ProfileName& chosen);
    static QString profileError(const facelot::ProfileName& name, const QString& why);
    void newProfile();
    void startGame();
    void resetCommand();
    void resetFaceGame();
    void showPlayerTurn();
    void showComputerTurn();
    void pickComputerQuestion();
    void answer(bool yes);
    void showResult(int who, const std::string& name);
    void questionEntered();
    void listClicked(int row);
    void showReplyPanel();
    void removeNonMatching();
    void hover(int xTwips, int yTwips);
    void hideHover();
    void showHelp(bool modal);
    void syncQuestionList();
    void message(const QString& text);

    facelot::FaceGame game_;
    facelot::ProfileName name_;
    int state_ = 1;
    bool exited_ = false;
    bool pointerWritable_ = true; // false: a damaged Facelot.dat could not be set aside

    facelot::FaceBoard* board_ = nullptr;
    QPushButton* startGame_ = nullptr;
    QPushButton* reset_ = nullptr;
    QPushButton* newButton_ = nullptr;
    QPushButton* help_ = nullptr;
    QPushButton* about_ = nullptr;
    QPushButton* exitButton_ = nullptr;
    QGroupBox* commandFrame_ = nullptr;
    QGroupBox* playerNums_ = nullptr;
    QRadioButton* options_[3] = {};
    QGroupBox* questionFrame_ = nullptr;
    QFrame* userQu_ = nullptr;
    QLineEdit* userQuestionText_ = nullptr;
    QLabel* replyText_ = nullptr;
    QPushButton* removeObjects_ = nullptr;
    QFrame* computerQuestion_ = nullptr;
    QLabel* question_ = nullptr;
    QPushButton* answerY_ = nullptr;
    QPushButton* answerN_ = nullptr;
    QLabel* clickLabel_ = nullptr;
    QGroupBox* listFrame_ = nullptr;
    platform::Grid* qtree_ = nullptr;
    QGroupBox* hoverFrame_ = nullptr;
    QLabel* hoverLabel_ = nullptr;
    std::unique_ptr<HelpForm> helpForm_;
};
