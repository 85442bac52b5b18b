"""Thick strokes for the larger pictures: shapes made of pen strokes along
lines and arcs, filled as sets of pixels, and drawn with a 3-D relief
(lit edges along the upper left, shaded edges along the lower right, a drop
shadow) on a pixelart canvas."""
import math


def arc(cx, cy, rx, ry, start, end, steps=48):
    """Points along an elliptic arc from angle `start` to `end` in degrees;
    0 is to the right and angles grow clockwise on the screen (y down)."""
    return [(cx + rx * math.cos(math.radians(a)), cy + ry * math.sin(math.radians(a)))
            for a in (start + (end - start) * i / steps for i in range(steps + 1))]


def _distance(px, py, ax, ay, bx, by):
    dx, dy = bx - ax, by - ay
    length = dx * dx + dy * dy
    t = 0 if length == 0 else max(0.0, min(1.0, ((px - ax) * dx + (py - ay) * dy) / length))
    return math.hypot(px - ax - t * dx, py - ay - t * dy)


def stroke(points, width):
    """The pixels whose centres lie within width / 2 of the polyline: a pen
    stroke with round ends and joins."""
    radius = width / 2
    pixels = set()
    for (ax, ay), (bx, by) in zip(points, points[1:] or points):
        for y in range(math.floor(min(ay, by) - radius), math.ceil(max(ay, by) + radius) + 1):
            for x in range(math.floor(min(ax, bx) - radius), math.ceil(max(ax, bx) + radius) + 1):
                if _distance(x + 0.5, y + 0.5, ax, ay, bx, by) < radius:
                    pixels.add((x, y))
    return pixels


def disc(cx, cy, radius):
    return stroke([(cx, cy)], 2 * radius)


def shift(pixels, dx, dy):
    return {(x + dx, y + dy) for x, y in pixels}


def relief(canvas, pixels, body, light, dark, drop=None, depth=2):
    """Draws the shape raised from the canvas: its drop shadow `depth`
    pixels to the lower right (when `drop` is given), then the shape with
    its upper-left border pixels in `light` and its lower-right ones in
    `dark`."""
    if drop:
        for x, y in shift(pixels, depth, depth) - pixels:
            canvas.set(x, y, drop)
    for x, y in pixels:
        if not {(x - 1, y), (x, y - 1), (x - 1, y - 1)} <= pixels:
            colour = light
        elif not {(x + 1, y), (x, y + 1), (x + 1, y + 1)} <= pixels:
            colour = dark
        else:
            colour = body
        canvas.set(x, y, colour)
