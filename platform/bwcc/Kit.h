// What the kit's window classes share: the module and its loaded pictures,
// the window word that holds every control's font, painting, the parent's
// background brush and notifications, and the class registrations.
#pragma once

#include <windows.h>

#include <string>

namespace bwcc {

// The DLL's module and what it loaded at start-up.
HINSTANCE KitModule();
HBRUSH PatternBrush();
HBITMAP KitPicture(int resourceId);  // an IDB_* bitmap of Resources.h

// Window word 0 of every control holds its font (WM_SETFONT); a class keeps
// its other state in the words after it.
constexpr int kFontWord = 0;
constexpr int kFirstStateWord = sizeof(LONG_PTR);

HFONT ControlFont(HWND control);
void SetControlFont(HWND control, HFONT font, BOOL redraw);

std::string WindowText(HWND window);

// The client point of a mouse message.
inline POINT MousePoint(LPARAM lParam)
{
  return {static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))};
}

// WM_PAINT and WM_PRINTCLIENT of a control both draw through its painter.
using Painter = void (*)(HWND control, HDC dc);
LRESULT PaintControl(HWND control, UINT message, WPARAM wParam, Painter painter);

// The brush the parent gives for the control's background through
// WM_CTLCOLORSTATIC or WM_CTLCOLORBTN; it also sets the colours on `dc`.
HBRUSH ParentBrush(HWND control, HDC dc, UINT ctlColorMessage);

// WM_COMMAND with the control's id and `code` to its parent.
void NotifyParent(HWND control, WORD code);

// Registration of each class (CS_GLOBALCLASS, so every module finds it).
ATOM RegisterBorDlg(HINSTANCE module);
ATOM RegisterBorBtn(HINSTANCE module);
ATOM RegisterBorShade(HINSTANCE module);
ATOM RegisterBorCheck(HINSTANCE module);
ATOM RegisterBorRadio(HINSTANCE module);
ATOM RegisterBorStatic(HINSTANCE module);

}  // namespace bwcc
