"""A small canvas for the picture generators: 16-colour pixels, a few
drawing operations, and XPM output that tools/images/xpm2bmp.py converts."""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from xpm2bmp import parse_xpm  # noqa: E402

# The 16 colours of the standard VGA palette.
BLACK = "#000000"
MAROON = "#800000"
GREEN = "#008000"
OLIVE = "#808000"
NAVY = "#000080"
PURPLE = "#800080"
TEAL = "#008080"
SILVER = "#C0C0C0"
GREY = "#808080"
RED = "#FF0000"
LIME = "#00FF00"
YELLOW = "#FFFF00"
BLUE = "#0000FF"
FUCHSIA = "#FF00FF"
AQUA = "#00FFFF"
WHITE = "#FFFFFF"

_KEYS = ".#abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789"


class Canvas:
    def __init__(self, width, height, fill=SILVER):
        self.width = width
        self.height = height
        self.pixels = [[fill] * width for _ in range(height)]

    def get(self, x, y):
        return self.pixels[y][x]

    def set(self, x, y, colour):
        if 0 <= x < self.width and 0 <= y < self.height and colour is not None:
            self.pixels[y][x] = colour

    def hline(self, x1, x2, y, colour):
        for x in range(x1, x2 + 1):
            self.set(x, y, colour)

    def vline(self, x, y1, y2, colour):
        for y in range(y1, y2 + 1):
            self.set(x, y, colour)

    def rect(self, left, top, right, bottom, colour):
        """The outline of a rectangle, edges included."""
        self.hline(left, right, top, colour)
        self.hline(left, right, bottom, colour)
        self.vline(left, top, bottom, colour)
        self.vline(right, top, bottom, colour)

    def fill(self, left, top, right, bottom, colour):
        for y in range(top, bottom + 1):
            self.hline(left, right, y, colour)

    def blit(self, x, y, rows):
        """Draws rows of colours (None is transparent) with their top left at x, y."""
        for dy, row in enumerate(rows):
            for dx, colour in enumerate(row):
                self.set(x + dx, y + dy, colour)

    def write_xpm(self, path):
        colours = sorted({c for row in self.pixels for c in row})
        if len(colours) > 16:
            raise SystemExit(f"{path}: {len(colours)} colours, at most 16")
        key = dict(zip(colours, _KEYS))
        name = os.path.splitext(os.path.basename(path))[0].replace("-", "_")
        lines = [f'"{self.width} {self.height} {len(colours)} 1",']
        lines += [f'"{key[c]} c {c}",' for c in colours]
        lines += ['"' + "".join(key[c] for c in row) + '",' for row in self.pixels]
        lines[-1] = lines[-1].rstrip(",")
        with open(path, "w", encoding="ascii") as out:
            out.write(f"/* XPM */\nstatic char *{name}[] = {{\n" + "\n".join(lines) + "\n};\n")


def read_picture(path):
    """Rows of colours of an XPM picture; None where it is transparent."""
    width, height, rows = parse_xpm(path)
    return [["#%02X%02X%02X" % p if p else None for p in row] for row in rows]
