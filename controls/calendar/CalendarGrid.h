// Where the calendar's month boxes and day cells lie, shared by its painting
// and its picking: four rows of three boxes filling the client area, seven
// day columns per box. No window code: tested natively.
#pragma once

struct CalendarGrid {
  int boxHeight;  // (client height − 2) / 4
  int boxWidth;   // (client width − 2) / 3
  int cellWidth;  // (box width − 2) / 7
};
CalendarGrid GridFor(int clientWidth, int clientHeight);

// The top left corner of a month's box (1 to 12).
struct BoxCorner {
  int x;
  int y;
};
BoxCorner BoxOf(const CalendarGrid& grid, int month);

// Picking works with rows of fixed height: the day rows begin 26 pixels
// below a box's top and are 12 pixels high (the painted heights of the two
// fonts).
constexpr int kPickedRowsTop = 26;
constexpr int kPickedRowHeight = 12;

// The column (0 Sunday to 6 Saturday) and the row below the day letters of
// a day of a month.
struct DayCell {
  int column;
  int row;
};
DayCell CellOf(int month, int day, int year);

// A rectangle of the client area, its right and bottom edges excluded.
struct GridArea {
  int left;
  int top;
  int right;
  int bottom;
};

// The light grey after a month's last day, inside the day rows of its box
// (`days`: from the box's left to its drawing area's right and bottom edges,
// the rows `rowHeight` high from days.top): the rest of the last day's row
// from the cell after it, then everything below that row. So nothing of an
// earlier year's longer month stays in a row this month leaves empty.
struct DaysFilling {
  GridArea restOfRow;
  GridArea below;
};
DaysFilling FillingAfterLastDay(const CalendarGrid& grid, int month, int year,
                                const GridArea& days, int rowHeight);

// The day under a point of the client area in a year: month and day, or 0
// and 0 when the point holds no day (before the 1st, after the last day,
// outside the boxes). A point on a box's name or letter rows counts as one
// in its first day row.
struct PickedDay {
  int month;
  int day;
};
PickedDay PickDay(const CalendarGrid& grid, int x, int y, int year);
