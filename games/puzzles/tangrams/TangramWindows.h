// The four windows of the tangram game: the board (TangramBoardWindow), the
// menu of commands with the target preview (TangramMenuWindow), the page of
// all shapes (AllShapes) and the print page (PrintShapes). They turn mouse,
// keys and commands into calls on the board model (TangramBoard) and show its
// pictures.
#pragma once

#include "games/puzzles/tangrams/TangramBoard.h"
#include "platform/files.h"

#include <QDialog>
#include <QImage>
#include <QWidget>

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>

class Cellpane;
class HelpForm;
class QGroupBox;
class QLabel;
class QMenuBar;
class QScrollBar;
class QAction;
class TangramMenuWindow;
class AllShapes;
class PrintShapes;

QImage toQImage(const tangram::ColourImage& image);

// The board picture: shows the board image and, during a drag, the white
// outline that follows the pointer; hands its mouse and keys to the board window.
class BoardView : public QWidget {
    Q_OBJECT
public:
    explicit BoardView(QWidget* parent = nullptr);
    void setPicture(const QImage& image, std::optional<std::array<tangram::Pt, 5>> frame = std::nullopt);
    const QImage& picture() const { return image_; }

signals:
    void pressed(Qt::MouseButton button, QPoint at);
    void moved(QPoint at);
    void released(Qt::MouseButton button, QPoint at);
    void keyPressed(int key, Qt::KeyboardModifiers modifiers);

protected:
    bool event(QEvent* e) override;
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    QImage image_;
};

class TangramBoardWindow : public QWidget { // FormMain
    Q_OBJECT
public:
    explicit TangramBoardWindow(QWidget* parent = nullptr);
    ~TangramBoardWindow() override;

    // Start-up: settings, shapes file, geometry, a tangram at random, the
    // menu window. False when the program cannot go on (the user was told).
    bool load();

    tangram::TangramBoard& model() { return *model_; }
    BoardView* board() const { return board_; }
    QLabel* status() const { return pStandard_; }
    TangramMenuWindow* menu() const { return menuWindow_.get(); }
    const QString& shapesPath() const { return shapesPath_; }
    const QString& appFolder() const { return appFolder_; }
    int selectedPiece() const { return selected_; }
    bool soundOn() const { return soundOn_; }
    void setSoundOn(bool on) { soundOn_ = on; }

    void playsound(const QString& name);
    // Redraws the board picture from the model (the hit-colour surface is
    // drawn from it whenever it is read).
    void drawAllPieces();
    void resetPieces();
    void showSolution();
    // Shows the current target in the menu window and, unless told not to,
    // redraws the board.
    void drawTarget(bool drawBoard = true);
    void turnPiece(int piece);
    // Reads the records of `path`; on a refused file says why and keeps the
    // targets and the file as they were.
    bool readShapesFile(const QString& path);
    void openTangramFile();
    void removeTangram();
    void saveTangramFileAs();
    void appendTangram();
    // Writes "Tangrams.cfg" with the two windows' places; false, told once,
    // when it failed. A damaged file that could not be set aside is left alone.
    bool writeSettings();

protected:
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private:
    void onPressed(Qt::MouseButton button, QPoint at);
    void onMoved(QPoint at);
    void onReleased(Qt::MouseButton button, QPoint at);
    void onKey(int key, Qt::KeyboardModifiers modifiers);
    void afterChange(bool solvedNow);
    void solvedSequence();
    void message(const QString& text, const QString& title = QStringLiteral("Tangrams"));
    bool tellSettingsNotWritten(const platform::WriteResult& written);
    // Why the shapes file named `named` (resolved at `where`) cannot be played; "not found" only when missing.
    static QString shapesFileProblem(const std::optional<std::filesystem::path>& named,
                                     const std::filesystem::path& where);

    std::unique_ptr<tangram::TangramBoard> model_;
    BoardView* board_ = nullptr;
    QLabel* pStandard_ = nullptr;
    std::unique_ptr<TangramMenuWindow> menuWindow_;
    QString appFolder_;
    QString shapesPath_;
    bool soundOn_ = false;
    int selected_ = 0;
    // Drag state: the piece, where the first drag move was, its place before.
    int dragPiece_ = -1;
    bool dragStarted_ = false;
    QPoint downAt_;
    QPoint firstMove_;
    QPoint lastMove_;
    bool closing_ = false;
    bool settingsBlocked_ = false;
    bool settingsToldNotWritten_ = false;
    bool menuShown_ = false;
};

// What a menu button does.
enum class MenuCommand {
    First, Previous, Next, Last, Random, ViewAll,        // select a shape
    RemoveTangram, AppendTangram, Reset, Copy,          // the shape
    NormalPlay, EasyPlay, VeryEasyPlay,                 // play difficulty
    Sound,
};

class TangramMenuWindow : public QWidget { // Form1
    Q_OBJECT
public:
    explicit TangramMenuWindow(TangramBoardWindow* board);
    ~TangramMenuWindow() override;

    Cellpane* button(int index) const { return buttons_[static_cast<std::size_t>(index)]; }
    Cellpane* button(MenuCommand command) const;
    QGroupBox* targetFrame() const { return tarTan_; }
    QLabel* targetPicture() const { return targetTan_; }
    QMenuBar* menuBar() const { return menuBar_; }
    QAction* action(const QString& text) const;
    AllShapes* allShapes() const { return allShapes_.get(); }
    PrintShapes* printShapes() const { return printShapes_.get(); }
    HelpForm* help() const { return help_.get(); }

    void runCommand(MenuCommand command);
    void normalPlay();
    void easyPlay();
    void veryEasyPlay();
    void showTarget(const QImage& image, const QString& caption);
    void exitProgram();
    // Print: the first page, then the print window, modally.
    void printCommand();
    PrintShapes* preparePrint(); // the print window with its first page drawn
    // The all-shapes window drawn from the first shape (View All) or from
    // the page last shown (a right click on the target).
    AllShapes* prepareAllShapes(bool fromStart);
    // A host hook for tests: the about window is shown through this when set.
    void setAboutHook(std::function<void(QDialog&)> hook) { aboutHook_ = std::move(hook); }

protected:
    void closeEvent(QCloseEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void newTangram();
    TangramBoardWindow* board_;
    std::array<Cellpane*, 17> buttons_{};
    QGroupBox* tarTan_ = nullptr;
    QLabel* targetTan_ = nullptr;
    QMenuBar* menuBar_ = nullptr;
    std::unique_ptr<AllShapes> allShapes_;
    std::unique_ptr<PrintShapes> printShapes_;
    std::unique_ptr<HelpForm> help_;
    std::function<void(QDialog&)> aboutHook_;
};

// 64 thumbnails a page; a click plays the shape under it.
class AllShapes : public QDialog {
    Q_OBJECT
public:
    AllShapes(TangramBoardWindow* board, QWidget* owner);
    void setPageFirst(int first); // draws the page
    int pageFirst() const { return pageFirst_; }
    QScrollBar* scrollBar() const { return pageBar_; }
    QLabel* numberLabel() const { return numberLabel_; }
    const QImage& page() const { return page_; }
    // The shape number under a point of the page, 0 for none.
    int numberAt(QPoint at) const;
    void setUpScrollBar();

protected:
    void showEvent(QShowEvent* e) override;
    void paintEvent(QPaintEvent*) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void pick(int n);
    TangramBoardWindow* board_;
    QScrollBar* pageBar_ = nullptr;
    QLabel* numberLabel_ = nullptr;
    QImage page_;
    int pageFirst_ = 0;
};

// 20 shapes a page, as silhouettes or solutions, and the page's print.
class PrintShapes : public QDialog {
    Q_OBJECT
public:
    PrintShapes(TangramBoardWindow* board, QWidget* owner);
    void setPageFirst(int first);
    int pageFirst() const { return pageFirst_; }
    bool solutions() const { return solutions_; }
    void setSolutions(bool on);
    QScrollBar* scrollBar() const { return pageBar_; }
    QMenuBar* menuBar() const { return menuBar_; }
    QAction* action(const QString& text) const;
    const QImage& page() const { return page_; }
    void setUpScrollBar();
    void printPage();
    void setPdfOutputForTests(const QString& path) { pdfForTests_ = path; }

protected:
    void showEvent(QShowEvent* e) override;
    void paintEvent(QPaintEvent*) override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    void draw();
    TangramBoardWindow* board_;
    QScrollBar* pageBar_ = nullptr;
    QMenuBar* menuBar_ = nullptr;
    QImage page_;
    int pageFirst_ = 0;
    bool solutions_ = false;
    QString pdfForTests_;
};
