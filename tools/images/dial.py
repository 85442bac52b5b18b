#!/usr/bin/env python3
"""Draws the three pictures of the dial control as XPM pictures, 57 x 57 on
light grey: a knob with a black rim centred at (28, 26) with radius 20, lit
from the upper left, and a plus button (x 4..12, y 44..52) and a minus
button (x 44..52, y 44..52); the second and third pictures show the plus or
the minus button pressed in.

    dial.py NORMAL.xpm PLUS.xpm MINUS.xpm

The pictures leave dark red (#800000) to the value mark that the control
draws over them."""
import math
import sys

from pixelart import BLACK, GREY, SILVER, WHITE, Canvas

SIZE = 57
CX, CY = 28, 26      # knob centre
RIM = 20             # radius of the black rim
CAP = 11             # radius of the knob's flat centre
SHADOW = 2           # offset of the knob's shadow
PLUS = (4, 44)       # top left of the plus button
MINUS = (44, 44)     # top left of the minus button
BUTTON = 9           # width and height of a button

# Ordered dither thresholds, so that two colours mix into an even half tone.
BAYER = [[0, 8, 2, 10], [12, 4, 14, 6], [3, 11, 1, 9], [15, 7, 13, 5]]


def shade(x, y, level):
    """White, light grey or dark grey for a brightness from -1 to 1, with
    dithered steps between them."""
    t = (BAYER[y % 4][x % 4] + 0.5) / 16
    if level >= 0:
        return WHITE if level * 2.5 - 0.8 > t else SILVER
    return GREY if -level * 2.5 - 0.8 > t else SILVER


def knob(canvas):
    for y in range(SIZE):
        for x in range(SIZE):
            if math.hypot(x - CX - SHADOW, y - CY - SHADOW) < RIM + 0.5:
                canvas.set(x, y, GREY)
    for y in range(SIZE):
        for x in range(SIZE):
            dx, dy = x - CX, y - CY
            d = math.hypot(dx, dy)
            if d >= RIM + 0.5:
                continue
            if d >= RIM - 0.5:
                canvas.set(x, y, BLACK)
                continue
            # Light from the upper left: brightness of the slope at this point.
            light = (-dx - dy) / (d * math.sqrt(2)) if d else 0
            if d > CAP + 0.5:
                canvas.set(x, y, shade(x, y, light))
            elif d > CAP - 0.5:
                # The centre is a shallow dish: its edge is lit the other way.
                canvas.set(x, y, GREY if light > 0.3 else WHITE if light < -0.3 else SILVER)
            else:
                canvas.set(x, y, SILVER)


def button(canvas, left, top, sign, pressed):
    right, bottom = left + BUTTON - 1, top + BUTTON - 1
    canvas.rect(left, top, right, bottom, BLACK)
    canvas.fill(left + 1, top + 1, right - 1, bottom - 1, SILVER)
    if pressed:
        canvas.hline(left + 1, right - 1, top + 1, GREY)
        canvas.vline(left + 1, top + 1, bottom - 1, GREY)
    else:
        canvas.hline(left + 1, right - 2, top + 1, WHITE)
        canvas.vline(left + 1, top + 1, bottom - 2, WHITE)
        canvas.hline(left + 1, right - 1, bottom - 1, GREY)
        canvas.vline(right - 1, top + 1, bottom - 1, GREY)
    shift = 1 if pressed else 0
    cx, cy = left + BUTTON // 2 + shift, top + BUTTON // 2 + shift
    canvas.hline(cx - 2, cx + 2, cy, BLACK)
    if sign == "+":
        canvas.vline(cx, cy - 2, cy + 2, BLACK)


def dial(pressed):
    canvas = Canvas(SIZE, SIZE)
    knob(canvas)
    button(canvas, *PLUS, "+", pressed == "+")
    button(canvas, *MINUS, "-", pressed == "-")
    return canvas


def main(argv):
    if len(argv) != 4:
        raise SystemExit(__doc__)
    for path, pressed in zip(argv[1:], (None, "+", "-")):
        dial(pressed).write_xpm(path)


if __name__ == "__main__":
    main(sys.argv)
