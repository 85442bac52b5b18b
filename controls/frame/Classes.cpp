// The window classes of the library, global to every module of the process,
// so that any program's dialog templates can name them.
#include "Classes.h"

#include "Button.h"
#include "Dial.h"
#include "Zeltcc.h"

namespace {

constexpr UINT kClassStyle = CS_GLOBALCLASS | CS_DBLCLKS | CS_HREDRAW | CS_VREDRAW;

struct ControlClass {
  const char* name;
  WNDPROC procedure;
  int windowBytes;
  bool arrowCursor;  // else no class cursor
};

// In the order of registration.
constexpr ControlClass kClasses[] = {
    {kButtonClassName, ZELTBUTTONWINFN, kButtonWindowBytes, true},
    {kDialClassName, ZELTDIALWINFN, kDialWindowBytes, true},
};

// The exit routine unregisters in its own order.
constexpr const char* kUnregisterOrder[] = {
    kButtonClassName,
    kDialClassName,
};

}  // namespace

void RegisterControlClasses(HINSTANCE library)
{
  for (const ControlClass& control : kClasses) {
    WNDCLASS wc{};
    wc.style = kClassStyle;
    wc.lpfnWndProc = control.procedure;
    wc.cbWndExtra = control.windowBytes;
    wc.hInstance = library;
    wc.hCursor = control.arrowCursor ? LoadCursor(nullptr, IDC_ARROW) : nullptr;
    wc.lpszClassName = control.name;
    RegisterClass(&wc);
  }
}

void UnregisterControlClasses(HINSTANCE library)
{
  for (const char* name : kUnregisterOrder)
    UnregisterClass(name, library);
}
