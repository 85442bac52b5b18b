#include "XYButtonLogic.h"

#include "XYButton.h"

namespace {

// The last row and column inside the outer ones, and the sum of x and y on
// the rising diagonal.
constexpr int kLastInner = 27;
constexpr int kDiagonalSum = 28;
constexpr int kUpperHalfEnd = 14;

}  // namespace

XYDirection DirectionAt(int x, int y)
{
  if (y < 1 || y > kLastInner)
    return XYNone;
  const int mirror = kDiagonalSum - y;
  if (y <= kUpperHalfEnd) {
    if (0 < x && x < y)
      return XYLeft;
    if (mirror < x && x <= kLastInner)
      return XYRight;
    if (y < x && x < mirror)
      return XYUp;
    return XYNone;
  }
  if (0 < x && x < mirror)
    return XYLeft;
  if (y < x && x <= kLastInner)
    return XYRight;
  if (mirror < x && x < y)
    return XYDown;
  return XYNone;
}

uint16_t NotificationOf(XYDirection direction)
{
  switch (direction) {
    case XYUp:
      return XYN_UP;
    case XYRight:
      return XYN_RIGHT;
    case XYDown:
      return XYN_DOWN;
    case XYLeft:
      return XYN_LEFT;
    case XYNone:
      break;
  }
  return 0;
}
