// The time edit: the date edit's twin for a time of day, hours, minutes and
// seconds shown as 09:05:00. The user types digits into the part under the
// caret and steps a part with Up and Down.
#pragma once

#include <windows.h>

#include <cstdint>

inline constexpr char kTimeEditClassName[] = "ZELTTimeEdit";

// Window word 0 holds the state block's handle.
constexpr int kTimeEditWindowBytes = 8;

// Style bits (the low 16 bits of the window style): TES_*.
#include "ZeltccStyles.h"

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
