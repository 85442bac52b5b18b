// The percent bar window: the fill of its value towards its maximum, drawn
// at once when the value changes, its scale and its frame; its messages beside
// the platform's progress bar messages of the same names.
#include <windows.h>
#include <commctrl.h>

#include "PercentBar.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <vector>

#include "MessageStorm.h"
#include "RecordingParent.h"
#include "WindowPixels.h"
#include "WindowShot.h"
#include "Zeltcc.h"

// The platform's macros come through the percent bar's header unchanged...
static_assert(PBM_SETRANGE == WM_USER + 1 && PBM_SETPOS == WM_USER + 2,
              "the platform's progress bar numbers are left as they are");
// ...and the percent bar's own numbers, read with the platform's names set
// aside, are the library's.
#pragma push_macro("PBM_SETRANGE")
#pragma push_macro("PBM_SETPOS")
#undef PBM_SETRANGE
#undef PBM_SETPOS
namespace {
constexpr UINT kSetRange = zeltcc::PBM_SETRANGE;
constexpr UINT kSetPos = zeltcc::PBM_SETPOS;
}  // namespace
#pragma pop_macro("PBM_SETPOS")
#pragma pop_macro("PBM_SETRANGE")
static_assert(kSetRange == WM_USER + 0 && kSetPos == WM_USER + 1,
              "the percent bar keeps its own numbers");
static_assert(kSetRange != PBM_SETRANGE && kSetPos != PBM_SETPOS,
              "the two sets of numbers differ: neither replaced the other");

namespace {

using vornel::test::RecordingParent;
using vornel::test::WindowPixels;

constexpr COLORREF kLightGrey = RGB(192, 192, 192);
constexpr COLORREF kDarkGrey = RGB(128, 128, 128);
constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kBlack = RGB(0, 0, 0);

// A bar 300 × 50: the bar runs from x 10 to 284 (W = 275), y 5 to 24.
constexpr int kWidth = 300;
constexpr int kHeight = 50;
constexpr int kBarLeft = 10;
constexpr int kBarWidth = 275;
constexpr int kRow = 10;  // a row through the bar, above the short lines

COLORREF Filled()
{
  return GetSysColor(COLOR_HIGHLIGHT);
}
COLORREF Empty()
{
  return GetSysColor(COLOR_WINDOW);
}

class PercentBarTest : public testing::Test {
 protected:
  void SetUp() override
  {
    ASSERT_EQ(GETZELTVERSION(), 0x0100);
    bar = parent.CreateChild(kPercentBarClassName, 0, 100, 10, 10, kWidth, kHeight);
    ASSERT_NE(bar, nullptr);
  }

  void SetPos(uint32_t value) { SendMessage(bar, kSetPos, 0, static_cast<LPARAM>(value)); }
  void SetRange(uint32_t maximum) { SendMessage(bar, kSetRange, 0, static_cast<LPARAM>(maximum)); }

  RecordingParent parent{400, 260};
  HWND bar = nullptr;
};

TEST_F(PercentBarTest, NewBarIsEmptyWithItsStateOnTheWindow)
{
  EXPECT_NE(GetProp(bar, "Percent"), nullptr);
  const WindowPixels pixels(bar);
  EXPECT_EQ(pixels.At(kBarLeft + 1, kRow), Empty());
  EXPECT_EQ(pixels.At(kBarLeft + kBarWidth - 2, kRow), Empty());
}

// The 300-pixel bar's fills, read from its pixels; 137 of 275 for 50 of 100.
TEST_F(PercentBarTest, FillsTheShareOfTheMaximum)
{
  struct Row {
    uint32_t maximum, value;
    int lastFilled;  // the last filled pixel's x; kBarLeft for none
  };
  const Row rows[] = {
      {100, 50, kBarLeft + 136},
      {100, 100, kBarLeft + kBarWidth - 2},  // up to the outline
      {100, 250, kBarLeft + kBarWidth - 2},  // above the maximum: full
      {0, 80, kBarLeft},                     // no maximum: empty
      {0xFFFFFFFF, 0xFFFFFFFE, kBarLeft + kBarWidth - 2},
      {0xFFFFFFFF, 0x7FFFFFFF, kBarLeft + 136},
  };
  for (const Row& row : rows) {
    SetRange(row.maximum);
    SetPos(row.value);
    const WindowPixels pixels(bar);
    if (row.lastFilled > kBarLeft) {
      EXPECT_EQ(pixels.At(row.lastFilled, kRow), Filled()) << row.value << " of " << row.maximum;
    }
    if (row.lastFilled < kBarLeft + kBarWidth - 2) {
      EXPECT_EQ(pixels.At(row.lastFilled + 2, kRow), Empty()) << row.value << " of " << row.maximum;
    }
    EXPECT_EQ(pixels.At(kBarLeft + 1, kRow), row.lastFilled > kBarLeft ? Filled() : Empty())
        << row.value << " of " << row.maximum;
  }
}

TEST_F(PercentBarTest, FiftyPercentLineStandsAtTheEndOfHalfTheFill)
{
  SetPos(50);
  const WindowPixels pixels(bar);
  EXPECT_EQ(pixels.At(kBarLeft + 137, kRow), kBlack);
  EXPECT_EQ(pixels.At(kBarLeft + 136, kRow), Filled());
  EXPECT_EQ(pixels.At(kBarLeft + 138, kRow), Empty());
}

TEST_F(PercentBarTest, NewMaximumBelowTheValueFillsTheBar)
{
  SetPos(80);
  SetRange(50);
  EXPECT_EQ(WindowPixels(bar).At(kBarLeft + kBarWidth - 2, kRow), Filled());
  // The value came down to 50: a larger maximum now shows 50 of it.
  SetRange(100);
  EXPECT_EQ(WindowPixels(bar).At(kBarLeft + 136, kRow), Filled());
  EXPECT_EQ(WindowPixels(bar).At(kBarLeft + 138, kRow), Empty());
}

// A new value is drawn at once, growing and shrinking, without a paint
// message.
TEST_F(PercentBarTest, ChangeIsDrawnAtOnce)
{
  ValidateRect(bar, nullptr);
  SetPos(90);
  EXPECT_FALSE(GetUpdateRect(bar, nullptr, FALSE)) << "nothing waits for WM_PAINT";
  EXPECT_EQ(WindowPixels(bar).At(kBarLeft + 240, kRow), Filled());
  SetPos(10);
  EXPECT_FALSE(GetUpdateRect(bar, nullptr, FALSE));
  const WindowPixels pixels(bar);
  EXPECT_EQ(pixels.At(kBarLeft + 26, kRow), Filled());
  EXPECT_EQ(pixels.At(kBarLeft + 29, kRow), Empty());
  EXPECT_EQ(pixels.At(kBarLeft + 240, kRow), Empty());
  EXPECT_EQ(pixels.At(kBarLeft + 137, kRow), kBlack) << "the lines are drawn again";
}

TEST_F(PercentBarTest, OutlineScaleAndSunkenEdge)
{
  const WindowPixels pixels(bar);
  EXPECT_EQ(pixels.At(kBarLeft, kRow), kBlack);
  EXPECT_EQ(pixels.At(kBarLeft + kBarWidth - 1, kRow), kBlack);
  EXPECT_EQ(pixels.At(100, 5), kBlack);
  EXPECT_EQ(pixels.At(100, 24), kBlack);
  // A short line at 5 %, x = 10 + 13, over the lowest five rows of the bar.
  EXPECT_EQ(pixels.At(23, 20), kBlack);
  EXPECT_EQ(pixels.At(23, 18), Empty());
  // Light grey around the bar, the edge dark grey at the left and top and
  // white at the right and bottom.
  EXPECT_EQ(pixels.At(5, kRow), kLightGrey);
  EXPECT_EQ(pixels.At(kWidth - 5, kRow), kLightGrey);
  EXPECT_EQ(pixels.At(0, kRow), kDarkGrey);
  EXPECT_EQ(pixels.At(100, 0), kDarkGrey);
  EXPECT_EQ(pixels.At(kWidth - 1, kRow), kWhite);
  EXPECT_EQ(pixels.At(100, kHeight - 1), kWhite);
}

TEST_F(PercentBarTest, LabelsStandUnderTheirLines)
{
  const WindowPixels pixels(bar);
  // Label ink (black, smoothed into greys at its edges) in the band below the
  // bar near 0 %, 50 % and 100 %, none half-way between two labels.
  auto inkNear = [&](int x, int reach) {
    for (int y = 29; y < kHeight - 1; ++y)
      for (int dx = -reach; dx <= reach; ++dx)
        if (pixels.At(x + dx, y) != kLightGrey)
          return true;
    return false;
  };
  EXPECT_TRUE(inkNear(kBarLeft, 3));
  EXPECT_TRUE(inkNear(kBarLeft + 137, 3));
  EXPECT_TRUE(inkNear(kBarLeft + kBarWidth, 3));
  EXPECT_FALSE(inkNear(kBarLeft + 124, 2)) << "between the labels 40 and 50";
}

// The bar answers only its own numbers: the platform's PBM_SETPOS number is
// none of them, and the platform's PBM_SETRANGE number is the bar's
// PBM_SETPOS, so a program that sends the platform's names sets the value.
TEST_F(PercentBarTest, PlatformProgressNumbersMeanWhatTheBarsNumbersMean)
{
  SetPos(30);
  SendMessage(bar, PBM_SETPOS, 0, 100);
  {
    const WindowPixels pixels(bar);
    EXPECT_EQ(pixels.At(kBarLeft + 80, kRow), Filled());
    EXPECT_EQ(pixels.At(kBarLeft + 85, kRow), Empty());
  }
  SendMessage(bar, PBM_SETRANGE, 0, 10);
  const WindowPixels pixels(bar);
  EXPECT_EQ(pixels.At(kBarLeft + 25, kRow), Filled());
  EXPECT_EQ(pixels.At(kBarLeft + 29, kRow), Empty());
  EXPECT_TRUE(parent.Notifications().empty()) << "the bar sends nothing";
}

TEST_F(PercentBarTest, DestroyingTheBarTakesItsStateAway)
{
  DestroyWindow(bar);
  EXPECT_EQ(GetProp(bar, "Percent"), nullptr);
}

TEST_F(PercentBarTest, StormOfRandomMessages)
{
  vornel::test::RunMessageStorm(
      bar, {20240611, 3000, [](HWND control, std::mt19937& random) {
              const UINT message = random() % 3 == 0 ? kSetRange : kSetPos;
              const uint32_t value =
                  random() % 4 == 0 ? static_cast<uint32_t>(random()) : random() % 200;
              SendMessage(control, message, random(), static_cast<LPARAM>(value));
            }});
  ASSERT_TRUE(IsWindow(bar));
  SetWindowPos(bar, nullptr, 0, 0, kWidth, kHeight, SWP_NOMOVE | SWP_NOZORDER);
  SetRange(100);
  SetPos(50);
  UpdateWindow(bar);
  EXPECT_EQ(WindowPixels(bar).At(kBarLeft + 136, kRow), Filled());
  EXPECT_TRUE(parent.Notifications().empty());
}

// Bars side by side each show their own value; with VORNEL_SHOTS set, a
// picture of them for a person to look at.
TEST_F(PercentBarTest, BarsShowTheirOwnValues)
{
  const uint32_t values[] = {37, 50, 100};
  std::vector<HWND> bars;
  int y = 10 + kHeight + 6;
  for (uint32_t value : values) {
    HWND other = parent.CreateChild(kPercentBarClassName, 0, 101, 10, y, kWidth, kHeight);
    SendMessage(other, kSetPos, 0, static_cast<LPARAM>(value));
    bars.push_back(other);
    y += kHeight + 6;
  }
  for (std::size_t i = 0; i < bars.size(); ++i) {
    const int filled = static_cast<int>(values[i] * kBarWidth / 100);
    const WindowPixels pixels(bars[i]);
    EXPECT_EQ(pixels.At(kBarLeft + filled - 2, 15), Filled()) << values[i];
    if (filled < kBarWidth - 2) {
      EXPECT_EQ(pixels.At(kBarLeft + filled + 1, 15), Empty()) << values[i];
    }
  }
  EXPECT_EQ(WindowPixels(bar).At(kBarLeft + 1, kRow), Empty());
  vornel::test::SaveWindowShot(parent.Window(), "percent-bars");
}

}  // namespace
