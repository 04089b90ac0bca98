// The four small card pictures of the players' card lists, drawn here:
// gun, horse, soldier and the wild card, in that order.
#pragma once

#include <QImage>

#include <array>

namespace conquer {

std::array<QImage, 4> cardPictures(int size = 24);

} // namespace conquer
