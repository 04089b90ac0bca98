// The lister's menus: the menu bar (Program, Tree, Table), the column
// header's menu, the table's row menu and the xfer menu over rows of
// another table. Each command runs the part it belongs to through the
// window; the menus and their actions are the window's children, so the
// window finds an action by its name. The help window the Program menu
// opens is kept here, made the first time it is wanted.
#pragma once

#include <QString>

#include <functional>

class HelpForm;
class QAction;
class QMenu;
class QPoint;

namespace catalyx {

class FileTable;
class MainForm;
struct ListerState;

class ListerMenus {
public:
    ListerMenus(MainForm& window, ListerState& state) : w_(window), s_(state) {}
    ~ListerMenus();   // the help window goes with the menus
    ListerMenus(const ListerMenus&) = delete;
    ListerMenus& operator=(const ListerMenus&) = delete;

    void build();

    QMenu* headerMenu() const { return headerMenu_; }
    QMenu* rowMenu() const { return rowMenu_; }
    QMenu* xferMenu() const { return xferMenu_; }
    // The xfer menu over rows of another table (the result window's).
    void showXferMenu(const FileTable& from, const QPoint& at);
    // Hides the help window when it is up.
    void hideHelp();

private:
    void buildProgramMenu();
    void buildTreeMenu();
    void buildTableMenu();
    void buildHeaderMenu();
    void buildRowMenus();
    QAction* addCommand(QMenu* menu, const QString& caption, const char* name, const std::function<void()>& run);

    MainForm& w_;
    ListerState& s_;
    QMenu* headerMenu_ = nullptr;
    QMenu* rowMenu_ = nullptr;
    QMenu* xferMenu_ = nullptr;
    const FileTable* xferSource_ = nullptr;
    HelpForm* help_ = nullptr;
};

} // namespace catalyx
