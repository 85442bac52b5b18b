// Dialogs on templates, modal (TApplication::ExecDialog or Execute) or
// modeless (TApplication::MakeWindow or Create).
//
// When the template's window exists (WM_INITDIALOG), SetupWindow binds the
// control objects constructed with a resource id to the template's items,
// creates the ones constructed with a position, and copies the transfer
// record into the controls. OK copies the controls back into the record and
// ends the dialog; Cancel (also Esc and the system menu's Close) ends it and
// leaves the record alone.
#pragma once

#include "Window.h"

struct TDialogAttr {
  const char* Name;  // template resource (MAKEINTRESOURCE for a number)
};

class TDialog : public TWindowsObject {
 public:
  TDialog(TWindowsObject* parent, const char* name);

  TDialogAttr Attr;
  bool IsModal = false;

  // Runs the dialog modally; returns what ended it, or -1 when it could not run.
  virtual int Execute();
  // Creates the dialog modeless.
  bool Create() override;
  void SetupWindow() override;
  // A modal dialog ends with IDCANCEL (its runner deletes it); a modeless one
  // is destroyed and deleted.
  void ShutDownWindow() override;
  using TWindowsObject::CloseWindow;
  // Ends a modal dialog with `returnValue`; shuts a modeless one down.
  void CloseWindow(int returnValue);
  // OK (id IDOK): if CanClose agrees, TF_GETDATA and the end with IDOK.
  virtual void Ok(TMessage& msg);
  // Cancel (id IDCANCEL): the end with IDCANCEL.
  virtual void Cancel(TMessage& msg);

 protected:
  void HandleMessage(TMessage& msg) override;
  void HandleCommand(int id, TMessage& msg) override;
  // Leaves the message to the dialog manager.
  void DefWndProc(TMessage& msg) override;
};
