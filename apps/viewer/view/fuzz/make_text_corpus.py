#!/usr/bin/env python3
"""Writes corpus/text, the seed corpus of the text view's fuzzer: text files
in the encodings people have (UTF-8 with and without its mark, UTF-16 in
both byte orders, Windows-1252), with mixed line ends, control characters
and a line past the break length, and damaged ones (malformed UTF-8 after
its mark, a character or a surrogate pair cut off, odd UTF-16 lengths).
Run from this folder; the output is committed."""
import os

here = os.path.dirname(os.path.abspath(__file__))
out = os.path.join(here, 'corpus', 'text')
os.makedirs(out, exist_ok=True)

SAMPLE = 'Grüße, café – 5 €\r\nzweite Zeile\n\U0001F600 ende\r'


def save(name, data):
    with open(os.path.join(out, name), 'wb') as f:
        f.write(data)


save('utf8_marked.txt', b'\xef\xbb\xbf' + SAMPLE.encode('utf-8'))
save('utf8_plain.txt', SAMPLE.encode('utf-8'))
save('utf16le.txt', b'\xff\xfe' + SAMPLE.encode('utf-16-le'))
save('utf16be.txt', b'\xfe\xff' + SAMPLE.encode('utf-16-be'))
save('cp1252.txt', 'Grüße, café – 5 €\r\n'.encode('cp1252'))
save('utf8_marked_malformed.txt', b'\xef\xbb\xbfok \xc3\x28 \xed\xa0\x80 \xf4\x90\x80\x80 \xc0\xaf end')
save('utf8_cut_in_char.txt', 'abc €'.encode('utf-8')[:-1])
save('utf16le_lone_surrogate.txt', b'\xff\xfe' + b'a\x00\x00\xd8b\x00\x00\xdc')
save('utf16le_cut_pair.txt', b'\xff\xfe' + 'x\U0001F600'.encode('utf-16-le')[:-2])
save('utf16be_odd.txt', b'\xfe\xff\x00a\x00')
save('controls.txt', bytes(range(0, 32)) + b'\x7f\xc2\x85\xe2\x80\xa8\xe2\x80\xa9\xef\xb7\x90')
save('long_line.txt', b'\xef\xbb\xbf' + b'x' * 9999 + '\U0001F600'.encode('utf-8') + b'tail\r\n')
save('marks_only.txt', b'\xef\xbb\xbf\xef\xbb\xbf')
save('empty.txt', b'')
