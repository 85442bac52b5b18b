// The sunken border: where its pieces land around a rectangle, what it
// leaves inside, and the pane separator.
#include <gtest/gtest.h>

#include "BevelFrame.h"
#include "PanesFixtures.h"
#include "Surface.h"
#include "WindowPixels.h"
#include "ResourceIds.h"

namespace {

using panestest::Surface;
using vornel::test::BitmapPixels;
using vornel::test::WindowPixels;

// A colour no border bitmap uses, so untouched pixels are recognised.
constexpr COLORREF kUntouched = RGB(1, 2, 3);

// The painted rectangle; ExpectBevel's offsets 94, 44, 96 and 47 are 100 - 6, 50 - 6, 100 - 4 and
// 50 - 3.
constexpr int kWidth = 100;
constexpr int kHeight = 50;

// The pixels of a bitmap resource of the test program (the editor's).
BitmapPixels Resource(int id)
{
  // Loads from the test executable's own module, so the test program must carry the bitmap
  // resources the bevel paints with.
  HBITMAP bitmap = LoadBitmap(GetModuleHandle(nullptr), MAKEINTRESOURCE(id));
  BitmapPixels pixels(bitmap);
  DeleteObject(bitmap);
  return pixels;
}

// Checks a 100 x 50 painting: the edges and corners hold their bitmaps, and
// everything from (4, 3) to (96, 47) outside the 6 x 6 corner squares (which
// the corner bitmaps cover whole) is untouched.
template <typename Pixels>
void ExpectBevel(const Pixels& pixels, const char* how)
{
  SCOPED_TRACE(how);
  const BitmapPixels left = Resource(IDB_EDGE_LEFT), top = Resource(IDB_EDGE_TOP),
                     right = Resource(IDB_EDGE_RIGHT), bottom = Resource(IDB_EDGE_BOTTOM),
                     topLeft = Resource(IDB_CORNER_TOP_LEFT),
                     topRight = Resource(IDB_CORNER_TOP_RIGHT),
                     bottomLeft = Resource(IDB_CORNER_BOTTOM_LEFT),
                     bottomRight = Resource(IDB_CORNER_BOTTOM_RIGHT);
  // The loop's hard-coded offsets depend on these sizes: side edges 4 wide, top and bottom edges 3
  // high, and corners 6 wide.
  ASSERT_EQ(left.Width(), 4);
  ASSERT_EQ(top.Height(), 3);
  ASSERT_EQ(topRight.Width(), 6);

  for (int y = 0; y < kHeight; ++y) {
    for (int x = 0; x < kWidth; ++x) {
      const bool inner = x >= 4 && x < kWidth - 4 && y >= 3 && y < kHeight - 3;
      // Branches are tried in order, so corner squares win over edges and the inner area: (97, 4)
      // lies along the right edge but reads topRight.At(3, 4).
      if (x < 4 && y < 3) {
        ASSERT_EQ(pixels.At(x, y), topLeft.At(x, y)) << "top left corner at " << x << "," << y;
      } else if (x >= kWidth - 6 && y < 6) {
        ASSERT_EQ(pixels.At(x, y), topRight.At(x - 94, y)) << "top right at " << x << "," << y;
      } else if (x < 6 && y >= kHeight - 6) {
        ASSERT_EQ(pixels.At(x, y), bottomLeft.At(x, y - 44)) << "bottom left at " << x << "," << y;
      } else if (x >= kWidth - 6 && y >= kHeight - 6) {
        ASSERT_EQ(pixels.At(x, y), bottomRight.At(x - 94, y - 44))
            << "bottom right at " << x << "," << y;
      } else if (inner) {
        ASSERT_EQ(pixels.At(x, y), kUntouched) << "inner area at " << x << "," << y;
      } else if (y < 3) {
        // Column 7 stands for every column of the edge, as EdgeBitmapsRunUniformlyAlongTheirLength
        // checks.
        ASSERT_EQ(pixels.At(x, y), top.At(7, y)) << "top edge at " << x << "," << y;
      } else if (y >= kHeight - 3) {
        ASSERT_EQ(pixels.At(x, y), bottom.At(7, y - 47)) << "bottom edge at " << x << "," << y;
      } else if (x < 4) {
        ASSERT_EQ(pixels.At(x, y), left.At(x, 7)) << "left edge at " << x << "," << y;
      } else {
        // x - 96 maps columns 96 to 99 onto the bitmap's columns 0 to 3.
        ASSERT_EQ(pixels.At(x, y), right.At(x - 96, 7)) << "right edge at " << x << "," << y;
      }
    }
  }
  // The inner area's first and last rows and columns, away from the corners.
  EXPECT_EQ(pixels.At(4, 25), kUntouched);
  EXPECT_EQ(pixels.At(95, 25), kUntouched);
  EXPECT_EQ(pixels.At(50, 3), kUntouched);
  EXPECT_EQ(pixels.At(50, 46), kUntouched);
  // 3 and 96 are the last left-edge and first right-edge columns, and 2 and 47 the last top and
  // first bottom rows, so the inner area is 92 by 44.
  EXPECT_NE(pixels.At(3, 25), kUntouched);
  EXPECT_NE(pixels.At(96, 25), kUntouched);
  EXPECT_NE(pixels.At(50, 2), kUntouched);
  EXPECT_NE(pixels.At(50, 47), kUntouched);
}

// Guards ExpectBevel's shortcut of reading one pixel per edge row or column: all 15 pixels along
// each edge must equal the one at index 7, the middle.
TEST(BevelFrame, EdgeBitmapsRunUniformlyAlongTheirLength)
{
  // The checks below take one pixel of each edge as the whole row or column.
  const BitmapPixels top = Resource(IDB_EDGE_TOP), bottom = Resource(IDB_EDGE_BOTTOM);
  const BitmapPixels left = Resource(IDB_EDGE_LEFT), right = Resource(IDB_EDGE_RIGHT);
  ASSERT_EQ(top.Width(), 15);
  ASSERT_EQ(bottom.Width(), 15);
  ASSERT_EQ(left.Height(), 15);
  ASSERT_EQ(right.Height(), 15);
  for (int i = 0; i < 15; ++i) {
    for (int j = 0; j < 3; ++j) {
      EXPECT_EQ(top.At(i, j), top.At(7, j));
      EXPECT_EQ(bottom.At(i, j), bottom.At(7, j));
    }
    for (int j = 0; j < 4; ++j) {
      EXPECT_EQ(left.At(j, i), left.At(j, 7));
      EXPECT_EQ(right.At(j, i), right.At(j, 7));
    }
  }
}

TEST(BevelFrame, PaintsAroundA100By50RectangleLeavingTheInnerArea)
{
  TBevelFrame bevel(GetModuleHandle(nullptr));
  Surface surface(kWidth, kHeight, kUntouched);
  // A null window with a device context paints into that context, here the memory bitmap
  // pre-filled with kUntouched.
  bevel.Paint(nullptr, RECT{0, 0, kWidth, kHeight}, surface.Dc());
  ExpectBevel(surface.Pixels(), "on a given device context");
}

TEST(BevelFrame, PaintsOnTheWindowsOwnDeviceContextWithoutOne)
{
  panestest::HostWindow host(kWidth, kHeight);
  HWND window = panestest::Show(host);
  // Pre-fills the client area with kUntouched so ExpectBevel can tell which pixels the bevel left
  // alone; the device context is released before Paint runs.
  HDC dc = GetDC(window);
  HBRUSH brush = CreateSolidBrush(kUntouched);
  const RECT all = {0, 0, kWidth, kHeight};
  FillRect(dc, &all, brush);
  DeleteObject(brush);
  ReleaseDC(window, dc);

  TBevelFrame bevel(GetModuleHandle(nullptr));
  // Without a device context Paint takes the window's own; WindowPixels reads the result back from
  // the window.
  bevel.Paint(window, all);
  ExpectBevel(WindowPixels(window), "on the window's device context");
}

TEST(BevelFrame, SeparatorIsCopiedWholeToThePoint)
{
  const BitmapPixels separator = Resource(IDB_PANE_SEPARATOR);
  ASSERT_EQ(separator.Width(), 4);
  ASSERT_EQ(separator.Height(), 20);
  TBevelFrame bevel(GetModuleHandle(nullptr));
  Surface surface(30, 30, kUntouched);
  // The point is the separator's top left corner, so the 4 by 20 bitmap should cover columns 10 to
  // 13 and rows 5 to 24, with everything else staying kUntouched.
  bevel.PaintSeparator(nullptr, POINT{10, 5}, surface.Dc());
  const BitmapPixels pixels = surface.Pixels();
  for (int y = 0; y < 30; ++y) {
    for (int x = 0; x < 30; ++x) {
      const bool covered = x >= 10 && x < 14 && y >= 5 && y < 25;
      ASSERT_EQ(pixels.At(x, y), covered ? separator.At(x - 10, y - 5) : kUntouched)
          << "at " << x << "," << y;
    }
  }
}

}  // namespace
