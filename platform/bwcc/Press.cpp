// Pressing and releasing a kit button with the mouse or the space bar.
#include "Press.h"

#include "Kit.h"

namespace bwcc {

namespace {

// Bit 30 of a key message's flags: the key was already down (auto-repeat).
constexpr LPARAM kKeyWasDown = 1 << 30;

// PtInRect leaves out the right and bottom edges, so with a client rect of {0,0,75,23} the point
// (75,10) counts as outside.
bool IsInside(HWND button, POINT point)
{
  RECT client;
  GetClientRect(button, &client);
  return PtInRect(&client, point) != FALSE;
}

// Sets or clears kPressed, repainting only when the look changes.
void ShowPressed(HWND button, bool pressed)
{
  // Compares the current bit with the wanted look, so repeated mouse moves inside an already
  // pushed button cause no repaint.
  const LONG_PTR state = ButtonState(button);
  if (((state & kPressed) != 0) == pressed)
    return;
  SetButtonState(button, pressed ? state | kPressed : state & ~kPressed);
  RedrawNow(button);
}

}  // namespace

// The state word is read from the window's extra bytes at kFirstStateWord, so each button keeps
// its own bits.
LONG_PTR ButtonState(HWND button)
{
  return GetWindowLongPtr(button, kFirstStateWord);
}

void SetButtonState(HWND button, LONG_PTR state)
{
  SetWindowLongPtr(button, kFirstStateWord, state);
}

void RedrawNow(HWND button)
{
  // FALSE keeps the background from being erased, and UpdateWindow paints at once instead of
  // waiting for WM_PAINT from the queue.
  InvalidateRect(button, nullptr, FALSE);
  UpdateWindow(button);
}

void Press_OnLButtonDown(HWND button)
{
  if (GetFocus() != button)
    SetFocus(button);
  // With the capture, moves and the release still reach the button after the pointer leaves it,
  // which is what lets ShowPressed follow the pointer in and out.
  SetCapture(button);
  SetButtonState(button, ButtonState(button) | kMouseDown);
  ShowPressed(button, true);
}

void Press_OnMouseMove(HWND button, POINT point)
{
  // Only a press that began here is tracked: leaving the button draws it raised, and coming back
  // draws it pushed again.
  if (ButtonState(button) & kMouseDown)
    ShowPressed(button, IsInside(button, point));
}

bool Press_OnLButtonUp(HWND button, POINT point)
{
  const LONG_PTR state = ButtonState(button);
  if (!(state & kMouseDown))
    return false;
  // A click needs the release inside the button while it is still drawn pushed.
  const bool clicked = (state & kPressed) && IsInside(button, point);
  // kMouseDown is cleared before ReleaseCapture, whose WM_CAPTURECHANGED then finds nothing left
  // to cancel.
  SetButtonState(button, state & ~kMouseDown);
  ShowPressed(button, false);
  ReleaseCapture();
  return clicked;
}

void Press_OnKeyDown(HWND button, UINT key, LPARAM flags)
{
  const LONG_PTR state = ButtonState(button);
  // Auto-repeats are ignored, and so is the space bar while the mouse holds the button.
  if (key != VK_SPACE || (flags & kKeyWasDown) || (state & kMouseDown))
    return;
  SetButtonState(button, state | kSpaceDown);
  ShowPressed(button, true);
}

bool Press_OnKeyUp(HWND button, UINT key)
{
  const LONG_PTR state = ButtonState(button);
  // A space bar released here after being pressed in another window is not a click.
  if (key != VK_SPACE || !(state & kSpaceDown))
    return false;
  SetButtonState(button, state & ~kSpaceDown);
  ShowPressed(button, false);
  return true;
}

void Press_OnKillFocus(HWND button)
{
  const LONG_PTR state = ButtonState(button);
  SetButtonState(button, state & ~kSpaceDown);
  // With the mouse down, releasing the capture cancels the press through the capture change;
  // otherwise the pushed look is cleared here.
  if (state & kMouseDown)
    ReleaseCapture();
  else
    ShowPressed(button, false);
  RedrawNow(button);
}

// Losing the capture to another window ends a mouse press without a click.
void Press_OnCaptureChanged(HWND button)
{
  const LONG_PTR state = ButtonState(button);
  if (!(state & kMouseDown))
    return;
  SetButtonState(button, state & ~kMouseDown);
  ShowPressed(button, false);
}

void Press_OnEnable(HWND button, bool enabled)
{
  if (!enabled) {
    const LONG_PTR state = ButtonState(button);
    // kPressed is cleared without a repaint because RedrawNow below repaints in either case.
    SetButtonState(button, state & ~(kSpaceDown | kPressed));
    if (state & kMouseDown)
      ReleaseCapture();
  }
  RedrawNow(button);
}

void Press_OnSetState(HWND button, bool pushed)
{
  // Changes only the look; no click follows.
  ShowPressed(button, pushed);
}

LRESULT Press_GetState(HWND button)
{
  LRESULT result = 0;
  if (ButtonState(button) & kPressed)
    result |= BST_PUSHED;
  if (GetFocus() == button)
    result |= BST_FOCUS;
  return result;
}

void Press_OnClick(HWND button)
{
  if (!IsWindowEnabled(button))
    return;
  // Both messages carry the point (0,0), which lies inside any non-empty client rect. With
  // {0,0,75,23} the release returns true and counts as a click. A zero-width button gets no click.
  SendMessage(button, WM_LBUTTONDOWN, MK_LBUTTON, 0);
  SendMessage(button, WM_LBUTTONUP, 0, 0);
}

}  // namespace bwcc
