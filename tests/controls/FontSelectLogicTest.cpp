// The font selector's sizes and order: point sizes of heights, the nearest
// size of the list, heights of sizes, and the comparison of face names,
// search texts and sizes.
#include <gtest/gtest.h>

#include <cstdint>

#include "FontSelectLogic.h"

namespace {

constexpr int kDpi = 96;

int NearestSizeOfCharHeight(int64_t charHeight)
{
  return kPointSizes[NearestSizeIndex(PointsOfCharHeight(charHeight, kDpi))];
}

TEST(FontSelectLogicTest, CharacterHeightsSelectTheNearestSize)
{
  struct Row {
    int64_t charHeight;
    int points;
  };
  const Row rows[] = {
      {16, 12},   // 12 points exactly
      {17, 14},   // 12.75, rounded to 13: as near to 12 as to 14, the larger
      {40, 28},   // 30 points: 28 is nearer than 36
      {200, 72},  // beyond the list: its last size
      {0, 8},     // below the list: its first size
      {13, 10},   // 9.75 rounded to 10
      {43, 36},   // 32.25 rounded to 32: as near to 28 as to 36
      {int64_t{1} << 40, 72},
  };
  for (const Row& row : rows)
    EXPECT_EQ(NearestSizeOfCharHeight(row.charHeight), row.points) << row.charHeight;
}

// Every whole number of points up to 100 against a search through the list:
// the nearest size, the larger of two equally near.
TEST(FontSelectLogicTest, NearestSizeOfEveryPointCount)
{
  for (int points = 0; points <= 100; ++points) {
    int best = kPointSizes[0];
    for (int size : kPointSizes) {
      const int distance = size > points ? size - points : points - size;
      const int bestDistance = best > points ? best - points : points - best;
      if (distance < bestDistance || (distance == bestDistance && size > best))
        best = size;
    }
    if (points > kPointSizes.back())
      best = kPointSizes.back();
    EXPECT_EQ(kPointSizes[NearestSizeIndex(points)], best) << points;
  }
}

TEST(FontSelectLogicTest, HeightOfAPointSize)
{
  EXPECT_EQ(HeightOfPoints(10, 96), -13);
  EXPECT_EQ(HeightOfPoints(12, 96), -16);
  EXPECT_EQ(HeightOfPoints(72, 96), -96);
  EXPECT_EQ(HeightOfPoints(8, 120), -13);
}

// A size's height selects that size again, for every size of the list.
TEST(FontSelectLogicTest, HeightOfEverySizeSelectsItAgain)
{
  for (int dpi : {72, 96, 120, 144}) {
    for (int size : kPointSizes) {
      const int64_t charHeight = -int64_t{HeightOfPoints(size, dpi)};
      EXPECT_EQ(kPointSizes[NearestSizeIndex(PointsOfCharHeight(charHeight, dpi))], size)
          << size << " points at " << dpi;
    }
  }
}

TEST(FontSelectLogicTest, FaceNamesCompareWithLettersFolded)
{
  struct Row {
    const char* a;
    const char* b;
    int result;
  };
  const Row rows[] = {
      {"Arial", "arial", 0},
      {"Arial", "Courier", -1},
      {"times", "Courier", 1},
      {"Arial", "Arial Black", -1},
      {"a_b", "A^B", 1},  // '_' after '^'
      {"", "", 0},
  };
  for (const Row& row : rows) {
    EXPECT_EQ(CompareFaceNames(row.a, row.b), row.result) << row.a << " / " << row.b;
    EXPECT_EQ(CompareFaceNames(row.b, row.a), -row.result) << row.b << " / " << row.a;
  }
}

TEST(FontSelectLogicTest, SearchTextComparesOverTheShorterLength)
{
  EXPECT_EQ(CompareSearchText("ari", "Arial Black"), 0);
  EXPECT_EQ(CompareSearchText("Arial Black", "arial"), 0);
  EXPECT_EQ(CompareSearchText("Cour", "Arial"), 1);
  EXPECT_EQ(CompareSearchText("Ar", "Times"), -1);
  EXPECT_EQ(CompareSearchText("", "Times"), 0);
}

TEST(FontSelectLogicTest, SizesCompareByTheirNumbers)
{
  EXPECT_EQ(CompareSizes(8, 72), -1);
  EXPECT_EQ(CompareSizes(72, 8), 1);
  EXPECT_EQ(CompareSizes(12, SizeOfText("12")), 0);
  EXPECT_EQ(CompareSizes(INT32_MIN, INT32_MAX), -1);
  EXPECT_EQ(SizeOfText("14pt"), 14);
  EXPECT_EQ(SizeOfText("-3"), -3);
  EXPECT_EQ(SizeOfText("x"), 0);
  EXPECT_EQ(SizeOfText("99999999999"), INT32_MAX);
}

}  // namespace
