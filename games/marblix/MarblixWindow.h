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
#include <functional>
#include <memory>
#include <vector>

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
    // Trace logic goes on only with the access code; a wrong one turns it off again.
    void traceChosen(bool on);
    void deleteTraceFiles();

    MarblixWindow* window_;
    bool activating_ = false;
    QRadioButton *allowRepeat_ = nullptr, *noRepeat_ = nullptr, *raisedYes_ = nullptr, *raisedNo_ = nullptr;
    QRadioButton *traceOn_ = nullptr, *traceOff_ = nullptr, *soundOn_ = nullptr, *soundOff_ = nullptr;
    QLineEdit* pauseText_ = nullptr;
    Cellpane *okButton_ = nullptr, *deleteTraces_ = nullptr;
};

// The pictures the window draws once: marbles flat and raised ([0] green,
// [1] red), the cell and the sound button's two faces.
struct Artwork {
    Artwork();
    QImage flat[2], up[2], cell, soundOn, soundOff;
};

// The command buttons, the sound button and the boxes along the foot of the
// window (Auto, Start, Piece#, the counts, the status line), made on the
// window itself; the window wires them to its commands.
class ControlPanel {
public:
    // The fourteen command buttons, top to bottom, then the sound button.
    void buildButtons(QWidget* window);
    // The boxes, left to right.
    void buildBoxes(QWidget* window);
    // The game as it stands: status line, side to move, who starts, counts.
    void show(const Game& game);
    // Both Auto boxes cleared.
    void stopAuto();

    Cellpane* button(const QString& caption) const;
    Cellpane* autoMoveButton() const { return takeMoveAuto_; }
    Cellpane* soundButton() const { return soundBut_; }
    QCheckBox* greenAuto() const { return greenAuto_; }
    QCheckBox* redAuto() const { return redAuto_; }
    QCheckBox* redStart() const { return redStart_; }
    QCheckBox* showPieceNums() const { return showPieceNums_; }
    QLabel* messLabel() const { return messLabel_; }
    QLabel* pieceCount(int side01) const { return pieceCount_[side01]; }
    QLabel* moveMarker(int side01) const { return moveMarker_[side01]; }

private:
    std::vector<Cellpane*> buttons_;
    Cellpane* takeMoveAuto_ = nullptr;
    Cellpane* soundBut_ = nullptr;
    QCheckBox *greenAuto_ = nullptr, *redAuto_ = nullptr, *redStart_ = nullptr, *showPieceNums_ = nullptr;
    QLabel* messLabel_ = nullptr;
    QLabel* pieceCount_[2] = {};
    QLabel* moveMarker_[2] = {};
};

// Form3: the moves log, newest line at the top, in a window of its own.
class MovesLog {
public:
    void build(QWidget* owner);
    void add(const LogLine& line);
    void clear();
    // Where the settings put it while that is on a screen; otherwise (first
    // run, a screen gone) beside `board`, on the board's screen.
    void showBeside(const QWidget& board);
    void setPlaced(bool placed) { placed_ = placed; }

    QWidget* window() const { return form_; }
    controls::ComboList* list() const { return list_; }

private:
    QWidget* form_ = nullptr;
    controls::ComboList* list_ = nullptr;
    bool placed_ = false; // the moves log has a place of its own
};

// Under trace logic: the debug panel beside the board (the game's lists, the
// status totals, buttons that run single steps) and the ranking window
// (Form4: the weights and the ranked moves).
class TraceView {
public:
    // Loading and saving a named game, which two of the panel's buttons do.
    struct Files {
        std::function<void(const QString&)> load, save;
    };
    explicit TraceView(Game& game) : game_(game) {}
    void buildPanel(QWidget* window, Files files);
    void buildRankingWindow(QWidget* window);
    // Whichever of the two shows, afresh.
    void refresh();
    void refreshPanel();
    void showWeights();
    // The ranking window at its place, filled.
    void showRankingWindow();

    QWidget* panel() const { return debugPanel_; }
    QWidget* rankingWindow() const { return form4_; }
    QLabel* hoverLabel() const { return hoverLabel_; }

private:
    // The panel's buttons, each running one step and showing the result.
    void addStepButtons(QWidget* window, Files files);

    Game& game_;
    QWidget* debugPanel_ = nullptr;
    QListWidget* debugLists_[9] = {};
    QLabel* greenStatus_ = nullptr;
    QLabel* redStatus_ = nullptr;
    QWidget* form4_ = nullptr;
    QTableWidget* ranks_ = nullptr;
    QTableWidget* moves_ = nullptr;
    QLineEdit* rankValue_ = nullptr;
    QLabel* hoverLabel_ = nullptr;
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
    const QImage& cellImage() const { return art_.cell; }
    QString traceAccessCode() const { return traceAccessCode_; }

    // --- constituents, for tests ---
    BoardView* board() const { return board_; }
    Cellpane* button(const QString& caption) const { return controls_.button(caption); }
    Cellpane* soundButton() const { return controls_.soundButton(); }
    QCheckBox* greenAuto() const { return controls_.greenAuto(); }
    QCheckBox* redAuto() const { return controls_.redAuto(); }
    QCheckBox* redStart() const { return controls_.redStart(); }
    QCheckBox* showPieceNums() const { return controls_.showPieceNums(); }
    QLabel* messLabel() const { return controls_.messLabel(); }
    QLabel* pieceCount(int side01) const { return controls_.pieceCount(side01); }
    QLabel* moveMarker(int side01) const { return controls_.moveMarker(side01); }
    controls::ComboList* movesLog() const { return log_.list(); }
    QWidget* movesLogForm() const { return log_.window(); }
    OptionsForm* optionsForm() const { return form2_; }
    QWidget* rankingForm() const { return trace_.rankingWindow(); }
    QWidget* debugPanel() const { return trace_.panel(); }
    QLabel* hoverLabel() const { return trace_.hoverLabel(); }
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
    QString programFolder() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void startUp();
    void buildControls();
    void afterMove(const std::string& pieceList, const std::string& moveText);
    bool playAutomove(int mode, int side);
    bool checkGameEnd();
    void newGameRemembered();
    void breath();
    bool handleKey(QKeyEvent* event);
    void openTraceView();

    Game game_;
    Settings settings_;
    bool settingsLeftAlone_ = false; // a damaged "marblix.cfg" that could not be moved aside
    bool settingsNotWrittenTold_ = false;
    QString appFolder_;
    QString traceAccessCode_;
    bool stopPlay_ = false;
    bool endCancelled_ = false; // the last end-of-game question was cancelled
    QString traceName_;         // this game's trace file, once it has one
    bool startupMark_ = false;
    bool pausing_ = false;
    std::vector<int> hintPieces_, pausePieces_;
    std::optional<AutoPlan> hintMove_;
    platform::Pacer pacer_{this};
    platform::BusyGuard busy_;

    Artwork art_;

    BoardView* board_ = nullptr;
    ControlPanel controls_;
    OptionsForm* form2_ = nullptr;
    MovesLog log_;
    TraceView trace_{game_};
    // The key press last passed on to the controls.
    struct PassedOn {
        const QKeyEvent* key = nullptr;
        quint64 time = 0;
    } passedOn_;
    std::unique_ptr<HelpForm> helpForm_;
};

} // namespace marblix
