// The dial's geometry and its arithmetic between values, angles and points.
// No window code: tested natively.
#pragma once

#include <cstdint>

// The knob's centre in client pixels, y downwards.
constexpr int kKnobCentreX = 28;
constexpr int kKnobCentreY = 26;

// The value mark runs between these radii.
constexpr int kMarkInnerRadius = 14;
constexpr int kMarkOuterRadius = 16;

// Where a point of the dial lies; the button areas include their edges.
enum class DialPart { Knob, PlusButton, MinusButton };
DialPart DialPartAt(int x, int y);

// How values map to angles: whole degrees counter-clockwise from the right.
struct DialScale {
  int16_t turnStart;  // angle that shows rangeMin
  int16_t turnEnd;    // angle that shows rangeMax
  int16_t rangeMin;
  int16_t rangeMax;
};

// The angle in degrees, 0 <= angle < 360, at which `pos` is shown.
long double AngleOfValue(const DialScale& scale, int16_t pos);

// The ends of the value mark drawn at `degrees`.
struct MarkLine {
  int x1, y1;  // inner end
  int x2, y2;  // outer end
};
MarkLine MarkAt(long double degrees);

// The whole-degree direction of the point from the knob's centre, held to the
// turn range: a point in the part of the circle the range does not cover
// snaps to the nearer end (split at the middle of that part).
int16_t AngleFromPoint(int x, int y, int16_t turnStart, int16_t turnEnd);

// The value that the angle stands for (truncating); rangeMin for an empty
// turn range.
int16_t ValueOfAngle(const DialScale& scale, int16_t angle);
