// The percent bar's geometry: the bar in its client area, the filled width
// of a value and the places of the scale's marks.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include "PercentBarLogic.h"

namespace {

constexpr uint32_t kMax32 = std::numeric_limits<uint32_t>::max();

TEST(PercentBarLogicTest, BarSitsInsideTheClientArea)
{
  const BarBox bar = BarOf({0, 0, 300, 50});
  EXPECT_EQ(bar.left, 10);
  EXPECT_EQ(bar.top, 5);
  EXPECT_EQ(bar.right, 285);
  EXPECT_EQ(bar.bottom, 25);
  EXPECT_EQ(BarWidth(bar), 275);
}

TEST(PercentBarLogicTest, TooNarrowAClientAreaHasAnEmptyBar)
{
  EXPECT_EQ(BarWidth(BarOf({0, 0, 25, 50})), 0);
  EXPECT_EQ(BarWidth(BarOf({0, 0, 3, 50})), 0);
  EXPECT_EQ(FilledWidth(50, 100, BarWidth(BarOf({0, 0, 3, 50}))), 0);
}

TEST(PercentBarLogicTest, FilledWidthOfAValue)
{
  struct Row {
    uint32_t value, maximum;
    int width, filled;
  };
  const Row rows[] = {
      {50, 100, 275, 137},  // rounded down
      {0, 100, 275, 0},
      {100, 100, 275, 275},  // at the maximum: full
      {101, 100, 275, 275},  // above it: still full
      {kMax32, 100, 275, 275},
      {80, 0, 275, 0},  // no maximum: empty
      {0, 0, 275, 0},
      {kMax32, kMax32, 32767, 32767},  // the product needs more than 32 bits
      {kMax32 / 2, kMax32, 32767, 16383},
      {kMax32 - 1, kMax32, 32767, 32766},
      {3, 4, 1, 0},
  };
  for (const Row& row : rows) {
    EXPECT_EQ(FilledWidth(row.value, row.maximum, row.width), row.filled)
        << row.value << " of " << row.maximum << " on " << row.width;
  }
}

// Every value of small maxima on every bar width up to 400: never beyond the
// bar, never shrinking as the value grows, full exactly from the maximum on.
TEST(PercentBarLogicTest, FilledWidthGrowsWithTheValueUpToTheWholeBar)
{
  for (int width = 0; width <= 400; ++width) {
    for (uint32_t maximum = 1; maximum <= 40; ++maximum) {
      int previous = 0;
      for (uint32_t value = 0; value <= maximum + 2; ++value) {
        const int filled = FilledWidth(value, maximum, width);
        ASSERT_GE(filled, previous) << value << " of " << maximum << " on " << width;
        ASSERT_LE(filled, width) << value << " of " << maximum << " on " << width;
        if (value >= maximum) {
          ASSERT_EQ(filled, width) << value << " of " << maximum << " on " << width;
        }
        previous = filled;
      }
    }
  }
}

TEST(PercentBarLogicTest, NewMaximumBringsALargerValueDownToIt)
{
  EXPECT_EQ(ValueWithinMaximum(80, 50), 50u);
  EXPECT_EQ(ValueWithinMaximum(30, 50), 30u);
  EXPECT_EQ(ValueWithinMaximum(50, 50), 50u);
  EXPECT_EQ(ValueWithinMaximum(kMax32, 0), 0u);
}

TEST(PercentBarLogicTest, ScaleMarksStandAtTheirShareOfTheBar)
{
  const BarBox bar = BarOf({0, 0, 300, 50});
  struct Row {
    int percent, x;
  };
  const Row rows[] = {{0, 10}, {5, 23}, {10, 37}, {50, 147}, {95, 271}, {100, 285}};
  for (const Row& row : rows) EXPECT_EQ(ScaleX(bar, row.percent), row.x) << row.percent << " %";
  // The 50 % line stands where the value 50 of 100 ends its fill.
  EXPECT_EQ(ScaleX(bar, 50), bar.left + FilledWidth(50, 100, BarWidth(bar)));
}

}  // namespace
