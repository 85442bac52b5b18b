// The dial's window procedure: painting, mouse handling, the repeat of the
// plus and minus buttons, and the notifications to the parent. Handlers lock
// the state, work on it and let it go before they notify the parent.
#include <windows.h>
#include <windowsx.h>

#include <optional>

#include "AutoRepeat.h"
#include "Dial.h"
#include "DialMath.h"
#include "DialState.h"
#include "Guard.h"
#include "Library.h"
#include "Picture.h"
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

// A held button steps once more at the first tick of the first-delay timer,
// then at every tick of the repeat timer.
constexpr unsigned kFirstDelayTicks = 1;

constexpr COLORREF kMarkColour = RGB(128, 0, 0);
constexpr int kMarkPenWidth = 2;

// A notification the dial owes its parent: made while the state is locked,
// sent once it is let go.
struct Scroll {
  WORD code;
  int16_t pos;
};

// Sends the notification with none of the dial's state held, since the
// parent may destroy the dial while it handles it; false when it did.
bool SendScroll(HWND dial, Scroll scroll)
{
  SendMessage(GetParent(dial), WM_VSCROLL, MAKEWPARAM(scroll.code, static_cast<WORD>(scroll.pos)),
              reinterpret_cast<LPARAM>(dial));
  return IsWindow(dial) != FALSE;
}

int16_t ValueAtPoint(const DialState& state, int x, int y)
{
  return ValueOfAngle(state.Scale(), AngleFromPoint(x, y, state.TurnStart, state.TurnEnd));
}

// Steps the value by one towards the button's limit; the notification of the
// step, or none when the limit is already reached.
std::optional<Scroll> StepValue(DialState& state, bool up)
{
  if (up ? state.Pos >= state.RangeMax : state.Pos <= state.RangeMin)
    return std::nullopt;
  state.Pos += up ? 1 : -1;
  return Scroll{static_cast<WORD>(up ? SB_LINEUP : SB_LINEDOWN), state.Pos};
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

LRESULT Dial_OnCreate(HWND dial)
{
  CreateState<DialState>(dial, kDialStatePlace, [](DialState& state) {
    state.NormalBitmap = LoadBitmap(LibInstance, MAKEINTRESOURCE(kNormalBitmapId));
    state.PlusBitmap = LoadBitmap(LibInstance, MAKEINTRESOURCE(kPlusBitmapId));
    state.MinusBitmap = LoadBitmap(LibInstance, MAKEINTRESOURCE(kMinusBitmapId));
    state.TurnStart = kInitialTurnStart;
    state.TurnEnd = kInitialTurnEnd;
    state.RangeMin = kInitialRangeMin;
    state.RangeMax = kInitialRangeMax;
  });
  SetWindowPos(dial, nullptr, 0, 0, kDialSize, kDialSize, SWP_NOMOVE | SWP_NOZORDER);
  return 0;
}

void Dial_OnDestroy(HWND dial)
{
  DestroyState<DialState>(dial, kDialStatePlace, [](DialState& state) {
    DeleteObject(state.NormalBitmap);
    DeleteObject(state.PlusBitmap);
    DeleteObject(state.MinusBitmap);
  });
}

void Dial_OnPaint(HWND dial)
{
  PAINTSTRUCT paint;
  HDC dc = BeginPaint(dial, &paint);
  if (LockedDial state{dial}) {
    DrawPicture(dc,
                state->PlusPressed    ? state->PlusBitmap
                : state->MinusPressed ? state->MinusBitmap
                                      : state->NormalBitmap,
                0, 0);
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

// A press on a button steps at once and starts the first delay; a press on
// the knob turns it to the point.
void Dial_OnLButtonDown(HWND dial, int x, int y)
{
  std::optional<Scroll> scroll;
  bool onKnob = false;
  {
    LockedDial state{dial};
    if (!state)
      return;
    SetCapture(dial);
    state->Captured = 1;
    const DialPart part = DialPartAt(x, y);
    onKnob = part == DialPart::Knob;
    if (onKnob) {
      state->DragMode = kDragKnob;
      state->Pos = ValueAtPoint(*state, x, y);
      scroll = Scroll{SB_THUMBTRACK, state->Pos};
    } else {
      const bool plus = part == DialPart::PlusButton;
      state->DragMode = plus ? kDragPlus : kDragMinus;
      state->PlusPressed = plus ? 1 : 0;
      state->MinusPressed = plus ? 0 : 1;
      scroll = StepValue(*state, plus);
      StartRepeat(dial, state->Timer);
    }
  }
  // The knob shows its new value before the parent hears of it; a button
  // shows itself pressed after.
  if (onKnob)
    RepaintDial(dial);
  if (scroll && !SendScroll(dial, *scroll))
    return;
  if (!onKnob)
    RepaintDial(dial);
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
  int16_t pos = 0;
  {
    LockedDial state{dial};
    if (!state || !state->Captured)
      return;
    switch (state->DragMode) {
      case kDragPlus:
        FollowPointer(dial, state->PlusPressed, DialPartAt(x, y) == DialPart::PlusButton);
        return;
      case kDragMinus:
        FollowPointer(dial, state->MinusPressed, DialPartAt(x, y) == DialPart::MinusButton);
        return;
      case kDragKnob:
        state->Pos = ValueAtPoint(*state, x, y);
        pos = state->Pos;
        break;
      default:
        return;
    }
  }
  RepaintDial(dial);
  SendScroll(dial, {SB_THUMBTRACK, pos});
}

void Dial_OnTimer(HWND dial)
{
  std::optional<Scroll> scroll;
  {
    LockedDial state{dial};
    if (!state || !RepeatStepDue(dial, state->Timer, kFirstDelayTicks))
      return;
    if (state->MinusPressed)
      scroll = StepValue(*state, false);
    else if (state->PlusPressed)
      scroll = StepValue(*state, true);
  }
  if (scroll && SendScroll(dial, *scroll))
    RepaintDial(dial);
}

void Dial_OnLButtonUp(HWND dial, int x, int y)
{
  Scroll scroll;
  {
    LockedDial state{dial};
    if (!state)
      return;
    state->PlusPressed = 0;
    state->MinusPressed = 0;
    state->Captured = 0;
    StopRepeat(dial, state->Timer);
    ReleaseCapture();  // after the press has ended, so losing the mouse finds nothing held
    if (state->DragMode == kDragKnob) {
      state->Pos = ValueAtPoint(*state, x, y);
      scroll = {SB_THUMBPOSITION, state->Pos};
    } else {
      scroll = {SB_ENDSCROLL, state->Pos};
    }
  }
  if (scroll.code == SB_THUMBPOSITION)
    RepaintDial(dial);
  if (SendScroll(dial, scroll))
    RepaintDial(dial);
}

// The dial lost the mouse without a release: a held button pops up and stops
// repeating, a knob drag ends; the parent hears nothing.
void Dial_OnMouseLost(HWND dial)
{
  {
    LockedDial state{dial};
    if (!state || !state->Captured)
      return;
    state->PlusPressed = 0;
    state->MinusPressed = 0;
    state->Captured = 0;
    StopRepeat(dial, state->Timer);
  }
  RepaintDial(dial);
}

}  // namespace

static LRESULT DialProcedure(HWND dial, UINT message, WPARAM wParam, LPARAM lParam)
{
  const int x = GET_X_LPARAM(lParam);
  const int y = GET_Y_LPARAM(lParam);
  switch (message) {
    case WM_CREATE:
      return Dial_OnCreate(dial);
    case WM_DESTROY:
      Dial_OnDestroy(dial);
      return 0;
    case WM_PAINT:
      Dial_OnPaint(dial);
      return 0;
    case WM_ERASEBKGND:
      return 0;
    case WM_ENABLE:
      Dial_OnEnable(dial, wParam != 0);
      return 0;
    case WM_LBUTTONDOWN:
      Dial_OnLButtonDown(dial, x, y);
      return 0;
    case WM_MOUSEMOVE:
      Dial_OnMouseMove(dial, x, y);
      return 0;
    case WM_TIMER:
      Dial_OnTimer(dial);
      return 0;
    case WM_LBUTTONUP:
      Dial_OnLButtonUp(dial, x, y);
      return 0;
    case WM_CAPTURECHANGED:
    case WM_CANCELMODE:
      Dial_OnMouseLost(dial);
      return DefWindowProc(dial, message, wParam, lParam);
    default:
      return DefWindowProc(dial, message, wParam, lParam);
  }
}

// Runs the procedure through the library's guard: no exception reaches the
// caller.
extern "C" LRESULT CALLBACK ZELTDIALWINFN(HWND dial, UINT message, WPARAM wParam, LPARAM lParam)
{
  return GuardedWindowProc(DialProcedure, dial, message, wParam, lParam);
}
