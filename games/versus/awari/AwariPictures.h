// The awari window's pictures, drawn here: full and empty pots for each side,
// the curved sowing arrows and the pointing hand that marks a hinted column.
#pragma once

#include <QImage>

namespace awari {

QImage potPicture(bool human);      // a filled pot in the side's colour
QImage emptyPotPicture(bool human); // the same pot drawn hollow
QImage arrowPicture(bool human);    // red arrow turning down-left, green turning up-right
QImage handPicture();               // a hand pointing down
QImage iconPicture();

} // namespace awari
