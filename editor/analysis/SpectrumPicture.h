// Where the analyser's picture goes in the drawing area: the 32 spectrum
// bars, the level bar at the right and the points of the scope trace.
#pragma once

#include <cstdint>

#include "SpectrumTables.h"

constexpr int kBarCount = 32;
// With Dots each bar is a block of this height at its top.
constexpr int kDotHeight = 5;

// A rectangle as the painting takes it: right and bottom lie outside.
struct Box {
  int left;
  int top;
  int right;
  int bottom;
};

struct SpectrumBoxes {
  Box Bars[kBarCount];
  Box LevelBar;
};

// The bars of the transform's result in `work` and the level bar of
// `level` in `area`. The area is cut into 33 equal slots; bar b shows the
// magnitudes of the real parts of bins 8b ... 8b + 7, with one eighth of
// the bar before it carried into it; with `dots` every bar is a 5-pixel
// block at its top.
SpectrumBoxes SpectrumBars(const int16_t* work, const SpectrumTables& tables, int32_t level,
                           const Box& area, bool dots);

// The row of the scope trace for a sample value in an area `height`
// pixels high: silence is the middle row, louder positive values lie lower.
int TraceY(int16_t value, int height);
