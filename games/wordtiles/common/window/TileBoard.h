// The board of the letter-tile window: the box-button tiles, the drop row
// with its column marks, and the strip of stand-in tiles a column's fall is
// shown with. It paints the game's board state in the scheme's colours and
// runs falls and drops through the window's pacer: each 2-twip step waits
// DropDelay x kStepMicrosPerDelay microseconds, none at 0. The tiles are
// made the first time one is wanted, in the colours of the scheme then in use.
#pragma once

#include "games/wordtiles/common/Game.h"
#include "games/wordtiles/common/Scheme.h"
#include "platform/colour.h"
#include "platform/pace.h"

#include <QObject>
#include <array>
#include <functional>

class Cellpane;
class QFrame;
class QWidget;
struct BoxMouseEvent;

namespace wordtiles {

// Each 2-twip step of a fall or drop waits this many microseconds per unit
// of DropDelay: the default 250 gives half a millisecond a step, a tile's
// fall of 575 twips about 0.15 s.
constexpr int kStepMicrosPerDelay = 2;

class TileBoard : public QObject {
public:
    struct Clicks {
        std::function<void(int tile, const BoxMouseEvent&)> tileReleased;
        std::function<void(int tile)> tileMoved;
        std::function<void(int column)> dropClicked;
    };
    // The board widget is made on `parent`; `busy` tells a drop that moves
    // from one that only stands.
    TileBoard(QWidget* parent, const Game& game, const SchemeColours& scheme, platform::Pacer& pacer,
              const platform::BusyGuard& busy, Clicks clicks);

    QWidget* widget() const { return board_; }
    Cellpane* tile(int t);
    Cellpane* dropTile(int k);
    bool tilesMade() const { return tiles_[1] != nullptr; }
    // The colour a tile's face shows for its state.
    platform::Colour faceColour(int t) const;

    // The scheme's colours on the lines and, once made, the tiles.
    void paintScheme();
    // Shows every tile and drop tile as the game holds them.
    void refresh();
    void columnFall(int column, int from, int count);
    void dropMove(int dropTile, int column, int place);
    void markDropColumn(int column, bool shown);

private:
    void buildTiles();
    void paintTileColours();
    void refreshTile(int t);
    bool paced() const { return game_.settings().animation && game_.settings().dropDelay > 0; }
    int stepMs(int steps) const;

    const Game& game_;
    const SchemeColours& scheme_;
    platform::Pacer& pacer_;
    const platform::BusyGuard& busy_;
    Clicks clicks_;
    QWidget* board_ = nullptr;
    std::array<Cellpane*, kTileCount + 1> tiles_{};
    std::array<Cellpane*, 9> drops_{};
    QWidget* strip_ = nullptr;
    std::array<Cellpane*, 8> standIns_{};
    QFrame* columnLine_ = nullptr; // under the whole drop row
    QFrame* dropMark_ = nullptr;   // the marked drop column
};

} // namespace wordtiles
