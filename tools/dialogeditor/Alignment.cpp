/*
 * Computes new frames for the selected controls. Either each frame takes an edge or a size from
 * the first frame, or the whole group shifts together so its span is centred in the dialog along
 * one axis. Aligned picks the mode, and AlignTo and Centre do the work; both keep positions at 0
 * or beyond.
 */
#include "Alignment.h"

#include <algorithm>
#include <climits>

namespace {

// Moves the frames together along one axis (`position` and `length` name
// it) so that the span they cover is centred in `extent`, keeping it at 0 or
// beyond.
void Centre(std::vector<UnitRect>& rects, int UnitRect::*position, int UnitRect::*length,
            int extent)
{
  int low = INT_MAX, high = INT_MIN;
  for (const UnitRect& rect : rects) {
    low = std::min(low, rect.*position);
    high = std::max(high, rect.*position + rect.*length);
  }
  // Example: frames spanning x 10 to 50 in an extent of 100 give (100 - 40) / 2 = 30, an offset of
  // 20. A span wider than the extent starts at 0.
  const int offset = std::max(0, (extent - (high - low)) / 2) - low;
  for (UnitRect& rect : rects) rect.*position += offset;
}

// `rect` lined up against `first` as `how` says.
void AlignTo(const UnitRect& first, Alignment how, UnitRect& rect)
{
  switch (how) {
    case Alignment::Left:
      rect.x = first.x;
      break;
    case Alignment::Right:
      rect.x = first.x + first.width - rect.width;
      break;
    case Alignment::Top:
      rect.y = first.y;
      break;
    case Alignment::Bottom:
      rect.y = first.y + first.height - rect.height;
      break;
    case Alignment::SameWidth:
      rect.width = first.width;
      break;
    case Alignment::SameHeight:
      rect.height = first.height;
      break;
    case Alignment::CentreAcross:
    case Alignment::CentreDown:
      break;
  }
  // A Right or Bottom line-up of a frame larger than the first would go negative; these lines
  // clamp it to 0.
  rect.x = std::max(rect.x, 0);
  rect.y = std::max(rect.y, 0);
}

}  // namespace

bool AlignsToFirst(Alignment how)
{
  return how != Alignment::CentreAcross && how != Alignment::CentreDown;
}

std::vector<UnitRect> Aligned(std::vector<UnitRect> rects, Alignment how, int width, int height)
{
  // With a single frame, lining up against the first changes nothing, so it is returned as given;
  // centring a single frame still goes ahead.
  if (rects.empty() || (AlignsToFirst(how) && rects.size() < 2))
    return rects;
  if (how == Alignment::CentreAcross) {
    Centre(rects, &UnitRect::x, &UnitRect::width, width);
  } else if (how == Alignment::CentreDown) {
    Centre(rects, &UnitRect::y, &UnitRect::height, height);
  } else {
    const UnitRect first = rects.front();
    for (UnitRect& rect : rects) AlignTo(first, how, rect);
  }
  return rects;
}
