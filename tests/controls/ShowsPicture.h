// Whether a control shows one of its pictures, pixel for pixel.
#pragma once

#include <windows.h>

#include <gtest/gtest.h>

#include "WindowPixels.h"

namespace vornel::test {

// Whether the window shows the picture with its top left at (origin,
// origin); the picture is deleted.
inline testing::AssertionResult Shows(HWND window, HBITMAP picture, int origin)
{
  if (!picture)
    return testing::AssertionFailure() << "no such picture";
  const BitmapPixels expected(picture);
  const WindowPixels shown(window);
  DeleteObject(picture);
  for (int y = 0; y < expected.Height(); ++y)
    for (int x = 0; x < expected.Width(); ++x)
      if (shown.At(origin + x, origin + y) != expected.At(x, y))
        return testing::AssertionFailure() << "differs at " << x << ", " << y;
  return testing::AssertionSuccess();
}

// One of the library's bitmaps.
inline HBITMAP LibraryPicture(int number)
{
  return LoadBitmap(GetModuleHandle("ZELTCC.DLL"), MAKEINTRESOURCE(number));
}

}  // namespace vornel::test
