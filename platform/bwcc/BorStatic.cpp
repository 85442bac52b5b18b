// "BorStatic": text on the parent's background (the grey pattern in a
// BorDlg), aligned by SS_LEFT, SS_CENTER or SS_RIGHT and broken into lines
// at word ends; SS_NOPREFIX shows ampersands as they are. Disabled text is
// etched. Like the platform's static text it lets clicks through.
#include <windows.h>

#include "Bwcc.h"
#include "Draw3d.h"
#include "Kit.h"

namespace bwcc {

namespace {

constexpr int kWindowWords = kFirstStateWord;

UINT TextFormat(DWORD style)
{
  UINT format = DT_WORDBREAK | DT_EXPANDTABS;
  switch (style & SS_TYPEMASK) {
    case SS_CENTER:
      format |= DT_CENTER;
      break;
    case SS_RIGHT:
      format |= DT_RIGHT;
      break;
    default:
      format |= DT_LEFT;
      break;
  }
  if (style & SS_NOPREFIX)
    format |= DT_NOPREFIX;
  return format;
}

void BorStatic_Paint(HWND control, HDC dc)
{
  RECT client;
  GetClientRect(control, &client);
  FillRect(dc, &client, ParentBrush(control, dc, WM_CTLCOLORSTATIC));
  const std::string text = WindowText(control);
  const int saved = SaveDC(dc);
  SelectObject(dc, ControlFont(control));
  SetBkMode(dc, TRANSPARENT);
  DrawLabel(dc, text.c_str(), client, TextFormat(GetWindowLong(control, GWL_STYLE)),
            IsWindowEnabled(control) != FALSE);
  RestoreDC(dc, saved);
}

LRESULT CALLBACK BorStaticProc(HWND control, UINT message, WPARAM wParam, LPARAM lParam)
{
  switch (message) {
    case WM_PAINT:
    case WM_PRINTCLIENT:
      return PaintControl(control, message, wParam, BorStatic_Paint);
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

}  // namespace

ATOM RegisterBorStatic(HINSTANCE module)
{
  WNDCLASS windowClass{};
  windowClass.style = CS_GLOBALCLASS | CS_HREDRAW | CS_VREDRAW;
  windowClass.lpfnWndProc = BorStaticProc;
  windowClass.cbWndExtra = kWindowWords;
  windowClass.hInstance = module;
  windowClass.hCursor = LoadCursor(nullptr, IDC_ARROW);
  windowClass.lpszClassName = kBorStaticClass;
  return RegisterClass(&windowClass);
}

}  // namespace bwcc
