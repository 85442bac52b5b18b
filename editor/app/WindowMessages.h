// The editor's own window messages, in the application range (WM_APP and
// up), so that none of them means anything else to a window class of the
// system's: WM_USER + 1 is DM_SETDEFID to a dialog, and the media
// controller is a dialog.
#pragma once

#include <windows.h>

// Sent by a wave view to its parent when the mouse button is released after
// a press: wParam 0, lParam the address of a MarkedBlock (Marked 0 for a
// click without movement).
constexpr UINT WM_WAVEBLOCK = WM_APP + 1;
