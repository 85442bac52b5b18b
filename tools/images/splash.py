#!/usr/bin/env python3
"""Draws the editor's start-up picture, 200 x 180: on a raised light grey
tile the name "Vornel" in raised blue letters, an oscilloscope screen with
a burst of sound, and the words "Sound Editor" and the version below.

    splash.py OUT.xpm"""
import math
import sys

from buttonface import tile
from pixelart import BLACK, BLUE, GREEN, GREY, LIME, NAVY, WHITE
import pixelfont
from strokes import arc, relief, stroke

WIDTH, HEIGHT = 200, 180

# The name: round-ended strokes of this pen, letters standing on BASELINE.
PEN = 7
BASELINE = 60
CAP_HEIGHT = 40
X_HEIGHT = 28
LETTER_GAP = 5

# The oscilloscope screen: its outer rectangle and the grid spacing.
SCREEN = (16, 74, 183, 133)
GRID = 8

SUBTITLE = "Sound Editor"
VERSION = "Version 1.1"
SUBTITLE_TOP = 143
VERSION_TOP = 158


def letter_v(x):
    h = PEN / 2
    width = 32
    top = BASELINE - CAP_HEIGHT
    return stroke([(x + h, top + h), (x + width / 2, BASELINE - h),
                   (x + width - h, top + h)], PEN), width


def letter_o(x):
    h = PEN / 2
    width = 26
    return stroke(arc(x + width / 2, BASELINE - X_HEIGHT / 2, width / 2 - h,
                      X_HEIGHT / 2 - h, 0, 360), PEN), width


def letter_r(x):
    h = PEN / 2
    width = 20
    top = BASELINE - X_HEIGHT
    stem = stroke([(x + h, top + h), (x + h, BASELINE - h)], PEN)
    shoulder = stroke(arc(x + h + 11, top + h + 10, 11, 10, 180, 285), PEN)
    return stem | shoulder, width


def letter_n(x):
    h = PEN / 2
    width = 24
    top = BASELINE - X_HEIGHT
    radius_x, radius_y = width / 2 - h, 10
    stem = stroke([(x + h, top + h), (x + h, BASELINE - h)], PEN)
    arch = stroke(arc(x + width / 2, top + h + radius_y, radius_x, radius_y, 180, 360)
                  + [(x + width - h, BASELINE - h)], PEN)
    return stem | arch, width


def letter_e(x):
    h = PEN / 2
    width = 26
    cy = BASELINE - X_HEIGHT / 2
    bar = stroke([(x + h, cy), (x + width - h, cy)], PEN)
    bowl = stroke(arc(x + width / 2, cy, width / 2 - h, X_HEIGHT / 2 - h, 360, 45), PEN)
    return bar | bowl, width


def letter_l(x):
    h = PEN / 2
    return stroke([(x + h, BASELINE - CAP_HEIGHT - 2 + h), (x + h, BASELINE - h)], PEN), PEN


def name():
    """The pixels of "Vornel", centred across the picture."""
    letters = [letter_v, letter_o, letter_r, letter_n, letter_e, letter_l]
    kerning = {1: -3}  # "o" tucks under the arm of "V"
    shapes = []
    x = 0
    for i, letter in enumerate(letters):
        x += kerning.get(i, 0)
        pixels, width = letter(x)
        shapes.append(pixels)
        x += width + LETTER_GAP
    total = x - LETTER_GAP
    left = (WIDTH - total) // 2
    return {(px + left, py) for shape in shapes for px, py in shape}


def sound(t):
    """A burst of sound at t in 0..1: two notes that swell and die away,
    from -1 to 1."""
    first = math.exp(-((t - 0.3) / 0.12) ** 2) * math.sin(t * 95)
    second = 0.6 * math.exp(-((t - 0.72) / 0.1) ** 2) * math.sin(t * 160 + 1)
    return max(-1.0, min(1.0, first + second))


def screen(canvas, rect=SCREEN):
    """An oscilloscope screen sunk into the tile, `rect` its outer edges,
    with a grid and the burst of sound."""
    left, top, right, bottom = rect
    canvas.hline(left, right, top, GREY)
    canvas.vline(left, top, bottom, GREY)
    canvas.hline(left, right, bottom, WHITE)
    canvas.vline(right, top, bottom, WHITE)
    inner = (left + 1, top + 1, right - 1, bottom - 1)
    canvas.fill(*inner, BLACK)
    centre = (inner[1] + inner[3]) // 2
    for y in range(centre % GRID, inner[3] + 1, GRID):
        for x in range(inner[0] + 3, inner[2] + 1, 2):
            if inner[1] < y:
                canvas.set(x, y, GREEN)
    for x in range(inner[0] + 3 + GRID, inner[2], GRID):
        for y in range(inner[1] + 1, inner[3], 2):
            canvas.set(x, y, GREEN)
    # The trace: one vertical span per column joining it to the next sample.
    amplitude = (inner[3] - inner[1]) // 2 - 3
    width = inner[2] - inner[0] - 5
    previous = None
    for i in range(width + 1):
        y = centre - round(amplitude * sound(i / width))
        x = inner[0] + 3 + i
        low, high = (y, y) if previous is None else (min(y, previous), max(y, previous))
        canvas.vline(x, low, high, LIME)
        previous = y


def centred_text(canvas, top, text, colour):
    pixelfont.draw_text(canvas, (WIDTH - pixelfont.text_width(text)) // 2, top, text, colour)


def main(argv):
    if len(argv) != 2:
        raise SystemExit(__doc__)
    canvas = tile(WIDTH, HEIGHT)
    relief(canvas, name(), BLUE, WHITE, NAVY, drop=GREY, depth=3)
    screen(canvas)
    centred_text(canvas, SUBTITLE_TOP, SUBTITLE, BLACK)
    centred_text(canvas, VERSION_TOP, VERSION, NAVY)
    canvas.write_xpm(argv[1])


if __name__ == "__main__":
    main(sys.argv)
