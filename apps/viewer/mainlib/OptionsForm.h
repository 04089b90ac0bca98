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
    QRadioButton* colourTarget(int i) const { return colourTargets_.at(static_cast<std::size_t>(i)); }   // Option1(i)
    QLabel* colourBoxName() const { return colourBoxName_; }   // Label1
    QFrame* colourBox(int i) const { return colourBoxes_.at(static_cast<std::size_t>(i)); }   // Picture1(i)
    QScrollBar* redBar() const { return redBar_; }   // hsrRed
    QScrollBar* greenBar() const { return greenBar_; }   // hsrGreen
    QScrollBar* blueBar() const { return blueBar_; }   // hsrBlue
    QLabel* redDegree() const { return redDegree_; }   // lblRedDegree
    QPushButton* defaultColoursButton() const { return defaultColoursButton_; }   // Command1: "Set default colors"
    QPushButton* applyColourButton() const { return applyColourButton_; }   // applycolor
    // Fonts page
    QPushButton* sizeButton() const { return sizeButton_; }   // Fsize
    QComboBox* fontNames() const { return fontNames_; }   // Combo1
    QRadioButton* fileListFontChoice() const { return fileListFontChoice_; }   // Option3
    QPushButton* resetFontsButton() const { return resetFontsButton_; }   // ResetFonts
    QPushButton* applyFontButton() const { return applyFontButton_; }   // Fonts: Apply
    // Other page
    QCheckBox* unknownAsText() const { return unknownAsText_; }   // Check1
    QCheckBox* extensionNames() const { return extensionNames_; }   // Check2
    QCheckBox* systemAndHidden() const { return systemAndHidden_; }   // Check3
    QCheckBox* nextVersion() const { return nextVersion_; }   // Check4
    QRadioButton* viewChoice(int i) const { return viewChoices_.at(static_cast<std::size_t>(i)); }   // ViewOpts(i)
    QLineEdit* tempFolderBox() const { return tempFolderBox_; }   // Text1
    QPushButton* clearHistoriesButton() const { return clearHistoriesButton_; }   // Command3: "Clear File/Folder History"
    QPushButton* applyOtherButton() const { return applyOtherButton_; }   // Command2: "Apply"
    // The pages and the menu that brings each in front
    QFrame* coloursPage() const { return coloursPage_; }   // ColFrame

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
    std::array<QRadioButton*, 6> colourTargets_{};
    QFrame* previewBox_ = nullptr;
    QLabel* colourBoxName_ = nullptr;
    std::array<QFrame*, 2> colourBoxes_{};
    std::array<QFrame*, 3> channelSwatches_{};   // under the red, green and blue bars
    QScrollBar* redBar_ = nullptr;
    QScrollBar* greenBar_ = nullptr;
    QScrollBar* blueBar_ = nullptr;
    QLabel* redDegree_ = nullptr;
    QLabel* greenDegree_ = nullptr;
    QLabel* blueDegree_ = nullptr;
    QPushButton* defaultColoursButton_ = nullptr;
    QPushButton* applyColourButton_ = nullptr;
    QPushButton* sizeButton_ = nullptr;
    QComboBox* fontNames_ = nullptr;
    QLabel* fontSample_ = nullptr;
    QRadioButton* directoryFontChoice_ = nullptr;
    QRadioButton* fileListFontChoice_ = nullptr;
    QRadioButton* viewsFontChoice_ = nullptr;
    QPushButton* resetFontsButton_ = nullptr;
    QPushButton* applyFontButton_ = nullptr;
    QCheckBox* unknownAsText_ = nullptr;
    QCheckBox* extensionNames_ = nullptr;
    QCheckBox* systemAndHidden_ = nullptr;
    QCheckBox* nextVersion_ = nullptr;
    QCheckBox* filteredOnHover_ = nullptr;
    std::array<QRadioButton*, 3> viewChoices_{};
    QLineEdit* tempFolderBox_ = nullptr;
    QPushButton* clearHistoriesButton_ = nullptr;
    QPushButton* applyOtherButton_ = nullptr;
    QFrame* coloursPage_ = nullptr;
    QFrame* fontsPage_ = nullptr;
    QFrame* otherPage_ = nullptr;
    QMenuBar* pageMenu_ = nullptr;
};

} // namespace viewer
