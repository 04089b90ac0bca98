// The engine tests' boards: a fresh board of n cells a row, with n rows
// (square) or n - 1.
#pragma once

#include "games/versus/hex/HexGame.h"

namespace hex_test {

inline hex::HexGame board(int n, bool square)
{
    hex::HexGame g;
    g.setSquare(square);
    g.BuildBoard(n);
    return g;
}

} // namespace hex_test
