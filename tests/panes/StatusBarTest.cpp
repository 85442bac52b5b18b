// The status bar: its window, panes and texts, and where its painting puts
// the separators, the texts and the cells.
#include <gtest/gtest.h>

#include <string>

#include "PanesFixtures.h"
#include "ResourceIds.h"
#include "StatusBar.h"
#include "WindowPixels.h"

namespace {

using panestest::HostWindow;
using vornel::test::BitmapPixels;
using vornel::test::WindowPixels;

constexpr COLORREF kLightGrey = RGB(192, 192, 192);
constexpr COLORREF kBlack = RGB(0, 0, 0);

// The frame's panes: widths, and where their separators and texts stand.
constexpr int kWidths[] = {145, 35, 100, 40, 55};
constexpr int kSeparators[] = {146, 181, 281, 321, 376};
constexpr int kTextStarts[] = {6, 152, 187, 287, 327};
constexpr int kMessageStart = 384;

constexpr int kBarWidth = 520;
constexpr int kBarHeight = 20;  // the frame's bar window is 20 high
constexpr int kTextTop = 4;     // the text area starts below the line and the border
constexpr int kTextBottom = kBarHeight - 3;

// A bar with the frame's five panes, sized as the frame sizes it.
class StatusBarTest : public ::testing::Test {
 protected:
  StatusBarTest()
  {
    bar = new TStatusBar(&host, 22);
    panestest::Show(host);
    MoveWindow(bar->HWindow, 0, 0, kBarWidth, kBarHeight, TRUE);
    for (int width : kWidths) bar->AddPane(width, " ", kBlack);
  }

  void Repaint()
  {
    InvalidateRect(bar->HWindow, nullptr, FALSE);
    UpdateWindow(bar->HWindow);
  }

  // The leftmost column from `from` to `to` (exclusive) that holds a pixel
  // other than light grey in the text rows; -1 if there is none.
  static int FirstInk(const WindowPixels& pixels, int from, int to)
  {
    for (int x = from; x < to; ++x)
      for (int y = kTextTop; y < kTextBottom; ++y)
        if (pixels.At(x, y) != kLightGrey)
          return x;
    return -1;
  }

  HostWindow host{kBarWidth, 40};
  TStatusBar* bar;  // owned by the host
};

TEST(StatusBarWindow, ClassAttributesAndDefaultHeight)
{
  HostWindow host(200, 40);
  auto* defaulted = new TStatusBar(&host, 0);
  auto* frameBar = new TStatusBar(&host, 22);
  EXPECT_EQ(defaulted->Height(), 21);
  EXPECT_EQ(frameBar->Height(), 22);
  panestest::Show(host);

  HWND window = frameBar->HWindow;
  char name[32];
  ::GetClassName(window, name, sizeof name);
  EXPECT_STREQ(name, "VNStatusBar");
  EXPECT_EQ(GetClassLongPtr(window, GCLP_HBRBACKGROUND), 0);
  EXPECT_EQ(GetDlgCtrlID(window), 20);
  const DWORD expected = WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | WS_GROUP | WS_TABSTOP;
  EXPECT_EQ(GetWindowLong(window, GWL_STYLE) & expected, expected);
  RECT rect;
  GetWindowRect(window, &rect);
  MapWindowPoints(nullptr, host.HWindow, reinterpret_cast<POINT*>(&rect), 2);
  EXPECT_EQ(rect.left, -1);
  EXPECT_EQ(rect.top, -1);
  EXPECT_EQ(rect.right - rect.left, 10);
  EXPECT_EQ(rect.bottom - rect.top, 22);
}

TEST_F(StatusBarTest, TextsGoToTheirPanesAndHighIndexesToTheMessageArea)
{
  EXPECT_EQ(bar->GetPaneCount(), 5);
  bar->SetPaneText(0, "File: SINE.WAV");
  bar->SetPaneText(4, "11025 Hz");
  bar->SetPaneText(7, "Play the currently active file");
  EXPECT_EQ(bar->GetPaneText(0), "File: SINE.WAV");
  EXPECT_EQ(bar->GetPaneText(4), "11025 Hz");
  EXPECT_EQ(bar->GetPaneText(5), "Play the currently active file");
  EXPECT_EQ(bar->GetPaneText(10), "Play the currently active file");
  EXPECT_EQ(bar->GetPaneText(1), " ");
  bar->SetPaneText(4, nullptr);
  EXPECT_EQ(bar->GetPaneText(4), "");
}

// Other programs read the bar through its window text: the panes and the
// message area, separated by tabs, cut to the caller's buffer.
TEST_F(StatusBarTest, WindowTextJoinsThePanesWithTabs)
{
  bar->SetPaneText(0, "File: TONE.WAV");
  bar->SetPaneText(2, "1000 Samples");
  bar->SetPaneText(5, "Help");
  const std::string expected = "File: TONE.WAV\t \t1000 Samples\t \t \tHelp";
  EXPECT_EQ(SendMessage(bar->HWindow, WM_GETTEXTLENGTH, 0, 0),
            static_cast<LRESULT>(expected.size()));
  char text[64] = "";
  EXPECT_EQ(GetWindowText(bar->HWindow, text, sizeof text), static_cast<int>(expected.size()));
  EXPECT_EQ(std::string(text), expected);
  char cut[6] = "xxxxx";
  EXPECT_EQ(SendMessage(bar->HWindow, WM_GETTEXT, sizeof cut, reinterpret_cast<LPARAM>(cut)), 5);
  EXPECT_STREQ(cut, "File:");
}

TEST_F(StatusBarTest, TakesAtMostTenPanes)
{
  for (int i = 5; i < 10; ++i) EXPECT_TRUE(bar->AddPane(10, "x", kBlack)) << "pane " << i;
  EXPECT_FALSE(bar->AddPane(10, "x", kBlack));
  EXPECT_EQ(bar->GetPaneCount(), 10);
  bar->SetPaneText(10, "message");
  EXPECT_EQ(bar->GetPaneText(9), "x");
}

TEST_F(StatusBarTest, LineAlongTheTopAndSeparatorsAfterEachPane)
{
  Repaint();
  const WindowPixels pixels(bar->HWindow);
  for (int x = 0; x < kBarWidth; ++x) ASSERT_EQ(pixels.At(x, 0), kBlack) << "top line at x " << x;

  HBITMAP bitmap = LoadBitmap(GetModuleHandle(nullptr), MAKEINTRESOURCE(IDB_PANE_SEPARATOR));
  const BitmapPixels separator(bitmap);
  DeleteObject(bitmap);
  ASSERT_EQ(separator.Width(), 4);
  for (int separatorX : kSeparators)
    for (int y = 1; y < kBarHeight; ++y)
      for (int dx = 0; dx < 4; ++dx)
        ASSERT_EQ(pixels.At(separatorX + dx, y), separator.At(dx, y - 1))
            << "separator at " << separatorX << ", pixel " << dx << "," << y;
}

TEST_F(StatusBarTest, TextsStartAtTheirPanesAndTheMessageArea)
{
  // The same text everywhere, so each starts its ink the same distance from
  // where it is drawn.
  for (int i = 0; i < 5; ++i) bar->SetPaneText(i, "Hz");
  bar->SetPaneText(5, "Hz");
  Repaint();
  const WindowPixels pixels(bar->HWindow);

  const int bearing = FirstInk(pixels, kTextStarts[0], kSeparators[0]) - kTextStarts[0];
  EXPECT_GE(bearing, 0);
  EXPECT_LE(bearing, 2);
  for (int i = 0; i < 5; ++i) {
    const int cellLeft = kTextStarts[i] - 2;
    EXPECT_EQ(FirstInk(pixels, cellLeft, kSeparators[i]), kTextStarts[i] + bearing) << "pane " << i;
  }
  EXPECT_EQ(FirstInk(pixels, kSeparators[4] + 4, kBarWidth - 8), kMessageStart + bearing)
      << "message area";
}

TEST_F(StatusBarTest, EmptyTextPaintsTheWholeCellLightGrey)
{
  for (int i = 0; i < 5; ++i) bar->SetPaneText(i, "");
  Repaint();
  const WindowPixels pixels(bar->HWindow);
  const int cellLefts[] = {4, 150, 185, 285, 325};
  for (int i = 0; i < 5; ++i)
    for (int x = cellLefts[i]; x < kSeparators[i]; ++x)
      for (int y = kTextTop; y < kTextBottom; ++y)
        ASSERT_EQ(pixels.At(x, y), kLightGrey) << "pane " << i << " at " << x << "," << y;
}

TEST_F(StatusBarTest, LongTextIsCutAtItsPane)
{
  bar->SetPaneText(1, "WWWWWWWWWWWWWWWWWWWW");
  Repaint();
  const WindowPixels pixels(bar->HWindow);
  // Ink up to the pane's right edge, nothing in the next pane's cell.
  EXPECT_NE(FirstInk(pixels, kSeparators[1] - 6, kSeparators[1]), -1);
  EXPECT_EQ(FirstInk(pixels, kSeparators[1] + 4, kSeparators[2]), -1);
}

TEST_F(StatusBarTest, PanesPaintInTheirColours)
{
  bar->AddPane(60, "Red", RGB(128, 0, 0));
  Repaint();
  const WindowPixels pixels(bar->HWindow);
  bool red = false;
  for (int x = kSeparators[4] + 4; x < kSeparators[4] + 60; ++x)
    for (int y = kTextTop; y < kTextBottom; ++y) red = red || pixels.At(x, y) == RGB(128, 0, 0);
  EXPECT_TRUE(red);
}

}  // namespace
