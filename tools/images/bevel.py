#!/usr/bin/env python3
"""Draws the pieces of the editor's sunken border as XPM pictures: the four
edges, the four corners and the status bar's pane separator. The pieces are
cut from one drawn box, so that they join without seams however the painter
stretches the edges.

    bevel.py LEFT TOP RIGHT BOTTOM TOPLEFT TOPRIGHT BOTTOMLEFT BOTTOMRIGHT SEPARATOR

The border is 4 pixels wide at the sides and 3 high at the top and bottom:
a light grey margin, then a dark grey and a black line along the top and
left, a white and a light grey line along the bottom and right (light from
the upper left, the area inside lies deeper). Edges are 4 x 15 and 15 x 3,
corners 6 x 6, the separator 4 x 20: the right side of one pane's border
beside the left side of the next, closed by their top and bottom edges."""
import sys

from pixelart import BLACK, GREY, SILVER, WHITE, Canvas

SIDE = 4         # width of the left and right edges
EDGE = 3         # height of the top and bottom edges
EDGE_LENGTH = 15  # length of the edge pictures, which the painter stretches
CORNER = 6       # width and height of the corner pictures
SEPARATOR_HEIGHT = 20
PANE_HEIGHT = 19  # height of the status bar's border: its window less the top line

# The layers of each side from the outside in, and their colours.
MARGIN, OUTER, INNER = 0, 1, 2
LAYERS = {
    "left": [MARGIN, MARGIN, OUTER, INNER],
    "right": [MARGIN, MARGIN, OUTER, INNER],
    "top": [MARGIN, OUTER, INNER],
    "bottom": [MARGIN, OUTER, INNER],
}
SHADOW = {MARGIN: SILVER, OUTER: GREY, INNER: BLACK}     # top and left
HIGHLIGHT = {MARGIN: SILVER, OUTER: WHITE, INNER: SILVER}  # bottom and right
INSIDE = 3


def layer(side, depth):
    layers = LAYERS[side]
    return layers[depth] if depth < len(layers) else INSIDE


def box(width, height):
    """A whole sunken border of this size. Each pixel belongs to the
    outermost layer any side puts it in; where a shadow and a highlight line
    meet, the highlight wins (the lit lines are drawn last)."""
    canvas = Canvas(width, height)
    for y in range(height):
        for x in range(width):
            lit = min(layer("right", width - 1 - x), layer("bottom", height - 1 - y))
            dark = min(layer("left", x), layer("top", y))
            if lit <= dark and lit != INSIDE:
                canvas.set(x, y, HIGHLIGHT[lit])
            elif dark != INSIDE:
                canvas.set(x, y, SHADOW[dark])
    return canvas


def cut(canvas, left, top, width, height):
    piece = Canvas(width, height)
    for y in range(height):
        for x in range(width):
            piece.set(x, y, canvas.get(left + x, top + y))
    return piece


def separator():
    """The right edge of one pane (its two lines, without the margin) beside
    the left edge of the next, over the height of the status bar's border;
    the last row lies below the bar and stays light grey."""
    pane = box(2 * SIDE + EDGE_LENGTH, PANE_HEIGHT)
    piece = Canvas(SIDE, SEPARATOR_HEIGHT)
    columns = [pane.width - 1 - 3, pane.width - 1 - 2, 2, 3]  # right lines, then left lines
    for x, source in enumerate(columns):
        for y in range(PANE_HEIGHT):
            piece.set(x, y, pane.get(source, y))
    return piece


def main(argv):
    if len(argv) != 10:
        raise SystemExit(__doc__)
    size = 2 * EDGE_LENGTH
    whole = box(size, size)
    middle = (size - EDGE_LENGTH) // 2
    pieces = [
        cut(whole, 0, middle, SIDE, EDGE_LENGTH),
        cut(whole, middle, 0, EDGE_LENGTH, EDGE),
        cut(whole, size - SIDE, middle, SIDE, EDGE_LENGTH),
        cut(whole, middle, size - EDGE, EDGE_LENGTH, EDGE),
        cut(whole, 0, 0, CORNER, CORNER),
        cut(whole, size - CORNER, 0, CORNER, CORNER),
        cut(whole, 0, size - CORNER, CORNER, CORNER),
        cut(whole, size - CORNER, size - CORNER, CORNER, CORNER),
        separator(),
    ]
    for path, piece in zip(argv[1:], pieces):
        piece.write_xpm(path)


if __name__ == "__main__":
    main(sys.argv)
