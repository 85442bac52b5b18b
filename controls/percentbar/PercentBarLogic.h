// The percent bar's geometry: where the bar sits in the client area, how much
// of it a value fills, and where the scale's marks stand. No window code:
// tested natively.
#pragma once

#include <cstdint>

// A rectangle in client pixels; right and bottom lie just outside it.
struct BarBox {
  int left;
  int top;
  int right;
  int bottom;
};

// The bar inside a client area: 10 pixels in from the left, 15 from the
// right, 5 down from the top and 20 pixels high.
BarBox BarOf(const BarBox& client);

// The bar's width W; 0 when the client area is too narrow to hold a bar.
int BarWidth(const BarBox& bar);

// The filled width of `value` towards `maximum` on a bar `width` pixels wide:
// value × width / maximum, at most the width, 0 when the maximum is 0. The
// product is taken in 64 bits, so any 32-bit value on any bar width is exact.
int FilledWidth(uint32_t value, uint32_t maximum, int width);

// The value that a new maximum leaves: the old value, or the maximum when the
// old value is above it.
uint32_t ValueWithinMaximum(uint32_t value, uint32_t maximum);

// The x of the scale mark of `percent` (0 to 100): bar left + percent × W / 100.
int ScaleX(const BarBox& bar, int percent);
