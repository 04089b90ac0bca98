// The options window of the conquest game: where every game begins. Three
// pages (players, armies, map) show the current profile and map; the value
// boxes keep their rules on every change, typed or set; the menus begin a
// game, begin one with the armies set by hand, load a saved game, or exit.
// The window writes the game state only through the profile it reads,
// ApplyOptions and the map and saved game its host loads; files are read
// and checked whole before anything changes, so a bad file leaves the
// window open and usable with a message.
#pragma once

#include "games/conquer/conquer/GameSetup.h"
#include "games/conquer/conquer/Profile.h"
#include "games/conquer/map/MapLayoutFile.h"

#include <QDialog>
#include <QImage>

#include <array>
#include <filesystem>
#include <functional>
#include <optional>

class Cellpane;
class QAction;
class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class QStackedWidget;
class QTextEdit;

namespace conquer {

class Game;
struct SavedGameHead;

class OptionsWindow : public QDialog {
    Q_OBJECT

public:
    enum Outcome { None, Begin, BeginManually, LoadSaved, Exit };

    // What the board does for the window.
    struct Host {
        // Loads the map layout file (and its picture) into the game; false
        // with a message shown when it cannot.
        std::function<bool(const std::string& mapFile)> loadMap;
        // Puts a read saved game into the game; false when its picture fails.
        std::function<bool(const SavedGameHead& head)> loadSavedHead;
        std::function<void(int context)> help;
        std::function<void(const std::string& sound)> sound;
    };

    OptionsWindow(Game& game, Host host, QWidget* parent = nullptr);
    ~OptionsWindow() override;

    Outcome outcome() const { return outcome_; }

    // The routines the menus and boxes run, public for the board and tests.
    void updatePlayerControls();
    void applyOptions();
    void loadHelpTexts();
    // Shows a profile as ReadProfile does (every box taking its change rule).
    void showProfile(const Profile& profile, const std::vector<std::string>& lines);
    void showMapSummary();

    QAction* action(const QString& text) const;
    QLineEdit* box(int index) const { return text_[static_cast<std::size_t>(index)]; }
    QCheckBox* check(const QString& name) const;
    QRadioButton* type(int player, int choice) const; // choice 0 human, 1 computer, 2 neutral
    QCheckBox* levelBox(int index) const { return level_[static_cast<std::size_t>(index)]; }
    QTextEdit* helpText(int index) const { return helpText_[static_cast<std::size_t>(index)]; }
    Cellpane* button(const QString& name) const;
    QStackedWidget* pages() const { return pages_; }
    QLabel* mapLabel(int index) const; // 8 title, 9 date, 10 areas, 11 regions, 12 picture
    QGroupBox* profileFrame() const { return profileFrame_; }
    int computerCount() const { return computerCount_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void build();
    void buildPlayersPage();
    void buildArmiesPage();
    void buildMapPage();
    QLineEdit* numberBox(int index, QWidget* parent, int width = 40);
    QGroupBox* buildPlayerFrame(int p);
    QGroupBox* buildLevelBox();
    QGroupBox* helpFrame(int index, const QString& title, QWidget* parent);
    void boxChanged(int index);
    void player3Toggled(bool on);
    void typeChosen(int player, int choice);
    void beginGame(bool manually);
    void loadSavedGame();
    void loadNewProfile();
    void updateProfile();
    void loadNewMap();
    void writeStartFile();
    std::vector<std::string> profileLinesFromBoxes() const;
    void errorMessage(const QString& text);
    bool neutral() const;
    PerPlayer<PlayerKind> chosenKinds() const;

    GameSetup& setup_;
    Host host_;
    Outcome outcome_ = None;
    std::array<QLineEdit*, 25> text_{};
    std::array<QCheckBox*, 6> level_{};
    std::array<QTextEdit*, 4> helpText_{};
    std::array<std::array<QRadioButton*, 3>, 3> types_{};
    std::array<QCheckBox*, 3> takesPart_{};
    std::array<QCheckBox*, 4> pauseChecks_{};
    QCheckBox *soundCheck_ = nullptr, *dealRandomlyCheck_ = nullptr, *multiMovesCheck_ = nullptr, *logEventsCheck_ = nullptr, *pauseEveryMoveCheck_ = nullptr;
    QStackedWidget* pages_ = nullptr;
    QGroupBox* profileFrame_ = nullptr;
    QGroupBox* mapFrame_ = nullptr;
    QLabel* mapPicture_ = nullptr;
    QLabel* mapPreview_ = nullptr;
    std::array<QLabel*, 13> labels_{};
    QLabel* mapFileName_ = nullptr;
    std::vector<std::string> profileLines_;  // the profile last read
    QString savedExtraArmies_, savedExtraTurns_;
    int computerCount_ = 0;
    bool reading_ = false;
    bool built_ = false;            // the rules run once every control exists
};

// The map picture `picture` that a layout file names, looked for where the
// name leads from `folder` (a path of the user's own file: read only, never a
// program), then by its base name in `folder`, then in the program folder.
// `image` is null when there is none to show; `why` is then empty when no
// such file is there, else why it cannot be read. `tried` lists the places
// looked at, in order.
struct MapPicture {
    QImage image;
    QString why;
    std::vector<std::filesystem::path> tried;
};
MapPicture readMapPicture(const std::filesystem::path& folder, const std::string& picture);
// What to say when readMapPicture gave none: "Map Layout <picture> in <where>
// does not exist (looked for it at <places>)", or "... cannot be read (<why>)".
QString mapPictureMessage(const std::string& picture, const QString& where, const MapPicture& read);

// A map layout file read whole, with its picture. `problem` is the message
// when it cannot be played on (unreadable or cut short, too few areas, its
// picture missing or unreadable); `layout` is there whenever the file parsed.
struct MapRead {
    std::optional<LayoutFile> layout;
    std::vector<std::string> lines;
    QImage picture;
    QString problem;
};
// `name` is the file as the user or the start file named it, for the messages.
MapRead readWholeMap(const std::filesystem::path& path, const std::string& name);

// The open or save dialog for one file pattern ("*.gam"); "" when cancelled.
// A saved name gets the pattern's ending (".gam") in place of its own.
std::string chooseFile(const std::string& pattern, const std::string& mode, QWidget* parent = nullptr);

} // namespace conquer
