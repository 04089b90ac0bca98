/*
 * Holds the state of one puzzle board and works out its pictures, its solved test and the
 * measurements made before a new tangram is saved. Piece positions are kept relative to the board
 * origin, and placed() turns them into the drawing coordinates that the pictures, hit tests and
 * records use. Moving or turning a piece does not update the play state: checkOrientation must
 * follow, and it goes on to checkFit once all seven flags are set. Targets are relative to their
 * box corner, so they are compared or drawn from the pieces' smallest origin. The settings
 * functions at the end are separate from the board and work on text lines.
 */
#include "games/puzzles/tangrams/TangramBoard.h"

#include "platform/text.h"

#include <algorithm>
#include <cstdlib>

namespace tangram {

// The piece must be 0 to 6. The palette numbers differ from piece to piece, which lets pieceAt and
// neighbours go back from a colour to a piece.
Colour hitColour(int piece)
{
    return paletteColour(kPieceColourIndex[static_cast<std::size_t>(piece)]);
}

bool dropRefused(int x, int y, const Outline& o)
{
    if (x < 20 || y < 20)
        return true;
    // The far edge may touch the limit: x = 300 with a width of 30 gives 330 and is allowed, a
    // width of 31 is refused.
    if (x + o.extentW > 330)
        return true;
    if (y + o.extentH > 365)
        return true;
    return x < 1 || y < 1;
}

TangramBoard::TangramBoard(const Geometry& geometry) : geo_(geometry)
{
    pieceX_ = geo_.homeX;
    pieceY_ = geo_.homeY;
    pieceOrient_ = geo_.homeOrient;
}

void TangramBoard::placePiece(int piece, int x, int y)
{
    pieceX_[static_cast<std::size_t>(piece)] = x;
    pieceY_[static_cast<std::size_t>(piece)] = y;
}

void TangramBoard::setOrigin(int x, int y)
{
    originX_ = x;
    originY_ = y;
}

// Here ox and oy are drawing coordinates with the board origin already added. The orientation is a
// parameter so that drawSolved can place a target's pieces without changing the player's.
std::array<Pt, 5> TangramBoard::placedAt(int piece, int ox, int oy, int orient) const
{
    std::array<Pt, 5> out{};
    const Outline& o = geo_.at(piece, orient);
    for (int j = 0; j < 5; ++j)
        out[j] = {ox + o.points[j].x, oy + o.points[j].y};
    return out;
}

std::array<Pt, 5> TangramBoard::placed(int piece) const
{
    return placedAt(piece, originX_ + pieceX_[piece], originY_ + pieceY_[piece], pieceOrient_[piece]);
}

const Target* TangramBoard::current() const
{
    // Numbers count from 1, so 0 and numbers past the end give null. Since the range is tested at
    // each call, a number left over from a longer target list is caught as well.
    if (currentTangram_ < 1 || currentTangram_ > tangramCount())
        return nullptr;
    return &targets_[static_cast<std::size_t>(currentTangram_ - 1)];
}

bool TangramBoard::checkOrientation(int p)
{
    const Target* t = current();
    if (!t)
        return false;
    auto T = [&](int q) { return t->orient[q]; };
    auto O = [&](int q) { return pieceOrient_[q]; };
    orientOk_[p] = 0;
    bool pairRule = false;
    // Pieces 0 and 1, and 2 and 4, may stand in for each other, so both flags of a pair are
    // settled together whichever of the two was turned.
    if (p == 0 || p == 1 || p == 2 || p == 4) {
        const int a = (p == 0 || p == 1) ? 0 : 2;
        const int b = (p == 0 || p == 1) ? 1 : 4;
        pairRule = true;
        if (T(a) == O(a) && T(b) == O(b)) {
            orientOk_[a] = orientOk_[b] = 1;
        } else if (T(a) == O(a)) {
            orientOk_[a] = 1;
            orientOk_[b] = 0;
        } else if (T(b) == O(a) && T(a) == O(b)) {
            orientOk_[a] = orientOk_[b] = 1;
        } else if (T(b) == O(a)) {
            // Only one of two equally turned pieces gets credit. With targets 2 and 5 and both
            // pieces at 5, a is flagged for b's target and b is not, as just one place needs that
            // turn.
            orientOk_[a] = 1;
            orientOk_[b] = 0;
        } else if (T(b) == O(b)) {
            orientOk_[a] = 0;
            orientOk_[b] = 1;
        } else {
            pairRule = false;
        }
    }
    if (!pairRule && T(p) == O(p))
        orientOk_[p] = 1;
    int count = 0;
    for (int v : orientOk_)
        count += v;
    // With fewer than seven flags the fit is not tested and solved_ keeps its earlier value;
    // markUnsolved is what clears it.
    if (count == kPieces)
        checkFit();
    return solved_;
}

void TangramBoard::checkAllOrientations()
{
    for (int p = 0; p < kPieces; ++p)
        checkOrientation(p);
}

bool TangramBoard::checkFit()
{
    // Cleared first, so that each early return below leaves the board unsolved.
    solved_ = false;
    const Target* t = current();
    if (!t)
        return false;
    // The smallest origins stand in for the box corner, so the figure may be built anywhere on the
    // board. With refX 60 and a target x of 40, a piece at 112 is 12 off and passes, while one at
    // 116 is 16 off and fails.
    const int refX = *std::min_element(pieceX_.begin(), pieceX_.end());
    const int refY = *std::min_element(pieceY_.begin(), pieceY_.end());
    auto near = [&](int targetPiece, int piece) {
        return std::abs(t->x[targetPiece] - (pieceX_[piece] - refX)) <= kFitTolerance
               && std::abs(t->y[targetPiece] - (pieceY_[piece] - refY)) <= kFitTolerance;
    };
    // These three have no partner and must be in their own places. Their orientations are not
    // tested here; checkOrientation comes here only when their flags are set.
    for (int p : {5, 6, 3})
        if (!near(p, p))
            return false;
    for (auto [a, b] : {std::pair{0, 1}, std::pair{2, 4}}) {
        // The places of a pair go with its orientations: a piece turned as
        // its partner's target counts only in its partner's place.
        const bool direct = pieceOrient_[a] == t->orient[a] && pieceOrient_[b] == t->orient[b] && near(a, a)
                            && near(b, b);
        const bool crossed = pieceOrient_[a] == t->orient[b] && pieceOrient_[b] == t->orient[a] && near(b, a)
                             && near(a, b);
        if (!direct && !crossed)
            return false;
    }
    solved_ = true;
    return true;
}

void TangramBoard::turn(int p)
{
    int o = pieceOrient_[p] + 1;
    // Piece 3 has only the codes 0 and 1, so it wraps to 0 sooner than the others.
    if (o > kOrients - 1 || (p == 3 && o > 1))
        o = 0;
    pieceOrient_[p] = o;
    // The shift belongs to the code being entered, so o must be final before it is looked up.
    pieceX_[p] += geo_.at(p, o).turnX;
    pieceY_[p] += geo_.at(p, o).turnY;
}

// Only places and turns go home; drawing order, orientation flags, solved_ and solutionShown_ stay
// as they are.
void TangramBoard::resetPieces()
{
    pieceX_ = geo_.homeX;
    pieceY_ = geo_.homeY;
    pieceOrient_ = geo_.homeOrient;
}

void TangramBoard::showSolution()
{
    const Target* t = current();
    if (!t)
        return;
    for (int p = 0; p < kPieces; ++p) {
        // Relative to the board origin: with the origin at 10, the target's corner is drawn at 60.
        pieceX_[p] = t->x[p] + 50;
        pieceY_[p] = t->y[p] + 50;
        pieceOrient_[p] = t->orient[p];
    }
    solutionShown_ = true;
}

void TangramBoard::raise(int piece)
{
    auto it = std::find(order_.begin(), order_.end(), piece);
    if (it == order_.end())
        return;
    // Moves the piece to the end and keeps the others in order: raising 2 in 0 1 2 3 4 5 6 gives 0
    // 1 3 4 5 6 2. An unknown piece has returned above, as it + 1 would then lie past the end.
    std::rotate(it, it + 1, order_.end());
}

Colour TangramBoard::fillOf(int p) const
{
    switch (difficulty_) {
    case Difficulty::VeryEasy:
        return hitColour(p);
    case Difficulty::Easy:
        // Easy shows progress through the flags, so the picture is only as fresh as the last
        // checkOrientation.
        return orientOk_[p] ? paletteColour(3) : paletteColour(0);
    case Difficulty::Normal:
        break;
    }
    return paletteColour(0);
}

Colour TangramBoard::outlineColourOf(int) const
{
    // Edges normally take the back colour, which keeps neighbouring pieces apart to the eye. After
    // Copy they take the same colour as the Normal fill, so the pieces merge into one silhouette.
    return solutionShown_ ? paletteColour(0) : back_;
}

void TangramBoard::drawBoard(ColourImage& board) const
{
    board.clear(back_);
    // Drawn from bottom to top, so a later piece covers an earlier one.
    for (int p : order_) {
        if (p == activePiece_)
            continue;
        const auto pts = placed(p);
        board.polygon(pts.data(), 4, fillOf(p), outlineColourOf(p));
    }
}

namespace {

// The pieces on a hit surface already cleared to the back colour.
void drawHitPieces(const TangramBoard& board, ColourImage& hit)
{
    for (int p : board.drawOrder()) {
        const auto pts = board.placed(p);
        // The edge is drawn in the back colour, so a point on a piece's edge belongs to no piece,
        // even where another piece lies beneath it.
        hit.polygon(pts.data(), 4, hitColour(p), board.backColour());
    }
}

} // namespace

void TangramBoard::drawHit(ColourImage& hit) const
{
    hit.clear(back_);
    drawHitPieces(*this, hit);
}

ColourImage TangramBoard::hitSurface() const
{
    ColourImage hit(kBoardWidth, kBoardHeight, back_); // made in the back colour
    drawHitPieces(*this, hit);
    return hit;
}

int TangramBoard::pieceAt(int x, int y) const
{
    // The colour hitSurface() would hold there, found from the top piece
    // down without drawing the surface.
    const bool onBoard = x >= 0 && y >= 0 && x < kBoardWidth && y < kBoardHeight;
    Colour c = onBoard ? back_ : 0xFFFFFFFFu; // what at() gives off the picture
    if (onBoard) {
        for (auto it = order_.rbegin(); it != order_.rend(); ++it) {
            const auto pts = placed(*it);
            const PolygonPixel at = polygonPixel(pts.data(), 4, kBoardWidth, kBoardHeight, x, y);
            if (at == PolygonPixel::None)
                continue;
            // The topmost piece that touches the pixel decides, by fill or by edge, just as the
            // last one drawn would on the surface.
            c = at == PolygonPixel::Fill ? hitColour(*it) : back_;
            break;
        }
    }
    // The colour is looked up instead of returning *it, so the answer agrees with the surface even
    // when the back colour equals a piece's colour.
    for (int p = 0; p < kPieces; ++p)
        if (hitColour(p) == c)
            return p;
    return -1;
}

void TangramBoard::drawSolved(ColourImage& board) const
{
    board.clear(back_);
    const Target* t = current();
    if (!t)
        return;
    // Anchored where the player built the figure, so the solved picture appears in place. Without
    // a target the board stays cleared.
    const int refX = *std::min_element(pieceX_.begin(), pieceX_.end());
    const int refY = *std::min_element(pieceY_.begin(), pieceY_.end());
    for (int p = 0; p < kPieces; ++p) {
        const auto pts = placedAt(p, originX_ + refX + t->x[p], originY_ + refY + t->y[p], t->orient[p]);
        board.polygon(pts.data(), 4, paletteColour(0), paletteColour(8));
    }
}

TangramBoard::Box TangramBoard::outlineBox() const
{
    Box b;
    for (int p = 0; p < kPieces; ++p) {
        for (Pt q : placed(p)) {
            b.minX = std::min(b.minX, q.x);
            b.minY = std::min(b.minY, q.y);
            b.maxX = std::max(b.maxX, q.x);
            b.maxY = std::max(b.maxY, q.y);
        }
    }
    return b;
}

// Probes eight points, 3 pixels off, around each of the four corners to get beyond the edge line,
// which has the back colour. The surface must be drawn from the present piece positions, or the
// corners will not match it.
std::string TangramBoard::neighbours(int p, const ColourImage& hit) const
{
    static constexpr int kOffsets[8][2] = {{3, -3}, {3, 3}, {-3, -3}, {-3, 3}, {3, 0}, {-3, 0}, {0, 3}, {0, -3}};
    const auto pts = placed(p);
    std::string s;
    for (int j = 0; j < 4; ++j) {
        for (const auto& d : kOffsets) {
            const Colour c = hit.at(pts[j].x + d[0], pts[j].y + d[1]);
            if (c == hitColour(p) || c == back_)
                continue;
            for (int q = 0; q < kPieces; ++q) {
                if (hitColour(q) != c)
                    continue;
                const std::string entry = " " + std::to_string(q);
                // Piece numbers have one digit, so a blank plus the digit cannot match part of
                // another entry.
                if (s.find(entry) == std::string::npos)
                    s += entry;
                break;
            }
        }
    }
    return s;
}

int TangramBoard::findIsolated(const ColourImage& hit) const
{
    std::array<std::string, kPieces> list;
    for (int p = 0; p < kPieces; ++p)
        list[p] = neighbours(p, hit);
    // Makes contact mutual. A corner resting on the middle of a long side is noticed only from the
    // corner's piece: if 2 lists 5 but 5 lists nothing, 5 gains 2 here.
    for (int p = 0; p < kPieces; ++p) {
        for (int q = 0; q < kPieces; ++q) {
            if (q == p)
                continue;
            const std::string ep = " " + std::to_string(p), eq = " " + std::to_string(q);
            if (list[q].find(ep) != std::string::npos && list[p].find(eq) == std::string::npos)
                list[p] += eq;
        }
    }
    for (int p = 0; p < kPieces; ++p)
        if (list[p].empty())
            return p;
    // Everything reachable from piece 0; the empty part before the first
    // blank names piece 0 itself.
    std::string s = list[0];
    // Each round adds the neighbours of the pieces found so far and stops when nothing is new.
    // Seven pieces in a chain need fewer than 12 rounds.
    for (int round = 0; round < 12; ++round) {
        std::string t = s;
        for (const std::string& part : platform::split(s, " ")) {
            const int q = part.empty() ? 0 : part[0] - '0';
            if (q < 0 || q >= kPieces)
                continue;
            for (const std::string& w : platform::split(list[q], " ")) {
                if (!w.empty() && t.find(w) == std::string::npos)
                    t += " " + w;
            }
        }
        if (t == s)
            break;
        s = t;
    }
    // Each piece takes two characters, so all seven make 14. Piece 0 is added through its
    // neighbours' lists: a separate group of 0, 3 and 5 gives " 3 5 0", 6 characters, and so -99.
    return s.size() < 14 ? -99 : -1;
}

int TangramBoard::density(const Box& b) const
{
    ColourImage sil(kBoardWidth, kBoardHeight, back_);
    for (int p = 0; p < kPieces; ++p) {
        const auto pts = placed(p);
        sil.polygon(pts.data(), 4, fillOf(p), paletteColour(0));
    }
    sil.box(b.minX, b.minY, b.maxX, b.maxY, paletteColour(14));
    long long covered = 0, empty = 0;
    for (int x = b.minX; x <= b.maxX; ++x)
        for (int y = b.minY; y <= b.maxY; ++y)
            (sil.at(x, y) == back_ ? empty : covered) += 1;
    // The extra 1 avoids dividing by zero and keeps the result below 100: 6000 covered and 3999
    // empty pixels give 600000 / 10000 = 60.
    return static_cast<int>(covered * 100 / (empty + covered + 1));
}

Record TangramBoard::record(int number) const
{
    const Box b = outlineBox();
    Record r{};
    r[0] = number;
    r[1] = b.minX;
    r[2] = b.minY;
    for (int p = 0; p < kPieces; ++p) {
        r[static_cast<std::size_t>(3 + 3 * p)] = pieceOrient_[p];
        // Stored with the board origin added, like the box corner, so the origin cancels out when
        // parseShapes subtracts the corner. Origin 10, piece x 50 and box left 35 store 60, which
        // reads back as 25.
        r[static_cast<std::size_t>(4 + 3 * p)] = originX_ + pieceX_[p];
        r[static_cast<std::size_t>(5 + 3 * p)] = originY_ + pieceY_[p];
    }
    return r;
}

void TangramBoard::layOut(const Target& t, int x, int y)
{
    for (int p = 0; p < kPieces; ++p) {
        pieceOrient_[p] = t.orient[p];
        // The reverse of reading a record: the origin is taken off because placed() adds it again.
        // With x 35, origin 10 and target x 25 the piece gets 50 and is drawn at 60.
        pieceX_[p] = x - originX_ + t.x[p];
        pieceY_[p] = y - originY_ + t.y[p];
    }
}

Settings parseSettings(const std::vector<std::string>& lines)
{
    Settings s;
    if (!lines.empty()) {
        // The name ends at the first comma; without one, find gives npos and the whole line is
        // taken.
        std::string name = lines[0].substr(0, lines[0].find(','));
        name = platform::trim(name);
        if (!name.empty())
            s.shapesName = name;
    }
    if (lines.size() > 1) {
        std::string l = lines[1];
        std::replace(l.begin(), l.end(), ',', ' ');
        std::array<double, 4> v{};
        int n = 0;
        for (const std::string& item : platform::split(l, " ")) {
            if (item.empty())
                continue;
            auto num = numberField(item);
            if (!num || n >= 4 || !platform::numberInRange<int>(*num)) {
                // Marks the line as bad, so a fifth item cannot leave n at 4 and let the first
                // four through. Places are taken all together or not at all.
                n = -1;
                break;
            }
            v[static_cast<std::size_t>(n++)] = *num;
        }
        if (n == 4)
            s.places = v;
    }
    return s;
}

std::string settingsProblem(const std::vector<std::string>& lines)
{
    if (lines.empty())
        return {};
    const std::string name = platform::trim(lines[0].substr(0, lines[0].find(',')));
    // Bytes are compared as unsigned, so those from 0x80 up, as in UTF-8 names, are not mistaken
    // for control characters. A tab does count as one.
    if (name.empty() || std::any_of(lines[0].begin(), lines[0].end(),
                                    [](char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7f; }))
        return "its first line is not the name of a shapes file";
    if (lines.size() > 1) {
        std::string l = lines[1];
        std::replace(l.begin(), l.end(), ',', ' ');
        int n = 0;
        for (const std::string& item : platform::split(l, " ")) {
            if (item.empty())
                continue;
            const auto num = numberField(item);
            // Items are counted before the test, so the fifth is refused at once and too few are
            // caught after the loop.
            if (++n > 4 || !num)
                return "its second line is not the places of the two windows";
            if (const auto place = platform::numberInRange<int>(*num); !place)
                return "its second line holds a place out of range: " + place.reason;
        }
        if (n != 4)
            return "its second line is not the places of the two windows";
    }
    if (lines.size() > 2)
        return "it holds more than its two lines";
    return {};
}

std::vector<std::string> settingsLines(const Settings& s)
{
    std::string l;
    // Each number is followed by a blank, also the last; both readers above skip the empty item
    // this leaves.
    for (double v : s.places)
        l += platform::numberText(v) + " ";
    return {s.shapesName, l};
}

} // namespace tangram
