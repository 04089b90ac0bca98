// Sumbox's main window: the square on a flex grid framed by its line totals,
// the Solve, Square, Limit, Corners, Draw and Colors frames, the editing
// pop-up menu with Redo, the drawing surface, and the print and help windows.
// The window turns events into engine calls and mirrors the engine; while the
// grid holds a hand-made square its texts are what the check reads.
#pragma once

#include "games/squares/SquareEngine.h"
#include "platform/grid.h"
#include "platform/pace.h"

#include <QDialog>
#include <QMainWindow>
#include <QPointer>

class QAction;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QMenu;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QScrollBar;
class QVBoxLayout;

class SumboxWindow;

// The drawing laid over the grid: circles in proportion to the values, or
// the path through the values in rising order.
class DrawingView : public QWidget {
public:
    explicit DrawingView(SumboxWindow* owner, QWidget* parent);
    char tag = 0;                   // 'C' circles, 'V' vectors, 0 none
    std::vector<squares::DrawPoint> points;
    bool cellLines = false;
    int cells = 0;
    int cellWidth = 400;            // twips, the grid's column width
    int penWidth = 1;
    QColor fill = QColor(0, 0, 0);
    QColor colour = QColor(255, 255, 255);

protected:
    void paintEvent(QPaintEvent*) override;
    void mouseReleaseEvent(QMouseEvent*) override;

private:
    SumboxWindow* owner_;
};

// The print window: the preview of the square as text and two printouts.
class PrintSolutionWindow : public QDialog {
public:
    PrintSolutionWindow(const std::vector<std::string>& cells, int n, const QString& pdfOutput, QWidget* parent);
    QPlainTextEdit* preview() const { return preview_; }
    void printOut(squares::PrintKind kind);

protected:
    void showEvent(QShowEvent*) override;

private:
    std::vector<std::string> cells_;
    int n_;
    QString pdf_;
    QPlainTextEdit* preview_ = nullptr;
};

class SumboxWindow : public QMainWindow {
    Q_OBJECT

public:
    explicit SumboxWindow(QWidget* parent = nullptr);
    ~SumboxWindow() override;

    // Controls, for tests.
    platform::Grid* grid() const { return grid_; }
    QLineEdit* sizeBox() const { return sizeBox_; }
    QLineEdit* sumBox() const { return sumBox_; }
    QRadioButton* normalOption() const { return normal_; }
    QRadioButton* variableOption() const { return variable_; }
    QPushButton* autoButton() const { return auto_; }
    QPushButton* manualButton() const { return manual_; }
    QPushButton* solveAgainButton() const { return solveAgain_; }
    QPushButton* randomButton() const { return random_; }
    QPushButton* set4x4Button() const { return set4x4_; }
    QCheckBox* limitBox() const { return limit_; }
    QComboBox* cornerList() const { return corners_; }
    QPushButton* circlesButton() const { return circles_; }
    QPushButton* vectorsButton() const { return vectors_; }
    QPushButton* clearButton() const { return clear_; }
    QPushButton* showButton() const { return show_; }
    QScrollBar* slider(int k) const { return sliders_[k]; }
    QLabel* iterationLabel() const { return iterations_; }
    DrawingView* picture() const { return picture_; }
    QMenu* popupMenu() const { return popup_; }
    QAction* action(const QString& objectName) const;
    QWidget* printWindow() const { return printWindow_; }
    QWidget* helpWindow() const { return helpWindow_; }
    const squares::SquareEngine& engine() const { return engine_; }
    bool gridReady() const { return gridReady_; }
    bool solving() const { return guard_.busy(); }
    // Printouts go to this PDF file instead of the printer (tests).
    void setPdfOutput(const QString& path) { pdfOutput_ = path; }

    // Commands, as the buttons and menus run them.
    void autoSolve();
    void solveAgain();
    void manualStart();
    void randomSize();
    void preset4x4();
    void setSquareMode(int mode);
    void fillCornerList();
    void drawCircles();
    void drawVectors();
    void clearDrawing();
    void colourFill();
    void printSolution();
    void showHelp();
    void showAbout();
    void runCommand(int number);    // the recorded command numbers 1..15
    void swapValue();
    void pictureClicked();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void buildWindow();
    void buildSolveFrame(QWidget* central, QVBoxLayout* column);
    void buildSquareFrame(QWidget* central, QVBoxLayout* column);
    void buildLimitFrame(QWidget* central, QVBoxLayout* column);
    void buildCornerFrame(QWidget* central, QVBoxLayout* column);
    void buildDrawFrame(QWidget* central, QVBoxLayout* column);
    void buildColourFrame(QWidget* central, QVBoxLayout* column);
    void buildSolutionPane(QWidget* central, QHBoxLayout* row);
    void connectCommands();
    void buildMenus();
    QAction* addCommand(QMenu* menu, const QString& name, const QString& caption, int number);
    void prepareGrid();
    void showSquare();
    void syncGrid();
    void fitColumns();
    void checkSquare();
    void readGridIntoTable();
    squares::Value cellNumber(int r, int c) const;
    void setCell(int r, int c, squares::Value v);
    void record(int number, const QString& caption);
    void setValueCommand(int number);
    void correct(squares::LineKind kind, int number, const QString& caption);
    void transform(int number);
    void gridMouse(Qt::MouseButton button, int xTwips, int yTwips);
    void cellEntered();
    bool gridKey(QKeyEvent* key);
    void swapLines(bool rows, int a, int b);
    void runTries(bool readBoxes);
    bool yieldNow();
    void drawPicture();
    void slidersChanged();
    std::optional<squares::Value> cornerValue() const;
    void message(const QString& text);

    squares::SquareEngine engine_;
    platform::Pacer pacer_{this};
    platform::BusyGuard guard_;

    platform::Grid* grid_ = nullptr;
    DrawingView* picture_ = nullptr;
    QGroupBox* solution_ = nullptr;
    QRadioButton* normal_ = nullptr;
    QRadioButton* variable_ = nullptr;
    QPushButton* auto_ = nullptr;
    QPushButton* manual_ = nullptr;
    QPushButton* solveAgain_ = nullptr;
    QPushButton* random_ = nullptr;
    QPushButton* set4x4_ = nullptr;
    QLineEdit* sizeBox_ = nullptr;
    QLineEdit* sumBox_ = nullptr;
    QGroupBox* limitFrame_ = nullptr;
    QCheckBox* limit_ = nullptr;
    QGroupBox* cornerFrame_ = nullptr;
    QComboBox* corners_ = nullptr;
    QPushButton* clear_ = nullptr;
    QPushButton* circles_ = nullptr;
    QPushButton* vectors_ = nullptr;
    QPushButton* show_ = nullptr;
    QScrollBar* sliders_[3] = {};
    QLabel* degrees_[3] = {};
    QLabel* parts_[3] = {};
    QLabel* mixed_ = nullptr;
    QLabel* iterations_ = nullptr;
    QMenu* popup_ = nullptr;
    QAction* redo_ = nullptr;
    QMenu* setValueMenu_ = nullptr;
    QMenu* adjustMenu_ = nullptr;
    QAction* setToBase_ = nullptr;
    QAction* setAllRem_ = nullptr;
    QPointer<QWidget> printWindow_;
    QPointer<QWidget> helpWindow_;
    QString pdfOutput_;

    bool gridReady_ = false;
    bool freshCell_ = true;
    bool gridBusy_ = false;
    bool squareShown_ = false;
    bool haveSetup_ = false;
    int markedRow_ = -1;
    int markedCol_ = -1;
    bool trivialMark_ = false;
    int recordNumber_ = 0;
    QString presetTopRow_ = QStringLiteral("30,9,19,95");
    qint64 lastYield_ = 0;
};
