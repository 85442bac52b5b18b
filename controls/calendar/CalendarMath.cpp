/*
 * Counts days from a fixed origin with whole-year leap corrections, then adds the months and days
 * of the date's own year; the weekday is that count modulo 7 made non-negative.
 */
#include "CalendarMath.h"

#include <algorithm>

namespace {

constexpr std::array<int, 12> kMonthLengths = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};

// Division rounding down, also for a negative dividend (the year 0).
int32_t FloorDiv(int32_t a, int32_t b)
{
  // Plain division would round toward zero: FloorDiv(−1, 4) gives −1, not 0.
  return a >= 0 ? a / b : -((-a + b - 1) / b);
}

}  // namespace

bool IsLeapYear(int year)
{
  return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

int MonthLength(int month, int year)
{
  if (month < 1 || month > 12)
    return 0;
  return month == 2 && IsLeapYear(year) ? 29 : kMonthLengths[month - 1];
}

CalendarDay DayOf(int month, int day, int year)
{
  CalendarDay result{};
  for (int m = 1; m <= 12; ++m) result.monthLengths[m - 1] = MonthLength(m, year);
  const int32_t y = year;
  int32_t number = 365 * y + FloorDiv(y - 1, 4) - FloorDiv(y - 1, 100) + FloorDiv(y - 1, 400);
  const int monthsBefore = std::clamp(month - 1, 0, 12);
  for (int m = 0; m < monthsBefore; ++m) number += result.monthLengths[m];
  number += day - 1;
  result.number = number;
  // The count can be negative, so the remainder is shifted by 7 to stay in 0 to 6.
  result.weekday = static_cast<int>(((number % 7) + 7) % 7);
  return result;
}

int32_t DaysSince1900(int month, int day, int year)
{
  return DayOf(month, day, year).number - DayOf(1, 1, 1900).number;
}
