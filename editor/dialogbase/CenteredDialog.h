// The base of every dialog of the editor: a dialog on a template that places
// itself in the middle of the screen when it opens, keeping its size.
#pragma once

#include "owl/Dialog.h"

class TCenteredDialog : public TDialog {
 public:
  TCenteredDialog(TWindowsObject* parent, int resourceId);

 protected:
  void HandleMessage(TMessage& msg) override;
};
