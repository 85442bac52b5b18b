// "Set Sampling Rate": the rate the document is to play at, refused with a
// message (stop icon) outside the limits the dialog shows.
#pragma once

#include "CheckedNumberDialog.h"
#include "DialogSettings.h"
#include "owl/Controls.h"

class TSampleRateDialog : public TCheckedNumberDialog {
 public:
  TSampleRateDialog(TWindowsObject* parent, SampleRateRecord& record);

  // After the record is copied in, the limits show in their statics.
  void SetupWindow() override;

 private:
  TStatic* MinText;  // not part of the transfer
  TStatic* MaxText;
};
