// The options window of both letter-tile games, shown modally before every
// game: the help page above, the option frames below (dictionary level and
// user dictionary, tile arrangement, tile drop, sound, colour scheme, meaning
// source and, in Lexitrail, the game against the computer), and the Preset
// Board, Start and Exit buttons. Each frame may have no option selected, as
// a settings file can leave it. The window keeps its state between games.
#pragma once

#include "games/wordtiles/common/Options.h"
#include "games/wordtiles/common/Settings.h"

#include <QDialog>
#include <array>
#include <vector>

class Cellpane;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLineEdit;
class QRadioButton;
class QTextBrowser;

namespace wordtiles {

class OptionsWindow : public QDialog {
    Q_OBJECT
public:
    OptionsWindow(const QString& program, bool lexitrail, QWidget* parent = nullptr);

    // Shows the window modally; false when its Exit was chosen.
    bool run();

    // The frames' state, as the settings file holds it.
    void setStored(const StoredSettings& s);
    // Writes the window's choices into `s` (other fields unchanged).
    void storeInto(StoredSettings& s) const;
    // The options a game starts from. The sound options act only through
    // their signal (soundChanged), so Start leaves the switch alone.
    void applyTo(GameOptions& options) const;

    void setSchemeNames(const QStringList& names, const QString& current);
    void setSchemeColours(QColor box, QColor frame);
    void showHelpPage(const QString& path);
    void setSound(bool on);

    // Controls, for tests.
    QRadioButton* levelOption(int k) const { return level_.at(static_cast<std::size_t>(k - 1)); } // 1 Custom..4 Level 3
    QRadioButton* meaningOption(int k) const { return meaning_.at(static_cast<std::size_t>(k - 1)); }
    QRadioButton* dropOption(int k) const { return drop_.at(static_cast<std::size_t>(k - 1)); }
    QRadioButton* soundOption(int k) const { return sound_.at(static_cast<std::size_t>(k - 1)); }
    QRadioButton* arrangementOption(int k) const { return arrangement_.at(static_cast<std::size_t>(k - 1)); }
    QLineEdit* userDictName() const { return usrDictName_; }
    Cellpane* userDictButton() const { return getUserDictName_; }
    QComboBox* schemeBox() const { return schemeBox_; }
    QCheckBox* computerCheck() const { return computerCheck_; }
    QGroupBox* computerPlaysFrame() const { return computerPlays_; }
    QRadioButton* strategyOption(int k) const { return strategy_.at(static_cast<std::size_t>(k - 1)); }
    QPushButton* startButton() const { return start_; }
    QPushButton* exitButton() const { return exit_; }
    QPushButton* presetButton() const { return preset_; }
    QTextBrowser* browser() const { return browser_; }
    // The "..." button's handler (a release on it).
    void askUserDictionary();

signals:
    // A level chosen, or a user dictionary picked.
    void levelChanged();
    void soundChanged(bool on);
    // "No Animation" chosen.
    void dropChanged(int delayZero);
    void schemeChosen(const QString& scheme);
    void presetBoardAsked();
    // Exit, before the window closes.
    void exitAsked();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void buildDictionaryFrame(int top);
    void buildTileFrames(int top);
    void buildSoundFrame(int top);
    void buildSchemeFrame(int top);
    void buildMeaningFrame(int top);
    void buildComputerFrame(int top);
    void buildButtons(int buttonsTop);
    using Frame = std::vector<QRadioButton*>;
    static int selected(const Frame& frame);
    static void select(const Frame& frame, int k);
    QRadioButton* option(QGroupBox* box, Frame& frame, const QString& text, const QRect& r);
    void setCustomEnabled(bool on);

    QString program_;
    bool lexitrail_;
    bool exitChosen_ = false;
    QTextBrowser* browser_ = nullptr;
    Frame level_, meaning_, drop_, sound_, arrangement_, strategy_;
    QLineEdit* usrDictName_ = nullptr;
    Cellpane* getUserDictName_ = nullptr;
    QGroupBox* schemeFrame_ = nullptr;
    QComboBox* schemeBox_ = nullptr;
    QCheckBox* computerCheck_ = nullptr;
    QGroupBox* computerPlays_ = nullptr;
    QPushButton* preset_ = nullptr;
    QPushButton* start_ = nullptr;
    QPushButton* exit_ = nullptr;
};

} // namespace wordtiles
