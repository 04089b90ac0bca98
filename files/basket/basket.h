// The file basket: the list of collected files, kept in the view window's
// basket grid. Four columns: 0 the path on disk (the copy source; for an
// archive entry its extracted copy), 1 the name as given, 2 the path the user
// sees, 3 the size in bytes. Row 0 is the header; rows 1.. hold one file each
// and no path twice. New rows go where the last drop on the grid was, or at
// the end (while the basket holds exactly one file, a file added without a
// drop row goes above it). Paths use "/".
#pragma once

#include "files/tree/file_nodes.h"
#include "files/tree/main_window_port.h"
#include "files/view_window.h"
#include "platform/grid_model.h"

#include <functional>
#include <string>

namespace files {

struct FileBasket {
    platform::GridModel grid;
    // Shows the basket button's "holds files" picture (the view window's).
    std::function<void()> showFilledButton;
    bool filledButtonShown = false;

    int fileCount() const { return grid.rows() - 1; }
};

// Empties the basket and sets its layout; clears status panels 2 and 1.
void InitBasketGrid(FileBasket& b, ViewWindowPort& v);
// Adds to the session's basket, at its state's drop row, a file on disk
// (a listed or basket file) or an extracted archive entry (locator
// "|archive|entry"); a node of no file of its own adds nothing. `confirm`
// tells the user when the grid is hidden. False when no row was added.
enum class Confirm { No, WhenHidden };
bool AddFileToBasket(Session& s, ViewWindowPort& v, MainWindowPort& w, const std::string& folder,
                     const std::string& name, NodeKind kind, const std::string& locator, Confirm confirm);
// True when a row holds this path, or a path naming the same existing file.
bool BasketHoldsPath(const FileBasket& b, const std::string& path);
void AddFolderToBasket(Session& s, ViewWindowPort& v, MainWindowPort& w, const std::string& folder);
// Adds the files under the file tree's root or a group node under it.
void AddNodeToBasket(Session& s, ViewWindowPort& v, MainWindowPort& w, int node);

} // namespace files
