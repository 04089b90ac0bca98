#!/usr/bin/env python3
"""Writes the shipped vora.cfg: the player settings, two free lines, the
colour line, the cross-shaped board on the 15 x 15 grid and the 101 tags.

usage: make_vora_cfg.py <out file>
"""
import sys


def square_of_position(seat, pos):
    if pos > 75:
        return pos
    if pos >= 52:
        return pos + 6 * seat
    if seat > 0 and pos >= 52 - 13 * seat:
        return pos - (52 - 13 * seat)
    if seat > 0:
        return pos + 13 * seat
    return pos


def cells():
    """(column, row) of every square 0..91."""
    at = {}
    for i in range(6):
        at[i] = (1 + i, 7)            # 0-5 along row 7
        at[6 + i] = (7, 6 - i)        # 6-11 up column 7
        at[13 + i] = (9, 1 + i)       # 13-18 down column 9
        at[19 + i] = (10 + i, 7)      # 19-24 along row 7
        at[26 + i] = (15 - i, 9)      # 26-31 along row 9
        at[32 + i] = (9, 10 + i)      # 32-37 down column 9
        at[39 + i] = (7, 15 - i)      # 39-44 up column 7
        at[45 + i] = (6 - i, 9)       # 45-50 along row 9
        at[52 + i] = (2 + i, 8)       # seat 0's home column
        at[58 + i] = (8, 2 + i)       # seat 1's
        at[64 + i] = (14 - i, 8)      # seat 2's
        at[70 + i] = (8, 14 - i)      # seat 3's
    at[12] = (8, 1)
    at[25] = (15, 8)
    at[38] = (8, 15)
    at[51] = (1, 8)
    # Each yard near the corners of its seat's corner area, clockwise from
    # the top left one.
    corners = {0: (2, 2), 1: (11, 2), 2: (11, 11), 3: (2, 11)}
    for seat, (c, r) in corners.items():
        base = 76 + 4 * seat
        at[base] = (c, r)
        at[base + 1] = (c + 3, r)
        at[base + 2] = (c + 3, r + 3)
        at[base + 3] = (c, r + 3)
    return at


def tag_field(square, seat):
    if square >= 76:
        return square
    if square >= 52:
        v = square - 6 * seat
        return v if 52 <= v <= 75 else 0
    return (square - 13 * seat) % 52


def tag(index):
    if index >= 92:
        return "   " + "00" * 4
    if index >= 76:
        head = " %d1" % ((index - 76) // 4)
    else:
        head = "   "
    fields = "".join("%02d" % tag_field(index, s) for s in range(4))
    for s in range(4):
        v = tag_field(index, s)
        assert v == 0 or square_of_position(s, v) == index
    return head + fields


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    at = cells()
    assert len(at) == 92 and len(set(at.values())) == 92
    grid = {pos: sq for sq, pos in at.items()}
    lines = [
        '"Speed Factor",28,1',
        '"Player Type","H","C","C","C"',
        '"Player Enabled",1,1,1,1',
        '"Player Pause",0,0,0,0',
        '"Vora board: lines 8 to 22 the grid, then the tags"',
        '"made by make_vora_cfg.py"',
        "10158080,39680,1360835,200,0,0",
    ]
    for r in range(1, 16):
        row = "  "
        for c in range(1, 16):
            sq = grid.get((c, r))
            row += "  " if sq is None or sq == 0 else "%2d" % sq
        lines.append(row.rstrip())
    for i in range(101):
        lines.append('"%s"' % tag(i))
    with open(sys.argv[1], "wb") as f:
        f.write(("\r\n".join(lines) + "\r\n").encode("cp1252"))


if __name__ == "__main__":
    main()
