/*
 * Waits on this thread's message queue: PumpUntil dispatches every queued message, tests its
 * condition, then sleeps until new input arrives or 20 ms pass; WaitForTopWindow polls FindWindow
 * through it.
 */
#include "WinWait.h"

namespace vornel::test {

bool PumpUntil(const std::function<bool()>& done, DWORD timeoutMs)
{
  const DWORD start = GetTickCount();
  for (;;) {
    MSG msg;
    while (PeekMessage(&msg, nullptr, 0, 0, PM_REMOVE)) {
      TranslateMessage(&msg);
      DispatchMessage(&msg);
    }
    if (done())
      return true;
    // The unsigned subtraction keeps the elapsed time right even when GetTickCount wraps past its
    // top.
    if (GetTickCount() - start >= timeoutMs)
      return false;
    MsgWaitForMultipleObjects(0, nullptr, FALSE, 20, QS_ALLINPUT);
  }
}

HWND WaitForTopWindow(const char* className, const char* title, DWORD timeoutMs)
{
  HWND found = nullptr;
  PumpUntil(
      [&] {
        found = FindWindow(className, title);
        return found != nullptr && IsWindowVisible(found);
      },
      timeoutMs);
  return found != nullptr && IsWindowVisible(found) ? found : nullptr;
}

}  // namespace vornel::test
