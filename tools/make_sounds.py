#!/usr/bin/env python3
"""Synthesises the wave files that the programs ship, from one table of named sounds.

Usage: make_sounds.py <output folder> <name>...
Writes <name>.wav for each name given (mono, 16-bit, 11025 Hz); with no name
it lists the table. Uses only the standard library; the noise is seeded, so
every run writes the same bytes. The output is committed in each program's
data folder, e.g. nim: make_sounds.py games/versus/nim/data click slide clap1 lost thanks
"""
import math
import os
import random
import struct
import sys
import wave

RATE = 11025


def envelope(i, n, attack=0.01, release=0.2):
    t = i / RATE
    length = n / RATE
    a = min(1.0, t / attack) if attack > 0 else 1.0
    r = min(1.0, (length - t) / release) if release > 0 else 1.0
    return max(0.0, min(a, r))


def tone(freq, seconds, volume=0.5, attack=0.01, release=0.1, sweep_to=None):
    n = int(RATE * seconds)
    out = []
    phase = 0.0
    for i in range(n):
        f = freq if sweep_to is None else freq + (sweep_to - freq) * i / n
        phase += 2 * math.pi * f / RATE
        # A little second harmonic makes the tone less hollow.
        s = math.sin(phase) + 0.3 * math.sin(2 * phase)
        out.append(volume * s / 1.3 * envelope(i, n, attack, release))
    return out


def silence(seconds):
    return [0.0] * int(RATE * seconds)


def click():
    rng = random.Random(1)
    n = int(RATE * 0.03)
    return [0.8 * (rng.random() * 2 - 1) * math.exp(-i / (RATE * 0.004)) for i in range(n)]


def slide():
    rng = random.Random(2)
    n = int(RATE * 0.18)
    out = []
    low = 0.0
    for i in range(n):
        # Noise through a one-pole filter whose cut-off falls: a soft swish.
        k = 0.6 - 0.5 * i / n
        low += k * ((rng.random() * 2 - 1) - low)
        out.append(0.6 * low * envelope(i, n, 0.03, 0.08))
    return out


def clap1():
    rng = random.Random(3)
    out = []
    for c in range(14):
        gap = silence(0.02 + 0.05 * rng.random())
        n = int(RATE * 0.06)
        burst = [0.7 * (rng.random() * 2 - 1) * math.exp(-i / (RATE * 0.012)) for i in range(n)]
        out += gap + burst
    return out


def lost():
    out = []
    for f, d in ((392, 0.22), (370, 0.22), (349, 0.22)):
        out += tone(f, d, 0.45, 0.01, 0.05) + silence(0.03)
    out += tone(330, 0.6, 0.45, 0.01, 0.3, sweep_to=300)
    return out


def thanks():
    out = []
    for f in (523, 659, 784):
        out += tone(f, 0.11, 0.4, 0.005, 0.04)
    out += tone(1047, 0.35, 0.4, 0.005, 0.25)
    return out


# The maze race's sounds.
def menu_tick():
    return tone(880, 0.05, 0.35, 0.003, 0.03)


def exit_chord():
    out = []
    for f in (784, 659, 523):
        out += tone(f, 0.09, 0.35, 0.005, 0.04)
    return out


def sound_on():
    return tone(660, 0.08, 0.4, 0.005, 0.03) + tone(990, 0.1, 0.4, 0.005, 0.06)


def footstep():
    rng = random.Random(4)
    n = int(RATE * 0.05)
    return [0.5 * (rng.random() * 2 - 1) * math.exp(-i / (RATE * 0.01)) for i in range(n)]


def bump():
    return tone(140, 0.12, 0.5, 0.002, 0.06, sweep_to=90)


def beep_high():
    return tone(1320, 0.03, 0.25, 0.002, 0.015)


def beep_low():
    return tone(440, 0.03, 0.25, 0.002, 0.015)


def caught():
    out = []
    for f in (330, 262, 196):
        out += tone(f, 0.15, 0.45, 0.005, 0.05)
    return out


def swish_out():
    rng = random.Random(5)
    n = int(RATE * 0.45)
    out = []
    low = 0.0
    for i in range(n):
        k = 0.1 + 0.6 * i / n
        low += k * ((rng.random() * 2 - 1) - low)
        out.append(0.6 * low * envelope(i, n, 0.05, 0.2))
    return out


def fanfare():
    out = []
    for f, d in ((523, 0.12), (659, 0.12), (784, 0.12), (1047, 0.4)):
        out += tone(f, d, 0.4, 0.005, 0.05)
    return out


def crash():
    rng = random.Random(6)
    n = int(RATE * 0.4)
    return [0.7 * (rng.random() * 2 - 1) * math.exp(-i / (RATE * 0.08)) for i in range(n)]


def write(path, samples):
    with wave.open(path, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        frames = b"".join(struct.pack("<h", int(max(-1.0, min(1.0, s)) * 32000)) for s in samples)
        w.writeframes(frames)


def new_game():
    out = []
    for f in (392, 523, 659):
        out += tone(f, 0.09, 0.4, 0.005, 0.03)
    return out + tone(784, 0.25, 0.4, 0.005, 0.15)


def beep_mid():
    return tone(880, 0.12, 0.45, 0.005, 0.05)


def beep_plain():
    return tone(1000, 0.15, 0.5, 0.005, 0.05)


def beep_two():
    return tone(660, 0.07, 0.4, 0.005, 0.02) + silence(0.03) + tone(660, 0.07, 0.4, 0.005, 0.02)


def marble_roll():
    rng = random.Random(7)
    n = int(RATE * 0.22)
    out = []
    low = 0.0
    for i in range(n):
        low += 0.3 * ((rng.random() * 2 - 1) - low)
        # A soft roll ending in a knock.
        out.append(0.5 * low * envelope(i, n, 0.02, 0.05))
    return out + [0.8 * math.exp(-i / (RATE * 0.006)) * math.sin(2 * math.pi * 180 * i / RATE) for i in range(int(RATE * 0.05))]


def refused():
    return tone(180, 0.14, 0.5, 0.005, 0.04, sweep_to=140)


def give_up():
    out = []
    for f in (440, 349, 262):
        out += tone(f, 0.2, 0.4, 0.01, 0.08)
    return out


def attack_hit():
    rng = random.Random(11)
    n = int(RATE * 0.15)
    return [0.8 * (rng.random() * 2 - 1) * math.exp(-i / (RATE * 0.03)) for i in range(n)]


def page_flip():
    return tone(1200, 0.05, 0.3, 0.003, 0.03, sweep_to=1800)


SOUNDS = {"click": click, "slide": slide, "clap1": clap1, "lost": lost, "thanks": thanks,
          "cnqmenu": menu_tick, "cnqexit": exit_chord, "cnqsndon": sound_on, "musrm": footstep,
          "cnqerr3": bump, "beep4": beep_high, "beep6": beep_low, "ludcap": caught,
          "shsh-dot": swish_out, "cnqwon": fanfare, "cnqocc1": crash,
          "cnqendgm": new_game, "beep3": beep_mid, "beep": beep_plain, "beep2": beep_two,
          "cnqmove": marble_roll, "err3": refused, "giveup": give_up, "cnqatt": attack_hit,
          "cnqvlog": page_flip}


# The conquest game's sounds (the rest of its "cnq" names are above).
def conquest_sounds():
    def chime(*notes, length=0.12, volume=0.45):
        out = []
        for f in notes:
            out += tone(f, length, volume, 0.005, 0.05)
        return out

    def rumble(seed, seconds, decay):
        rng = random.Random(seed)
        n = int(RATE * seconds)
        low = 0.0
        out = []
        for i in range(n):
            low += 0.25 * ((rng.random() * 2 - 1) - low)
            out.append(0.9 * low * math.exp(-i / (RATE * decay)))
        return out

    table = {
        "cnqtrade": lambda: chime(523, 659, 784, 1047),
        "cnqplace": lambda: tone(440, 0.08, 0.5, 0.003, 0.04) + tone(660, 0.06, 0.4, 0.003, 0.04),
        "cnqeturn": lambda: chime(392, 523, length=0.14),
        "cnqerr2": lambda: tone(180, 0.25, 0.5, 0.005, 0.08, sweep_to=140),
        "cnqpau": lambda: tone(880, 0.05, 0.25, 0.003, 0.03),
        "cnqsave": lambda: chime(659, 523, 659, length=0.1),
        "cnqocc0": lambda: rumble(20, 0.35, 0.1),
        "cnqocc2": lambda: rumble(22, 0.5, 0.15),
        "cnqocc3": lambda: rumble(23, 0.3, 0.06) + rumble(24, 0.3, 0.06),
        "cnqocc4": lambda: rumble(25, 0.6, 0.2),
        "cnqocc5": lambda: tone(110, 0.3, 0.6, 0.005, 0.2, sweep_to=60) + rumble(26, 0.2, 0.05),
        "cnqocc6": lambda: rumble(27, 0.45, 0.12) + tone(98, 0.2, 0.4, 0.005, 0.1),
        "cnqmup": lambda: tone(500, 0.12, 0.35, 0.005, 0.05, sweep_to=800),
    }
    return table


SOUNDS.update({k: v for k, v in conquest_sounds().items() if k not in SOUNDS})


# The dice race game's own sounds.
def yard_open():
    return tone(330, 0.07, 0.45, 0.004, 0.03) + tone(494, 0.07, 0.45, 0.004, 0.03) + tone(659, 0.1, 0.45, 0.004, 0.06)


def reached_home():
    return tone(523, 0.1, 0.45, 0.005, 0.04) + tone(784, 0.1, 0.45, 0.005, 0.04) + tone(1047, 0.22, 0.45, 0.005, 0.12)


SOUNDS.update({"yardOpen": yard_open, "ludhome": reached_home})


# The tangram game's sounds.
def tangram_sounds():
    def whoosh():
        rng = random.Random(31)
        n = int(RATE * 0.35)
        low = 0.0
        out = []
        for i in range(n):
            low += 0.12 * ((rng.random() * 2 - 1) - low)
            out.append(1.6 * low * math.sin(math.pi * i / n))
        return out

    def applause():
        rng = random.Random(41)
        out = []
        for k in range(9):
            n = int(RATE * 0.06)
            out += [(rng.random() * 2 - 1) * 0.5 * math.exp(-i / (RATE * 0.012)) for i in range(n)]
        return out + tone(784, 0.18, 0.35, 0.005, 0.1)

    return {
        "whoosh1": whoosh,
        "click2": lambda: tone(1400, 0.025, 0.4, 0.002, 0.015),
        "Click": lambda: tone(900, 0.03, 0.45, 0.002, 0.02),
        "Slide": lambda: tone(300, 0.12, 0.35, 0.005, 0.06, sweep_to=220),
        "Error": lambda: tone(160, 0.22, 0.5, 0.005, 0.08) + tone(120, 0.2, 0.5, 0.005, 0.1),
        "clap4": applause,
        "thank": lambda: tone(659, 0.12, 0.4, 0.005, 0.05) + tone(523, 0.2, 0.4, 0.005, 0.12),
        "GiveUp": lambda: tone(440, 0.15, 0.4, 0.005, 0.06, sweep_to=330) + tone(330, 0.25, 0.4, 0.005, 0.15, sweep_to=220),
    }


SOUNDS.update({k: v for k, v in tangram_sounds().items() if k not in SOUNDS})


# The free cell patience's own sounds.
def shuffle_riffle():
    rng = random.Random(51)
    out = []
    for k in range(14):
        n = int(RATE * 0.03)
        out += [(rng.random() * 2 - 1) * 0.4 * math.exp(-i / (RATE * 0.008)) for i in range(n)]
    return out


def table_cloth():
    return tone(587, 0.06, 0.35, 0.003, 0.03) + tone(880, 0.09, 0.35, 0.003, 0.06, sweep_to=990)


SOUNDS.update({"shufl": shuffle_riffle, "ZezMenu": table_cloth})


def main():
    if len(sys.argv) < 2:
        sys.exit(__doc__)
    if len(sys.argv) == 2:
        print("\n".join(SOUNDS))
        return
    folder = sys.argv[1]
    unknown = [n for n in sys.argv[2:] if n not in SOUNDS]
    if unknown:
        sys.exit("unknown sound: " + ", ".join(unknown))
    os.makedirs(folder, exist_ok=True)
    for name in sys.argv[2:]:
        write(os.path.join(folder, name + ".wav"), SOUNDS[name]())


if __name__ == "__main__":
    main()
