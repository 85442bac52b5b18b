#include "ModalBox.h"

namespace vornel::test {

namespace {

// An empty dialog template: header, then no menu, default class, no title.
struct alignas(4) EmptyDialog {
  DLGTEMPLATE header;
  WORD menu;
  WORD windowClass;
  WORD title;
};

INT_PTR CALLBACK CloseAtOnce(HWND box, UINT message, WPARAM, LPARAM)
{
  if (message != WM_INITDIALOG)
    return FALSE;
  EndDialog(box, IDOK);
  return TRUE;
}

}  // namespace

void ShowModalBoxOver(HWND owner)
{
  const EmptyDialog dialog = {{WS_POPUP | WS_VISIBLE, 0, 0, 0, 0, 80, 40}, 0, 0, 0};
  DialogBoxIndirect(GetModuleHandle(nullptr), &dialog.header, owner, CloseAtOnce);
}

}  // namespace vornel::test
