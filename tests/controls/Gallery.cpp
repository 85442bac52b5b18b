// A dialog with the library's dials and every face of its push button,
// normal, pressed and disabled, for a person to look at and try.
#include <windows.h>

#include <cstdio>
#include <iterator>

#include "Button.h"
#include "Zeltcc.h"

namespace {

constexpr int kDialogId = 100;
constexpr int kFirstDial = 200;
constexpr int kFirstValueText = 300;
constexpr SHORT kDialValues[] = {0, 25, 50, 75, 100, 30};
constexpr int kDisabledDial = 5;  // the template creates the last dial disabled

// Face ids in rows; each face is shown three times: normal, pressed, disabled.
constexpr int kDialogFaces[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12,
                                13, 14, 15, 16, 17, 18, 19, 20, 21, 203, 998};
constexpr int kSmallFaces[] = {200, 201, 821, 822, 823, 824, 825,
                               826, 827, 828, 829, 830, 831, 832};
constexpr int kWideFaces[] = {890, 891};

constexpr int kTop = 120;  // pixels below the dials

void ShowValue(HWND dialog, int index)
{
  char text[32];
  std::snprintf(text, sizeof text, "%s%d", index == kDisabledDial ? "disabled " : "",
                GETDIALPOS(GetDlgItem(dialog, kFirstDial + index)));
  SetDlgItemText(dialog, kFirstValueText + index, text);
}

// The three looks of one face with their top left at (x, y); returns the
// width they take.
int AddFace(HWND dialog, int id, int x, int y, DWORD style)
{
  const DWORD kinds[] = {style, style | WBS_STATEBUTTON, style | WS_DISABLED};
  int width = 0;
  for (DWORD kind : kinds) {
    HWND button = CreateWindow(kButtonClassName, "", WS_CHILD | WS_VISIBLE | kind, x + width, y,
                               0, 0, dialog, reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)),
                               GetModuleHandle(nullptr), nullptr);
    if (kind & WBS_STATEBUTTON)
      SendMessage(button, BM_SETCHECK, 1, 0);
    RECT r;
    GetWindowRect(button, &r);
    width += r.right - r.left + 2;
  }
  return width;
}

void AddFaces(HWND dialog)
{
  int x = 10;
  int y = kTop;
  for (int id : kDialogFaces) {
    const int width = AddFace(dialog, id, x, y, id == 1 ? WBS_DEFPUSHBUTTON : 0);
    x += width + 16;
    if (x > 800) {
      x = 10;
      y += 34;
    }
  }
  if (x > 10)
    y += 34;
  x = 10;
  y += 6;
  for (int id : kSmallFaces) {
    const DWORD style = id >= 821 ? WBS_ICONBUTTON : WBS_ICONBUTTON | WBS_REPEATBUTTON;
    x += AddFace(dialog, id, x, y, style) + 12;
    if (x > 800) {
      x = 10;
      y += 28;
    }
  }
  y += 34;
  for (int id : kWideFaces) {
    AddFace(dialog, id, 10, y, 0);
    y += 34;
  }
}

INT_PTR CALLBACK GalleryProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam)
{
  switch (message) {
    case WM_INITDIALOG:
      for (int i = 0; i < static_cast<int>(std::size(kDialValues)); ++i) {
        SETDIALPOS(GetDlgItem(dialog, kFirstDial + i), kDialValues[i], TRUE);
        ShowValue(dialog, i);
      }
      AddFaces(dialog);
      return TRUE;
    case WM_CTLCOLORDLG:
    case WM_CTLCOLORSTATIC:
      // The light grey of the dialogs these controls are drawn for.
      SetBkColor(reinterpret_cast<HDC>(wParam), RGB(192, 192, 192));
      return reinterpret_cast<INT_PTR>(GetStockObject(LTGRAY_BRUSH));
    case WM_VSCROLL:
      ShowValue(dialog, GetDlgCtrlID(reinterpret_cast<HWND>(lParam)) - kFirstDial);
      return TRUE;
    case WM_COMMAND:
      if (LOWORD(wParam) == IDCANCEL && HIWORD(wParam) == 0 && lParam == 0)
        EndDialog(dialog, 0);
      return TRUE;
    case WM_CLOSE:
      EndDialog(dialog, 0);
      return TRUE;
    default:
      return FALSE;
  }
}

}  // namespace

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int)
{
  GETZELTVERSION();
  return static_cast<int>(DialogBox(instance, MAKEINTRESOURCE(kDialogId), nullptr, GalleryProc));
}
