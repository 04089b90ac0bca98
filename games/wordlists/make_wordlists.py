#!/usr/bin/env python3
"""Makes the three level word lists of the word programs from Debian's scowl lists.

Usage: make_wordlists.py <scowl folder> <output folder>
Writes L1Ascii.txt, L2Ascii.txt and L3Ascii.txt: one upper-case word a line,
letters A to Z only, two letters or more, no duplicates, in byte order, CR LF.

Only scowl's plain word lists are read (english-words.NN and american-words.NN);
its proper names, abbreviations, contractions and upper-case lists never are.
A word with an apostrophe, a hyphen, an accent or a capital in scowl is left out.
Each level holds the one below it:
  level 1: scowl sizes up to 10, words of up to 7 letters   (about 2,500 words)
  level 2: sizes up to 20, and sizes up to 35 of up to 7 letters (about 20,000)
  level 3: sizes up to 70, and sizes up to 80 of up to 9 letters (under 200,000,
           so the dictionary maintenance can still add words)
"""
import os
import re
import sys

SIZES = (10, 20, 35, 40, 50, 55, 60, 70, 80, 95)
LEVELS = {
    # name: (size taken whole, size taken for short words, longest short word)
    "L1Ascii.txt": (None, 10, 7),
    "L2Ascii.txt": (20, 35, 7),
    "L3Ascii.txt": (70, 80, 9),
}
WORD = re.compile(r"^[a-z]{2,}$")


def words_up_to(folder, top):
    found = set()
    for size in SIZES:
        if size > top:
            break
        for kind in ("english-words", "american-words"):
            path = os.path.join(folder, "%s.%d" % (kind, size))
            if not os.path.exists(path):
                continue
            with open(path, encoding="utf-8", errors="replace") as f:
                for line in f:
                    w = line.strip()
                    if WORD.match(w):
                        found.add(w.upper())
    return found


def main():
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    folder, out = sys.argv[1], sys.argv[2]
    if not os.path.exists(os.path.join(folder, "english-words.10")):
        sys.exit("make_wordlists.py: no scowl word lists in " + folder + " (scripts/setup installs scowl)")
    os.makedirs(out, exist_ok=True)
    cache = {}

    def upto(top):
        if top not in cache:
            cache[top] = words_up_to(folder, top)
        return cache[top]

    for name, (whole, short_size, short_len) in LEVELS.items():
        words = set(upto(whole)) if whole else set()
        words |= {w for w in upto(short_size) if len(w) <= short_len}
        data = "".join(w + "\r\n" for w in sorted(words)).encode("ascii")
        path = os.path.join(out, name)
        tmp = path + ".tmp"
        with open(tmp, "wb") as f:
            f.write(data)
        os.replace(tmp, path)


if __name__ == "__main__":
    main()
