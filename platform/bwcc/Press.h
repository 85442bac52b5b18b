// Pressing and releasing a kit button (push button, check box, radio
// button) with the mouse or the space bar, as the platform's buttons do: the
// button looks pushed while the mouse button is held over it or the space
// bar is held, and a release over it completes a click. The bits live in
// the button's state word; a class keeps its own bits from kFirstOwnBit up.
#pragma once

#include <windows.h>

namespace bwcc {

constexpr LONG_PTR kPressed = 0x1;    // drawn pushed in
constexpr LONG_PTR kMouseDown = 0x2;  // the left button went down on it; it has the capture
constexpr LONG_PTR kSpaceDown = 0x4;  // the space bar went down while it had the focus
constexpr LONG_PTR kFirstOwnBit = 0x8;

LONG_PTR ButtonState(HWND button);
void SetButtonState(HWND button, LONG_PTR state);

// Repaints at once, so a press shows while the program is busy.
void RedrawNow(HWND button);

// Handlers of the input messages. Those returning bool return whether the
// message completed a click; the class then does its action and sends
// BN_CLICKED.
void Press_OnLButtonDown(HWND button);
void Press_OnMouseMove(HWND button, POINT point);
bool Press_OnLButtonUp(HWND button, POINT point);
void Press_OnKeyDown(HWND button, UINT key, LPARAM flags);
bool Press_OnKeyUp(HWND button, UINT key);
void Press_OnKillFocus(HWND button);
void Press_OnCaptureChanged(HWND button);
void Press_OnEnable(HWND button, bool enabled);

// BM_SETSTATE, the pushed part of BM_GETSTATE, and BM_CLICK (a mouse press
// and release over the button, ignored while it is disabled).
void Press_OnSetState(HWND button, bool pushed);
LRESULT Press_GetState(HWND button);
void Press_OnClick(HWND button);

}  // namespace bwcc
