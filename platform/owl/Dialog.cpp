// Modal and modeless dialogs on templates.
#include "Dialog.h"

TDialog::TDialog(TWindowsObject* parent, const char* name) : TWindowsObject(parent)
{
  Attr.Name = name;
  // A dialog is created when its owner asks for it, never by the parent's set-up.
  DisableAutoCreate();
}

int TDialog::Execute()
{
  IsModal = true;
  BeginCreation();
  const INT_PTR result =
      DialogBoxParam(GetModule(), Attr.Name, Parent ? Parent->HWindow : nullptr, StdDlgProc, 0);
  EndCreation();
  return static_cast<int>(result);
}

bool TDialog::Create()
{
  if (HWindow)
    return true;
  IsModal = false;
  BeginCreation();
  CreateDialogParam(GetModule(), Attr.Name, Parent ? Parent->HWindow : nullptr, StdDlgProc, 0);
  EndCreation();
  return HWindow != nullptr;
}

void TDialog::SetupWindow()
{
  TWindowsObject::SetupWindow();
  if (Status == 0)
    TransferData(TF_SETDATA);
}

void TDialog::ShutDownWindow()
{
  if (IsModal)
    EndDialog(HWindow, IDCANCEL);
  else
    TWindowsObject::ShutDownWindow();
}

void TDialog::CloseWindow(int returnValue)
{
  if (IsModal)
    EndDialog(HWindow, returnValue);
  else
    ShutDownWindow();
}

void TDialog::Ok(TMessage& /*msg*/)
{
  if (CanClose()) {
    TransferData(TF_GETDATA);
    CloseWindow(IDOK);
  }
}

void TDialog::Cancel(TMessage& /*msg*/)
{
  CloseWindow(IDCANCEL);
}

void TDialog::HandleMessage(TMessage& msg)
{
  switch (msg.Message) {
    case WM_INITDIALOG:
      SetupWindow();
      // A template item that a control object names is missing: the dialog
      // cannot work, so it ends at once (Execute returns -1, Create false).
      if (Status != 0) {
        if (IsModal)
          EndDialog(HWindow, -1);
        else
          DestroyWindow(HWindow);
      }
      msg.Result = TRUE;
      return;
    case WM_CLOSE:
      Cancel(msg);
      return;
  }
  TWindowsObject::HandleMessage(msg);
}

void TDialog::HandleCommand(int id, TMessage& msg)
{
  const bool clicked = msg.Message == WM_COMMAND && HIWORD(msg.WParam) == BN_CLICKED;
  if (clicked && id == IDOK)
    Ok(msg);
  else if (clicked && id == IDCANCEL)
    Cancel(msg);
  else
    TWindowsObject::HandleCommand(id, msg);
}

void TDialog::DefWndProc(TMessage& msg)
{
  msg.Result = 0;
  msg.Defaulted = true;
}
