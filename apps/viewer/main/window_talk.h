// How the main window speaks to the user: messages and questions (each text
// also kept, in order, for the log), popup menus and modal windows, and the
// two panels of its status bar. Menus and modal windows go through two
// hooks, so tests choose the item or close the window without a nested loop.
#pragma once

#include <functional>
#include <string>
#include <vector>

class QDialog;
class QLabel;
class QMenu;
class QStatusBar;
class QWidget;

namespace viewer {

// The title of the main window's messages.
inline const char* const kTitle = "Lookwise";

class WindowTalk {
public:
    // The status bar is made on `window`; it places it itself.
    explicit WindowTalk(QWidget* window);

    // A menu runner shows the menu and returns once it closed (default:
    // QMenu::exec at the pointer); a modal runner shows the window modally
    // (default: exec). An empty function restores the default.
    static void setMenuRunner(std::function<void(QMenu*)> run);
    static void setModalRunner(std::function<void(QDialog*)> run);

    void runMenu(QMenu* menu);
    void runModal(QDialog* dialog);
    // An empty title is the program's.
    void tell(const std::string& text, const std::string& title = {});
    bool askYes(const std::string& text, const std::string& title);
    const std::vector<std::string>& messages() const { return messages_; }

    QStatusBar* statusBar() const { return bar_; } // FileNow
    // Panel 1 the path, panel 2 the size of the file under the pointer.
    QLabel* panel(int number) const;
    std::string status(int panel) const;
    void setStatus(int panel, const std::string& text);

private:
    QStatusBar* bar_;
    QLabel* pathPanel_;
    QLabel* sizePanel_;
    std::vector<std::string> messages_;
};

} // namespace viewer
