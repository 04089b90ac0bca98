#!/usr/bin/python3
"""Writes the workbook fixtures of the sheet view tests (python3-xlwt).
Run from this folder; the .xls files are committed."""
import xlwt

book = xlwt.Workbook()
wide = book.add_sheet('Wide')
for c in range(27):
    wide.write(0, c, 'F%d' % (c + 1))
    wide.write(1, c, c * 10)
    wide.write(2, c, 'r3c%d' % (c + 1))
names = book.add_sheet('Names')
for c, name in enumerate(['Name', 'Town', 'Age']):
    names.write(0, c, name)
gaps = book.add_sheet('Gaps')
gaps.write(0, 0, 'Left')
gaps.write(0, 1, 'Middle')
gaps.write(0, 2, 'Right')
gaps.write(1, 0, 'a')
gaps.write(1, 2, 2.5)
gaps.write(2, 0, 'caf\u00e9')
gaps.write(2, 1, 7)
gaps.write(2, 2, 'z')
book.save('sheets.xls')
