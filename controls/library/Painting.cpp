/*
 * Fills a rectangle by drawing an empty opaque text run, which paints only the background colour.
 */
#include "Painting.h"

void FillSolid(HDC dc, int left, int top, int right, int bottom, COLORREF colour)
{
  if (right <= left || bottom <= top)
    return;
  const RECT r{left, top, right, bottom};
  SetBkColor(dc, colour);
  ExtTextOut(dc, 0, 0, ETO_OPAQUE, &r, nullptr, 0, nullptr);
}
