// The card table window every patience builds on, without a score keeper of
// its own: the table surface and its background, the card pictures cut from
// the strips, the speed bar as the program shapes it (or none), the card
// size commands, help and about, glides paced by the clock, a group of cards
// dragged together fanned by a step, the view of a covered card, and the
// busy guard. A program brings its own settings (the table reads and
// changes the card size, speed and background in them), its own scores and
// its own menu order, built from the commands below.
//
// While a glide runs the guard is held: the menu "Game" is disabled and
// commands that would change the table refuse (refused()). Closing the
// window ends a glide at once, writes the settings (once) and calls
// saveOnClose().
#pragma once

#include "games/patience/table/CardStrips.h"
#include "games/patience/table/CardTableView.h"
#include "games/patience/table/SummedScoreFile.h"
#include "platform/pace.h"

#include <QMainWindow>
#include <QPoint>
#include <QString>
#include <optional>
#include <vector>

class HelpForm;
class QAction;
class QMenu;

namespace patience {

// What a patience's table says and where its speed bar stands.
struct TableLook {
    QString title;        // the window's caption
    QString messageTitle; // the caption of its messages
    std::optional<SpeedBarShape> speedBar; // none: no speed bar
    int speedLeft = 0, speedTop = 0;      // the speed frame, twips
    QString helpTitle, helpPage;
    QString aboutName, aboutText; // the about window adds "About " to the name
    int aboutCard = 1; // the card pictured in the about window
};

// How the card size commands change the factor.
enum class CardSizeStep {
    Percent, // x 105 / 100 and x 95 / 100
    Add,     // + 0.02 and - 0.02
};

class TableWindow : public QMainWindow {
    Q_OBJECT

public:
    ~TableWindow() override;

    // Constituents, for tests.
    CardTableView* table() const { return table_; }
    const CardStrips& strips() const { return strips_; }
    // The speed frame; nullptr when the program has none.
    SpeedFrame* speedFrame() const { return speed_; }
    QMenu* gameMenu() const { return gameMenu_; }
    QAction* action(const QString& caption) const;
    CardPicture* picture(int i) const { return pictures_.at(static_cast<std::size_t>(i)); }
    // Where a picture belongs, in twips.
    QPoint home(int i) const { return homes_.at(static_cast<std::size_t>(i)); }
    // How long a glide takes now, in milliseconds.
    int glideMs() const { return glideMs_; }
    platform::Pacer& pacer() { return pacer_; }
    bool busy() const { return guard_.busy(); }
    HelpForm* helpForm() const { return help_; }
    // For tests: presses on a card, drags it to put its top-left corner at
    // `at` (twips) and lets go, as the mouse does.
    void dragCardTo(int card, QPoint at);

protected:
    // `folder`: where the card pictures and backgrounds are read (the current
    // folder when empty). The program calls useSettings() before anything
    // reads them.
    TableWindow(const TableLook& look, const QString& folder, QWidget* parent);

    // The settings the table reads and changes (card size, speed, background).
    void useSettings(TableSettings* settings) { settings_ = settings; }
    TableSettings& settings() { return *settings_; }
    const TableSettings& settings() const { return *settings_; }

    // Names the card picture files that could not be read (drawn instead).
    void reportMissingPictures();
    // Card pictures 1 to `last`, lying on the table in this order.
    void createPictures(int last);
    // Connects the table's right-click and the speed bar; applies the
    // speed and background held in the settings.
    void connectTable();
    // Shows the settings' speed on the bar and takes its glide time.
    void applySpeed();
    void applyBackground();

    // The program's part.
    virtual void cardPressed(int index, Qt::MouseButton button, QPoint grab) = 0;
    virtual void cardDoubleClicked(int /*index*/) {}
    // A dragged card let go: its Left and Top in twips.
    virtual void cardDropped(int index, int left, int top) = 0;
    // A drag whose release never came ended by a new press; the table has
    // put the cards back where the drag began. The program forgets the drag.
    virtual void cardDragAbandoned(int /*index*/) {}
    virtual void newDeal() = 0;
    virtual void sameDeal() = 0;
    // The strips have the new card size: repaint and lay out.
    virtual void cardSizeChanged() = 0;
    // Whether a size command may act now (it may say why not itself).
    virtual bool cardSizeAllowed() { return true; }
    // Sounds a program plays before the help, about and speed bar commands,
    // and after a new background.
    virtual void menuSound() {}
    virtual void backgroundSound() {}
    // The program's settings file. Closing writes it, unless the way out
    // (Exit, No at the end of a game) already did through
    // writeSettingsOnLeaving(): written once on every way out.
    virtual void writeSettings() {}
    void writeSettingsOnLeaving();
    // The window closes (any way): keep what else must be kept.
    virtual void saveOnClose() {}

    // Menu commands, added to gameMenu_ in the order the program calls them.
    std::array<QAction*, 2> addDealCommands();
    std::array<QAction*, 2> addCardSizeCommands(const QString& increaseCaption, CardSizeStep step);
    QAction* addSpeedBarCommand();
    void addHelpAbout();

    // Keeps the table at least `pixels` large (the far piles in sight).
    void keepTableAtLeast(QSize pixels);
    // That, and the window sized to hold just the table below its menu bar;
    // a window already up stays whole on the work area.
    void sizeToTable(QSize pixels);

    bool refused() const { return guard_.busy() || closing_; }
    bool closing() const { return closing_; }
    // Glides a picture from one place to another (twips) in glideMs(), by the
    // clock; the caller then lays the card in its place. False when the
    // window closed meanwhile (the card stops where it was).
    bool glide(CardPicture* picture, QPoint from, QPoint to);
    // Shows `copy` at `at` (twips) in front of everything until the mouse
    // button is released on any card picture.
    void showCoveredCard(CardPicture* copy, QPoint at);
    // Starts dragging `group` (bottom first; the first is the pressed
    // card), held at `grab` pixels inside it, the others fanned `stepY`
    // twips apart below it.
    void beginGroupDrag(const std::vector<CardPicture*>& group, QPoint grab, int stepY);
    void toggleSpeedBar();
    void showHelp();
    void showAbout();

    void closeEvent(QCloseEvent* event) override;

    // Where the card pictures, backgrounds and sounds are read.
    const QString& folder() const { return folder_; }
    void setCardSize(const CardSize& size) { strips_.setSize(size); }
    void setHome(int i, QPoint twips) { homes_.at(static_cast<std::size_t>(i)) = twips; }
    // The menu "Game", added to the menu bar where the program's menus put it.
    QMenu* addGameMenu();
    // The speed bar's show/hide command (null before addSpeedBarCommand()).
    QAction* speedBarCommand() const { return speedBar_; }
    // Held while a glide or a command that changes the table runs.
    platform::BusyGuard& busyGuard() { return guard_; }

private:
    void changeCardSize(bool increase, CardSizeStep step);
    void nextBackground();

    const QString folder_;
    CardStrips strips_;
    CardTableView* table_ = nullptr;
    SpeedFrame* speed_ = nullptr;
    QMenu* gameMenu_ = nullptr;
    QAction* speedBar_ = nullptr;
    std::vector<CardPicture*> pictures_; // index 0 unused
    std::vector<QPoint> homes_;
    platform::BusyGuard guard_;
    TableLook tableLook_;
    TableSettings* settings_ = nullptr;
    HelpForm* help_ = nullptr;
    platform::Pacer pacer_;
    int glideMs_ = 0;
    bool closing_ = false;
    bool settingsWrittenOnLeaving_ = false;
};

} // namespace patience
