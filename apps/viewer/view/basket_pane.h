// The file basket of the view window: its grid (FileBasket) and button
// (FileBasketctrl), the basket menu with its copy, zip, timestamp and save
// commands, drops from the file tree, the folder tree and the basket itself,
// and drags out of the basket. The rows live in the session's basket; the
// grid only shows them (refresh()). The menu's scope is the whole basket
// (from the button) or one row (from a row), and every command acts on that
// scope only. The window owns it and builds the widgets it drives
// (ViewWidgets). It keeps the marker key that scrambles basket files.
#pragma once

#include "apps/viewer/view/drag_source.h"
#include "platform/window_parts.h"

#include <QObject>
#include <QPoint>
#include <QString>

#include <array>
#include <optional>
#include <string>
#include <utility>

class QAction;
class QMenu;
class QToolButton;
class QWidget;

namespace files {
struct Session;
}
namespace platform {
class Grid;
}

namespace viewer {

class MainWindowServices;
class ViewWindow;
struct ViewWidgets;

// The basket menu's items and separators, in menu order; the range commands
// (copy, zip and timestamp to the default or a chosen target) come last.
enum class BasketItem {
    ShowHide, Clear, DeleteRow, CopyLine, CopyMenu, ZipMenu, StampLine, StampMenu, SaveLine, SaveMenu,
    ThumbnailLine, Thumbnails, Properties, CancelLine, Cancel, SaveToDefault, SaveToChosen,
    CopyToDefault, CopyToChosen, ZipToDefault, ZipToChosen, StampToDefault, StampToChosen,
};
inline constexpr int kBasketItems = static_cast<int>(BasketItem::StampToChosen) + 1;

// Which rows the basket menu's commands act on.
struct BasketScope {
    bool wholeBasket = false;   // opened from the basket button
    int row = 0;                // opened from this row; 0 before the menu was opened
};

class BasketPane : public platform::WindowPart {
    Q_OBJECT
public:
    BasketPane(ViewWindow& window, const ViewWidgets& widgets, MainWindowServices& main, platform::WindowParts& parts);
    ~BasketPane() override;

    void refresh();                                   // shows the session's basket in the grid
    // The Size column takes what its widest text needs and the File column
    // the rest of the grid's width, so a path is cut only when the window
    // is too narrow for it.
    void fitColumns();
    void buttonReleased(Qt::MouseButton button);      // FileBasketctrl MouseUp
    void rowMenu(int row);                            // right MouseUp on a row
    void headerClicked(int col);                      // left MouseUp on the header row
    void dropOnBasket(DragSource source, int mouseRow);   // mouseRow -1: at the end
    void dropOnButton(DragSource source);
    QMenu* menu() const { return menu_; }
    QAction* item(BasketItem which) const { return items_[static_cast<std::size_t>(which)]; }
    // An item by its object name (the separators and submenus by the names
    // they were known by), or nullptr.
    QAction* action(const QString& name) const;
    BasketScope scope() const { return scope_; }
    platform::Grid* grid() const;
    QToolButton* button() const;

    // The scramble key of basket files (the marker key setting).
    void setMarkerKey(const std::string& key) { markerKey_ = key; }
    const std::string& markerKey() const { return markerKey_; }

    // The folder the menu's "Default" copy and timestamped copy go to next.
    void setCopyTargets(const std::string& folder) { copyTo_ = stampTo_ = folder; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void mouseMoved(int row);
    void released(Qt::MouseButton button, int xTwips, int yTwips);
    void rangeCommand(BasketItem command);
    void clear();
    void deleteRow();
    void showHide();
    void properties();
    void saveDefault();
    void saveSelected();
    void prepareSaveDefault();
    std::pair<int, int> scopeRows() const;
    void startDrag(QWidget* from, bool wholeBasket);
    bool popupsAllowed() const;

    ViewWindow& w_;
    files::Session& session_;
    const ViewWidgets& ui_;
    std::string markerKey_;
    MainWindowServices& main_;
    QMenu* menu_ = nullptr;
    std::array<QAction*, kBasketItems> items_{};
    BasketScope scope_;
    // The menu's "Default" targets: none until first set.
    std::optional<std::string> copyTo_, stampTo_, zipTo_;
    std::string basketSaveCaption_ = "Default";   // the default basket file, as defaultBasketCaption keeps it
    int sortMemo_ = 0;
    QPoint pressAt_;
};

} // namespace viewer
