// A host window with a board of 96 boxes (12 x 8), played by clicking at
// window positions and checked by what the window shows.
#include "controls/cellpane/tests/cellpane_support.h"

#include <QLabel>
#include <QTest>
#include <gtest/gtest.h>
#include <vector>

namespace {

using namespace cellpane_test;
namespace sys = platform::sys;

constexpr int kCols = 12, kRows = 8, kCellW = 40, kCellH = 30;

// The host: a left button marks a cell red with "X" (again: clears it), a right
// button marks it blue with "O". Each cell keeps its index in MaskColor.
struct Board : QWidget {
    std::vector<Cellpane*> cells;
    std::vector<int> played;  // indexes in the order MouseUp reported them
    std::vector<int> clicked; // the same from Click

    Board()
    {
        resize(kCols * kCellW, kRows * kCellH);
        for (int i = 0; i < kCols * kRows; ++i) {
            auto* cell = new Cellpane(this);
            cell->setGeometry((i % kCols) * kCellW, (i / kCols) * kCellH, kCellW, kCellH);
            cell->SetMaskColor(static_cast<platform::Colour>(i));
            cell->SetCaption(QString::number(i));
            cell->SetFontSize(7);
            connect(cell, &Cellpane::MouseUp, this,
                    [this, cell](const BoxMouseEvent& e) { play(*cell, e.button); });
            connect(cell, &Cellpane::Click, this, [this, cell] { clicked.push_back(int(cell->MaskColor())); });
            cells.push_back(cell);
        }
    }

    void play(Cellpane& cell, short button)
    {
        const int index = static_cast<int>(cell.MaskColor());
        played.push_back(index);
        if (button == 1 && cell.Caption() == "X") {
            cell.SetCaption(QString::number(index));
            cell.SetForeColor(sys::ButtonText);
            cell.SetPicBack(sys::ButtonFace);
        } else if (button == 1) {
            cell.SetCaption("X");
            cell.SetForeColor(kWhite);
            cell.SetPicBack(kRed);
        } else if (button == 2) {
            cell.SetCaption("O");
            cell.SetForeColor(kYellow);
            cell.SetPicBack(kBlue);
        }
    }

    static QPoint cellCorner(int index) { return {(index % kCols) * kCellW, (index / kCols) * kCellH}; }

    // Clicks where a user would: at a window position, on whatever is there.
    void clickAt(QPoint p, Qt::MouseButton button)
    {
        QWidget* target = childAt(p);
        ASSERT_NE(target, nullptr);
        QTest::mouseClick(target, button, {}, target->mapFrom(this, p));
    }
};

// A pixel inside a cell, clear of the bevel and the caption.
platform::Colour cellGround(const QImage& img, int index)
{
    const QPoint p = Board::cellCorner(index) + QPoint(4, 5);
    return at(img, p.x(), p.y());
}

TEST(CellpaneBoard, ClicksReachTheHostWithTheCellIndexAndShowItsChanges)
{
    Board board;
    board.show();
    const QPoint centre(kCellW / 2, kCellH / 2);
    const QPoint nearCorner(4, 4);

    struct Move {
        int index;
        QPoint at;
        Qt::MouseButton button;
    };
    const Move moves[] = {
        {0, centre, Qt::LeftButton},      {95, nearCorner, Qt::LeftButton}, {13, centre, Qt::RightButton},
        {47, nearCorner, Qt::LeftButton}, {47, centre, Qt::LeftButton},     {60, centre, Qt::LeftButton},
        {11, nearCorner, Qt::RightButton}, {84, centre, Qt::LeftButton},
    };
    for (const auto& m : moves) {
        // The centre lies on the caption, the corner on the surface.
        const QWidget* hit = board.childAt(Board::cellCorner(m.index) + m.at);
        EXPECT_EQ(hit == board.cells[size_t(m.index)]->captionLabel(), m.at == centre) << m.index;
        board.clickAt(Board::cellCorner(m.index) + m.at, m.button);
    }

    EXPECT_EQ(board.played, (std::vector<int>{0, 95, 13, 47, 47, 60, 11, 84}));
    EXPECT_EQ(board.clicked, board.played);

    const QImage img = shot(board);
    const platform::Colour face = resolved(board, sys::ButtonFace);
    for (int i : {0, 95, 60, 84}) {
        EXPECT_EQ(cellGround(img, i), kRed) << i;
        EXPECT_EQ(board.cells[size_t(i)]->Caption(), "X");
    }
    for (int i : {13, 11}) {
        EXPECT_EQ(cellGround(img, i), kBlue) << i;
        EXPECT_EQ(board.cells[size_t(i)]->Caption(), "O");
    }
    // Clicked twice: back as it was.
    EXPECT_EQ(cellGround(img, 47), face);
    EXPECT_EQ(board.cells[47]->Caption(), "47");
    for (int i : {1, 12, 46, 48, 94})
        EXPECT_EQ(cellGround(img, i), face) << i;

    // Every cell is raised again: the top bevel line shows above each ground.
    for (int i : {0, 13, 47, 95}) {
        const QPoint top = Board::cellCorner(i) + QPoint(kCellW / 2, 0);
        EXPECT_EQ(at(img, top.x(), top.y()), resolved(board, sys::ButtonHighlight)) << i;
    }

    // The new caption is drawn in the host's colour, centred in its cell.
    const QRect caption = board.cells[60]->captionLabel()->geometry().translated(Board::cellCorner(60));
    EXPECT_LE(std::abs(caption.center().x() - (Board::cellCorner(60).x() + kCellW / 2)), 1);
    int light = 0; // antialiased white strokes on the red ground
    for (int x = caption.left(); x <= caption.right(); ++x)
        for (int y = caption.top(); y <= caption.bottom(); ++y)
            light += platform::greenOf(at(img, x, y)) > 100 ? 1 : 0;
    EXPECT_GT(light, 3);
}

TEST(CellpaneBoard, AHeldButtonShowsOnlyThatCellPressed)
{
    Board board;
    board.show();
    Cellpane* cell = board.cells[30];
    QTest::mousePress(cell, Qt::LeftButton, {}, QPoint(4, 4));

    const QImage img = shot(board);
    const QPoint c = Board::cellCorner(30);
    EXPECT_EQ(at(img, c.x() + 20, c.y()), platform::rgb(0, 0, 0));
    EXPECT_EQ(at(img, c.x() + kCellW - 2, c.y() + 10), resolved(board, sys::ButtonFace));
    const QPoint n = Board::cellCorner(31);
    EXPECT_EQ(at(img, n.x() + 20, n.y()), resolved(board, sys::ButtonHighlight));
    EXPECT_TRUE(board.played.empty()); // nothing played until the button goes up

    QTest::mouseRelease(cell, Qt::LeftButton, {}, QPoint(4, 4));
    EXPECT_EQ(board.played, std::vector<int>{30});
    EXPECT_EQ(cellGround(shot(board), 30), kRed);
}

} // namespace
