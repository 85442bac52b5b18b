// "Add Samples": how many silent samples to add. Nothing is checked; the
// command adds nothing for a count below 1.
#pragma once

#include "CenteredDialog.h"
#include "DialogSettings.h"

class TAddSamplesDialog : public TCenteredDialog {
 public:
  TAddSamplesDialog(TWindowsObject* parent, AddSamplesRecord& record);
};
