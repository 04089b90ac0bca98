#!/usr/bin/env python3
"""Writes the seed corpus of the CSV import's fuzzer: tables laid out as the
CSV export writes them (header names bare unless they need quotes, cells
quoted with quotes doubled, CR LF), sound and damaged. Run from this folder;
the output is committed."""
import os

here = os.path.dirname(os.path.abspath(__file__))
out = os.path.join(here, 'corpus')
os.makedirs(out, exist_ok=True)


def cell(t):
    return '"' + t.replace('"', '""') + '"'


def table(header, rows):
    lines = [','.join(header)] + [','.join(cell(c) for c in r) for r in rows]
    return '\r\n'.join(lines) + '\r\n'


def save(name, data):
    with open(os.path.join(out, name), 'wb') as f:
        f.write(data)


plain = table(['NAME', 'SIZE Kb', 'DIRECTORY'],
              [['plain.txt', '12', '/data/'], ['say "hi", twice.txt', '0.500', '/odd, "folder"/'],
               ['two\r\nlines.txt', '1', '/x/']])
save('plain.csv', plain.encode('cp1252'))
wide = table(['NAME', 'DIRECTORY', 'LASTWRITETIME', 'TYPE', 'SIZE MB', 'COMPANYNAME', 'MINE'],
             [['caf\u00e9.doc', '/d/', '03-Mar-2004 10:00:00', 'Document', '1.5', 'Someone', 'x']])
save('wide.csv', wide.encode('cp1252'))
names = table(['NAME', 'DIRECTORY'], [['\u0416\u0443\u043a.txt', '/\u4e2d/'], ['  padded  ', '/p/']])
save('utf8.csv', b'\xef\xbb\xbf' + names.encode('utf-8'))
save('utf16.csv', names.encode('utf-16'))
save('open_quote.csv', plain.encode('cp1252') + b'"never closed,\r\n')
save('short_record.csv', b'NAME,SIZE,DIRECTORY\r\n"a","1"\r\n"b","2","/b/"\r\n')
save('no_name.csv', b'SIZE,DIRECTORY\r\n"1","/x/"\r\n')
save('too_many.csv', (','.join(['NAME', 'DIRECTORY'] + ['C%d' % i for i in range(12)]) + '\r\n').encode())
save('bare_lines.csv', b'name , directory\n\nplain,/here/\r"q""x",y\n')
save('empty.csv', b'')
