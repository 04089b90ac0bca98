// The query windows' entry: hooks the query window and the result window
// into the main window (its Query command, the filter reset).
#pragma once

namespace catalyx {

class MainForm;

// Sets the main window's query hooks; the windows are made on first use.
void InstallQueryTools(MainForm& main);

} // namespace catalyx
