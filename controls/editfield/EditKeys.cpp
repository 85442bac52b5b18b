// The editing keys that the edit fields share: Tab, the modifiers, the
// read-only refusal, the clipboard keys, deleting and the caret moves.
#include <windows.h>

#include "EditField.h"
#include "TabMove.h"

namespace {

// Beeps when DeleteSelection reports nothing removed; Edited gets 0, so EN_ERRSPACE is never sent
// from here.
void Delete(EditFieldState& state, FieldActions& actions)
{
  LockedText locked(state);
  if (!DeleteSelection(locked.Edit(), state.cursor)) {
    actions.Beep();
    return;
  }
  state.modified = 1;
  actions.Edited(0);
}

// Copies and deletes, as Shift+Delete does.
void Cut(HWND field, EditFieldState& state, FieldActions& actions)
{
  // The copy must come first, because Delete removes the selection it reads.
  CopySelection(field, state);
  Delete(state, actions);
}

// Backspace: with an empty selection the caret first moves left onto the
// character it removes (a beep at the start of the text); with Shift the
// removed part is copied as well.
void Backspace(HWND field, EditFieldState& state, FieldActions& actions, bool copy)
{
  {
    // The inner scope releases the text before Cut or Delete locks it again.
    LockedText locked(state);
    if (state.cursor.selEnd <= state.cursor.selStart &&
        !MoveCaret(locked.Edit(), state.cursor, CaretMove::Left)) {
      actions.Beep();
      return;
    }
  }
  if (copy)
    Cut(field, state, actions);
  else
    Delete(state, actions);
}

bool HasSelection(const EditFieldState& state)
{
  return state.cursor.selEnd > state.cursor.selStart;
}

// Shifted keys: Home, End and the arrows extend the selection and always repaint; Shift+Insert
// pastes; Shift+Delete and Shift+Backspace cut; any other key beeps.
KeyUse ShiftKey(HWND field, EditFieldState& state, WPARAM key, FieldActions& actions)
{
  LockedText locked(state);
  const EditText& edit = locked.Edit();
  switch (key) {
    case VK_BACK:
      Backspace(field, state, actions, true);
      return KeyUse::Done;
    case VK_END:
      SelectToEnd(edit, state.cursor);
      actions.Moved(true, true);
      return KeyUse::Done;
    case VK_HOME:
      SelectToHome(state.cursor);
      actions.Moved(true, true);
      return KeyUse::Done;
    case VK_LEFT:
      actions.Moved(ExtendSelection(edit, state.cursor, CaretMove::Left), true);
      return KeyUse::Done;
    case VK_RIGHT:
      actions.Moved(ExtendSelection(edit, state.cursor, CaretMove::Right), true);
      return KeyUse::Done;
    case VK_INSERT: {
      int result = 0;
      // With no CF_TEXT on the clipboard, nothing changes and nothing is reported.
      if (PasteText(field, state, result)) {
        state.modified = 1;
        actions.Edited(result);
      }
      return KeyUse::Done;
    }
    case VK_DELETE:
      Cut(field, state, actions);
      return KeyUse::Done;
    default:
      actions.Beep();
      return KeyUse::Done;
  }
}

// Unshifted keys: a move repaints only when a selection was showing before it, Insert goes to
// DefWindowProc, and keys not listed are left to the field as Own.
KeyUse PlainKey(HWND field, EditFieldState& state, WPARAM key, FieldActions& actions)
{
  LockedText locked(state);
  const EditText& edit = locked.Edit();
  const bool selection = HasSelection(state);
  switch (key) {
    case VK_BACK:
      Backspace(field, state, actions, false);
      return KeyUse::Done;
    case VK_DELETE:
      Delete(state, actions);
      return KeyUse::Done;
    case VK_END:
      CaretEnd(edit, state.cursor);
      actions.Moved(true, selection);
      return KeyUse::Done;
    case VK_HOME:
      CaretHome(state.cursor);
      actions.Moved(true, selection);
      return KeyUse::Done;
    case VK_LEFT:
      actions.Moved(MoveCaret(edit, state.cursor, CaretMove::Left), selection);
      return KeyUse::Done;
    case VK_RIGHT:
      actions.Moved(MoveCaret(edit, state.cursor, CaretMove::Right), selection);
      return KeyUse::Done;
    case VK_INSERT:
      return KeyUse::Default;
    default:
      return KeyUse::Own;
  }
}

}  // namespace

bool KeyHeld(int key)
{
  // The high bit of GetKeyState is set while the key is down.
  return (GetKeyState(key) & 0x8000) != 0;
}

// The checks run in order. Tab counts only when MoveFocusByTab moved the focus, and system keys
// pass even in a read-only field. With Alt held, the function returns true with use still Done.
bool GateFieldKey(HWND field, const EditFieldState& state, WPARAM key, FieldActions& actions,
                  KeyUse& use)
{
  use = KeyUse::Done;
  if (key == VK_TAB && MoveFocusByTab(field))
    return true;
  if (IsSystemKey(key)) {
    use = KeyUse::Default;
    return true;
  }
  if (state.readOnly) {
    actions.Beep();
    return true;
  }
  return KeyHeld(VK_MENU);
}

KeyUse FieldKey(HWND field, EditFieldState& state, WPARAM key, FieldActions& actions)
{
  KeyUse use = KeyUse::Done;
  if (GateFieldKey(field, state, key, actions, use))
    return use;
  // Ctrl is checked before Shift: Ctrl+Insert copies, Ctrl+Delete deletes without copying, and any
  // other Ctrl key beeps.
  if (KeyHeld(VK_CONTROL)) {
    if (key == VK_INSERT)
      CopySelection(field, state);
    else if (key == VK_DELETE)
      Delete(state, actions);
    else
      actions.Beep();
    return KeyUse::Done;
  }
  if (KeyHeld(VK_SHIFT))
    return ShiftKey(field, state, key, actions);
  return PlainKey(field, state, key, actions);
}
