// "Options": Colors, Fonts and Other pages chosen from the window's own menu
// bar, modal. Opening it marks the options changed. Colour and font Applies
// take effect at once through the host; the Other page's Apply stores the
// flags and the temporary folder (a private folder made inside the chosen
// one, never the chosen folder itself).
#pragma once

#include "apps/viewer/mainlib/engine/profile.h"

#include <QDialog>
#include <array>
#include <cstdint>

class QCheckBox;
class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenuBar;
class QPushButton;
class QRadioButton;
class QScrollBar;

namespace viewer {

class TempFolders;

// What the window changes outside itself.
class OptionsHost {
public:
    virtual ~OptionsHost() = default;
    virtual TreeFont dirTreeFont() const = 0;
    virtual TreeFont fileTreeFont() const = 0;
    virtual void setDirTreeFont(const TreeFont& f) = 0;
    virtual void setFileTreeFont(const TreeFont& f) = 0;
    // Paints colour target 0-5 (the value is already in ViewerOptions).
    virtual void applyColour(int target) = 0;
    // ApplyColors(-1): the window colours as the six, coloured tabs off.
    virtual void applyDefaultColours() = 0;
    virtual void applyViewFont() = 0;
    // Unmarks every marked node of the file tree (Multi-select turned off).
    virtual void unmarkFileNodes() = 0;
    virtual void clearHistories() = 0;
    virtual TempFolders& tempFolders() = 0;
};

class OptionsForm : public QDialog {
    Q_OBJECT
public:
    // The window shows and changes `options` (the session's).
    OptionsForm(files::ViewerOptions& options, OptionsHost& host, QWidget* parent = nullptr);
    ~OptionsForm() override;

    // Activation: OptionsChanged := 1, every page filled from the options
    // and the host's fonts, the Colors page in front with target 0.
    void activate();
    // Activation and the modal showing; returns when hidden.
    int showModal();

    void showColours();
    void showFonts();
    void showOther();

    // Colors page
    std::array<QRadioButton*, 6> colourTargets{};    // Option1
    QFrame* picColorToUse = nullptr;
    QLabel* colourBoxName = nullptr;                 // Label1
    std::array<QFrame*, 2> colourBoxes{};            // Picture1
    QScrollBar* hsrRed = nullptr;
    QScrollBar* hsrGreen = nullptr;
    QScrollBar* hsrBlue = nullptr;
    QLabel* lblRedDegree = nullptr;
    QLabel* lblGreenDegree = nullptr;
    QLabel* lblBlueDegree = nullptr;
    QPushButton* defaultColoursButton = nullptr;     // Command1: "Set default colors"
    QPushButton* applycolor = nullptr;
    // Fonts page
    QPushButton* Fsize = nullptr;
    QComboBox* fontNames = nullptr;                  // Combo1
    QLabel* fontSample = nullptr;                    // Label2
    QRadioButton* directoryFontChoice = nullptr;     // Option2
    QRadioButton* fileListFontChoice = nullptr;      // Option3
    QRadioButton* viewsFontChoice = nullptr;         // Option4
    QPushButton* ResetFonts = nullptr;
    QPushButton* Fonts = nullptr;      // Apply
    // Other page
    QCheckBox* unknownAsText = nullptr;              // Check1
    QCheckBox* extensionNames = nullptr;             // Check2
    QCheckBox* systemAndHidden = nullptr;            // Check3
    QCheckBox* nextVersion = nullptr;                // Check4
    QCheckBox* filteredOnHover = nullptr;            // Check5
    std::array<QRadioButton*, 3> ViewOpts{};
    QLineEdit* tempFolderBox = nullptr;              // Text1
    QPushButton* clearHistoriesButton = nullptr;     // Command3: "Clear File/Folder History"
    QPushButton* applyOtherButton = nullptr;         // Command2: "Apply"

    QFrame* ColFrame = nullptr;
    QFrame* FonFrame = nullptr;
    QFrame* OthFrame = nullptr;
    QMenuBar* menu = nullptr;

    // The preview colour and the Apply target (-1 none).
    std::uint32_t preview() const { return preview_; }
    int target() const { return target_; }
    // A mouse release over colour picture k at x, y pixels.
    void pickColour(int picture, int x, int y);
    void releaseSizeButton(bool leftButton);

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    // The constructor's steps: each page's widgets and their wiring.
    void buildColoursPage();
    void buildFontsPage();
    void buildOtherPage();
    void selectTarget(int i);
    void barsChanged(int which);
    void applyColourTarget();
    void selectFontTarget(int which);
    void applyFont();
    void applyOther();

    files::ViewerOptions& options_;
    OptionsHost& host_;
    std::uint32_t preview_ = 0;
    int target_ = -1;
    int fontTarget_ = 0;
    double sampleSize_ = 8.25;
    bool settingBars_ = false;
};

} // namespace viewer
