#!/usr/bin/env python3
"""Writes the seed corpus of the letter-tile games' fuzz targets: top-10
tables, settings files and colour schemes in the games' own formats (the
files a first run writes, tables after a few games, the shipped schemes) and
damaged copies of them. Run from this folder; the output is committed."""
import os

here = os.path.dirname(os.path.abspath(__file__))
data = os.path.join(here, '..', '..', 'lexitrail', 'data')
KEY = b'382ZKQWF'  # the games' built-in top-10 key


def save(target, name, data_bytes):
    folder = os.path.join(here, 'corpus', target)
    os.makedirs(folder, exist_ok=True)
    with open(os.path.join(folder, name), 'wb') as f:
        f.write(data_bytes)


def scramble(text):
    """The XorHex scramble of one entry: a pair of hexadecimal digits per
    byte, a blank standing for a leading zero."""
    out = ''
    for j, b in enumerate(text):
        x = b ^ KEY[j % len(KEY)]
        out += (' ' if x < 16 else '0123456789ABCDEF'[x >> 4]) + '0123456789ABCDEF'[x & 15]
    return out.encode()


def table(rows):
    return b''.join(scramble(b'%05d\t%s' % (score, name)) + b'\r\n' for score, name in rows)


# ---- top 10: lowest first as after a game, highest first as newly made
defaults = [(max(0, 20 - i), b'Vorel') for i in range(10, 0, -1)]
save('wordtiles_topten', 'new_table.txt', table(reversed(defaults)))
played = sorted(defaults[1:] + [(57, b'Ann')])
played = sorted(played[1:] + [(1234, b'Caf\xe9 Owner')])
save('wordtiles_topten', 'after_games.txt', table(played))
save('wordtiles_topten', 'big_scores.txt', table(sorted(played[2:] + [(123456, b'Big'), (2147483647, b'Max')])))
save('wordtiles_topten', 'past_int.txt', table(played[1:]) + scramble(b'99999999999\tHuge') + b'\r\n')
save('wordtiles_topten', 'cut.txt', table(played)[:100])
save('wordtiles_topten', 'eleven.txt', table(played) + scramble(b'00070\tZed') + b'\r\n')
save('wordtiles_topten', 'lf_blank_lines.txt', table(played).replace(b'\r\n', b'\n\n'))
save('wordtiles_topten', 'empty.txt', b'')
save('wordtiles_topten', 'not_hex.txt', b'ZZ\r\n' + table(played[1:]))

# ---- settings: what a first run writes, then choices, then damage
def settings(lexitrail, delay=250, scheme=b'', paths=(b'UsrDict.txt', b'SysDict1.txt', b'SysDict2.txt', b'SysDict3.txt'),
             flags=(0, 0, 1, 0, 0, 1, 0, 0, 0, 1, 1, 0, 1, 0), width=3, colour=b'BLUE'):
    lines = [b'01-02-2024 10:11:12', scheme]
    if lexitrail:
        lines += [b' %d ' % width, colour]
    lines += list(paths) + [b' %d ' % delay if delay >= 0 else b'%d ' % delay]
    lines += [b'True' if f else b'False' for f in flags]
    return b'\r\n'.join(lines) + b'\r\n'


save('wordtiles_settings', 'lexitrail_first_run.cfg', settings(True))
save('wordtiles_settings', 'lettrove_first_run.cfg', settings(False, delay=0))
custom = (1, 0, 0, 0, 0, 0, 0, 1, 1, 0, 0, 1, 0, 1)
save('wordtiles_settings', 'custom_square.cfg',
     settings(True, delay=120, scheme=b'Ocean.sch', paths=(b'My words.txt', b'a\\SysDict1.txt', b'SysDict2.txt', b'SysDict3.txt'),
              flags=custom, width=6, colour=b'DEFAULT'))
save('wordtiles_settings', 'numbers_as_flags.cfg', settings(True).replace(b'True', b' 1 ').replace(b'False', b'0'))
save('wordtiles_settings', 'cut.cfg', settings(True)[:60])
save('wordtiles_settings', 'huge_delay.cfg', settings(True).replace(b' 250 ', b' 99999999999 '))
save('wordtiles_settings', 'huge_width.cfg', settings(True).replace(b'\r\n 3 \r\n', b'\r\n 1E+300 \r\n'))
save('wordtiles_settings', 'bad_flag.cfg', settings(False, delay=0).replace(b'True', b'maybe', 1))
save('wordtiles_settings', 'empty.cfg', b'')

# ---- colour schemes: the shipped ones, then damage
for name in ('Default.sch', 'Ocean.sch', 'Sunset.sch'):
    with open(os.path.join(data, name), 'rb') as f:
        save('wordtiles_scheme', name, f.read())
with open(os.path.join(data, 'Ocean.sch'), 'rb') as f:
    ocean = f.read()
save('wordtiles_scheme', 'cut.sch', ocean[:40])
save('wordtiles_scheme', 'huge.sch', ocean.replace(b'\r\n', b'\r\n40000;99999999999;-1E+300\r\n', 1))
save('wordtiles_scheme', 'colour_numbers_past_32_bits.sch', b'4294967296\r\n' * 13)
save('wordtiles_scheme', 'empty.sch', b'')
# Files that start as programs do: refused by name before they are read.
save('wordtiles_scheme', 'script_start.sch', b'#!')
save('wordtiles_scheme', 'program_start.sch', b'\x7fELF\x02\x01\x01')
