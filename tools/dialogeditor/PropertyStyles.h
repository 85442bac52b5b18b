// What the properties dialogs show of a style word: each box stands for a
// group of bits (`mask`) and the value they have while it is checked, so a
// box can stand for a single bit, for both bits of WS_CAPTION, or for one
// button type among BS_PUSHBUTTON and BS_DEFPUSHBUTTON.
#pragma once

#include <cstdint>
#include <optional>

#include "DialogModel.h"

struct StyleBit {
  uint32_t mask;
  uint32_t value;
};

bool HasStyleBit(uint32_t style, StyleBit bit);
// `style` with the bits set to `value` when `on`, cleared otherwise.
uint32_t WithStyleBit(uint32_t style, StyleBit bit, bool on);

// The window style boxes of every control and dialog.
constexpr StyleBit kVisibleBit{0x10000000, 0x10000000};   // WS_VISIBLE
constexpr StyleBit kDisabledBit{0x08000000, 0x08000000};  // WS_DISABLED
constexpr StyleBit kGroupBit{0x00020000, 0x00020000};     // WS_GROUP
constexpr StyleBit kTabStopBit{0x00010000, 0x00010000};   // WS_TABSTOP
constexpr StyleBit kBorderBit{0x00800000, 0x00800000};    // WS_BORDER
// A dialog's own.
constexpr StyleBit kPopupBit{0xC0000000, 0x80000000};        // WS_POPUP
constexpr StyleBit kChildBit{0xC0000000, 0x40000000};        // WS_CHILD
constexpr StyleBit kCaptionBit{0x00C00000, 0x00C00000};      // WS_CAPTION
constexpr StyleBit kSystemMenuBit{0x00080000, 0x00080000};   // WS_SYSMENU
constexpr StyleBit kModalFrameBit{0x00000080, 0x00000080};   // DS_MODALFRAME
constexpr StyleBit kThickFrameBit{0x00040000, 0x00040000};   // WS_THICKFRAME
constexpr StyleBit kMinimizeBoxBit{0x00020000, 0x00020000};  // WS_MINIMIZEBOX
constexpr StyleBit kMaximizeBoxBit{0x00010000, 0x00010000};  // WS_MAXIMIZEBOX
// DS_SETFONT: the dialog's template carries its font.
constexpr StyleBit kSetFontBit{0x00000040, 0x00000040};

// A box for one style bit of the control's own class: a push button's
// Default, an edit field's Multiline, ...
struct OwnStyleBit {
  const char* label;
  StyleBit bit;
};

// The box the control's class has, or nullopt (a group box, an icon, a
// control of another class).
std::optional<OwnStyleBit> OwnStyleOf(const DialogControl& control);

// The statement that writes a control of `kind` with `style`: PUSHBUTTON
// and DEFPUSHBUTTON follow the Default bit, every other kind stays.
ControlKind KindForStyle(ControlKind kind, uint32_t style);

// Whether the properties the dialogs edit are the same.
bool SameControlProperties(const DialogControl& a, const DialogControl& b);
bool SameDialogProperties(const DialogResource& a, const DialogResource& b);
