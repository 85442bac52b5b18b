/*
 * Copies what a window has drawn, or a bitmap, into a top-down array of RGB() values. Both classes
 * read through the same GetDIBits conversion and answer At from the same bounds-checked lookup, so
 * a window and the picture it should show can be compared pixel for pixel.
 */
#include "WindowPixels.h"

namespace vornel::test {

namespace {

// The pixels of a bitmap (selected into no device context), row by row from
// the top, as RGB() values.
std::vector<COLORREF> ReadBits(HDC dc, HBITMAP bitmap, int width, int height)
{
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
  info.bmiHeader.biWidth = width;
  // A negative height asks for the rows top-down, so index 0 is the top-left pixel.
  info.bmiHeader.biHeight = -height;
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  info.bmiHeader.biCompression = BI_RGB;
  std::vector<DWORD> bits(static_cast<size_t>(width) * height);
  GetDIBits(dc, bitmap, 0, height, bits.data(), &info, DIB_RGB_COLORS);
  // A 32-bit DIB pixel is 0x00RRGGBB; RGB() is 0x00BBGGRR.
  std::vector<COLORREF> pixels(bits.size());
  for (size_t i = 0; i < bits.size(); ++i)
    pixels[i] = RGB((bits[i] >> 16) & 0xFF, (bits[i] >> 8) & 0xFF, bits[i] & 0xFF);
  return pixels;
}

COLORREF Lookup(const std::vector<COLORREF>& pixels, int width, int height, int x, int y)
{
  // Out of range yields 0xFFFFFFFF, which no RGB() value equals because RGB() leaves the top byte
  // zero.
  if (x < 0 || y < 0 || x >= width || y >= height)
    return 0xFFFFFFFF;
  return pixels[static_cast<size_t>(y) * width + x];
}

}  // namespace

WindowPixels::WindowPixels(HWND window, Area area)
{
  RECT rect;
  if (area == Area::Client)
    GetClientRect(window, &rect);
  else
    GetWindowRect(window, &rect);
  width_ = rect.right - rect.left;
  height_ = rect.bottom - rect.top;
  HDC dc = area == Area::Client ? GetDC(window) : GetWindowDC(window);
  HDC memory = CreateCompatibleDC(dc);
  HBITMAP copy = CreateCompatibleBitmap(dc, width_, height_);
  HGDIOBJ old = SelectObject(memory, copy);
  BitBlt(memory, 0, 0, width_, height_, dc, 0, 0, SRCCOPY);
  // The copy is deselected before it is read, as GetDIBits requires of the bitmap it reads.
  SelectObject(memory, old);
  pixels_ = ReadBits(memory, copy, width_, height_);
  DeleteObject(copy);
  DeleteDC(memory);
  ReleaseDC(window, dc);
}

COLORREF WindowPixels::At(int x, int y) const
{
  return Lookup(pixels_, width_, height_, x, y);
}

BitmapPixels::BitmapPixels(HBITMAP bitmap)
{
  BITMAP info;
  // For a handle that is no bitmap, the size stays 0 by 0 and At answers 0xFFFFFFFF everywhere.
  if (!GetObject(bitmap, sizeof info, &info))
    return;
  width_ = info.bmWidth;
  height_ = info.bmHeight;
  HDC screen = GetDC(nullptr);
  pixels_ = ReadBits(screen, bitmap, width_, height_);
  ReleaseDC(nullptr, screen);
}

COLORREF BitmapPixels::At(int x, int y) const
{
  return Lookup(pixels_, width_, height_, x, y);
}

}  // namespace vornel::test
