// The picture push button: a button whose face is a bitmap chosen by its
// control id. A click sends WM_COMMAND to the parent with wParam =
// MAKEWPARAM(command id, BN_CLICKED) and lParam = the button's window; the
// command id is the control id unless WBM_SETCOMMANDID gave another. A repeat
// button sends the same message on every repeat tick while it is held.
//
// Besides the messages below it answers BM_GETCHECK, BM_SETCHECK,
// BM_GETSTATE, BM_SETSTATE and BM_SETSTYLE.
#pragma once

inline constexpr char kButtonClassName[] = "ZELTButton";

// Window bytes of the class: the button keeps its whole state in them.
constexpr int kButtonWindowBytes = 34;

// Style bits (the low 16 bits of the window style): WBS_*.
#include "ZeltccStyles.h"

// Messages, numbered from WM_USER (0x0400).
// WBM_SETBITMAP: wParam a bitmap the button takes over; lParam
// MAKELPARAM(ButtonPicture to replace, non-zero to repaint at once).
constexpr unsigned WBM_SETBITMAP = 0x0400 + 100;
// WBM_STOPREPEAT: stops the repeat of a held repeat button.
constexpr unsigned WBM_STOPREPEAT = 0x0400 + 101;
// WBM_SETCOMMANDID: wParam the id to send instead of the control id (0: the control id).
constexpr unsigned WBM_SETCOMMANDID = 0x0400 + 102;

// The pictures WBM_SETBITMAP replaces.
enum ButtonPicture : unsigned {
  ButtonPictureUp = 1,
  ButtonPictureDown = 2,
  ButtonPictureFocused = 3,
};
