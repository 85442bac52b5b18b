// The year calendar: twelve month boxes in which the user picks a day. The
// parent sets the year and the selected day and reads them back; it hears of
// a pick and of a double click.
#pragma once

#include <windows.h>

#include <cstdint>

inline constexpr char kCalendarClassName[] = "CalendarClass";

// Window words 0 year, 1 selected month (0 none), 2 selected day (0 none).
constexpr int kCalendarWindowBytes = 6;

// The size a calendar gives itself at creation.
constexpr int kCalendarWidth = 428;
constexpr int kCalendarHeight = 402;

// wParam the year, lParam the month in the low and the day in the high 16
// bits; both 0 select today. Repaints.
constexpr UINT CLM_SETDATE = WM_USER + 200;
// Fills the CalendarDate at lParam; returns the selected date's day number.
constexpr UINT CLM_GETDATE = WM_USER + 201;

// Notifications: a day was picked by a click; a double click.
constexpr WORD CLN_SELECT = 0x0100;
constexpr WORD CLN_DBLCLK = 0x0101;

// What CLM_GETDATE writes.
struct CalendarDate {
  uint16_t month;    // 1 to 12, 0 with no day selected
  uint16_t day;      // 0 with no day selected
  uint16_t year;     // the calendar's year
  uint16_t weekday;  // 0 Sunday to 6 Saturday
  uint16_t leap;     // 1 when February has 29 days that year
};
