// The Marblix board window and its small windows: the board painted from the
// game's state (cells, marbles, slots of ejected marbles, outline, rotated
// layout title), the command buttons, the Auto/Start/Piece# boxes, the
// options window, the moves log window, and under trace logic the ranking
// window and the debug panel. The rules live in Game; this window turns
// clicks and keys into its calls, paces the computer and asks the questions.
//
// While the computer plays (its ranking, its pause, a computer-against-
// computer run) the busy guard refuses board clicks, Undo, Give Hint and Auto
// Move; a new layout or a loaded game stops the run after its current move.
// Positions are twips (15 per pixel) where the layout gives them.
#pragma once

#include "games/marblix/MarbleFiles.h"
#include "games/marblix/MarbleGame.h"
#include "platform/pace.h"

#include <QDialog>
#include <QImage>
#include <QWidget>
#include <memory>

class Cellpane;
class HelpForm;
class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QRadioButton;
class QTableWidget;

namespace controls {
class ComboList;
}

namespace marblix {

class MarblixWindow;

// The board: one widget painted from the game; clicks go back to the window.
class BoardView : public QWidget {
    Q_OBJECT
public:
    explicit BoardView(MarblixWindow* window);
    // Pixel rectangle of a cell (1..89) or an empty rectangle.
    QRect cellRect(int cell) const;
    // The cell under a point, 0 when none.
    int cellAt(const QPoint& p) const;
    QPoint outlinePoint(int i) const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    MarblixWindow* window_;
};

// Form2: the options window.
class OptionsForm : public QDialog {
    Q_OBJECT
public:
    explicit OptionsForm(MarblixWindow* window);
    void activateForm(); // the state from the settings, without running actions
    // The state changed elsewhere (a key, a refused code), shown without running actions.
    void showSound(int value);
    void showTraceOff();
    void showPause(int seconds);

    // --- constituents, for tests ---
    QRadioButton* allowRepeat() const { return allowRepeat_; }
    QRadioButton* noRepeat() const { return noRepeat_; }
    QRadioButton* raisedYes() const { return raisedYes_; }
    QRadioButton* raisedNo() const { return raisedNo_; }
    QRadioButton* traceOn() const { return traceOn_; }
    QRadioButton* traceOff() const { return traceOff_; }
    QRadioButton* soundOn() const { return soundOn_; }
    QRadioButton* soundOff() const { return soundOff_; }
    QLineEdit* pauseText() const { return pauseText_; }
    Cellpane* okButton() const { return okButton_; }
    Cellpane* deleteTraces() const { return deleteTraces_; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    MarblixWindow* window_;
    bool activating_ = false;
    QRadioButton *allowRepeat_ = nullptr, *noRepeat_ = nullptr, *raisedYes_ = nullptr, *raisedNo_ = nullptr;
    QRadioButton *traceOn_ = nullptr, *traceOff_ = nullptr, *soundOn_ = nullptr, *soundOff_ = nullptr;
    QLineEdit* pauseText_ = nullptr;
    Cellpane *okButton_ = nullptr, *deleteTraces_ = nullptr;
};

class MarblixWindow : public QWidget {
    Q_OBJECT

public:
    explicit MarblixWindow(QWidget* parent = nullptr);
    ~MarblixWindow() override;

    // --- state, for the view and tests ---
    Game& game() { return game_; }
    const Settings& settings() const { return settings_; }
    Settings& settings() { return settings_; }
    bool stopPlay() const { return stopPlay_; }
    const platform::BusyGuard& busy() const { return busy_; }
    const std::vector<int>& hintPieces() const { return hintPieces_; }
    const std::vector<int>& pausePieces() const { return pausePieces_; }
    const QImage& marbleImage(int piece, bool raised) const;
    const QImage& cellImage() const { return cellImage_; }
    QString traceAccessCode() const { return traceAccessCode_; }

    // --- constituents, for tests ---
    BoardView* board() const { return board_; }
    Cellpane* button(const QString& caption) const;
    Cellpane* soundButton() const { return soundBut_; }
    QCheckBox* greenAuto() const { return greenAuto_; }
    QCheckBox* redAuto() const { return redAuto_; }
    QCheckBox* redStart() const { return redStart_; }
    QCheckBox* showPieceNums() const { return showPieceNums_; }
    QLabel* messLabel() const { return messLabel_; }
    QLabel* pieceCount(int side01) const { return pieceCount_[side01]; }
    QLabel* moveMarker(int side01) const { return moveMarker_[side01]; }
    controls::ComboList* movesLog() const { return movesLog_; }
    QWidget* movesLogForm() const { return form3_; }
    OptionsForm* optionsForm() const { return form2_; }
    QWidget* rankingForm() const { return form4_; }
    QWidget* debugPanel() const { return debugPanel_; }
    QLabel* hoverLabel() const { return hoverLabel_; }
    HelpForm* helpForm() const { return helpForm_.get(); }

    // Board clicks (buttons 1 left, 2 right), as the view raises them.
    void pieceReleased(int piece, int button);
    void cellReleased(int cell, int button);
    void freeAreaClicked();
    void hover(int cell);

    // Commands.
    void layoutCommand(Layout layout);
    void autoMove();
    void giveHint();
    void undo();
    void saveGame(const QString& name);
    void loadGame(const QString& name);
    void showOptions();
    void exitCommand();
    void quitGame();
    void saveSettings();
    void showSoundState();
    void setSoundFlag(int value);
    void toggleLog();
    void helpReleased(int button);
    void showAbout();
    void playSound(const std::string& name);
    void refresh();
    void refreshStatus();
    void setRaisedLook(int raised);
    void setPause(int seconds);
    void deleteTraceFiles();
    void traceOptionChosen(bool yes);
    QString programFolder() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void startUp();
    void buildControls();
    void buildDebugPanel();
    void buildForms();
    void drawArt();
    void afterMove(const std::string& pieceList, const std::string& moveText);
    bool playAutomove(int mode, int side);
    bool checkGameEnd();
    void newGameRemembered();
    void addLog(const LogLine& line);
    void breath();
    bool handleKey(QKeyEvent* event);
    void showChecks(const std::vector<std::string>& messages);
    void refreshDebug();
    void showWeights();
    void openTraceView();
    void showMovesLog();

    Game game_;
    Settings settings_;
    bool settingsLeftAlone_ = false; // a damaged "marblix.cfg" that could not be moved aside
    bool settingsNotWrittenTold_ = false;
    QString appFolder_;
    QString traceAccessCode_;
    bool stopPlay_ = false;
    bool endCancelled_ = false; // the last end-of-game question was cancelled
    bool logPlaced_ = false;    // the moves log has a place of its own
    QString traceName_;         // this game's trace file, once it has one
    bool startupMark_ = false;
    bool pausing_ = false;
    std::vector<int> hintPieces_, pausePieces_;
    std::optional<AutoPlan> hintMove_;
    platform::Pacer pacer_{this};
    platform::BusyGuard busy_;

    QImage flat_[2], up_[2], cellImage_, slotImage_, soundOnImage_, soundOffImage_;

    BoardView* board_ = nullptr;
    std::vector<Cellpane*> buttons_;
    Cellpane* takeMoveAuto_ = nullptr;
    Cellpane* soundBut_ = nullptr;
    QCheckBox *greenAuto_ = nullptr, *redAuto_ = nullptr, *redStart_ = nullptr, *showPieceNums_ = nullptr;
    QLabel* messLabel_ = nullptr;
    QLabel* pieceCount_[2] = {};
    QLabel* moveMarker_[2] = {};
    OptionsForm* form2_ = nullptr;
    QWidget* form3_ = nullptr;
    controls::ComboList* movesLog_ = nullptr;
    QWidget* form4_ = nullptr;
    // The key press last passed on to the controls.
    struct PassedOn {
        const QKeyEvent* key = nullptr;
        quint64 time = 0;
    } passedOn_;
    QTableWidget* ranks_ = nullptr;
    QTableWidget* moves_ = nullptr;
    QLineEdit* rankValue_ = nullptr;
    QLabel* hoverLabel_ = nullptr;
    QWidget* debugPanel_ = nullptr;
    QListWidget* debugLists_[9] = {};
    QLabel* greenStatus_ = nullptr;
    QLabel* redStatus_ = nullptr;
    std::unique_ptr<HelpForm> helpForm_;
};

} // namespace marblix
