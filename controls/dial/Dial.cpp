// The dial's window procedure: painting, mouse handling, the repeat of the
// plus and minus buttons, and the notifications to the parent.
#include <windows.h>
#include <windowsx.h>

#include "Dial.h"
#include "DialMath.h"
#include "DialState.h"
#include "Frame.h"
#include "Zeltcc.h"

namespace {

// Library bitmaps of the dial, all kDialSize square.
constexpr int kNormalBitmapId = 300;
constexpr int kPlusBitmapId = 301;
constexpr int kMinusBitmapId = 302;

// Values of a new dial.
constexpr int16_t kInitialTurnStart = -45;
constexpr int16_t kInitialTurnEnd = 225;
constexpr int16_t kInitialRangeMin = 0;
constexpr int16_t kInitialRangeMax = 100;

// A held button steps once more after this delay, then at the keyboard's
// repeat speed (taken as milliseconds).
constexpr UINT kFirstDelayMs = 1000;

constexpr COLORREF kMarkColour = RGB(128, 0, 0);
constexpr int kMarkPenWidth = 2;

void NotifyParent(HWND dial, WORD code, int16_t pos)
{
  SendMessage(GetParent(dial), WM_VSCROLL, MAKEWPARAM(code, static_cast<WORD>(pos)),
              reinterpret_cast<LPARAM>(dial));
}

int16_t ValueAtPoint(const DialState& state, int x, int y)
{
  return ValueOfAngle(state.Scale(), AngleFromPoint(x, y, state.TurnStart, state.TurnEnd));
}

// Steps the value by one towards the button's limit and tells the parent;
// false when the limit is already reached.
bool StepValue(HWND dial, DialState& state, bool up)
{
  if (up ? state.Pos >= state.RangeMax : state.Pos <= state.RangeMin)
    return false;
  state.Pos += up ? 1 : -1;
  NotifyParent(dial, up ? SB_LINEUP : SB_LINEDOWN, state.Pos);
  return true;
}

void StartFirstDelay(HWND dial, DialState& state)
{
  state.TimerState = kFirstDelayTimer;
  SetTimer(dial, kFirstDelayTimer, kFirstDelayMs, nullptr);
}

void DrawMark(HDC dc, const DialState& state)
{
  const MarkLine mark = MarkAt(AngleOfValue(state.Scale(), state.Pos));
  HPEN pen = CreatePen(PS_SOLID, kMarkPenWidth, kMarkColour);
  SelectObject(dc, pen);
  MoveToEx(dc, mark.x1, mark.y1, nullptr);
  LineTo(dc, mark.x2, mark.y2);
  SelectObject(dc, GetStockObject(BLACK_PEN));
  DeleteObject(pen);
}

void DrawPicture(HDC dc, HBITMAP picture)
{
  BITMAP info;
  if (!picture || !GetObject(picture, sizeof info, &info))
    return;
  HDC memory = CreateCompatibleDC(dc);
  HGDIOBJ old = SelectObject(memory, picture);
  BitBlt(dc, 0, 0, info.bmWidth, info.bmHeight, memory, 0, 0, SRCCOPY);
  SelectObject(memory, old);
  DeleteDC(memory);
}

LRESULT Dial_OnCreate(HWND dial)
{
  HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, sizeof(DialState));
  if (auto* state = block ? static_cast<DialState*>(GlobalLock(block)) : nullptr) {
    state->NormalBitmap = LoadBitmap(LibInstance, MAKEINTRESOURCE(kNormalBitmapId));
    state->PlusBitmap = LoadBitmap(LibInstance, MAKEINTRESOURCE(kPlusBitmapId));
    state->MinusBitmap = LoadBitmap(LibInstance, MAKEINTRESOURCE(kMinusBitmapId));
    state->TurnStart = kInitialTurnStart;
    state->TurnEnd = kInitialTurnEnd;
    state->RangeMin = kInitialRangeMin;
    state->RangeMax = kInitialRangeMax;
    GlobalUnlock(block);
    SetProp(dial, kDialProp, block);
  }
  SetWindowPos(dial, nullptr, 0, 0, kDialSize, kDialSize, SWP_NOMOVE | SWP_NOZORDER);
  return 0;
}

void Dial_OnDestroy(HWND dial)
{
  HANDLE block = RemoveProp(dial, kDialProp);
  if (!block)
    return;
  if (auto* state = static_cast<DialState*>(GlobalLock(block))) {
    DeleteObject(state->NormalBitmap);
    DeleteObject(state->PlusBitmap);
    DeleteObject(state->MinusBitmap);
    GlobalUnlock(block);
  }
  GlobalFree(block);
}

void Dial_OnPaint(HWND dial)
{
  PAINTSTRUCT paint;
  HDC dc = BeginPaint(dial, &paint);
  if (LockedDial state{dial}) {
    DrawPicture(dc, state->PlusPressed    ? state->PlusBitmap
                    : state->MinusPressed ? state->MinusBitmap
                                          : state->NormalBitmap);
    DrawMark(dc, *state);
  }
  EndPaint(dial, &paint);
}

void Dial_OnEnable(HWND dial, bool enabled)
{
  if (LockedDial state{dial})
    state->Disabled = enabled ? 0 : 1;
  InvalidateRect(dial, nullptr, TRUE);
  UpdateWindow(dial);
}

void Dial_OnLButtonDown(HWND dial, int x, int y)
{
  LockedDial state{dial};
  if (!state)
    return;
  SetCapture(dial);
  state->Captured = 1;
  switch (DialPartAt(x, y)) {
    case DialPart::PlusButton:
      state->DragMode = kDragPlus;
      state->PlusPressed = 1;
      state->MinusPressed = 0;
      StepValue(dial, *state, true);
      StartFirstDelay(dial, *state);
      RepaintDial(dial);
      break;
    case DialPart::MinusButton:
      state->DragMode = kDragMinus;
      state->PlusPressed = 0;
      state->MinusPressed = 1;
      StepValue(dial, *state, false);
      StartFirstDelay(dial, *state);
      RepaintDial(dial);
      break;
    case DialPart::Knob:
      state->DragMode = kDragKnob;
      state->Pos = ValueAtPoint(*state, x, y);
      RepaintDial(dial);
      NotifyParent(dial, SB_THUMBTRACK, state->Pos);
      break;
  }
}

// The pressed look of a held button follows the pointer in and out of it.
void FollowPointer(HWND dial, int16_t& pressed, bool over)
{
  if (over == (pressed != 0))
    return;
  pressed = over ? 1 : 0;
  RepaintDial(dial);
}

void Dial_OnMouseMove(HWND dial, int x, int y)
{
  LockedDial state{dial};
  if (!state || !state->Captured)
    return;
  switch (state->DragMode) {
    case kDragPlus:
      FollowPointer(dial, state->PlusPressed, DialPartAt(x, y) == DialPart::PlusButton);
      break;
    case kDragMinus:
      FollowPointer(dial, state->MinusPressed, DialPartAt(x, y) == DialPart::MinusButton);
      break;
    case kDragKnob:
      state->Pos = ValueAtPoint(*state, x, y);
      RepaintDial(dial);
      NotifyParent(dial, SB_THUMBTRACK, state->Pos);
      break;
  }
}

void Dial_OnTimer(HWND dial)
{
  LockedDial state{dial};
  if (!state)
    return;
  if (state->TimerState == kFirstDelayTimer) {
    UINT speed = 0;
    SystemParametersInfo(SPI_GETKEYBOARDSPEED, 0, &speed, 0);
    KillTimer(dial, kFirstDelayTimer);
    SetTimer(dial, kRepeatTimer, speed, nullptr);
    state->TimerState = kRepeatTimer;
  }
  if (state->TimerState != kRepeatTimer)
    return;
  if (state->MinusPressed && state->Pos > state->RangeMin) {
    StepValue(dial, *state, false);
    RepaintDial(dial);
  } else if (state->PlusPressed && state->Pos < state->RangeMax) {
    StepValue(dial, *state, true);
    RepaintDial(dial);
  }
}

void Dial_OnLButtonUp(HWND dial, int x, int y)
{
  LockedDial state{dial};
  if (!state)
    return;
  ReleaseCapture();
  state->PlusPressed = 0;
  state->MinusPressed = 0;
  state->Captured = 0;
  if (state->DragMode == kDragKnob) {
    state->Pos = ValueAtPoint(*state, x, y);
    RepaintDial(dial);
    NotifyParent(dial, SB_THUMBPOSITION, state->Pos);
  } else {
    NotifyParent(dial, SB_ENDSCROLL, state->Pos);
  }
  if (state->TimerState != kNoTimer) {
    KillTimer(dial, state->TimerState);
    state->TimerState = kNoTimer;
  }
  RepaintDial(dial);
}

}  // namespace

extern "C" LRESULT CALLBACK ZELTDIALWINFN(HWND dial, UINT message, WPARAM wParam, LPARAM lParam)
{
  const int x = GET_X_LPARAM(lParam);
  const int y = GET_Y_LPARAM(lParam);
  switch (message) {
    case WM_CREATE: return Dial_OnCreate(dial);
    case WM_DESTROY: Dial_OnDestroy(dial); return 0;
    case WM_PAINT: Dial_OnPaint(dial); return 0;
    case WM_ERASEBKGND: return 0;
    case WM_ENABLE: Dial_OnEnable(dial, wParam != 0); return 0;
    case WM_LBUTTONDOWN: Dial_OnLButtonDown(dial, x, y); return 0;
    case WM_MOUSEMOVE: Dial_OnMouseMove(dial, x, y); return 0;
    case WM_TIMER: Dial_OnTimer(dial); return 0;
    case WM_LBUTTONUP: Dial_OnLButtonUp(dial, x, y); return 0;
    default: return DefWindowProc(dial, message, wParam, lParam);
  }
}
