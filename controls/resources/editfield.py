#!/usr/bin/env python3
"""Draws the edit fields' pictures as XPM pictures:

- the arrow glyphs (700): four 11 x 7 glyphs side by side, up, down, up
  pressed, down pressed; black on light grey, light on dark grey pressed;
- the LED digit strips (901-904 normal, 911-914 disabled, 921-924 selected):
  15 cells in a row of 7 x 13, 10 x 19, 12 x 22 and 14 x 26 pixels; cells 0
  to 8 are the digits 1 to 9, 9 the digit 0, 10 the minus, 11 a point (any
  other character), 12 blank, 13 a colon and 14 a slash;
- the counter wheels (820): 134 x 26, one wheel background per height from
  13 to 26 pixels, side by side as the fields look them up;
- the date edit's calendar button (810): two 13 x 15 glyphs side by side, a
  leaf of a wall calendar, normal and pressed.

    editfield.py FOLDER"""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)),
                                "..", "..", "tools", "images"))
from pixelart import BLACK, GREY, MAROON, RED, SILVER, WHITE, YELLOW, Canvas  # noqa: E402

GLYPH_W, GLYPH_H = 11, 7
LED_SIZES = [(7, 13), (10, 19), (12, 22), (14, 26)]
LED_CELLS = 15

# Segments lit for each cell: a top, b upper right, c lower right, d bottom,
# e lower left, f upper left, g middle.
DIGITS = {"1": "bc", "2": "abged", "3": "abgcd", "4": "fgbc", "5": "afgcd",
          "6": "afgedc", "7": "abc", "8": "abcdefg", "9": "abcdfg", "0": "abcdef",
          "-": "g"}
CELL_ORDER = ["1", "2", "3", "4", "5", "6", "7", "8", "9", "0", "-", ".", " ", ":", "/"]

# Colours of the strips: background, lit segment, unlit segment (dark, so
# that only the lit segments read).
STRIPS = {"normal": (BLACK, RED, BLACK), "disabled": (BLACK, GREY, BLACK),
          "selected": (MAROON, YELLOW, BLACK)}


def arrows():
    canvas = Canvas(4 * GLYPH_W, GLYPH_H)
    for index, (up, pressed) in enumerate([(True, False), (False, False),
                                           (True, True), (False, True)]):
        x0 = index * GLYPH_W
        canvas.fill(x0, 0, x0 + GLYPH_W - 1, GLYPH_H - 1, GREY if pressed else SILVER)
        for r in range(5):
            y = (1 + r) if up else (5 - r)
            canvas.hline(x0 + 5 - r, x0 + 5 + r, y, WHITE if pressed else BLACK)
    return canvas


def segments(w, h):
    """The rectangles (left, top, right, bottom) of the seven segments."""
    t = max(1, w // 6)
    left, right, top, bottom = 1, w - 2, 1, h - 3
    middle = (top + bottom) // 2
    return {
        "a": (left + t, top, right - t, top + t - 1),
        "b": (right - t + 1, top + t, right, middle - 1),
        "c": (right - t + 1, middle + 1, right, bottom - t),
        "d": (left + t, bottom - t + 1, right - t, bottom),
        "e": (left, middle + 1, left + t - 1, bottom - t),
        "f": (left, top + t, left + t - 1, middle - 1),
        "g": (left + t, middle - t // 2, right - t, middle - t // 2 + t - 1),
    }


def led_strip(w, h, colours):
    background, lit, unlit = colours
    canvas = Canvas(LED_CELLS * w, h, background)
    shapes = segments(w, h)
    for index, char in enumerate(CELL_ORDER):
        x0 = index * w
        if char in " .:/":
            if char == ".":
                canvas.fill(x0 + w // 2 - 1, h - 4, x0 + w // 2, h - 3, lit)
            elif char == ":":
                canvas.fill(x0 + w // 2 - 1, h // 3, x0 + w // 2, h // 3 + 1, lit)
                canvas.fill(x0 + w // 2 - 1, 2 * h // 3, x0 + w // 2, 2 * h // 3 + 1, lit)
            elif char == "/":
                for y in range(1, h - 2):
                    canvas.set(x0 + (w - 2) - (y * (w - 3)) // (h - 3), y, lit)
            continue
        on = DIGITS[char]
        for name, (l, t, r, b) in shapes.items():
            canvas.fill(x0 + l, t, x0 + r, b, lit if name in on else unlit)
    return canvas


def counter_source_x(c):
    if c < 14:
        return 0
    if c <= 18:
        return 7 * (c - 13)
    if c <= 21:
        return 42 + 10 * (c - 19)
    if c <= 25:
        return 72 + 12 * (c - 22)
    return 120


def led_width(h):
    return 7 if h < 19 else 10 if h < 22 else 12 if h < 26 else 14


def counter():
    """A wheel lit from the front: light in the middle, darker towards its
    top and bottom edges, a black gap on its right."""
    canvas = Canvas(134, 26, BLACK)
    for c in range(13, 27):
        x0 = counter_source_x(c)
        w = min(led_width(c + 2), 134 - x0)
        half = (c - 1) / 2
        for y in range(c):
            away = abs(y - half) / half
            colour = WHITE if away < 0.4 else SILVER if away < 0.8 else GREY
            canvas.hline(x0, x0 + w - 2, y, colour)
        canvas.vline(x0, 0, c - 1, GREY)
        canvas.vline(x0 + w - 1, 0, c - 1, BLACK)
    return canvas


def calendar_button():
    """A calendar leaf: a red header with two rings, a white page ruled into
    day cells; the pressed glyph is the same one pixel down and right on
    dark grey."""
    canvas = Canvas(26, 15)
    for x0, dx, background in ((0, 0, SILVER), (13, 1, GREY)):
        canvas.fill(x0, 0, x0 + 12, 14, background)
        left, top, right, bottom = x0 + 1 + dx, 2 + dx, x0 + 11 + dx - 1, 13 + dx - 1
        canvas.fill(left, top, right, bottom, WHITE)
        canvas.rect(left, top, right, bottom, BLACK)
        canvas.fill(left + 1, top + 1, right - 1, top + 2, RED)
        for ring in (left + 3, right - 3):
            canvas.vline(ring, top - 2, top + 1, BLACK)
        for y in range(top + 5, bottom, 2):
            for x in range(left + 2, right - 1, 2):
                canvas.set(x, y, BLACK)
    return canvas


def main(argv):
    if len(argv) != 2:
        raise SystemExit(__doc__)
    folder = argv[1]
    arrows().write_xpm(os.path.join(folder, "editarrows.xpm"))
    counter().write_xpm(os.path.join(folder, "counter.xpm"))
    calendar_button().write_xpm(os.path.join(folder, "calendarbutton.xpm"))
    for first, kind in ((900, "normal"), (910, "disabled"), (920, "selected")):
        for size, (w, h) in enumerate(LED_SIZES, start=1):
            led_strip(w, h, STRIPS[kind]).write_xpm(os.path.join(folder, f"led{first + size}.xpm"))


if __name__ == "__main__":
    main(sys.argv)
