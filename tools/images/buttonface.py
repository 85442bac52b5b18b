#!/usr/bin/env python3
"""Draws the up and down faces of a picture button as XPM pictures: a black
outline with rounded corners, a raised or sunken light grey bevel, and a
glyph and/or label centred on the face (moved one pixel right and down when
the face is pressed).

    buttonface.py --size WxH [--bevel N] [--label TEXT] [--glyph G.xpm] UP.xpm [DOWN.xpm]

--bevel is the width of the raised edge (2 for dialog buttons, 1 for small
tool buttons); a '|' in the label starts a second line."""
import argparse

from pixelart import BLACK, GREY, SILVER, WHITE, Canvas, read_picture
import pixelfont

GAP = 3          # pixels between glyph and label
CAP_HEIGHT = 7   # rows of a capital letter
LINE_HEIGHT = 10  # from one line of a label to the next
BEVEL_ROOM = 2    # the widest bevel: content stays inside it


def frame(canvas):
    w, h = canvas.width, canvas.height
    canvas.rect(0, 0, w - 1, h - 1, BLACK)
    for x, y in ((0, 0), (w - 1, 0), (0, h - 1), (w - 1, h - 1)):
        canvas.set(x, y, SILVER)


def raised(canvas, bevel):
    w, h = canvas.width, canvas.height
    for i in range(bevel):
        canvas.hline(1, w - 3 - i, 1 + i, WHITE)
        canvas.vline(1 + i, 1, h - 3 - i, WHITE)
        canvas.hline(1 + i, w - 2, h - 2 - i, GREY)
        canvas.vline(w - 2 - i, 1 + i, h - 2, GREY)


def tile(width, height):
    """The ground of the dialog pictures: a raised light grey tile in the
    black outline of a button."""
    canvas = Canvas(width, height)
    frame(canvas)
    raised(canvas, 2)
    return canvas


def sunken(canvas):
    canvas.hline(1, canvas.width - 2, 1, GREY)
    canvas.vline(1, 1, canvas.height - 2, GREY)


def content(canvas, glyph, label, shift):
    """Glyph and label side by side, centred; `shift` moves them right and down."""
    lines = label.split("|") if label else []
    glyph_w = len(glyph[0]) if glyph else 0
    label_w = max((pixelfont.text_width(line) for line in lines), default=0)
    total = glyph_w + label_w + (GAP if glyph and lines else 0)
    room = canvas.width - 2 * (BEVEL_ROOM + 1) - 1  # inside the bevel, pressed or not
    if total > room:
        raise SystemExit(f"'{label}' is {total} pixels wide; the face has room for {room}")
    x = (canvas.width - total) // 2 + shift
    if glyph:
        canvas.blit(x, (canvas.height - len(glyph)) // 2 + shift, glyph)
        x += glyph_w + GAP
    label_h = CAP_HEIGHT + (len(lines) - 1) * LINE_HEIGHT
    y = (canvas.height - label_h) // 2 + shift
    for line in lines:
        pixelfont.draw_text(canvas, x, y, line, BLACK)
        y += LINE_HEIGHT


def face(width, height, bevel, glyph, label, down):
    canvas = Canvas(width, height)
    frame(canvas)
    if down:
        sunken(canvas)
    else:
        raised(canvas, bevel)
    content(canvas, glyph, label, 1 if down else 0)
    return canvas


def main():
    parser = argparse.ArgumentParser(description=__doc__,
                                     formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--size", required=True)
    parser.add_argument("--bevel", type=int, default=2)
    parser.add_argument("--label", default="")
    parser.add_argument("--glyph")
    parser.add_argument("up")
    parser.add_argument("down", nargs="?")
    args = parser.parse_args()
    width, height = (int(v) for v in args.size.split("x"))
    glyph = read_picture(args.glyph) if args.glyph else None
    face(width, height, args.bevel, glyph, args.label, False).write_xpm(args.up)
    if args.down:
        face(width, height, args.bevel, glyph, args.label, True).write_xpm(args.down)


if __name__ == "__main__":
    main()
