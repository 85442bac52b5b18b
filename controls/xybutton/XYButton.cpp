// The X-Y button's window procedure: its pictures, the press, the slide from
// one triangle into another, the repeat of a held triangle, and the
// notifications to the parent. Handlers lock the state, work on it and let it
// go before they notify the parent.
#include <windows.h>
#include <windowsx.h>

#include <cstdint>

#include "AutoRepeat.h"
#include "ControlState.h"
#include "Guard.h"
#include "Library.h"
#include "Notify.h"
#include "Picture.h"
#include "RepeatLogic.h"
#include "XYButton.h"
#include "XYButtonLogic.h"
#include "Zeltcc.h"

namespace {

// Lives in a moveable, zero-initialised global memory block from WM_CREATE
// to WM_DESTROY.
struct XYButtonState {
  HBITMAP NormalPicture;  // no triangle pressed (305)
  HBITMAP UpPicture;      // the up triangle pressed (306)
  HBITMAP RightPicture;   // the right triangle pressed (307)
  HBITMAP DownPicture;    // the down triangle pressed (308)
  HBITMAP LeftPicture;    // the left triangle pressed (309)
  RepeatState Timer;      // the held triangle's repeat: tick count and phase (the timer's id)
  int16_t Direction;      // the triangle held now (XYDirection); XYNone when none
  int16_t ButtonHeld;     // 1 between a press and its release
};

// Window property that holds the handle of the state block.
constexpr StatePlace kXYButtonStatePlace = StatePlace::Property("UDLRProp");

// The library's bitmaps, in the order of the state's pictures: normal, then
// up, right, down and left pressed.
constexpr int kFirstPictureId = 305;

class LockedXYButton : public LockedState<XYButtonState> {
 public:
  explicit LockedXYButton(HWND button) : LockedState(button, kXYButtonStatePlace) {}
};

HBITMAP PictureFor(const XYButtonState& state)
{
  switch (state.Direction) {
    case XYUp:
      return state.UpPicture;
    case XYDown:
      return state.DownPicture;
    case XYLeft:
      return state.LeftPicture;
    case XYRight:
      return state.RightPicture;
    default:
      return state.NormalPicture;
  }
}

void Repaint(HWND button)
{
  InvalidateRect(button, nullptr, FALSE);
  UpdateWindow(button);
}

// Tells the parent a direction with none of the button's state held, since
// the parent may destroy the button meanwhile; false when it did.
bool Notify(HWND button, XYDirection direction)
{
  if (direction != XYNone)
    NotifyParent(button, static_cast<WORD>(GetDlgCtrlID(button)), NotificationOf(direction));
  return IsWindow(button) != FALSE;
}

HBITMAP LoadPicture(int offset)
{
  return LoadBitmap(LibInstance, MAKEINTRESOURCE(kFirstPictureId + offset));
}

LRESULT XYButton_OnCreate(HWND button)
{
  CreateState<XYButtonState>(button, kXYButtonStatePlace, [](XYButtonState& state) {
    state.NormalPicture = LoadPicture(0);
    state.UpPicture = LoadPicture(1);
    state.RightPicture = LoadPicture(2);
    state.DownPicture = LoadPicture(3);
    state.LeftPicture = LoadPicture(4);
  });
  SetWindowPos(button, nullptr, 0, 0, kXYButtonSize, kXYButtonSize, SWP_NOMOVE | SWP_NOZORDER);
  return 0;
}

void XYButton_OnDestroy(HWND button)
{
  DestroyState<XYButtonState>(button, kXYButtonStatePlace, [](XYButtonState& state) {
    DeleteObject(state.NormalPicture);
    DeleteObject(state.UpPicture);
    DeleteObject(state.RightPicture);
    DeleteObject(state.DownPicture);
    DeleteObject(state.LeftPicture);
  });
}

void XYButton_OnPaint(HWND button)
{
  PAINTSTRUCT paint;
  HDC dc = BeginPaint(button, &paint);
  if (LockedXYButton state{button})
    DrawPicture(dc, PictureFor(*state), 0, 0);
  EndPaint(button, &paint);
}

// The pictures are the same enabled or not; the button is drawn again.
void XYButton_OnEnable(HWND button)
{
  InvalidateRect(button, nullptr, TRUE);
  UpdateWindow(button);
}

// A press tells the triangle under the pointer at once and starts the first
// delay of its repeat.
void XYButton_OnLButtonDown(HWND button, int x, int y)
{
  XYDirection direction = XYNone;
  {
    LockedXYButton state{button};
    if (!state)
      return;
    SetCapture(button);
    state->ButtonHeld = 1;
    direction = DirectionAt(x, y);
    state->Direction = direction;
    StartRepeat(button, state->Timer);
  }
  if (Notify(button, direction))
    Repaint(button);
}

// Sliding into another triangle while held tells the new direction once;
// sliding onto a diagonal or out of the button tells nothing.
void XYButton_OnMouseMove(HWND button, int x, int y)
{
  XYDirection direction = XYNone;
  {
    LockedXYButton state{button};
    if (!state || !state->ButtonHeld)
      return;
    direction = DirectionAt(x, y);
    if (direction == state->Direction)
      return;
    state->Direction = direction;
  }
  if (Notify(button, direction))
    Repaint(button);
}

// Once the first delay is over, every tick repeats the held direction.
void XYButton_OnTimer(HWND button)
{
  XYDirection direction = XYNone;
  {
    LockedXYButton state{button};
    if (!state || !RepeatStepDue(button, state->Timer, KeyboardDelayTicks()))
      return;
    direction = static_cast<XYDirection>(state->Direction);
  }
  Notify(button, direction);
}

// The release, or the mouse lost without one: the button pops up and stops
// repeating.
void XYButton_OnRelease(HWND button)
{
  {
    LockedXYButton state{button};
    if (!state)
      return;
    state->Direction = XYNone;
    state->ButtonHeld = 0;
    StopRepeat(button, state->Timer);
  }
  Repaint(button);
}

void XYButton_OnLButtonUp(HWND button)
{
  XYButton_OnRelease(button);
  ReleaseCapture();  // after the press has ended, so losing the mouse finds nothing held
}

void XYButton_OnMouseLost(HWND button)
{
  bool held = false;
  if (LockedXYButton state{button})
    held = state->ButtonHeld != 0;
  if (held)
    XYButton_OnRelease(button);
}

}  // namespace

static LRESULT XYButtonProcedure(HWND button, UINT message, WPARAM wParam, LPARAM lParam)
{
  const int x = GET_X_LPARAM(lParam);
  const int y = GET_Y_LPARAM(lParam);
  switch (message) {
    case WM_CREATE:
      return XYButton_OnCreate(button);
    case WM_DESTROY:
      XYButton_OnDestroy(button);
      return 0;
    case WM_ENABLE:
      XYButton_OnEnable(button);
      return 0;
    case WM_PAINT:
      XYButton_OnPaint(button);
      return 0;
    case WM_ERASEBKGND:
      return 0;
    case WM_LBUTTONDOWN:
      XYButton_OnLButtonDown(button, x, y);
      return 0;
    case WM_MOUSEMOVE:
      XYButton_OnMouseMove(button, x, y);
      return 0;
    case WM_TIMER:
      XYButton_OnTimer(button);
      return 0;
    case WM_LBUTTONUP:
      XYButton_OnLButtonUp(button);
      return 0;
    case WM_CAPTURECHANGED:
    case WM_CANCELMODE:
      XYButton_OnMouseLost(button);
      return DefWindowProc(button, message, wParam, lParam);
    default:
      return DefWindowProc(button, message, wParam, lParam);
  }
}

// Runs the procedure through the library's guard: no exception reaches the
// caller.
extern "C" LRESULT CALLBACK ZELTUDLRWINFN(HWND button, UINT message, WPARAM wParam, LPARAM lParam)
{
  return GuardedWindowProc(XYButtonProcedure, button, message, wParam, lParam);
}
