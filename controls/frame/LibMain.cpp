// Start-up and version of the control library.
#include "Zeltcc.h"

namespace {

constexpr WORD kZeltVersion = 0x0100;

}  // namespace

extern "C" {

WORD WINAPI GETZELTVERSION()
{
  return kZeltVersion;
}
}
