// The Words Made panel of the letter-tile window: the grid of the words
// made so far, newest first under its header, and the Meaning button. A
// right click sorts by the column clicked, ascending and descending in turn.
#pragma once

#include "games/wordtiles/common/Game.h"
#include "games/wordtiles/common/Scheme.h"
#include "games/wordtiles/common/window/SideWindows.h"

#include <QObject>
#include <QString>

class QGroupBox;
class QPushButton;
class QWidget;

namespace platform {
class Grid;
}

namespace wordtiles {

class WordsMadeList : public QObject {
public:
    // The panel is made on `parent` from `top` (pixels) down to the buttons.
    WordsMadeList(QWidget* parent, int top, const Game& game);

    QGroupBox* frame() const { return frame_; }
    platform::Grid* grid() const { return grid_; }
    QPushButton* meaningButton() const { return meaning_; }
    // The word of the row selected; empty on the header.
    QString selectedWord() const;

    void paintScheme(const SchemeColours& scheme);
    // Adds the words made since the last call; a new game starts the list anew.
    void sync();
    void restart() { shown_ = -1; }

private:
    void released(Qt::MouseButton button, int xTwips);

    const Game& game_;
    QGroupBox* frame_ = nullptr;
    platform::Grid* grid_ = nullptr;
    QPushButton* meaning_ = nullptr;
    int shown_ = 0;               // rows shown; -1: clear them at the next sync
    ColumnSorter sorter_;
};

} // namespace wordtiles
