#!/usr/bin/env python3
"""Writes the seed corpus of the ZIP and cabinet directory fuzzers: small
archives of our own, sound and damaged. Run from this folder; the output is
committed so the replay test needs no generator."""
import io, os, struct, zipfile

here = os.path.dirname(os.path.abspath(__file__))

def save(kind, name, data):
    folder = os.path.join(here, 'corpus', kind)
    os.makedirs(folder, exist_ok=True)
    with open(os.path.join(folder, name), 'wb') as f:
        f.write(data)

def zip_bytes(entries, comment=b'', force64=False):
    buf = io.BytesIO()
    with zipfile.ZipFile(buf, 'w') as z:
        for name, data, extra, ecomment in entries:
            i = zipfile.ZipInfo(name, (2020, 5, 6, 7, 8, 10))
            i.compress_type = zipfile.ZIP_DEFLATED
            i.extra = extra
            i.comment = ecomment
            if force64:
                with z.open(i, 'w', force_zip64=True) as f:
                    f.write(data)
            else:
                z.writestr(i, data)
        z.comment = comment
    return buf.getvalue()

plain = zip_bytes([('docs/', b'', b'', b''), ('docs/a.txt', b'alpha' * 20, b'', b'note'),
                   ('b\\c.bin', bytes(range(64)), b'\xfe\xca\x02\x00hi', b'')], b'comment')
save('zip', 'plain.zip', plain)
save('zip', 'zip64.zip', zip_bytes([('big.txt', b'64', b'', b'')], force64=True))
save('zip', 'empty.zip', zip_bytes([]))
save('zip', 'utf8.zip', zip_bytes([('caf\u00e9.txt', b'x', b'', b'')]))
save('zip', 'truncated.zip', plain[: len(plain) - 30])
eocd = plain.rfind(b'PK\x05\x06')
save('zip', 'count_high.zip', plain[:eocd + 8] + b'\xff\xff\xff\xff' + plain[eocd + 12:])
save('zip', 'offset_far.zip', plain[:eocd + 16] + b'\xff\xff\xff\x7f' + plain[eocd + 20:])

def cab(folders, files, flags=0, header_reserve=0, folder_reserve=0):
    reserve = b''
    if flags & 4:
        reserve = struct.pack('<HBB', header_reserve, folder_reserve, 0) + b'R' * header_reserve
    fol = b''.join(struct.pack('<IHH', 0, 0, t) + b'F' * folder_reserve for t in folders)
    ent = b''.join(struct.pack('<IIHHHH', size, 0, folder, 0x5021, 0x6000, 0x20) + name + b'\0'
                   for name, size, folder in files)
    at = 36 + len(reserve) + len(fol)
    head = b'MSCF' + struct.pack('<IIIII', 0, at + len(ent), 0, at, 0) + bytes([3, 1]) + \
        struct.pack('<HHHHH', len(folders), len(files), flags, 0x1234, 0)
    return head + reserve + fol + ent

good = cab([1, 0x1503], [(b'a.txt', 10, 0), (b'sub\\b.txt', 20, 1), (b'c', 1, 0xFFFE)], 4, 5, 2)
save('cab', 'two_folders.cab', good)
save('cab', 'plain.cab', cab([1], [(b'one.txt', 3, 0)]))
save('cab', 'neighbours.cab', cab([0], [(b'x', 1, 0xFFFD)], 3)[:36] + b'prev.cab\0disk1\0next.cab\0disk2\0')
save('cab', 'truncated.cab', good[:len(good) - 4])
save('cab', 'no_files.cab', cab([1], []))
