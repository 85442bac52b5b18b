// Disabled pictures: the place is filled with light grey, then the picture is
// drawn through a pattern brush of the library's 8 × 8 bitmap 170 with the
// raster operation 0xA803A9, which keeps the picture only where the pattern
// lets it through and leaves light grey elsewhere.
#pragma once

#include <windows.h>

// Draws the part of `picture` (a memory device context with the picture
// selected) at `source`, of the place's size, greyed into `place` of `dc`.
void DrawGreyed(HDC dc, const RECT& place, HDC picture, POINT source);
