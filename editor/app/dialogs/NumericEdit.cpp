/*
 * Filters what is typed into number fields: a WM_CHAR carrying a character outside the allowed set
 * never reaches the edit control.
 */
#include "NumericEdit.h"

TNumericEdit::TNumericEdit(TWindowsObject* parent, int resourceId, int textLen, bool allowPoint)
    : TEdit(parent, resourceId, textLen), AllowPoint(allowPoint ? 1 : 0)
{
}

bool IsNumericChar(unsigned ch)
{
  return ch == '\b' || ch == '%' || ch == '\'' || ch == '.' || (ch >= '0' && ch <= '9');
}

// Any other character is dropped without a beep.
void TNumericEdit::HandleMessage(TMessage& msg)
{
  if (msg.Message == WM_CHAR && !IsNumericChar(static_cast<unsigned>(msg.WParam))) {
    // Result 0 and no call to TEdit drop the key, so typing "a" or "-" leaves the text as it was.
    msg.Result = 0;
    return;
  }
  TEdit::HandleMessage(msg);
}
