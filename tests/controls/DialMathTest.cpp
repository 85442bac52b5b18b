// The dial's arithmetic: values to angles and marks, points to angles with
// the snapping in the uncovered part of the circle, angles to values.
#include <gtest/gtest.h>

#include "DialMath.h"

namespace {

// Fields in the order start angle, end angle, minimum and maximum, as the rows below bear out:
// {300, 60, 0, 120} maps 0 to 300 and 120 to 60.
constexpr DialScale kDefault = {-45, 225, 0, 100};

TEST(DialMarkTest, MarkEndsForTheDefaultScale)
{
  struct Row {
    int16_t value;
    MarkLine mark;
  };
  const Row rows[] = {
      {0, {38, 36, 39, 37}},    // -45 degrees: lower right
      {50, {28, 12, 28, 10}},   // 90: straight up
      {100, {18, 36, 17, 37}},  // 225: lower left
  };
  for (const Row& row : rows) {
    // Each value is first turned into an angle, and the mark is drawn at that angle.
    const MarkLine m = MarkAt(AngleOfValue(kDefault, row.value));
    EXPECT_EQ(m.x1, row.mark.x1) << "value " << row.value;
    EXPECT_EQ(m.y1, row.mark.y1) << "value " << row.value;
    EXPECT_EQ(m.x2, row.mark.x2) << "value " << row.value;
    EXPECT_EQ(m.y2, row.mark.y2) << "value " << row.value;
  }
}

TEST(DialMarkTest, AngleOfValue)
{
  struct Row {
    const char* name;
    DialScale scale;
    int16_t pos;
    long double angle;
  };
  // Angles come back in 0 to 360 degrees. The middle 50 gives -45 + 50 * 270 / 100 = 90, and the
  // minimum gives -45, reported as 315. A value of 400 gives -45 + 1080 = 1035, which wraps to
  // 315.
  const Row rows[] = {
      {"default minimum", kDefault, 0, 315},
      {"default middle", kDefault, 50, 90},
      {"default maximum", kDefault, 100, 225},
      {"range 1..100 at 1", {-45, 225, 1, 100}, 1, 315},
      {"range 1..100 at 100", {-45, 225, 1, 100}, 100, 225},
      {"empty range shows the start", {-45, 225, 7, 7}, 7, 315},
      {"start above end goes a turn back", {300, 60, 0, 120}, 0, 300},
      {"start above end, at its end", {300, 60, 0, 120}, 120, 60},
      {"value beyond the range wraps", kDefault, 400, 315},  // 1035 degrees
      {"value below the range wraps", kDefault, -100, 45},   // -315 degrees
  };
  for (const Row& row : rows)
    EXPECT_NEAR(static_cast<double>(AngleOfValue(row.scale, row.pos)),
                static_cast<double>(row.angle), 1e-9)
        << row.name;
}

TEST(DialAngleTest, AngleFromPointSnapsInTheGap)
{
  struct Row {
    const char* name;
    int x, y;
    int16_t turnStart, turnEnd;
    int16_t angle;
  };
  // The rows treat (28, 26) as the centre and the uncovered part of the circle as lying below it.
  // A point in that part snaps to the nearer end: x 27 goes to the end (225) and x 29 to the start
  // (-45).
  const Row rows[] = {
      {"top", 28, 5, -45, 225, 90},
      {"right of the centre", 48, 26, -45, 225, 0},
      {"left of the centre", 8, 26, -45, 225, 180},
      {"upper left", 18, 16, -45, 225, 135},
      {"lower right inside the range", 45, 43, -45, 225, -45},
      {"lower left inside the range", 11, 43, -45, 225, 225},
      {"below the centre snaps to the end", 28, 50, -45, 225, 225},
      {"left of the gap's middle snaps to the end", 27, 50, -45, 225, 225},
      {"right of the gap's middle snaps to the start", 29, 50, -45, 225, -45},
      {"far into the gap on the right", 40, 40, -45, 225, -45},
      {"far into the gap on the left", 20, 45, -45, 225, 225},
      {"half turn, top", 28, 5, 0, 180, 90},
      {"half turn, gap right", 40, 40, 0, 180, 0},
      {"half turn, gap left", 15, 40, 0, 180, 180},
      {"outside the window", -200, 26, -45, 225, 180},
  };
  for (const Row& row : rows)
    EXPECT_EQ(AngleFromPoint(row.x, row.y, row.turnStart, row.turnEnd), row.angle) << row.name;
}

TEST(DialAngleTest, ValueOfAngle)
{
  struct Row {
    const char* name;
    DialScale scale;
    int16_t angle;
    int16_t value;
  };
  // The value is min plus (angle - start) * (max - min) / (end - start), truncated. The negative
  // range gives 135 * 50 / 270 = 25, and -100 + 25 = -75. The whole 16-bit row needs a product
  // larger than 16 bits: 32768 * 65535 / 65535 - 32768 = 0.
  const Row rows[] = {
      {"top of the default dial", kDefault, 90, 50},
      {"turn start", kDefault, -45, 0},
      {"turn end", kDefault, 225, 100},
      {"truncates", kDefault, 0, 16},  // 45 * 100 / 270 = 16.7
      {"empty turn range gives the minimum", {90, 90, 5, 10}, 0, 5},
      {"negative range", {-45, 225, -100, -50}, 90, -75},
      {"whole 16-bit range without overflow", {-32768, 32767, -32768, 32767}, 0, 0},
  };
  for (const Row& row : rows)
    EXPECT_EQ(ValueOfAngle(row.scale, row.angle), row.value) << row.name;
}

TEST(DialPartTest, ButtonAreasIncludeTheirEdges)
{
  struct Row {
    int x, y;
    DialPart part;
  };
  // The plus button covers x 4 to 12 and y 44 to 52, and the minus button covers x and y 44 to 52,
  // edges included. A point one pixel outside either square, such as (8, 43) or (53, 48), is on
  // the knob.
  const Row rows[] = {
      {4, 44, DialPart::PlusButton},  {12, 52, DialPart::PlusButton},
      {3, 44, DialPart::Knob},        {13, 52, DialPart::Knob},
      {8, 43, DialPart::Knob},        {44, 44, DialPart::MinusButton},
      {52, 52, DialPart::MinusButton}, {53, 48, DialPart::Knob},
      {48, 53, DialPart::Knob},       {28, 26, DialPart::Knob},
  };
  for (const Row& row : rows)
    EXPECT_EQ(DialPartAt(row.x, row.y), row.part) << row.x << ", " << row.y;
}

}  // namespace
