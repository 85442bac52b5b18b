// The date edit's dates: the limits a read date is held within, the rules of
// its text, the stepping of a part and the line that EM_GETLINE writes. No
// window code: tested natively.
#pragma once

#include <string>

#include "EditLayout.h"
#include "PartText.h"

// Month, day and year; all three 0 when the field holds no date.
struct Date {
  int month;
  int day;
  int year;
};

constexpr int kLastYear = 9999;

// Month 1 to 12 and day 1 to 31 (0 counts as 1), year 0 to 9999, and then
// the day within its month of that year.
PartValues LimitDate(PartValues read);

// The rules of a date text with this separator; `thisYear` fills a missing
// year.
PartRules DateRules(char separator, int thisYear);

// The date text: empty for no date, else "05-01-1993" with the separator.
std::string DateText(const Date& date, char separator);

// Up (+1) or Down (−1) on a part (1 month, 2 day, 3 year), stopping at the
// ends: a month's day is held within the new month, and a 29 February
// stepped to another year becomes the 28th.
Date StepDate(const Date& date, int part, int step);

// The EM_GETLINE form: "1-5-1993", or empty for no date.
std::string DateLine(const Date& date);

// The width a date edit accepts for its height h: ten cells in the LED and
// counter kinds, the width of "99-99-9999" in its font in the normal kind,
// with room for the button (h × 7 / 8 wide) or without.
int DateFieldWidth(DisplayKind kind, bool button, int cellWidth, int textWidth, int h);
int DateButtonWidth(int h);
