// Rotation of one picture box's picture into another by whole degrees,
// clockwise on the screen for positive angles. The three destination corners
// (where the source's upper-left, upper-right and lower-left corners land)
// come from corner points about the centre, rounded half to even; the blit
// maps the source rectangle onto them, sampling each destination pixel's
// centre. Quarter turns (90 and 270 degrees) move every pixel exactly, so an
// odd side loses nothing and a turn one way then back gives the picture back.
#pragma once

#include <array>

#include <QImage>
#include <QPoint>

#include "imaging/picture/picture_box.h"

namespace effects {

inline constexpr double kDegreesToRadians = 0.01745329251322222;

// The destination corners D0, D1, D2 for a w x h source turned by `angle`
// about (xc, yc).
std::array<QPoint, 3> RotationCorners(int xc, int yc, int angle, int w, int h);
// Draws the source rectangle (sx, sy, w, h) of `src` onto `dest`, mapped onto
// RotationCorners(xc, yc, angle, w, h). A flat parallelogram draws nothing.
void RotateByPlgBlt(QImage& dest, int xc, int yc, int angle, const QImage& src, int sx, int sy, int w, int h);
// Clears `dest`, then turns `src`'s picture into it about the centre of a
// destination whose width and height are the source's height and width.
void RotatePicture(picture::PictureBox& dest, const picture::PictureBox& src, int angle);

} // namespace effects
