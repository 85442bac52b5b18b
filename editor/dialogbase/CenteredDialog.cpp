#include "CenteredDialog.h"

TCenteredDialog::TCenteredDialog(TWindowsObject* parent, int resourceId)
    : TDialog(parent, MAKEINTRESOURCE(resourceId))
{
}

// Centring follows the dialog's own set-up, which may end a dialog whose
// template lacks a control; such a dialog is left alone.
void TCenteredDialog::HandleMessage(TMessage& msg)
{
  TDialog::HandleMessage(msg);
  if (msg.Message != WM_INITDIALOG || Status != 0 || !HWindow)
    return;
  RECT rect;
  GetWindowRect(HWindow, &rect);
  const int width = rect.right - rect.left;
  const int height = rect.bottom - rect.top;
  const int x = GetSystemMetrics(SM_CXSCREEN) / 2 - width / 2;
  const int y = GetSystemMetrics(SM_CYSCREEN) / 2 - height / 2;
  MoveWindow(HWindow, x, y, width, height, TRUE);
}
