// How a control tells its parent: WM_COMMAND with wParam = MAKEWPARAM(id,
// code) and lParam = the control's window, sent, so the parent has handled
// it when the call returns. The parent may destroy the control meanwhile: a
// caller holds none of the control's state across the call and checks
// IsWindow before touching it again.
#pragma once

#include <windows.h>

void NotifyParent(HWND control, WORD id, WORD code);
