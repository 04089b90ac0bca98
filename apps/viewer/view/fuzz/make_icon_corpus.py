#!/usr/bin/env python3
"""Writes the seed corpus of the icon scan's fuzzer: bytes holding icon
images of our own making, whole, cut off and overlapping. Run from this
folder; the output is committed."""
import os, struct

here = os.path.dirname(os.path.abspath(__file__))
out = os.path.join(here, 'corpus', 'icon_scan')
os.makedirs(out, exist_ok=True)

def dib(w, bits, used=0):
    colours = (used or (1 << bits)) if bits <= 8 else 0
    xor_row = ((w * bits + 31) // 32) * 4
    and_row = ((w + 31) // 32) * 4
    head = struct.pack('<IiiHHIIiiII', 40, w, 2 * w, 1, bits, 0, 0, 0, 0, used, 0)
    return head + bytes(range(256))[:4] * colours + b'\x55' * (xor_row * w) + b'\x00' * (and_row * w)

def save(name, data):
    with open(os.path.join(out, name), 'wb') as f:
        f.write(data)

save('two_images.bin', b'MZ' + b'\0' * 30 + dib(16, 4) + b'junk' + dib(32, 8))
save('cut_off.bin', dib(32, 24)[:300])
save('used_colours.bin', dib(16, 8, used=3) + b'tail')
save('nested.bin', dib(48, 32)[:100] + dib(16, 1) + dib(48, 32)[100:])
save('short_header.bin', struct.pack('<IiiHH', 40, 16, 32, 1, 4) + b'\0' * 27)
save('empty.bin', b'')
