/*
 * Copies a whole bitmap onto a device context through a temporary memory context.
 */
#include "Picture.h"

void DrawPicture(HDC dc, HBITMAP picture, int x, int y)
{
  BITMAP info;
  // GetObject gives the bitmap's size; when it fails, nothing is drawn.
  if (!picture || !GetObject(picture, sizeof info, &info))
    return;
  HDC memory = CreateCompatibleDC(dc);
  HGDIOBJ old = SelectObject(memory, picture);
  BitBlt(dc, x, y, info.bmWidth, info.bmHeight, memory, 0, 0, SRCCOPY);
  SelectObject(memory, old);
  DeleteDC(memory);
}
