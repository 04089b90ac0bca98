#!/usr/bin/env python3
"""Writes the seed corpus of the shapes file's fuzzer from the shapes file
that make_tangram_shapes writes (give its path): its header with a few of its
records, and damaged copies. Run from this folder; the output is committed."""
import os
import sys

here = os.path.dirname(os.path.abspath(__file__))
out = os.path.join(here, 'corpus')
os.makedirs(out, exist_ok=True)
lines = open(sys.argv[1], 'rb').read().split(b'\r\n')
head, records = lines[:65], [l for l in lines[65:] if l]


def save(name, rows):
    with open(os.path.join(out, name), 'wb') as f:
        f.write(b''.join(r + b'\r\n' for r in rows))


save('three.tan', head + records[:3])
save('header_only.tan', head)
save('hidden.tan', head + [b'0,' + records[0].split(b',', 1)[1], records[1], b'-4,' + records[2].split(b',', 1)[1]])
save('blank_lines.tan', head + [b'', records[3], b'   ', records[4], b''])
save('truncated.tan', head[:40])
save('cut_record.tan', head + [records[0][: len(records[0]) // 2]])
big = records[0].split(b',')
big[4] = b'40000'
save('out_of_range.tan', head + [b','.join(big)])
far = records[0].split(b',')
far[1], far[2] = b'999999999', b'-999999999'
save('far_box.tan', head + [b','.join(far)])
orient = records[0].split(b',')
orient[12] = b'5'  # the square has codes 0 and 1 only
save('bad_orient.tan', head + [b','.join(orient)])
save('not_number.tan', head + [records[0].replace(b',', b',x', 1)])
geo = list(head)
geo[0] = b'1e300,2'
save('huge_geometry.tan', geo + records[:1])
edge = list(head)
edge[0] = b'1361,-3'  # a start place 10 pixels from the 16-bit edge: the board origin takes it past
save('home_edge.tan', edge + records[:3])
save('empty.tan', [])
