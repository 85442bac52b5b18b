// The X-Y button: a 29 × 29 square divided by its diagonals into four
// triangles, up, right, down and left. Pressing a triangle tells the parent
// its direction at once, and holding it repeats the direction at the
// keyboard's repeat rate; sliding into another triangle while holding tells
// the new direction. Each time the parent gets WM_COMMAND with wParam =
// MAKEWPARAM(control id, code) and lParam = the button's window, the code
// being one of the XYN_ values below. The button has no style bits and no
// keyboard interface.
#pragma once

#include <cstdint>

inline constexpr char kXYButtonClassName[] = "UDLRClass";

// Reserved window bytes of the class; the button keeps its state in a window
// property.
constexpr int kXYButtonWindowBytes = 6;

// The button's fixed width and height, whatever size its creator asks for.
constexpr int kXYButtonSize = 29;

// Notification codes.
constexpr uint16_t XYN_UP = 100;
constexpr uint16_t XYN_RIGHT = 101;
constexpr uint16_t XYN_DOWN = 102;
constexpr uint16_t XYN_LEFT = 103;
