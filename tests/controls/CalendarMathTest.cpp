// The calendar arithmetic against formulas of its own: every day from the
// year 0 to 9999, with its day number, weekday and leap year.
#include <gtest/gtest.h>

#include <cstdint>
#include <utility>

#include "CalendarGrid.h"
#include "CalendarMath.h"

namespace {

// Days from 1 March of the year 0 by the era method: 400-year eras of
// 146097 days, years starting in March so that February comes last.
int64_t DaysFromCivil(int64_t y, int m, int d)
{
  y -= m <= 2;
  const int64_t era = (y >= 0 ? y : y - 399) / 400;
  const int64_t yearOfEra = y - era * 400;
  const int64_t dayOfYear = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const int64_t dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
  return era * 146097 + dayOfEra;
}

// Zeller's congruence: 0 Saturday, 1 Sunday, ... 6 Friday.
int Zeller(int y, int m, int d)
{
  if (m < 3) {
    m += 12;
    y -= 1;
  }
  const int k = ((y % 100) + 100) % 100;
  const int j = (y - k) / 100;
  return ((d + 13 * (m + 1) / 5 + k + k / 4 + (j >= 0 ? j / 4 : (j - 3) / 4) + 5 * j) % 7 + 7) % 7;
}

TEST(CalendarMathTest, EveryDayOfTheYearsZeroTo9999)
{
  const int64_t since1900 = DaysFromCivil(1900, 1, 1);
  int64_t days = 0;
  for (int year = 0; year <= 9999; ++year) {
    const bool leap = DaysFromCivil(year + 1, 1, 1) - DaysFromCivil(year, 1, 1) == 366;
    ASSERT_EQ(IsLeapYear(year), leap) << year;
    for (int month = 1; month <= 12; ++month) {
      const int length = static_cast<int>(DaysFromCivil(year + month / 12, month % 12 + 1, 1) -
                                          DaysFromCivil(year, month, 1));
      ASSERT_EQ(MonthLength(month, year), length) << year << "-" << month;
      for (int day = 1; day <= length; ++day, ++days) {
        const CalendarDay computed = DayOf(month, day, year);
        ASSERT_EQ(DaysSince1900(month, day, year), DaysFromCivil(year, month, day) - since1900)
            << year << "-" << month << "-" << day;
        ASSERT_EQ(computed.weekday, (Zeller(year, month, day) + 6) % 7)
            << year << "-" << month << "-" << day;
        ASSERT_EQ(computed.monthLengths[month - 1], length);
      }
    }
  }
  EXPECT_EQ(days, DaysFromCivil(10000, 1, 1) - DaysFromCivil(0, 1, 1));
}

TEST(CalendarMathTest, KnownDays)
{
  const CalendarDay first1993 = DayOf(1, 1, 1993);
  EXPECT_EQ(first1993.number, 727928);
  EXPECT_EQ(first1993.weekday, 5) << "a Friday";
  EXPECT_EQ(DaysSince1900(1, 1, 1900), 0);
  EXPECT_EQ(DaysSince1900(1, 1, 1993), 33968);
  EXPECT_EQ(MonthLength(2, 2000), 29);
  EXPECT_EQ(MonthLength(2, 1900), 28);
  EXPECT_EQ(DayOf(2, 1, 2000).monthLengths[1], 29);
}

// A month outside 1 to 12 counts no months, or all twelve, before it; a day
// of 0 is the day before the 1st.
TEST(CalendarMathTest, MonthsOutsideTheYearStayWithinItsLengths)
{
  struct Row {
    int month;
    int day;
    int year;
    int32_t number;
  };
  const Row rows[] = {
      {0, 0, 1993, DayOf(1, 1, 1993).number - 1}, {0, 1, 1993, DayOf(1, 1, 1993).number},
      {13, 1, 1993, DayOf(1, 1, 1994).number},    {65535, 1, 1993, DayOf(1, 1, 1994).number},
      {-5, 1, 1993, DayOf(1, 1, 1993).number},
  };
  for (const Row& row : rows)
    EXPECT_EQ(DayOf(row.month, row.day, row.year).number, row.number) << row.month;
  EXPECT_EQ(DaysSince1900(0, 0, 0), -693962) << "a date edit without a date";
  EXPECT_EQ(MonthLength(0, 1993), 0);
  EXPECT_EQ(MonthLength(13, 1993), 0);
}

// The calendar of 428 x 402 pixels: boxes 142 x 100, cells 20 wide; a pick
// finds the day under the point, the name and letter rows count as the first
// day row, and cells without a day pick nothing.
TEST(CalendarGridTest, PicksTheDayUnderAPoint)
{
  const CalendarGrid grid = GridFor(428, 402);
  EXPECT_EQ(grid.boxWidth, 142);
  EXPECT_EQ(grid.boxHeight, 100);
  EXPECT_EQ(grid.cellWidth, 20);
  EXPECT_EQ(BoxOf(grid, 5).x, 144);
  EXPECT_EQ(BoxOf(grid, 5).y, 102);
  struct Row {
    int x;
    int y;
    PickedDay picked;
  };
  const Row rows[] = {
      {2 + 5 * 20 + 5, 2 + 26 + 5, {1, 1}},           // 1 January 1993, a Friday
      {2 + 5 * 20 + 5, 2 + 3, {1, 1}},                // its name band
      {2 + 6 * 20 + 5, 2 + 26 + 12 + 5, {1, 9}},      // the second row's Saturday
      {2 + 4 * 20 + 5, 2 + 26 + 5, {0, 0}},           // before the 1st
      {2 + 1 * 20 + 5, 2 + 26 + 5 * 12 + 5, {0, 0}},  // after the 31st
      {0, 0, {0, 0}},                                 // January's first cell, a Sunday
      {427, 401, {0, 0}},                             // outside the boxes' days
      {144 + 1 * 20 + 5, 2 + 3, {2, 1}},              // 1 February 1993, a Monday
  };
  for (const Row& row : rows) {
    const PickedDay picked = PickDay(grid, row.x, row.y, 1993);
    EXPECT_EQ(picked.month, row.picked.month) << row.x << ", " << row.y;
    EXPECT_EQ(picked.day, row.picked.day) << row.x << ", " << row.y;
  }
}

// After the last day every cell of the box's six day rows is filled, in
// every month of 1990 to 2030: those ending in the last column (July 1993,
// 35 cells) as well as those reaching the sixth row (July 1994, 36 cells).
TEST(CalendarGridTest, FillingCoversEveryCellAfterTheLastDay)
{
  const CalendarGrid grid = GridFor(428, 402);
  constexpr int kRowHeight = 12;
  constexpr int kDayRows = 6;
  auto inside = [](const GridArea& area, int x, int y) {
    return x >= area.left && x < area.right && y >= area.top && y < area.bottom;
  };
  for (int year = 1990; year <= 2030; ++year)
    for (int month = 1; month <= 12; ++month) {
      const BoxCorner box = BoxOf(grid, month);
      const GridArea days{box.x, box.y + 26, box.x + grid.boxWidth - 2,
                          box.y + grid.boxHeight - 2};
      const DaysFilling rest = FillingAfterLastDay(grid, month, year, days, kRowHeight);
      const int first = CellOf(month, 1, year).column;
      for (int cell = first + MonthLength(month, year); cell < 7 * kDayRows; ++cell) {
        const int x = days.left + cell % 7 * grid.cellWidth;
        const int y = days.top + cell / 7 * kRowHeight;
        for (const auto& [dx, dy] : {std::pair{0, 0}, {grid.cellWidth - 1, kRowHeight - 1}})
          EXPECT_TRUE(inside(rest.restOfRow, x + dx, y + dy) || inside(rest.below, x + dx, y + dy))
              << month << "/" << year << " cell " << cell;
      }
      const DayCell last = CellOf(month, MonthLength(month, year), year);
      const int lastX = days.left + last.column * grid.cellWidth;
      const int lastY = days.top + last.row * kRowHeight;
      EXPECT_FALSE(inside(rest.restOfRow, lastX, lastY) || inside(rest.below, lastX, lastY))
          << month << "/" << year << " the last day itself";
    }
  const GridArea july{0, 0, 140, 72};
  EXPECT_EQ(FillingAfterLastDay(grid, 7, 1993, july, kRowHeight).below.top, 5 * kRowHeight)
      << "July 1993 ends in the last column of its fifth row";
  EXPECT_EQ(FillingAfterLastDay(grid, 7, 1993, july, kRowHeight).below.left, 0);
}

}  // namespace
