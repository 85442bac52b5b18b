#include "SingleInstance.h"

#include <windows.h>

namespace {

// Held by the first copy for as long as it runs (the system releases it when
// the process ends): Win32 gives a program no previous instance handle that
// would tell it that another copy runs.
constexpr char kInstanceMutex[] = "Vornel.VN2.Instance";

}  // namespace

bool ActivateRunningCopy()
{
  CreateMutex(nullptr, FALSE, kInstanceMutex);
  if (GetLastError() != ERROR_ALREADY_EXISTS)
    return false;
  BringWindowToTop(FindWindow("VNMDIFrame", nullptr));
  return true;
}
