// The date edit's window procedure: its creation, the date messages and
// formats, its calendar button and the "Select Date" dialog it opens. The
// editing, keys, mouse, layout and painting are the part fields'
// (PartField.h).
#include <windows.h>

#include "CalendarMath.h"
#include "DateEdit.h"
#include "DateText.h"
#include "Guard.h"
#include "KitDialog.h"
#include "Library.h"
#include "PartField.h"
#include "Zeltcc.h"

namespace {

// The calendar button's picture: normal at x 0, pressed at x 13.
constexpr int kButtonGlyph = 810;
constexpr int kGlyphWidth = 13;
constexpr int kGlyphHeight = 15;
// The date text block: ten characters and a zero.
constexpr size_t kDateTextBlock = 11;
constexpr char kDefaultSeparator = '-';
// The dialog's Cancel.
constexpr INT_PTR kCancelled = IDCANCEL;
// The widest date text, for the normal kind's width.
constexpr char kWidestDate[] = "99-99-9999";

Date DateOf(const PartFieldState& state)
{
  return {state.values[0], state.values[1], state.values[2]};
}

Date Today()
{
  SYSTEMTIME now{};
  GetLocalTime(&now);
  return {now.wMonth, now.wDay, now.wYear};
}

PartRules Rules(const PartFieldState& state)
{
  return DateRules(static_cast<char>(state.separator), Today().year);
}

std::string Text(const PartFieldState& state)
{
  return DateText(DateOf(state), static_cast<char>(state.separator));
}

std::string Line(const PartFieldState& state)
{
  return DateLine(DateOf(state));
}

PartValues StepValues(const PartValues& values, int part, int step)
{
  const Date stepped = StepDate({values.first, values.second, values.third}, part, step);
  return {stepped.month, stepped.day, stepped.year};
}

int Width(HWND field, const PartFieldState& state, int h)
{
  const EditFieldState& f = state.field;
  const int textWidth = f.kind == DisplayKind::Normal ? FieldTextWidth(field, f, kWidestDate) : 0;
  return DateFieldWidth(f.kind, state.hasButton != 0, LedCellsFor(h).width, textWidth, h);
}

int ColumnWidth(const PartFieldState& state, int h)
{
  return state.hasButton ? DateButtonWidth(h) : 0;
}

void PaintButton(HDC dc, const PartFieldState& state)
{
  PaintColumnButton(dc, state.field, state.buttonGlyph, {kGlyphWidth, kGlyphHeight},
                    state.buttonPressed != 0);
}

void PressButton(HWND field);

const PartFieldKind kDateKind = {Rules, Text,        Line,        StepValues,
                                 Width, ColumnWidth, PaintButton, PressButton};

// The calendar button pressed: the "Select Date" dialog on a copy of the
// date, which the field takes unless the dialog was cancelled.
void PressButton(HWND field)
{
  SelectDateRecord record{};
  if (LockedPartField state{field}) {
    state->buttonPressed = 1;
    record = {state->values[0], state->values[1], state->values[2]};
  } else {
    return;
  }
  InvalidateRect(field, nullptr, FALSE);
  UpdateWindow(field);
  ReleaseCapture();
  SetCursor(LoadCursor(nullptr, IDC_WAIT));
  const INT_PTR result = RunKitDialog(MAKEINTRESOURCE(kSelectDateDialog), field, CALENDARPROC,
                                      reinterpret_cast<LPARAM>(&record));
  if (!IsWindow(field))
    return;
  FieldActions actions;
  if (LockedPartField state{field}) {
    state->buttonPressed = 0;
    if (result == kCancelled || result < 0) {
      actions.Repaint();
    } else {
      SetPartValues(*state, {record.month, record.day, record.year}, kDateKind);
      actions.Notify(EN_UPDATE);
      actions.Repaint();
      actions.Notify(EN_CHANGE);
    }
  }
  actions.Run(field);
}

LRESULT DateEdit_OnCreate(HWND edit, const CREATESTRUCT* create)
{
  const FieldStyle style = PartFieldStyle(
      create->style, {DES_COUNTERDISPLAY, DES_LEDDISPLAY, DES_BORDER, DES_NOHIDESEL, DES_READONLY});
  const bool button = (create->style & DES_CALENDARCONTROL) != 0;
  const Date today = Today();
  CreateState<PartFieldState>(edit, kEditFieldPlace, [&](PartFieldState& state) {
    InitPartField(state, style, {today.month, today.day, today.year}, kDefaultSeparator,
                  kDateTextBlock, kDateKind);
    state.hasButton = button;
    state.buttonGlyph = LoadBitmap(LibInstance, MAKEINTRESOURCE(kButtonGlyph));
  });
  return 0;
}

void DateEdit_OnNcDestroy(HWND edit)
{
  DestroyState<PartFieldState>(edit, kEditFieldPlace, [](PartFieldState& state) {
    FreeField(state.field);
    if (state.buttonGlyph)
      DeleteObject(state.buttonGlyph);
  });
}

void DateEdit_OnGetFormat(HWND edit, DateEditFormat* format)
{
  LockedPartField state{edit};
  if (!state || !format)
    return;
  *format = {state->formatCode, 1, state->values[2], state->values[0], state->values[1],
             state->separator};
}

void DateEdit_OnSetFormat(HWND edit, const DateEditFormat* format)
{
  if (!format)
    return;
  if (LockedPartField state{edit}) {
    state->formatCode = format->format;
    state->separator = format->separator ? format->separator : kDefaultSeparator;
    PartValues values = ValuesOf(*state);
    if (format->dateGiven) {
      const Date today = Today();
      values = format->year ? PartValues{format->month, format->day, format->year}
                            : PartValues{today.month, today.day, today.year};
    }
    SetPartValues(*state, values, kDateKind);
  } else {
    return;
  }
  RepaintPartText(edit);
}

// A field without a date gives the number of month 0, day 0 of the year 0
// as the calendar's arithmetic forms it: the day before 1 January of the
// year 0.
LRESULT DateEdit_OnGetDate(HWND edit, uint16_t* words)
{
  const PartValues date = ReadPartValues(edit, words);
  return DaysSince1900(date.first, date.second, date.third);
}

}  // namespace

static LRESULT DateEditProcedure(HWND edit, UINT message, WPARAM wParam, LPARAM lParam)
{
  switch (message) {
    case WM_CREATE:
      return DateEdit_OnCreate(edit, reinterpret_cast<const CREATESTRUCT*>(lParam));
    case WM_NCDESTROY:
      DateEdit_OnNcDestroy(edit);
      return 0;
    case DEM_GETFORMAT:
      DateEdit_OnGetFormat(edit, reinterpret_cast<DateEditFormat*>(lParam));
      return 0;
    case DEM_SETFORMAT:
      DateEdit_OnSetFormat(edit, reinterpret_cast<const DateEditFormat*>(lParam));
      return 0;
    case DEM_GETDATE:
      return DateEdit_OnGetDate(edit, reinterpret_cast<uint16_t*>(lParam));
    case DEM_GETMONTH:
    case DEM_GETDAY:
    case DEM_GETYEAR:
      return PartFieldValue(edit, static_cast<int>(message - DEM_GETMONTH));
    default:
      return PartFieldProc(edit, message, wParam, lParam, kDateKind);
  }
}

// Runs the procedure through the library's guard: no exception reaches the
// caller.
extern "C" LRESULT CALLBACK ZELTDATEEDITWINFN(HWND edit, UINT message, WPARAM wParam, LPARAM lParam)
{
  return GuardedWindowProc(DateEditProcedure, edit, message, wParam, lParam, {EN_ERRSPACE, 0});
}
