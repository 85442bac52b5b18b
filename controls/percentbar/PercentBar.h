// The percent bar: a horizontal bar 20 pixels high with a scale of
// percentages under it, showing how far a value has come towards a maximum.
// The program sets both with the messages below; the bar has no input, no
// style bits and sends nothing.
//
// The platform's progress bar (<commctrl.h>) defines PBM_SETRANGE and
// PBM_SETPOS as macros with other numbers. The percent bar's messages
// therefore live in the namespace zeltcc and are defined here with the
// platform's macros set aside, so that including this header after
// <commctrl.h> neither changes the platform's names nor lets them change
// ours; in a unit that has both, a use of zeltcc::PBM_SETPOS after
// <commctrl.h> fails to compile instead of quietly sending the platform's
// number.
#pragma once

inline constexpr char kPercentBarClassName[] = "PercentBar";

// Reserved window bytes of the class; the bar keeps its state in a window
// property.
constexpr int kPercentBarWindowBytes = 6;

#pragma push_macro("PBM_SETRANGE")
#pragma push_macro("PBM_SETPOS")
#undef PBM_SETRANGE
#undef PBM_SETPOS

namespace zeltcc {

// Messages, numbered from WM_USER (0x0400).
// PBM_SETRANGE: lParam the new maximum (32 bits, unsigned); a value above it
// comes down to it.
constexpr unsigned PBM_SETRANGE = 0x0400 + 0;
// PBM_SETPOS: lParam the new value (32 bits, unsigned); the bar shows the
// change at once.
constexpr unsigned PBM_SETPOS = 0x0400 + 1;

}  // namespace zeltcc

#pragma pop_macro("PBM_SETPOS")
#pragma pop_macro("PBM_SETRANGE")
