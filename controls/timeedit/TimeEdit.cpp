// The time edit's window procedure: its creation and the time messages. The
// editing, keys, mouse, layout and painting are the part fields'
// (PartField.h).
#include <windows.h>

#include "Guard.h"
#include "PartField.h"
#include "TimeEdit.h"
#include "TimeText.h"
#include "Zeltcc.h"

namespace {

// The time text block: eight characters and a zero.
constexpr size_t kTimeTextBlock = 9;
// The widest time text, for the normal kind's width.
constexpr char kWidestTime[] = "99:99:99";

// Every time field uses the same rules, so the state is ignored.
PartRules Rules(const PartFieldState&)
{
  return TimeRules();
}

std::string Text(const PartFieldState& state)
{
  return TimeText(ValuesOf(state));
}

std::string Line(const PartFieldState& state)
{
  return TimeLine(ValuesOf(state));
}

int Width(HWND field, const PartFieldState& state, int h)
{
  const EditFieldState& f = state.field;
  // Only the normal kind measures the widest text with the field's font. The other kinds pass 0,
  // and TimeFieldWidth sizes them from the LED cell width that h gives.
  const int textWidth = f.kind == DisplayKind::Normal ? FieldTextWidth(field, f, kWidestTime) : 0;
  return TimeFieldWidth(f.kind, LedCellsFor(h).width, textWidth);
}

// The time edit has no button, so the column is always 0, and the drawing and press callbacks do
// nothing.
int NoColumn(const PartFieldState&, int)
{
  return 0;
}

void NoButton(HDC, const PartFieldState&) {}

void NoPress(HWND) {}

// The part-field code calls back through this table for rules, texts, steps and width, and
// kTimeKind is passed to every part-field call below.
const PartFieldKind kTimeKind = {Rules, Text, Line, StepTime, Width, NoColumn, NoButton, NoPress};

LRESULT TimeEdit_OnCreate(HWND edit, const CREATESTRUCT* create)
{
  const FieldStyle style = PartFieldStyle(
      create->style, {TES_COUNTERDISPLAY, TES_LEDDISPLAY, TES_BORDER, TES_NOHIDESEL, TES_READONLY});
  // A new field starts at the local clock's hour, minute and second.
  SYSTEMTIME now{};
  GetLocalTime(&now);
  CreateState<PartFieldState>(edit, kEditFieldPlace, [&](PartFieldState& state) {
    InitPartField(state, style, {now.wHour, now.wMinute, now.wSecond}, ':', kTimeTextBlock,
                  kTimeKind);
  });
  return 0;
}

void TimeEdit_OnNcDestroy(HWND edit)
{
  // FreeField releases the field's own resources before the state block itself goes.
  DestroyState<PartFieldState>(edit, kEditFieldPlace,
                               [](PartFieldState& state) { FreeField(state.field); });
}

void TimeEdit_OnGetFormat(HWND edit, TimeEditFormat* format)
{
  LockedPartField state{edit};
  // A null record is ignored; otherwise timeGiven is set to 1 along with the three current values.
  if (state && format)
    *format = {1, state->values[0], state->values[1], state->values[2]};
}

// Hours, minutes and seconds taken unchecked, as a program gives them.
void TimeEdit_Take(HWND edit, const uint16_t (&words)[3], bool textOnly)
{
  // The lock lasts only for the if statement, so the repaint below runs after it has ended.
  if (LockedPartField state{edit})
    SetPartValues(*state, {words[0], words[1], words[2]}, kTimeKind);
  else
    return;
  // TEM_SETFORMAT redraws only the text, while TEM_SETTIME invalidates the whole field and paints
  // it at once.
  if (textOnly) {
    RepaintPartText(edit);
  } else {
    InvalidateRect(edit, nullptr, FALSE);
    UpdateWindow(edit);
  }
}

}  // namespace

static LRESULT TimeEditProcedure(HWND edit, UINT message, WPARAM wParam, LPARAM lParam)
{
  switch (message) {
    case WM_CREATE:
      return TimeEdit_OnCreate(edit, reinterpret_cast<const CREATESTRUCT*>(lParam));
    case WM_NCDESTROY:
      TimeEdit_OnNcDestroy(edit);
      return 0;
    case TEM_GETFORMAT:
      TimeEdit_OnGetFormat(edit, reinterpret_cast<TimeEditFormat*>(lParam));
      return 0;
    case TEM_SETFORMAT:
      // A record with timeGiven 0 changes nothing.
      if (const auto* format = reinterpret_cast<const TimeEditFormat*>(lParam);
          format && format->timeGiven)
        TimeEdit_Take(edit, {format->hours, format->minutes, format->seconds}, true);
      return 0;
    case TEM_GETTIME:
      // The caller's array receives the three values.
      ReadPartValues(edit, reinterpret_cast<uint16_t*>(lParam));
      return 0;
    case TEM_GETHOURS:
    case TEM_GETMINUTES:
    case TEM_GETSECONDS:
      // The hours, minutes and seconds messages are numbered in a row, so their offset from
      // TEM_GETHOURS is the value index 0, 1 or 2.
      return PartFieldValue(edit, static_cast<int>(message - TEM_GETHOURS));
    case TEM_SETTIME:
      if (const auto* words = reinterpret_cast<const uint16_t*>(lParam))
        TimeEdit_Take(edit, {words[0], words[1], words[2]}, false);
      return 0;
    default:
      // Keys, mouse, focus, painting and the edit messages all go to the shared part-field
      // procedure.
      return PartFieldProc(edit, message, wParam, lParam, kTimeKind);
  }
}

// Runs the procedure through the library's guard: no exception reaches the
// caller.
extern "C" LRESULT CALLBACK ZELTTIMEEDITWINFN(HWND edit, UINT message, WPARAM wParam, LPARAM lParam)
{
  return GuardedWindowProc(TimeEditProcedure, edit, message, wParam, lParam, {EN_ERRSPACE, 0});
}
