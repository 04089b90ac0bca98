// The word-chain window's controls: the menu and the Compile popup, the
// puzzle picture and the Solution strip with its progress bars, made in the
// order they always were and placed by the line makers' or Sixlock's layout.
// The window keeps the commands; the controls call back through Hooks.
#pragma once

#include <QString>

#include <functional>

class QFont;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QMenuBar;
class QObject;
class QPushButton;
class QWidget;
class FNDialog;
class ProgBar;

namespace platform {
class Surface;
} // namespace platform

namespace wordchain {

struct MakerValues;

class WordchainControls {
public:
    struct Hooks {
        std::function<void()> help, about, exit;
        std::function<void(int)> choose; // a popup item (0 random, 1 given, 3 Cancel)
        QObject* filter = nullptr;       // watches the picture's mouse
    };
    void build(QWidget* window, const MakerValues& values, const Hooks& hooks);

    platform::Surface* picture() const { return picture_; }
    QPushButton* compileButton() const { return compile_; }
    QPushButton* displayButton() const { return display_; }
    QPushButton* clearButton() const { return clear_; }
    QPushButton* saveButton() const { return save_; }
    QPushButton* printButton() const { return print_; }
    FNDialog* loadButton() const { return loadButton_; }
    QPushButton* meaningButton() const { return meaning_; }
    QLineEdit* wordBox() const { return wordBox_; }
    QLineEdit* numberBox() const { return numberBox_; }
    QLabel* dictionaryLabel() const { return dictionaryLabel_; } // Sixlock only
    QLabel* numberLabel() const { return numberLabel_; }
    QGroupBox* solutionFrame() const { return solutionFrame_; }
    QGroupBox* progressFrame() const { return progressFrame_; }
    ProgBar* cellBar() const { return prgcell_; }
    ProgBar* wholeBar() const { return prgsol_; }
    QMenu* popup() const { return popup_; }
    QMenuBar* menuBar() const { return menuBar_; }
    FNDialog* bitmapPicker() const { return bitmapPicker_; }

private:
    int buildMenus(QWidget* window, const MakerValues& values, const Hooks& hooks);
    void buildSolutionFrame(QWidget* body, const QFont& arial, bool six, QObject* filter);
    void placeLineMakerControls(int clientWidth);
    void placeSixlockControls(const QFont& arial);
    static void place(QWidget* w, int x, int y, int width, int height);

    QMenuBar* menuBar_ = nullptr;
    QMenu* popup_ = nullptr;
    platform::Surface* picture_ = nullptr;
    QGroupBox* solutionFrame_ = nullptr;
    QGroupBox* progressFrame_ = nullptr;
    QLabel* numberLabel_ = nullptr;
    QLabel* dictionaryLabel_ = nullptr;
    QLineEdit* numberBox_ = nullptr;
    QLineEdit* wordBox_ = nullptr;
    QPushButton* compile_ = nullptr;
    QPushButton* display_ = nullptr;
    QPushButton* clear_ = nullptr;
    QPushButton* save_ = nullptr;
    QPushButton* print_ = nullptr;
    QPushButton* meaning_ = nullptr;
    FNDialog* bitmapPicker_ = nullptr;
    FNDialog* loadButton_ = nullptr;
    ProgBar* prgcell_ = nullptr;
    ProgBar* prgsol_ = nullptr;
};

} // namespace wordchain
