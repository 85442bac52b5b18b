// The push button's style bits, picture numbers and choice of face.
#include <gtest/gtest.h>

#include "Button.h"
#include "ButtonLogic.h"

namespace {

// Only the low five bits count: 0x0021 and 0x0401 reduce to 1 and are default, while 0x0011
// reduces to 0x11 and 0x0003 to 3, so neither of those is.
TEST(ButtonStyleTest, DefaultButtonNeedsLowFiveBitsEqualToOne)
{
  struct Row {
    uint16_t style;
    bool isDefault;
  };
  const Row rows[] = {
      {0x0000, false}, {0x0001, true}, {0x0401, true}, {0x0601, true},
      {0x0003, false}, {0x0011, false}, {0x0021, true}, {0x0800, false},
  };
  for (const Row& row : rows)
    EXPECT_EQ(IsDefaultStyle(row.style), row.isDefault) << std::hex << row.style;
}

// Each WBS_ bit sets its own state bit, and the second argument adds kStateDisabled; the
// icon-button style alone sets no state bit.
TEST(ButtonStyleTest, InitialStateFromStyle)
{
  EXPECT_EQ(InitialState(0x0000, false), 0);
  EXPECT_EQ(InitialState(WBS_DEFPUSHBUTTON | WBS_STATEBUTTON | WBS_REPEATBUTTON, true),
            kStateDefault | kStateToggle | kStateRepeat | kStateDisabled);
  EXPECT_EQ(InitialState(WBS_ICONBUTTON, false), 0);
}

// By these rows the base is 1000 with at least 480 rows and 16 or more colours, or -1 for more
// than a palette; 479 rows, or 8 or fewer colours, give 2000.
TEST(ButtonPictureTest, BaseDependsOnScreenHeightAndColours)
{
  struct Row {
    int height, colours, base;
  };
  const Row rows[] = {
      {480, 16, 1000},  {1024, -1, 1000},  // more colours than a palette: -1
      {479, 256, 2000}, {768, 8, 2000},
      {768, 2, 2000},   {600, 256, 1000},
  };
  for (const Row& row : rows)
    EXPECT_EQ(PictureBase(row.height, row.colours), row.base)
        << row.height << " rows, " << row.colours << " colours";
}

// The third candidate is 1000 plus the id and the fourth is the number minus the id, both in 16
// bits: 65000 + 3000 wraps to 2464, 65000 + 1000 wraps to 464, and 2464 - 65000 wraps to 3000.
TEST(ButtonPictureTest, CandidatesInOrder)
{
  struct Row {
    const char* name;
    uint16_t number, id;
    uint16_t expected[4];  // library, caller, library, library
  };
  const Row rows[] = {
      {"OK up", 1001, 1, {1001, 1001, 1001, 1000}},
      {"OK focused", 5001, 1, {5001, 5001, 1001, 5000}},
      {"OK down on a low-resolution screen", 4001, 1, {4001, 4001, 1001, 4000}},
      {"numbers wrap at 16 bits", static_cast<uint16_t>(65000 + 1000 + 2000), 65000,
       {2464, 2464, 464, 3000}},
  };
  for (const Row& row : rows) {
    const auto candidates = PictureCandidates(row.number, row.id);
    // The caller's picture of a number is tried after the library's picture of that same number,
    // but before the two library fallbacks.
    const PictureSource sources[4] = {PictureSource::Library, PictureSource::Caller,
                                      PictureSource::Library, PictureSource::Library};
    for (int i = 0; i < 4; ++i) {
      EXPECT_EQ(candidates[i].number, row.expected[i]) << row.name << ", candidate " << i;
      EXPECT_EQ(candidates[i].source, sources[i]) << row.name << ", candidate " << i;
    }
  }
}

// By these rows, Down comes from the space bar alone, from a mouse hold together with the down
// bit, or from a checked state button. The down bit alone on a plain button gives Up, and focus
// gives Focused except on icon-bar buttons.
TEST(ButtonFaceTest, FaceToShow)
{
  struct Row {
    const char* name;
    uint16_t state;
    bool iconButton;
    ButtonFace face;
  };
  const Row rows[] = {
      {"idle", 0, false, ButtonFace::Up},
      {"focused", kStateFocus, false, ButtonFace::Focused},
      {"focused icon-bar button", kStateFocus, true, ButtonFace::Up},
      {"held by the mouse", kStateMouseDown | kStateDown, false, ButtonFace::Down},
      {"mouse held, pointer left", kStateMouseDown | kStateMouseLeft | kStateDown | kStateFocus,
       false, ButtonFace::Focused},
      {"held by the space bar", kStateSpaceDown, false, ButtonFace::Down},
      {"plain button with only the down bit", kStateDown, false, ButtonFace::Up},
      {"checked state button", kStateToggle | kStateDown, false, ButtonFace::Down},
      {"unchecked state button held", kStateToggle | kStateMouseDown, false, ButtonFace::Up},
      {"unchecked state button with focus", kStateToggle | kStateFocus, false,
       ButtonFace::Focused},
  };
  for (const Row& row : rows)
    EXPECT_EQ(FaceToShow(row.state, row.iconButton), row.face) << row.name;
}

}  // namespace
