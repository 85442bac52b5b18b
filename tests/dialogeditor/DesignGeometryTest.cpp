// The design surface's geometry: the grid, the grips of a frame, and what
// dragging a grip makes of the frame.
#include <gtest/gtest.h>

#include "DesignGeometry.h"
#include "UnitRectText.h"

namespace {

// A grid of 0 or 1 leaves the value alone. Otherwise an exact half goes toward larger values on
// both sides of zero: 2 becomes 4 and -2 becomes 0, while 11 on a grid of 5 becomes 10 and 13
// becomes 15.
TEST(DesignGeometry, SnapToGridTakesTheNearestMultipleHalfWayUp)
{
  const struct {
    int value, grid, snapped;
  } cases[] = {
      {5, 0, 5},   {5, 1, 5},  {-5, 1, -5},               // no grid
      {5, 4, 4},   {6, 4, 8},  {2, 4, 4},   {1, 4, 0},    // half way goes up
      {-1, 4, 0},  {-2, 4, 0}, {-3, 4, -4}, {-6, 4, -4},  // before zero alike
      {12, 4, 12}, {0, 8, 0},  {11, 5, 10}, {13, 5, 15},
  };
  for (const auto& c : cases)
    EXPECT_EQ(SnapToGrid(c.value, c.grid), c.snapped) << c.value << " on a grid of " << c.grid;
}

// The grips sit at the corners and at the middle of each edge. The point (8,22) is 2 off the
// top-left corner on each axis and still counts, so the tolerance bounds each axis separately
// rather than the straight-line distance.
TEST(DesignGeometry, HandleNearFindsEachGripWithinTheTolerance)
{
  const UnitRect frame{10, 20, 40, 16};  // right edge 50, bottom 36, middle 30, 28
  const struct {
    const char* row;
    int x, y, tolerance;
    Handle handle;
  } cases[] = {
      {"left", 10, 28, 2, Handle::Left},
      {"top left", 10, 20, 2, Handle::TopLeft},
      {"top", 30, 20, 2, Handle::Top},
      {"top right", 50, 20, 2, Handle::TopRight},
      {"right", 50, 28, 2, Handle::Right},
      {"bottom right", 50, 36, 2, Handle::BottomRight},
      {"bottom", 30, 36, 2, Handle::Bottom},
      {"bottom left", 10, 36, 2, Handle::BottomLeft},
      {"near the top left", 8, 22, 2, Handle::TopLeft},
      {"just beyond the tolerance", 7, 20, 2, Handle::None},
      {"within a wider tolerance", 7, 20, 3, Handle::TopLeft},
      {"inside, away from the grips", 20, 24, 2, Handle::None},
      {"on an edge between grips", 20, 20, 2, Handle::None},
      {"nearer the right than the corner", 50, 27, 8, Handle::Right},
  };
  // In the last row, (50,27) is 1 from the right grip at (50,28) and 7 from the top-right corner,
  // so the right grip wins even though both are within 8.
  for (const auto& c : cases)
    EXPECT_EQ(HandleNear(frame, c.x, c.y, c.tolerance), c.handle) << c.row;
}

TEST(DesignGeometry, HandleNearPrefersACornerWhereGripsCrowd)
{
  // On a frame 1 unit square, the top-left corner and the nearby edge grips fall on the same
  // point, and the corner takes it.
  const UnitRect tiny{10, 10, 2, 2};  // every grip within one unit of another
  EXPECT_EQ(HandleNear(tiny, 10, 11, 2), Handle::Left) << "the nearest grip wins";
  EXPECT_EQ(HandleNear(tiny, 10, 10, 2), Handle::TopLeft);
  EXPECT_EQ(HandleNear(tiny, 12, 12, 2), Handle::BottomRight);
  EXPECT_EQ(HandleNear(tiny, 11, 12, 2), Handle::Bottom);
  EXPECT_EQ(HandleNear(UnitRect{10, 10, 1, 1}, 10, 10, 1), Handle::TopLeft)
      << "a tie goes to the corner";
}

// Only the gripped edges move, by dx and dy; the others stay put.
TEST(DesignGeometry, ResizedRectDragsTheGrippedEdgesOnly)
{
  const UnitRect frame{10, 20, 40, 16};  // right edge 50, bottom 36
  const struct {
    const char* row;
    Handle handle;
    int dx, dy, grid;
    UnitRect resized;
  } cases[] = {
      {"none", Handle::None, 5, 5, 1, {10, 20, 40, 16}},
      {"left", Handle::Left, -3, 7, 1, {7, 20, 43, 16}},
      {"top left", Handle::TopLeft, 4, -5, 1, {14, 15, 36, 21}},
      {"top", Handle::Top, 9, 2, 1, {10, 22, 40, 14}},
      {"top right", Handle::TopRight, 6, 3, 1, {10, 23, 46, 13}},
      {"right", Handle::Right, -10, 9, 1, {10, 20, 30, 16}},
      {"bottom right", Handle::BottomRight, 1, 2, 1, {10, 20, 41, 18}},
      {"bottom", Handle::Bottom, 3, -6, 1, {10, 20, 40, 10}},
      {"bottom left", Handle::BottomLeft, -2, 4, 1, {8, 20, 42, 20}},
      // On a grid of 4 the dragged edge lands on a multiple of 4; the other
      // edge stays where it was, off the grid or not.
      {"left on the grid", Handle::Left, -3, 0, 4, {8, 20, 42, 16}},
      {"right on the grid", Handle::Right, 1, 0, 4, {10, 20, 42, 16}},
      {"top left on the grid", Handle::TopLeft, 1, 1, 4, {12, 20, 38, 16}},
      {"bottom right on the grid", Handle::BottomRight, 3, 5, 4, {10, 20, 42, 20}},
      // Dragged past the opposite edge, the frame keeps one unit.
      {"left past the right", Handle::Left, 60, 0, 1, {49, 20, 1, 16}},
      {"right past the left", Handle::Right, -60, 0, 1, {10, 20, 1, 16}},
      {"top past the bottom", Handle::Top, 0, 30, 1, {10, 35, 40, 1}},
      {"bottom past the top", Handle::Bottom, 0, -16, 1, {10, 20, 40, 1}},
      {"corner past both", Handle::TopLeft, 45, 45, 4, {49, 35, 1, 1}},
  };
  // On a grid of 4, dragging the right edge by 1 gives 51, which snaps to 52 for a width of 42.
  // The top-left corner dragged by 1,1 gives 11 and 21, which snap to 12 and 20, so the top
  // returns to where it was.
  for (const auto& c : cases)
    EXPECT_EQ(RectText(ResizedRect(frame, c.handle, c.dx, c.dy, c.grid)), RectText(c.resized))
        << c.row;
}

// Containment is half-open: the right edge at 50 and the bottom at 36 lie outside. Normalized
// turns the negative width and height into the same frame with its corner moved to 10,20.
TEST(DesignGeometry, ContainmentCountsTheRightAndBottomEdgesOut)
{
  const UnitRect frame{10, 20, 40, 16};
  EXPECT_TRUE(Contains(frame, 10, 20));
  EXPECT_TRUE(Contains(frame, 49, 35));
  EXPECT_FALSE(Contains(frame, 50, 30));
  EXPECT_FALSE(Contains(frame, 30, 36));
  EXPECT_TRUE(Encloses(frame, frame));
  EXPECT_FALSE(Encloses(frame, UnitRect{10, 20, 41, 16}));
  EXPECT_EQ(RectText(Normalized(UnitRect{50, 36, -40, -16})), RectText(frame));
}

}  // namespace
