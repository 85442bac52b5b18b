#!/usr/bin/env python3
"""Draws the dialog editor's toolbox pictures of the standard controls, 24 x
24 on light grey, in the look of the library's own toolbox pictures:

- pushbutton (a raised button with a line of text),
- checkbox (a ticked box and its text),
- radiobutton (a chosen round button and its text),
- groupbox (an etched frame with its caption in the top edge),
- statictext (a letter A beside lines of text),
- editfield (a sunken field with text and the caret),
- listbox (a sunken list with one row chosen),
- combobox (a field with its drop-down button),
- scrollbar (a bar with its two arrow buttons and the thumb),
- icon (a small picture: a sun over a hill).

    standardtools.py FOLDER"""
import math
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "..", "images"))
sys.path.insert(0, os.path.join(HERE, "..", "..", "..", "controls", "resources"))
from pixelart import BLACK, GREEN, GREY, NAVY, SILVER, WHITE, YELLOW, Canvas  # noqa: E402
from toolbox import raised, sunken  # noqa: E402

SIZE = 24


def text_line(c, left, right, y, colour=BLACK):
    """A line of text: short strokes with a gap between words."""
    for x in range(left, right + 1):
        if (x - left) % 6 != 4:
            c.set(x, y, colour)


def push_button():
    c = Canvas(SIZE, SIZE)
    c.rect(0, 5, 23, 18, BLACK)
    raised(c, 1, 6, 22, 17)
    text_line(c, 6, 17, 11)
    return c


def check_box():
    c = Canvas(SIZE, SIZE)
    sunken(c, 1, 7, 10, 16)
    for x, y in [(3, 11), (4, 12), (5, 13), (6, 12), (7, 11), (8, 10)]:
        c.vline(x, y, y + 1, BLACK)
    text_line(c, 13, 22, 11)
    return c


def radio_button():
    c = Canvas(SIZE, SIZE)
    cx, cy = 5.5, 11.5
    for y in range(SIZE):
        for x in range(SIZE):
            d = math.hypot(x - cx, y - cy)
            if d <= 4.8:
                c.set(x, y, WHITE)
            if 3.9 <= d <= 4.8:
                c.set(x, y, GREY if x + y < cx + cy else SILVER)
            if 4.8 < d <= 5.6:
                c.set(x, y, BLACK if x + y < cx + cy else WHITE)
            if d <= 1.6:
                c.set(x, y, BLACK)
    text_line(c, 13, 22, 11)
    return c


def group_box():
    c = Canvas(SIZE, SIZE)
    c.rect(1, 5, 21, 21, GREY)
    c.rect(2, 6, 22, 22, WHITE)
    c.fill(4, 3, 15, 8, SILVER)
    text_line(c, 5, 14, 5, NAVY)
    return c


def static_text():
    c = Canvas(SIZE, SIZE)
    for y in range(4, 14):
        half = (y - 4) // 2
        c.set(6 - half, y, BLACK)
        c.set(7 + half, y, BLACK)
    c.hline(4, 9, 10, BLACK)
    for y in (17, 20):
        text_line(c, 2, 21, y)
    text_line(c, 13, 21, 8)
    return c


def edit_field():
    c = Canvas(SIZE, SIZE)
    sunken(c, 1, 6, 22, 17)
    text_line(c, 4, 13, 11)
    c.vline(15, 9, 14, BLACK)
    return c


def list_box():
    c = Canvas(SIZE, SIZE)
    sunken(c, 1, 1, 22, 22)
    for row, y in enumerate((5, 9, 13, 17)):
        if row == 1:
            c.fill(3, y - 2, 20, y + 1, NAVY)
            text_line(c, 4, 17, y, WHITE)
        else:
            text_line(c, 4, 17, y)
    return c


def combo_box():
    c = Canvas(SIZE, SIZE)
    sunken(c, 1, 6, 22, 17)
    text_line(c, 4, 11, 11)
    raised(c, 14, 8, 20, 15)
    c.hline(15, 19, 10, BLACK)
    c.hline(16, 18, 11, BLACK)
    c.set(17, 12, BLACK)
    return c


def scroll_bar():
    c = Canvas(SIZE, SIZE)
    for x in range(1, 23):
        for y in range(8, 16):
            c.set(x, y, WHITE if (x + y) % 2 else SILVER)
    raised(c, 1, 8, 7, 15)
    raised(c, 16, 8, 22, 15)
    raised(c, 9, 8, 13, 15)
    for r in range(3):
        c.vline(3 + r, 11 - r, 12 + r, BLACK)
        c.vline(20 - r, 11 - r, 12 + r, BLACK)
    return c


def icon():
    c = Canvas(SIZE, SIZE)
    c.fill(2, 2, 21, 21, WHITE)
    c.rect(2, 2, 21, 21, BLACK)
    for y in range(3, 21):
        for x in range(3, 21):
            if math.hypot(x - 14, y - 8) <= 3.2:
                c.set(x, y, YELLOW)
            if y >= 14 + round(3 * math.cos((x - 8) / 4)):
                c.set(x, y, GREEN)
    return c


PICTURES = [("pushbutton", push_button), ("checkbox", check_box), ("radiobutton", radio_button),
            ("groupbox", group_box), ("statictext", static_text), ("editfield", edit_field),
            ("listbox", list_box), ("combobox", combo_box), ("scrollbar", scroll_bar),
            ("icon", icon)]


def main():
    folder = sys.argv[1]
    for name, draw in PICTURES:
        draw().write_xpm(os.path.join(folder, name + ".xpm"))


if __name__ == "__main__":
    main()
