// The dial: a 57 × 57 knob with a plus button at its lower left and a minus
// button at its lower right, turned with the mouse. Programs set and read it
// through SETDIALPOS and its sister functions (Zeltcc.h).
//
// Every change goes to the parent as WM_VSCROLL with wParam =
// MAKEWPARAM(code, value) and lParam = the dial's window, the codes being
//   SB_LINEUP         the plus button raised the value by 1
//   SB_LINEDOWN       the minus button lowered the value by 1
//   SB_THUMBTRACK     the knob was pressed or dragged to the value
//   SB_THUMBPOSITION  the mouse button was released after a knob drag
//   SB_ENDSCROLL      the mouse button was released after a press on a button
// The dial has no style bits and no keyboard interface.
#pragma once

inline constexpr char kDialClassName[] = "DialClass";

// Reserved window bytes of the class; the dial keeps its state in a window
// property.
constexpr int kDialWindowBytes = 6;

// The dial's fixed width and height, whatever size its creator asks for.
constexpr int kDialSize = 57;
