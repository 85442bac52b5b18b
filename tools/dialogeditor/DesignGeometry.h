// Rectangles on the design surface, in dialog units: which grip of a
// control's frame a point takes, what dragging a grip makes of the frame,
// and the grid that positions snap to.
#pragma once

#include "DialogModel.h"

struct UnitRect {
  int x, y, width, height;
};

// A control's frame.
UnitRect ControlRect(const DialogControl& control);

// The eight grips on a selected control's frame.
enum class Handle { None, Left, TopLeft, Top, TopRight, Right, BottomRight, Bottom, BottomLeft };

// `value` to the nearest multiple of `grid` (half way goes up); unchanged
// when grid is 1 or less.
int SnapToGrid(int value, int grid);

bool SameRect(const UnitRect& a, const UnitRect& b);
// Whether the point lies in `rect` (its right and bottom edges outside).
bool Contains(const UnitRect& rect, int x, int y);
// Whether `inner` lies wholly within `outer`.
bool Encloses(const UnitRect& outer, const UnitRect& inner);
// `rect` with a negative width or height turned into the same area the
// other way round.
UnitRect Normalized(UnitRect rect);

// The grip of `rect` nearest the point and within `tolerance` of it on both
// axes, or None; where grips crowd a small frame, a corner before an edge.
Handle HandleNear(const UnitRect& rect, int x, int y, int tolerance);

// `rect` with the edges `handle` grips dragged by (dx, dy): the dragged
// edges snap to the grid when grid > 1, the opposite edges stay, and the
// rectangle keeps at least 1 x 1.
UnitRect ResizedRect(const UnitRect& rect, Handle handle, int dx, int dy, int grid);
