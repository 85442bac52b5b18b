// The percent bar's window procedure: its state, painting, and the two
// messages that set its maximum and value.
#include <windows.h>

#include <cstdint>
#include <cstdio>

#include "ControlState.h"
#include "Guard.h"
#include "Painting.h"
#include "PercentBar.h"
#include "PercentBarLogic.h"
#include "Zeltcc.h"

namespace {

// Lives in a moveable, zero-initialised global memory block from WM_CREATE
// to WM_DESTROY.
struct PercentBarState {
  uint32_t Value;        // how far the program has come
  uint32_t Maximum;      // the value that fills the whole bar; 0 leaves it empty
  uint16_t FilledWidth;  // filled pixels of the bar as last drawn
};

// Window property that holds the handle of the state block.
constexpr StatePlace kPercentBarStatePlace = StatePlace::Property("Percent");

// The maximum of a new bar.
constexpr uint32_t kInitialMaximum = 100;

// The scale: a line and a label every 10 %, a short line between them.
constexpr int kLabelStep = 10;
constexpr int kShortLineLength = 5;
constexpr int kLabelGap = 4;  // pixels between the bar and the labels' tops
constexpr int kLabelHeight = -8;

class LockedBar : public LockedState<PercentBarState> {
 public:
  explicit LockedBar(HWND bar) : LockedState(bar, kPercentBarStatePlace) {}
};

BarBox BarOfWindow(HWND bar)
{
  RECT client;
  GetClientRect(bar, &client);
  return BarOf({client.left, client.top, client.right, client.bottom});
}

void Line(HDC dc, int x1, int y1, int x2, int y2)
{
  MoveToEx(dc, x1, y1, nullptr);
  LineTo(dc, x2, y2);
}

// The bar's outline and the lines of the scale, in black.
void DrawLines(HDC dc, const BarBox& bar)
{
  HGDIOBJ oldPen = SelectObject(dc, GetStockObject(BLACK_PEN));
  MoveToEx(dc, bar.left, bar.top, nullptr);
  LineTo(dc, bar.right - 1, bar.top);
  LineTo(dc, bar.right - 1, bar.bottom - 1);
  LineTo(dc, bar.left, bar.bottom - 1);
  LineTo(dc, bar.left, bar.top);
  for (int p = kLabelStep; p < 100; p += kLabelStep)
    Line(dc, ScaleX(bar, p), bar.top, ScaleX(bar, p), bar.bottom);
  for (int p = kLabelStep / 2; p < 100; p += kLabelStep)
    Line(dc, ScaleX(bar, p), bar.bottom - kShortLineLength, ScaleX(bar, p), bar.bottom);
  SelectObject(dc, oldPen);
}

// The labels 0 to 100, centred under their lines.
void DrawLabels(HDC dc, const BarBox& bar)
{
  HFONT font = CreateFont(kLabelHeight, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, ANSI_CHARSET,
                          OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                          VARIABLE_PITCH | FF_SWISS, "Arial");
  HGDIOBJ oldFont = SelectObject(dc, font);
  const UINT oldAlign = SetTextAlign(dc, TA_CENTER | TA_TOP);
  SetTextColor(dc, kBlack);
  SetBkColor(dc, kLightGrey);
  for (int p = 0; p <= 100; p += kLabelStep) {
    char text[4];
    const int length = std::snprintf(text, sizeof text, "%d", p);
    TextOut(dc, ScaleX(bar, p), bar.bottom + kLabelGap, text, length);
  }
  SetTextAlign(dc, oldAlign);
  SelectObject(dc, oldFont);
  DeleteObject(font);
}

// Dark grey along the left and top edges, white along the bottom and right.
void DrawSunkenEdge(HDC dc, const RECT& client)
{
  FillSolid(dc, client.left, client.top, client.right, client.top + 1, kDarkGrey);
  FillSolid(dc, client.left, client.top, client.left + 1, client.bottom, kDarkGrey);
  FillSolid(dc, client.left, client.bottom - 1, client.right, client.bottom, kWhite);
  FillSolid(dc, client.right - 1, client.top, client.right, client.bottom, kWhite);
}

LRESULT PercentBar_OnCreate(HWND bar)
{
  CreateState<PercentBarState>(bar, kPercentBarStatePlace,
                               [](PercentBarState& state) { state.Maximum = kInitialMaximum; });
  return 0;
}

void PercentBar_OnDestroy(HWND bar)
{
  DestroyState<PercentBarState>(bar, kPercentBarStatePlace, [](PercentBarState&) {});
}

void PercentBar_OnPaint(HWND bar)
{
  PAINTSTRUCT paint;
  HDC dc = BeginPaint(bar, &paint);
  RECT client;
  GetClientRect(bar, &client);
  const BarBox box = BarOfWindow(bar);
  const int width = BarWidth(box);
  int filled = 0;
  if (LockedBar state{bar}) {
    filled = FilledWidth(state->Value, state->Maximum, width);
    state->FilledWidth = static_cast<uint16_t>(filled);
  }
  FillSolid(dc, client.left, client.top, client.right, box.top, kLightGrey);
  FillSolid(dc, client.left, box.bottom, client.right, client.bottom, kLightGrey);
  FillSolid(dc, client.left, box.top, box.left, box.bottom, kLightGrey);
  FillSolid(dc, box.left + width, box.top, client.right, box.bottom, kLightGrey);
  FillSolid(dc, box.left, box.top, box.left + filled, box.bottom, GetSysColor(COLOR_HIGHLIGHT));
  FillSolid(dc, box.left + filled, box.top, box.left + width, box.bottom,
            GetSysColor(COLOR_WINDOW));
  DrawLines(dc, box);
  DrawLabels(dc, box);
  DrawSunkenEdge(dc, client);
  EndPaint(bar, &paint);
}

// Draws the strip between the old and the new filled width, and the lines
// over it again.
void ShowFilledWidth(HWND bar, int oldFilled, int newFilled)
{
  const BarBox box = BarOfWindow(bar);
  HDC dc = GetDC(bar);
  if (newFilled > oldFilled)
    FillSolid(dc, box.left + oldFilled, box.top, box.left + newFilled, box.bottom,
              GetSysColor(COLOR_HIGHLIGHT));
  else
    FillSolid(dc, box.left + newFilled, box.top, box.left + oldFilled, box.bottom,
              GetSysColor(COLOR_WINDOW));
  DrawLines(dc, box);
  ReleaseDC(bar, dc);
}

void PercentBar_OnSetPos(HWND bar, uint32_t value)
{
  int oldFilled = 0;
  int newFilled = 0;
  {
    LockedBar state{bar};
    if (!state)
      return;
    state->Value = value;
    oldFilled = state->FilledWidth;
    newFilled = FilledWidth(state->Value, state->Maximum, BarWidth(BarOfWindow(bar)));
    state->FilledWidth = static_cast<uint16_t>(newFilled);
  }
  if (newFilled != oldFilled)
    ShowFilledWidth(bar, oldFilled, newFilled);
}

void PercentBar_OnSetRange(HWND bar, uint32_t maximum)
{
  uint32_t value = 0;
  {
    LockedBar state{bar};
    if (!state)
      return;
    state->Maximum = maximum;
    value = ValueWithinMaximum(state->Value, maximum);
  }
  PercentBar_OnSetPos(bar, value);
}

}  // namespace

static LRESULT PercentBarProcedure(HWND bar, UINT message, WPARAM wParam, LPARAM lParam)
{
  switch (message) {
    case WM_CREATE:
      return PercentBar_OnCreate(bar);
    case WM_DESTROY:
      PercentBar_OnDestroy(bar);
      return 0;
    case WM_PAINT:
      PercentBar_OnPaint(bar);
      return 0;
    case zeltcc::PBM_SETRANGE:
      PercentBar_OnSetRange(bar, static_cast<uint32_t>(lParam));
      return 0;
    case zeltcc::PBM_SETPOS:
      PercentBar_OnSetPos(bar, static_cast<uint32_t>(lParam));
      return 0;
    default:
      return DefWindowProc(bar, message, wParam, lParam);
  }
}

// Runs the procedure through the library's guard: no exception reaches the
// caller.
extern "C" LRESULT CALLBACK ZELTPCTBARWINFN(HWND bar, UINT message, WPARAM wParam, LPARAM lParam)
{
  return GuardedWindowProc(PercentBarProcedure, bar, message, wParam, lParam);
}
