// Tab and Shift+Tab inside a control that takes every key itself (the edit
// controls): the focus moves on to the next control of the parent dialog in
// tab order, or back to the previous one with Shift.
#pragma once

#include <windows.h>

// For a Tab key press: unless Ctrl or Alt is down, gives the focus to the next
// or (Shift down) the previous tab stop of the control's parent and returns
// true; false when the key is left to the control.
bool MoveFocusByTab(HWND control);
