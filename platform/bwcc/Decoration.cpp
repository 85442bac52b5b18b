// The window procedure shared by the kit's decorations: shades and static
// text only paint themselves; they take no input and let clicks through to
// what lies below them, as the platform's static controls do.
#include <windows.h>

#include "Kit.h"

namespace bwcc {

LRESULT DecorationProc(HWND control, UINT message, WPARAM wParam, LPARAM lParam,
                       Painter painter)
{
  switch (message) {
    case WM_PAINT:
    case WM_PRINTCLIENT:
      return PaintControl(control, message, wParam, painter);
    case WM_ERASEBKGND:
      return 1;
    case WM_NCHITTEST:
      return HTTRANSPARENT;
    case WM_GETDLGCODE:
      return DLGC_STATIC;
    case WM_SETFONT:
      SetControlFont(control, reinterpret_cast<HFONT>(wParam), LOWORD(lParam));
      return 0;
    case WM_GETFONT:
      return GetWindowLongPtr(control, kFontWord);
    case WM_SETTEXT: {
      const LRESULT result = DefWindowProc(control, message, wParam, lParam);
      InvalidateRect(control, nullptr, FALSE);
      return result;
    }
    case WM_ENABLE:
      InvalidateRect(control, nullptr, FALSE);
      return 0;
    default:
      return DefWindowProc(control, message, wParam, lParam);
  }
}

}  // namespace bwcc
