#include "TabMove.h"

namespace {

bool IsDown(int key)
{
  return GetKeyState(key) < 0;
}

}  // namespace

bool MoveFocusByTab(HWND control)
{
  if (IsDown(VK_CONTROL) || IsDown(VK_MENU))
    return false;
  HWND next = GetNextDlgTabItem(GetParent(control), control, IsDown(VK_SHIFT));
  if (next)
    SetFocus(next);
  return true;
}
