// The time edit's times: the limits a read time is held within, the rules of
// its text, the stepping of a part and the line that EM_GETLINE writes. No
// window code: tested natively.
#pragma once

#include <string>

#include "EditLayout.h"
#include "PartText.h"

// Hours 0 to 23, minutes and seconds 0 to 59.
PartValues LimitTime(PartValues read);

// The rules of a time text: ':' between the parts, "00" for a missing one.
PartRules TimeRules();

// "09:05:00".
std::string TimeText(const PartValues& time);

// Up (+1) or Down (−1) on a part (1 hours, 2 minutes, 3 seconds), stopping
// at 0 and at 23 or 59.
PartValues StepTime(const PartValues& time, int part, int step);

// The EM_GETLINE form: "9-5-0".
std::string TimeLine(const PartValues& time);

// The width a time edit accepts: seven cells (six digits and two half-width
// colons) + 2 in the LED kind, + 1 in the counter kind, and the width of
// "99:99:99" in its font + 10 in the normal kind.
int TimeFieldWidth(DisplayKind kind, int cellWidth, int textWidth);
