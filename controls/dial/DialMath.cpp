// Values, angles and points of the dial.
#include "DialMath.h"

#include <cmath>

namespace {

constexpr long double kPi = 3.141592653589793238462643383279502884L;

struct Area {
  int left, top, right, bottom;  // edges included
  bool Contains(int x, int y) const { return x >= left && x <= right && y >= top && y <= bottom; }
};
// Nine-pixel squares at the lower corners of the 57-pixel dial; every other point, corners
// included, counts as knob.
constexpr Area kPlusArea = {4, 44, 12, 52};
constexpr Area kMinusArea = {44, 44, 52, 52};

// atan2(u, v) in whole degrees, rounded half up.
int Degrees(int u, int v)
{
  return static_cast<int>(std::atan2(static_cast<double>(u), static_cast<double>(v)) * 180.0 /
                              static_cast<double>(kPi) +
                          0.5);
}

// The direction of the point from the centre in whole degrees, 0 ... 359.
int DirectionOf(int x, int y)
{
  int a;
  // Each quadrant passes non-negative arguments to Degrees, so rounding acts on 0 to 90: (38,16)
  // gives 45, (18,36) gives 225.
  if (y <= kKnobCentreY) {
    const int dy = kKnobCentreY - y;
    if (x > kKnobCentreX)
      a = Degrees(dy, x - kKnobCentreX);
    else if (x == kKnobCentreX)
      a = 90;
    else
      a = 180 - Degrees(dy, kKnobCentreX - x);
  } else {
    const int dy = y - kKnobCentreY;
    if (x > kKnobCentreX)
      a = 360 - Degrees(dy, x - kKnobCentreX);
    else if (x == kKnobCentreX)
      a = 270;
    else
      a = Degrees(dy, kKnobCentreX - x) + 180;
  }
  return a < 0 ? a + 360 : a;
}

int Truncate(long double v)
{
  return static_cast<int>(v);
}

}  // namespace

DialPart DialPartAt(int x, int y)
{
  if (kPlusArea.Contains(x, y))
    return DialPart::PlusButton;
  if (kMinusArea.Contains(x, y))
    return DialPart::MinusButton;
  return DialPart::Knob;
}

long double AngleOfValue(const DialScale& scale, int16_t pos)
{
  // Start moves down by whole turns until it is at most the end, so the span is never negative:
  // 300 to 60 becomes -60 to 60, a span of 120.
  int start = scale.turnStart;
  while (start > scale.turnEnd)
    start -= 360;
  const int span = scale.turnEnd - start;

  long double angle = start;
  // With the defaults (-45 to 225, range 0 to 100), value 50 lies at -45 + 270 / 100 × 50 = 90.
  if (scale.rangeMax != scale.rangeMin)
    angle += static_cast<long double>(span) / (scale.rangeMax - scale.rangeMin) *
             (pos - scale.rangeMin);
  // fmod keeps the sign, so -45 becomes 315 by the next step.
  angle = std::fmod(angle, 360.0L);
  if (angle < 0)
    angle += 360;
  if (angle >= 360)
    angle -= 360;
  return angle;
}

MarkLine MarkAt(long double degrees)
{
  const long double theta = degrees * kPi / 180;
  const long double c = std::cos(theta);
  // Screen y grows downwards, so the sine is subtracted; 90 degrees gives inner end (28,12), outer
  // end (28,10).
  const long double s = std::sin(theta);
  return {Truncate(c * kMarkInnerRadius + kKnobCentreX + 0.5L),
          Truncate(kKnobCentreY - s * kMarkInnerRadius + 0.5L),
          Truncate(c * kMarkOuterRadius + kKnobCentreX + 0.5L),
          Truncate(kKnobCentreY - s * kMarkOuterRadius + 0.5L)};
}

int16_t AngleFromPoint(int x, int y, int16_t turnStart, int16_t turnEnd)
{
  int a = DirectionOf(x, y);

  int e = turnEnd % 360;
  if (e < 0)
    e += 360;
  int s = turnStart;
  while (s > e)
    s -= 360;
  // Defaults: e = 225, s = -45, gap = 270; a point at 300 snaps to 315 and leaves as -45, one at
  // 250 snaps to 225, so results run from turnStart to turnEnd.
  const int gap = s + (e - s) / 2 + 180;  // middle of the uncovered part
  if (s < 0)
    s += 360;

  if (e > s) {
    if (a > e)
      a = a > gap ? s : e;
    else if (a < s)
      a = s;
  } else if (a > e && a < s) {
    a = a > gap ? s : e;
  }
  if (a > e)
    a -= 360;
  return static_cast<int16_t>(a);
}

int16_t ValueOfAngle(const DialScale& scale, int16_t angle)
{
  if (scale.turnEnd == scale.turnStart)
    return scale.rangeMin;
  // The product is widened because it can pass the int range, as 60000 × 60000 would; example 90 →
  // 135 × 100 / 270 + 0 = 50.
  const int64_t product = static_cast<int64_t>(angle - scale.turnStart) *
                          (scale.rangeMax - scale.rangeMin);
  return static_cast<int16_t>(product / (scale.turnEnd - scale.turnStart) + scale.rangeMin);
}
