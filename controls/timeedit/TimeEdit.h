// The time edit: the date edit's twin for a time of day, hours, minutes and
// seconds shown as 09:05:00. The user types digits into the part under the
// caret and steps a part with Up and Down.
#pragma once

#include <windows.h>

#include <cstdint>

inline constexpr char kTimeEditClassName[] = "ZELTTimeEdit";

// Window word 0 holds the state block's handle.
constexpr int kTimeEditWindowBytes = 8;

// Style bits (the low 16 bits of the window style).
constexpr DWORD TES_NORMAL = 0x0000;          // normal kind
constexpr DWORD TES_LEDDISPLAY = 0x0010;      // LED kind
constexpr DWORD TES_COUNTERDISPLAY = 0x0020;  // counter kind (wins over LED)
constexpr DWORD TES_BORDER = 0x0040;          // black frame
constexpr DWORD TES_AUTOHSCROLL = 0x0080;     // no effect: the time never scrolls
constexpr DWORD TES_NOHIDESEL = 0x0100;       // selection shown also without the focus
constexpr DWORD TES_READONLY = 0x0800;        // refuses all editing keys

// Messages.
constexpr UINT TEM_GETFORMAT = WM_USER + 135;  // lParam: TimeEditFormat to fill
constexpr UINT TEM_SETFORMAT = WM_USER + 136;  // lParam: TimeEditFormat to take
constexpr UINT TEM_GETTIME = WM_USER + 137;    // lParam: three words to fill, or 0
constexpr UINT TEM_GETHOURS = WM_USER + 138;
constexpr UINT TEM_GETMINUTES = WM_USER + 139;
constexpr UINT TEM_GETSECONDS = WM_USER + 140;
constexpr UINT TEM_SETTIME = WM_USER + 143;  // lParam: three words to take, or 0

// What TEM_GETFORMAT writes and TEM_SETFORMAT reads.
struct TimeEditFormat {
  uint16_t timeGiven;  // reading: 1; writing: 0 leaves the time alone
  uint16_t hours;
  uint16_t minutes;
  uint16_t seconds;
};
