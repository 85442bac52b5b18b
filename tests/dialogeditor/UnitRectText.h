// Frames as text, so that a failing comparison shows both frames whole.
#pragma once

#include <string>
#include <vector>

#include "DesignGeometry.h"

inline std::string RectText(const UnitRect& r)
{
  return "{" + std::to_string(r.x) + "," + std::to_string(r.y) + "," + std::to_string(r.width) +
         "," + std::to_string(r.height) + "}";
}

inline std::string RectsText(const std::vector<UnitRect>& rects)
{
  std::string text;
  for (const UnitRect& r : rects) text += RectText(r);
  return text;
}
