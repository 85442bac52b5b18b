// Static texts and edits: controls whose transfer field is their text.
#include "Controls.h"

#include <algorithm>
#include <cstring>
#include <string>

TStatic::TStatic(TWindowsObject* parent, int id, const char* title, int x, int y, int w, int h,
                 int textLen)
    : TControl(parent, id, title, x, y, w, h), TextLen(textLen)
{
  Attr.Style = (Attr.Style & ~WS_TABSTOP) | SS_LEFT;
}

TStatic::TStatic(TWindowsObject* parent, int resourceId, int textLen)
    : TControl(parent, resourceId), TextLen(textLen)
{
}

// The field holds TextLen bytes; setting reads at most TextLen - 1 of them
// even if no zero ends them there.
size_t TStatic::Transfer(void* field, int direction)
{
  if (TextLen <= 0)
    return 0;
  auto* text = static_cast<char*>(field);
  if (direction == TF_GETDATA) {
    GetText(text, TextLen);
  } else if (direction == TF_SETDATA) {
    size_t length = 0;
    while (length + 1 < static_cast<size_t>(TextLen) && text[length] != '\0') ++length;
    SetText(std::string(text, length).c_str());
  }
  return static_cast<size_t>(TextLen);
}

TEdit::TEdit(TWindowsObject* parent, int id, const char* text, int x, int y, int w, int h,
             int textLen, bool multiline)
    : TStatic(parent, id, text, x, y, w, h, textLen)
{
  Attr.Style = WS_CHILD | WS_VISIBLE | WS_TABSTOP | WS_BORDER | ES_LEFT | ES_AUTOHSCROLL;
  if (multiline)
    Attr.Style |= ES_MULTILINE | ES_AUTOVSCROLL | WS_VSCROLL;
  EnableTransfer();
}

TEdit::TEdit(TWindowsObject* parent, int resourceId, int textLen)
    : TStatic(parent, resourceId, textLen)
{
  EnableTransfer();
}

void TEdit::SetupWindow()
{
  TStatic::SetupWindow();
  if (TextLen > 0)
    SendMessage(HWindow, EM_LIMITTEXT, TextLen - 1, 0);
}

int TEdit::GetLine(char* buffer, int maxChars, int lineNumber)
{
  if (maxChars <= 0)
    return 0;
  buffer[0] = '\0';
  if (maxChars == 1)
    return 0;
  // EM_GETLINE takes the room in the buffer's first word and adds no zero.
  const WORD room = static_cast<WORD>(std::min(maxChars - 1, 0xFFFF));
  std::memcpy(buffer, &room, sizeof room);
  const LRESULT length =
      SendMessage(HWindow, EM_GETLINE, lineNumber, reinterpret_cast<LPARAM>(buffer));
  buffer[length] = '\0';
  return static_cast<int>(length);
}
