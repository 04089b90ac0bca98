// The tree views of the view window and the table grid they open: a
// workbook's sheets, a database's tables (read from a working copy in the
// temporary folder, never from the user's file) and the system information
// tree, all in the tree `dbs`; a sheet or table clicked there fills the
// table grid (the session's, shown in vgrid). A file that cannot be
// read leaves an empty tree or grid and one message, never a half-filled one.
// The window owns it and hands it the shared widgets (ViewWidgets); it
// takes the tree's and the grid's mouse itself.
#pragma once

#include "apps/viewer/view/engine/tables.h"
#include "files/session.h"
#include "platform/node_tree.h"
#include "platform/window_parts.h"

#include <QObject>

#include <memory>
#include <string>

class QTreeWidget;

namespace platform {
class Grid;
}

namespace viewer {

class ViewWindow;
struct ViewWidgets;

class SheetViews : public platform::WindowPart {
    Q_OBJECT
public:
    SheetViews(ViewWindow& window, const ViewWidgets& widgets, platform::WindowParts& parts);

    void listWorkbookSheets(const std::string& folder, const std::string& name);
    void showDatabaseTree(const std::string& folder, const std::string& name);
    void showSystemInformation();
    void openTreeNode(int node);                 // a click on a node of dbs
    void showTreeNodes();                        // shows infoTree() in dbs
    void gridReleased(Qt::MouseButton button);   // a column of rows 1.. selected: sorts it

    platform::NodeTree& infoTree() { return infoTree_; }
    // Shows the session's table grid in the table grid.
    void syncTable();
    platform::Grid* tableGrid() const;
    QTreeWidget* tree() const;
    void setWorkbookSource(std::unique_ptr<SheetSource> s) { sheets_ = std::move(s); }
    void setDatabaseSource(std::unique_ptr<DatabaseSource> s) { database_ = std::move(s); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    ViewWindow& w_;
    files::Session& session_;
    const ViewWidgets& ui_;
    // What the table grid held when it was last given the session's (syncTable).
    files::TableGridContent shownContent_ = files::TableGridContent::Other;
    platform::NodeTree infoTree_;
    std::unique_ptr<SheetSource> sheets_;
    std::unique_ptr<DatabaseSource> database_;
    int gridSortState_ = 0;   // 3 ascending next, 4 descending next
};

} // namespace viewer
