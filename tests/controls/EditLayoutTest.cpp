// The edit fields' geometry: the accepted height and widths, the rectangles,
// the LED cells and the counter cells.
#include <gtest/gtest.h>

#include <string>
#include <vector>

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

std::vector<RowCell> CellsOf(const CellRow& row, int clipLeft, int clipRight, int* end = nullptr)
{
  std::vector<RowCell> cells;
  const int x = VisitCells(row, clipLeft, clipRight, [&](const RowCell& c) { cells.push_back(c); });
  if (end)
    *end = x;
  return cells;
}

bool SameCell(const RowCell& a, const RowCell& b)
{
  return a.x == b.x && a.width == b.width && a.character == b.character;
}

constexpr int kEverything = 1 << 24;

// The cells of the run meeting a clip range, from the run's own cells: the
// edges, a range before and after the run, an empty range.
TEST(EditLayoutTest, CellsMeetingAClipRange)
{
  struct Row {
    const char* name;
    int origin, width, count, clipLeft, clipRight;
    int first, end;
  };
  const Row rows[] = {
      {"all", 1, 12, 5, -100, 100, 0, 5},
      {"first pixel of cell 2", 1, 12, 5, 25, 26, 2, 3},
      {"last pixel of cell 1", 1, 12, 5, 24, 25, 1, 2},
      {"across cells 1 to 3", 1, 12, 5, 24, 38, 1, 4},
      {"before the run", 100, 12, 5, 0, 100, 0, 0},
      {"after the run", 1, 12, 5, 61, 400, 5, 5},
      {"empty range", 1, 12, 5, 30, 30, 2, 2},
      {"no cells", 1, 12, 0, 0, 100, 0, 0},
  };
  for (const Row& row : rows) {
    const CellSpan span = CellsMeeting(row.origin, row.width, row.count, row.clipLeft, row.clipRight);
    EXPECT_EQ(span.first, row.first) << row.name;
    EXPECT_EQ(span.end, row.end) << row.name;
  }
}

// A centred LED row of "12" in five 12-pixel cells: a blank, the two digits,
// two blanks; the black starts after the fifth cell. A counter row of the
// same ends with a cell that starts left of its right edge.
TEST(EditLayoutTest, RowsOfLedAndCounterCells)
{
  int end = 0;
  const CellRow led{1, 60, true, 12, 1, "12", 2, false, true};
  const std::vector<RowCell> ledCells = CellsOf(led, -kEverything, kEverything, &end);
  const RowCell expected[] = {{1, 12, kBlankCell}, {13, 12, 0}, {25, 12, 1},
                              {37, 12, kBlankCell}, {49, 12, kBlankCell}};
  ASSERT_EQ(ledCells.size(), 5u);
  for (size_t i = 0; i < 5; ++i) EXPECT_TRUE(SameCell(ledCells[i], expected[i])) << "cell " << i;
  EXPECT_EQ(end, 61);
  const CellRow wheels{1, 62, false, 12, 0, "", 0, false, true};
  EXPECT_EQ(CellsOf(wheels, -kEverything, kEverything).size(), 6u) << "the sixth starts at 61";
  const CellRow time{1, 84, true, 12, 0, "12:30:45", 8, true, true};
  const std::vector<RowCell> timeCells = CellsOf(time, -kEverything, kEverything, &end);
  ASSERT_EQ(timeCells.size(), 8u) << "six digits and two half cells fill 84 pixels";
  EXPECT_EQ(timeCells[2].width, 6);
  EXPECT_EQ(timeCells[3].x, 31);
  EXPECT_EQ(end, 85);
}

// Whatever the clip range, the row visits exactly those of its whole row's
// cells that meet the range, in the same order, and ends at the same x: a
// painting of any part of a field draws what the whole painting draws there.
TEST(EditLayoutTest, ClipRangeVisitsTheWholeRowsCellsThatMeetIt)
{
  const std::string digits(40, '7');
  const struct {
    const char* name;
    CellRow row;
  } rows[] = {
      {"LED, right aligned", {1, 100, true, 7, 3, "-12", 3, false, true}},
      {"LED, text past the edge", {1, 100, true, 10, 0, digits.c_str(), 40, false, true}},
      {"counter wheels", {1, 97, false, 12, 0, "", 0, false, true}},
      {"counter characters", {1, 97, false, 12, 2, "3.25", 4, false, false}},
      {"time, half-width colons", {1, 86, true, 12, 0, "23:59:59", 8, true, true}},
      {"date, cut short", {1, 50, false, 10, 0, "12-31-1999", 10, true, true}},
  };
  for (const auto& [name, row] : rows) {
    int wholeEnd = 0;
    const std::vector<RowCell> whole = CellsOf(row, -kEverything, kEverything, &wholeEnd);
    for (int left = -3; left < row.right + 4; ++left)
      for (int right = left; right < row.right + 6; right += 3) {
        if (right == left) {
          ASSERT_TRUE(CellsOf(row, left, right).empty()) << name << " at " << left;
          continue;
        }
        std::vector<RowCell> meeting;
        for (const RowCell& c : whole)
          if (c.x < right && c.x + c.width > left)
            meeting.push_back(c);
        int end = 0;
        const std::vector<RowCell> clipped = CellsOf(row, left, right, &end);
        ASSERT_EQ(clipped.size(), meeting.size()) << name << " in " << left << " to " << right;
        for (size_t i = 0; i < clipped.size(); ++i)
          ASSERT_TRUE(SameCell(clipped[i], meeting[i]))
              << name << " in " << left << " to " << right << ", cell " << i;
        ASSERT_EQ(end, wholeEnd) << name << " in " << left << " to " << right;
      }
  }
}

// A field as wide as a window may be, about 2 700 cells, with a text of as
// many characters as its block holds: painting what a screen shows of it
// visits a screen's worth of cells.
TEST(EditLayoutTest, WideRowVisitsOnlyTheCellsOfTheClipRange)
{
  const std::string text(65534, '8');
  const struct {
    const char* name;
    CellRow row;
  } rows[] = {{"LED digits", {1, 32761, true, 12, 0, text.c_str(), 65534, false, true}},
              {"LED blanks", {1, 32761, true, 12, 2000, "", 0, false, true}},
              {"counter characters", {1, 32761, false, 12, 0, text.c_str(), 65534, false, false}}};
  for (const auto& [name, row] : rows) {
    const std::vector<RowCell> cells = CellsOf(row, 0, 1024);
    EXPECT_LE(cells.size(), 1024u / 12 + 2) << name;
    ASSERT_FALSE(cells.empty()) << name;
    EXPECT_EQ(cells.back().x, 1 + 85 * 12) << name;
    EXPECT_EQ(CellsOf(row, 20000, 20012).size(), 2u) << name;
  }
}

}  // namespace
