// The modeless "Find" window (SearForm) of the view window. It searches one
// of three views: the text box from where the last hit ended, the table grid
// cell by cell from the last hit, or the web page. The window chooses the
// target and resets the start before it shows the form; "text not found"
// is told when nothing more is found, and the text search starts over.
#pragma once

#include <QDialog>

class QCheckBox;
class QLineEdit;
class QPushButton;
class QTextBrowser;
class QTextEdit;

namespace platform {
class Grid;
}

namespace viewer {

class FindForm : public QDialog {
    Q_OBJECT
public:
    enum class Target {
        Text,   // the text box
        Grid,   // the table grid (vgrid)
        Page,   // the web page
    };
    FindForm(QWidget* owner, QTextEdit* text, platform::Grid* grid, QTextBrowser* page);
    QLineEdit* searchText = nullptr;         // Text1
    QPushButton* findNextButton = nullptr;   // Command1: "Find next"
    QPushButton* cancelButton = nullptr;     // Command2: "Cancel"
    QCheckBox* wholeWords = nullptr;         // Check1
    QCheckBox* matchCase = nullptr;          // Check2
    Target target = Target::Text;
    long RtbFindStart = 0;
    int gridFindRow = 1, gridFindCol = 0;   // the grid's last hit
    void findNext();

private:
    QTextEdit* text_;
    platform::Grid* grid_;
    QTextBrowser* page_;
};

} // namespace viewer
