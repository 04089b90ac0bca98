// The modeless "Find" window (SearForm) of the view window. It searches one
// of three views: the text box from where the last hit ended, the table grid
// cell by cell from the last hit, or the web page. The window chooses the
// target and resets the start before it shows the form; "text not found"
// is told when nothing more is found, and the text search starts over.
#pragma once

#include <QDialog>

#include <utility>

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

    // Aims the next search at `target`, the grid's from its first cell below
    // the header; `textFromStart` makes the text's start from its top too.
    void aim(Target target, bool textFromStart);
    void findNext();

    Target target() const { return target_; }
    long textFindStart() const { return textFindStart_; }      // where the text's next search starts
    std::pair<int, int> gridHit() const { return {gridRow_, gridCol_}; }   // the grid's last hit

    QLineEdit* searchBox() const { return searchText_; }
    QPushButton* findNextButton() const { return findNext_; }
    QPushButton* cancelButton() const { return cancel_; }

private:
    QLineEdit* searchText_;     // Text1
    QPushButton* findNext_;     // Command1: "Find next"
    QPushButton* cancel_;       // Command2: "Cancel"
    QCheckBox* wholeWords_;     // Check1
    QCheckBox* matchCase_;      // Check2
    Target target_ = Target::Text;
    long textFindStart_ = 0;    // RtbFindStart
    int gridRow_ = 1, gridCol_ = 0;
    QTextEdit* text_;
    platform::Grid* grid_;
    QTextBrowser* page_;
};

} // namespace viewer
