// The date edit: a one-line field that always holds a valid date (or none)
// as month, day and year, shown as 05-01-1993. The user types digits into
// the part under the caret, steps a part with Up and Down, or, with
// DES_CALENDARCONTROL, presses the button at its right end for the
// "Select Date" dialog.
#pragma once

#include <windows.h>

#include <cstdint>

inline constexpr char kDateEditClassName[] = "ZELTDateEdit";

// Window word 0 holds the state block's handle.
constexpr int kDateEditWindowBytes = 8;

// Style bits (the low 16 bits of the window style): DES_*.
#include "ZeltccStyles.h"

// Messages.
constexpr UINT DEM_GETFORMAT = WM_USER + 135;  // lParam: DateEditFormat to fill
constexpr UINT DEM_SETFORMAT = WM_USER + 136;  // lParam: DateEditFormat to take
// lParam: three words (month, day, year) to fill, or 0; returns the days
// from 1 January 1900.
constexpr UINT DEM_GETDATE = WM_USER + 137;
constexpr UINT DEM_GETMONTH = WM_USER + 138;
constexpr UINT DEM_GETDAY = WM_USER + 139;
constexpr UINT DEM_GETYEAR = WM_USER + 140;

// What DEM_GETFORMAT writes and DEM_SETFORMAT reads.
struct DateEditFormat {
  uint16_t format;     // stored and given back; no other effect
  uint16_t dateGiven;  // reading: 1; writing: 0 leaves the date alone
  uint16_t year;       // writing: 0 takes today's date
  uint16_t month;
  uint16_t day;
  uint16_t separator;  // writing: 0 stands for '-'
};

// The "Select Date" dialog, a resource of the library, and its items.
constexpr int kSelectDateDialog = 103;
constexpr int kSelectDateCalendar = 300;
constexpr int kSelectDateYear = 301;
constexpr int kSelectDatePreviousYear = 200;
constexpr int kSelectDateNextYear = 201;
constexpr int kSelectDateNoDate = 203;

// The date the dialog shows and gives back (the parameter of its
// WM_INITDIALOG); all three 0 for no date.
struct SelectDateRecord {
  uint16_t month;
  uint16_t day;
  uint16_t year;
};
