#!/usr/bin/env python3
"""Writes corpus/cfg: recent-file lists as Kaleidra writes them (CR LF ends,
Windows-1252), the cases its tests read, and a few damaged ones."""
import os

HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.join(HERE, "corpus", "cfg")


def lines(*paths):
    return b"".join(p.encode("cp1252") + b"\r\n" for p in paths)


CASES = {
    "two.cfg": lines("/home/u/pics/a.png", "/home/u/pics/b.bmp"),
    "five.cfg": lines("/1.png", "/2.gif", "/3.pcx", "/4.tga", "/5.lbm"),
    "seven.cfg": lines("/1", "/2", "/3", "/4", "/5", "/6", "/7"),
    "other_system.cfg": lines("C:\\Pics\\a.bmp", "\\\\host\\share\\b.bmp"),
    "accents.cfg": lines("/home/u/Bilder/Männer.png", "/home/u/café €.bmp"),
    "lf_ends.cfg": b"/a.png\n/b.bmp\n",
    "ended_by_empty_line.cfg": lines("/a.png", "", "/c.bmp"),
    "empty.cfg": b"",
    "cut_off.cfg": lines("/pics/a.png") + b"/home/u",
    "folder_line.cfg": lines("/pics/a.png", "/home/u/", "/pics/c.png"),
    "relative.cfg": lines("a.png", "/pics/b.png"),
    "control_bytes.cfg": b"/pics/a\x01.png\r\n\x7f\r\n/pics/\x81\x8d.png\r\n",
    "cr_only.cfg": b"/a.png\r/b.png\r",
    "long_line.cfg": b"/" + b"x" * 3000 + b"\r\n",
    "garbage.cfg": bytes((i * 37 + 11) % 256 for i in range(300)),
}

os.makedirs(OUT, exist_ok=True)
for name, data in CASES.items():
    with open(os.path.join(OUT, name), "wb") as f:
        f.write(data)
