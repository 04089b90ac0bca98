#!/usr/bin/env python3
"""Writes the seed corpus of the puzzle file reader's fuzzer: the program's two
sample puzzles, small puzzles of our own in the file's layout (title line,
then N rows of "#" black, "." empty or a letter, CR LF ends), and damaged
ones. Run from this folder; the output is committed."""
import os
import shutil

here = os.path.dirname(os.path.abspath(__file__))
out = os.path.join(here, 'corpus')
os.makedirs(out, exist_ok=True)
data = os.path.join(here, '..', 'data')

def save(name, lines, end=b'\r\n'):
    with open(os.path.join(out, name), 'wb') as f:
        f.write(end.join(lines) + (end if lines else b''))

for sample in ('Sample9.gdp', 'Sample13.gdp'):
    shutil.copy(os.path.join(data, sample), os.path.join(out, sample))

five = [b'Five', b'CAT##', b'.....', b'..#..', b'.....', b'##DOG']
save('five.gdp', five)
save('five_lf.gdp', five, b'\n')
save('empty_grid.gdp', [b'Open seven'] + [b'.' * 7] * 7)
save('walled.gdp', [b'Walled off'] + [b'.#...#.', b'##...##', b'.......', b'..###..', b'.......', b'##...##', b'.#...#.'])
save('short_rows.gdp', [b'Short rows', b'.....', b'AB', b'', b'#', b'.....', b'extra line', b'more'])
save('high_bytes.gdp', [b'Caf\xe9 \x81\x9d', b'\xc9\xe9\xff..', b'.....', b'.\x01\x1f..', b'.....', b'.. ..'])
save('twenty_one.gdp', [b'Twenty-one'] + [(b'.' * 10 + b'#' + b'A' * 10)] * 21)
# damaged
save('empty.gdp', [])
save('title_only.gdp', [b'Title only'])
save('even.gdp', [b'Even', b'....', b'....', b'....', b'....'])
save('too_small.gdp', [b'Three', b'...', b'...', b'...'])
save('too_large.gdp', [b'Fifty-three', b'.' * 53, b'.' * 53, b'.' * 53])
save('truncated.gdp', five[:4])
with open(os.path.join(out, 'cut_mid_row.gdp'), 'wb') as f:
    f.write(b'\r\n'.join(five)[:-3])
