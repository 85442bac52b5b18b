/*
 * Reads numbers from field texts with clamping, writes dial values as short plain decimals, and
 * narrows values to 16 bits for dial and scroll-bar positions.
 */
#include "NumberTexts.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstdio>
#include <cstdlib>

int32_t DecimalValue(const char* text)
{
  // strtoll stops at the long long limits on overflow, so "99999999999" ends as INT32_MAX.
  const long long value = std::strtoll(text, nullptr, 10);
  if (value > INT32_MAX)
    return INT32_MAX;
  if (value < INT32_MIN)
    return INT32_MIN;
  return static_cast<int32_t>(value);
}

double RealValue(const char* text, int maxChars)
{
  // Cutting the head keeps strtod within maxChars: with 3, "12.5" reads as 12.
  const std::string head(
      text, std::min<size_t>(std::char_traits<char>::length(text), static_cast<size_t>(maxChars)));
  return std::strtod(head.c_str(), nullptr);
}

std::optional<float> SingleValue(const char* text, int maxChars)
{
  const double value = RealValue(text, maxChars);
  // 1e39 is finite but exceeds FLT_MAX, so it is refused rather than narrowed.
  if (!std::isfinite(value) || std::fabs(value) > FLT_MAX)
    return std::nullopt;
  return static_cast<float>(value);
}

// The two digits are those of the shortest general form; the decimals
// written are as many as the second digit needs.
std::string TwoDigits(double value)
{
  if (!std::isfinite(value))
    return "0";
  char general[32];
  // %.2g does the rounding: 2.46 gives "2.5", 0.0449 gives "0.045" and 123 gives "1.2e+02", which
  // reads back as 120.
  std::snprintf(general, sizeof general, "%.2g", value);
  const double rounded = std::strtod(general, nullptr);
  if (rounded == 0)
    return "0";
  // 1 - floor(log10): 2.5 gives 1 decimal, 0.045 gives 3, and 120 gives max(0, -1) = 0.
  const int decimals =
      std::max(0, 1 - static_cast<int>(std::floor(std::log10(std::fabs(rounded)))));
  std::string text(std::snprintf(nullptr, 0, "%.*f", decimals, rounded) + 1, '\0');
  text.resize(std::snprintf(text.data(), text.size(), "%.*f", decimals, rounded));
  if (text.find('.') != std::string::npos) {
    // Zeros are trimmed only after a point, so "10" keeps its zero while "1.0" becomes "1".
    text.erase(text.find_last_not_of('0') + 1);
    if (text.back() == '.')
      text.pop_back();
  }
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

int16_t TruncateToShort(double value)
{
  // NaN fails every comparison, so it needs its own test before the cast.
  if (std::isnan(value))
    return 0;
  // Comparing as a double keeps the cast in range: 40000.7 gives 32767.
  if (value >= INT16_MAX)
    return INT16_MAX;
  if (value <= INT16_MIN)
    return INT16_MIN;
  return static_cast<int16_t>(value);
}
