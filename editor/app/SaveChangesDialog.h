// The question when a window with unsaved work closes: the file's name,
// "Contains unsaved work." and "Do you wish to Save?", answered with the
// kit's Yes, No and Cancel buttons.
#pragma once

#include "CenteredDialog.h"

class TSaveChangesDialog : public TCenteredDialog {
 public:
  // `fileName` is shown without its directory.
  TSaveChangesDialog(TWindowsObject* parent, const char* fileName);

 protected:
  // Yes and No end the dialog with their ids (IDYES, IDNO); Cancel, Esc and
  // Close end it with IDCANCEL.
  void HandleCommand(int id, TMessage& msg) override;
};
