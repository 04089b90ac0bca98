// The peg pictures, drawn here: a round peg of each colour with a black
// outline and grey-to-white shading, and the empty hole (silver, outlined).
#pragma once

#include <QImage>

namespace codepeg {

// `size` pixels square; colour 0..15 of the peg table.
QImage pegPicture(int colour, int size);
QImage holePicture(int size);

} // namespace codepeg
