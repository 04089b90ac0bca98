#!/usr/bin/env python3
"""Writes the seed corpus of the record table's fuzzer: tables in the file's
summed top-ten line form (as RecordTable::format writes them), whole and
damaged. Run from this folder; the output is committed."""
import os

here = os.path.dirname(os.path.abspath(__file__))
out = os.path.join(here, 'corpus')
os.makedirs(out, exist_ok=True)
KEY = b'm4t8q2z'


def save(name, data):
    with open(os.path.join(out, name), 'wb') as f:
        f.write(data)


def entry(name, removed):
    return name.encode('cp1252')[:8].ljust(8) + b' ' + b'%2d' % (removed % 100)


def summed(text):
    text = text + b'%4d' % sum(text[:11])
    return ''.join('%02X' % (c ^ KEY[i % len(KEY)]) for i, c in enumerate(text)).encode()


def table(rows):
    return b''.join(summed(e) + b'\r\n' for e in rows)


rows = [entry(n, r) for n, r in [('Genius1', 47), ('Genius2', 46), ('Tamrin', 45), ('Ruva', 44), ('Vorel', 43),
                                 ('Genius3', 42), ('Corwel', 41), ('Corwel', 40), ('Corwel', 39), ('Corwel', 38)]]
whole = table(rows)
save('defaults.sco', whole)
save('names.sco', table([entry('Zoë ÆØ', 47)] + rows[1:9] + [entry('', 38)]))
save('truncated.sco', whole[: len(whole) // 2 + 5])
save('empty.sco', b'')
bad_sum = bytearray(whole)
bad_sum[3] ^= 0x01
save('bad_sum.sco', bytes(bad_sum))
save('extra_lines.sco', whole + b'not a record\r\n')
save('lf_only.sco', whole.replace(b'\r\n', b'\n'))
save('huge_sum.sco', summed(b'Long name  47'[:11]).replace(b'\n', b'') [:22] + b'FFFFFFFFFFFFFFFF\r\n' * 10)
save('not_hex.sco', b'zz  zz\r\n' * 10)
