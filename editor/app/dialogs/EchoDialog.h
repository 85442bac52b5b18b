// "Echo": the echo's amount in percent on a dial (1 ... 100, the top
// meaning 100 %), shown in a field beside it, the delay in milliseconds
// and whether the echo feeds back into itself.
#pragma once

#include "CenteredDialog.h"
#include "Dial.h"
#include "DialogSettings.h"
#include "NumericEdit.h"

class TEchoDialog : public TCenteredDialog {
 public:
  TEchoDialog(TWindowsObject* parent, EchoRecord& record);

  // The dial starts at 100 - the amount the field shows, so it reads back
  // one percent higher.
  void SetupWindow() override;

 protected:
  // Each turn of the dial shows 101 - its position as "NN%".
  void HandleCommand(int id, TMessage& msg) override;

 private:
  TNumericEdit* AmountText;
  TDial* AmountDial;
};
