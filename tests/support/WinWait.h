// Waiting for what another thread or process shows: a window appearing,
// with the calling thread's messages pumped meanwhile.
#pragma once

#include <windows.h>

#include <functional>

namespace vornel::test {

// Pumps this thread's messages until `done` holds or `timeoutMs` has passed;
// returns whether `done` held.
bool PumpUntil(const std::function<bool()>& done, DWORD timeoutMs = 10000);

// The first visible top-level window of the class (and title, when given)
// that appears within `timeoutMs`, or nullptr.
HWND WaitForTopWindow(const char* className, const char* title, DWORD timeoutMs = 10000);

}  // namespace vornel::test
