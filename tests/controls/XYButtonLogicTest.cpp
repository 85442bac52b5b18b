// The X-Y button's triangles: which point lies in which, the diagonals and the
// outer rows and columns in none, and the notification of each direction.
#include <gtest/gtest.h>

#include "XYButton.h"
#include "XYButtonLogic.h"

namespace {

TEST(XYButtonLogicTest, PointsOfEachTriangle)
{
  struct Row {
    int x, y;
    XYDirection direction;
  };
  const Row rows[] = {
      {14, 3, XYUp},     {3, 14, XYLeft},  {14, 25, XYDown}, {25, 14, XYRight}, {14, 14, XYNone},
      {1, 2, XYLeft},    {27, 2, XYRight}, {14, 1, XYUp},    {14, 27, XYDown},  {27, 27, XYNone},
      {1, 27, XYNone},   {0, 14, XYNone},  {28, 14, XYNone}, {14, 0, XYNone},   {14, 28, XYNone},
      {27, 14, XYRight}, {1, 14, XYLeft},  {13, 14, XYLeft}, {15, 14, XYRight}, {14, 13, XYUp},
      {14, 15, XYDown},  {-1, 14, XYNone}, {29, 14, XYNone},
  };
  for (const Row& row : rows)
    EXPECT_EQ(DirectionAt(row.x, row.y), row.direction) << row.x << ", " << row.y;
}

// Every pixel of the button and a border around it: the diagonals and the
// outer rows and columns hit nothing, and the rest lies in the triangle whose
// side is nearest.
TEST(XYButtonLogicTest, EveryPixelLiesInTheTriangleOfItsNearestSide)
{
  for (int y = -3; y <= 31; ++y) {
    for (int x = -3; x <= 31; ++x) {
      XYDirection expected = XYNone;
      const bool inside = x >= 1 && x <= 27 && y >= 1 && y <= 27;
      if (inside && x != y && x + y != 28) {
        const int toTop = y, toBottom = 28 - y, toLeft = x, toRight = 28 - x;
        if (toTop < toLeft && toTop < toRight)
          expected = XYUp;
        else if (toBottom < toLeft && toBottom < toRight)
          expected = XYDown;
        else if (toLeft < toTop && toLeft < toBottom)
          expected = XYLeft;
        else
          expected = XYRight;
      }
      ASSERT_EQ(DirectionAt(x, y), expected) << x << ", " << y;
    }
  }
}

// Turning the button a quarter about its centre turns each triangle into the
// next one.
TEST(XYButtonLogicTest, TrianglesTurnIntoEachOther)
{
  auto turned = [](XYDirection d) {
    switch (d) {
      case XYUp:
        return XYRight;
      case XYRight:
        return XYDown;
      case XYDown:
        return XYLeft;
      case XYLeft:
        return XYUp;
      default:
        return XYNone;
    }
  };
  for (int y = 0; y <= 28; ++y)
    for (int x = 0; x <= 28; ++x)
      ASSERT_EQ(DirectionAt(28 - y, x), turned(DirectionAt(x, y))) << x << ", " << y;
}

TEST(XYButtonLogicTest, NotificationOfEachDirection)
{
  EXPECT_EQ(NotificationOf(XYUp), 100);
  EXPECT_EQ(NotificationOf(XYRight), 101);
  EXPECT_EQ(NotificationOf(XYDown), 102);
  EXPECT_EQ(NotificationOf(XYLeft), 103);
  EXPECT_EQ(NotificationOf(XYNone), 0);
  EXPECT_EQ(XYN_UP, 100);
  EXPECT_EQ(XYN_LEFT, 103);
}

}  // namespace
