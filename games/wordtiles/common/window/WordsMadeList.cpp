/*
 * Mirrors the game's list of made words into a grid and marks the computer's words and the bonus
 * words by colour. sync() compares the length of game_.wordsMade() with shown_ and inserts the
 * difference; restart() sets shown_ to -1, so the next sync() clears the rows first. The game is
 * held by reference and must outlive this object. Sorting touches the grid alone, so a word added
 * later goes to the top whatever the order chosen.
 */
#include "games/wordtiles/common/window/WordsMadeList.h"

#include "games/wordtiles/common/window/SideWindows.h"
#include "platform/grid.h"

#include <QGroupBox>
#include <QPushButton>

namespace wordtiles {

WordsMadeList::WordsMadeList(QWidget* parent, int top, const Game& game) : QObject(parent), game_(game)
{
    frame_ = new QGroupBox(QStringLiteral("Words Made"), parent);
    // The panel ends at y = 380 wherever it starts. With top = 100 it is 280 high: the grid runs
    // from 18 to 246 and the button from 250 to 276.
    frame_->setGeometry(330, top, 186, 380 - top);
    grid_ = new platform::Grid(frame_);
    grid_->setGeometry(4, 18, 178, 380 - top - 52);
    grid_->setToolTip(QStringLiteral("#=word number, S=word score, L=word length"));
    auto& m = grid_->model();
    m.setCols(4);
    const int widths[] = {400, 400, 300, 1350};
    const char* headers[] = {"#", "S", "L", "Word..."};
    for (int c = 0; c < 4; ++c) {
        m.setColWidth(c, widths[c]);
        m.setText(0, c, headers[c]);
        m.setCellFore(0, c, kLightGrey);
    }
    connect(grid_, &platform::Grid::mouseReleased, this, [this](Qt::MouseButton b, int x, int) { released(b, x); });
    meaning_ = new QPushButton(QStringLiteral("Meaning"), frame_);
    meaning_->setGeometry(4, 380 - top - 30, 178, 26);
    meaning_->setToolTip(QStringLiteral("Get meaning of the word selected"));
}

QString WordsMadeList::selectedWord() const
{
    const auto& m = grid_->model();
    return m.row() >= 1 ? m.text(m.row(), 3) : QString();
}

void WordsMadeList::paintScheme(const SchemeColours& scheme)
{
    auto look = grid_->model().look();
    look.backColour = scheme[0];
    look.gridColour = scheme[11];
    look.fixedBackColour = scheme[11];
    look.fixedForeColour = kLightGrey;
    grid_->model().setLook(look);
    grid_->sync();
}

void WordsMadeList::sync()
{
    auto& m = grid_->model();
    const int count = static_cast<int>(game_.wordsMade().size());
    // Only the length is compared. A new game whose list has reached the old length would pass as
    // unchanged, hence the -1 from restart().
    if (count == shown_)
        return;
    if (count < shown_ || shown_ < 0) {
        m.setRows(1);
        shown_ = 0;
    }
    // New words go in directly under the header, newest first.
    for (int i = count - shown_ - 1; i >= 0; --i) {
        // Index 0 is the newest word, so the loop runs down to it. With 2 rows shown and 5 words
        // made, i goes 2, 1, 0 and word 0 ends up in row 1.
        const WordsMadeRow& row = game_.wordsMade()[static_cast<std::size_t>(i)];
        m.insertRow(1);
        m.setText(1, 0, QStringLiteral(" %1").arg(row.number));
        m.setText(1, 1, QString::number(row.score));
        m.setText(1, 2, QString::number(row.word.size()));
        m.setText(1, 3, QString::fromStdString(row.word));
        if (row.computer) {
            m.setCellBack(1, 3, kNearBlack);
            m.setCellFore(1, 3, kLightGrey);
        } else if (row.bonusKind == kDouble || row.bonusKind == kTriple || row.bonusKind == kQuadruple) {
            m.setCellBack(1, 0, row.bonusKind == kDouble ? kDoubleColour
                                : row.bonusKind == kTriple ? kTripleColour
                                                           : kQuadrupleColour);
        }
        m.setCurrent(1, row.computer ? 3 : 0);
    }
    shown_ = count;
    grid_->sync();
}

void WordsMadeList::released(Qt::MouseButton button, int xTwips)
{
    if (button == Qt::RightButton)
        sorter_.sort(*grid_, xTwips);
}

} // namespace wordtiles
