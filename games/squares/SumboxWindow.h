// Sumbox's main window: the square on a flex grid framed by its line totals,
// the Solve, Square, Limit, Corners, Draw and Colors frames, the editing
// pop-up menu with Redo, the drawing surface, and the print and help windows.
// The window turns events into engine calls and mirrors the engine; while the
// grid holds a hand-made square its texts are what the check reads. Its left
// column, its menus and its grid are parts of their own (SumboxParts.h).
#pragma once

#include "games/squares/SquareEngine.h"
#include "games/squares/SumboxParts.h"
#include "platform/grid.h"
#include "platform/pace.h"

#include <QDialog>
#include <QMainWindow>
#include <QPointer>
#include <memory>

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
    char tag() const { return tag_; }
    const std::vector<squares::DrawPoint>& points() const { return points_; }
    bool cellLines() const { return cellLines_; }

    // Circles ('C') or vectors ('V') over the cell lines, drawn by the next show().
    void choose(char tag);
    void toggleCellLines() { cellLines_ = !cellLines_; }
    // The points of `cells` x `cells` columns `cellWidth` twips wide, in
    // (or, on the grey, beside) the colour the sliders mix.
    void setPoints(std::vector<squares::DrawPoint> points, int cells, int cellWidth, const QColor& mixed);
    // Hidden, with no drawing chosen; clear() takes the cell lines off too.
    void forget();
    void clear();

protected:
    void paintEvent(QPaintEvent*) override;
    void mouseReleaseEvent(QMouseEvent*) override;

private:
    SumboxWindow* owner_;
    char tag_ = 0;                  // 'C' circles, 'V' vectors, 0 none
    std::vector<squares::DrawPoint> points_;
    bool cellLines_ = false;
    int cells_ = 0;
    int cellWidth_ = 400;           // twips, the grid's column width
    int penWidth_ = 1;
    QColor fill_ = QColor(0, 0, 0);
    QColor colour_ = QColor(255, 255, 255);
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
    QLineEdit* sizeBox() const { return controls_->sizeBox(); }
    QLineEdit* sumBox() const { return controls_->sumBox(); }
    QRadioButton* normalOption() const { return controls_->normalOption(); }
    QRadioButton* variableOption() const { return controls_->variableOption(); }
    QPushButton* autoButton() const { return controls_->autoButton(); }
    QPushButton* manualButton() const { return controls_->manualButton(); }
    QPushButton* solveAgainButton() const { return controls_->solveAgainButton(); }
    QPushButton* randomButton() const { return controls_->randomButton(); }
    QPushButton* set4x4Button() const { return controls_->set4x4Button(); }
    QCheckBox* limitBox() const { return controls_->limitBox(); }
    QComboBox* cornerList() const { return controls_->cornerList(); }
    QPushButton* circlesButton() const { return controls_->circlesButton(); }
    QPushButton* vectorsButton() const { return controls_->vectorsButton(); }
    QPushButton* clearButton() const { return controls_->clearButton(); }
    QPushButton* showButton() const { return controls_->colours().showButton(); }
    QScrollBar* slider(int k) const { return controls_->colours().slider(k); }
    QLabel* iterationLabel() const { return controls_->iterationLabel(); }
    DrawingView* picture() const { return picture_; }
    QMenu* popupMenu() const { return menus_->popup(); }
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
    void buildSolutionPane(QWidget* central, QHBoxLayout* row);
    void connectCommands();
    // A fresh grid for the engine's size, its marks gone.
    void prepareGrid();
    void checkSquare();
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
    std::optional<squares::Value> cornerValue() const;
    void message(const QString& text);

    squares::SquareEngine engine_;
    platform::Pacer pacer_{this};
    platform::BusyGuard guard_;

    std::unique_ptr<sumbox::ControlColumn> controls_;
    std::unique_ptr<sumbox::SumboxMenus> menus_;
    std::unique_ptr<sumbox::SquareGrid> square_;
    platform::Grid* grid_ = nullptr;
    DrawingView* picture_ = nullptr;
    QGroupBox* solution_ = nullptr;
    QPointer<QWidget> printWindow_;
    QPointer<QWidget> helpWindow_;
    QString pdfOutput_;

    bool gridReady_ = false;
    bool freshCell_ = true;
    bool haveSetup_ = false;
    int markedRow_ = -1;
    int markedCol_ = -1;
    bool trivialMark_ = false;
    QString presetTopRow_ = QStringLiteral("30,9,19,95");
    qint64 lastYield_ = 0;
};
