// Pattern making: a square cut from the picture is turned into its eight
// orientations (four turns, four mirror images) and the tiles are laid on a
// grid whose first row is a shuffled digit string and whose every further row
// is the row above shifted by one cell. The pattern is always 860 x 572
// pixels. No widgets here; the pattern window supplies the inputs.
//
// Geometry is worked out in twips (15 to a pixel) with the rounding the
// layout was drawn with, so the cells sit at multiples of 24 x scale pixels
// and each tile is 32 x scale pixels square (tiles overlap their right and
// lower neighbours by a quarter).
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include <QImage>
#include <QPoint>

namespace platform {
class Random;
}

namespace kaleidra {

inline constexpr int kPatternWidth = 860;
inline constexpr int kPatternHeight = 572;
inline constexpr std::array<int, 5> kPatternScales = {1, 2, 3, 4, 6};

// Random decides each row's shift afresh; Rotate Right shifts every row one
// cell to the left of the row above, Rotate Left one cell to the right.
enum class PatternOrientation { Random = 0, RotateRight = 1, RotateLeft = 2 };

// The scale's row of digits (digit d places tile d); empty for a scale that
// is not one of kPatternScales.
std::string_view patternDigits(int scale);
// N = 32 x scale pixels; C = 36 / scale columns; R = 24 / scale rows.
int patternTileSize(int scale);
int patternColumns(int scale);
int patternRows(int scale);
// Cell pitch in pixels (three quarters of a tile): 24 x scale.
int patternPitch(int scale);

// A random cyclic rearrangement: no digit keeps its place (strings of two or
// more characters). One draw per position from the end down to the second.
std::string ShuffleDigits(std::string digits, platform::Random& random);
// The row that follows `row`: one cell to the left (first digit to the end)
// or to the right (last digit to the front). Random draws once.
std::string NextRow(const std::string& row, PatternOrientation orientation, platform::Random& random);
// Row 1 shuffled from the scale's digits, then R - 1 further rows.
std::vector<std::string> PatternRowsFor(int scale, PatternOrientation orientation, platform::Random& random);

// The N x N source square whose top-left corner is picture point (-dx, -dy):
// `offset` is where the user dragged the picture's top-left corner to.
// Parts outside the picture take `fill`.
QImage SourceSquare(const QImage& picture, int size, QPoint offset, QRgb fill = 0xFFFFFFFFu);
// Tile d (1 to 8) of a square: 1 as is, 2/3/4 turned a quarter/half/three
// quarters clockwise, 5 mirrored in the main diagonal, 6 left to right, 7 in
// the other diagonal, 8 top to bottom. A non-square or null square, or a
// digit out of range, gives a null picture.
QImage PatternTile(const QImage& square, int digit);
std::array<QImage, 8> BuildTiles(const QImage& square);

// Lays the tiles on the 860 x 572 canvas: cell (row k, column c) takes tile
// rows[k][c] at its own size, drawn row by row, left to right, so each cell
// shows the top-left 24s x 24s of its tile. Rows shorter or longer than the
// scale's grid are drawn as far as they reach; unknown digits leave the
// background.
QImage PaintPattern(const std::array<QImage, 8>& tiles, const std::vector<std::string>& rows, int scale);

struct PatternResult {
    std::array<QImage, 8> tiles;
    std::vector<std::string> rows;
    QImage pattern;   // null when the picture or the scale was unusable
};
// The whole run: source square, tiles, rows and the painted pattern.
PatternResult MakePattern(const QImage& picture, int scale, PatternOrientation orientation, QPoint offset,
                          platform::Random& random);

} // namespace kaleidra
