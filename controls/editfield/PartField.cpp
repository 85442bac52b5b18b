// The messages the date and time edits answer alike. Handlers lock the
// state, work on it, let it go and then carry out what is left to do
// (notifications, repaints, the caret), as the numeric edit's do.
#include "PartField.h"

#include <windowsx.h>

#include <algorithm>
#include <cstring>

namespace {

// The caret's height in the LED and counter kinds.
constexpr int kCellCaretHeight = 20;
// The part fields answer one line of this length.
constexpr LRESULT kLineLength = 11;

// The text is copied out while the block is locked, so callers get a string they can work on and
// keep after the lock is gone.
std::string TextOf(const PartFieldState& state)
{
  LockedText text(state.field);
  return text.Text();
}

void SyncText(PartFieldState& state, const PartFieldKind& kind)
{
  SetFieldText(state.field, kind.text(state).c_str());
}

void StoreValues(PartFieldState& state, const PartValues& values)
{
  state.values[0] = static_cast<uint16_t>(values.first);
  state.values[1] = static_cast<uint16_t>(values.second);
  state.values[2] = static_cast<uint16_t>(values.third);
}

// Takes the result of a typed digit or a deletion: its numbers, and the text
// that shows them (a part being typed as it was typed).
void Apply(PartFieldState& state, const PartEdit& edit)
{
  // The values are stored before the text, and the part the edit ends in becomes current; every
  // applied edit marks the field modified.
  StoreValues(state, edit.values);
  SetFieldText(state.field, edit.text.c_str());
  state.field.cursor = edit.cursor;
  state.part = static_cast<uint16_t>(edit.part);
  state.field.modified = 1;
}

// Types one character as a digit; false when it was refused and nothing
// changed.
bool TypeOne(PartFieldState& state, char k, const PartFieldKind& kind)
{
  // TypePartDigit works on a copy of the text and returns the whole result. When it refuses, Apply
  // is skipped and the state stays as it was.
  const PartEdit edit = TypePartDigit(TextOf(state), state.field.cursor, k, kind.rules(state));
  if (edit.refused)
    return false;
  Apply(state, edit);
  return true;
}

// A digit from the keyboard: a refused one beeps; a typed one tells the
// parent twice.
void TypeDigit(PartFieldState& state, char k, const PartFieldKind& kind, FieldActions& actions)
{
  if (!TypeOne(state, k, kind)) {
    actions.Beep();
    return;
  }
  // These actions are only collected here; Run carries them out after the lock is released.
  actions.Edited(0);
  actions.Notify(EN_UPDATE);
  actions.Notify(EN_CHANGE);
}

bool DeleteSilently(PartFieldState& state, const PartFieldKind& kind)
{
  // A refused deletion changes nothing; the caller chooses between Edited and a beep.
  const PartEdit edit =
      DeletePartText(TextOf(state), state.field.cursor, state.part, kind.rules(state));
  if (edit.refused)
    return false;
  Apply(state, edit);
  return true;
}

void Delete(PartFieldState& state, const PartFieldKind& kind, FieldActions& actions)
{
  if (DeleteSilently(state, kind))
    actions.Edited(0);
  else
    actions.Beep();
}

void Cut(HWND field, PartFieldState& state, const PartFieldKind& kind, FieldActions& actions)
{
  // The selection is copied before it is deleted.
  CopySelection(field, state.field);
  Delete(state, kind, actions);
}

// Pasted or replacing text: the selection deleted, then every character
// typed as a digit is; the parent hears of the whole as one edit, whenever
// it changed the text (an empty text over a selection too).
void TypeText(PartFieldState& state, const std::string& text, const PartFieldKind& kind,
              FieldActions& actions)
{
  bool changed = false;
  if (state.field.cursor.selEnd > state.field.cursor.selStart)
    changed = DeleteSilently(state, kind);
  // TypeOne is called before the || so that every character is typed even after one has changed
  // the text; the other order would stop typing at the first change.
  for (char k : text) changed = TypeOne(state, k, kind) || changed;
  if (changed)
    actions.Edited(0);
  else
    actions.Repaint();
}

void SelectPart(PartFieldState& state, int part)
{
  const size_t length = TextOf(state).size();
  EditCursor& cursor = state.field.cursor;
  // The part's range is taken on the current text and KeepCursorInText clamps it, so on an empty
  // text the selection is 0 to 0.
  cursor.selStart = cursor.caret = PartStart(part);
  cursor.selEnd = PartEnd(part, length);
  cursor.firstVisible = 0;
  LockedText text(state.field);
  KeepCursorInText(text.Edit(), cursor);
  state.part = static_cast<uint16_t>(part);
}

// Up and Down: the current part stepped and selected. A date edit without a
// date has no part to step.
void Step(PartFieldState& state, int step, const PartFieldKind& kind, FieldActions& actions)
{
  if (TextOf(state).empty()) {
    actions.Beep();
    return;
  }
  // A stored part outside 1 to 3 is treated as the nearest part, so 0 counts as the first.
  const int part = std::clamp<int>(state.part, 1, 3);
  // The values change and the text is rebuilt first, so SelectPart measures the new text.
  SetPartValues(state, kind.step(ValuesOf(state), part, step), kind);
  SelectPart(state, part);
  state.field.modified = 1;
  // EN_UPDATE is queued before the repaint, and EN_CHANGE after it.
  actions.Notify(EN_UPDATE);
  actions.RepaintText();
  actions.Notify(EN_CHANGE);
  actions.PlaceCaret();
}

void ControlKey(HWND field, PartFieldState& state, WPARAM key, const PartFieldKind& kind,
                FieldActions& actions)
{
  // Ctrl+Insert copies and Ctrl+Delete deletes without copying; any other key with Ctrl beeps.
  if (key == VK_INSERT)
    CopySelection(field, state.field);
  else if (key == VK_DELETE)
    Delete(state, kind, actions);
  else
    actions.Beep();
}

void ShiftKey(HWND field, PartFieldState& state, WPARAM key, const PartFieldKind& kind,
              FieldActions& actions)
{
  EditCursor& cursor = state.field.cursor;
  const size_t length = TextOf(state).size();
  const int part = std::clamp<int>(state.part, 1, 3);
  switch (key) {
    case VK_BACK: {
      // With no selection, the caret first steps one to the left, collapsing the selection there,
      // and Cut works from that position; at the start of the text it beeps instead.
      if (cursor.selEnd <= cursor.selStart) {
        LockedText text(state.field);
        if (!MoveCaret(text.Edit(), cursor, CaretMove::Left)) {
          actions.Beep();
          return;
        }
      }
      Cut(field, state, kind, actions);
      return;
    }
    case VK_END:
      // Shift+End and Shift+Home stretch the selection only to the ends of the current part, not
      // of the text.
      SelectToEndAt(cursor, PartEnd(part, length));
      actions.Moved(true, true);
      return;
    case VK_HOME:
      SelectToStartAt(cursor, PartStart(part));
      actions.Moved(true, true);
      return;
    case VK_LEFT:
    case VK_RIGHT: {
      const bool left = key == VK_LEFT;
      // At the current part's edge, the && stops ExtendSelection from being called, so the
      // selection never crosses into the next part and Moved hears false.
      const bool atEnd =
          left ? cursor.caret <= PartStart(part) : cursor.caret >= PartEnd(part, length);
      LockedText text(state.field);
      actions.Moved(
          !atEnd && ExtendSelection(text.Edit(), cursor, left ? CaretMove::Left : CaretMove::Right),
          true);
      return;
    }
    case VK_INSERT: {
      std::string pasted;
      if (ClipboardText(field, pasted))
        TypeText(state, pasted, kind, actions);
      return;
    }
    case VK_DELETE:
      Cut(field, state, kind, actions);
      return;
    default:
      actions.Beep();
      return;
  }
}

// An unmodified key; false when it goes to DefWindowProc. Up and Down leave
// their step in `step`.
bool PlainKey(PartFieldState& state, WPARAM key, const PartFieldKind& kind, FieldActions& actions,
              int& step)
{
  EditCursor& cursor = state.field.cursor;
  // Records whether a selection showed, before any key changes the cursor.
  const bool selection = cursor.selEnd > cursor.selStart;
  LockedText text(state.field);
  const EditText& edit = text.Edit();
  switch (key) {
    case VK_BACK:
      // Without a selection, Backspace steps left first and then deletes from there; at the start
      // of the text it beeps.
      if (!selection && !MoveCaret(edit, cursor, CaretMove::Left)) {
        actions.Beep();
        return true;
      }
      Delete(state, kind, actions);
      return true;
    case VK_DELETE:
      Delete(state, kind, actions);
      return true;
    case VK_END:
      CaretEnd(edit, cursor);
      // End and Home also make the last or the first part current.
      state.part = 3;
      actions.Moved(true, selection);
      return true;
    case VK_HOME:
      CaretHome(cursor);
      state.part = 1;
      actions.Moved(true, selection);
      return true;
    case VK_LEFT:
    case VK_RIGHT: {
      const bool moved =
          MoveCaret(edit, cursor, key == VK_LEFT ? CaretMove::Left : CaretMove::Right);
      if (moved)
        state.part = static_cast<uint16_t>(PartOf(cursor.caret));
      actions.Moved(moved, selection);
      return true;
    }
    case VK_UP:
    case VK_DOWN:
      // Up and Down only record their step. OnKeyDown steps once this has returned and `text` is
      // gone, since Step locks the text again through TextOf.
      step = key == VK_UP ? 1 : -1;
      return true;
    case VK_INSERT:
      return false;
    default:
      break;
  }
  char k = 0;
  // Top-row and keypad digits both become '0' to '9', so VK_NUMPAD7 gives '7'; other keys beep.
  if (key >= '0' && key <= '9')
    k = static_cast<char>(key);
  else if (key >= VK_NUMPAD0 && key <= VK_NUMPAD9)
    k = static_cast<char>('0' + key - VK_NUMPAD0);
  if (!k) {
    actions.Beep();
    return true;
  }
  TypeDigit(state, k, kind, actions);
  return true;
}

LRESULT OnKeyDown(HWND field, WPARAM key, LPARAM lParam, const PartFieldKind& kind)
{
  FieldActions actions;
  {
    LockedPartField state{field};
    if (!state)
      return 0;
    KeyUse use = KeyUse::Done;
    int step = 0;
    // GateFieldKey sees every key first; only keys it lets through reach the Ctrl, Shift or plain
    // handling. Ctrl wins over Shift when both are held.
    if (GateFieldKey(field, state->field, key, actions, use)) {
      if (use == KeyUse::Default)
        return DefWindowProc(field, WM_KEYDOWN, key, lParam);
    } else if (KeyHeld(VK_CONTROL)) {
      ControlKey(field, *state, key, kind, actions);
    } else if (KeyHeld(VK_SHIFT)) {
      ShiftKey(field, *state, key, kind, actions);
    } else if (!PlainKey(*state, key, kind, actions, step)) {
      return DefWindowProc(field, WM_KEYDOWN, key, lParam);
    }
    if (step != 0)
      Step(*state, step, kind, actions);
  }
  // The collected actions run here, once the lock's block has ended.
  actions.Run(field);
  return 0;
}

void OnSetFocus(HWND field)
{
  FieldActions actions;
  if (LockedPartField state{field}) {
    EditFieldState& f = state->field;
    f.hasFocus = 1;
    // A newly created caret is hidden, so caretShown starts at 0.
    f.caretShown = 0;
    const bool cells = f.kind == DisplayKind::Led || f.kind == DisplayKind::Counter;
    CreateFieldCaret(field, cells ? kCellCaretHeight : f.fontHeight);
    // Gaining the focus always selects the first part.
    SelectPart(*state, 1);
    actions.PlaceCaret();
    actions.Repaint();
    actions.Notify(EN_SETFOCUS);
  }
  actions.Run(field);
}

// The focus leaves: a part left half typed shows its number as every other
// part does. A field that the parent destroyed, or gave the focus back to,
// while it heard EN_KILLFOCUS is left alone.
void OnKillFocus(HWND field, const PartFieldKind& kind)
{
  if (LockedPartField state{field}) {
    state->field.hasFocus = 0;
    // The text is rebuilt from the stored values before EN_KILLFOCUS goes out, so the parent
    // already reads the finished text.
    SyncText(*state, kind);
  } else {
    return;
  }
  FieldActions actions;
  actions.Notify(EN_KILLFOCUS);
  actions.Run(field);
  if (LockedPartField state{field}; state && !state->field.hasFocus) {
    DestroyCaret();
    state->field.caretShown = 0;
  } else {
    return;
  }
  // The whole field is repainted at once, now without the focus, so the unfocused alignment and
  // selection rules apply.
  InvalidateRect(field, nullptr, FALSE);
  UpdateWindow(field);
}

void OnPaint(HWND field, const PartFieldKind& kind)
{
  PAINTSTRUCT paint;
  // BeginPaint and EndPaint are paired even when the state cannot be locked, so the update region
  // is validated either way.
  HDC dc = BeginPaint(field, &paint);
  HBRUSH brush = ParentBrush(field, dc);
  if (LockedPartField state{field}) {
    const std::string shown = TextOf(*state);
    PaintField(field, dc, state->field, shown.c_str(), brush);
    if (state->hasButton)
      kind.paintColumn(dc, *state);
  }
  EndPaint(field, &paint);
}

void OnSize(HWND field, int width, int height, const PartFieldKind& kind)
{
  if (LockedPartField state{field}) {
    const int h = FieldHeight(state->field.fontHeight);
    // kind.width gives the width this kind accepts for height h; SizeFieldTo receives it together
    // with the width of the button column, if there is one.
    const int accepted = kind.width(field, *state, h);
    SizeFieldTo(field, state->field, width, height, accepted, kind.columnWidth(*state, h));
  }
}

bool InColumn(const PartFieldState& state, int x, int y)
{
  const EditBox& area = state.field.boxes.arrows;
  // The edges are inclusive, as layout boxes are; the result is never true without a button.
  return state.hasButton && x >= area.left && x <= area.right && y >= area.top && y <= area.bottom;
}

void OnLButtonDown(HWND field, int x, int y, bool doubleClick, const PartFieldKind& kind)
{
  bool focused = false;
  bool inText = false;
  bool inColumn = false;
  {
    LockedPartField state{field};
    if (!state)
      return;
    EditFieldState& f = state->field;
    // Every press captures the mouse and hides the caret; OnRelease shows the caret again.
    SetCapture(field);
    f.buttonHeld = 1;
    if (f.hasFocus && f.caretShown)
      HideCaret(field);
    focused = f.hasFocus != 0;
    inText = InTextArea(f, x, y) && !InColumn(*state, x, y);
    inColumn = InColumn(*state, x, y);
    if (!inText)
      f.buttonHeld = 0;
  }
  // Focus changes and the column press happen after the lock's block has ended, since they send
  // messages to this field. IsWindow checks for a field that was destroyed meanwhile.
  if (!inText) {
    if (!focused)
      SetFocus(field);
    if (inColumn && IsWindow(field)) {
      kind.pressColumn(field);
      if (IsWindow(field))
        SetFocus(field);
    }
    return;
  }
  // A press in the text of an unfocused field only gives it the focus, which selects the first
  // part.
  if (!focused) {
    SetFocus(field);
    return;
  }
  FieldActions actions;
  if (LockedPartField state{field}) {
    EditFieldState& f = state->field;
    const uint16_t boundary = BoundaryAt(field, f, x);
    const int part = PartOf(boundary);
    // A double click selects the part that holds the boundary under the pointer. A single click
    // puts the caret and an empty selection at that boundary.
    if (doubleClick) {
      SelectPart(*state, part);
    } else {
      f.cursor.selStart = f.cursor.selEnd = f.cursor.caret = boundary;
      state->part = static_cast<uint16_t>(part);
    }
    actions.Repaint();
    actions.PlaceCaret();
  }
  actions.Run(field);
}

void OnMouseMove(HWND field, int x, int y)
{
  FieldActions actions;
  if (LockedPartField state{field}) {
    EditFieldState& f = state->field;
    if (!InTextArea(f, x, y) || InColumn(*state, x, y)) {
      SetCursor(LoadCursor(nullptr, IDC_ARROW));
    } else {
      SetCursor(LoadCursor(nullptr, IDC_IBEAM));
      // A drag only follows a press that landed in the text, which left buttonHeld set.
      if (f.buttonHeld) {
        DragSelection(f.cursor, BoundaryAt(field, f, x));
        actions.Repaint();
        actions.PlaceCaret();
      }
    }
  }
  actions.Run(field);
}

void OnRelease(HWND field)
{
  FieldActions actions;
  if (LockedPartField state{field}) {
    EditFieldState& f = state->field;
    f.buttonHeld = 0;
    // A pressed column button is drawn raised again.
    if (state->buttonPressed) {
      state->buttonPressed = 0;
      actions.Repaint();
    }
    if (f.hasFocus && f.caretShown)
      ShowCaret(field);
  }
  actions.Run(field);
}

void OnMouseLost(HWND field)
{
  bool held = false;
  if (LockedPartField state{field})
    held = state->field.buttonHeld != 0;
  // This runs only while the button is held, so the caret hidden at the press is shown just once.
  if (held)
    OnRelease(field);
}

// WM_CUT, WM_COPY and WM_CLEAR.
void OnClipboard(HWND field, UINT message, const PartFieldKind& kind)
{
  FieldActions actions;
  if (LockedPartField state{field}) {
    // WM_CUT copies and deletes, WM_COPY only copies, and WM_CLEAR only deletes.
    if (message != WM_CLEAR)
      CopySelection(field, state->field);
    if (message != WM_COPY)
      Delete(*state, kind, actions);
  }
  actions.Run(field);
}

void OnTypeText(HWND field, const char* text, bool fromClipboard, const PartFieldKind& kind)
{
  std::string typed;
  if (fromClipboard) {
    if (!ClipboardText(field, typed))
      return;
  } else {
    // A null text is typed as an empty one, which still deletes a selection.
    typed = text ? text : "";
  }
  FieldActions actions;
  if (LockedPartField state{field})
    TypeText(*state, typed, kind, actions);
  actions.Run(field);
}

LRESULT OnSetSel(HWND field, WPARAM one, LPARAM other)
{
  FieldActions actions;
  if (LockedPartField state{field}) {
    LockedText text(state->field);
    SetSelection(text.Edit(), state->field.cursor, static_cast<uint16_t>(one),
                 static_cast<uint16_t>(other));
    actions.PlaceCaret();
    actions.Repaint();
  }
  actions.Run(field);
  return 1;
}

LRESULT OnGetLine(HWND field, char* buffer, const PartFieldKind& kind)
{
  LockedPartField state{field};
  if (!state || !buffer)
    return 0;
  // kind.line gives the line EM_GETLINE returns; CopyLine fits it into the caller's sized buffer.
  const std::string line = kind.line(*state);
  return static_cast<LRESULT>(CopyLine(line.data(), line.size(), buffer));
}

LRESULT OnFieldMessage(HWND field, UINT message, WPARAM wParam, LPARAM lParam)
{
  LockedPartField state{field};
  if (!state)
    return 0;
  EditFieldState& f = state->field;
  switch (message) {
    case EM_GETSEL:
      // The start goes in the low word and the end in the high word.
      return MAKELRESULT(f.cursor.selStart, f.cursor.selEnd);
    case EM_GETRECT:
      if (auto* rect = reinterpret_cast<RECT*>(lParam))
        *rect = {f.boxes.textArea.left, f.boxes.textArea.top, f.boxes.textArea.right,
                 f.boxes.textArea.bottom};
      return 0;
    case EM_GETMODIFY:
      return f.modified;
    case EM_SETMODIFY:
      f.modified = wParam != 0;
      return 0;
    case EM_SETREADONLY:
      f.readOnly = wParam != 0;
      return 1;
    case WM_GETFONT:
      return reinterpret_cast<LRESULT>(f.font);
    case WM_ENABLE:
      f.disabled = wParam ? 0 : 1;
      return 0;
    default:
      return 0;
  }
}

}  // namespace

PartValues ValuesOf(const PartFieldState& state)
{
  return {state.values[0], state.values[1], state.values[2]};
}

// The values are stored before the text is rebuilt, since kind.text reads them from the state.
void SetPartValues(PartFieldState& state, const PartValues& values, const PartFieldKind& kind)
{
  StoreValues(state, values);
  SyncText(state, kind);
}

FieldStyle PartFieldStyle(DWORD style, const PartStyleBits& bits)
{
  FieldStyle field{};
  // The counter bit wins when both the counter and LED bits are set; part fields are always left
  // aligned.
  if (style & bits.counter)
    field.kind = DisplayKind::Counter;
  else if (style & bits.led)
    field.kind = DisplayKind::Led;
  else
    field.kind = DisplayKind::Normal;
  field.alignment = Alignment::Left;
  field.border = (style & bits.border) != 0;
  field.keepSelection = (style & bits.keepSelection) != 0;
  field.readOnly = (style & bits.readOnly) != 0;
  return field;
}

void InitPartField(PartFieldState& state, const FieldStyle& style, const PartValues& values,
                   char separator, size_t textBlock, const PartFieldKind& kind)
{
  // The field starts with an empty text; the real text is made last, from the values, once the
  // limit, part cells and separator are set.
  InitField(state.field, style, "");
  SetFieldLimit(state.field, textBlock);
  // Part cells make LED and counter painting use the colon and slash pictures and half-wide colon
  // cells.
  state.field.partCells = 1;
  state.separator = static_cast<uint8_t>(separator);
  state.part = 1;
  SetPartValues(state, values, kind);
}

void RepaintPartText(HWND field)
{
  FieldActions actions;
  actions.RepaintText();
  actions.Run(field);
}

LRESULT PartFieldValue(HWND field, int index)
{
  LockedPartField state{field};
  return state ? state->values[index] : 0;
}

PartValues ReadPartValues(HWND field, uint16_t* words)
{
  LockedPartField state{field};
  if (!state)
    return {};
  // When asked for, the raw words are copied out unchanged.
  if (words)
    memcpy(words, state->values, sizeof state->values);
  return ValuesOf(*state);
}

LRESULT PartFieldProc(HWND field, UINT message, WPARAM wParam, LPARAM lParam,
                      const PartFieldKind& kind)
{
  // The coordinates are decoded for every message, but only the mouse messages use them.
  const int x = GET_X_LPARAM(lParam);
  const int y = GET_Y_LPARAM(lParam);
  switch (message) {
    case WM_SIZE:
      OnSize(field, LOWORD(lParam), HIWORD(lParam), kind);
      return 0;
    case WM_SETFOCUS:
      OnSetFocus(field);
      return 0;
    case WM_KILLFOCUS:
      OnKillFocus(field, kind);
      return 0;
    case WM_ENABLE:
      OnFieldMessage(field, message, wParam, lParam);
      InvalidateRect(field, nullptr, TRUE);
      UpdateWindow(field);
      return 0;
    case WM_PAINT:
      OnPaint(field, kind);
      return 0;
    case WM_ERASEBKGND:
      // Returning 0 leaves the background unerased; painting covers the frame and the inside
      // itself.
      return 0;
    case WM_SETFONT:
      if (LockedPartField state{field})
        SetFieldFont(field, state->field, reinterpret_cast<HFONT>(wParam));
      InvalidateRect(field, nullptr, FALSE);
      return 0;
    case WM_GETDLGCODE:
      // The dialog manager passes every key on to the field.
      return DLGC_WANTALLKEYS | DLGC_HASSETSEL | DLGC_STATIC;
    case WM_KEYDOWN:
      return OnKeyDown(field, wParam, lParam, kind);
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
      OnLButtonDown(field, x, y, message == WM_LBUTTONDBLCLK, kind);
      return 0;
    case WM_MOUSEMOVE:
      OnMouseMove(field, x, y);
      return 0;
    case WM_LBUTTONUP:
      OnRelease(field);
      // ReleaseCapture sends WM_CAPTURECHANGED. OnRelease has already cleared buttonHeld, so
      // OnMouseLost then does nothing.
      ReleaseCapture();
      return 0;
    case WM_CAPTURECHANGED:
    case WM_CANCELMODE:
      OnMouseLost(field);
      return DefWindowProc(field, message, wParam, lParam);
    case WM_CUT:
    case WM_COPY:
    case WM_CLEAR:
      OnClipboard(field, message, kind);
      return 0;
    case WM_PASTE:
      OnTypeText(field, nullptr, true, kind);
      return 0;
    case EM_REPLACESEL:
      OnTypeText(field, reinterpret_cast<const char*>(lParam), false, kind);
      return 0;
    case EM_SETSEL:
      return OnSetSel(field, wParam, lParam);
    case EM_GETLINE:
      return OnGetLine(field, reinterpret_cast<char*>(lParam), kind);
    case EM_GETLINECOUNT:
      return 1;
    case EM_LINELENGTH:
      return kLineLength;
    case EM_GETSEL:
    case EM_GETRECT:
    case EM_GETMODIFY:
    case EM_SETMODIFY:
    case EM_SETREADONLY:
    case WM_GETFONT:
      return OnFieldMessage(field, message, wParam, lParam);
    default:
      return DefWindowProc(field, message, wParam, lParam);
  }
}
