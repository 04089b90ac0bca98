// The tangram board: seven pieces on a 350 x 390 pixel board, the target in
// play, the orientation check and the fit test, the drawing of the board and
// of the hit-colour surface (each piece in its own exact colour, so the colour
// under a point names the piece), Reset and Copy, and the checks made before
// a new tangram is appended. Positions are pixels; a piece's origin is the
// top-left corner of its box and is drawn at board origin + position.
// Std-only: windows show the pictures drawn here.
#pragma once

#include "games/puzzles/tangrams/ShapesFile.h"
#include "games/puzzles/tangrams/TangramGeometry.h"
#include "games/puzzles/tangrams/TangramRaster.h"

#include <array>
#include <string>
#include <vector>

namespace tangram {

inline constexpr int kBoardWidth = 350;
inline constexpr int kBoardHeight = 390;
inline constexpr int kFitTolerance = 15;
inline constexpr int kMaxBox = 320;

// Each piece's own colour as a palette number, and that colour's value.
inline constexpr std::array<int, kPieces> kPieceColourIndex = {5, 14, 2, 9, 4, 11, 12};
Colour hitColour(int piece);

enum class Difficulty { VeryEasy = 1, Easy = 2, Normal = 3 };

// Why a drop is put back, in the order the bounds are tested.
bool dropRefused(int x, int y, const Outline& o);

class TangramBoard { // Tangram1
public:
    explicit TangramBoard(const Geometry& geometry);

    const Geometry& geometry() const { return geo_; }
    Colour backColour() const { return back_; }
    void setBackColour(Colour c) { back_ = c; }

    // Pieces: positions from the board origin, and orientation codes.
    const std::array<int, kPieces>& pieceX() const { return pieceX_; }
    const std::array<int, kPieces>& pieceY() const { return pieceY_; }
    const std::array<int, kPieces>& pieceOrient() const { return pieceOrient_; }
    int originX() const { return originX_; }
    int originY() const { return originY_; }
    void placePiece(int piece, int x, int y);
    void setOrientation(int piece, int orient) { pieceOrient_[static_cast<std::size_t>(piece)] = orient; }
    void setOrigin(int x, int y);
    std::array<Pt, 5> placed(int piece) const; // outline at its board place
    std::array<Pt, 5> placedAt(int piece, int ox, int oy, int orient) const;
    const Outline& outlineOf(int piece) const { return geo_.at(piece, pieceOrient_[piece]); }

    // Targets.
    void setTargets(std::vector<Target> targets) { targets_ = std::move(targets); }
    const std::vector<Target>& targets() const { return targets_; }
    int tangramCount() const { return static_cast<int>(targets_.size()); }
    int currentTangram() const { return currentTangram_; } // 1..count, 0 when the file has none
    void setCurrentTangram(int number) { currentTangram_ = number; }
    const Target* current() const;

    // Play state.
    const std::array<int, kPieces>& orientOk() const { return orientOk_; }
    void clearOrientationChecks() { orientOk_.fill(0); }
    bool solved() const { return solved_; }
    void markUnsolved() { solved_ = false; }
    Difficulty difficulty() const { return difficulty_; }
    void setDifficulty(Difficulty d) { difficulty_ = d; }
    bool solutionShown() const { return solutionShown_; } // since Copy
    void setSolutionShown(bool shown) { solutionShown_ = shown; }
    // A piece being dragged is left off the board picture; -1 for none.
    int activePiece() const { return activePiece_; }
    void setActivePiece(int piece) { activePiece_ = piece; }

    // Orientation flags of one piece (pairs 0/1 and 2/4 may swap); runs the
    // fit test when all seven are right. Returns `solved`.
    bool checkOrientation(int piece);
    void checkAllOrientations();
    // Positions against the target, relative to the smallest origin, within
    // 15 pixels; a pair counts crossed only when its orientations are crossed.
    bool checkFit();

    // Next code of the piece and its turn shift.
    void turn(int piece);
    void resetPieces();
    void showSolution(); // Copy: the target laid out 50 pixels from the origin

    // Which piece is drawn on top of which: the last one moved is on top.
    const std::array<int, kPieces>& drawOrder() const { return order_; }
    void raise(int piece);
    // The piece under (x, y) on the hit-colour surface, -1 for none.
    int pieceAt(int x, int y) const;

    // Drawing, from the state.
    Colour fillOf(int piece) const;
    Colour outlineColourOf(int piece) const;
    void drawBoard(ColourImage& board) const; // cleared first
    void drawHit(ColourImage& hit) const;     // cleared first
    ColourImage hitSurface() const;
    // The solved picture: the target in grey-edged black, anchored at the
    // pieces' smallest origin.
    void drawSolved(ColourImage& board) const;

    // Append checks.
    struct Box {
        int minX = 9999, minY = 9999, maxX = -1, maxY = -1;
    };
    Box outlineBox() const;
    std::string neighbours(int piece, const ColourImage& hit) const; // " 3 5"
    // -1 all joined, a piece that touches none, or -99 for separate groups.
    int findIsolated(const ColourImage& hit) const;
    int density(const Box& b) const; // percent of the box covered
    // The record the append writes for the pieces as they stand.
    Record record(int number) const;
    // Pieces laid out in a target's arrangement with its box corner at (x, y)
    // in board drawing coordinates.
    void layOut(const Target& t, int x, int y);

private:
    std::array<int, kPieces> pieceX_{}, pieceY_{}, pieceOrient_{};
    int originX_ = 10, originY_ = 10;
    int currentTangram_ = 0;
    std::array<int, kPieces> orientOk_{};
    bool solved_ = false;
    Difficulty difficulty_ = Difficulty::Normal;
    bool solutionShown_ = false;
    int activePiece_ = -1;
    Geometry geo_;
    std::vector<Target> targets_;
    Colour back_ = 0xC0C0C0;
    std::array<int, kPieces> order_{0, 1, 2, 3, 4, 5, 6};
};

// Tangrams.cfg: the shapes file's name and the two windows' places.
struct Settings {
    std::string shapesName = "TANGRAM.tan";
    std::array<double, 4> places{-1, -1, -1, -1}; // menu left, top; board left, top (twips)
};
// Missing items, items that are not numbers, or places outside the integer
// range leave the defaults.
Settings parseSettings(const std::vector<std::string>& lines);
// What makes the lines other than the file settingsLines writes (a name line
// with control characters or no name, a second line that is not four
// numbers, more lines); "" when they are such a file.
std::string settingsProblem(const std::vector<std::string>& lines);
std::vector<std::string> settingsLines(const Settings& s);

} // namespace tangram
