#!/usr/bin/env python3
"""Makes the guess-the-word game's list of five-letter words.

Usage: make_fiveletter.py <level list> <output file>
Takes every line of the level list that is exactly five letters A to Z and
writes them in the list's order, one a line, CR LF after each.
"""
import os
import re
import sys

WORD = re.compile(r"^[A-Z]{5}$")


def main():
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    src, out = sys.argv[1], sys.argv[2]
    with open(src, "rb") as f:
        words = [line.strip().decode("ascii", "replace") for line in f]
    words = [w for w in words if WORD.match(w)]
    os.makedirs(os.path.dirname(out) or ".", exist_ok=True)
    tmp = out + ".tmp"
    with open(tmp, "wb") as f:
        f.write("".join(w + "\r\n" for w in words).encode("ascii"))
    os.replace(tmp, out)


if __name__ == "__main__":
    main()
