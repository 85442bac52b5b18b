/*
 * Runs a window procedure through GuardedCall and turns a thrown exception into a result chosen by
 * the message.
 */
#include "Guard.h"

#include "Notify.h"

LRESULT GuardedWindowProc(WNDPROC procedure, HWND window, UINT message, WPARAM wParam,
                          LPARAM lParam, MemoryFailureAnswer answer) noexcept
{
  // Set only by the failure branch, because 0 is also an ordinary procedure result.
  bool failed = false;
  const LRESULT result = GuardedCall([&] { return procedure(window, message, wParam, lParam); },
                                     [&] {
                                       failed = true;
                                       return LRESULT{0};
                                     });
  if (!failed)
    return result;
  if (message == WM_NCCREATE)
    return FALSE;
  if (message == WM_CREATE)
    return -1;
  // The window is checked first because it may no longer exist after the failed message.
  if (answer.Notification != 0 && IsWindow(window))
    NotifyParent(window, static_cast<WORD>(GetDlgCtrlID(window)), answer.Notification);
  return answer.Result;
}
