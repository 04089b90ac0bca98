// What the sudoku engine needs of its window, and nothing more. The window
// implements it; every method has a do-nothing default so tests and the
// benchmark override only what they watch. The engine keeps the state the
// window shows (cells, colours, captions, enabled commands) and the window
// repaints from it whenever processEvents() or waitForNextStep() lets events
// run and after each engine command returns.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace sudoku {

class SudokuView {
public:
    virtual ~SudokuView() = default;

    // Appends one line to the event log in console colour `colour` (0-15).
    virtual void addLogLine(int /*colour*/, std::string_view /*text*/) {}
    // The window's half of ClearLogAndHints: empties the hints list and the log.
    virtual void clearLogAndHints() {}
    // Lets pending window events run (at most a short wait). Returns false
    // when the window is closing: the running command then stops.
    virtual bool processEvents() { return true; }
    // Blocks in a nested event loop until endWait() is called or the window
    // closes. Returns false when the solve must stop (the window is closing).
    // The default, with no window to click Next Step, stops.
    virtual bool waitForNextStep() { return false; }
    // Ends the nested loop of a running waitForNextStep().
    virtual void endWait() {}
    // A message box with an OK button and the program's title.
    virtual void showMessage(std::string_view /*text*/) {}
    // The vertical progress bar: 0 to 81, or -1 to empty it.
    virtual void setProgress(int /*value*/) {}
    // The busy pointer (arrow with hourglass) on or off.
    virtual void setBusy(bool /*busy*/) {}
    // True while the manual-solving tab is the selected tab.
    virtual bool manualTabShowing() const { return false; }
    virtual void showManualChoices() {}
    virtual void saveSettings() {}
    // Locks or unlocks drawing of the puzzle grid frame.
    virtual void freezeGrid(bool /*frozen*/) {}
    // Hides the event log and candidate frames while a puzzle is generated.
    virtual void hideLogFrames() {}
    // The modal "Blanks" dialog, filled with `initial`: the normalised pattern
    // after a valid OK, nothing when it was cancelled or closed.
    virtual std::optional<std::string> askBlankPattern(const std::string& /*initial*/)
    {
        return std::nullopt;
    }
};

} // namespace sudoku
