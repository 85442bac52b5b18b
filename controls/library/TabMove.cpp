/*
 * Tab handling and a system-key test for controls that process all keys themselves.
 */
#include "TabMove.h"

namespace {

bool IsDown(int key)
{
  // GetKeyState sets the high bit, making the SHORT negative, while the key is down.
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
  // Returns true even when no tab stop is found, so the Tab is still taken from the control.
  return true;
}

bool IsSystemKey(WPARAM key)
{
  switch (key) {
    case VK_SHIFT:
    case VK_CONTROL:
    case VK_MENU:
    case VK_ESCAPE:
    case VK_SNAPSHOT:
    case VK_NUMLOCK:
    case VK_CAPITAL:
      return true;
    default:
      return false;
  }
}
