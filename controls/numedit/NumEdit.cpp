// The numeric edit's window procedure: its state, the number messages, focus
// with the range check, the number keys, the arrows with their repeat, and
// the display forms it paints without the focus. The text editing, layout,
// painting and clipboard are the edit fields' (EditField.h). Handlers lock
// the state, work on it, let it go and then carry out what is left to do
// (notifications, repaints, the caret).
#include <windows.h>
#include <windowsx.h>

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <string>

#include "AutoRepeat.h"
#include "ControlState.h"
#include "EditField.h"
#include "Guard.h"
#include "NumEdit.h"
#include "NumberFormat.h"
#include "RepeatLogic.h"
#include "Zeltcc.h"

namespace {

// Lives in a moveable, zero-initialised global memory block from WM_CREATE
// to WM_NCDESTROY; its handle is in window word 0.
struct NumEditState {
  EditFieldState field;  // text, caret, selection, layout and pictures
  uint16_t format;       // NEF_ code; 0 at creation
  // Set only from a format record, as 0 or 1. Every reader tests it against zero before passing it
  // to ClampToRange.
  int16_t rangeOn;       // the value is held between minimum and maximum
  uint16_t decimals;     // decimals of the fixed formats
  // Exchanged with format records as 10-byte extended numbers, through StoreExtended and
  // LoadExtended.
  long double minimum;   // of the range
  long double maximum;   // of the range
  // StartRepeat runs on each button press, StopRepeat on each release, and the timer asks
  // RepeatStepDue whether a step is owed.
  RepeatState repeat;    // the arrows' repeat: phase 1 first delay, 2 repeating
};
// The build fails if another member is moved ahead of the field.
static_assert(offsetof(NumEditState, field) == 0, "an edit field's state comes first");

class LockedNumEdit : public LockedState<NumEditState> {
 public:
  // Every handler tests the lock before use. Where it holds no state, the handler does nothing or
  // returns 0.
  explicit LockedNumEdit(HWND edit) : LockedState(edit, kEditFieldPlace) {}
};

// The arrows' first delay is one tick of its one-second timer, whatever the
// keyboard delay.
constexpr unsigned kFirstDelayTicks = 1;

// Virtual keys of the main keyboard's minus and period.
constexpr WPARAM kMinusKey = 0xBD;
constexpr WPARAM kPeriodKey = 0xBE;

// Maps the creation style bits to the field's settings. For the kind, counter beats LED, and LED
// beats formatted: 0x0030 (LED and counter) gives Counter. For alignment, centre beats right, so
// 0x0003 is centred and no alignment bit means left.
FieldStyle StyleOf(DWORD style)
{
  FieldStyle field{};
  if (style & NES_COUNTERDISPLAY)
    field.kind = DisplayKind::Counter;
  else if (style & NES_LEDDISPLAY)
    field.kind = DisplayKind::Led;
  else if (style & NES_FORMATTED)
    field.kind = DisplayKind::Formatted;
  else
    field.kind = DisplayKind::Normal;
  if (style & NES_CENTER)
    field.alignment = Alignment::Centre;
  else if (style & NES_RIGHT)
    field.alignment = Alignment::Right;
  else
    field.alignment = Alignment::Left;
  // The remaining five bits are independent flags, each copied as 0 or 1.
  field.arrows = (style & NES_ARROWCONTROLS) != 0;
  field.border = (style & NES_BORDER) != 0;
  field.autoScroll = (style & NES_AUTOHSCROLL) != 0;
  field.keepSelection = (style & NES_NOHIDESEL) != 0;
  field.readOnly = (style & NES_READONLY) != 0;
  return field;
}

// Decides the LED form in DisplayForm and EditForm, and makes TypeNumberKey refuse any point.
bool IsLed(const NumEditState& state)
{
  return state.field.kind == DisplayKind::Led;
}

// The number of the text, held within the range when it is on.
Clamped ValueOf(const NumEditState& state)
{
  // The text stays locked only while it is parsed.
  LockedText text(state.field);
  return ClampToRange(ParseNumber(text.Text()), state.rangeOn != 0, state.minimum, state.maximum);
}

long double Within(const NumEditState& state, long double value)
{
  // Only the held value is kept; the above and below flags are dropped, so setters send no NEN_
  // notification.
  return ClampToRange(value, state.rangeOn != 0, state.minimum, state.maximum).value;
}

// The text a setter writes: cut at the limit with EN_ERRSPACE and −2.
LRESULT SetNumberText(HWND edit, const std::string& text)
{
  // The notification and repaint are queued while the state is locked and carried out by Run once
  // the lock is gone. The parent's EN_ERRSPACE handler therefore runs with the state released.
  FieldActions actions;
  int result = 0;
  if (LockedNumEdit state{edit}) {
    result = SetFieldText(state->field, text.c_str());
    if (result == kEditCut)
      actions.Notify(EN_ERRSPACE);
    actions.Repaint();
  }
  actions.Run(edit);
  return result;
}

// Steps the number by one as the arrows and Up and Down do.
void Step(HWND edit, int step, bool textOnly)
{
  FieldActions actions;
  if (LockedNumEdit state{edit}) {
    EditFieldState& field = state->field;
    // Parsed in its own block so that the text lock ends before SetFieldText writes the new text.
    long double value = 0.0L;
    {
      LockedText text(field);
      value = ParseNumber(text.Text());
    }
    value = Stepped(value, step, state->rangeOn != 0, state->minimum, state->maximum);
    // The stepped value is written in the general form, not the edit form of the chosen format;
    // that form comes when the focus leaves.
    const int result = SetFieldText(field, PrintGeneral(value).c_str());
    // After a step the selection is empty and the caret and view go back to the first character,
    // whatever was selected before.
    field.cursor.selStart = field.cursor.selEnd = field.cursor.firstVisible = 0;
    field.modified = 1;
    if (result == kEditCut)
      actions.Notify(EN_ERRSPACE);
    // EN_UPDATE is queued before the repaint and EN_CHANGE after it, so the parent hears of the
    // update first.
    actions.Notify(EN_UPDATE);
    // Keys and the timer pass true. A click on the arrows passes false, so the whole control is
    // repainted with the arrow shown pressed.
    if (textOnly)
      actions.RepaintText();
    else
      actions.Repaint();
    actions.Notify(EN_CHANGE);
    actions.PlaceCaret();
  }
  actions.Run(edit);
}

LRESULT NumEdit_OnCreate(HWND edit, const CREATESTRUCT* create)
{
  // Only the style bits and the window text are read. The rest of the block stays zero, so format,
  // range and decimals all start at 0.
  const FieldStyle style = StyleOf(create->style);
  const char* text = create->lpszName;
  CreateState<NumEditState>(edit, kEditFieldPlace,
                            [&](NumEditState& state) { InitField(state.field, style, text); });
  return 0;
}

void NumEdit_OnNcDestroy(HWND edit)
{
  // The field's own resources are freed before the state block itself.
  DestroyState<NumEditState>(edit, kEditFieldPlace,
                             [](NumEditState& state) { FreeField(state.field); });
}

void NumEdit_OnPaint(HWND edit)
{
  PAINTSTRUCT paint;
  HDC dc = BeginPaint(edit, &paint);
  // The parent's brush is fetched before the state is locked.
  HBRUSH brush = ParentBrush(edit, dc);
  if (LockedNumEdit state{edit}) {
    const EditFieldState& field = state->field;
    std::string shown;
    {
      LockedText text(field);
      shown = text.Text();
    }
    // Only the painted copy changes. With the focus, or in the normal kind, the stored text is
    // shown as typed; otherwise the display form of the format is painted while the text itself
    // stays as it is.
    if (!field.hasFocus && field.kind != DisplayKind::Normal)
      shown = DisplayForm(state->format, shown, state->decimals, IsLed(*state));
    PaintField(edit, dc, field, shown.c_str(), brush);
  }
  EndPaint(edit, &paint);
}

void NumEdit_OnSetFocus(HWND edit)
{
  FieldActions actions;
  if (LockedNumEdit state{edit}) {
    EditFieldState& field = state->field;
    field.hasFocus = 1;
    // Cleared before CreateFieldCaret, so the new caret starts hidden until PlaceCaret shows it.
    field.caretShown = 0;
    CreateFieldCaret(edit, field);
    LockedText text(field);
    // Gaining the focus selects the whole text, so typing replaces the number.
    SelectAll(text.Edit(), field.cursor);
    actions.PlaceCaret();
    actions.Repaint();
    actions.Notify(EN_SETFOCUS);
  }
  actions.Run(edit);
}

// The focus leaves: the parent hears of it first and may correct the text
// meanwhile; then the text is read, the parent hears of a value that the
// range replaced, and the text is written in the edit form of its format.
// A field that the parent destroyed, or gave the focus back to, is left
// alone.
void NumEdit_OnKillFocus(HWND edit)
{
  // The flag is cleared first, so the later checks can tell whether the parent gave the focus back
  // during its notifications.
  if (LockedNumEdit state{edit})
    state->field.hasFocus = 0;
  else
    return;
  FieldActions told;
  // Sent with no lock held, so the parent may read or rewrite the text before the range check
  // below.
  told.Notify(EN_KILLFOCUS);
  told.Run(edit);
  Clamped value{};
  FieldActions range;
  // Locked anew after the parent ran. A missing state means the window was destroyed; a set
  // hasFocus means the focus came back; in either case nothing more is done.
  if (LockedNumEdit state{edit}; state && !state->field.hasFocus) {
    value = ValueOf(*state);
    if (value.aboveMax)
      range.Notify(NEN_ABOVEMAX);
    if (value.belowMin)
      range.Notify(NEN_BELOWMIN);
  } else {
    return;
  }
  // The range notices also go out unlocked, so the third step checks the state and the focus once
  // more.
  range.Run(edit);
  FieldActions actions;
  if (LockedNumEdit state{edit}; state && !state->field.hasFocus) {
    EditFieldState& field = state->field;
    std::string current;
    {
      LockedText text(field);
      current = text.Text();
    }
    // The clamped value is written back in the format's edit form; the current text is passed in
    // as well.
    const std::string form =
        EditForm(state->format, value.value, state->decimals, IsLed(*state), current);
    if (SetFieldText(field, form.c_str()) == kEditCut)
      actions.Notify(EN_ERRSPACE);
    // The caret belongs to the window that has the focus, so it is destroyed here and caretShown
    // is cleared to match.
    DestroyCaret();
    field.caretShown = 0;
    actions.Repaint();
  }
  actions.Run(edit);
}

void NumEdit_OnEnable(HWND edit, bool enabled)
{
  FieldActions actions;
  if (LockedNumEdit state{edit}) {
    state->field.disabled = enabled ? 0 : 1;
    // An enable change repaints with erasing.
    actions.RepaintErase();
  }
  actions.Run(edit);
}

LRESULT NumEdit_OnSetText(HWND edit, const char* text)
{
  FieldActions actions;
  int result = 0;
  if (LockedNumEdit state{edit}) {
    // A null text is taken as empty. A cut is returned to the caller, but no EN_ERRSPACE is queued
    // here, unlike SetNumberText.
    result = SetFieldText(state->field, text ? text : "");
    actions.Repaint();
  }
  actions.Run(edit);
  return result;
}

LRESULT NumEdit_OnGetText(HWND edit, WPARAM size, char* buffer)
{
  LockedNumEdit state{edit};
  // wParam is the buffer size and lParam the buffer, as with WM_GETTEXT. Without state the answer
  // is 0.
  return state ? GetFieldText(state->field, buffer, size) : 0;
}

// wParam, the platform's line number, is not read, since the field holds one line.
LRESULT NumEdit_OnGetLine(HWND edit, char* buffer)
{
  LockedNumEdit state{edit};
  if (!state || !buffer)
    return 0;
  LockedText text(state->field);
  return static_cast<LRESULT>(CopyLine(text.Text(), text.Edit().Length(), buffer));
}

// Also answers EM_LINELENGTH.
LRESULT NumEdit_OnGetTextLength(HWND edit)
{
  LockedNumEdit state{edit};
  return state ? static_cast<LRESULT>(FieldTextLength(state->field)) : 0;
}

void NumEdit_OnSetFont(HWND edit, HFONT font)
{
  if (LockedNumEdit state{edit})
    SetFieldFont(edit, state->field, font);
  // Invalidated even when no state was found. FALSE keeps the background, which WM_ERASEBKGND
  // never erases anyway.
  InvalidateRect(edit, nullptr, FALSE);
}

LRESULT NumEdit_OnGetFont(HWND edit)
{
  LockedNumEdit state{edit};
  return state ? reinterpret_cast<LRESULT>(state->field.font) : 0;
}

void NumEdit_OnSize(HWND edit, int width, int height)
{
  if (LockedNumEdit state{edit})
    SizeField(edit, state->field, width, height);
}

// The two ends come as the platform's edit messages pass them: one in
// wParam, the other in lParam, each taken as a 16-bit number (so −1 is
// 0xFFFF).
LRESULT NumEdit_OnSetSel(HWND edit, WPARAM one, LPARAM other)
{
  FieldActions actions;
  if (LockedNumEdit state{edit}) {
    LockedText text(state->field);
    SetSelection(text.Edit(), state->field.cursor, static_cast<uint16_t>(one),
                 static_cast<uint16_t>(other));
    actions.PlaceCaret();
    actions.Repaint();
  }
  actions.Run(edit);
  // Returns 1 even when no state was found.
  return 1;
}

LRESULT NumEdit_OnGetSel(HWND edit)
{
  LockedNumEdit state{edit};
  if (!state)
    return 0;
  // selStart goes in the low word and selEnd in the high word.
  return MAKELRESULT(state->field.cursor.selStart, state->field.cursor.selEnd);
}

void NumEdit_OnGetRect(HWND edit, RECT* rect)
{
  LockedNumEdit state{edit};
  if (!state || !rect)
    return;
  // Gives the text area's box, not the window's client rectangle.
  const EditBox& area = state->field.boxes.textArea;
  *rect = {area.left, area.top, area.right, area.bottom};
}

// What follows text put in by a program or from the clipboard: EN_ERRSPACE
// when the limit cut it, the repaint and the caret.
void Inserted(int result, FieldActions& actions)
{
  if (result == kEditCut)
    actions.Notify(EN_ERRSPACE);
  actions.Repaint();
  actions.PlaceCaret();
}

// A null text is taken as empty. Unlike typing, this leaves the modified flag as it was.
LRESULT NumEdit_OnReplaceSel(HWND edit, const char* text)
{
  FieldActions actions;
  int result = 0;
  if (LockedNumEdit state{edit}) {
    LockedText locked(state->field);
    result = ReplaceSelection(locked.Edit(), state->field.cursor, text ? text : "");
    Inserted(result, actions);
  }
  actions.Run(edit);
  return result;
}

LRESULT NumEdit_OnPaste(HWND edit)
{
  FieldActions actions;
  int result = 0;
  if (LockedNumEdit state{edit}) {
    // PasteText fills result. The follow-up runs only when it returns true; otherwise nothing is
    // repainted.
    if (PasteText(edit, state->field, result))
      Inserted(result, actions);
  }
  actions.Run(edit);
  return result;
}

// WM_CUT, WM_COPY and WM_CLEAR.
void NumEdit_OnClipboard(HWND edit, UINT message)
{
  FieldActions actions;
  if (LockedNumEdit state{edit}) {
    EditFieldState& field = state->field;
    if (message != WM_CLEAR)
      CopySelection(edit, field);
    if (message != WM_COPY) {
      LockedText text(field);
      // Deleting an empty selection fails: a cut or clear then beeps, although a cut has still
      // copied.
      if (DeleteSelection(text.Edit(), field.cursor)) {
        field.modified = 1;
        actions.Edited(0);
      } else {
        actions.Beep();
      }
    }
  }
  actions.Run(edit);
}

void NumEdit_OnGetFormat(HWND edit, NumEditFormat* record)
{
  LockedNumEdit state{edit};
  if (!state || !record)
    return;
  record->format = state->format;
  record->rangeOn = static_cast<uint16_t>(state->rangeOn);
  record->decimals = state->decimals;
  StoreExtended(state->minimum, record->minimum);
  // Both ends are written as 10-byte extended numbers, the layout NEM_GETLONGDOUBLE uses.
  StoreExtended(state->maximum, record->maximum);
}

// Neither the text is rewritten nor a repaint asked for. The new format shows at the next paint
// without the focus or when the focus leaves.
void NumEdit_OnSetFormat(HWND edit, const NumEditFormat* record)
{
  LockedNumEdit state{edit};
  if (!state || !record)
    return;
  state->format = record->format;
  state->rangeOn = record->rangeOn != 0;
  state->decimals = record->decimals;
  state->minimum = LoadExtended(record->minimum);
  state->maximum = LoadExtended(record->maximum);
}

// The edit form of the value; the caller's buffer gets at most as many bytes
// as the field's text limit.
void NumEdit_OnGetValueText(HWND edit, char* buffer)
{
  LockedNumEdit state{edit};
  if (!state || !buffer)
    return;
  std::string current;
  {
    LockedText text(state->field);
    current = text.Text();
  }
  const std::string form =
      EditForm(state->format, ValueOf(*state).value, state->decimals, IsLed(*state), current);
  // The buffer must hold limit bytes: a limit of 10 copies at most 9 characters plus the closing
  // zero, and a limit of 0 gives an empty string.
  const size_t room = state->field.limit > 0 ? state->field.limit - 1u : 0u;
  const size_t length = std::min(form.size(), room);
  memcpy(buffer, form.data(), length);
  buffer[length] = '\0';
}

long double NumEdit_Value(HWND edit)
{
  LockedNumEdit state{edit};
  // The range is applied here too, but no NEN_ notification is sent.
  return state ? ValueOf(*state).value : 0.0L;
}

// A setter's value held within the range when it is on.
long double NumEdit_Within(HWND edit, long double value)
{
  LockedNumEdit state{edit};
  return state ? Within(*state, value) : value;
}

LRESULT NumEdit_OnNumberMessage(HWND edit, UINT message, WPARAM wParam, LPARAM lParam)
{
  switch (message) {
    case NEM_GETFORMAT:
      NumEdit_OnGetFormat(edit, reinterpret_cast<NumEditFormat*>(lParam));
      return 0;
    case NEM_SETFORMAT:
      NumEdit_OnSetFormat(edit, reinterpret_cast<const NumEditFormat*>(lParam));
      return 0;
    case NEM_GETVALUETEXT:
      NumEdit_OnGetValueText(edit, reinterpret_cast<char*>(lParam));
      return 0;
    case NEM_GETINT:
      // NEM_GETLONG and NEM_GETDWORD share one conversion. Each getter reads the clamped value
      // through NumEdit_Value.
      return ToWord(NumEdit_Value(edit));
    case NEM_GETLONG:
    case NEM_GETDWORD:
      return ToLong(NumEdit_Value(edit));
    case NEM_GETDOUBLE:
      // A null pointer leaves nothing written, and 0 is returned.
      if (auto* out = reinterpret_cast<double*>(lParam))
        *out = ToDouble(NumEdit_Value(edit));
      return 0;
    case NEM_GETLONGDOUBLE:
      if (auto* out = reinterpret_cast<uint8_t(*)[10]>(lParam))
        StoreExtended(NumEdit_Value(edit), *out);
      return 0;
    case NEM_SETINT: {
      // wParam is read as an unsigned 16-bit number for the range check, then printed as a signed
      // short after ToWord.
      const long double value = NumEdit_Within(edit, static_cast<uint16_t>(wParam));
      return SetNumberText(edit, PrintShort(static_cast<int16_t>(ToWord(value))));
    }
    case NEM_SETLONG: {
      const long double value = NumEdit_Within(edit, static_cast<int32_t>(lParam));
      return SetNumberText(edit, PrintLong(ToLong(value)));
    }
    case NEM_SETDWORD:
      // lParam is read as a signed 32-bit number, as with NEM_SETLONG, but printed in the general
      // form.
      return SetNumberText(edit, PrintGeneral(NumEdit_Within(edit, static_cast<int32_t>(lParam))));
    case NEM_SETDOUBLE: {
      const auto* in = reinterpret_cast<const double*>(lParam);
      // With a null pointer the text is left as it is, and 0 is returned.
      return in ? SetNumberText(edit, PrintGeneral(NumEdit_Within(edit, *in))) : 0;
    }
    case NEM_SETLONGDOUBLE: {
      const auto* in = reinterpret_cast<const uint8_t(*)[10]>(lParam);
      return in ? SetNumberText(edit, PrintGeneral(NumEdit_Within(edit, LoadExtended(*in)))) : 0;
    }
    default:
      return 0;
  }
}

bool InsertToggleOn()
{
  // The low bit of GetKeyState's answer is the key's toggle state.
  return (GetKeyState(VK_INSERT) & 1) != 0;
}

// A digit, minus or point typed: refused with a beep, or placed by the insert
// toggle.
int TypeNumberKey(NumEditState& state, char k, FieldActions& actions)
{
  EditFieldState& field = state.field;
  LockedText text(field);
  const EditText& edit = text.Edit();
  // The cursor is brought back inside the text before any position below is compared with it.
  KeepCursorInText(edit, field.cursor);
  const EditCursor& cursor = field.cursor;
  const bool insert = InsertToggleOn();
  const bool empty = cursor.selStart == cursor.selEnd;
  bool refused = false;
  // A minus is allowed only when the selection starts at the first character.
  if (k == '-') {
    refused = cursor.selStart != 0;
  } else if (k == '.') {
    const bool integerFormat =
        state.format >= NEF_INTEGER && state.format <= NEF_INTEGER_THOUSANDS_PARENS;
    const char* point = strrchr(text.Text(), '.');
    const size_t at = point ? static_cast<size_t>(point - text.Text()) : 0;
    // The LED kind refuses every point, and so does the formatted kind with an integer format. If
    // the text already has a point, one more is allowed only when the selection covers it, or with
    // the Insert toggle off and the caret right at it. In "12.5", selection 1–3 or an empty
    // selection at 2 passes, but caret 3 beeps.
    if (IsLed(state) || (field.kind == DisplayKind::Formatted && integerFormat))
      refused = true;
    else if (point)
      refused = !((cursor.selStart <= at && at < cursor.selEnd) ||
                  (empty && cursor.selStart == at && !insert));
  } else if (insert) {
    // With the Insert toggle on, a digit at position 0 of "-5" with nothing selected is refused.
    refused = empty && cursor.selStart == 0 && text.Text()[0] == '-';
  }
  if (refused) {
    actions.Beep();
    return 0;
  }
  // TypeCharacter is given the opposite of the Insert toggle.
  const int result = TypeCharacter(edit, field.cursor, k, !insert);
  field.modified = 1;
  actions.Edited(result);
  return result;
}

LRESULT NumEdit_OnKeyDown(HWND edit, WPARAM key, LPARAM lParam)
{
  FieldActions actions;
  LRESULT result = 0;
  int step = 0;
  {
    LockedNumEdit state{edit};
    if (!state)
      return 0;
    // FieldKey decides whether the edit field handled the key, the platform should, or the number
    // keys below are asked.
    switch (FieldKey(edit, state->field, key, actions)) {
      case KeyUse::Done:
        break;
      case KeyUse::Default:
        return DefWindowProc(edit, WM_KEYDOWN, key, lParam);
      case KeyUse::Own:
        // Up and Down are only noted here, because Step takes the lock itself and so must run
        // after this block lets it go.
        if (key == VK_UP || key == VK_DOWN)
          step = key == VK_UP ? 1 : -1;
        else if (key >= '0' && key <= '9')
          result = TypeNumberKey(*state, static_cast<char>(key), actions);
        else if (key >= VK_NUMPAD0 && key <= VK_NUMPAD9)
          result = TypeNumberKey(*state, static_cast<char>('0' + key - VK_NUMPAD0), actions);
        else if (key == VK_SUBTRACT || key == kMinusKey)
          result = TypeNumberKey(*state, '-', actions);
        else if (key == kPeriodKey)
          result = TypeNumberKey(*state, '.', actions);
        else
          actions.Beep();
        break;
    }
  }
  if (step != 0)
    Step(edit, step, true);
  actions.Run(edit);
  return result;
}

// Which arrow a point over the arrow column presses: the lower one below the
// middle.
int ArrowStepAt(const EditFieldState& field, int y)
{
  // The split is half of the arrow box's bottom: with a bottom of 20, y 11 steps down and y 10
  // steps up.
  return y > field.boxes.arrows.bottom / 2 ? -1 : 1;
}

// Shows the arrow under a held pointer pressed; true when that changed.
bool PressArrowAt(EditFieldState& field, int x, int y)
{
  const int16_t up = field.upPressed;
  const int16_t down = field.downPressed;
  if (InArrowArea(field, x, y)) {
    field.offArrows = 0;
    const int step = ArrowStepAt(field, y);
    field.upPressed = step > 0;
    field.downPressed = step < 0;
  } else {
    field.offArrows = 1;
    field.upPressed = field.downPressed = 0;
  }
  // True only when the pressed arrow changed, so callers repaint just then.
  return up != field.upPressed || down != field.downPressed;
}

void NumEdit_OnLButtonDown(HWND edit, int x, int y, bool doubleClick)
{
  bool focused = false;
  bool inText = false;
  {
    LockedNumEdit state{edit};
    if (!state)
      return;
    EditFieldState& field = state->field;
    // The capture and the repeat start on every press, even in the text area. There offArrows is
    // 1, so the timer steps nothing.
    SetCapture(edit);
    field.buttonHeld = 1;
    if (field.hasFocus && field.caretShown)
      HideCaret(edit);
    StartRepeat(edit, state->repeat);
    focused = field.hasFocus != 0;
    inText = InTextArea(field, x, y);
  }
  // The lock is let go before SetFocus, whose focus messages lock the state again. A first click
  // in the text only takes the focus, which selects everything; a first click on the arrows still
  // steps.
  if (!inText || !focused) {
    if (!focused)
      SetFocus(edit);
    if (inText)
      return;
  }
  if (!inText) {
    int step = 0;
    if (LockedNumEdit state{edit}) {
      EditFieldState& field = state->field;
      PressArrowAt(field, x, y);
      if (!field.offArrows)
        step = ArrowStepAt(field, y);
    }
    InvalidateRect(edit, nullptr, FALSE);
    if (step != 0)
      Step(edit, step, false);
    return;
  }
  FieldActions actions;
  if (LockedNumEdit state{edit}) {
    EditFieldState& field = state->field;
    field.offArrows = 1;
    LockedText text(field);
    if (doubleClick) {
      SelectAll(text.Edit(), field.cursor);
      actions.Repaint();
    } else {
      // A single click collapses the selection at the character boundary under x. It repaints only
      // if text was selected.
      const bool selection = field.cursor.selEnd > field.cursor.selStart;
      const uint16_t boundary = BoundaryAt(edit, field, x);
      field.cursor.selStart = field.cursor.selEnd = field.cursor.caret = boundary;
      if (selection)
        actions.Repaint();
    }
    actions.PlaceCaret();
  }
  actions.Run(edit);
}

void NumEdit_OnMouseMove(HWND edit, int x, int y)
{
  FieldActions actions;
  if (LockedNumEdit state{edit}) {
    EditFieldState& field = state->field;
    if (!InTextArea(field, x, y)) {
      SetCursor(LoadCursor(nullptr, IDC_ARROW));
      // While the button is held outside the text, the pressed arrow follows the pointer.
      if (field.buttonHeld && PressArrowAt(field, x, y))
        actions.Repaint();
    } else {
      SetCursor(LoadCursor(nullptr, IDC_IBEAM));
      // Set inside the text so the timer stops stepping while a selection is dragged.
      field.offArrows = 1;
      if (field.buttonHeld) {
        DragSelection(field.cursor, BoundaryAt(edit, field, x));
        actions.Repaint();
        actions.PlaceCaret();
      }
    }
  }
  actions.Run(edit);
}

// The release, or the mouse lost without one: the arrows pop up and the
// repeat stops.
void NumEdit_OnRelease(HWND edit)
{
  FieldActions actions;
  if (LockedNumEdit state{edit}) {
    EditFieldState& field = state->field;
    field.buttonHeld = 0;
    StopRepeat(edit, state->repeat);
    // Repainted only if an arrow was shown pressed.
    if (field.upPressed || field.downPressed)
      actions.Repaint();
    field.upPressed = field.downPressed = 0;
    // Shows the caret hidden at the press.
    if (field.hasFocus && field.caretShown)
      ShowCaret(edit);
  }
  actions.Run(edit);
}

void NumEdit_OnLButtonUp(HWND edit)
{
  // The state is released before ReleaseCapture. The WM_CAPTURECHANGED that ReleaseCapture sends
  // then finds buttonHeld cleared and does nothing more.
  NumEdit_OnRelease(edit);
  ReleaseCapture();
}

void NumEdit_OnMouseLost(HWND edit)
{
  bool held = false;
  if (LockedNumEdit state{edit})
    held = state->field.buttonHeld != 0;
  // Runs the release only while a press is held, so a capture change after a normal release is
  // ignored.
  if (held)
    NumEdit_OnRelease(edit);
}

void NumEdit_OnTimer(HWND edit)
{
  int step = 0;
  if (LockedNumEdit state{edit}) {
    if (state->repeat.phase == kRepeatIdle)
      return;
    // With the pointer off the arrows, the timer keeps running but no step is taken until the
    // pointer comes back.
    if (RepeatStepDue(edit, state->repeat, kFirstDelayTicks) && !state->field.offArrows)
      step = state->field.downPressed ? -1 : 1;
  }
  // Stepped outside the lock, as Step takes it itself.
  if (step != 0)
    Step(edit, step, true);
}

LRESULT NumEdit_OnFieldMessage(HWND edit, UINT message, WPARAM wParam)
{
  LockedNumEdit state{edit};
  if (!state)
    return 0;
  EditFieldState& field = state->field;
  switch (message) {
    case EM_GETMODIFY:
      return field.modified;
    case EM_SETMODIFY:
      // Stored as 0 or 1, whatever nonzero value came.
      field.modified = wParam != 0;
      return 0;
    case EM_LIMITTEXT:
      SetFieldLimit(field, wParam);
      return 0;
    case EM_SETREADONLY:
      field.readOnly = wParam != 0;
      // Returns 1 even for a read-only change; with no state it returns 0.
      return 1;
    default:
      return 0;
  }
}

}  // namespace

static LRESULT NumEditProcedure(HWND edit, UINT message, WPARAM wParam, LPARAM lParam)
{
  // Read for every message, but used only by the mouse messages.
  const int x = GET_X_LPARAM(lParam);
  const int y = GET_Y_LPARAM(lParam);
  switch (message) {
    case WM_CREATE:
      return NumEdit_OnCreate(edit, reinterpret_cast<const CREATESTRUCT*>(lParam));
    case WM_NCDESTROY:
      NumEdit_OnNcDestroy(edit);
      return 0;
    case WM_SIZE:
      NumEdit_OnSize(edit, LOWORD(lParam), HIWORD(lParam));
      return 0;
    case WM_SETFOCUS:
      NumEdit_OnSetFocus(edit);
      return 0;
    case WM_KILLFOCUS:
      NumEdit_OnKillFocus(edit);
      return 0;
    case WM_ENABLE:
      NumEdit_OnEnable(edit, wParam != 0);
      return 0;
    case WM_SETTEXT:
      return NumEdit_OnSetText(edit, reinterpret_cast<const char*>(lParam));
    case WM_GETTEXT:
      return NumEdit_OnGetText(edit, wParam, reinterpret_cast<char*>(lParam));
    case EM_GETLINE:
      return NumEdit_OnGetLine(edit, reinterpret_cast<char*>(lParam));
    case WM_GETTEXTLENGTH:
    case EM_LINELENGTH:
      return NumEdit_OnGetTextLength(edit);
    case WM_PAINT:
      NumEdit_OnPaint(edit);
      return 0;
    case WM_SETFONT:
      NumEdit_OnSetFont(edit, reinterpret_cast<HFONT>(wParam));
      return 0;
    case WM_GETFONT:
      return NumEdit_OnGetFont(edit);
    case WM_GETDLGCODE:
      // DLGC_WANTALLKEYS asks the dialog to pass every key to the field, so Enter and Tab reach
      // FieldKey.
      return DLGC_WANTALLKEYS | DLGC_HASSETSEL | DLGC_STATIC;
    case WM_KEYDOWN:
      return NumEdit_OnKeyDown(edit, wParam, lParam);
    case WM_TIMER:
      NumEdit_OnTimer(edit);
      return 0;
    case WM_ERASEBKGND:
      // Nothing is erased; the paint fills the background with the parent's brush.
      return 0;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
      NumEdit_OnLButtonDown(edit, x, y, message == WM_LBUTTONDBLCLK);
      return 0;
    case WM_MOUSEMOVE:
      NumEdit_OnMouseMove(edit, x, y);
      return 0;
    case WM_LBUTTONUP:
      NumEdit_OnLButtonUp(edit);
      return 0;
    case WM_CAPTURECHANGED:
    case WM_CANCELMODE:
      NumEdit_OnMouseLost(edit);
      // The release runs first, and the message then still gets the platform's default handling.
      return DefWindowProc(edit, message, wParam, lParam);
    case WM_CUT:
    case WM_COPY:
    case WM_CLEAR:
      NumEdit_OnClipboard(edit, message);
      return 0;
    case WM_PASTE:
      return NumEdit_OnPaste(edit);
    case EM_GETSEL:
      return NumEdit_OnGetSel(edit);
    case EM_SETSEL:
      return NumEdit_OnSetSel(edit, wParam, lParam);
    case EM_GETRECT:
      NumEdit_OnGetRect(edit, reinterpret_cast<RECT*>(lParam));
      return 0;
    case EM_REPLACESEL:
      return NumEdit_OnReplaceSel(edit, reinterpret_cast<const char*>(lParam));
    case EM_SETFONT:
      NumEdit_OnSetFont(edit, reinterpret_cast<HFONT>(wParam));
      return 0;
    case EM_GETFIRSTVISIBLELINE:
      // The field has a single line, so the first visible line is always 0.
      return 0;
    case EM_GETMODIFY:
    case EM_SETMODIFY:
    case EM_LIMITTEXT:
    case EM_SETREADONLY:
      return NumEdit_OnFieldMessage(edit, message, wParam);
    default:
      // Assumes the NEM_ messages are numbered without gaps. Numbers in the range that
      // NumEdit_OnNumberMessage does not handle return 0.
      if (message >= NEM_GETFORMAT && message <= NEM_SETLONGDOUBLE)
        return NumEdit_OnNumberMessage(edit, message, wParam, lParam);
      return DefWindowProc(edit, message, wParam, lParam);
  }
}

// Runs the procedure through the library's guard: no exception reaches the
// caller.
extern "C" LRESULT CALLBACK ZELTNUMEDITWINFN(HWND edit, UINT message, WPARAM wParam, LPARAM lParam)
{
  return GuardedWindowProc(NumEditProcedure, edit, message, wParam, lParam, {EN_ERRSPACE, 0});
}
