/*
 * Turns the transform's result and the level into rectangles that the painting fills, and turns
 * sample values into rows of the scope trace.
 */
#include "SpectrumPicture.h"

#include <cstdlib>

namespace {

constexpr int kSlots = kBarCount + 1;
constexpr int kBinsPerBar = 8;

// A bar from `top` down: to the area's bottom, or a block with dots.
Box BarBox(int left, int right, int top, const Box& area, bool dots)
{
  // A top above the area is pulled down to it, and a dot block is cut at the area's bottom.
  if (top < area.top)
    top = area.top;
  int bottom = dots ? top + kDotHeight : area.bottom;
  if (bottom > area.bottom)
    bottom = area.bottom;
  return {left, top, right, bottom};
}

}  // namespace

SpectrumBoxes SpectrumBars(const int16_t* work, const SpectrumTables& tables, int32_t level,
                           const Box& area, bool dots)
{
  SpectrumBoxes boxes;
  // The slot width is truncated: a 330-pixel area gives 10, and the remainder is left empty at the
  // right.
  const int slot = static_cast<int>(static_cast<double>(area.right - area.left) / kSlots);
  uint32_t acc = 0;
  for (int b = 0; b < kBarCount; ++b) {
    for (int k = 0; k < kBinsPerBar; ++k)
      acc +=
          static_cast<uint32_t>(std::abs(int32_t{work[tables.BitReversed[kBinsPerBar * b + k]]}));
    // acc is never reset between bars: eight magnitudes of 256 after an acc of 0 give 256, a bar 8
    // pixels high.
    acc >>= 3;
    const int left = slot * b;
    boxes.Bars[b] =
        BarBox(left, left + slot - 1, area.bottom - static_cast<int>(acc >> 5), area, dots);
  }
  const int left = slot * kBarCount;
  // A level of 32768 fills the full height; 16384 fills half.
  const int top = area.bottom - (((area.bottom - area.top) * level) >> 15);
  boxes.LevelBar = BarBox(left, left + slot, top, area, dots);
  return boxes;
}

int TraceY(int16_t value, int height)
{
  // With height 100, a value of 16384 gives 25 + 50 = row 75.
  return ((value * height) >> 16) + height / 2;
}
