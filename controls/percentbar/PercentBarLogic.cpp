/*
 * Places the bar inside the client area by fixed margins and turns a value or a percentage into
 * pixels along it. All products are taken in 64 bits before dividing.
 */
#include "PercentBarLogic.h"

#include <algorithm>

namespace {

constexpr int kLeftMargin = 10;
constexpr int kRightMargin = 15;
constexpr int kTopMargin = 5;
constexpr int kBarHeight = 20;

}  // namespace

BarBox BarOf(const BarBox& client)
{
  return {client.left + kLeftMargin, client.top + kTopMargin, client.right - kRightMargin,
          client.top + kTopMargin + kBarHeight};
}

int BarWidth(const BarBox& bar)
{
  // A client area narrower than the 25 pixels of margin gives a negative span, which becomes 0.
  return std::max(bar.right - bar.left, 0);
}

int FilledWidth(uint32_t value, uint32_t maximum, int width)
{
  if (maximum == 0 || width <= 0)
    return 0;
  // Example: value 50 of maximum 200 on 300 pixels fills 75; a value above the maximum is capped
  // at the width.
  const uint64_t filled = uint64_t{value} * static_cast<uint64_t>(width) / maximum;
  return static_cast<int>(std::min<uint64_t>(filled, static_cast<uint64_t>(width)));
}

uint32_t ValueWithinMaximum(uint32_t value, uint32_t maximum)
{
  return std::min(value, maximum);
}

int ScaleX(const BarBox& bar, int percent)
{
  // With left 10 and width 275, 50 % gives 10 + 137 = 147.
  return bar.left + static_cast<int>(int64_t{percent} * BarWidth(bar) / 100);
}
