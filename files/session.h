// One viewer session: the values and lists that the viewer's windows and the
// routines of files/ share (options and filter tabs, the main window's
// listing and filters, the basket, the view window's table grid, the
// overwrite list). The routines of files/ and the viewer's small windows are
// handed one; tests make their own. The main and view windows still reach
// the one defaultSession() gives (ViewerState.h) until they own theirs.
#pragma once

#include "files/ViewerState.h"
#include "files/basket/basket.h"
#include "files/basket/copy.h"
#include "files/tree/file_listing.h"
#include "platform/grid_model.h"

namespace files {

struct Session {
    ViewerState state = defaultViewerState();
    FileListing listing;
    FileBasket basket;
    platform::GridModel tableGrid; // the view window's table grid
    OverwriteList overwrites;
};

} // namespace files
