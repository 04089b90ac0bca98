// The query windows' entry: hooks the query window and the result window
// into the main window (its Query command, the filter reset). The windows
// are made on first use and kept for the run.
#pragma once

#include <QObject>

namespace catalyx {

class MainForm;
class FindForm;
class FindOutForm;

// Sets the main window's query hooks.
void InstallQueryTools(MainForm& main);

// The query windows of one main window, a child object of it.
class QueryTools : public QObject {
    Q_OBJECT
public:
    explicit QueryTools(MainForm& main);
    FindForm& findForm();
    FindOutForm& resultWindow();

private:
    MainForm& main_;
    FindForm* find_ = nullptr;
    FindOutForm* result_ = nullptr;
};

// The main window's query windows (made on the first call).
QueryTools& queryTools(MainForm& main);

} // namespace catalyx
