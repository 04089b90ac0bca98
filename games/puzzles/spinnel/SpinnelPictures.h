// Pictures Spinnel draws itself: the default puzzle picture (alpha1.png,
// made at build time), the hand pointers, the step arrows and the icons of
// the picture list buttons.
#pragma once

#include <QImage>

class QPainter;

namespace spinnel {

// One tile of the board and of the thumbnail page, in pixels (720 twips).
inline constexpr int kCell = 48;

// The colour of the five blank tiles, which show no picture.
inline constexpr QRgb kBlankTileColour = 0xC0C0C0;

// The default picture, `size` pixels square, as the board cuts a picture:
// five rows of five cells of which the top four hold the twenty picture
// tiles, in clearly different colours under rings centred on them, so the
// tiles can be told apart and fitted together. The bottom row, where the
// blanks stand, is the blank colour: no part of the picture is lost there.
QImage drawDefaultPicture(int size = 480);

// 32 x 32 hand pointing 0 left, 1 down, 2 right, 3 up.
QImage drawHand(int direction);
// 13 x 12 step marks.
QImage drawArrowDown();
QImage drawArrowRight();
// 20 x 20 icons of the picture list buttons 0..7 and 9.
QImage drawListIcon(int index);
// The raised edge of a tile whose top left corner is at x, y.
void drawBevel(QPainter& p, int x, int y);

} // namespace spinnel
