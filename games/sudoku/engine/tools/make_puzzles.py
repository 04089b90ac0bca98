#!/usr/bin/env python3
"""Writes the shipped puzzle file: graded puzzles, each with one solution.

Usage: make_puzzles.py OUTPUT [SEED]

Each puzzle starts from a random complete grid; cells are blanked in random
order while the puzzle keeps exactly one solution and stays within its
grade. Grades, by the techniques a solver needs:
  easy    single candidates only
  medium  single candidates and single places in a row, column or box
  hard    neither alone is enough
The header line of each puzzle carries its number and grade.
"""
import random
import sys

ROWS = [[r * 9 + c for c in range(9)] for r in range(9)]
COLS = [[r * 9 + c for r in range(9)] for c in range(9)]
BOXES = [[(br * 3 + r) * 9 + bc * 3 + c for r in range(3) for c in range(3)]
         for br in range(3) for bc in range(3)]
UNITS = ROWS + COLS + BOXES
PEERS = [sorted({p for u in UNITS if i in u for p in u} - {i}) for i in range(81)]
ALL = 0x1FF


def candidates(grid, i):
    used = 0
    for p in PEERS[i]:
        if grid[p]:
            used |= 1 << (grid[p] - 1)
    return ALL & ~used


def count_solutions(grid, limit=2):
    grid = list(grid)

    def search():
        best, best_mask, best_n = -1, 0, 10
        for i in range(81):
            if grid[i] == 0:
                m = candidates(grid, i)
                n = bin(m).count("1")
                if n == 0:
                    return 0
                if n < best_n:
                    best, best_mask, best_n = i, m, n
                    if n == 1:
                        break
        if best < 0:
            return 1
        total = 0
        for d in range(1, 10):
            if best_mask & (1 << (d - 1)):
                grid[best] = d
                total += search()
                grid[best] = 0
                if total >= limit:
                    break
        return total

    return search()


def full_grid(rng):
    grid = [0] * 81

    def fill(i):
        if i == 81:
            return True
        if grid[i]:
            return fill(i + 1)
        digits = list(range(1, 10))
        rng.shuffle(digits)
        m = candidates(grid, i)
        for d in digits:
            if m & (1 << (d - 1)):
                grid[i] = d
                if fill(i + 1):
                    return True
        grid[i] = 0
        return False

    fill(0)
    return grid


def solves_with(grid, hidden):
    """True when single candidates (and, with `hidden`, single places) fill the grid."""
    grid = list(grid)
    progress = True
    while progress:
        progress = False
        for i in range(81):
            if grid[i] == 0:
                m = candidates(grid, i)
                if m == 0:
                    return False
                if m & (m - 1) == 0:
                    grid[i] = m.bit_length()
                    progress = True
        if progress or not hidden:
            continue
        for unit in UNITS:
            for d in range(1, 10):
                b = 1 << (d - 1)
                if any(grid[i] == d for i in unit):
                    continue
                spots = [i for i in unit if grid[i] == 0 and candidates(grid, i) & b]
                if len(spots) == 1:
                    grid[spots[0]] = d
                    progress = True
    return all(grid)


def grade_of(grid):
    if solves_with(grid, False):
        return "easy"
    if solves_with(grid, True):
        return "medium"
    return "hard"


ORDER = {"easy": 0, "medium": 1, "hard": 2}


def make(rng, grade):
    while True:
        solution = full_grid(rng)
        puzzle = list(solution)
        cells = list(range(81))
        rng.shuffle(cells)
        for i in cells:
            keep = puzzle[i]
            puzzle[i] = 0
            if count_solutions(puzzle) != 1 or ORDER[grade_of(puzzle)] > ORDER[grade]:
                puzzle[i] = keep
        if grade_of(puzzle) == grade:
            return puzzle


def main():
    out = sys.argv[1]
    rng = random.Random(int(sys.argv[2]) if len(sys.argv) > 2 else 2026)
    plan = ["easy"] * 20 + ["medium"] * 20 + ["hard"] * 15
    lines = []
    for n, grade in enumerate(plan, 1):
        puzzle = make(rng, grade)
        assert count_solutions(puzzle) == 1
        if lines:
            lines.append("")
        lines.append("#%d %s" % (n, grade))
        for r in range(9):
            lines.append("".join(str(puzzle[r * 9 + c]) if puzzle[r * 9 + c] else "." for c in range(9)))
    with open(out, "wb") as f:
        f.write(("\r\n".join(lines) + "\r\n").encode("ascii"))


if __name__ == "__main__":
    main()
