// Lining up selected controls against the first one and centring them in
// the dialog.
#include <gtest/gtest.h>

#include <vector>

#include "Alignment.h"
#include "UnitRectText.h"

namespace {

// Three controls in a dialog of 200 x 100, the first selected first.
const std::vector<UnitRect> kSelected = {{20, 10, 40, 14}, {70, 30, 20, 10}, {5, 60, 60, 8}};
constexpr int kWidth = 200, kHeight = 100;

TEST(Alignment, EachAlignmentOnThreeControls)
{
  const struct {
    const char* row;
    Alignment how;
    std::vector<UnitRect> aligned;
  } cases[] = {
      {"left", Alignment::Left, {{20, 10, 40, 14}, {20, 30, 20, 10}, {20, 60, 60, 8}}},
      {"right", Alignment::Right, {{20, 10, 40, 14}, {40, 30, 20, 10}, {0, 60, 60, 8}}},
      {"top", Alignment::Top, {{20, 10, 40, 14}, {70, 10, 20, 10}, {5, 10, 60, 8}}},
      {"bottom", Alignment::Bottom, {{20, 10, 40, 14}, {70, 14, 20, 10}, {5, 16, 60, 8}}},
      {"same width", Alignment::SameWidth, {{20, 10, 40, 14}, {70, 30, 40, 10}, {5, 60, 40, 8}}},
      {"same height", Alignment::SameHeight, {{20, 10, 40, 14}, {70, 30, 20, 14}, {5, 60, 60, 14}}},
      // The group spans x 5..90 (85 wide) and y 10..68 (58 high).
      {"centre across",
       Alignment::CentreAcross,
       {{72, 10, 40, 14}, {122, 30, 20, 10}, {57, 60, 60, 8}}},
      {"centre down", Alignment::CentreDown, {{20, 21, 40, 14}, {70, 41, 20, 10}, {5, 71, 60, 8}}},
  };
  for (const auto& c : cases)
    EXPECT_EQ(RectsText(Aligned(kSelected, c.how, kWidth, kHeight)), RectsText(c.aligned)) << c.row;
}

TEST(Alignment, OneControlIsOnlyCentred)
{
  const std::vector<UnitRect> one = {{10, 10, 40, 20}};
  const struct {
    Alignment how;
    std::vector<UnitRect> aligned;
  } cases[] = {
      {Alignment::Left, one},
      {Alignment::Bottom, one},
      {Alignment::SameWidth, one},
      {Alignment::CentreAcross, {{80, 10, 40, 20}}},
      {Alignment::CentreDown, {{10, 40, 40, 20}}},
  };
  for (const auto& c : cases)
    EXPECT_EQ(RectsText(Aligned(one, c.how, kWidth, kHeight)), RectsText(c.aligned))
        << "alignment " << static_cast<int>(c.how);
  EXPECT_TRUE(Aligned({}, Alignment::CentreAcross, kWidth, kHeight).empty());
}

TEST(Alignment, NothingGoesBeforeTheDialogsEdge)
{
  // A group wider than the dialog starts at its left edge.
  const std::vector<UnitRect> wide = {{30, 0, 150, 10}, {100, 20, 150, 10}};
  EXPECT_EQ(RectsText(Aligned(wide, Alignment::CentreAcross, kWidth, kHeight)),
            RectsText({{0, 0, 150, 10}, {70, 20, 150, 10}}));
}

}  // namespace
