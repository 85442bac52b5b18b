// Keys in a control that takes every key itself (the edit controls, the
// hierarchical list): Tab and Shift+Tab move the focus on to the next control
// of the parent dialog in tab order, or back to the previous one with Shift,
// and the modifier and lock keys are left to the system.
#pragma once

#include <windows.h>

// For a Tab key press: unless Ctrl or Alt is down, gives the focus to the next
// or (Shift down) the previous tab stop of the control's parent and returns
// true; false when the key is left to the control.
bool MoveFocusByTab(HWND control);

// Whether a key pressed on its own is left to the system's default
// processing: Shift, Ctrl, Alt, Esc, Print Screen, Num Lock, Caps Lock.
bool IsSystemKey(WPARAM key);
