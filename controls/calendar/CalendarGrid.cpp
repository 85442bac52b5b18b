/*
 * Turns the client size into box and cell sizes and maps months, days and points to positions,
 * using the weekday of each month's 1st. Painting and picking both start from GridFor; BoxOf
 * places a month, CellOf and FillingAfterLastDay place its days, and PickDay inverts them with the
 * fixed picking row height.
 */
#include "CalendarGrid.h"

#include "CalendarMath.h"

namespace {

// The boxes start two pixels inside the client area.
constexpr int kInset = 2;
constexpr int kRows = 4;
constexpr int kColumns = 3;
constexpr int kDaysOfWeek = 7;

// Whole steps of `size` from `origin` to `at`; 0 before the origin.
int Steps(int at, int origin, int size)
{
  return at > origin && size > 0 ? (at - origin) / size : 0;
}

}  // namespace

CalendarGrid GridFor(int clientWidth, int clientHeight)
{
  const int boxHeight = (clientHeight - kInset) / kRows;
  const int boxWidth = (clientWidth - kInset) / kColumns;
  // A 428 by 402 client gives boxes 142 wide and 100 high and cells (142 − 2) / 7 = 20 wide.
  return {boxHeight, boxWidth, (boxWidth - 2) / kDaysOfWeek};
}

BoxCorner BoxOf(const CalendarGrid& grid, int month)
{
  const int r = (month - 1) / kColumns;
  const int c = (month - 1) % kColumns;
  return {kInset + c * grid.boxWidth, kInset + r * grid.boxHeight};
}

DayCell CellOf(int month, int day, int year)
{
  // With the 1st on a Wednesday (3), the 10th is cell 12: column 5, row 1.
  const int cell = DayOf(month, 1, year).weekday + day - 1;
  return {cell % kDaysOfWeek, cell / kDaysOfWeek};
}

DaysFilling FillingAfterLastDay(const CalendarGrid& grid, int month, int year,
                                const GridArea& days, int rowHeight)
{
  const DayCell last = CellOf(month, MonthLength(month, year), year);
  const int lastTop = days.top + last.row * rowHeight;
  const int lastBottom = lastTop + rowHeight;
  return {{days.left + (last.column + 1) * grid.cellWidth, lastTop, days.right, lastBottom},
          {days.left, lastBottom, days.right, days.bottom}};
}

PickedDay PickDay(const CalendarGrid& grid, int x, int y, int year)
{
  const int r = Steps(y, kInset, grid.boxHeight);
  const int c = Steps(x, kInset, grid.boxWidth);
  if (r >= kRows || c >= kColumns)
    return {0, 0};
  const int month = kColumns * r + c + 1;
  const BoxCorner box = BoxOf(grid, month);
  const int k = Steps(y, box.y + kPickedRowsTop, kPickedRowHeight);
  const int j = Steps(x, box.x, grid.cellWidth);
  // The cell index less the 1st's weekday plus one: with the 1st on Tuesday (2), row 1 column 0
  // gives 7 + 0 − 2 + 1 = 6.
  const int day = kDaysOfWeek * k + j - DayOf(month, 1, year).weekday + 1;
  if (day < 1 || day > MonthLength(month, year))
    return {0, 0};
  return {month, day};
}
