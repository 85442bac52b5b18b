// "Volume Ramp": the volume at the block's start and at its end, in
// percent, on two vertical scroll bars whose top means 100 %. A field
// under each shows its percentage once the bar stops moving.
#pragma once

#include "CenteredDialog.h"
#include "DialogSettings.h"
#include "owl/Controls.h"

class TVolumeRampDialog : public TCenteredDialog {
 public:
  TVolumeRampDialog(TWindowsObject* parent, VolumeRampRecord& record);

  // After the record is copied in, each bar moves to 100 - the number its
  // text starts with.
  void SetupWindow() override;

 protected:
  // The end of a scroll action on a bar shows 100 - its position as "NN%".
  void HandleCommand(int id, TMessage& msg) override;

 private:
  TEdit* StartText;
  TEdit* EndText;
  TScrollBar* StartBar;
  TScrollBar* EndBar;
};
