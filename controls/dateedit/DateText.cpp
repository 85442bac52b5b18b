/*
 * Converts the date edit's month, day and year to and from text by handing date-specific rules to
 * the shared part-text code of PartText.h. DateRules bundles the separator, the fill strings,
 * LimitDate as the holder of read values and DateWaits as the rule for when a typed digit ends a
 * part. DateText and DateLine render the two text forms, both empty when all three parts are 0.
 * StepDate serves Up and Down, and the width functions size the field and its button.
 */
#include "DateText.h"

#include <algorithm>
#include <cstdio>

#include "CalendarMath.h"

namespace {

// A month from 2 on, a day from 4 on (from 3 on in February) is complete with
// its first digit; the year always waits for its four.
char DateWaits(int part, const PartValues& values)
{
  if (part == 1)
    return '2';
  if (part == 2)
    return values.first == 2 ? '3' : '4';
  return kEveryDigitWaits;
}

}  // namespace

PartValues LimitDate(PartValues read)
{
  // Month and year are held first because the day's limit depends on both: 2-31-1993 reads back as
  // 2-28-1993.
  const int month = std::clamp(read.first, 1, 12);
  const int year = std::clamp(read.third, 0, kLastYear);
  const int day = std::min(std::clamp(read.second, 1, 31), MonthLength(month, year));
  return {month, day, year};
}

PartRules DateRules(char separator, int thisYear)
{
  char year[16];
  snprintf(year, sizeof year, "%04i", thisYear);
  return {separator, "01", year, 4, LimitDate, DateWaits};
}

std::string DateText(const Date& date, char separator)
{
  if (date.month == 0 && date.day == 0 && date.year == 0)
    return "";
  return MakePartText({date.month, date.day, date.year}, DateRules(separator, 0));
}

Date StepDate(const Date& date, int part, int step)
{
  Date stepped = date;
  if (part == 1) {
    stepped.month = std::clamp(date.month + step, 1, 12);
    stepped.day = std::min(date.day, MonthLength(stepped.month, date.year));
  } else if (part == 2) {
    // The lower bound of 1 keeps std::clamp's upper bound from falling below its lower one if
    // MonthLength gives less than 1.
    stepped.day = std::clamp(date.day + step, 1, std::max(MonthLength(date.month, date.year), 1));
  } else {
    stepped.year = std::clamp(date.year + step, 0, kLastYear);
    // 2-29-1996 stepped up becomes 2-28-1997; at year 9999 the year does not change, so the 29th
    // stays.
    if (date.month == 2 && date.day == 29 && stepped.year != date.year)
      stepped.day = 28;
  }
  return stepped;
}

std::string DateLine(const Date& date)
{
  if (date.month == 0 && date.day == 0 && date.year == 0)
    return "";
  char line[48];
  snprintf(line, sizeof line, "%i-%i-%i", date.month, date.day, date.year);
  return line;
}

int DateButtonWidth(int h)
{
  // A 24-pixel field gets a 21-pixel button.
  return h * 7 / 8;
}

int DateFieldWidth(DisplayKind kind, bool button, int cellWidth, int textWidth, int h)
{
  const int b = DateButtonWidth(h);
  switch (kind) {
    case DisplayKind::Led:
      // LED kind, 8-pixel cells, height 24, with button: 80 + 21 + 1 = 102.
      return 10 * cellWidth + (button ? b + 1 : 2);
    case DisplayKind::Counter:
      return 10 * cellWidth + (button ? b : 1);
    default:
      return textWidth + (button ? b + 11 : 12);
  }
}
