// The library runs inside other people's programs, called by the platform's
// message dispatch and through its exports. A C++ exception (in practice
// std::bad_alloc from a standard container) must not unwind through those
// callers' frames: every window procedure and exported function runs its
// work through this guard, which turns an escaping exception into the
// answer the caller gets when memory runs out.
#pragma once

#include <windows.h>

#include <type_traits>

// Runs `work` and returns its result; when it throws, returns the result of
// `onFailure` instead (called after the exception is gone).
template <class Work, class OnFailure>
std::invoke_result_t<Work&> GuardedCall(Work&& work, OnFailure&& onFailure) noexcept
{
  try {
    return work();
  } catch (...) {
  }
  return onFailure();
}

// Runs `work`; when it throws, the exports' answer to a lack of memory: 0
// (a null handle, FALSE, nothing).
template <class Work>
std::invoke_result_t<Work&> Guarded(Work&& work) noexcept
{
  return GuardedCall(work, [] { return std::invoke_result_t<Work&>(); });
}

// What a control answers for a message whose handler ran out of memory:
// the notification its parent gets (none for 0) and the message's result.
// Creation fails whatever the control: WM_NCCREATE answers FALSE and
// WM_CREATE −1, without a notification.
struct MemoryFailureAnswer {
  WORD Notification;  // sent to the parent with WM_COMMAND; 0 for none
  LRESULT Result;     // returned for the message
};

// A window procedure run through the guard: the procedure's result, or the
// control's memory-failure answer when it throws.
LRESULT GuardedWindowProc(WNDPROC procedure, HWND window, UINT message, WPARAM wParam,
                          LPARAM lParam, MemoryFailureAnswer answer = {0, 0}) noexcept;
