// What the sudoku window's parts share: the engine, the guard held while a
// command runs engine work, the pacer of the window's short waits, the
// program folder, the tab that shows and the window that parents every
// dialog. The window owns one and hands it to each part; no part keeps
// another copy of this state.
#pragma once

#include "games/sudoku/engine/SudokuEngine.h"
#include "platform/pace.h"

#include <functional>
#include <string>

class QWidget;

// The tabs of the strip, numbered as the strip numbers them.
enum class SudokuTab { AutoSolve = 1, Create = 2, ManualSolve = 3 };

class SudokuSession {
public:
    SudokuSession(sudoku::SudokuEngine& engine, QWidget& window);

    sudoku::SudokuEngine& engine() const { return engine_; }
    // The parent of every dialog and message box.
    QWidget& window() const { return window_; }
    platform::BusyGuard& guard() { return guard_; }
    platform::Pacer& pacer() { return pacer_; }

    // The program folder with a trailing '/'.
    const std::string& appFolder() const { return appFolder_; }
    void setAppFolder(std::string folder) { appFolder_ = std::move(folder); }

    SudokuTab shownTab() const { return shownTab_; }
    void setShownTab(SudokuTab tab) { shownTab_ = tab; }

    // Messages the engine has shown, so a command can tell whether it explained itself.
    int engineMessages() const { return engineMessages_; }
    void countEngineMessage() { ++engineMessages_; }

    bool closing() const { return closing_; }
    void setClosing() { closing_ = true; }

    // True while window work, engine work or closing forbids changing the grid.
    bool busyNow() const { return guard_.busy() || engine_.busy() || closing_; }

    // Brings every control in line with the engine's state (the window's sync).
    void setRefresh(std::function<void()> refresh) { refresh_ = std::move(refresh); }
    void refresh() const
    {
        if (refresh_) refresh_();
    }
    // Lets pending paints and clicks run before a pop-up or message.
    void letPaint();
    // A message box with an OK button over the window.
    void tell(const std::string& text) const;
    // The busy pointer on or off.
    static void showBusyPointer(bool busy);

private:
    sudoku::SudokuEngine& engine_;
    QWidget& window_;
    platform::BusyGuard guard_;
    platform::Pacer pacer_;
    std::string appFolder_;
    SudokuTab shownTab_ = SudokuTab::AutoSolve;
    bool closing_ = false;
    int engineMessages_ = 0;
    std::function<void()> refresh_;
};
