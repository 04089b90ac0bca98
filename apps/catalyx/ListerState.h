// What the main window and its command sets work on together: the file
// table with its model and view, the profile, the query filter, the one
// guard of long work with its stop request, and where the file dialogs
// start. The window owns it and hands it to each part it builds.
#pragma once

#include "apps/catalyx/engine/FileTable.h"
#include "apps/catalyx/engine/profile.h"
#include "apps/catalyx/engine/summaries.h"
#include "apps/catalyx/engine/add_files.h"
#include "platform/pace.h"

#include <string>

class QWidget;

namespace catalyx {

class FileTableModel;
class FileTableView;

struct ListerState {
    // `window` is the window whose closing ends the pacer's waits.
    explicit ListerState(QWidget* window) : pacer(window) {}

    Profile profile;
    FileTable table;
    QueryFilter filter;
    std::string programFolder; // ends in "/"
    platform::BusyGuard guard;
    platform::Pacer pacer;     // lets events in while long work runs
    bool stopRequested = false;
    bool closing = false;
    int yieldMs = 40;          // how often a long loop lets waiting input run
    std::string lastFilePath;  // the file saved or loaded last
    FileTableModel* model = nullptr;
    FileTableView* tableView = nullptr;
};

} // namespace catalyx
