// The hints window: the words found on the board, one row each with its
// number, letter score and length. A left release on a row lights that
// word's chain on the board with arrows; a right release sorts by the column
// under the pointer (ascending and descending in turn, the toggle kept from
// one opening to the next). Select makes the lit chain the selection and
// hands its word back; Close puts the tiles back and hands back nothing;
// Meaning looks up the current row's word and rebuilds the list.
#pragma once

#include "games/wordtiles/common/Scheme.h"
#include "games/wordtiles/common/WordSearch.h"
#include "games/wordtiles/common/window/SideWindows.h"

#include <QDialog>
#include <QString>
#include <functional>
#include <vector>

class QPushButton;

namespace platform {
class Grid;
}

namespace wordtiles {

class Game;

class HintsWindow : public QDialog {
    Q_OBJECT

public:
    // `refresh` repaints the board after the window changed tile looks.
    HintsWindow(Game& game, std::function<void()> refresh, QWidget* parent = nullptr);

    // Shows the list modally; the chosen word after Select with a lit chain,
    // else an empty text.
    QString run(const std::vector<BoardWord>& list);
    // The scheme's back colour on the window, its grid and buttons; slot 11
    // on the grid lines and the header.
    void paintScheme(const SchemeColours& colours);

    platform::Grid* grid() const { return grid_; }
    QPushButton* closeButton() const { return close_; }
    QPushButton* selectButton() const { return select_; }
    QPushButton* meaningButton() const { return meaning_; }
    const std::vector<int>& shownPath() const { return shownPath_; }

signals:
    // Meaning on a row: the game window looks the word up.
    void meaningWanted(const QString& word);

private:
    void fill();
    void released(Qt::MouseButton button, int xTwips);
    void restoreShown();
    void selectCommand();
    void closeCommand();
    void meaningCommand();

    Game& game_;
    std::function<void()> refresh_;
    std::vector<BoardWord> list_;
    std::vector<int> shownPath_;
    ColumnSorter sorter_;
    QString chosen_;
    SchemeColours colours_ = kBuiltInScheme;
    platform::Grid* grid_ = nullptr;
    QPushButton* close_ = nullptr;
    QPushButton* select_ = nullptr;
    QPushButton* meaning_ = nullptr;
};

} // namespace wordtiles
