// The file commands of the crossword window's menu: Load and Save As of a
// puzzle file, Update of the file last loaded or saved, and Copy to Bitmap
// of the grid picture. Each waits while the window is busy; a file that
// cannot be written is left as it was, and the message says why.
#pragma once

#include "platform/window_parts.h"

#include <QString>

class FNDialog;
class QLineEdit;
class QWidget;

namespace platform {
class BusyGuard;
}

namespace crossword {

class Engine;
class PuzzleView;
class SolutionFrame;
class View;

class PuzzleFiles : public platform::WindowPart {
    Q_OBJECT

public:
    // `window` gets the file's name in its title and parents the questions;
    // `files` is the window's file dialog; `view` shows the messages and
    // the bars; a loaded puzzle's size goes into `sizeBox`. Ends with the
    // window's `parts`.
    PuzzleFiles(platform::WindowParts& parts, QWidget* window, Engine& engine, View& view,
                const platform::BusyGuard& busy, FNDialog& files, PuzzleView& puzzle, SolutionFrame& solution,
                QLineEdit* sizeBox);

    void load();
    void saveAs();
    void update();
    void copyToBitmap();

signals:
    // A puzzle was loaded and shown; the window's frames can be used again.
    void loaded();

private:
    // The file dialog set up for one command; empty when cancelled.
    QString askPath(const QString& title, const QString& types, const QString& typesName, const QString& mode);
    QString askPuzzlePath(const QString& title, const QString& mode);
    // The puzzle's bytes written to `path`; false, after saying why, when not.
    bool write(const QString& path);
    void nameFile(const QString& path);

    QWidget* window_;
    Engine& engine_;
    View& view_;
    const platform::BusyGuard& busy_;
    FNDialog& files_;
    PuzzleView& puzzle_;
    SolutionFrame& solution_;
    QLineEdit* sizeBox_;
    QString fileName_;
};

} // namespace crossword
