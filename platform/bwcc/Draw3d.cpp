// Drawing of the light grey 3-D look.
#include "Draw3d.h"

namespace bwcc {

namespace {

// Raster operation "where the source is black take the brush, elsewhere keep
// the destination" (PSDPxax), for painting a mask's black pixels.
constexpr DWORD kPaintMaskRop = 0x00B8074A;
// Destination AND brush, and destination OR brush.
constexpr DWORD kDestAndBrushRop = 0x00A000C9;
constexpr DWORD kDestOrBrushRop = 0x00FA0089;

// Every other pixel set, in rows of 16 bits as CreateBitmap wants them.
constexpr WORD kCheckerboard[8] = {0xAA, 0x55, 0xAA, 0x55, 0xAA, 0x55, 0xAA, 0x55};

// A monochrome copy of a kit picture: white where the picture has its key
// colour, black where it has a shape.
HBITMAP MakeShapeMask(HDC dc, HBITMAP picture, SIZE size)
{
  HBITMAP mask = CreateBitmap(size.cx, size.cy, 1, 1, nullptr);
  HDC source = CreateCompatibleDC(dc);
  HDC target = CreateCompatibleDC(dc);
  HGDIOBJ oldSource = SelectObject(source, picture);
  HGDIOBJ oldTarget = SelectObject(target, mask);
  SetBkColor(source, kPictureKey);
  BitBlt(target, 0, 0, size.cx, size.cy, source, 0, 0, SRCCOPY);
  SelectObject(target, oldTarget);
  SelectObject(source, oldSource);
  DeleteDC(target);
  DeleteDC(source);
  return mask;
}

}  // namespace

void FillSolid(HDC dc, const RECT& rect, COLORREF colour)
{
  const COLORREF oldColour = SetBkColor(dc, colour);
  ExtTextOut(dc, 0, 0, ETO_OPAQUE, &rect, nullptr, 0, nullptr);
  SetBkColor(dc, oldColour);
}

RECT DrawBevel(HDC dc, const RECT& rect, COLORREF topLeft, COLORREF bottomRight)
{
  FillSolid(dc, {rect.left, rect.top, rect.right - 1, rect.top + 1}, topLeft);
  FillSolid(dc, {rect.left, rect.top, rect.left + 1, rect.bottom - 1}, topLeft);
  FillSolid(dc, {rect.left, rect.bottom - 1, rect.right, rect.bottom}, bottomRight);
  FillSolid(dc, {rect.right - 1, rect.top, rect.right, rect.bottom}, bottomRight);
  return {rect.left + 1, rect.top + 1, rect.right - 1, rect.bottom - 1};
}

void DrawDip(HDC dc, const RECT& rect, bool vertical)
{
  if (vertical) {
    const int x = rect.left + (rect.right - rect.left - 2) / 2;
    FillSolid(dc, {x, rect.top, x + 1, rect.bottom}, kShadow);
    FillSolid(dc, {x + 1, rect.top, x + 2, rect.bottom}, kHighlight);
  } else {
    const int y = rect.top + (rect.bottom - rect.top - 2) / 2;
    FillSolid(dc, {rect.left, y, rect.right, y + 1}, kShadow);
    FillSolid(dc, {rect.left, y + 1, rect.right, y + 2}, kHighlight);
  }
}

SIZE PictureSize(HBITMAP picture)
{
  BITMAP info{};
  if (!picture || !GetObject(picture, sizeof info, &info))
    return {0, 0};
  return {info.bmWidth, info.bmHeight};
}

void DrawPicture(HDC dc, int x, int y, HBITMAP picture)
{
  const SIZE size = PictureSize(picture);
  HDC source = CreateCompatibleDC(dc);
  HGDIOBJ old = SelectObject(source, picture);
  TransparentBlt(dc, x, y, size.cx, size.cy, source, 0, 0, size.cx, size.cy, kPictureKey);
  SelectObject(source, old);
  DeleteDC(source);
}

void DrawPictureShape(HDC dc, int x, int y, HBITMAP picture, COLORREF colour)
{
  const SIZE size = PictureSize(picture);
  HBITMAP mask = MakeShapeMask(dc, picture, size);
  HDC source = CreateCompatibleDC(dc);
  HGDIOBJ oldMask = SelectObject(source, mask);
  HBRUSH brush = CreateSolidBrush(colour);
  HGDIOBJ oldBrush = SelectObject(dc, brush);
  const COLORREF oldText = SetTextColor(dc, RGB(0, 0, 0));
  const COLORREF oldBack = SetBkColor(dc, RGB(255, 255, 255));
  BitBlt(dc, x, y, size.cx, size.cy, source, 0, 0, kPaintMaskRop);
  SetBkColor(dc, oldBack);
  SetTextColor(dc, oldText);
  SelectObject(dc, oldBrush);
  DeleteObject(brush);
  SelectObject(source, oldMask);
  DeleteDC(source);
  DeleteObject(mask);
}

void DrawPictureEtched(HDC dc, int x, int y, HBITMAP picture)
{
  DrawPictureShape(dc, x + 1, y + 1, picture, kHighlight);
  DrawPictureShape(dc, x, y, picture, kShadow);
}

void DrawLabel(HDC dc, const char* text, RECT rect, UINT format, bool enabled)
{
  const COLORREF oldColour = GetTextColor(dc);
  if (enabled) {
    SetTextColor(dc, kInk);
  } else {
    RECT below = rect;
    OffsetRect(&below, 1, 1);
    SetTextColor(dc, kHighlight);
    DrawText(dc, text, -1, &below, format);
    SetTextColor(dc, kShadow);
  }
  DrawText(dc, text, -1, &rect, format);
  SetTextColor(dc, oldColour);
}

void GreyOut(HDC dc, const RECT& rect)
{
  // A monochrome brush paints its 0 bits in the text colour and its 1 bits
  // in the background colour: first black out the 0 pixels, then make them
  // light grey.
  HBITMAP pattern = CreateBitmap(8, 8, 1, 1, kCheckerboard);
  HBRUSH brush = CreatePatternBrush(pattern);
  HGDIOBJ oldBrush = SelectObject(dc, brush);
  const COLORREF oldText = SetTextColor(dc, RGB(0, 0, 0));
  const COLORREF oldBack = SetBkColor(dc, RGB(255, 255, 255));
  const int width = rect.right - rect.left;
  const int height = rect.bottom - rect.top;
  PatBlt(dc, rect.left, rect.top, width, height, kDestAndBrushRop);
  SetTextColor(dc, kFace);
  SetBkColor(dc, RGB(0, 0, 0));
  PatBlt(dc, rect.left, rect.top, width, height, kDestOrBrushRop);
  SetBkColor(dc, oldBack);
  SetTextColor(dc, oldText);
  SelectObject(dc, oldBrush);
  DeleteObject(brush);
  DeleteObject(pattern);
}

}  // namespace bwcc
