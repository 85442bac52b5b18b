// The font selector: a list of the system's font faces, each TrueType face
// marked with a small picture, and a list of point sizes, side by side. The
// program selects and reads a face and a height with the messages below and
// hears of the user's choices by WM_COMMAND, posted to the parent with
// wParam = MAKEWPARAM(command id, code) and lParam = the selector's window:
//   FSN_FACECHANGE  the user chose another face
//   FSN_SIZECHANGE  the user chose another size
// The command ids are the selector's control id unless FSM_SETFACEID or
// FSM_SETSIZEID gave others. The selector never keeps the focus itself.
//
// Its two lists are "ZELTComboBox" windows: the platform's combo box, which
// also remembers the window that had the focus before it, so that the focus
// goes back there when its list closes.
#pragma once

#include <cstdint>

inline constexpr char kFontSelectClassName[] = "FontSelect";
inline constexpr char kComboBoxClassName[] = "ZELTComboBox";

// Window bytes of the classes: the selector keeps its state in a window
// property, the combo box leaves its bytes to the platform's combo box.
constexpr int kFontSelectWindowBytes = 0;
constexpr int kComboBoxWindowBytes = 16;

// Control ids of the selector's lists.
constexpr int kFaceListId = 100;
constexpr int kSizeListId = 101;

// Font selector messages, numbered from WM_USER (0x0400).
// FSM_SELECTFACE: lParam a face name; selects the first face it begins,
// ignoring case; an unknown name changes nothing.
constexpr unsigned FSM_SELECTFACE = 0x0400 + 1;
// FSM_SELECTSIZE: wParam a font height, above 0 a cell height in pixels,
// otherwise minus a character height; selects the nearest point size.
constexpr unsigned FSM_SELECTSIZE = 0x0400 + 2;
// FSM_GETFACE: wParam the buffer's size, lParam the buffer; the selected face
// name, cut to fit, or the empty text when none is selected.
constexpr unsigned FSM_GETFACE = 0x0400 + 3;
// FSM_GETHEIGHT: returns the selected size (10 points when none) as a font
// height: minus the character height in pixels on the screen.
constexpr unsigned FSM_GETHEIGHT = 0x0400 + 4;
// FSM_SETFACEID, FSM_SETSIZEID: wParam the command id of the face or size
// notifications; 0 for the control id.
constexpr unsigned FSM_SETFACEID = 0x0400 + 5;
constexpr unsigned FSM_SETSIZEID = 0x0400 + 6;

// Notification codes.
constexpr uint16_t FSN_FACECHANGE = 1;
constexpr uint16_t FSN_SIZECHANGE = 2;

// Combo box message: returns the window that had the focus before the combo
// box took it.
constexpr unsigned CBM_GETPREVFOCUS = 0x0400 + 0;
