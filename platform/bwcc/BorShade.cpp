// "BorShade": bevelled decoration. A recessed (BSS_GROUP) or raised
// (BSS_RAISED) group box, a horizontal (BSS_HDIP) or vertical (BSS_VDIP)
// dip line, and with BSS_CAPTION a group whose window text stands in a band
// along its top edge. A shade paints only its edges and band, never the
// controls it surrounds, and lets clicks through to them.
#include <windows.h>

#include "Bwcc.h"
#include "Draw3d.h"
#include "Kit.h"

namespace bwcc {

namespace {

constexpr DWORD kKindMask = 0x000F;
constexpr int kWindowWords = kFirstStateWord;
constexpr int kCaptionIndent = 4;  // of the caption text from the band's left end
constexpr int kCaptionPadding = 1;  // above and below the caption text in its band

void PaintCaption(HWND shade, HDC dc, const RECT& inside)
{
  const std::string text = WindowText(shade);
  const int saved = SaveDC(dc);
  SelectObject(dc, ControlFont(shade));
  TEXTMETRIC metrics;
  GetTextMetrics(dc, &metrics);
  RECT band{inside.left, inside.top, inside.right,
            inside.top + metrics.tmHeight + 2 * kCaptionPadding};
  FillRect(dc, &band, ParentBrush(shade, dc, WM_CTLCOLORSTATIC));
  SetBkMode(dc, TRANSPARENT);
  RECT label{band.left + kCaptionIndent, band.top, band.right, band.bottom};
  DrawLabel(dc, text.c_str(), label, DT_SINGLELINE | DT_VCENTER | DT_END_ELLIPSIS,
            IsWindowEnabled(shade) != FALSE);
  DrawDip(dc, {band.left, band.bottom, band.right, band.bottom + 2}, false);
  RestoreDC(dc, saved);
}

void BorShade_Paint(HWND shade, HDC dc)
{
  RECT client;
  GetClientRect(shade, &client);
  const DWORD style = GetWindowLong(shade, GWL_STYLE);
  switch (style & kKindMask) {
    case BSS_HDIP:
      DrawDip(dc, client, false);
      return;
    case BSS_VDIP:
      DrawDip(dc, client, true);
      return;
    default: {
      const bool raised = (style & kKindMask) == BSS_RAISED;
      const RECT inside = raised ? DrawBevel(dc, client, kHighlight, kShadow)
                                 : DrawBevel(dc, client, kShadow, kHighlight);
      if (style & BSS_CAPTION)
        PaintCaption(shade, dc, inside);
      return;
    }
  }
}

LRESULT CALLBACK BorShadeProc(HWND shade, UINT message, WPARAM wParam, LPARAM lParam)
{
  switch (message) {
    case WM_PAINT:
    case WM_PRINTCLIENT:
      return PaintControl(shade, message, wParam, BorShade_Paint);
    case WM_ERASEBKGND:
      return 1;
    case WM_NCHITTEST:
      return HTTRANSPARENT;
    case WM_GETDLGCODE:
      return DLGC_STATIC;
    case WM_SETFONT:
      SetControlFont(shade, reinterpret_cast<HFONT>(wParam), LOWORD(lParam));
      return 0;
    case WM_GETFONT:
      return GetWindowLongPtr(shade, kFontWord);
    case WM_SETTEXT: {
      const LRESULT result = DefWindowProc(shade, message, wParam, lParam);
      InvalidateRect(shade, nullptr, FALSE);
      return result;
    }
    case WM_ENABLE:
      InvalidateRect(shade, nullptr, FALSE);
      return 0;
    default:
      return DefWindowProc(shade, message, wParam, lParam);
  }
}

}  // namespace

ATOM RegisterBorShade(HINSTANCE module)
{
  WNDCLASS windowClass{};
  windowClass.style = CS_GLOBALCLASS | CS_HREDRAW | CS_VREDRAW;
  windowClass.lpfnWndProc = BorShadeProc;
  windowClass.cbWndExtra = kWindowWords;
  windowClass.hInstance = module;
  windowClass.hCursor = LoadCursor(nullptr, IDC_ARROW);
  windowClass.lpszClassName = kBorShadeClass;
  return RegisterClass(&windowClass);
}

}  // namespace bwcc
