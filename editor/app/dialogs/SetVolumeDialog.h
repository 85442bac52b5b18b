// "Set Volume": the factor to scale the volume by, typed (0 ... 10, with a
// point) or turned on the dial, whose top means 10 and whose start, 90,
// means 1. The dial starts at 90 whatever the field says.
#pragma once

#include "DialFieldDialog.h"
#include "DialogSettings.h"

class TSetVolumeDialog : public TDialFieldDialog {
 public:
  TSetVolumeDialog(TWindowsObject* parent, SetVolumeRecord& record);

  void SetupWindow() override;

 protected:
  // (100 - position) / 10: 90 shows "1", 75 "2.5", 0 "10".
  std::string DialText(int16_t position) override;
};
