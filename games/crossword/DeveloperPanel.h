// The developer frames beside the crossword window: the engine's working
// lists in eight lists and the tools that run one step of a layout or a
// fill on their own. Built the first time it is wanted (shown, filled or
// logged to), not at start, where it is hidden; its tools wait while the
// window is busy. It changes the grid only through the engine, and says so
// with gridChanged(). The developer key shows it, widening the window, once
// the developer code (from the program's settings) is typed.
#pragma once

#include "platform/window_parts.h"

#include <QString>

#include <array>

class QLineEdit;
class QListWidget;
class QPushButton;
class QWidget;

namespace platform {
class BusyGuard;
}

namespace crossword {

class Engine;
class View;

class DeveloperPanel : public platform::WindowPart {
    Q_OBJECT

public:
    // `parent`: the window's central widget; `view` shows the tools'
    // messages; `programName` names the settings and the code question.
    // Ends with the window's `parts`.
    DeveloperPanel(platform::WindowParts& parts, QWidget* parent, Engine& engine, View& view,
                   const platform::BusyGuard& busy, const QString& programName);

    bool built() const { return panel_ != nullptr; }
    QWidget* panel();
    QListWidget* list(int index);
    QPushButton* fillCellButton();
    QLineEdit* fillCellText();

    // Fills the lists from the engine's working lists.
    void refresh();
    // Whether the lists are shown, so worth refreshing while work runs.
    bool shown() const;
    // Enables or disables the frames, now or when they are built.
    void setFramesEnabled(bool on);
    // The developer key: in developer mode it hides the frames and narrows
    // the window; otherwise it asks for the code, and the right code shows
    // them filled and turns developer mode on.
    void developerKey();

signals:
    void gridChanged();

private:
    void build();

    QWidget* parent_;
    Engine& engine_;
    View& view_;
    const platform::BusyGuard& busy_;
    QString programName_;
    QString code_;
    bool framesOn_ = true;
    QWidget* panel_ = nullptr;
    QPushButton* fillCell_ = nullptr;
    QLineEdit* fillText_ = nullptr;
    std::array<QListWidget*, 10> lists_{};
};

} // namespace crossword
