#!/usr/bin/env python3
"""Draws the product logo of the About box, 110 x 80: on a raised light grey
tile the oscilloscope screen of the start-up picture with its burst of
sound, and the name "VORNEL" below it in raised blue capitals at twice the
size of the button labels.

    logo.py OUT.xpm"""
import sys

from buttonface import tile
from pixelart import BLUE, GREY, NAVY, WHITE, Canvas
import pixelfont
from splash import screen
from strokes import relief

WIDTH, HEIGHT = 110, 80
SCREEN = (8, 7, 101, 47)
NAME = "VORNEL"
NAME_TOP = 54
SCALE = 2


def name_pixels():
    """The pixels of the name at SCALE times the label font, centred."""
    small = Canvas(pixelfont.text_width(NAME), pixelfont.HEIGHT, fill=None)
    pixelfont.draw_text(small, 0, 0, NAME, BLUE)
    left = (WIDTH - small.width * SCALE) // 2
    return {(left + x * SCALE + dx, NAME_TOP + y * SCALE + dy)
            for y in range(small.height) for x in range(small.width)
            if small.get(x, y) is not None
            for dx in range(SCALE) for dy in range(SCALE)}


def main(argv):
    if len(argv) != 2:
        raise SystemExit(__doc__)
    canvas = tile(WIDTH, HEIGHT)
    screen(canvas, SCREEN)
    relief(canvas, name_pixels(), BLUE, WHITE, NAVY, drop=GREY, depth=2)
    canvas.write_xpm(argv[1])


if __name__ == "__main__":
    main(sys.argv)
