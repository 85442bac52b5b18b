#include "DesignGeometry.h"

#include <algorithm>
#include <cstdlib>

namespace {

// The edges each grip drags: -1 the left or top edge, 1 the right or bottom
// edge, 0 neither. Corners first, so that they win where grips crowd.
struct Grip {
  Handle handle;
  int horizontal;
  int vertical;
};
constexpr Grip kGrips[] = {
    {Handle::TopLeft, -1, -1},   {Handle::TopRight, 1, -1}, {Handle::BottomRight, 1, 1},
    {Handle::BottomLeft, -1, 1}, {Handle::Left, -1, 0},     {Handle::Top, 0, -1},
    {Handle::Right, 1, 0},       {Handle::Bottom, 0, 1},
};

const Grip* GripOf(Handle handle)
{
  for (const Grip& grip : kGrips)
    if (grip.handle == handle)
      return &grip;
  return nullptr;
}

// Where a grip sits along one axis of a frame from `start` of `length`.
int GripPosition(int side, int start, int length)
{
  return side < 0 ? start : side > 0 ? start + length : start + length / 2;
}

// One axis of a frame with the edge `side` names dragged by `delta`: the
// dragged edge snaps, the other stays, and at least one unit remains.
void DragEdge(int side, int delta, int grid, int& start, int& length)
{
  const int end = start + length;
  if (side < 0) {
    start = std::min(SnapToGrid(start + delta, grid), end - 1);
    length = end - start;
  } else if (side > 0) {
    length = std::max(SnapToGrid(end + delta, grid), start + 1) - start;
  }
}

}  // namespace

int SnapToGrid(int value, int grid)
{
  if (grid <= 1)
    return value;
  // Rounds half up on both sides of zero: floor((value + grid / 2) / grid).
  const int shifted = value + grid / 2;
  int quotient = shifted / grid;
  if (shifted % grid != 0 && shifted < 0)
    --quotient;
  return quotient * grid;
}

UnitRect ControlRect(const DialogControl& control)
{
  return UnitRect{control.x, control.y, control.width, control.height};
}

bool SameRect(const UnitRect& a, const UnitRect& b)
{
  return a.x == b.x && a.y == b.y && a.width == b.width && a.height == b.height;
}

bool Contains(const UnitRect& rect, int x, int y)
{
  return x >= rect.x && x < rect.x + rect.width && y >= rect.y && y < rect.y + rect.height;
}

bool Encloses(const UnitRect& outer, const UnitRect& inner)
{
  return inner.x >= outer.x && inner.y >= outer.y &&
         inner.x + inner.width <= outer.x + outer.width &&
         inner.y + inner.height <= outer.y + outer.height;
}

UnitRect Normalized(UnitRect rect)
{
  if (rect.width < 0) {
    rect.x += rect.width;
    rect.width = -rect.width;
  }
  if (rect.height < 0) {
    rect.y += rect.height;
    rect.height = -rect.height;
  }
  return rect;
}

Handle HandleNear(const UnitRect& rect, int x, int y, int tolerance)
{
  Handle nearest = Handle::None;
  int nearestDistance = tolerance + 1;
  for (const Grip& grip : kGrips) {
    const int distance = std::max(std::abs(x - GripPosition(grip.horizontal, rect.x, rect.width)),
                                  std::abs(y - GripPosition(grip.vertical, rect.y, rect.height)));
    if (distance < nearestDistance) {
      nearest = grip.handle;
      nearestDistance = distance;
    }
  }
  return nearest;
}

UnitRect ResizedRect(const UnitRect& rect, Handle handle, int dx, int dy, int grid)
{
  const Grip* grip = GripOf(handle);
  if (!grip)
    return rect;
  UnitRect resized = rect;
  DragEdge(grip->horizontal, dx, grid, resized.x, resized.width);
  DragEdge(grip->vertical, dy, grid, resized.y, resized.height);
  return resized;
}
