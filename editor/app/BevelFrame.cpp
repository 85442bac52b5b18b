/*
 * Loads the nine border pieces once and keeps them until destruction. Paint and PaintSeparator
 * take the given device context or the window's own, make a memory context into which Draw selects
 * each piece, and stretch the pieces onto the target. The contexts' states are saved first and
 * restored before the memory context is deleted. Paint draws the edges before the corners, so the
 * corners cover the edges' ends.
 */
#include "BevelFrame.h"

#include "ResourceIds.h"

namespace {

// Bitmap resources of the border pieces, in the order of TBevelFrame::Piece.
constexpr int kBitmapIds[] = {
    IDB_EDGE_LEFT,       IDB_EDGE_TOP,         IDB_EDGE_RIGHT,         IDB_EDGE_BOTTOM,
    IDB_CORNER_TOP_LEFT, IDB_CORNER_TOP_RIGHT, IDB_CORNER_BOTTOM_LEFT, IDB_CORNER_BOTTOM_RIGHT,
    IDB_PANE_SEPARATOR};

// The edge bitmaps' source length, which Draw stretches along the whole side.
constexpr int kEdgeLength = 15;  // the edge bitmaps' long side
constexpr int kCornerSize = 6;   // corners are 6 x 6
constexpr int kSeparatorWidth = 4;
constexpr int kSeparatorHeight = 20;

}  // namespace

TBevelFrame::TBevelFrame(HINSTANCE module)
{
  // A bitmap that fails to load stays null; Draw and the destructor skip it.
  for (int piece = 0; piece < kPieceCount; ++piece)
    Bitmaps[piece] = LoadBitmap(module, MAKEINTRESOURCE(kBitmapIds[piece]));
}

TBevelFrame::~TBevelFrame()
{
  for (HBITMAP bitmap : Bitmaps)
    if (bitmap)
      DeleteObject(bitmap);
}

void TBevelFrame::Draw(HDC dc, HDC memory, Piece piece, int x, int y, int width, int height,
                       int sourceWidth, int sourceHeight)
{
  // A missing piece leaves its part of the border unpainted.
  if (!Bitmaps[piece])
    return;
  // The selection lasts until RestoreDC, which takes the bitmap out of the memory context before
  // DeleteDC.
  SelectObject(memory, Bitmaps[piece]);
  StretchBlt(dc, x, y, width, height, memory, 0, 0, sourceWidth, sourceHeight, SRCCOPY);
}

// The edges run between the corners; the left and right edges and the bottom
// edge's x are placed from the client origin, which the callers' rectangles
// share (left 0; top 0 or 1).
void TBevelFrame::Paint(HWND window, const RECT& rect, HDC dc)
{
  // A context taken here is released at the end; a given one is left to its caller.
  HDC target = dc ? dc : GetDC(window);
  HDC memory = CreateCompatibleDC(target);
  const int targetState = SaveDC(target);
  const int memoryState = SaveDC(memory);
  // The stretch mode is undone by RestoreDC at the end.
  SetStretchBltMode(target, COLORONCOLOR);

  // The sides run between the top and bottom edges: with rect.bottom 100 they start at y 3, are 94
  // high and end at 97, where the bottom edge starts.
  const int sideHeight = rect.bottom - 6;
  // With rect.right 200 the top edge starts at x 4 and is 192 wide.
  Draw(target, memory, kTop, rect.left + SideWidth, rect.top, rect.right - 2 * SideWidth,
       EdgeHeight, kEdgeLength, EdgeHeight);
  Draw(target, memory, kBottom, SideWidth, rect.bottom - EdgeHeight,
       rect.right - rect.left - 2 * SideWidth, EdgeHeight, kEdgeLength, EdgeHeight);
  Draw(target, memory, kLeft, 0, EdgeHeight, SideWidth, sideHeight, SideWidth, kEdgeLength);
  Draw(target, memory, kRight, rect.right - SideWidth, EdgeHeight, SideWidth, sideHeight, SideWidth,
       kEdgeLength);
  // This corner takes the edges' width and height; the other three are 6 × 6.
  Draw(target, memory, kTopLeft, rect.left, rect.top, SideWidth, EdgeHeight, SideWidth, EdgeHeight);
  Draw(target, memory, kTopRight, rect.right - kCornerSize, rect.top, kCornerSize, kCornerSize,
       kCornerSize, kCornerSize);
  Draw(target, memory, kBottomLeft, rect.left, rect.bottom - kCornerSize, kCornerSize, kCornerSize,
       kCornerSize, kCornerSize);
  Draw(target, memory, kBottomRight, rect.right - kCornerSize, rect.bottom - kCornerSize,
       kCornerSize, kCornerSize, kCornerSize, kCornerSize);

  // The memory context is restored first, so that its bitmap is deselected before the context is
  // deleted.
  RestoreDC(memory, memoryState);
  RestoreDC(target, targetState);
  DeleteDC(memory);
  if (!dc)
    ReleaseDC(window, target);
}

void TBevelFrame::PaintSeparator(HWND window, POINT at, HDC dc)
{
  HDC target = dc ? dc : GetDC(window);
  HDC memory = CreateCompatibleDC(target);
  const int memoryState = SaveDC(memory);
  // The source and destination sizes match, so the separator is copied at its own size.
  Draw(target, memory, kSeparator, at.x, at.y, kSeparatorWidth, kSeparatorHeight, kSeparatorWidth,
       kSeparatorHeight);
  RestoreDC(memory, memoryState);
  DeleteDC(memory);
  if (!dc)
    ReleaseDC(window, target);
}
