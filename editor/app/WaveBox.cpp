#include "WaveBox.h"

#include <windowsx.h>

#include <algorithm>
#include <vector>

#include "WaveScale.h"

TWaveBox::TWaveBox(TWindowsObject* parent, const RECT& rect, TWaveDocument* document,
                   bool interactive)
    : TBWindow(parent, nullptr),
      Bevel(std::make_unique<TBevelFrame>(GetModule())),
      Document(document),
      Interactive(interactive)
{
  Attr.Style = WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | WS_GROUP | WS_TABSTOP;
  Attr.Id = kId;
  Attr.X = rect.left;
  Attr.Y = rect.top;
  Attr.W = rect.right;
  Attr.H = rect.bottom;
}

void TWaveBox::GetWindowClass(WNDCLASS& windowClass)
{
  TBWindow::GetWindowClass(windowClass);
  windowClass.hCursor = LoadCursor(nullptr, IDC_CROSS);
}

RECT TWaveBox::InnerRect() const
{
  RECT client;
  GetClientRect(HWindow, &client);
  return {client.left + TBevelFrame::SideWidth, client.top + TBevelFrame::EdgeHeight,
          client.right - TBevelFrame::SideWidth, client.bottom - TBevelFrame::EdgeHeight};
}

int TWaveBox::ClampX(int x) const
{
  const RECT inner = InnerRect();
  return std::max<int>(inner.left, std::min<int>(x, inner.right));
}

uint32_t TWaveBox::SampleCount() const
{
  return Document ? Document->GetBuffer()->SampleCount : 0;
}

// --- Painting ---------------------------------------------------------------

void TWaveBox::Paint(HDC dc, PAINTSTRUCT& /*paintInfo*/)
{
  GetClientRect(HWindow, &Rect);
  const int state = SaveDC(dc);
  Bevel->Paint(HWindow, Rect, dc);

  const RECT inner = InnerRect();
  const int centreY = inner.top + (inner.bottom - inner.top) / 2;
  const int oldMode = SetROP2(dc, R2_WHITE);
  MoveToEx(dc, inner.left, centreY, nullptr);
  LineTo(dc, inner.right, centreY);
  SetROP2(dc, oldMode);

  const bool empty = !Document || !Document->HasData();
  if (!empty && inner.right > inner.left && inner.bottom > inner.top) {
    const MarkedBlock& block = *Document->GetMarkedBlock();
    ZoomValid = Zoomed = Interactive && block.Marked;
    if (ZoomValid) {
      ZoomLeft = block.Left;
      ZoomRight = block.Right;
    }
    DrawWaveform(dc, inner, centreY);
    if (block.Marked && !Zoomed)
      InvertBlock(dc, inner);
  }
  RestoreDC(dc, state);
}

// One point per pixel column, so painting costs the same for any document
// length. A range shorter than the width repeats its samples over several
// columns.
void TWaveBox::DrawWaveform(HDC dc, const RECT& inner, int centreY)
{
  const uint32_t start = ZoomValid ? ZoomLeft : 0;
  const uint32_t span = ZoomValid ? ZoomRight - ZoomLeft : SampleCount();
  const auto* samples = reinterpret_cast<const uint8_t*>(Document->GetBuffer()->Header->lpData);
  const int width = inner.right - inner.left;
  const std::vector<int> offsets = wavescale::WaveformOffsets(samples, SampleCount(), start, span,
                                                              width, inner.bottom - inner.top);

  std::vector<POINT> points(width);
  for (int column = 0; column < width; ++column)
    points[column] = {inner.left + column, centreY + offsets[column]};
  Polyline(dc, points.data(), width);
}

// The overview strip shows the document's block as an inverted band.
void TWaveBox::InvertBlock(HDC dc, const RECT& inner)
{
  const MarkedBlock& block = *Document->GetMarkedBlock();
  const uint32_t count = SampleCount();
  const int width = inner.right - inner.left;
  const RECT band = {inner.left + wavescale::SampleToOffset(block.Left, count, width), inner.top,
                     inner.left + wavescale::SampleToOffset(block.Right, count, width),
                     inner.bottom};
  InvertRect(dc, &band);
}

// --- Marking ----------------------------------------------------------------

void TWaveBox::HandleMessage(TMessage& msg)
{
  const int x = GET_X_LPARAM(msg.LParam);
  const int y = GET_Y_LPARAM(msg.LParam);
  switch (msg.Message) {
    case WM_LBUTTONDOWN:
      WMLButtonDown(x, y);
      msg.Result = 0;
      return;
    case WM_MOUSEMOVE:
      WMMouseMove(x, y);
      msg.Result = 0;
      return;
    case WM_LBUTTONUP:
      WMLButtonUp(x);
      msg.Result = 0;
      return;
  }
  TBWindow::HandleMessage(msg);
}

void TWaveBox::WMLButtonDown(int x, int y)
{
  if (IgnoreClick) {
    IgnoreClick = false;
    return;
  }
  PressX = x;
  if (!Document || Zoomed)
    return;
  // Only the overview strip, which is never zoomed, gets here with a block:
  // a press there removes it.
  if (Document->GetMarkedBlock()->Marked) {
    Document->SetMarkedBlock(MarkedBlock{0, 0, 0});
    InvalidateRect(HWindow, nullptr, TRUE);
    UpdateWindow(HWindow);
  }
  // The inner area's edges count as inside: they are the positions before
  // the first and after the last column, where a drag may also end.
  const RECT inner = InnerRect();
  const bool inside = x >= inner.left && x <= inner.right && y >= inner.top && y <= inner.bottom;
  if (!inside || inner.right <= inner.left || SampleCount() == 0)
    return;
  Dragging = true;
  LastX = x;
  LastY = y;
  SetCapture(HWindow);
}

// The band between the press and the mouse is kept inverted by inverting
// only the strip between the last and the new position.
void TWaveBox::WMMouseMove(int x, int y)
{
  if (!Dragging)
    return;
  x = ClampX(x);
  InvertBand(LastX, x);
  LastX = x;
  LastY = y;
}

void TWaveBox::InvertBand(int fromX, int toX)
{
  const RECT inner = InnerRect();
  const RECT band = {std::min(fromX, toX), inner.top, std::max(fromX, toX), inner.bottom};
  HDC dc = GetDC(HWindow);
  InvertRect(dc, &band);
  ReleaseDC(HWindow, dc);
}

void TWaveBox::WMLButtonUp(int x)
{
  if (!Dragging)
    return;
  Dragging = false;
  ReleaseCapture();

  MarkedBlock block{0, 0, 0};
  if (x != PressX) {
    const RECT inner = InnerRect();
    block = wavescale::BlockFromDrag(PressX - inner.left, ClampX(x) - inner.left, SampleCount(),
                                     inner.right - inner.left);
  }
  if (Interactive) {
    ZoomValid = Zoomed = block.Marked != 0;
    ZoomLeft = block.Left;
    ZoomRight = block.Right;
  }
  SendMessage(Parent->HWindow, WM_WAVEBLOCK, 0, reinterpret_cast<LPARAM>(&block));
  // A wave window's view now shows the block zoomed; the overview strip
  // keeps the inverted band until its next paint.
  if (Interactive && HWindow) {
    InvalidateRect(HWindow, nullptr, TRUE);
    UpdateWindow(HWindow);
  }
}

void TWaveBox::ActivationResponse(bool active, bool iconic)
{
  TBWindow::ActivationResponse(active, iconic);
  if (!active && !FirstActivation)
    IgnoreClick = true;
  FirstActivation = false;
}
