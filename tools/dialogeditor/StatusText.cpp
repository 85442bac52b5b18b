#include "StatusText.h"

#include <algorithm>

namespace {

std::string SizeText(int width, int height)
{
  return std::to_string(width) + " x " + std::to_string(height);
}

}  // namespace

std::string SelectionPlaceText(const Design& design)
{
  const DialogResource& dialog = design.Dialog();
  const std::vector<int>& selection = design.Selection();
  if (selection.empty())
    return SizeText(dialog.width, dialog.height);
  const DialogControl& first = dialog.controls[selection.front()];
  int left = first.x, top = first.y;
  int right = first.x + first.width, bottom = first.y + first.height;
  for (int index : selection) {
    const DialogControl& control = dialog.controls[index];
    left = std::min(left, control.x);
    top = std::min(top, control.y);
    right = std::max(right, control.x + control.width);
    bottom = std::max(bottom, control.y + control.height);
  }
  return std::to_string(left) + ", " + std::to_string(top) + "  " +
         SizeText(right - left, bottom - top);
}
