// The parts of Sumbox's main window, each owning its widgets and state: the
// left column of frames with its Colors frame, the menu bar with the editing
// pop-up menu and its Redo, and the grid that shows the square.
#pragma once

#include "games/squares/SquareEngine.h"
#include "platform/colour.h"
#include "platform/grid.h"

#include <QColor>
#include <QGroupBox>
#include <QString>
#include <functional>

class QAction;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPoint;
class QPushButton;
class QRadioButton;
class QScrollBar;
class QVBoxLayout;

class SumboxWindow;

namespace sumbox {

inline constexpr int kCell = 400; // twips per row and column of the grid
inline constexpr platform::Colour kCellGrey = platform::rgb(240, 240, 240);

// The leading number of a box's or a cell's text.
double number(const QString& text);
// A value as the grid shows it.
QString plain(double v);

// The Colors frame: a column per primary (its name, slider, value and
// swatch) over the mixed colour and Show.
class ColourFrame : public QGroupBox {
public:
    ColourFrame(QWidget* central, QVBoxLayout* column);
    QScrollBar* slider(int k) const { return sliders_[k]; }
    QPushButton* showButton() const { return show_; }
    // The colour the three sliders mix.
    QColor mixed() const;
    // The value shown under slider k.
    int degree(int k) const;

private:
    void slidersChanged();

    QScrollBar* sliders_[3] = {};
    QLabel* degrees_[3] = {};
    QLabel* parts_[3] = {};
    QLabel* mixed_ = nullptr;
    QPushButton* show_ = nullptr;
};

// The window's left column: the Solve, Square, Limit, Corners, Draw and
// Colors frames from the top.
class ControlColumn {
public:
    ControlColumn(QWidget* central, QVBoxLayout* column);

    QRadioButton* normalOption() const { return normal_; }
    QRadioButton* variableOption() const { return variable_; }
    QPushButton* autoButton() const { return auto_; }
    QPushButton* manualButton() const { return manual_; }
    QPushButton* solveAgainButton() const { return solveAgain_; }
    QLabel* iterationLabel() const { return iterations_; }
    QPushButton* set4x4Button() const { return set4x4_; }
    QPushButton* randomButton() const { return random_; }
    QLineEdit* sizeBox() const { return sizeBox_; }
    QLineEdit* sumBox() const { return sumBox_; }
    QGroupBox* limitFrame() const { return limitFrame_; }
    QCheckBox* limitBox() const { return limit_; }
    QGroupBox* cornerFrame() const { return cornerFrame_; }
    QComboBox* cornerList() const { return corners_; }
    QPushButton* clearButton() const { return clear_; }
    QPushButton* circlesButton() const { return circles_; }
    QPushButton* vectorsButton() const { return vectors_; }
    ColourFrame& colours() const { return *colours_; }

private:
    void buildSolveFrame(QWidget* central, QVBoxLayout* column);
    void buildSquareFrame(QWidget* central, QVBoxLayout* column);
    void buildLimitFrame(QWidget* central, QVBoxLayout* column);
    void buildCornerFrame(QWidget* central, QVBoxLayout* column);
    void buildDrawFrame(QWidget* central, QVBoxLayout* column);

    QRadioButton* normal_ = nullptr;
    QRadioButton* variable_ = nullptr;
    QPushButton* auto_ = nullptr;
    QPushButton* manual_ = nullptr;
    QLabel* iterations_ = nullptr;
    QPushButton* solveAgain_ = nullptr;
    QPushButton* set4x4_ = nullptr;
    QPushButton* random_ = nullptr;
    QLineEdit* sizeBox_ = nullptr;
    QLineEdit* sumBox_ = nullptr;
    QGroupBox* limitFrame_ = nullptr;
    QCheckBox* limit_ = nullptr;
    QGroupBox* cornerFrame_ = nullptr;
    QComboBox* corners_ = nullptr;
    QPushButton* clear_ = nullptr;
    QPushButton* circles_ = nullptr;
    QPushButton* vectors_ = nullptr;
    ColourFrame* colours_ = nullptr;
};

// The Sumbox menu of the menu bar and the editing pop-up menu. The pop-up's
// numbered commands run through the window's runCommand; Redo repeats the
// last one recorded.
class SumboxMenus {
public:
    // `setAllOthers` runs "all other values to", which is not recorded.
    SumboxMenus(SumboxWindow& window, std::function<void()> setAllOthers);

    QMenu* popup() const { return popup_; }
    // The command Redo repeats, and Redo's caption.
    void record(int number, const QString& caption);
    // The Set value and Adjust value menus, and Redo.
    void enableEditing(bool editing, bool redo);
    // The two captions that name the base value.
    void showBaseValue(const QString& value);
    void popupAt(const QPoint& global);

private:
    QAction* addCommand(QMenu* menu, const QString& name, const QString& caption, int number);

    SumboxWindow& window_;
    QMenu* popup_ = nullptr;
    QAction* redo_ = nullptr;
    QMenu* setValueMenu_ = nullptr;
    QMenu* adjustMenu_ = nullptr;
    QAction* setToBase_ = nullptr;
    QAction* setAllRem_ = nullptr;
    int recordNumber_ = 0;
};

// The grid that shows the square framed by its line totals: its layout, its
// texts as numbers, and whether a square is shown.
class SquareGrid {
public:
    explicit SquareGrid(platform::Grid* grid) : grid_(grid) {}

    platform::GridModel& model() { return grid_->model(); }
    const platform::GridModel& model() const { return grid_->model(); }
    // True while the model is being pushed to the widget.
    bool syncing() const { return syncing_; }
    // True once a square has been laid out.
    bool shown() const { return shown_; }
    // Pushes the model to the widget, every column as wide as the longest text.
    void sync();
    // An empty (n + 2) x (n + 2) grid on `back`, the current cell at 1,1.
    void prepare(int n, platform::Colour back);
    // The engine's square with its line totals.
    void showSquare(squares::SquareEngine& engine);
    squares::Value cellNumber(int r, int c) const;
    void setCell(int r, int c, squares::Value v);
    // The cells' texts as numbers into the engine's table.
    void readInto(squares::SquareEngine& engine) const;

private:
    void fitColumns();

    platform::Grid* grid_;
    bool syncing_ = false;
    bool shown_ = false;
};

} // namespace sumbox
