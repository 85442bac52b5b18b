/*
 * Holds read times within 23:59:59 and hands that limit, with the first-digit test, to the shared
 * part-text code through TimeRules, which TimeText uses to build "09:05:00". StepTime moves one
 * part at a time, TimeLine gives the unpadded dash form, and TimeFieldWidth sizes the field for
 * each display kind.
 */
#include "TimeText.h"

#include <algorithm>
#include <cstdio>

namespace {

constexpr int kLastHour = 23;
constexpr int kLastMinute = 59;

// Hours from 3 on, minutes and seconds from 6 on are complete with their
// first digit.
char TimeWaits(int part, const PartValues&)
{
  // The part values are not used; only the part number picks the digit, so typing '2' as an hour's
  // first digit leaves room for 20 to 23.
  return part == 1 ? '3' : '6';
}

}  // namespace

PartValues LimitTime(PartValues read)
{
  // Clamps only from above: {25, 61, 7} becomes {23, 59, 7}.
  return {std::min(read.first, kLastHour), std::min(read.second, kLastMinute),
          std::min(read.third, kLastMinute)};
}

PartRules TimeRules()
{
  return {':', "00", "00", 2, LimitTime, TimeWaits};
}

std::string TimeText(const PartValues& time)
{
  return MakePartText(time, TimeRules());
}

PartValues StepTime(const PartValues& time, int part, int step)
{
  PartValues stepped = time;
  // Any part other than 1 or 2 steps seconds; Up on hour 23 stays 23, Down on 0 stays 0.
  if (part == 1)
    stepped.first = std::clamp(time.first + step, 0, kLastHour);
  else if (part == 2)
    stepped.second = std::clamp(time.second + step, 0, kLastMinute);
  else
    stepped.third = std::clamp(time.third + step, 0, kLastMinute);
  return stepped;
}

std::string TimeLine(const PartValues& time)
{
  char line[48];
  // No zero padding: 09:05:00 gives "9-5-0".
  snprintf(line, sizeof line, "%i-%i-%i", time.first, time.second, time.third);
  return line;
}

int TimeFieldWidth(DisplayKind kind, int cellWidth, int textWidth)
{
  switch (kind) {
    case DisplayKind::Led:
      // With cellWidth 8 this is 58, one more than the counter kind's 57; any kind not listed
      // takes the text width.
      return 7 * cellWidth + 2;
    case DisplayKind::Counter:
      return 7 * cellWidth + 1;
    default:
      return textWidth + 10;
  }
}
