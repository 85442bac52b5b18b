// Start-up, exit and version of the control library. The library registers
// its window classes when a process loads it and unregisters them when the
// process lets it go. A library that cannot register all of its classes
// refuses to load, so that the failure shows at once instead of as controls
// missing from dialogs later.
#include "Guard.h"
#include "Library.h"
#include "Registration.h"
#include "Zeltcc.h"

namespace {

constexpr WORD kZeltVersion = 0x0100;

int LibMain(HINSTANCE instance)
{
  LibInstance = instance;
  return RegisterControlClasses(LibInstance) ? 1 : 0;
}

}  // namespace

extern "C" {

WORD WINAPI GETZELTVERSION()
{
  return kZeltVersion;
}

int WINAPI WEP(int /*exitReason*/)
{
  return Guarded([] {
    UnregisterControlClasses(LibInstance);
    return 1;
  });
}

BOOL WINAPI DllMain(HINSTANCE instance, DWORD reason, LPVOID reserved)
{
  switch (reason) {
    case DLL_PROCESS_ATTACH:
      DisableThreadLibraryCalls(instance);
      return Guarded([instance] { return LibMain(instance); });
    case DLL_PROCESS_DETACH:
      WEP(reserved ? WEP_SYSTEM_EXIT : WEP_FREE_DLL);
      return TRUE;
    default:
      return TRUE;
  }
}

}
