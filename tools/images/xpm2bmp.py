#!/usr/bin/env python3
"""Converts our XPM pixel art into Windows bitmaps, icons and cursors.

    xpm2bmp.py IN.xpm OUT.bmp            a device-independent bitmap
    xpm2bmp.py IN.xpm [IN2.xpm ...] OUT.ico
                                          an icon with one image per input
    xpm2bmp.py IN.xpm OUT.cur X Y        a cursor with its hot spot at X, Y

Bitmaps are written with 4 bits per pixel when the picture has at most 16
colours, else 8 or 24. Pixels of the colour "None" are transparent in icons
and cursors (their AND mask is set) and black in bitmaps.
"""
import re
import struct
import sys


def parse_xpm(path):
    """Returns (width, height, rows of (r, g, b) or None)."""
    text = open(path, encoding="ascii").read()
    strings = re.findall(r'"((?:[^"\\]|\\.)*)"', text)
    width, height, ncolors, cpp = (int(v) for v in strings[0].split()[:4])
    colors = {}
    for line in strings[1:1 + ncolors]:
        key, rest = line[:cpp], line[cpp:].split()
        value = rest[rest.index("c") + 1]
        if value.lower() == "none":
            colors[key] = None
        elif re.fullmatch(r"#[0-9A-Fa-f]{6}", value):
            colors[key] = tuple(int(value[i:i + 2], 16) for i in (1, 3, 5))
        else:
            raise SystemExit(f"{path}: colour '{value}' must be #RRGGBB or None")
    rows = []
    for line in strings[1 + ncolors:1 + ncolors + height]:
        if len(line) != width * cpp:
            raise SystemExit(f"{path}: row {len(rows)} has {len(line) // cpp} pixels, not {width}")
        rows.append([colors[line[i:i + cpp]] for i in range(0, len(line), cpp)])
    if len(rows) != height:
        raise SystemExit(f"{path}: {len(rows)} rows, not {height}")
    return width, height, rows


def dib(width, height, rows, mask_rows=None):
    """BITMAPINFOHEADER, colour table and bottom-up bits; for icons and
    cursors the height is doubled and the AND mask follows."""
    palette = sorted({p or (0, 0, 0) for row in rows for p in row})
    bits = 4 if len(palette) <= 16 else 8 if len(palette) <= 256 else 24
    index = {c: i for i, c in enumerate(palette)}
    stride = (width * bits + 31) // 32 * 4
    data = bytearray()
    for row in reversed(rows):
        line = bytearray()
        if bits == 24:
            for p in row:
                r, g, b = p or (0, 0, 0)
                line += bytes((b, g, r))
        elif bits == 8:
            line += bytes(index[p or (0, 0, 0)] for p in row)
        else:
            for x in range(0, width, 2):
                hi = index[row[x] or (0, 0, 0)]
                lo = index[row[x + 1] or (0, 0, 0)] if x + 1 < width else 0
                line.append(hi << 4 | lo)
        data += line.ljust(stride, b"\0")
    if mask_rows is not None:
        mstride = (width + 31) // 32 * 4
        for row in reversed(mask_rows):
            line = bytearray(mstride)
            for x, p in enumerate(row):
                if p is None:
                    line[x // 8] |= 0x80 >> (x % 8)
            data += line
    colours = 0 if bits == 24 else (16 if bits == 4 else 256)
    table = b"".join(bytes((b, g, r, 0)) for r, g, b in palette).ljust(colours * 4, b"\0")
    dib_height = height * 2 if mask_rows is not None else height
    header = struct.pack("<IiiHHIIiiII", 40, width, dib_height, 1, bits, 0, len(data),
                         0, 0, colours, 0)
    return header + table + data


def write_bmp(out, image):
    width, height, rows = image
    body = dib(width, height, rows)
    colours = struct.unpack_from("<I", body, 32)[0]
    offset = 14 + 40 + colours * 4
    out.write(b"BM" + struct.pack("<IHHI", 14 + len(body), 0, 0, offset) + body)


def write_group(out, images, kind, hotspot=(0, 0)):
    """An .ico (kind 1) or .cur (kind 2) file with one entry per image."""
    bodies = [dib(w, h, rows, rows) for w, h, rows in images]
    out.write(struct.pack("<HHH", 0, kind, len(images)))
    offset = 6 + 16 * len(images)
    for (w, h, _), body in zip(images, bodies):
        bits = struct.unpack_from("<H", body, 14)[0]
        planes_or_x, bits_or_y = (1, bits) if kind == 1 else hotspot
        out.write(struct.pack("<BBBBHHII", w % 256, h % 256, 0, 0, planes_or_x, bits_or_y,
                              len(body), offset))
        offset += len(body)
    for body in bodies:
        out.write(body)


def main(argv):
    if len(argv) < 3:
        raise SystemExit(__doc__)
    if argv[-1].lower().endswith(".ico"):
        with open(argv[-1], "wb") as out:
            write_group(out, [parse_xpm(p) for p in argv[1:-1]], 1)
    elif len(argv) == 5 and argv[2].lower().endswith(".cur"):
        with open(argv[2], "wb") as out:
            write_group(out, [parse_xpm(argv[1])], 2, (int(argv[3]), int(argv[4])))
    elif len(argv) == 3 and argv[2].lower().endswith(".bmp"):
        with open(argv[2], "wb") as out:
            write_bmp(out, parse_xpm(argv[1]))
    else:
        raise SystemExit(__doc__)


if __name__ == "__main__":
    main(sys.argv)
