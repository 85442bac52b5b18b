/*
 * Pure functions with no window state. Face and search comparisons both go through CompareFolded,
 * which folds only ASCII small letters and compares the characters as unsigned bytes. The size
 * conversions work in 64-bit arithmetic before dividing.
 */
#include "FontSelectLogic.h"

#include <algorithm>
#include <cstdlib>
#include <cstdint>
#include <cstring>

namespace {

constexpr int kPointsPerInch = 72;

char Folded(char c)
{
  return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

int Sign(int64_t v)
{
  return v < 0 ? -1 : v > 0 ? 1 : 0;
}

// Compares at most `length` characters, stopping at the end of either text.
int CompareFolded(const char* a, const char* b, std::size_t length)
{
  for (std::size_t i = 0; i < length; ++i) {
    const unsigned char ca = static_cast<unsigned char>(Folded(a[i]));
    const unsigned char cb = static_cast<unsigned char>(Folded(b[i]));
    if (ca != cb)
      return ca < cb ? -1 : 1;
    // The two characters are equal here, so a zero means both texts ended together.
    if (ca == 0)
      return 0;
  }
  return 0;
}

}  // namespace

int64_t PointsOfCharHeight(int64_t charHeight, int dpi)
{
  // With a character height of 13 at 96 dpi: (936 + 48) / 96 = 10 points.
  return (charHeight * kPointsPerInch + dpi / 2) / dpi;
}

int NearestSizeIndex(int64_t points)
{
  const int last = static_cast<int>(kPointSizes.size()) - 1;
  int index = 0;
  while (index <= last && kPointSizes[index] < points) ++index;
  if (index > last)
    return last;
  // For 13 points the loop stops at 14; both neighbours are 1 away, so the larger, 14, stays.
  if (kPointSizes[index] != points && index > 0) {
    const int64_t above = kPointSizes[index] - points;
    const int64_t below = points - kPointSizes[index - 1];
    if (below < above)
      --index;
  }
  return index;
}

int32_t HeightOfPoints(int points, int dpi)
{
  // At 96 dpi, 10 points: 960 / 72 truncates to 13, so the result is −13.
  return -static_cast<int32_t>(int64_t{dpi} * points / kPointsPerInch);
}

int CompareFaceNames(const char* a, const char* b)
{
  // The largest length lets the loop run until a terminating zero.
  return CompareFolded(a, b, static_cast<std::size_t>(-1));
}

int CompareSearchText(const char* search, const char* name)
{
  // "ar" against "Arial" compares two characters and gives 0.
  const std::size_t shorter = std::min(std::strlen(search), std::strlen(name));
  return CompareFolded(search, name, shorter);
}

int32_t SizeOfText(const char* text)
{
  const long long value = std::strtoll(text, nullptr, 10);
  return static_cast<int32_t>(std::clamp<long long>(value, INT32_MIN, INT32_MAX));
}

int CompareSizes(int32_t a, int32_t b)
{
  // The 64-bit difference keeps INT32_MIN − INT32_MAX from overflowing.
  return Sign(int64_t{a} - b);
}
