// The edit fields' geometry: the accepted height and widths, the rectangles,
// the LED cells and the counter cells.
#include <gtest/gtest.h>

#include "EditLayout.h"

namespace {

TEST(EditLayoutTest, SixteenPixelFontGivesTwentyFourPixelsAndAFifteenPixelArrowColumn)
{
  EXPECT_EQ(FieldHeight(16), 24);
  EXPECT_EQ(ArrowWidth(24), 15);
  const LedCells cells = LedCellsFor(24);
  EXPECT_EQ(cells.set, 3);
  EXPECT_EQ(cells.width, 12);
  // 80 asked: whole 12-pixel cells, the arrow column and one pixel.
  EXPECT_EQ(AcceptedWidth(DisplayKind::Led, true, 80, 24, 12), 5 * 12 + 15 + 1);
  EXPECT_EQ(AcceptedWidth(DisplayKind::Led, false, 80, 24, 12), 6 * 12 + 2);
  EXPECT_EQ(AcceptedWidth(DisplayKind::Counter, true, 80, 24, 12), 5 * 12 + 15);
  EXPECT_EQ(AcceptedWidth(DisplayKind::Counter, false, 80, 24, 12), 6 * 12 + 1);
  EXPECT_EQ(AcceptedWidth(DisplayKind::Normal, true, 30, 24, 12), 48);
  EXPECT_EQ(AcceptedWidth(DisplayKind::Formatted, false, 30, 24, 12), 30);
  EXPECT_EQ(AcceptedWidth(DisplayKind::Led, true, 0, 24, 12), 16) << "no cell fits";
}

TEST(EditLayoutTest, LedCellSizeFollowsTheHeight)
{
  struct Row {
    int height;
    LedCells cells;
  };
  const Row rows[] = {{12, {1, 7, 13}},  {18, {1, 7, 13}},  {19, {2, 10, 19}}, {21, {2, 10, 19}},
                      {22, {3, 12, 22}}, {25, {3, 12, 22}}, {26, {4, 14, 26}}, {60, {4, 14, 26}}};
  for (const Row& row : rows) {
    const LedCells cells = LedCellsFor(row.height);
    EXPECT_EQ(cells.set, row.cells.set) << row.height;
    EXPECT_EQ(cells.width, row.cells.width) << row.height;
    EXPECT_EQ(cells.height, row.cells.height) << row.height;
  }
}

TEST(EditLayoutTest, RectanglesOfEachKind)
{
  const FieldBoxes normal = LayOut(DisplayKind::Normal, true, 91, 24, 16);
  EXPECT_EQ(normal.frame.right, 90);
  EXPECT_EQ(normal.textArea.right, 75);
  EXPECT_EQ(normal.arrows.left, 75);
  EXPECT_EQ(normal.text.left, 5);
  EXPECT_EQ(normal.text.top, 4);
  EXPECT_EQ(normal.text.bottom, 19);

  const FieldBoxes squeezed = LayOut(DisplayKind::Normal, false, 50, 16, 16);
  EXPECT_EQ(squeezed.text.top, 1);
  EXPECT_EQ(squeezed.text.bottom, 15);
  EXPECT_EQ(squeezed.textArea.right, 49);

  const FieldBoxes led = LayOut(DisplayKind::Led, true, 76, 24, 16);
  EXPECT_EQ(led.text.left, 1);
  EXPECT_EQ(led.text.right, 60);
  EXPECT_EQ(LedCellCount(led.text, 12), 5);
  const FieldBoxes counter = LayOut(DisplayKind::Counter, false, 73, 24, 16);
  EXPECT_EQ(counter.text.right, 71);
  EXPECT_EQ(CounterCellCount(counter.text, 12), 6);
}

TEST(EditLayoutTest, LedCellsOfACharacter)
{
  const char text[] = "1-2.5";
  const int expected[] = {0, 10, 1, 11, 4};
  for (int i = 0; i < 5; ++i) EXPECT_EQ(LedCellOf(text[i]), expected[i]) << i;
  EXPECT_EQ(LedCellOf('0'), 9);
  EXPECT_EQ(LedCellOf('9'), 8);
  EXPECT_EQ(LedCellOf(' '), 11);
}

TEST(EditLayoutTest, AlignmentLeavesBlankCellsBefore)
{
  EXPECT_EQ(LeadingCells(Alignment::Left, 6, 2), 0);
  EXPECT_EQ(LeadingCells(Alignment::Centre, 6, 3), 1);
  EXPECT_EQ(LeadingCells(Alignment::Right, 6, 2), 4);
  EXPECT_EQ(LeadingCells(Alignment::Right, 6, 8), 0);
}

TEST(EditLayoutTest, CounterCellsSitSideBySideInTheirBitmap)
{
  struct Row {
    int fieldHeight;
    int height;
    int sourceX;
  };
  const Row rows[] = {{12, 10, 0},  {16, 14, 7},   {20, 18, 35},  {21, 19, 42}, {23, 21, 62},
                      {24, 22, 72}, {27, 25, 108}, {28, 26, 120}, {40, 26, 120}};
  for (const Row& row : rows) {
    const CounterCell cell = CounterCellFor(row.fieldHeight);
    EXPECT_EQ(cell.height, row.height) << row.fieldHeight;
    EXPECT_EQ(cell.sourceX, row.sourceX) << row.fieldHeight;
  }
}

}  // namespace
