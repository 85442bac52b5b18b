// The edit fields and the clipboard: the selection copied as CF_TEXT, and
// CF_TEXT typed over the selection.
#include <windows.h>

#include <cstring>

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

bool PasteText(HWND field, EditFieldState& state, int& result)
{
  if (!IsClipboardFormatAvailable(CF_TEXT) || !OpenClipboard(field))
    return false;
  bool pasted = false;
  if (HGLOBAL block = GetClipboardData(CF_TEXT)) {
    if (const char* text = static_cast<const char*>(GlobalLock(block))) {
      // The clipboard's text ends at its zero or at the end of its block.
      const size_t size = GlobalSize(block);
      const size_t length = strnlen(text, size);
      HGLOBAL copy = GlobalAlloc(GMEM_FIXED, length + 1);
      if (char* own = static_cast<char*>(copy)) {
        memcpy(own, text, length);
        own[length] = '\0';
        LockedText locked(state);
        result = ReplaceSelection(locked.Edit(), state.cursor, own);
        GlobalFree(copy);
        pasted = true;
      }
      GlobalUnlock(block);
    }
  }
  CloseClipboard();
  return pasted;
}
