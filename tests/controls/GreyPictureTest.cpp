// Disabled pictures drawn through the library's grey pattern.
#include <windows.h>

#include <gtest/gtest.h>

#include "GreyPicture.h"
#include "Library.h"

namespace {

// Exact COLORREF values; each pixel read back is compared with one of these three.
constexpr COLORREF kLightGrey = RGB(192, 192, 192);
constexpr COLORREF kBlack = RGB(0, 0, 0);
constexpr COLORREF kWhite = RGB(255, 255, 255);

// A memory device context with a bitmap of its own, filled with one colour.
class Canvas {
 public:
  // The bitmap is made compatible with the screen rather than with the new memory context, whose
  // default bitmap is one pixel in monochrome. The previous object is kept in old_ so that the
  // destructor can put it back.
  Canvas(int width, int height, COLORREF colour)
  {
    HDC screen = GetDC(nullptr);
    dc_ = CreateCompatibleDC(screen);
    bitmap_ = CreateCompatibleBitmap(screen, width, height);
    ReleaseDC(nullptr, screen);
    old_ = SelectObject(dc_, bitmap_);
    Fill({0, 0, width, height}, colour);
  }
  ~Canvas()
  {
    // The old object goes back first, so the bitmap is no longer selected into the context when
    // DeleteObject frees it.
    SelectObject(dc_, old_);
    DeleteObject(bitmap_);
    DeleteDC(dc_);
  }
  // Copying is forbidden because two copies would free the same context and bitmap twice.
  Canvas(const Canvas&) = delete;
  Canvas& operator=(const Canvas&) = delete;

  void Fill(RECT r, COLORREF colour)
  {
    // Each fill makes its own solid brush and frees it again, so a Canvas holds no brush between
    // calls.
    HBRUSH brush = CreateSolidBrush(colour);
    FillRect(dc_, &r, brush);
    DeleteObject(brush);
  }
  HDC Dc() const { return dc_; }
  COLORREF At(int x, int y) const { return GetPixel(dc_, x, y); }

 private:
  HDC dc_;
  HBITMAP bitmap_;
  HGDIOBJ old_;
};

class GreyPictureTest : public testing::Test {
 protected:
  // The pattern is the library's bitmap 170.
  void SetUp() override
  {
    // LibInstance points at the loaded module while a test runs, and TearDown clears it before the
    // module is freed.
    library = LoadLibrary("ZELTCC.DLL");
    ASSERT_NE(library, nullptr);
    LibInstance = library;
  }
  void TearDown() override
  {
    LibInstance = nullptr;
    FreeLibrary(library);
  }

  HMODULE library = nullptr;
};

TEST_F(GreyPictureTest, InkShowsThroughEveryOtherPixelTheRestTurnsLightGrey)
{
  Canvas picture(16, 8, kWhite);
  picture.Fill({0, 0, 8, 8}, kBlack);  // black ink on the left, white paper on the right
  struct Row {
    POINT source;
    bool ink;
  };
  // The source (0, 0) reads only black ink and (8, 0) only white paper, because each 8 × 8 read
  // stays within one half of the picture.
  for (const Row& row : {Row{{0, 0}, true}, Row{{8, 0}, false}}) {
    Canvas target(12, 12, kWhite);
    // The 8 × 8 place from (2, 2) to (10, 10) holds 64 pixels, and the two-pixel frame around it
    // must stay white.
    DrawGreyed(target.Dc(), {2, 2, 10, 10}, picture.Dc(), row.source);
    int black = 0;
    for (int y = 0; y < 12; ++y) {
      for (int x = 0; x < 12; ++x) {
        const COLORREF pixel = target.At(x, y);
        if (x < 2 || x >= 10 || y < 2 || y >= 10) {
          ASSERT_EQ(pixel, kWhite) << x << ", " << y << ": outside the place";
          continue;
        }
        ASSERT_TRUE(pixel == kLightGrey || (row.ink && pixel == kBlack)) << x << ", " << y;
        black += pixel == kBlack;
      }
    }
    // With ink, every other pixel of the 64 shows through, so 32 are black. Paper gives none.
    EXPECT_EQ(black, row.ink ? 32 : 0) << "source x " << row.source.x;
  }
}

}  // namespace
