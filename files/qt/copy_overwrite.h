// The "OverWrite Existing Files" window over the engine's overwrite list:
// a click in the OverWrite? column flips a pair, "Flip all YES/NO", the copy
// of the marked pairs (overwriting, or beside the old file under the next
// version name when the box is ticked), Cancel and Options. A copy that
// copied something hides the window (it keeps its list and its box); Cancel
// and the close box unload it.
#pragma once

#include <QDialog>
#include <functional>

class QCheckBox;
class QPushButton;
class QFrame;

namespace platform {
class Grid;
}

namespace files {

struct OverwriteList;

class CopyOverwrite : public QDialog {
public:
    CopyOverwrite(OverwriteList& list, QWidget* parent, std::function<void()> showOptions = {});

    // Shows the list as the engine holds it.
    void refresh();

    platform::Grid* grid() const { return grid_; }
    QPushButton* flipButton() const { return flip_; }
    QPushButton* copyButton() const { return copy_; }
    QCheckBox* nextVersionBox() const { return check_; }
    QPushButton* cancelButton() const { return cancel_; }
    QPushButton* optionsButton() const { return options_; }

private:
    void gridReleased(Qt::MouseButton button);
    void copyMarked();

    OverwriteList& list_;
    platform::Grid* grid_;
    QFrame* frame_;
    QPushButton* flip_;
    QPushButton* copy_;
    QCheckBox* check_;
    QPushButton* cancel_;
    QPushButton* options_;
    std::function<void()> showOptions_;
};

// Makes the copy routines show the window over `list` modally (one window,
// kept while hidden) with `parent` as its owner.
void installOverwriteWindow(OverwriteList& list, QWidget* parent, std::function<void()> showOptions = {});

} // namespace files
