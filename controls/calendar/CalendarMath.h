// The Gregorian arithmetic of the calendar and the date edit: leap years,
// month lengths, day numbers and weekdays for the years 0 to 9999. No window
// code: tested natively.
#pragma once

#include <array>
#include <cstdint>

// A year divisible by 4 and not by 100, or divisible by 400.
bool IsLeapYear(int year);

// The days of a month (1 to 12) of a year; 0 for any other month.
int MonthLength(int month, int year);

// What one date gives: its day number, the twelve month lengths of its year
// and its weekday.
struct CalendarDay {
  int32_t number;                    // days counted from the year 0 (see DayOf)
  std::array<int, 12> monthLengths;  // January to December of the date's year
  int weekday;                       // 0 Sunday to 6 Saturday
};

// N = 365 y + ⌊(y − 1) / 4⌋ − ⌊(y − 1) / 100⌋ + ⌊(y − 1) / 400⌋ + the days of
// the months before `month` + day − 1, rounding down also below zero. A
// month below 1 has no months before it and a month above 12 has all twelve,
// so no value reads past the month lengths; a day of 0 is the day before the
// 1st.
CalendarDay DayOf(int month, int day, int year);

// Days from 1 January 1900 to the date: the date edit's number of a date.
int32_t DaysSince1900(int month, int day, int year);
