#!/usr/bin/env python3
"""Draws the dialog editor's toolbox pictures of the library's classes, 24 x
24 on light grey, and the cursor shown while a control is placed:

- 168 the hierarchical list (an indented tree with folders),
- 169 the time edit (a field with a clock),
- 171 the push button (a raised button with a tick),
- 173 the numeric edit (a field with digits and spin arrows),
- 174 the date edit (a field with a calendar leaf),
- 175 the dial (a knob with its mark and the two small buttons),
- 176 the X-Y button (a square with four triangles),
- 177 the percent bar (a sunken bar half filled),
- drop.xpm, 32 x 32, a cross hair with a small control at its lower right.

    toolbox.py FOLDER"""
import math
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)),
                                "..", "..", "tools", "images"))
from pixelart import (BLACK, BLUE, FUCHSIA, GREEN, GREY, MAROON, NAVY, RED,  # noqa: E402
                      SILVER, WHITE, YELLOW, Canvas)

SIZE = 24


def raised(c, left, top, right, bottom):
    c.hline(left, right, top, WHITE)
    c.vline(left, top, bottom, WHITE)
    c.hline(left, right, bottom, BLACK)
    c.vline(right, top, bottom, BLACK)
    c.hline(left + 1, right - 1, bottom - 1, GREY)
    c.vline(right - 1, top + 1, bottom - 1, GREY)


def sunken(c, left, top, right, bottom, inside=WHITE):
    c.fill(left, top, right, bottom, inside)
    c.hline(left, right, top, GREY)
    c.vline(left, top, bottom, GREY)
    c.hline(left, right, bottom, WHITE)
    c.vline(right, top, bottom, WHITE)
    c.hline(left + 1, right - 1, top + 1, BLACK)
    c.vline(left + 1, top + 1, bottom - 1, BLACK)


def field(c):
    """A sunken one-line field across the picture."""
    sunken(c, 1, 6, 22, 17)


def hierlist():
    c = Canvas(SIZE, SIZE)
    sunken(c, 1, 1, 22, 22)
    for depth, y in [(0, 4), (1, 9), (1, 14), (2, 18)]:
        x = 4 + depth * 5
        c.fill(x, y, x + 4, y + 2, YELLOW)
        c.rect(x, y - 1, x + 4, y + 2, MAROON)
        c.hline(x + 6, 20, y + 1, BLACK)
        if depth:
            c.vline(x - 3, y - 3, y + 1, GREY)
            c.hline(x - 3, x - 1, y + 1, GREY)
    return c


def time_edit():
    c = Canvas(SIZE, SIZE)
    field(c)
    cx, cy, r = 16, 11, 4
    for a in range(0, 360, 10):
        c.set(round(cx + r * math.cos(math.radians(a))), round(cy + r * math.sin(math.radians(a))),
              BLACK)
    c.vline(cx, cy - 3, cy, NAVY)
    c.hline(cx, cx + 2, cy, NAVY)
    for x in (4, 6, 9):
        c.vline(x, 9, 13, BLACK)
    c.set(7, 10, BLACK)
    c.set(7, 12, BLACK)
    return c


def button():
    c = Canvas(SIZE, SIZE)
    c.rect(0, 4, 23, 19, BLACK)
    raised(c, 1, 5, 22, 18)
    for x, y in [(7, 11), (8, 12), (9, 13), (10, 12), (11, 11), (12, 10), (13, 9), (14, 8)]:
        c.vline(x, y, y + 1, GREEN)
    return c


def numedit():
    c = Canvas(SIZE, SIZE)
    field(c)
    for x in (4, 8, 11):
        c.vline(x, 9, 14, BLACK)
    c.hline(7, 9, 9, BLACK)
    raised(c, 15, 8, 21, 15)
    c.hline(18, 18, 10, BLACK)
    c.hline(17, 19, 11, BLACK)
    c.hline(17, 19, 12, BLACK)
    c.hline(18, 18, 13, BLACK)
    return c


def date_edit():
    c = Canvas(SIZE, SIZE)
    field(c)
    c.fill(13, 8, 20, 15, WHITE)
    c.rect(13, 8, 20, 15, BLACK)
    c.fill(14, 9, 19, 10, RED)
    for x in (15, 17, 19):
        for y in (12, 14):
            c.set(x, y, BLACK)
    for x in (4, 7, 10):
        c.vline(x, 9, 14, BLACK)
    return c


def dial():
    c = Canvas(SIZE, SIZE)
    cx, cy, r = 11, 10, 8
    for y in range(SIZE):
        for x in range(SIZE):
            d = math.hypot(x - cx, y - cy)
            if d <= r:
                c.set(x, y, WHITE if x + y < cx + cy - 4 else SILVER if d < r - 1 else GREY)
    for a in range(0, 360, 5):
        c.set(round(cx + r * math.cos(math.radians(a))), round(cy + r * math.sin(math.radians(a))),
              BLACK)
    c.hline(cx + 3, cx + 5, cy - 3, MAROON)
    c.hline(cx + 4, cx + 6, cy - 4, MAROON)
    for left in (1, 17):
        raised(c, left, 18, left + 5, 23)
    c.hline(3, 5, 20, BLACK)
    c.vline(4, 19, 21, BLACK)
    c.hline(19, 21, 20, BLACK)
    return c


def xy_button():
    c = Canvas(SIZE, SIZE)
    c.rect(1, 1, 22, 22, BLACK)
    raised(c, 2, 2, 21, 21)
    for r in range(4):
        c.hline(11 - r, 12 + r, 4 + r, BLACK)     # up
        c.hline(11 - r, 12 + r, 19 - r, BLACK)    # down
        c.vline(4 + r, 11 - r, 12 + r, BLACK)     # left
        c.vline(19 - r, 11 - r, 12 + r, BLACK)    # right
    return c


def percent_bar():
    c = Canvas(SIZE, SIZE)
    sunken(c, 1, 7, 22, 16)
    c.fill(3, 9, 12, 15, BLUE)
    c.fill(13, 9, 21, 15, WHITE)
    return c


# The cursor's transparent pixels are drawn in this colour and written as
# "None".
TRANSPARENT = FUCHSIA


def drop_cursor():
    c = Canvas(32, 32, fill=TRANSPARENT)
    c.hline(0, 14, 7, BLACK)
    c.vline(7, 0, 14, BLACK)
    c.fill(10, 10, 22, 18, SILVER)
    c.rect(10, 10, 22, 18, BLACK)
    c.hline(11, 21, 11, WHITE)
    c.vline(11, 11, 17, WHITE)
    return c


PICTURES = [("toolbox168", hierlist), ("toolbox169", time_edit), ("toolbox171", button),
            ("toolbox173", numedit), ("toolbox174", date_edit), ("toolbox175", dial),
            ("toolbox176", xy_button), ("toolbox177", percent_bar), ("drop", drop_cursor)]


def main():
    folder = sys.argv[1]
    for name, draw in PICTURES:
        path = os.path.join(folder, name + ".xpm")
        draw().write_xpm(path)
        text = open(path, encoding="ascii").read()
        open(path, "w", encoding="ascii").write(text.replace("c " + TRANSPARENT, "c None"))


if __name__ == "__main__":
    main()
