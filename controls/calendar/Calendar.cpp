// The calendar's window procedure: its year and selected day in three window
// words, the painting of the twelve month boxes and the picking of a day.
// It keeps no other state: its fonts and pens live for one painting.
#include <windows.h>
#include <windowsx.h>

#include "Calendar.h"
#include "CalendarGrid.h"
#include "CalendarMath.h"
#include "Guard.h"
#include "Painting.h"
#include "Notify.h"
#include "Zeltcc.h"

namespace {

// GetWindowWord takes byte offsets, so 0, 2 and 4 are the year, month and day words of the six
// window bytes.
constexpr int kYearWord = 0;
constexpr int kMonthWord = 2;
constexpr int kDayWord = 4;

// The month names' and day letters' colours: on a display of at most 256
// colours yellow on dark blue, else sand on slate.
constexpr COLORREF kFewColoursText = RGB(0xFF, 0xFF, 0x00);
constexpr COLORREF kFewColoursBand = RGB(0x00, 0x00, 0x80);
constexpr COLORREF kBandText = RGB(220, 213, 162);
constexpr COLORREF kBand = RGB(108, 139, 162);

constexpr const char* kMonthNames[12] = {"January",   "February", "March",    "April",
                                         "May",       "June",     "July",     "August",
                                         "September", "October",  "November", "December"};
// The letters start with Sunday, so index i matches column i of CellOf, where column 0 is Sunday.
constexpr char kDayLetters[] = "SMTWTFS";

struct Selection {
  int year;
  int month;
  int day;
};

// Each word is read as unsigned 16 bits, so stored values come back from 0 to 65535 and never
// negative.
Selection SelectionOf(HWND calendar)
{
  return {static_cast<uint16_t>(GetWindowWord(calendar, kYearWord)),
          static_cast<uint16_t>(GetWindowWord(calendar, kMonthWord)),
          static_cast<uint16_t>(GetWindowWord(calendar, kDayWord))};
}

// Each value is cut to 16 bits; nothing is repainted here.
void Select(HWND calendar, const Selection& selection)
{
  SetWindowWord(calendar, kYearWord, static_cast<WORD>(selection.year));
  SetWindowWord(calendar, kMonthWord, static_cast<WORD>(selection.month));
  SetWindowWord(calendar, kDayWord, static_cast<WORD>(selection.day));
}

Selection Today()
{
  SYSTEMTIME now{};
  GetLocalTime(&now);
  return {now.wYear, now.wMonth, now.wDay};
}

CalendarGrid GridOf(HWND calendar)
{
  RECT client;
  GetClientRect(calendar, &client);
  return GridFor(client.right, client.bottom);
}

// Each caller deletes the font it gets once its drawing is done.
HFONT CalendarFont(int height, int weight)
{
  return CreateFont(height, 0, 0, 0, weight, 0, 0, 0, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS,
                    CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, VARIABLE_PITCH | FF_SWISS, "Arial");
}

// The previous pen goes back into the DC after the stroke, so no pen stays selected.
void Line(HDC dc, HPEN pen, int x1, int y1, int x2, int y2)
{
  HGDIOBJ old = SelectObject(dc, pen);
  MoveToEx(dc, x1, y1, nullptr);
  LineTo(dc, x2, y2);
  SelectObject(dc, old);
}

// Text centred in a cell, drawn opaque and clipped to it.
void CellText(HDC dc, const RECT& cell, const char* text, int length)
{
  SIZE size{};
  GetTextExtentPoint32(dc, text, length, &size);
  // The offset centres the text: a 20-pixel cell and an 8-pixel text start it 6 pixels in; a text
  // wider than the cell starts left of it and ETO_CLIPPED cuts it to the cell.
  const int x = cell.left + (cell.right - cell.left - size.cx) / 2;
  ExtTextOut(dc, x, cell.top, ETO_OPAQUE | ETO_CLIPPED, &cell, text, length, nullptr);
}

// The colours of a day: the highlight for the selected one (white on black
// where the highlight is the days' own light grey), else black on light grey.
void DayColours(HDC dc, bool selected)
{
  if (!selected) {
    SetTextColor(dc, kBlack);
    SetBkColor(dc, kLightGrey);
  } else if (GetSysColor(COLOR_HIGHLIGHT) == kLightGrey) {
    SetTextColor(dc, kWhite);
    SetBkColor(dc, kBlack);
  } else {
    SetTextColor(dc, GetSysColor(COLOR_HIGHLIGHTTEXT));
    SetBkColor(dc, GetSysColor(COLOR_HIGHLIGHT));
  }
}

void DayNumber(HDC dc, const RECT& cell, int day, bool selected)
{
  char number[8];
  const int length = wsprintf(number, "%i", day);
  DayColours(dc, selected);
  CellText(dc, cell, number, length);
}

// What one WM_PAINT shares; Calendar_OnPaint creates its fonts and pens and deletes them at the
// end.
struct Painting {
  HDC dc;
  CalendarGrid grid;
  Selection selection;
  HFONT days;   // day letters and numbers
  HFONT names;  // month names
  HPEN darkGrey;
  HPEN white;
  int nameHeight;    // text height of the month names
  int letterHeight;  // text height of the day letters and numbers
  RECT inside;       // the client area shrunk by 2
};

int TextHeight(HDC dc, HFONT font)
{
  HGDIOBJ old = SelectObject(dc, font);
  TEXTMETRIC metrics{};
  GetTextMetrics(dc, &metrics);
  SelectObject(dc, old);
  return metrics.tmHeight;
}

void BandColours(HDC dc)
{
  // Bits per pixel times planes at most 8 means at most 256 colours, which switches to yellow on
  // dark blue.
  const bool fewColours = GetDeviceCaps(dc, BITSPIXEL) * GetDeviceCaps(dc, PLANES) <= 8;
  SetTextColor(dc, fewColours ? kFewColoursText : kBandText);
  SetBkColor(dc, fewColours ? kFewColoursBand : kBand);
}

void FillArea(HDC dc, const GridArea& area)
{
  FillSolid(dc, area.left, area.top, area.right, area.bottom, kLightGrey);
}

void PaintBox(const Painting& p, int month)
{
  HDC dc = p.dc;
  const CalendarGrid& g = p.grid;
  const BoxCorner corner = BoxOf(g, month);
  const int x = corner.x;
  const int y = corner.y;
  const int right = x + g.boxWidth - 2;
  const int bottom = y + g.boxHeight - 2;
  // The right separator is drawn only when the box ends left of the inner area, so the rightmost
  // column leaves the client border alone: at width 428 the third box ends at 428, not before 426.
  if (x + g.boxWidth < p.inside.right) {
    Line(dc, p.darkGrey, x + g.boxWidth - 2, y, x + g.boxWidth - 2, y + g.boxHeight);
    Line(dc, p.white, x + g.boxWidth - 1, y, x + g.boxWidth - 1, y + g.boxHeight);
  }
  // Likewise the bottom separator is left off the bottom row of boxes.
  if (y + g.boxHeight < p.inside.bottom) {
    Line(dc, p.darkGrey, x, y + g.boxHeight - 2, x + g.boxWidth - 1, y + g.boxHeight - 2);
    Line(dc, p.white, x, y + g.boxHeight - 1, x + g.boxWidth, y + g.boxHeight - 1);
  }
  BandColours(dc);
  SelectObject(dc, p.names);
  const char* name = kMonthNames[month - 1];
  // The name band runs from the box's left to two pixels short of its right, one name line high;
  // the name starts four pixels in.
  const RECT band{x, y, right, y + p.nameHeight};
  ExtTextOut(dc, x + 4, y, ETO_OPAQUE | ETO_CLIPPED, &band, name, lstrlen(name), nullptr);
  SelectObject(dc, p.days);
  const int w = g.cellWidth;
  const int lettersTop = y + p.nameHeight;
  for (int i = 0; i < 7; ++i) {
    const RECT cell{x + i * w, lettersTop, x + (i + 1) * w, lettersTop + p.letterHeight};
    CellText(dc, cell, kDayLetters + i, 1);
  }
  // The strip right of the seventh letter is filled with the band colour still set in the DC, so
  // the band spans the box.
  FillSolid(dc, x + 7 * w, lettersTop, right, lettersTop + p.letterHeight, GetBkColor(dc));
  const int year = p.selection.year;
  const int daysTop = lettersTop + p.letterHeight;
  // The 1st's column is its weekday, so the cells before it in the first day row are blanked in
  // grey.
  const int first = CellOf(month, 1, year).column;
  const int length = MonthLength(month, year);
  FillSolid(dc, x, daysTop, x + first * w, daysTop + p.letterHeight, kLightGrey);
  for (int day = 1; day <= length; ++day) {
    const DayCell at = CellOf(month, day, year);
    const int top = daysTop + at.row * p.letterHeight;
    const RECT cell{x + at.column * w, top, x + (at.column + 1) * w, top + p.letterHeight};
    // Only the day matching the stored month and day is highlighted; month 0 matches no box.
    DayNumber(dc, cell, day, month == p.selection.month && day == p.selection.day);
  }
  // The area ends at the same right edge as the band and at the box's bottom less two pixels.
  const DaysFilling rest =
      FillingAfterLastDay(g, month, year, {x, daysTop, right, bottom}, p.letterHeight);
  FillArea(dc, rest.restOfRow);
  FillArea(dc, rest.below);
}

void Calendar_OnPaint(HWND calendar)
{
  PAINTSTRUCT paint;
  HDC dc = BeginPaint(calendar, &paint);
  RECT client;
  GetClientRect(calendar, &client);
  Painting p{};
  p.dc = dc;
  p.grid = GridFor(client.right, client.bottom);
  p.selection = SelectionOf(calendar);
  // The day rows use the measured heights below, while picking and PaintPickedCell use the fixed
  // 26 and 12.
  p.days = CalendarFont(12, FW_NORMAL);
  p.names = CalendarFont(14, FW_BOLD);
  p.darkGrey = CreatePen(PS_SOLID, 1, kDarkGrey);
  p.white = CreatePen(PS_SOLID, 1, kWhite);
  p.nameHeight = TextHeight(dc, p.names);
  p.letterHeight = TextHeight(dc, p.days);
  // Boxes are tested against this inner area, inside the two-pixel border drawn last.
  p.inside = {client.left + 2, client.top + 2, client.right - 2, client.bottom - 2};
  HGDIOBJ oldFont = SelectObject(dc, p.days);
  // A box is painted only when its top left corner lies inside the inner area.
  for (int month = 1; month <= 12; ++month) {
    const BoxCorner corner = BoxOf(p.grid, month);
    if (corner.x < p.inside.right && corner.y < p.inside.bottom)
      PaintBox(p, month);
  }
  // White on the left and top and dark grey on the right and bottom give a raised edge inside the
  // black frame.
  Line(dc, p.white, 1, client.bottom - 2, 1, 1);
  Line(dc, p.white, 1, 1, client.right - 1, 1);
  Line(dc, p.darkGrey, client.right - 2, 1, client.right - 2, client.bottom - 2);
  Line(dc, p.darkGrey, 1, client.bottom - 2, client.right - 1, client.bottom - 2);
  FrameRect(dc, &client, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
  // The original font goes back before the fonts are deleted, so no deleted object stays selected.
  SelectObject(dc, oldFont);
  DeleteObject(p.days);
  DeleteObject(p.names);
  DeleteObject(p.darkGrey);
  DeleteObject(p.white);
  EndPaint(calendar, &paint);
}

// A picked day's cell at the picking geometry, drawn at once.
void PaintPickedCell(HWND calendar, int month, int day, int year, bool selected)
{
  // The cell is placed with the fixed picking rows, not with the measured heights of a full
  // painting.
  const CalendarGrid grid = GridOf(calendar);
  const BoxCorner corner = BoxOf(grid, month);
  const DayCell at = CellOf(month, day, year);
  const int x = corner.x + at.column * grid.cellWidth;
  const int y = corner.y + kPickedRowsTop + at.row * kPickedRowHeight;
  const RECT cell{x, y, x + grid.cellWidth, y + kPickedRowHeight};
  // A window DC draws the cell at once, without invalidating, so the change shows before any
  // WM_PAINT.
  HDC dc = GetDC(calendar);
  HFONT font = CalendarFont(12, FW_NORMAL);
  HGDIOBJ old = SelectObject(dc, font);
  DayNumber(dc, cell, day, selected);
  SelectObject(dc, old);
  DeleteObject(font);
  ReleaseDC(calendar, dc);
}

void Calendar_OnLButtonDown(HWND calendar, int x, int y)
{
  SetFocus(calendar);
  Selection selection = SelectionOf(calendar);
  // The old selection is redrawn unselected only when it names a real day of its month and year.
  if (selection.month >= 1 && selection.month <= 12 && selection.day >= 1 &&
      selection.day <= MonthLength(selection.month, selection.year))
    PaintPickedCell(calendar, selection.month, selection.day, selection.year, false);
  // All three words zero is a calendar never given a date, as its extra bytes start at zero;
  // today's year is then used for the pick.
  if (selection.month == 0 && selection.day == 0 && selection.year == 0)
    selection.year = Today().year;
  const PickedDay picked = PickDay(GridOf(calendar), x, y, selection.year);
  // A point on no day keeps the stored selection and sends no notification.
  if (picked.month == 0)
    return;
  // A click never changes the year; only month and day come from the pick.
  Select(calendar, {selection.year, picked.month, picked.day});
  PaintPickedCell(calendar, picked.month, picked.day, selection.year, true);
  // The parent hears CLN_SELECT with the control id after the cell is redrawn.
  NotifyParent(calendar, static_cast<WORD>(GetDlgCtrlID(calendar)), CLN_SELECT);
}

void Calendar_OnSetDate(HWND calendar, WPARAM year, LPARAM monthAndDay)
{
  // Zero in both parameters selects today, year included; any other pair is stored as given.
  if (year == 0 && monthAndDay == 0)
    Select(calendar, Today());
  else
    Select(calendar, {static_cast<uint16_t>(year), LOWORD(monthAndDay), HIWORD(monthAndDay)});
  // The whole client is invalidated without erasing, and the painting redraws each box.
  InvalidateRect(calendar, nullptr, FALSE);
}

// With no day selected the record holds month 0, day 0 and the year, and
// the day number and weekday are those of the day before 1 January of that
// year.
LRESULT Calendar_OnGetDate(HWND calendar, CalendarDate* date)
{
  const Selection selection = SelectionOf(calendar);
  // The day number comes from whatever the words hold, whether a day is selected or not.
  const CalendarDay day = DayOf(selection.month, selection.day, selection.year);
  if (date) {
    date->month = static_cast<uint16_t>(selection.month);
    date->day = static_cast<uint16_t>(selection.day);
    date->year = static_cast<uint16_t>(selection.year);
    date->weekday = static_cast<uint16_t>(day.weekday);
    date->leap = IsLeapYear(selection.year) ? 1 : 0;
  }
  // The number is returned even when the date pointer is null.
  return day.number;
}

}  // namespace

static LRESULT CalendarProcedure(HWND calendar, UINT message, WPARAM wParam, LPARAM lParam)
{
  switch (message) {
    case WM_CREATE:
      // Creation forces the size to 428 by 402 whatever the creator asked, keeping place and Z
      // order.
      SetWindowPos(calendar, nullptr, 0, 0, kCalendarWidth, kCalendarHeight,
                   SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
      return 0;
    case WM_PAINT:
      Calendar_OnPaint(calendar);
      return 0;
    // Erasing is skipped because the painting draws its cells opaque; destruction needs nothing
    // since no object outlives a painting.
    case WM_ERASEBKGND:
    case WM_DESTROY:
      return 0;
    case WM_LBUTTONDOWN:
      Calendar_OnLButtonDown(calendar, GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam));
      return 0;
    case WM_LBUTTONDBLCLK:
      // A double click only notifies; the WM_LBUTTONDOWN before it already picked the day.
      NotifyParent(calendar, static_cast<WORD>(GetDlgCtrlID(calendar)), CLN_DBLCLK);
      return 0;
    case CLM_SETDATE:
      Calendar_OnSetDate(calendar, wParam, lParam);
      return 0;
    case CLM_GETDATE:
      // lParam is a CalendarDate pointer or null; the day number is returned either way.
      return Calendar_OnGetDate(calendar, reinterpret_cast<CalendarDate*>(lParam));
    default:
      return DefWindowProc(calendar, message, wParam, lParam);
  }
}

// Runs the procedure through the library's guard: no exception reaches the
// caller.
extern "C" LRESULT CALLBACK ZELTCALENDARWINFN(HWND calendar, UINT message, WPARAM wParam,
                                              LPARAM lParam)
{
  return GuardedWindowProc(CalendarProcedure, calendar, message, wParam, lParam);
}
