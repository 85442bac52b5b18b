#include "NumberTexts.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

double RealValue(const char* text, int maxChars)
{
  const std::string head(
      text, std::min<size_t>(std::char_traits<char>::length(text), static_cast<size_t>(maxChars)));
  return std::strtod(head.c_str(), nullptr);
}

std::string TwoDigits(double value)
{
  char text[32];
  std::snprintf(text, sizeof text, "%.2g", value);
  return text;
}

int16_t ClampToShort(long long value)
{
  if (value > INT16_MAX)
    return INT16_MAX;
  if (value < INT16_MIN)
    return INT16_MIN;
  return static_cast<int16_t>(value);
}
