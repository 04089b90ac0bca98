// The conquest game's board window: the map with its area and region labels,
// the players' card lists, the play and command buttons, the counts and the
// player types, the prompts and the event log. It mirrors the engine's state
// and turns clicks and keys into engine calls; waits run in the window's
// pacer, and while one runs or a computer plays, commands that change the
// game are refused. Closing the window ends every wait and the turn with it.
#pragma once

#include "games/conquer/conquer/Game.h"

#include "platform/pace.h"

#include <QImage>
#include <QWidget>

#include <array>
#include <memory>

class Cellpane;
class CustomListBox;
class HelpForm;
class QCheckBox;
class QGroupBox;
class QLabel;
class QLayout;
class QListWidget;
class QScrollBar;
class QStackedWidget;
class QVBoxLayout;

namespace conquer {

class OptionsWindow;

// The map picture scaled into the widget, with the labels drawn on it.
class BoardView : public QWidget {
    Q_OBJECT
public:
    BoardView(const GameState& state, const QImage& picture, QWidget* parent = nullptr);
    // The picture's placement in the widget, and the label rectangles there.
    QRectF pictureRect() const;
    QRect areaRect(int area) const;
    QRect regionRect(int region) const;
    int areaAt(QPoint p) const;
    int regionAt(QPoint p) const;

signals:
    void areaReleased(int area, int button, int shift);
    void regionReleased(int region);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    const GameState& state_;
    const QImage& picture_;
    int hover_ = 0;
};

// What a button of the board's Play and Commands frames does.
enum class BoardCommand { Trade, Attack, Fortify, EndTurn, Save, Log, Sound, Restart, New, Refresh, Help, Counts, Exit };

class ConquerWindow : public QWidget, private GameView {
    Q_OBJECT

public:
    explicit ConquerWindow(QWidget* parent = nullptr);
    ~ConquerWindow() override;

    // Reads the start file, the profile and the map from the current folder
    // (creating or replacing what is missing, with a message), then shows the
    // options window, which begins a game or loads a saved one.
    void startUp();
    // The options window while it is shown, else nullptr.
    OptionsWindow* optionsWindow() const { return options_; }

    Game& game() { return *game_; }
    bool busy() const { return busy_.busy(); }
    BoardView* board() const { return board_; }
    QLabel* messageLabel() const { return message_; }
    QLabel* turnLabel(int i) const { return turnName_[static_cast<std::size_t>(i)]; }
    QLabel* helpBarLabel() const { return helpBar_; }
    CustomListBox* cards(int p) const { return cards_[static_cast<std::size_t>(p)]; }
    QGroupBox* cardFrame(int p) const { return cardFrames_[static_cast<std::size_t>(p)]; }
    Cellpane* button(const QString& name) const;
    QLabel* countLabel(int i) const { return counts_[static_cast<std::size_t>(i)]; }
    QListWidget* eventLog() const { return eventLog_; }
    HelpForm* helpForm() const { return help_.get(); }
    const QImage& mapPicture() const { return painted_; }
    QWidget* countsFrame() const;
    QWidget* typesFrame() const;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void moveEvent(QMoveEvent* event) override;

private:
    // GameView
    void logLine(const std::string& line) override;
    void clearLog() override;
    void playSound(const std::string& file) override;
    void paintArea(platform::Colour colour, int area) override;
    void reloadMap() override;
    void showState() override;
    WaitResult wait(long passes) override;
    void messageBox(const std::string& text) override;
    void tell(const QString& text); // an OK box over this window

    void buildControls();
    QWidget* buildCardArea();
    QLayout* buildButtons();
    QLayout* buildSidePanel();
    void buildMessageLines(QVBoxLayout* outer);
    // The start file and the profile it names; the map loads when a game begins.
    bool loadFiles();
    bool loadMap(const std::string& mapName);
    // Shows the options window modally and carries out what it chose.
    void runOptions();
    // Reads and checks the saved game's status, then resumes it; a bad file
    // leaves the game in play as it was.
    bool loadSavedGameFile(const std::string& path);
    void saveGame();
    // Runs a command that changes the game, unless a wait or a turn runs.
    template <typename F>
    void command(F&& f);
    void answerPrompt();
    void showHelp(int topic);
    void commandReleased(BoardCommand pressed, int shift);
    void toggleLog();

    platform::Pacer pacer_;
    platform::BusyGuard busy_;
    bool newAfterGame_ = false; // New was pressed while a finished game was announced
    platform::Random& random_;
    std::unique_ptr<Game> game_;
    QImage picture_, painted_;
    qint64 waitStart_ = 0;
    BoardView* board_ = nullptr;
    QLabel* message_ = nullptr;
    QLabel* helpBar_ = nullptr;
    std::array<QLabel*, 2> turnName_{};
    std::array<QGroupBox*, 3> cardFrames_{};
    std::array<CustomListBox*, 3> cards_{};
    std::array<QLabel*, 3> types_{};
    std::array<QCheckBox*, 4> pauses_{};
    std::array<QLabel*, 16> counts_{};
    QStackedWidget* panels_ = nullptr;
    QScrollBar* speed_ = nullptr;
    QListWidget* eventLog_ = nullptr;
    std::unique_ptr<HelpForm> help_;
    std::array<std::vector<int>, 3> shownHands_;
    OptionsWindow* options_ = nullptr;
};

} // namespace conquer
