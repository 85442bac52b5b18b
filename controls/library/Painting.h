// What the controls paint with: the fixed colours they use whatever the
// system colours are, and a solid fill.
#pragma once

#include <windows.h>

constexpr COLORREF kBlack = RGB(0, 0, 0);
constexpr COLORREF kWhite = RGB(0xFF, 0xFF, 0xFF);
constexpr COLORREF kLightGrey = RGB(0xC0, 0xC0, 0xC0);
constexpr COLORREF kDarkGrey = RGB(0x80, 0x80, 0x80);

// Fills the rectangle (right and bottom outside it) with `colour`; an empty
// rectangle draws nothing. Leaves `colour` as the background colour.
void FillSolid(HDC dc, int left, int top, int right, int bottom, COLORREF colour);
