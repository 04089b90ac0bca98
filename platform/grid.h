// The flex grid's view over a QTableWidget (Grid); its text matrix,
// GridModel, lives in platform/grid_model.h, usable without a window.
//
// The view shows the model and follows it: every change goes through the
// model and then sync(); a click on a cell makes it the model's current cell.
// The fixed rows and columns stay in place, painted as header cells; sorts
// move whole rows below the fixed rows, colours with them. Column alignments
// show as set; while the model merges cells, a marked column's runs of
// equal texts show as one cell.
#pragma once

#include "platform/grid_model.h"

#include <QTableWidget>
#include <utility>

namespace platform {

class Grid : public QTableWidget {
    Q_OBJECT

public:
    explicit Grid(QWidget* parent = nullptr);

    GridModel& model() { return model_; }
    const GridModel& model() const { return model_; }

    // Shows the model: sizes, texts, alignments, merges, colours and the
    // current cell.
    void sync();

    // The cell under a point of the viewport; (-1, -1) outside the cells.
    std::pair<int, int> cellAt(const QPoint& viewportPoint) const;

signals:
    // A mouse button released over the grid: the button and the pointer's
    // x and y in twips from the viewport's corner. A left release on a cell
    // has already made it current.
    void mouseReleased(Qt::MouseButton button, int xTwips, int yTwips);

protected:
    void showEvent(QShowEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void showMerges();
    void applySheet();

    GridModel model_;
    bool syncing_ = false;
    QString sheet_; // the colours' style sheet, set once the grid shows
};

} // namespace platform
