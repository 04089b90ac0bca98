#!/usr/bin/env python3
"""Writes the puzzle file fuzz corpus into corpus/: puzzles from the shipped
Puzzles.sud and the engine tests, in the file's own layout, and a few
damaged files (cut short, clashing givens, odd line ends, empty) and grids
without a solution that are slow to prove so."""
import os
import re

HERE = os.path.dirname(os.path.abspath(__file__))
SHIPPED = os.path.join(HERE, "..", "..", "data", "Puzzles.sud")
TESTS = os.path.join(HERE, "..", "tests", "Puzzles.h")
OUT = os.path.join(HERE, "corpus")
NO_PLACE = "761400000000200000008650000000000000100000000000000080020000000000000002000018000"


def rows(puzzle, end="\r\n"):
    return "".join(puzzle[r * 9:r * 9 + 9] + end for r in range(9))


def main():
    os.makedirs(OUT, exist_ok=True)
    shipped = open(SHIPPED, "rb").read().decode("ascii")
    blocks = shipped.replace("\r\n", "\n").split("\n\n")
    source = open(TESTS).read()
    tests = {name: "".join(re.findall(r'"([^"]*)"', body))
             for name, body in re.findall(r"(k\w+) =\s*((?:\"[^\"]*\"\s*)+);", source)}
    files = {
        "shipped_first_three.sud": "\r\n\r\n".join(b.replace("\n", "\r\n") for b in blocks[:3]) + "\r\n",
        "hard.sud": "#1 hard\r\n" + rows(tests["kHard"]),
        "dead_end.sud": "#1\r\n" + rows(tests["kDeadEnd"]) + "\r\n#2\r\n" + rows(tests["kEasy"]),
        "solved_lf.sud": "notes first\n#1\n" + rows(tests["kSolution"], "\n"),
        "cr_only.sud": "#1\r" + rows(tests["kEasy"], "\r"),
        "cut_short.sud": "#1\r\n" + rows(tests["kEasy"])[:40],
        "clashing_givens.sud": "#1\r\n" + rows("11" + "." * 79),
        "huge_header.sud": "#99999999999999999999\r\n" + rows(tests["kEasy"]) + "#\r\n",
        "headers_only.sud": "#1\r\n#2\r\n#3\r\n",
        "empty.sud": "",
        # No place left for a 2 in the bottom row (and, turned over, in the
        # right column) while every cell takes some digit: plain
        # backtracking needs minutes to show there is no solution.
        "no_place_in_a_row.sud": "#1\r\n" + rows(NO_PLACE),
        "no_place_in_a_column.sud": "#1\r\n" + rows("".join(NO_PLACE[c * 9 + r] for r in range(9) for c in range(9))),
    }
    for name, text in files.items():
        with open(os.path.join(OUT, name), "wb") as f:
            f.write(text.encode("ascii"))


if __name__ == "__main__":
    main()
