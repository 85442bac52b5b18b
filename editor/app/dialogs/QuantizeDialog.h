// "Quantize": the bits of resolution to keep, refused with a message
// outside 1 ... 8.
#pragma once

#include "CheckedNumberDialog.h"
#include "DialogSettings.h"

class TQuantizeDialog : public TCheckedNumberDialog {
 public:
  TQuantizeDialog(TWindowsObject* parent, QuantizeRecord& record);
};
