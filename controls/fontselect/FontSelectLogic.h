// The font selector's arithmetic and order: point sizes from heights and
// back, the nearest size of the size list, and the order of face names and
// sizes in the lists. No window code: tested natively.
#pragma once

#include <array>
#include <cstdint>

// The sizes of the size list, in its order.
inline constexpr std::array<int, 16> kPointSizes = {8,  9,  10, 11, 12, 14, 16, 18,
                                                    20, 22, 24, 26, 28, 36, 48, 72};

// The size a selector shows when nothing is selected.
constexpr int kDefaultPointSize = 10;

// Points of a character height in pixels, rounded: (c × 72 + dpi / 2) / dpi.
int64_t PointsOfCharHeight(int64_t charHeight, int dpi);

// The index in kPointSizes of the size nearest to `points`: the first size
// not below it, or the one before when that is nearer, the larger when both
// are equally near; the last size for anything above it.
int NearestSizeIndex(int64_t points);

// The character height of a point size as a font height: −(dpi × points / 72).
int32_t HeightOfPoints(int points, int dpi);

// Face names compared with ASCII letters folded to capitals: −1, 0 or 1.
int CompareFaceNames(const char* a, const char* b);

// A search text compared with a face name over the length of the shorter of
// the two, letters folded alike: −1, 0 or 1.
int CompareSearchText(const char* search, const char* name);

// The number a search text of the size list gives: decimal, with an optional
// sign, read up to the first other character, held within 32 bits; 0 when
// there is none.
int32_t SizeOfText(const char* text);

// The sign of a − b: −1, 0 or 1.
int CompareSizes(int32_t a, int32_t b);
