#!/usr/bin/env python3
"""Writes the record-form and damaged seeds of the Facelot profile targets
from the shipped text profiles: python3 make_corpus.py (from this folder)."""
import os
import re

here = os.path.dirname(os.path.abspath(__file__))
data = os.path.join(here, '..', 'data')


def save(kind, name, data_bytes):
    os.makedirs(os.path.join(here, 'corpus', kind), exist_ok=True)
    with open(os.path.join(here, 'corpus', kind, name), 'wb') as f:
        f.write(data_bytes)


def qzp(records):
    # One 1024-byte slot a record: a 2-byte little-endian length, the bytes.
    out = b''
    for r in records:
        r = r[:1022]
        out += bytes([len(r) & 0xFF, len(r) >> 8]) + r + b'\0' * (1022 - len(r))
    return out


for shipped in ('Profile.CSV', 'Shapes.CSV'):
    raw = open(os.path.join(data, shipped), 'rb').read()
    records = re.split(b'\r\n|\n|\r', raw)
    if records and records[-1] == b'':
        records.pop()
    stem = shipped.split('.')[0].lower()
    save('csv', shipped, raw)
    save('csv', stem + '_cut_short.CSV', b'\r\n'.join(records[:9]) + b'\r\n')
    save('csv', stem + '_faces_beyond_16_bits.CSV',
         b'\r\n'.join([re.sub(b'^((?:[^,]*,){6})[^,]*', b'\\g<1>99999', records[0])] + records[1:]) + b'\r\n')
    save('csv', stem + '_no_attributes.CSV',
         b'\r\n'.join(records[:1] + [b'0' + records[1][records[1].find(b','):]] + records[2:]) + b'\r\n')
    save('qzp', stem + '.QZP', qzp(records))
    whole = qzp(records)
    save('qzp', stem + '_cut_short.QZP', whole[:1024 * 3 + 100])
    save('qzp', stem + '_too_long.QZP', whole[:1024] + b'\xff\x03' + whole[1026:])
    save('qzp', stem + '_odd_byte.QZP', whole + b'\x05')

save('pointer', 'record.dat', b' 1\r\nMyFaces\r\n')
save('pointer', 'text.dat', b' 0\r\nProfile\r\n')
save('pointer', 'kind_only.dat', b' 0\r\n')
save('pointer', 'utf8_name.dat', b'\xef\xbb\xbf 0\r\n\xc3\xa9quipe \xe2\x82\xac\r\n')
save('pointer', 'path.dat', b' 1\r\nC:\\faces\\Mine\r\n')
save('pointer', 'not_a_kind.dat', b'abc\r\nProfile\r\n')
save('pointer', 'three_lines.dat', b' 0\r\nProfile\r\nmore\r\n')
save('pointer', 'control_byte.dat', b' 0\r\nPro\x01file\r\n')
save('pointer', 'empty.dat', b'')
