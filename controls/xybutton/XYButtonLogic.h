// The X-Y button's four triangles between its two diagonals, which point
// lies in which, and what each tells the parent. No window code: tested
// natively.
#pragma once

#include <cstdint>

// Directions, as the button's state keeps them.
enum XYDirection : int16_t {
  XYNone = 0,
  XYUp = 1,
  XYDown = 2,
  XYLeft = 3,
  XYRight = 4,
};

// The triangle under a point of the 29 × 29 button, in client pixels. Points
// on the diagonals and on the outer rows and columns lie in none.
XYDirection DirectionAt(int x, int y);

// The notification code of a direction (XYN_UP, ...); 0 for none.
uint16_t NotificationOf(XYDirection direction);
