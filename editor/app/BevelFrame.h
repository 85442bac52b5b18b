// The painter of the sunken border around the wave views and the status bar:
// four edge bitmaps stretched along the sides of a rectangle and four corner
// bitmaps on top. Also draws the status bar's pane separator.
#pragma once

#include <windows.h>

class TBevelFrame {
 public:
  // Width of the left and right edges and height of the top and bottom
  // edges: the border leaves the rectangle shrunk by these on each side.
  static constexpr int SideWidth = 4;
  static constexpr int EdgeHeight = 3;

  // Loads the edge, corner and separator bitmaps from `module`'s resources.
  explicit TBevelFrame(HINSTANCE module);
  ~TBevelFrame();
  TBevelFrame(const TBevelFrame&) = delete;
  TBevelFrame& operator=(const TBevelFrame&) = delete;

  // Paints the border around `rect` on `dc`, or on the window's own device
  // context when `dc` is null. Callers pass client rectangles whose left is 0.
  void Paint(HWND window, const RECT& rect, HDC dc = nullptr);
  // Copies the 4 x 20 separator to `at`.
  void PaintSeparator(HWND window, POINT at, HDC dc = nullptr);

 private:
  enum Piece {
    kLeft,
    kTop,
    kRight,
    kBottom,
    kTopLeft,
    kTopRight,
    kBottomLeft,
    kBottomRight,
    kSeparator,
    kPieceCount
  };

  // Copies (part of) a bitmap to dc, stretched to the destination size.
  void Draw(HDC dc, HDC memory, Piece piece, int x, int y, int width, int height, int sourceWidth,
            int sourceHeight);

  HBITMAP Bitmaps[kPieceCount];  // null where a bitmap failed to load
};
