// "Noise Gate": the volume in percent below which samples become silence,
// typed (0 ... 100) or turned on the dial, whose top means 100.
#pragma once

#include "DialFieldDialog.h"
#include "DialogSettings.h"

class TNoiseGateDialog : public TDialFieldDialog {
 public:
  TNoiseGateDialog(TWindowsObject* parent, NoiseGateRecord& record);

  // The dial starts at 100 - the percentage the field shows.
  void SetupWindow() override;

 protected:
  // 100 - position.
  std::string DialText(int16_t position) override;
};
