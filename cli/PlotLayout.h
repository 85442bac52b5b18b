// Where a plot puts things, without drawing them: the data area inside the
// margins for the labels, the x of a sample position and the y of a sample
// value, the smallest and largest sample under each pixel column of a long
// file, and round steps for the axes' labels.
#pragma once

#include <cstdint>
#include <vector>

struct PlotArea {
  double left;
  double top;
  double width;
  double height;
};

// The data area of a picture `width` x `height` pixels.
PlotArea DataArea(int width, int height);

// The x of sample position `position` (0 .. count, count at the right edge).
double SampleX(double position, uint32_t count, const PlotArea& area);
// The y of sample value `value` (0 .. 255; 255 at the top, silence in the
// middle).
double ValueY(double value, const PlotArea& area);

// The smallest and largest sample value under one pixel column.
struct ColumnRange {
  uint8_t low;
  uint8_t high;
};

// For `columns` columns over `count` samples (count >= columns): column c
// covers the samples from c * count / columns up to (c + 1) * count /
// columns, so every sample falls under exactly one column.
std::vector<ColumnRange> ColumnRanges(const uint8_t* samples, uint32_t count, int columns);

// A round step (1, 2 or 5 times a power of ten) that cuts `span` into at
// most `most` pieces.
double RoundStep(double span, int most);
