// "Paste Mix": asks how much of the clipboard to mix into the document, in
// percent, with a horizontal scroll bar; a disabled field beside it shows
// the amount once the bar stops moving. The values live in the frame's
// record, so the dialog opens with the amount of its last OK.
#pragma once

#include "CenteredDialog.h"
#include "DialogSettings.h"
#include "owl/Controls.h"

class TPasteMixDialog : public TCenteredDialog {
 public:
  TPasteMixDialog(TWindowsObject* parent, PasteMixRecord& record);

  // After the record is copied in, the bar moves to the number the percent
  // text starts with.
  void SetupWindow() override;

 protected:
  // The end of a scroll action on the bar shows its position as "NN%".
  void HandleCommand(int id, TMessage& msg) override;

 private:
  TEdit* AmountText;
  TScrollBar* AmountBar;
};
