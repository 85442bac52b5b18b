// A memory device context over a bitmap filled with one colour, for painting
// into and reading back.
#pragma once

#include <windows.h>

#include "WindowPixels.h"

namespace panestest {

class Surface {
 public:
  Surface(int width, int height, COLORREF fill);
  ~Surface();
  Surface(const Surface&) = delete;
  Surface& operator=(const Surface&) = delete;

  HDC Dc() const { return dc_; }
  // What has been painted so far.
  vornel::test::BitmapPixels Pixels() const;

 private:
  HDC dc_;
  HBITMAP bitmap_;
  HGDIOBJ oldBitmap_;
};

}  // namespace panestest
