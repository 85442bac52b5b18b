/*
 * Owns a memory device context over a screen-compatible bitmap filled with one colour; the
 * original bitmap is kept so the destructor and Pixels can select it back before the bitmap is
 * deleted or read.
 */
#include "Surface.h"

namespace panestest {

Surface::Surface(int width, int height, COLORREF fill)
{
  HDC screen = GetDC(nullptr);
  dc_ = CreateCompatibleDC(screen);
  bitmap_ = CreateCompatibleBitmap(screen, width, height);
  ReleaseDC(nullptr, screen);
  oldBitmap_ = SelectObject(dc_, bitmap_);
  HBRUSH brush = CreateSolidBrush(fill);
  const RECT all = {0, 0, width, height};
  FillRect(dc_, &all, brush);
  DeleteObject(brush);
}

Surface::~Surface()
{
  SelectObject(dc_, oldBitmap_);
  DeleteObject(bitmap_);
  DeleteDC(dc_);
}

vornel::test::BitmapPixels Surface::Pixels() const
{
  // A bitmap is read while selected into no device context.
  SelectObject(dc_, oldBitmap_);
  vornel::test::BitmapPixels pixels(bitmap_);
  SelectObject(dc_, bitmap_);
  return pixels;
}

}  // namespace panestest
