/*
 * Draws a picture greyed for a disabled state: light grey first, then the picture blitted through
 * a pattern brush.
 */
#include "GreyPicture.h"

#include "Library.h"

namespace {

constexpr int kPatternBitmapId = 170;
constexpr DWORD kGreyRop = 0x00A803A9;  // D & (P | S): light grey where the pattern is white

}  // namespace

void DrawGreyed(HDC dc, const RECT& place, HDC picture, POINT source)
{
  FillRect(dc, &place, static_cast<HBRUSH>(GetStockObject(LTGRAY_BRUSH)));
  HBITMAP pattern = LoadBitmap(LibInstance, MAKEINTRESOURCE(kPatternBitmapId));
  HBRUSH brush = CreatePatternBrush(pattern);
  // Selected into dc so that the raster operation's pattern operand is this brush; the old brush
  // is restored before deletion.
  HGDIOBJ oldBrush = SelectObject(dc, brush);
  BitBlt(dc, place.left, place.top, place.right - place.left, place.bottom - place.top, picture,
         source.x, source.y, kGreyRop);
  SelectObject(dc, oldBrush);
  DeleteObject(brush);
  DeleteObject(pattern);
}
