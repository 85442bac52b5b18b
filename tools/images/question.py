#!/usr/bin/env python3
"""Draws the picture of the save question, 40 x 64: a green question mark
standing out from a raised light grey tile.

    question.py OUT.xpm"""
import sys

from buttonface import tile
from pixelart import BLACK, GREEN, GREY, LIME
from strokes import arc, disc, relief, stroke

WIDTH, HEIGHT = 40, 64
PEN = 8                  # width of the question mark's strokes
HOOK = (19.5, 19.5, 9)   # centre and radius of its hook
STEM_BOTTOM = 41         # where its stem ends
DOT = (19.5, 51.5, 5)    # centre and radius of its dot


def question_mark():
    cx, cy, r = HOOK
    hook = arc(cx, cy, r, r, 160, 400)
    return stroke(hook + [(cx, cy + r + 4), (cx, STEM_BOTTOM)], PEN) | disc(*DOT)


def main(argv):
    if len(argv) != 2:
        raise SystemExit(__doc__)
    canvas = tile(WIDTH, HEIGHT)
    relief(canvas, question_mark(), GREEN, LIME, BLACK, drop=GREY)
    canvas.write_xpm(argv[1])


if __name__ == "__main__":
    main(sys.argv)
