/*
 * Formats the status bar's place text: the dialog's size when nothing is selected, else the
 * bounding box of the selected rectangles.
 */
#include "StatusText.h"

#include <algorithm>

namespace {

std::string SizeText(int width, int height)
{
  return std::to_string(width) + " x " + std::to_string(height);
}

}  // namespace

std::string SelectionPlaceText(const std::vector<UnitRect>& selected, int dialogWidth,
                               int dialogHeight)
{
  if (selected.empty())
    return SizeText(dialogWidth, dialogHeight);
  // The box starts as the first rectangle and grows; (10,10 20x8) and (40,30 10x10) give "10, 10
  // 40 x 30".
  int left = selected.front().x, top = selected.front().y;
  int right = left + selected.front().width, bottom = top + selected.front().height;
  for (const UnitRect& rect : selected) {
    left = std::min(left, rect.x);
    top = std::min(top, rect.y);
    right = std::max(right, rect.x + rect.width);
    bottom = std::max(bottom, rect.y + rect.height);
  }
  return std::to_string(left) + ", " + std::to_string(top) + "  " +
         SizeText(right - left, bottom - top);
}
