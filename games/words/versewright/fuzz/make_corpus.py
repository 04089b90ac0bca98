#!/usr/bin/env python3
"""Writes the seed corpus of the poem profiles file's fuzzer: the program's
own words.txt, profile lines in the file's layout (number;TITLE;title;
KEYWORDS;keyword lines;VERSES;verse lines;RHYMES;rhyme lines; with CR LF
ends), and damaged files. Run from this folder; the output is committed."""
import os
import shutil

here = os.path.dirname(os.path.abspath(__file__))
out = os.path.join(here, 'corpus')
os.makedirs(out, exist_ok=True)

def save(name, data):
    with open(os.path.join(out, name), 'wb') as f:
        f.write(data)

shutil.copy(os.path.join(here, '..', 'data', 'words.txt'), os.path.join(out, 'words.txt'))
sea = b'1;TITLE;Sea;KEYWORDS;water,sea,wave,tide;vessel,boat,*ship;VERSES;1,2;RHYMES;'
sky = b'2;TITLE;Sky\tabove;KEYWORDS;air,cloud,star;VERSES;1;;RHYMES;'
save('saved_as.txt', sea + b'\r\n' + sky + b'\r\n')
save('updated.txt', sea + b'\r\n\r\n' + sky + b'\r\n\r\n')
save('rhymes.txt', b'3;TITLE;Night;KEYWORDS;light,lamp,glow,*neon;sound,song,hum;move,run,turn;'
                   b'VERSES;1,2;3,1;2,3;RHYMES;2,1;3,2;\r\n')
save('without_title.txt', b'1;KEYWORDS;\r\n2;KEYWORDS;water,sea;VERSES;1;RHYMES;\r\n3;Sea;\r\n4;\r\n')
save('new_profile.txt', b';TITLE;;KEYWORDS;VERSES;RHYMES;\r\n')
save('lf_only.txt', sea + b'\n' + sky + b'\n')
save('numbers.txt', b'5;TITLE;Odd;KEYWORDS;a,x,y;b,p,q;VERSES;1e300,2;-1;101;2.5;&H1;RHYMES;2,1e300;99999999999,1;\r\n')
save('too_many.txt', b'6;TITLE;Many;KEYWORDS;' + b'k,w;' * 26 + b'VERSES;1;RHYMES;\r\n')
# damaged
save('empty.txt', b'')
save('blank_lines.txt', b'  \r\n\t\r\n\r\n')
save('cut_short.txt', sea + b'\r\n' + sky[:20])
save('control_bytes.txt', sea + b'\r\n2;TITLE;\x01\x02;VERSES;\r\n' + sky + b'\r\n')
save('undefined_byte.txt', b'1;TITLE;S\x81;RHYMES;\r\n' + sky + b'\r\n')
