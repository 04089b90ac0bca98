// The topic generator's window ("Jestpick"): the five item columns side by
// side, the item files of the current folder, the topic list, the command
// buttons and the stick figure. The columns are the engine's Columns; the
// list boxes mirror them. Items are edited in place through a right-click
// menu and a line edit laid over the entry.
#pragma once

#include "games/words/topic/TopicEngine.h"

#include <QWidget>
#include <array>
#include <functional>
#include <memory>

class Cellpane;
class QAction;
class QComboBox;
class QGroupBox;
class QLineEdit;
class QListWidget;
class QMenu;
class QTimer;

namespace gamewindow {
class HelpPage;
}

// Calls `tick` every `intervalMs` of platform::clock() while running; checks
// on a short timer and whenever a test clock advances.
class ClockTicker : public QObject {
    Q_OBJECT
public:
    ClockTicker(int intervalMs, std::function<void()> tick, QObject* parent);
    void start();
    void stop();
    bool running() const { return running_; }

private:
    void check();
    int interval_;
    std::function<void()> tick_;
    QTimer* poll_;
    qint64 last_ = 0;
    bool running_ = false;
};

// The stick figure: head, body, one line per limb in the pose drawn, one eye.
class FigureFrame : public QWidget {
    Q_OBJECT
public:
    explicit FigureFrame(QWidget* parent);
    // Nothing but head and body.
    void HideFigure() { shown_ = false, update(); }
    void showPose(const topic::Pose& pose) { pose_ = pose, shown_ = true, update(); }
    bool figureShown() const { return shown_; }
    const topic::Pose& pose() const { return pose_; }

signals:
    void clicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    topic::Pose pose_;
    bool shown_ = false;
};

class TopicWindow : public QWidget {
    Q_OBJECT
public:
    explicit TopicWindow(QWidget* parent = nullptr);
    ~TopicWindow() override;

    // --- for tests: the controls as a user meets them ---
    QListWidget* column(int i) const { return lists_[static_cast<std::size_t>(i)]; }
    QGroupBox* columnFrame(int i) const { return frames_[static_cast<std::size_t>(i)]; }
    QComboBox* fileBox() const { return fileBox_; }
    QComboBox* topicList() const { return topicList_; }
    QLineEdit* editor() const { return editor_; }
    Cellpane* saveButton() const { return saveButton_; }
    Cellpane* showTopicButton() const { return showTopicButton_; }
    Cellpane* continuousButton() const { return continuousButton_; }
    Cellpane* printButton() const { return printButton_; }
    Cellpane* clearButton() const { return cellpane2_; }
    Cellpane* exitButton() const { return exitButton_; }
    FigureFrame* figure() const { return figure_; }
    ClockTicker* figureTicker() const { return figureTicker_; }
    ClockTicker* showTicker() const { return showTicker_; }
    const topic::Columns& columns() const { return columns_; }
    const std::string& currentItemFile() const { return currentItemFile_; }
    bool itemsChanged() const { return itemsChanged_; }
    QAction* editAction() const { return editx_; }
    QAction* addAction() const { return addx_; }
    QAction* deleteAction() const { return delx_; }
    QAction* cancelAction() const { return cancelx_; }
    // Runs the item menu; tests answer it in place of the user.
    using MenuRunner = std::function<QAction*(QMenu&, const QPoint&)>;
    void setRunMenu(MenuRunner run) { runMenu_ = std::move(run); }
    // A PDF file that printing writes without asking (tests).
    void setPdfOutputForTests(const QString& path) { pdfForTests_ = path; }

    // Picks item file `name` in the file box, as a click on it does.
    void pickFile(const QString& name);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void buildFileBox();
    void buildCommandFrame();
    void buildItemColumns();
    void buildTopicList();
    void buildItemEditor();
    void buildItemMenu();
    void connectCommands();
    void showFirstTopic();
    void fillFileList();
    bool LoadItemFile(const std::string& name);
    bool SaveItemFile();
    void showColumns();
    void ComposeTopic();
    void StopContinuousShow();
    void toggleContinuous();
    void clearTopics();
    void printTopics();
    void itemMenu(int i, const QPoint& globalPos);
    void BeginAddItem(int i);
    void openEditor(int i, int index);
    void hideEditor();
    void editorChanged(const QString& text);
    void editorStep(int delta);
    bool askToSave(); // false: the user cancelled or the save failed
    void figureTick();
    void message(const QString& text, const QString& title = {});

    topic::Columns columns_;
    std::string currentItemFile_;
    bool itemsChanged_ = false;
    int hoverIndex_ = -1;
    int activeList_ = 0;
    int editIndex_ = -1;
    int editorList_ = -1;
    bool editorMark_ = false;

    std::array<QGroupBox*, 5> frames_{};
    std::array<QListWidget*, 5> lists_{};
    QComboBox* fileBox_ = nullptr;
    QComboBox* topicList_ = nullptr;
    QLineEdit* editor_ = nullptr;
    Cellpane* saveButton_ = nullptr;
    Cellpane* showTopicButton_ = nullptr;
    Cellpane* continuousButton_ = nullptr;
    Cellpane* exitButton_ = nullptr;
    Cellpane* printButton_ = nullptr;
    Cellpane* aboutButton_ = nullptr;
    Cellpane* cellpane1_ = nullptr;
    Cellpane* cellpane2_ = nullptr;
    FigureFrame* figure_ = nullptr;
    ClockTicker* showTicker_ = nullptr;
    ClockTicker* figureTicker_ = nullptr;
    QMenu* popup_ = nullptr;
    QAction* editx_ = nullptr;
    QAction* addx_ = nullptr;
    QAction* delx_ = nullptr;
    QAction* cancelx_ = nullptr;
    std::unique_ptr<gamewindow::HelpPage> help_;
    bool closing_ = false;
    MenuRunner runMenu_;
    QString pdfForTests_;
};
