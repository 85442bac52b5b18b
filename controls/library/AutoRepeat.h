// The timers of a held button that repeats: the first delay of one second on
// timer 1, then timer 2 at the keyboard's repeat speed. The control keeps a
// RepeatState in its own state and calls these from its press, WM_TIMER and
// release handlers.
//
// A held control also ends its press and stops its repeat when it loses the
// mouse without a release: on WM_CAPTURECHANGED (another window took the
// capture) and WM_CANCELMODE (the control or its window is being disabled,
// for example because a modal box opens or the parent disables it at a
// limit), then passes the message on to DefWindowProc, which lets go of the
// capture. It does so quietly, as after a release away from it. Otherwise it
// would go on repeating with nobody holding it.
#pragma once

#include <windows.h>

#include "RepeatLogic.h"

// Starts the first delay.
void StartRepeat(HWND control, RepeatState& state);

// On WM_TIMER: switches to the repeat timer when the first delay is over;
// true when the control steps now.
bool RepeatStepDue(HWND control, RepeatState& state, unsigned firstDelayTicks);

// Stops whichever timer runs: on the release, and when the mouse is lost.
void StopRepeat(HWND control, RepeatState& state);

// Ticks of the one-second first delay that the push button waits: one more
// than the keyboard delay setting (0 to 3).
unsigned KeyboardDelayTicks();
