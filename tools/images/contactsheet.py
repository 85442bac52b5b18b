#!/usr/bin/env python3
"""Lays pictures out on one sheet for looking at them all at once: each
enlarged (8 times up to 20 pixels wide, 4 times up to 50, else twice) and
named by its file, in rows.

    contactsheet.py OUT.xpm PICTURE.xpm..."""
import os
import sys

from pixelart import GREY, WHITE, Canvas, read_picture
import pixelfont

SHEET_WIDTH = 1200
GAP = 12          # between pictures and around the sheet
LABEL_GAP = 4     # between a picture and its name


def scale_for(width):
    return 8 if width <= 20 else 4 if width <= 50 else 2


def tiles(paths):
    """(name, rows, scale) per picture, the smallest pictures first."""
    pictures = []
    for path in paths:
        rows = read_picture(path)
        name = os.path.splitext(os.path.basename(path))[0]
        pictures.append((name, rows, scale_for(len(rows[0]))))
    return sorted(pictures, key=lambda p: (-p[2], p[0]))


def layout(pictures):
    """Top-left corners of every tile and the sheet's height."""
    places = []
    x, y, row_height = GAP, GAP, 0
    label_height = pixelfont.HEIGHT + LABEL_GAP
    for name, rows, scale in pictures:
        width = max(len(rows[0]) * scale, pixelfont.text_width(name))
        height = len(rows) * scale + label_height
        if x + width + GAP > SHEET_WIDTH:
            x, y, row_height = GAP, y + row_height + GAP, 0
        places.append((x, y))
        x += width + GAP
        row_height = max(row_height, height)
    return places, y + row_height + GAP


def main(argv):
    if len(argv) < 3:
        raise SystemExit(__doc__)
    pictures = tiles(argv[2:])
    places, height = layout(pictures)
    sheet = Canvas(SHEET_WIDTH, height, GREY)
    for (name, rows, scale), (x, y) in zip(pictures, places):
        for py, row in enumerate(rows):
            for px, colour in enumerate(row):
                sheet.fill(x + px * scale, y + py * scale,
                           x + (px + 1) * scale - 1, y + (py + 1) * scale - 1, colour or GREY)
        pixelfont.draw_text(sheet, x, y + len(rows) * scale + LABEL_GAP, name, WHITE)
    sheet.write_xpm(argv[1])


if __name__ == "__main__":
    main(sys.argv)
