#!/usr/bin/env python3
"""Writes the seed corpus of the saved queries fuzzer: records laid out as
SavedQueriesFile writes them (CR LF lines, numbers with a leading and a
trailing blank, row texts quoted), sound and damaged. Run from this folder;
the output is committed."""
import os

here = os.path.dirname(os.path.abspath(__file__))
out = os.path.join(here, 'corpus')
os.makedirs(out, exist_ok=True)


def num(v):
    return (' ' if v >= 0 else '') + str(v) + ' '


def quoted(*texts):
    return ','.join('"' + t.replace('"', '""') + '"' for t in texts)


def record(number, layout, attributes, contents):
    lines = ['#' + (' ' if number >= 0 else '') + str(number), num(len(layout))]
    for name, code, position, width in layout:
        lines.append(name + ',' + num(code) + ',' + num(position) + ',' + num(width))
    rows = list(attributes) + [('OR', '', '')] * (8 - len(attributes))
    rows[0] = rows[0] if attributes else ('', '', '')
    lines += [quoted(*r) for r in rows]
    crows = list(contents) + [('OR', '')] * (8 - len(contents))
    crows[0] = crows[0] if contents else ('', '')
    lines += [quoted(*r) for r in crows]
    return lines


def save(name, lines, raw=None):
    with open(os.path.join(out, name), 'wb') as f:
        f.write(raw if raw is not None else ('\r\n'.join(lines) + '\r\n').encode('cp1252'))


table = [('NAME', -1, 1, 2400), ('SIZE', 11, 2, 1000), ('LASTWRITETIME', 9, 3, 1400), ('DIRECTORY', -2, 4, 3000)]
one = record(1, table, [('', 'NAME', 'txt'), ('AND', 'SIZE', '>1000')], [('', 'hello')])
two = one + record(2, table[:2], [('', 'LASTWRITETIME', '>01-Jan-2004'), ('OR', 'NAME', '<>*.doc')],
                   [('', 'say "hi", then'), ('AND', 'caf\u00e9')])
three = two + record(3, [], [('OR', 'TYPE', '[a-c]*')], [])
save('one.txt', one)
save('three.txt', three)
save('cut_short.txt', two[:30])
save('out_of_order.txt', one + ['# 7'] + two[21:])
save('huge_numbers.txt', record(1, [('NAME', 99999999999, 1, 10 ** 20), ('SIZE', 11, -5, -1)],
                                [('', 'SIZE', '>1E+300')], []))
save('too_many_columns.txt', ['# 1', ' 99 '] + ['NAME,-1 , 1 , 2400 '] * 12)
save('no_text.txt', None, raw=b'# 1\r\n 0 \r\n\x01\x02\x00garbage\r\n')
save('utf16.txt', None, raw='# 1\r\n 0 \r\n'.encode('utf-16'))
save('empty.txt', None, raw=b'')
