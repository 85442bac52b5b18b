/*
 * Geometry for the plot, computed without drawing. Fixed margins give the data area, and linear
 * maps turn sample positions and 0..255 values into x and y. The same code also picks each
 * column's value range and a round step for the axes.
 */
#include "PlotLayout.h"

#include <algorithm>
#include <cmath>

namespace {

// Margins for the title (top), the value labels (left) and the two rows
// of time labels (bottom), in pixels.
constexpr double kTopMargin = 36;
constexpr double kLeftMargin = 58;
constexpr double kRightMargin = 18;
constexpr double kBottomMargin = 46;

}  // namespace

PlotArea DataArea(int width, int height)
{
  // An 800 x 400 picture gives a data area at (58, 36) that is 724 x 318.
  return {kLeftMargin, kTopMargin, width - kLeftMargin - kRightMargin,
          height - kTopMargin - kBottomMargin};
}

double SampleX(double position, uint32_t count, const PlotArea& area)
{
  return area.left + (count == 0 ? 0 : position / count * area.width);
}

double ValueY(double value, const PlotArea& area)
{
  return area.top + (255 - value) / 255 * area.height;
}

std::vector<ColumnRange> ColumnRanges(const uint8_t* samples, uint32_t count, int columns)
{
  std::vector<ColumnRange> ranges(static_cast<size_t>(columns));
  for (int c = 0; c < columns; ++c) {
    const uint64_t from = uint64_t{count} * c / columns;
    // Each column takes at least one sample, so minmax_element is never given an empty range.
    const uint64_t to = std::max(from + 1, uint64_t{count} * (c + 1) / columns);
    const auto [low, high] = std::minmax_element(samples + from, samples + to);
    ranges[c] = {*low, *high};
  }
  return ranges;
}

double RoundStep(double span, int most)
{
  const double rough = span / most;
  // For example, with span 10 and most 4: rough is 2.5, power is 1, and the first factor at least
  // 2.5 is 5.
  const double power = std::pow(10.0, std::floor(std::log10(rough)));
  for (double factor : {1.0, 2.0, 5.0, 10.0}) {
    if (factor * power >= rough)
      return factor * power;
  }
  return 10 * power;
}
