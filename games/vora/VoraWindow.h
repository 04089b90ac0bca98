// The vora window: the board of box buttons laid out from the settings file,
// the seats' info frames and option boxes, the pause bar, the moves log, the
// throw-count table and the command line. It turns clicks, typed commands and
// menu words into engine calls and draws the engine's state; the engine's
// turn loop runs through this window's TurnView, pausing on its Pacer.
#pragma once

#include "games/vora/VoraGame.h"
#include "platform/pace.h"

#include <QWidget>
#include <array>
#include <utility>
#include <vector>

class Cellpane;
class HelpForm;
class QGroupBox;
class QLabel;
class QLineEdit;
class QScrollBar;
namespace controls {
class ComboList;
}

namespace vora {

class VoraWindow : public QWidget, public TurnView {
    Q_OBJECT
public:
    explicit VoraWindow(QWidget* parent = nullptr);
    ~VoraWindow() override;

    // False when the settings file could not be used (the user was told).
    bool ready() const { return ready_; }
    Game& game() { return game_; }
    platform::Pacer& pacer() { return pacer_; }

    // The commands of the MENU pane and the command line: the line also takes
    // SingleAuto (single moves played for the human or not) and AutoMove ("A":
    // the computer's choice played for the human).
    enum class Command { Start, Sound, SaveGame, LoadGame, Help, About, Exit, SingleAuto, AutoMove };
    void runCommand(Command command);
    // A line typed into the command line and Enter.
    void enterCommand(const QString& text);

    Cellpane* square(int i) const { return squares_[i]; }
    Cellpane* stepMarker() const { return stepMarker_; }
    Cellpane* targetMarker() const { return targetMarker_; }
    Cellpane* startBox() const { return start_; }
    Cellpane* optionsBox(int seat) const { return options_[seat]; }
    QLabel* diceHead(int seat) const { return diceHead_[seat]; }
    QLineEdit* commandLine() const { return command_; }
    controls::ComboList* movesLog() const { return log_; }
    QScrollBar* speedBar() const { return speedBar_; }
    QGroupBox* infoFrame(int seat) const { return info_[seat]; }
    QLabel* countLabel(int row) const { return counts_[row]; }
    Cellpane* typePicture(int seat) const { return typePic_[seat]; }
    QLabel* pauseLabel() const { return speedLabel_; }
    // Square clicks as the box buttons raise them.
    void squareReleased(int index, int button);
    void stepMarkerReleased(int button);
    void playerOptionsReleased(int seat);

    // TurnView
    bool letEventsRun() override;
    void moveLine(int seat, const std::string& text) override;
    void statusLine(int seat, const std::string& text) override;
    void sound(const std::string& name) override;
    void wait(int halfSeconds, int seatPaused) override;
    void changed() override { refresh(); }
    bool askRestart() override;
    void saveNow() override;
    void loadNow() override;
    void newGameLog() override;
    void humanTurn(int seat) override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    // The window's parts, built in stacking order, then placed.
    void build();
    void buildBoard();
    void buildMenuBox();
    void buildSeatPanels();
    void buildSpeedFrame();
    void buildMovesLog();
    void buildCountsTable();
    void buildCommandLine();
    void placeBoard();
    void placeSidePanel(int sideLeft, int sideWidth);
    void showMenu();
    void refresh();
    void runLoop();
    void afterHumanMove(bool turnDone);
    void cancelSelection();
    void showOption(int square, const PieceOption& option);
    void startCommand();
    void saveCommand();
    void loadCommand();
    bool loadFromDialog();
    void exitProgram();
    void togglePlayer(int seat);
    void playChosenForHuman();
    void writeSettings();
    void setSpeed(int value);
    void startLog();
    void redrawLog();

    Game game_;
    Settings settings_;
    bool ready_ = false;
    bool ending_ = false;
    platform::Pacer pacer_{this};
    std::vector<std::pair<QString, qint32>> logLines_; // text and colour of every log line
    int cell_ = 40;
    int selected_ = -1;      // the square whose piece shows its options
    int selectedPiece_ = 0;  // that piece
    int optionCursor_ = 0;
    QString saveFolder_;

    std::array<Cellpane*, kSquares> squares_{};
    Cellpane* stepMarker_ = nullptr;
    Cellpane* targetMarker_ = nullptr;
    Cellpane* start_ = nullptr;
    std::array<Cellpane*, 4> blackTiles_{};
    std::array<Cellpane*, kSeats> options_{};
    std::array<Cellpane*, kSeats> typePic_{};
    std::array<QGroupBox*, kSeats> info_{};
    std::array<QLabel*, kSeats> diceHead_{};
    std::array<QLabel*, 12> dieImage_{};
    std::array<QLabel*, 7> counts_{};
    QGroupBox* speedFrame_ = nullptr;
    QScrollBar* speedBar_ = nullptr;
    QLabel* speedLabel_ = nullptr;
    QLabel* longLabel_ = nullptr;
    QLabel* shortLabel_ = nullptr;
    QGroupBox* movesFrame_ = nullptr;
    controls::ComboList* log_ = nullptr;
    QGroupBox* countsFrame_ = nullptr;
    QLineEdit* command_ = nullptr;
    HelpForm* help_ = nullptr;
};

} // namespace vora
