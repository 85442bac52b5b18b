/*
 * Delivers a control's notification code to its parent window through WM_COMMAND.
 */
#include "Notify.h"

void NotifyParent(HWND control, WORD id, WORD code)
{
  SendMessage(GetParent(control), WM_COMMAND, MAKEWPARAM(id, code),
              reinterpret_cast<LPARAM>(control));
}
