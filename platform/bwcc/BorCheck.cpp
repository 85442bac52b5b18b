// "BorCheck" and "BorRadio": 3-D check boxes and radio buttons. A sunken
// white square (circle) with a black tick (dot) when checked, grey while
// pressed or disabled, and the window text to its right on the parent's
// background. BS_AUTOCHECKBOX toggles itself on a click; BS_AUTORADIOBUTTON
// checks itself and clears the other radio buttons of its group. Both send
// BN_CLICKED on every click.
#include <windows.h>

#include "Bwcc.h"
#include "Draw3d.h"
#include "Kit.h"
#include "Press.h"
#include "Resources.h"

namespace bwcc {

namespace {

// Window words: the font, then the state word of Press.h with this bit.
constexpr LONG_PTR kChecked = kFirstOwnBit;
constexpr int kWindowWords = kFirstStateWord + sizeof(LONG_PTR);

constexpr int kTextGap = 4;      // between the box and the text
constexpr int kFocusMargin = 1;  // between the text and the focus mark around it

enum class Kind { Check, Radio };

struct KindPictures {
  int box;      // IDB_* of the white box
  int greyBox;  // pressed or disabled
  int mark;     // drawn over the box when checked
};

KindPictures PicturesOf(Kind kind)
{
  if (kind == Kind::Radio)
    return {IDB_RADIO_RING, IDB_RADIO_RING_GREY, IDB_RADIO_DOT};
  return {IDB_CHECK_BOX, IDB_CHECK_BOX_GREY, IDB_CHECK_MARK};
}

bool IsChecked(HWND control)
{
  return (ButtonState(control) & kChecked) != 0;
}

LONG ButtonType(HWND control)
{
  return GetWindowLong(control, GWL_STYLE) & BS_TYPEMASK;
}

// Checks or clears; a checked radio button is the tab stop of its group, as
// with the platform's radio buttons.
void SetChecked(HWND control, Kind kind, bool checked)
{
  const LONG_PTR state = ButtonState(control);
  if (kind == Kind::Radio) {
    const LONG style = GetWindowLong(control, GWL_STYLE);
    SetWindowLong(control, GWL_STYLE, checked ? style | WS_TABSTOP : style & ~WS_TABSTOP);
  }
  if (((state & kChecked) != 0) == checked)
    return;
  SetButtonState(control, checked ? state | kChecked : state & ~kChecked);
  RedrawNow(control);
}

// A group is the run of siblings from a WS_GROUP window up to the next one.
void ClearOtherRadios(HWND radio)
{
  HWND first = radio;
  while (!(GetWindowLong(first, GWL_STYLE) & WS_GROUP)) {
    HWND previous = GetWindow(first, GW_HWNDPREV);
    if (!previous)
      break;
    first = previous;
  }
  for (HWND sibling = first; sibling; sibling = GetWindow(sibling, GW_HWNDNEXT)) {
    if (sibling != first && (GetWindowLong(sibling, GWL_STYLE) & WS_GROUP))
      break;
    if (sibling != radio && (SendMessage(sibling, WM_GETDLGCODE, 0, 0) & DLGC_RADIOBUTTON))
      SendMessage(sibling, BM_SETCHECK, BST_UNCHECKED, 0);
  }
}

void Click(HWND control, Kind kind)
{
  const LONG type = ButtonType(control);
  if (kind == Kind::Check && type == BS_AUTOCHECKBOX)
    SetChecked(control, kind, !IsChecked(control));
  if (kind == Kind::Radio && type == BS_AUTORADIOBUTTON) {
    SetChecked(control, kind, true);
    ClearOtherRadios(control);
  }
  NotifyParent(control, BN_CLICKED);
}

void Paint(HWND control, HDC dc, Kind kind)
{
  RECT client;
  GetClientRect(control, &client);
  const bool enabled = IsWindowEnabled(control) != FALSE;
  const bool grey = (ButtonState(control) & kPressed) || !enabled;
  FillRect(dc, &client, ParentBrush(control, dc, WM_CTLCOLORSTATIC));

  const KindPictures pictures = PicturesOf(kind);
  HBITMAP box = KitPicture(grey ? pictures.greyBox : pictures.box);
  const SIZE boxSize = PictureSize(box);
  const int boxTop = (client.bottom - boxSize.cy) / 2;
  DrawPicture(dc, 0, boxTop, box);
  if (IsChecked(control)) {
    HBITMAP mark = KitPicture(pictures.mark);
    if (enabled)
      DrawPicture(dc, 0, boxTop, mark);
    else
      DrawPictureShape(dc, 0, boxTop, mark, kShadow);
  }

  const std::string text = WindowText(control);
  const int saved = SaveDC(dc);
  SelectObject(dc, ControlFont(control));
  SetBkMode(dc, TRANSPARENT);
  RECT label{0, 0, 0, 0};
  DrawText(dc, text.c_str(), -1, &label, DT_CALCRECT | DT_SINGLELINE);
  OffsetRect(&label, boxSize.cx + kTextGap, (client.bottom - label.bottom) / 2);
  // Not clipped to the measured label: the window clips it to the control.
  DrawLabel(dc, text.c_str(), label, DT_SINGLELINE | DT_NOCLIP, enabled);
  RestoreDC(dc, saved);

  if (GetFocus() == control) {
    RECT mark = text.empty() ? RECT{0, boxTop, boxSize.cx, boxTop + boxSize.cy} : label;
    InflateRect(&mark, kFocusMargin, kFocusMargin);
    IntersectRect(&mark, &mark, &client);
    DrawFocusRect(dc, &mark);
  }
}

void PaintCheck(HWND control, HDC dc)
{
  Paint(control, dc, Kind::Check);
}

void PaintRadio(HWND control, HDC dc)
{
  Paint(control, dc, Kind::Radio);
}

LRESULT OnGetState(HWND control)
{
  return Press_GetState(control) | (IsChecked(control) ? BST_CHECKED : BST_UNCHECKED);
}

LRESULT CheckRadioProc(HWND control, UINT message, WPARAM wParam, LPARAM lParam, Kind kind)
{
  switch (message) {
    case WM_PAINT:
    case WM_PRINTCLIENT:
      return PaintControl(control, message, wParam, kind == Kind::Radio ? PaintRadio : PaintCheck);
    case WM_ERASEBKGND:
      return 1;
    case WM_SETFONT:
      SetControlFont(control, reinterpret_cast<HFONT>(wParam), LOWORD(lParam));
      return 0;
    case WM_GETFONT:
      return GetWindowLongPtr(control, kFontWord);
    case WM_SETTEXT: {
      const LRESULT result = DefWindowProc(control, message, wParam, lParam);
      RedrawNow(control);
      return result;
    }
    case WM_GETDLGCODE:
      return kind == Kind::Radio ? DLGC_BUTTON | DLGC_RADIOBUTTON : DLGC_BUTTON;
    case WM_LBUTTONDOWN:
      Press_OnLButtonDown(control);
      return 0;
    case WM_MOUSEMOVE:
      Press_OnMouseMove(control, MousePoint(lParam));
      return 0;
    case WM_LBUTTONUP:
      if (Press_OnLButtonUp(control, MousePoint(lParam)))
        Click(control, kind);
      return 0;
    case WM_KEYDOWN:
      Press_OnKeyDown(control, static_cast<UINT>(wParam), lParam);
      return 0;
    case WM_KEYUP:
      if (Press_OnKeyUp(control, static_cast<UINT>(wParam)))
        Click(control, kind);
      return 0;
    case WM_SETFOCUS:
      RedrawNow(control);
      return 0;
    case WM_KILLFOCUS:
      Press_OnKillFocus(control);
      return 0;
    case WM_CAPTURECHANGED:
      Press_OnCaptureChanged(control);
      return 0;
    case WM_ENABLE:
      Press_OnEnable(control, wParam != 0);
      return 0;
    case BM_GETCHECK:
      return IsChecked(control) ? BST_CHECKED : BST_UNCHECKED;
    case BM_SETCHECK:
      SetChecked(control, kind, wParam != BST_UNCHECKED);
      return 0;
    case BM_GETSTATE:
      return OnGetState(control);
    case BM_SETSTATE:
      Press_OnSetState(control, wParam != 0);
      return 0;
    case BM_CLICK:
      Press_OnClick(control);
      return 0;
    default:
      return DefWindowProc(control, message, wParam, lParam);
  }
}

LRESULT CALLBACK BorCheckProc(HWND control, UINT message, WPARAM wParam, LPARAM lParam)
{
  return CheckRadioProc(control, message, wParam, lParam, Kind::Check);
}

LRESULT CALLBACK BorRadioProc(HWND control, UINT message, WPARAM wParam, LPARAM lParam)
{
  return CheckRadioProc(control, message, wParam, lParam, Kind::Radio);
}

}  // namespace

ATOM RegisterBorCheck(HINSTANCE module)
{
  return RegisterKitClass(module, kBorCheckClass, BorCheckProc, 0, kWindowWords);
}

ATOM RegisterBorRadio(HINSTANCE module)
{
  return RegisterKitClass(module, kBorRadioClass, BorRadioProc, 0, kWindowWords);
}

}  // namespace bwcc
