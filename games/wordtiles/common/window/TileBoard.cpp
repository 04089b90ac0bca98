/*
 * Turns the game's board state into widgets: refresh() writes letters, colours, arrows, places and
 * visibility to the tiles, while columnFall() and dropMove() show a change as movement through the
 * pacer. The board itself only reads the game; mouse events leave through the Clicks callbacks.
 * Tiles do not exist until they are wanted, so code that needs them calls buildTiles(), tile() or
 * dropTile() first. Game, scheme, pacer and guard are held by reference and have to outlive the
 * board.
 */
#include "games/wordtiles/common/window/TileBoard.h"

#include "controls/cellpane/Cellpane.h"
#include "platform/files.h"
#include "platform/fonts.h"
#include "platform/picture_file.h"
#include "platform/units.h"

#include <QFrame>
#include <QPalette>
#include <QWidget>
#include <algorithm>

namespace wordtiles {

using platform::px;

namespace {

// Arrow::None gives null, which refreshTile() turns into an empty picture. The arrangement matters
// only for the up and down arrows.
const char* arrowFile(Arrow a, bool square)
{
    switch (a) {
    case Arrow::Up: return square ? "Up.ico" : "up.ico";
    case Arrow::Down: return square ? "Down.ico" : "down.ico";
    case Arrow::Left: return "left.ico";
    case Arrow::Right: return "right.ico";
    case Arrow::TopLeft: return "topleft.ico";
    case Arrow::TopRight: return "topright.ico";
    case Arrow::BottomLeft: return "bottomleft.ico";
    case Arrow::BottomRight: return "bottomright.ico";
    case Arrow::None: break;
    }
    return nullptr;
}

// A tile starts hidden with a filler caption; refresh() gives it its letter and shows it. Without
// a focus policy, a click on a tile leaves the keyboard focus where it was.
Cellpane* makeTile(QWidget* parent)
{
    Cellpane::Behaviour b;
    b.backcolorKey = true;
    b.greyCaptionWhenDisabled = true;
    auto* c = new Cellpane(parent, b);
    c->resize(px(kTileSize), px(kTileSize));
    c->setFont(platform::screenFont(QStringLiteral("Courier New"), 20.25, true));
    c->SetBorderWidth(2);
    c->SetCaption(QStringLiteral("X"));
    c->setFocusPolicy(Qt::NoFocus);
    c->hide();
    return c;
}

} // namespace

TileBoard::TileBoard(QWidget* parent, const Game& game, const SchemeColours& scheme, platform::Pacer& pacer,
                     const platform::BusyGuard& busy, Clicks clicks)
    : QObject(parent), game_(game), scheme_(scheme), pacer_(pacer), busy_(busy), clicks_(std::move(clicks))
{
    // The tiles stand from 75 twips in, the drop row at the top.
    board_ = new QWidget(parent);
    board_->setGeometry(4, 4, px(4800), px(5700));
    board_->setAutoFillBackground(true);
    columnLine_ = new QFrame(board_);
    columnLine_->setGeometry(px(kBoardLeft), px(680), px(8 * kTileSize), 2);
    columnLine_->setAutoFillBackground(true);
    dropMark_ = new QFrame(board_);
    dropMark_->setGeometry(0, px(680), px(kTileSize), 2);
    dropMark_->setAutoFillBackground(true);
    dropMark_->hide();
}

// No game shows its tiles before it starts, so they are made the first time
// one is wanted, after the line of the drop row, as the board first had them.
void TileBoard::buildTiles()
{
    // Entry 1 answers for the whole set, since everything below is made in one go. Tiles and drop
    // tiles are numbered from 1, and entry 0 of both arrays stays null.
    if (tiles_[1])
        return;
    for (int t = 1; t <= kTileCount; ++t) {
        tiles_[static_cast<std::size_t>(t)] = makeTile(board_);
        Cellpane* c = tiles_[static_cast<std::size_t>(t)];
        // The handlers capture the number by value, so each tile reports itself after the loop
        // variable has moved on.
        connect(c, &Cellpane::MouseUp, this, [this, t](const BoxMouseEvent& e) { clicks_.tileReleased(t, e); });
        connect(c, &Cellpane::MouseMove, this, [this, t](const BoxMouseEvent&) { clicks_.tileMoved(t); });
    }
    for (int k = 1; k <= 8; ++k) {
        drops_[static_cast<std::size_t>(k)] = makeTile(board_);
        connect(drops_[static_cast<std::size_t>(k)], &Cellpane::MouseUp, this,
                [this, k](const BoxMouseEvent&) { clicks_.dropClicked(k); });
    }
    strip_ = new QWidget(board_);
    strip_->hide();
    for (int i = 0; i < 8; ++i) {
        standIns_[static_cast<std::size_t>(i)] = makeTile(strip_);
        standIns_[static_cast<std::size_t>(i)]->QWidget::move(0, px(i * kTileSize));
        standIns_[static_cast<std::size_t>(i)]->setAttribute(Qt::WA_TransparentForMouseEvents);
    }
    // paintScheme() passes over tiles that are not made yet, so new ones have to take the current
    // scheme here.
    paintTileColours();
}

Cellpane* TileBoard::tile(int t)
{
    buildTiles();
    return tiles_.at(static_cast<std::size_t>(t));
}

Cellpane* TileBoard::dropTile(int k)
{
    buildTiles();
    return drops_.at(static_cast<std::size_t>(k));
}

void TileBoard::paintScheme()
{
    // The short line marks the drop column over the long one, in the highlight colour.
    QPalette linePal;
    linePal.setColor(QPalette::Window, platform::toQColor(scheme_[11]));
    columnLine_->setPalette(linePal);
    linePal.setColor(QPalette::Window, QColor(255, 255, 255));
    dropMark_->setPalette(linePal);
    if (tiles_[1])
        paintTileColours();
}

// Needs the tiles to exist. Board tiles get only their borders here, because their face and letter
// colours depend on their state and are set by refreshTile(). Drop tiles have no such states and
// get all their colours, with the four borders alike.
void TileBoard::paintTileColours()
{
    for (int t = 1; t <= kTileCount; ++t) {
        Cellpane* c = tiles_[static_cast<std::size_t>(t)];
        c->SetBorderTop(scheme_[1]);
        c->SetBorderLeft(scheme_[2]);
        c->SetBorderBottom(scheme_[3]);
        c->SetBorderRight(scheme_[4]);
    }
    for (Cellpane* c : standIns_) {
        c->SetBorderTop(scheme_[1]);
        c->SetBorderLeft(scheme_[2]);
        c->SetBorderBottom(scheme_[3]);
        c->SetBorderRight(scheme_[4]);
    }
    for (int k = 1; k <= 8; ++k) {
        Cellpane* c = drops_[static_cast<std::size_t>(k)];
        for (auto setter : {&Cellpane::SetBorderTop, &Cellpane::SetBorderLeft, &Cellpane::SetBorderBottom,
                            &Cellpane::SetBorderRight})
            (c->*setter)(scheme_[0]);
        c->SetPicBack(scheme_[11]);
        c->SetForeColor(scheme_[12]);
    }
}

// The time of a move in whole milliseconds, rounded down. A fall of 575 twips takes 575 / 2 + 1 =
// 288 steps, and at a delay of 250 that is 288 * 250 * 2 / 1000 = 144 ms. A short move can come
// out as 0, which callers raise to 1.
int TileBoard::stepMs(int steps) const
{
    return static_cast<int>(static_cast<long long>(steps) * game_.settings().dropDelay * kStepMicrosPerDelay / 1000);
}

void TileBoard::columnFall(int column, int from, int count)
{
    if (game_.settings().dropDelay <= 0)
        return;
    buildTiles();
    for (int i = 0; i < 8; ++i) {
        Cellpane* d = standIns_[static_cast<std::size_t>(i)];
        if (i < count) {
            const Tile& t = game_.board().at(column, from + i);
            d->SetCaption(QString(QChar(t.letter)));
            d->SetPicBack(faceColour(slotTile(column, from + i)));
            d->SetForeColor(scheme_[6]);
            d->show();
        } else {
            d->hide();
        }
    }
    const int left = px(game_.board().slotLeft(column, from));
    const int top = game_.board().slotTop(column, from);
    strip_->setGeometry(left, px(top), px(kTileSize), px(count * kTileSize));
    strip_->raise();
    strip_->show();
    const int steps = kTileSize / 2 + 1;
    // The strip slides down by exactly one tile height as f goes from 0 to 1. animate() has to
    // return only when the movement is over: the lambda refers to local variables, and the strip
    // is hidden straight afterwards.
    pacer_.animate(std::max(1, stepMs(steps)), [&](double f) { strip_->QWidget::move(left, px(top + f * kTileSize)); });
    strip_->hide();
}

// Slides the drop tile sideways to its column if it stands over another, then down to its place.
// Both legs take their time from their distance and so run at one speed: 1150 twips give 576
// steps, 288 ms at a delay of 250. The tile is left at its target, and refresh() later sends it
// home.
void TileBoard::dropMove(int dropTile, int column, int place)
{
    Cellpane* d = this->dropTile(dropTile);
    if (!paced())
        return;
    d->raise();
    const QPoint start = d->pos();
    const int targetLeft = px(game_.board().dropHomeLeft(column));
    if (dropTile != column) {
        const int distance = std::abs(game_.board().dropHomeLeft(column) - game_.board().dropHomeLeft(dropTile));
        pacer_.animate(std::max(1, stepMs(distance / 2 + 1)), [&](double f) {
            d->QWidget::move(start.x() + static_cast<int>(f * (targetLeft - start.x())), start.y());
        });
    }
    const int targetTop = px(game_.board().slotTop(column, place));
    const int distance = game_.board().slotTop(column, place) - game_.board().dropHomeTop(dropTile);
    pacer_.animate(std::max(1, stepMs(distance / 2 + 1)), [&](double f) {
        d->QWidget::move(targetLeft, start.y() + static_cast<int>(f * (targetTop - start.y())));
    });
}

void TileBoard::markDropColumn(int column, bool shown)
{
    dropMark_->QWidget::move(px(game_.board().dropHomeLeft(column)), dropMark_->y());
    dropMark_->setVisible(shown);
}

// The look goes before the kind: a selected double tile shows the selection colour, and its own
// colour is back once its look is Normal.
platform::Colour TileBoard::faceColour(int t) const
{
    const Tile& tile = game_.board().tile(t);
    switch (tile.look) {
    case Look::Selected: return scheme_[7];
    case Look::Lit: return scheme_[9];
    case Look::PlainLitLetter: return scheme_[5];
    case Look::Normal: break;
    }
    switch (tile.kind) {
    case kDouble: return kDoubleColour;
    case kTriple: return kTripleColour;
    case kQuadruple: return kQuadrupleColour;
    case kRed: return kRedColour;
    default: return scheme_[5];
    }
}

// Values are compared before they are set, so an unchanged tile is not given them again. That
// counts because a pointer move over a tile redraws the whole board.
void TileBoard::refreshTile(int t)
{
    Cellpane* c = tile(t);
    const Tile& state = game_.board().tile(t);
    const QString caption(QChar(state.letter));
    if (c->Caption() != caption)
        c->SetCaption(caption);
    const platform::Colour back = faceColour(t);
    if (c->PicBack() != back)
        c->SetPicBack(back);
    platform::Colour fore = scheme_[6];
    if (state.look == Look::Selected)
        fore = scheme_[8];
    else if (state.look == Look::Lit || state.look == Look::PlainLitLetter)
        fore = scheme_[10];
    if (c->ForeColor() != fore)
        c->SetForeColor(fore);
    if (c->MaskColor() != static_cast<platform::Colour>(state.kind))
        c->SetMaskColor(static_cast<platform::Colour>(state.kind));
    const int arrowKey = static_cast<int>(state.arrow);
    // The arrow last shown is kept as a property on the tile, so its picture file is read when the
    // arrow changes and not at each refresh.
    if (c->property("arrow").toInt() != arrowKey) {
        c->setProperty("arrow", arrowKey);
        QImage picture;
        if (const char* file = arrowFile(state.arrow, game_.board().arrangement() == Arrangement::Square)) {
            // Read from the current folder each time, as the arrows are shipped beside the program.
            const auto path = platform::findFile(platform::currentFolder(), file);
            picture = platform::readPictureFile(QString::fromStdString(path.string()));
        }
        c->SetPicture(picture);
    }
    c->QWidget::move(px(game_.board().slotLeft(tileColumn(t), tileRow(t))),
                     px(game_.board().slotTop(tileColumn(t), tileRow(t))));
    c->setVisible(state.shown);
}

void TileBoard::refresh()
{
    for (int t = 1; t <= kTileCount; ++t)
        refreshTile(t);
    for (int k = 1; k <= 8; ++k) {
        Cellpane* d = dropTile(k);
        const DropTile& drop = game_.board().drop(k);
        const QString caption(QChar(drop.letter));
        if (d->Caption() != caption)
            d->SetCaption(caption);
        // While the guard is held, a shown drop tile stays where dropMove() has brought it;
        // without this test a refresh during a drop would throw it back to the top. A hidden one
        // can go home at any time.
        if (!drop.shown || !busy_.busy())
            d->QWidget::move(px(game_.board().dropHomeLeft(k)), px(game_.board().dropHomeTop(k)));
        d->setVisible(drop.shown);
    }
}

} // namespace wordtiles
