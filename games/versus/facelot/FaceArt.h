// The pictures Facelot ships, drawn by our own code at build time: the board
// of a face profile, each face drawn in its cell with exactly the attributes
// the profile gives it, and the plain background of the shape board.
#pragma once

#include "games/versus/facelot/FaceProfile.h"

#include <QImage>
#include <QString>

namespace facelot {

// The board picture is stretched to 10800 x 8100 twips: 720 x 540 pixels.
inline constexpr int kBoardWidthPx = 720, kBoardHeightPx = 540;

// Draws every face of `profile` into its cell; an attribute name that the
// drawing does not know is an error (null image, `why` set).
QImage DrawFaceBoard(const Profile& profile, QString* why = nullptr);
// The plain background of the shape board.
QImage DrawShapeBackground();

} // namespace facelot
