// Our own card artwork, drawn with QPainter: the four suit strips (ace to
// king), the backs strip (eight designs and five spares in thirteen cells)
// and the seventeen table backgrounds (128 x 128 tiles). The build draws
// them once into the program folders; a program that finds a file missing
// draws the same picture in memory.
#pragma once

#include <QImage>
#include <QSize>

namespace patience {

// Cell size of the strip files: the largest card the size commands allow
// (factor 2), drawn at that size, so every card shown is the picture itself
// or a smooth reduction of it. A strip decodes in a few milliseconds.
inline constexpr QSize kArtCell{142, 195};

QImage drawSuitStrip(int suit, QSize cell = kArtCell);
QImage drawBackStrip(QSize cell = kArtCell);
// Background 1..17 (the order of kBackgroundNames).
QImage drawBackground(int background);

// The file names of the five strips, in strip order (clubs, diamonds,
// hearts, spades, backs).
inline constexpr const char* kStripFiles[5] = {"clubs2.png", "diamond2.png", "hearts2.png", "spades2.png", "backs.png"};

} // namespace patience
