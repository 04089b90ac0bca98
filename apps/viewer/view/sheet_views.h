// The tree views of the view window and the table grid they open: a
// workbook's sheets, a database's tables (read from a working copy in the
// temporary folder, never from the user's file) and the system information
// tree, all in the tree `dbs`; a sheet or table clicked there fills the
// table grid (the session's, shown in vgrid). A file that cannot be
// read leaves an empty tree or grid and one message, never a half-filled one.
// The window owns it and routes the tree's and the grid's mouse to it.
#pragma once

#include "apps/viewer/view/engine/tables.h"
#include "platform/node_tree.h"
#include "platform/window_parts.h"

#include <QObject>

#include <memory>
#include <string>

namespace viewer {

class ViewWindow;

class SheetViews : public platform::WindowPart {
    Q_OBJECT
public:
    SheetViews(ViewWindow& window, platform::WindowParts& parts);

    void listWorkbookSheets(const std::string& folder, const std::string& name);
    void showDatabaseTree(const std::string& folder, const std::string& name);
    void showSystemInformation();
    void openTreeNode(int node);                 // a click on a node of dbs
    void showTreeNodes();                        // shows infoTree() in dbs
    void gridReleased(Qt::MouseButton button);   // a column of rows 1.. selected: sorts it

    platform::NodeTree& infoTree() { return infoTree_; }
    void setWorkbookSource(std::unique_ptr<SheetSource> s) { sheets_ = std::move(s); }
    void setDatabaseSource(std::unique_ptr<DatabaseSource> s) { database_ = std::move(s); }

private:
    ViewWindow& w_;
    platform::NodeTree infoTree_;
    std::unique_ptr<SheetSource> sheets_;
    std::unique_ptr<DatabaseSource> database_;
    int gridSortState_ = 0;   // 3 ascending next, 4 descending next
};

} // namespace viewer
