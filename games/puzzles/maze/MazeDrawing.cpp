/*
 * Paints the maze into the view's picture, working in twips and turning them into pixels at the
 * last moment. Cell size and margin fix where each wall or filled cell lands, and the model
 * supplies the grid size, entrance, exit and open sides. The view must be set before anything is
 * drawn or fitted, and the model's plain text must be rendered before the entrance, exit or open
 * sides are used.
 */
#include "games/puzzles/maze/MazeDrawing.h"

#include "games/puzzles/maze/MazeWindow.h"
#include "platform/qt_text.h"
#include "platform/text.h"
#include "platform/units.h"

#include <QPainter>

#include <algorithm>

namespace {

double pixelsOf(int twips) { return platform::twipsToPixels(twips); }

} // namespace

void MazeDrawing::setColours(platform::Colour back, platform::Colour grid, platform::Colour player)
{
    back_ = back;
    grid_ = grid;
    player_ = player;
}

void MazeDrawing::useStandardCells()
{
    cellW_ = cellH_ = 300;
    inset_ = 60;
}

void MazeDrawing::fitCellsTo(int outerWidth, int outerHeight)
{
    // Three margins are taken off before dividing. At 15 twips a pixel, a width of 400 pixels is
    // 6000 twips; less 300 and shared by 20 columns, that is 285 a cell with an inset of 57.
    cellW_ = std::max(60, static_cast<int>(platform::roundHalfEven((platform::pixelsToTwips(outerWidth) - 3 * kMargin) / model_.cols())));
    cellH_ = std::max(60, static_cast<int>(platform::roundHalfEven((platform::pixelsToTwips(outerHeight) - 3 * kMargin) / model_.rows())));
    inset_ = static_cast<int>(platform::roundHalfEven(cellW_ / 5.0));
}

void MazeDrawing::clear()
{
    view_->picture().fill(platform::toQColor(back_));
    view_->update();
}

void MazeDrawing::drawWall(int row, int col, int code)
{
    QPainter p(&view_->picture());
    // Square caps lengthen a line by half the pen width at both ends, so walls that meet at a
    // corner leave no notch.
    p.setPen(QPen(platform::toQColor(grid_), 4, Qt::SolidLine, Qt::SquareCap));
    const double xa = pixelsOf(x0(col)), ya = pixelsOf(y0(row)), xb = pixelsOf(x0(col) + cellW_), yb = pixelsOf(y0(row) + cellH_);
    if (code == 1 || code == 3) p.drawLine(QPointF(xa, ya), QPointF(xa, yb));
    if (code == 2 || code == 3) p.drawLine(QPointF(xa, yb), QPointF(xb, yb));
    if (code == 4) p.drawLine(QPointF(xb, ya), QPointF(xb, yb));
    if (code == 9) p.drawLine(QPointF(xa, ya), QPointF(xb, ya));
    view_->update();
}

void MazeDrawing::fillCell(int row, int col, platform::Colour colour)
{
    QPainter p(&view_->picture());
    const QRectF r(QPointF(pixelsOf(x0(col) + inset_), pixelsOf(y0(row) + inset_)),
                   QPointF(pixelsOf(x0(col) + cellW_ - inset_), pixelsOf(y0(row) + cellH_ - inset_)));
    p.fillRect(r, platform::toQColor(colour));
    view_->update();
}

void MazeDrawing::drawFromText(const std::vector<std::string>& lines, bool paintEnds)
{
    if (lines.size() < 2)
        return;
    const int cols = model_.cols(), rows = model_.rows();
    for (int n = 1; n <= cols; ++n)
        if (maze::charAt(lines[1], 3 * n - 1) != ' ')
            drawWall(1, n, 9);
    for (int r = 1; r <= rows; ++r) {
        const std::size_t k = static_cast<std::size_t>(2 * r);
        if (k + 1 >= lines.size())
            break;
        // The extra column picks up the closing 'I' as a left wall. With 10 columns it is at
        // position 31, and the bottom mark beyond the line's end reads as a blank.
        for (int n = 1; n <= cols + 1; ++n) {
            const int p = 3 * n - 2;
            const bool a = maze::charAt(lines[k], p) == 'I';
            const bool b = maze::charAt(lines[k + 1], p + 1) == '-';
            if (a || b)
                drawWall(r, n, a && b ? 3 : a ? 1 : 2);
        }
    }
    if (paintEnds) {
        fillCell(rows, model_.exitCol(), player_);
        fillCell(1, model_.entryCol(), player_);
    }
}

void MazeDrawing::drawOuterWalls()
{
    for (int c = 1; c <= model_.cols(); ++c) {
        if (c != model_.entryCol()) drawWall(1, c, 9);
        // The bottom border is drawn as the top side of the row below the last one.
        if (c != model_.exitCol()) drawWall(model_.rows() + 1, c, 9);
    }
    for (int r = 1; r <= model_.rows(); ++r) {
        drawWall(r, model_.cols() + 1, 1);
        drawWall(r, 1, 1);
    }
    fillCell(model_.rows(), model_.exitCol(), player_);
    fillCell(1, model_.entryCol(), player_);
}

void MazeDrawing::showCellWalls(int row, int col)
{
    // The string lists the open sides, so a wall is drawn for each letter that is absent.
    const std::string& s = model_.openSides(row, col);
    if (s.find('L') == std::string::npos) drawWall(row, col, 1);
    if (s.find('R') == std::string::npos) drawWall(row, col, 4);
    if (s.find('T') == std::string::npos) drawWall(row, col, 9);
    if (s.find('B') == std::string::npos) drawWall(row, col, 2);
}

void MazeDrawing::fitView()
{
    // Uses the same three margins as fitCellsTo, so the two agree: 20 standard cells give 6300
    // twips, or 420 pixels.
    const QSize size(qRound(pixelsOf(cellW_ * model_.cols() + 3 * kMargin)), qRound(pixelsOf(cellH_ * model_.rows() + 3 * kMargin)));
    view_->resize(size);
    view_->resizePicture(size);
}

