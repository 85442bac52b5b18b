// Test mode: the designed dialog run live and modal with its real controls,
// so the designer can tab through it and try every control. Esc or any of
// its own push buttons closes it.
#pragma once

#include <windows.h>

#include "DialogModel.h"

void RunTestDialog(HWND owner, const DialogResource& dialog);
