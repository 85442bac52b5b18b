// The pixels a window shows, read back from its device context.
#pragma once

#include <windows.h>

#include <vector>

namespace vornel::test {

class WindowPixels {
 public:
  // What of the window is copied: its client area, or all of it with frame
  // and caption.
  enum class Area { Client, Whole };

  // Copies the window's area as it is drawn now.
  explicit WindowPixels(HWND window, Area area = Area::Client);

  int Width() const { return width_; }
  int Height() const { return height_; }
  // RGB() value of a pixel; 0xFFFFFFFF outside the area.
  COLORREF At(int x, int y) const;

 private:
  int width_ = 0;
  int height_ = 0;
  std::vector<COLORREF> pixels_;
};

// The pixels of a bitmap, for comparing a window with the picture it shows.
class BitmapPixels {
 public:
  explicit BitmapPixels(HBITMAP bitmap);

  int Width() const { return width_; }
  int Height() const { return height_; }
  COLORREF At(int x, int y) const;

 private:
  int width_ = 0;
  int height_ = 0;
  std::vector<COLORREF> pixels_;
};

}  // namespace vornel::test
