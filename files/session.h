// One viewer session: the values and lists that the viewer's windows and the
// routines of files/ share (options and filter tabs, the main window's
// listing and filters, the basket, the view window's table grid, the
// overwrite list). The viewer's program makes one and hands it to its main
// window, which passes it to the view window, its parts and the routines of
// files/; there is no process-wide one. Tests make their own.
#pragma once

#include "files/ViewerState.h"
#include "files/basket/basket.h"
#include "files/basket/copy.h"
#include "files/tree/file_listing.h"
#include "platform/grid_model.h"

namespace files {

// What the view window's table grid holds, where the viewer tells it apart:
// a database's table opened from its tree, or anything else (a folder's
// files, a sheet, a size table, the font list).
enum class TableGridContent { Other, DatabaseTable };

struct Session {
    // For a program that reads its profile before any window shows: the
    // profile, or the defaults where it cannot be read, give the filter tabs,
    // so the default tabs are not made first (the picture tab's list asks
    // every picture reader what it reads, which loads them all).
    struct TabsFromProfile {};
    Session() = default;
    explicit Session(TabsFromProfile) : state() {}

    ViewerState state = defaultViewerState();
    FileListing listing;
    FileBasket basket;
    platform::GridModel tableGrid; // the view window's table grid
    // Set with the grid's rows: a new grid, or one whose caption tag was
    // emptied or replaced, holds something Other.
    TableGridContent tableGridContent = TableGridContent::Other;
    OverwriteList overwrites;
};

} // namespace files
