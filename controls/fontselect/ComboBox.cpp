// The combo box of the font selector: the platform's combo box, which also
// remembers the window that had the focus before it.
#include <windows.h>

#include "ControlState.h"
#include "FontSelect.h"
#include "Guard.h"
#include "Zeltcc.h"

namespace {

// Lives in a moveable, zero-initialised global memory block from
// WM_NCCREATE to WM_NCDESTROY.
struct ComboBoxState {
  WNDPROC SystemProcedure;  // the window procedure of the platform's "COMBOBOX" class
  HWND PreviousFocus;       // the window that had the focus before the combo box; null at first
};

constexpr StatePlace kComboBoxStatePlace = StatePlace::Property("ZELTComboBoxProp");

class LockedComboBox : public LockedState<ComboBoxState> {
 public:
  explicit LockedComboBox(HWND box) : LockedState(box, kComboBoxStatePlace) {}
};

WNDPROC SystemProcedure(HWND box)
{
  LockedComboBox state{box};
  return state ? state->SystemProcedure : nullptr;
}

// Passed on to the platform's combo box; messages that come before the state
// exists or after it is gone go to DefWindowProc.
LRESULT PassOn(HWND box, UINT message, WPARAM wParam, LPARAM lParam)
{
  WNDPROC system = SystemProcedure(box);
  return system ? CallWindowProc(system, box, message, wParam, lParam)
                : DefWindowProc(box, message, wParam, lParam);
}

LRESULT ComboBox_OnNcCreate(HWND box, WPARAM wParam, LPARAM lParam)
{
  WNDCLASS system{};
  if (!GetClassInfo(nullptr, "COMBOBOX", &system))
    return FALSE;
  if (!CreateState<ComboBoxState>(box, kComboBoxStatePlace, [&](ComboBoxState& state) {
        state.SystemProcedure = system.lpfnWndProc;
      }))
    return FALSE;
  return PassOn(box, WM_NCCREATE, wParam, lParam);
}

LRESULT ComboBox_OnSetFocus(HWND box, WPARAM wParam, LPARAM lParam)
{
  if (LockedComboBox state{box})
    state->PreviousFocus = reinterpret_cast<HWND>(wParam);
  return PassOn(box, WM_SETFOCUS, wParam, lParam);
}

LRESULT ComboBox_OnNcDestroy(HWND box, WPARAM wParam, LPARAM lParam)
{
  const LRESULT result = PassOn(box, WM_NCDESTROY, wParam, lParam);
  DestroyState<ComboBoxState>(box, kComboBoxStatePlace, [](ComboBoxState&) {});
  return result;
}

LRESULT ComboBox_OnGetPrevFocus(HWND box)
{
  LockedComboBox state{box};
  return state ? reinterpret_cast<LRESULT>(state->PreviousFocus) : 0;
}

}  // namespace

static LRESULT ComboBoxProcedure(HWND box, UINT message, WPARAM wParam, LPARAM lParam)
{
  switch (message) {
    case WM_NCCREATE:
      return ComboBox_OnNcCreate(box, wParam, lParam);
    case WM_SETFOCUS:
      return ComboBox_OnSetFocus(box, wParam, lParam);
    case WM_NCDESTROY:
      return ComboBox_OnNcDestroy(box, wParam, lParam);
    case CBM_GETPREVFOCUS:
      return ComboBox_OnGetPrevFocus(box);
    default:
      return PassOn(box, message, wParam, lParam);
  }
}

// Runs the procedure through the library's guard: no exception reaches the
// caller.
extern "C" LRESULT CALLBACK ZELTCBFUNCTION(HWND box, UINT message, WPARAM wParam, LPARAM lParam)
{
  return GuardedWindowProc(ComboBoxProcedure, box, message, wParam, lParam,
                           {static_cast<WORD>(CBN_ERRSPACE), CB_ERRSPACE});
}
