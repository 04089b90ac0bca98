// dodge's pictures, drawn here: the round faces of the pieces (neutral,
// smiling, frowning; dark green, bright green, red) and the window icon.
#pragma once

#include "games/versus/dodge/DodgeGame.h"

#include <QImage>

namespace dodge {

// A 32 x 32 face; Face::None gives an empty picture.
QImage facePicture(Face face);
// A small grid with one red and one green square and blue arrows.
QImage iconPicture();

} // namespace dodge
