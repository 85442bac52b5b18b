// Drawing one of a control's bitmaps at its own size.
#pragma once

#include <windows.h>

// Draws the whole picture with its top left at (x, y); nothing for a null
// picture.
void DrawPicture(HDC dc, HBITMAP picture, int x, int y);
