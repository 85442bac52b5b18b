// The edit fields and the clipboard: the selection copied as CF_TEXT, and
// CF_TEXT typed over the selection.
#include <windows.h>

#include <cstring>
#include <string>

#include "EditField.h"

void CopySelection(HWND field, const EditFieldState& state)
{
  LockedText locked(state);
  const TextSpan span = CopiedSpan(locked.Edit(), state.cursor);
  HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, span.length + 1);
  if (!block)
    return;
  if (char* copy = static_cast<char*>(GlobalLock(block))) {
    memcpy(copy, locked.Text() + span.start, span.length);
    copy[span.length] = '\0';
    GlobalUnlock(block);
  }
  if (!OpenClipboard(field)) {
    GlobalFree(block);
    return;
  }
  EmptyClipboard();
  if (!SetClipboardData(CF_TEXT, block))
    GlobalFree(block);
  CloseClipboard();
}

bool ClipboardText(HWND field, std::string& text)
{
  if (!IsClipboardFormatAvailable(CF_TEXT) || !OpenClipboard(field))
    return false;
  bool found = false;
  if (HGLOBAL block = GetClipboardData(CF_TEXT)) {
    if (const char* data = static_cast<const char*>(GlobalLock(block))) {
      // The clipboard's text ends at its zero or at the end of its block.
      text.assign(data, strnlen(data, GlobalSize(block)));
      found = true;
      GlobalUnlock(block);
    }
  }
  CloseClipboard();
  return found;
}

bool PasteText(HWND field, EditFieldState& state, int& result)
{
  std::string text;
  if (!ClipboardText(field, text))
    return false;
  LockedText locked(state);
  result = ReplaceSelection(locked.Edit(), state.cursor, text.c_str());
  return true;
}
