// Pictures Spinnel draws itself: the default puzzle picture (alpha1.png,
// made at build time), the hand pointers, the step arrows and the icons of
// the picture list buttons.
#pragma once

#include <QImage>

namespace spinnel {

// The default picture, `size` pixels square: twenty tiles of clearly
// different colours under rings that run across the whole board, so the
// tiles can be told apart and fitted together.
QImage drawDefaultPicture(int size = 480);

// 32 x 32 hand pointing 0 left, 1 down, 2 right, 3 up.
QImage drawHand(int direction);
// 13 x 12 step marks.
QImage drawArrowDown();
QImage drawArrowRight();
// 20 x 20 icons of the picture list buttons 0..7 and 9.
QImage drawListIcon(int index);

} // namespace spinnel
