// The window classes of the library, global to every module of the process,
// so that any program's dialog templates can name them.
#include "Registration.h"

#include "ControlList.h"

namespace {

constexpr UINT kClassStyle = CS_GLOBALCLASS | CS_DBLCLKS | CS_HREDRAW | CS_VREDRAW;

// Which of kControls this library registered, so that it unregisters only its
// own classes and never a class of the same name that someone else holds.
bool Registered[kControlCount] = {};

HCURSOR CursorOf(ClassCursor cursor)
{
  return cursor == ClassCursor::Arrow ? LoadCursor(nullptr, IDC_ARROW) : nullptr;
}

HBRUSH BackgroundOf(ClassBackground background)
{
  return background == ClassBackground::LightGrey
             ? static_cast<HBRUSH>(GetStockObject(LTGRAY_BRUSH))
             : nullptr;
}

bool RegisterControl(const ControlDescriptor& control, HINSTANCE library)
{
  WNDCLASS wc{};
  wc.style = kClassStyle;
  wc.lpfnWndProc = control.procedure;
  wc.cbWndExtra = control.windowBytes;
  wc.hInstance = library;
  wc.hCursor = CursorOf(control.cursor);
  wc.hbrBackground = BackgroundOf(control.background);
  wc.lpszClassName = control.className;
  return RegisterClass(&wc) != 0;
}

}  // namespace

bool RegisterControlClasses(HINSTANCE library)
{
  for (std::size_t i = 0; i < kControlCount; ++i) {
    Registered[i] = RegisterControl(*kControls[i], library);
    if (!Registered[i]) {
      UnregisterControlClasses(library);
      return false;
    }
  }
  return true;
}

void UnregisterControlClasses(HINSTANCE library)
{
  for (std::size_t i : kExitOrder) {
    if (Registered[i])
      UnregisterClass(kControls[i]->className, library);
    Registered[i] = false;
  }
}
