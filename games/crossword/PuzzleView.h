// The puzzle as the crossword window shows it: the title line over the grid
// picture, which scrolls inside its pane, the separate overview window that
// shows the whole puzzle small, and the printouts of the same drawing.
// The engine's cell paints come in fast during a run: they gather into one
// redraw at the next turn of the event loop, or the next poll.
#pragma once

#include "platform/window_parts.h"

#include <QPoint>
#include <QString>

#include <utility>

class QLineEdit;
class QScrollBar;
class QWidget;

namespace platform {
class BusyGuard;
class Surface;
} // namespace platform

namespace crossword {

class Engine;
class View;

class PuzzleView : public platform::WindowPart {
public:
    // The pane is built on `central`; the overview window and the print
    // questions belong to `window`; `view` shows the print progress and
    // outcome. Ends with the window's `parts`.
    PuzzleView(platform::WindowParts& parts, QWidget* window, QWidget* central, Engine& engine, View& view,
               const platform::BusyGuard& busy);
    ~PuzzleView() override;

    QWidget* pane() const { return pane_; }
    QLineEdit* titleBox() const { return titleBox_; }
    platform::Surface* gridPicture() const { return gridPicture_; }
    QScrollBar* vScroll() const { return vScroll_; }
    QScrollBar* hScroll() const { return hScroll_; }
    QWidget* overviewWindow() const { return overview_; }

    // Sizes the picture to the grid and sets the scroll bars back; grids of
    // 23 squares and more scroll.
    void layoutGrid();
    // Draws the grid and the overview now, as they are in the engine.
    void redrawNow();
    // One redraw at the next turn of the event loop, however often asked.
    void scheduleRedraw();
    // The redraw asked for, now, if it has not run yet.
    void redrawIfPending();
    void showOverview();

    // Grid cell under a point of the grid picture (pixels); 0 outside.
    std::pair<int, int> cellAt(QPoint pixel) const;
    QPoint cellCentre(int row, int col) const;

    // Printouts go to this PDF file instead of the printer (tests).
    void setPdfOutput(const QString& path) { pdfOutput_ = path; }
    // Asks `question`, then prints the grid, with its letters and the clue
    // form when `withSolution`.
    void askThenPrint(const QString& question, bool withSolution);

private:
    void buildOverview();
    void print(bool withSolution);

    QWidget* window_;
    Engine& engine_;
    View& view_;
    const platform::BusyGuard& busy_;
    bool redrawPending_ = false;
    QString pdfOutput_;

    QWidget* pane_ = nullptr;                      // Picture2
    QLineEdit* titleBox_ = nullptr;                // Text5
    platform::Surface* gridPicture_ = nullptr;     // Picture1
    QScrollBar* vScroll_ = nullptr;
    QScrollBar* hScroll_ = nullptr;
    QWidget* overview_ = nullptr;                  // Form2
    platform::Surface* overviewPicture_ = nullptr; // Picture3
};

} // namespace crossword
