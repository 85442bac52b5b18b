// "BorDlg": the dialog class of the kit. A normal dialog (DefDlgProc does the
// work, the program's dialog procedure sits in DWLP_DLGPROC as usual) whose
// background, static texts and check boxes lie on the light grey pattern.
#include <windows.h>

#include "Bwcc.h"
#include "Kit.h"

namespace bwcc {

namespace {

bool IsEditControl(HWND control)
{
  char className[8];
  return GetClassName(control, className, sizeof className) && lstrcmpi(className, "Edit") == 0;
}

// WM_CTLCOLORDLG, WM_CTLCOLORSTATIC and WM_CTLCOLORBTN: the program's dialog
// procedure may colour a control itself; otherwise the control gets the
// pattern, aligned with the dialog's own so that it runs on seamlessly, and
// its text is drawn transparently. Read-only and disabled edit fields ask
// through WM_CTLCOLORSTATIC too; they keep the platform's colours.
LRESULT BorDlg_OnCtlColor(HWND dialog, UINT message, HDC dc, HWND control)
{
  const auto dialogProc = reinterpret_cast<WNDPROC>(GetWindowLongPtr(dialog, DWLP_DLGPROC));
  if (dialogProc) {
    if (LRESULT own = CallWindowProc(dialogProc, dialog, message, reinterpret_cast<WPARAM>(dc),
                                     reinterpret_cast<LPARAM>(control)))
      return own;
  }
  if (message == WM_CTLCOLORSTATIC && IsEditControl(control))
    return DefWindowProc(dialog, message, reinterpret_cast<WPARAM>(dc),
                         reinterpret_cast<LPARAM>(control));
  POINT origin{0, 0};
  MapWindowPoints(control, dialog, &origin, 1);
  SetBrushOrgEx(dc, -origin.x, -origin.y, nullptr);
  SetBkMode(dc, TRANSPARENT);
  return reinterpret_cast<LRESULT>(PatternBrush());
}

LRESULT CALLBACK BorDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam)
{
  switch (message) {
    case WM_CTLCOLORDLG:
    case WM_CTLCOLORSTATIC:
    case WM_CTLCOLORBTN:
      return BorDlg_OnCtlColor(dialog, message, reinterpret_cast<HDC>(wParam),
                               reinterpret_cast<HWND>(lParam));
    default:
      return DefDlgProc(dialog, message, wParam, lParam);
  }
}

}  // namespace

ATOM RegisterBorDlg(HINSTANCE module)
{
  WNDCLASS windowClass{};
  windowClass.style = CS_GLOBALCLASS | CS_DBLCLKS | CS_SAVEBITS;
  windowClass.lpfnWndProc = BorDlgProc;
  windowClass.cbWndExtra = DLGWINDOWEXTRA;
  windowClass.hInstance = module;
  windowClass.hCursor = LoadCursor(nullptr, IDC_ARROW);
  windowClass.lpszClassName = kBorDlgClass;
  return RegisterClass(&windowClass);
}

}  // namespace bwcc
