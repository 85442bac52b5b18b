// "BorShade" and "BorStatic": bevel colours of each shade style, clicks
// passing through shades, and the alignment and looks of static text.
#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <utility>

#include "TestDialog.h"
#include "TestIds.h"

namespace bwcc_test {

namespace {

// Each test gets a fresh fixture, so every test builds its own dialog from IDD_EVERYTHING and
// nothing changed by one test carries over to the next.
class ShadeStaticTest : public testing::Test {
 protected:
  RECT Rect(int id) const { return dialog.ItemRect(id); }

  // The first and last columns that hold ink in the control's area.
  std::pair<int, int> InkColumns(const Snapshot& shown, int id) const
  {
    const RECT area = Rect(id);
    // Only exact black counts as ink. Starting first past the right edge and last before the left
    // edge makes an inkless control report its full width for both margins; with left 10, right
    // 110 and ink in columns 12 to 60 the result is {2, 49}.
    int first = area.right;
    int last = area.left - 1;
    for (int y = area.top; y < area.bottom; ++y) {
      for (int x = area.left; x < area.right; ++x) {
        if (shown.At(x, y) == kBlack) {
          first = std::min(first, x);
          last = std::max(last, x);
        }
      }
    }
    return {first - area.left, area.right - 1 - last};
  }

  TestDialog dialog{IDD_EVERYTHING};
};

TEST_F(ShadeStaticTest, GroupsAreRecessedOrRaisedAndHollow)
{
  struct Case {
    int id;
    const char* style;
    COLORREF topLeft;
    COLORREF bottomRight;
  };
  const Snapshot shown = dialog.Take();
  for (const Case& row : {Case{IDC_GROUP, "recessed 0x1", kShadow, kHighlight},
                          Case{IDC_RAISED, "raised 0x4", kHighlight, kShadow}}) {
    SCOPED_TRACE(row.style);
    const RECT r = Rect(row.id);
    // The middle of each edge is sampled so that no corner, where two edges meet, decides the
    // colour.
    const int middleX = (r.left + r.right) / 2;
    const int middleY = (r.top + r.bottom) / 2;
    EXPECT_EQ(shown.At(middleX, r.top), row.topLeft);
    EXPECT_EQ(shown.At(r.left, middleY), row.topLeft);
    EXPECT_EQ(shown.At(middleX, r.bottom - 1), row.bottomRight);
    EXPECT_EQ(shown.At(r.right - 1, middleY), row.bottomRight);
    // The centre must show the dialog pattern rather than a fill, which is what makes the group
    // hollow.
    EXPECT_EQ(shown.At(middleX, middleY), PatternAt(middleX, middleY));
  }
}

TEST_F(ShadeStaticTest, DipsAreAShadowLineBesideAHighlightLine)
{
  const Snapshot shown = dialog.Take();
  const RECT h = Rect(IDC_HDIP);
  // Centres the two-pixel dip: a control 10 pixels tall gives top + 4, so the shadow is on its row
  // 4 and the highlight on row 5.
  const int dipY = h.top + (h.bottom - h.top - 2) / 2;
  const int middleX = (h.left + h.right) / 2;
  EXPECT_EQ(shown.At(middleX, dipY), kShadow);
  EXPECT_EQ(shown.At(middleX, dipY + 1), kHighlight);
  // The top row still shows the pattern, so only the dip's two lines are painted.
  EXPECT_EQ(shown.At(middleX, h.top), PatternAt(middleX, h.top));

  const RECT v = Rect(IDC_VDIP);
  const int dipX = v.left + (v.right - v.left - 2) / 2;
  const int middleY = (v.top + v.bottom) / 2;
  EXPECT_EQ(shown.At(dipX, middleY), kShadow);
  EXPECT_EQ(shown.At(dipX + 1, middleY), kHighlight);
}

// The caption stands in a band one text line high (and a pixel above and
// below) inside the recessed edge, with a dip under it.
TEST_F(ShadeStaticTest, CaptionedGroupShowsItsTextInABandAlongItsTop)
{
  HDC dc = GetDC(dialog.Window());
  // The dialog's own font is measured, and the old font is put back before the DC is released.
  HGDIOBJ old = SelectObject(dc, reinterpret_cast<HFONT>(SendMessage(dialog.Window(), WM_GETFONT, 0, 0)));
  TEXTMETRIC metrics;
  GetTextMetrics(dc, &metrics);
  SelectObject(dc, old);
  ReleaseDC(dialog.Window(), dc);

  const Snapshot shown = dialog.Take();
  const RECT r = Rect(IDC_CAPTIONED);
  // One pixel of recessed edge, one text line, and a pixel above and below it: with top 50 and
  // tmHeight 13 the band ends at 66, where the dip's shadow line must lie.
  const int bandBottom = r.top + 1 + metrics.tmHeight + 2;
  const int middleX = (r.left + r.right) / 2;
  EXPECT_EQ(shown.At(middleX, r.top), kShadow);
  // More than ten black pixels in the band are taken as the caption being drawn; below the dip no
  // black may appear at all.
  EXPECT_GT(CountColour(shown, {r.left + 1, r.top + 1, r.right - 1, bandBottom}, kBlack), 10);
  EXPECT_EQ(shown.At(middleX, bandBottom), kShadow);
  EXPECT_EQ(shown.At(middleX, bandBottom + 1), kHighlight);
  EXPECT_EQ(CountColour(shown, {r.left + 1, bandBottom + 2, r.right - 1, r.bottom - 1}, kBlack), 0);
}

// Topmost, so that no window of another test program is in the way.
TEST_F(ShadeStaticTest, ClicksPassThroughAShadeToTheControlUnderIt)
{
  SetWindowPos(dialog.Window(), HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
  const RECT covered = Rect(IDC_COVERED_CHECK);
  POINT middle{(covered.left + covered.right) / 2, (covered.top + covered.bottom) / 2};
  // WindowFromPoint works in screen coordinates, and the covered check box's centre must resolve
  // to the check box itself rather than to the shade over it.
  ClientToScreen(dialog.Window(), &middle);
  EXPECT_EQ(WindowFromPoint(middle), dialog.Item(IDC_COVERED_CHECK));
}

// Glyph cells have a little space beside the ink, so a few pixels of slack.
TEST_F(ShadeStaticTest, StaticTextIsAlignedByItsStyle)
{
  constexpr int kSlack = 3;
  const Snapshot shown = dialog.Take();
  const auto [leftOfLeft, rightOfLeft] = InkColumns(shown, IDC_LEFT_TEXT);
  EXPECT_LE(leftOfLeft, kSlack);
  EXPECT_GT(rightOfLeft, 20);
  const auto [leftOfCentre, rightOfCentre] = InkColumns(shown, IDC_CENTRE_TEXT);
  // The centred text's two margins may differ by at most the slack, while each side keeps more
  // than 20 pixels of space.
  EXPECT_LE(std::abs(leftOfCentre - rightOfCentre), kSlack);
  EXPECT_GT(leftOfCentre, 20);
  const auto [leftOfRight, rightOfRight] = InkColumns(shown, IDC_RIGHT_TEXT);
  EXPECT_GT(leftOfRight, 20);
  EXPECT_LE(rightOfRight, kSlack);
}

TEST_F(ShadeStaticTest, DisabledStaticTextIsEtched)
{
  const Snapshot shown = dialog.Take();
  const RECT r = Rect(IDC_DISABLED_TEXT);
  // Etched text has no black pixel at all and more than ten shadow-grey ones.
  EXPECT_EQ(CountColour(shown, r, kBlack), 0);
  EXPECT_GT(CountColour(shown, r, kShadow), 10);
}

TEST_F(ShadeStaticTest, NewTextReplacesTheOldOnThePattern)
{
  // Setting empty text must leave the whole client area showing the dialog pattern, so the old
  // glyphs have to be painted over.
  SetWindowText(dialog.Item(IDC_LEFT_TEXT), "");
  const Snapshot shown = dialog.Take();
  const RECT r = Rect(IDC_LEFT_TEXT);
  // ASSERT stops at the first wrong pixel and names it, instead of reporting every pixel of the
  // area.
  for (int y = r.top; y < r.bottom; ++y) {
    for (int x = r.left; x < r.right; ++x)
      ASSERT_EQ(shown.At(x, y), PatternAt(x, y)) << "at " << x << ", " << y;
  }
}

}  // namespace

}  // namespace bwcc_test
