#!/usr/bin/env python3
"""Writes the seed corpus of the rich text reader's fuzzer: small documents of
our own, sound and damaged. Run from this folder; the output is committed."""
import os

here = os.path.dirname(os.path.abspath(__file__))
out = os.path.join(here, 'corpus')
os.makedirs(out, exist_ok=True)

def save(name, data):
    with open(os.path.join(out, name), 'wb') as f:
        f.write(data)

head = (b'{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\fswiss Arial;}{\\f1\\fmodern Courier New;}}'
        b'{\\colortbl;\\red255\\green0\\blue0;\\red0\\green0\\blue255;}')
formats = head + (b'\\pard\\qc\\b\\fs32 Title\\b0\\par\\pard\\f1\\cf1 red \\i italic\\i0 \\ul under\\ulnone\\par'
                  b'caf\\\'e9 \\u8364? euro \\{braces\\} back\\\\slash\\tab tab\\line next\\par}')
save('formats.rtf', formats)
table = head + (b'\\trowd\\cellx1000\\cellx2000\\intbl one\\cell two\\cell\\row'
                b'\\trowd\\cellx1000\\cellx2000\\intbl three\\cell\\b four\\b0\\cell\\row\\pard after\\par}')
save('table.rtf', table)
skipped = head + (b'{\\*\\generator Writer;}{\\info{\\title T}}{\\stylesheet{\\s1 Heading;}}'
                  b'{\\pict\\pngblip 89504e47}{\\*\\unknowndest text}{\\field{\\*\\fldinst HYPERLINK x}{\\fldrslt shown}}\\par}')
save('skipped.rtf', skipped)
save('unicode.rtf', b'{\\rtf1\\uc2\\u1055\\\'cf\\\'cf\\u-3913 ??\\uc0\\u20013 end}')
save('deep.rtf', b'{\\rtf1' + b'{' * 300 + b'x' + b'}' * 300 + b'}')
save('truncated.rtf', formats[: len(formats) // 2])
save('bad_escapes.rtf', b'{\\rtf1 \\\'zz \\\'4 \\u \\fs-99999999999 \\cf999 \\b99999999999999999 x\\')
save('overlong_word.rtf', b'{\\rtf1 \\' + b'a' * 200 + b'7 text}')
save('no_header.rtf', b'plain text, not rich text')
