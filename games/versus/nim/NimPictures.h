// The nim window's pictures, drawn here: a disk raised (selected) and lowered,
// and the hand shown under the pile the computer took from.
#pragma once

#include <QImage>

namespace nim {

QImage diskPicture(bool raised); // 32 x 32, transparent around the disk
QImage handPicture();            // 25 x 33, pointing up
QImage iconPicture();

} // namespace nim
