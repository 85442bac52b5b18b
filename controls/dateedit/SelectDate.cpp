// The "Select Date" dialog (dialog 103): a year calendar, a year field, the
// previous and next year buttons, OK, Cancel and No date. It works on the
// date record its caller passes; the year buttons and the year field change
// the record's year at once, month and day come from the calendar with OK.
#include <windows.h>

#include <algorithm>

#include "Calendar.h"
#include "CalendarMath.h"
#include "DateEdit.h"
#include "DateText.h"
#include "Guard.h"
#include "NumEdit.h"
#include "Zeltcc.h"

namespace {

constexpr char kRecordProperty[] = "Date";
constexpr char kFontProperty[] = "Font";

SelectDateRecord* RecordOf(HWND dialog)
{
  return static_cast<SelectDateRecord*>(GetProp(dialog, kRecordProperty));
}

// Shows the record's date in the calendar.
void ShowDate(HWND dialog, const SelectDateRecord& record)
{
  SendDlgItemMessage(dialog, kSelectDateCalendar, CLM_SETDATE, record.year,
                     MAKELPARAM(record.month, record.day));
}

// A new year for the record: a 29 February becomes the 28th in a year
// without it, so that OK never gives a day the month lacks.
void SetYear(HWND dialog, SelectDateRecord& record, int year)
{
  record.year = static_cast<uint16_t>(year);
  if (record.month >= 1 && record.month <= 12)
    record.day = static_cast<uint16_t>(std::min<int>(record.day, MonthLength(record.month, year)));
  ShowDate(dialog, record);
}

void ShowYear(HWND dialog, int year)
{
  SendDlgItemMessage(dialog, kSelectDateYear, NEM_SETINT, static_cast<WPARAM>(year), 0);
}

BOOL SelectDate_OnInitDialog(HWND dialog, SelectDateRecord* record)
{
  SetProp(dialog, kRecordProperty, record);
  // A field without a date opens on today's date, and the year buttons step
  // from the year shown.
  if (record->month == 0 && record->day == 0 && record->year == 0) {
    SYSTEMTIME now{};
    GetLocalTime(&now);
    *record = {now.wMonth, now.wDay, now.wYear};
  }
  ShowDate(dialog, *record);
  ShowYear(dialog, record->year);
  NumEditFormat format{NEF_INTEGER, 1, 0, {}, {}};
  StoreExtended(0.0L, format.minimum);
  StoreExtended(static_cast<long double>(kLastYear), format.maximum);
  SendDlgItemMessage(dialog, kSelectDateYear, NEM_SETFORMAT, 0, reinterpret_cast<LPARAM>(&format));
  HFONT font = CreateFont(16, 0, 0, 0, FW_BOLD, 0, 0, 0, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS,
                          CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, VARIABLE_PITCH | FF_ROMAN,
                          "New Times Roman");
  SetProp(dialog, kFontProperty, font);
  SendDlgItemMessage(dialog, kSelectDateYear, WM_SETFONT, reinterpret_cast<WPARAM>(font), TRUE);
  return TRUE;
}

void SelectDate_OnOk(HWND dialog, SelectDateRecord& record)
{
  CalendarDate picked{};
  SendDlgItemMessage(dialog, kSelectDateCalendar, CLM_GETDATE, 0,
                     reinterpret_cast<LPARAM>(&picked));
  record = {picked.month, picked.day, picked.year};
  EndDialog(dialog, IDOK);
}

void SelectDate_OnCommand(HWND dialog, int id, int code)
{
  SelectDateRecord* record = RecordOf(dialog);
  if (!record)
    return;
  if (id == kSelectDateCalendar) {
    if (code == CLN_DBLCLK)
      SelectDate_OnOk(dialog, *record);
    return;
  }
  if (id == kSelectDateYear) {
    if (code == EN_CHANGE)
      SetYear(dialog, *record,
              static_cast<uint16_t>(SendDlgItemMessage(dialog, kSelectDateYear, NEM_GETINT, 0, 0)));
    return;
  }
  if (code != BN_CLICKED && code != BN_DOUBLECLICKED)
    return;
  switch (id) {
    case IDOK:
      SelectDate_OnOk(dialog, *record);
      break;
    case IDCANCEL:
      EndDialog(dialog, IDCANCEL);
      break;
    case kSelectDatePreviousYear:
      if (record->year > 0) {
        SetYear(dialog, *record, record->year - 1);
        ShowYear(dialog, record->year);
      }
      break;
    case kSelectDateNextYear:
      if (record->year < kLastYear) {
        SetYear(dialog, *record, record->year + 1);
        ShowYear(dialog, record->year);
      }
      break;
    case kSelectDateNoDate:
      *record = {0, 0, 0};
      EndDialog(dialog, kSelectDateNoDate);
      break;
    default:
      break;
  }
}

void SelectDate_OnDestroy(HWND dialog)
{
  if (HFONT font = static_cast<HFONT>(RemoveProp(dialog, kFontProperty)))
    DeleteObject(font);
  RemoveProp(dialog, kRecordProperty);
}

}  // namespace

static INT_PTR SelectDateProcedure(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam)
{
  switch (message) {
    case WM_INITDIALOG:
      return lParam ? SelectDate_OnInitDialog(dialog, reinterpret_cast<SelectDateRecord*>(lParam))
                    : FALSE;
    case WM_COMMAND:
      SelectDate_OnCommand(dialog, LOWORD(wParam), HIWORD(wParam));
      return TRUE;
    case WM_DESTROY:
      SelectDate_OnDestroy(dialog);
      return FALSE;
    default:
      return FALSE;
  }
}

// Runs the dialog procedure through the library's guard: no exception
// reaches the dialog manager.
extern "C" INT_PTR CALLBACK CALENDARPROC(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam)
{
  return Guarded([&] { return SelectDateProcedure(dialog, message, wParam, lParam); });
}
