// The numeric edit: a one-line field that edits a number as text, with a
// number format, an optional range, spin arrows that step the number by one,
// and four ways of showing it (normal, formatted, LED digits, counter
// wheels). It answers the edit messages of the platform and its own NEM_
// messages below, and tells its parent through WM_COMMAND with the EN_
// notifications and its own NEN_ ones.
#pragma once

#include <windows.h>

#include <cstdint>

#include "NumberFormat.h"

inline constexpr char kNumEditClassName[] = "ZELTNumEdit";

// Window extra bytes of the class; word 0 holds the state block.
constexpr int kNumEditWindowBytes = 8;

// Style bits (the low 16 bits of the window style): NES_*.
#include "ZeltccStyles.h"

// The font message of the edit fields, which the platform's edit messages no
// longer have: as WM_SETFONT.
#ifndef EM_SETFONT
constexpr UINT EM_SETFONT = WM_USER + 19;
#endif

// The field's own messages.
constexpr UINT NEM_GETFORMAT = WM_USER + 135;      // lParam: NumEditFormat*
constexpr UINT NEM_SETFORMAT = WM_USER + 136;      // lParam: const NumEditFormat*
constexpr UINT NEM_GETVALUETEXT = WM_USER + 137;   // lParam: char* (text limit bytes at most)
constexpr UINT NEM_GETINT = WM_USER + 138;         // result: low 16 bits of the integer
constexpr UINT NEM_GETLONG = WM_USER + 139;        // result: 32-bit integer
constexpr UINT NEM_GETDWORD = WM_USER + 140;       // the same as NEM_GETLONG
constexpr UINT NEM_GETDOUBLE = WM_USER + 141;      // lParam: double*
constexpr UINT NEM_GETLONGDOUBLE = WM_USER + 142;  // lParam: 10 bytes of extended real
constexpr UINT NEM_SETINT = WM_USER + 143;         // wParam: 16-bit number
constexpr UINT NEM_SETLONG = WM_USER + 144;        // lParam: signed 32-bit number
constexpr UINT NEM_SETDWORD = WM_USER + 145;       // lParam: signed 32-bit number
constexpr UINT NEM_SETDOUBLE = WM_USER + 146;      // lParam: const double*
constexpr UINT NEM_SETLONGDOUBLE = WM_USER + 147;  // lParam: 10 bytes of extended real

// The field's own notifications, at focus loss.
constexpr WORD NEN_ABOVEMAX = 0x0502;
constexpr WORD NEN_BELOWMIN = 0x0503;

// The number format record of NEM_GETFORMAT and NEM_SETFORMAT: 26 bytes.
#pragma pack(push, 1)
struct NumEditFormat {
  uint16_t format;      // NEF_ code
  uint16_t rangeOn;     // not 0: the value is held between minimum and maximum
  uint16_t decimals;    // decimals of the fixed formats
  uint8_t minimum[10];  // 80-bit extended real
  uint8_t maximum[10];  // 80-bit extended real
};
#pragma pack(pop)
static_assert(sizeof(NumEditFormat) == 26, "the format record has 26 bytes");
