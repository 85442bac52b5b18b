// Drawing of the light grey 3-D look: its fixed colours, bevels and dips,
// the kit's transparent pictures, and the etched look of disabled parts.
#pragma once

#include <windows.h>

namespace bwcc {

// The look's colours, from the 16-colour VGA palette.
constexpr COLORREF kFace = RGB(192, 192, 192);
constexpr COLORREF kShadow = RGB(128, 128, 128);
constexpr COLORREF kHighlight = RGB(255, 255, 255);
constexpr COLORREF kInk = RGB(0, 0, 0);
// Pixels of this colour in the kit's pictures are transparent.
constexpr COLORREF kPictureKey = RGB(255, 0, 255);

void FillSolid(HDC dc, const RECT& rect, COLORREF colour);

// One ring of lines along the rectangle's edges: `topLeft` on the top and
// left edge, `bottomRight` on the bottom and right edge (with the two outer
// corners). Returns the rectangle inside the ring.
RECT DrawBevel(HDC dc, const RECT& rect, COLORREF topLeft, COLORREF bottomRight);

// A dip: a shadow line with a highlight line below it (or right of it, when
// vertical), centred in `rect`.
void DrawDip(HDC dc, const RECT& rect, bool vertical);

SIZE PictureSize(HBITMAP picture);

// A kit picture with its key-coloured pixels left out.
void DrawPicture(HDC dc, int x, int y, HBITMAP picture);

// The shape of a kit picture (its pixels that are not key-coloured) in one
// colour; etched draws it in white one pixel down-right and grey over it,
// the look of a disabled picture.
void DrawPictureShape(HDC dc, int x, int y, HBITMAP picture, COLORREF colour);
void DrawPictureEtched(HDC dc, int x, int y, HBITMAP picture);

// DrawText in black, or etched when disabled; the font and background mode
// are the caller's.
void DrawLabel(HDC dc, const char* text, RECT rect, UINT format, bool enabled);

// Greys whatever is in `rect` by painting every other pixel light grey.
void GreyOut(HDC dc, const RECT& rect);

}  // namespace bwcc
