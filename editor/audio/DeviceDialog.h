// Options | Input Device and Output Device: a modal dialog that lists the
// wave devices of one direction by name, shows which standard formats the
// selected one supports, and on OK makes it the device that records or
// plays from then on (for the rest of the run; it is not saved).
#pragma once

#include <cstdint>

#include "CenteredDialog.h"
#include "WaveDevice.h"
#include "owl/Controls.h"

enum class DeviceMode : uint16_t { Input = 1, Output = 2 };

class TDeviceDialog : public TCenteredDialog {
 public:
  TDeviceDialog(TWindowsObject* parent, TWaveDevice& device, DeviceMode mode);

  // Caption and list caption for the mode, the list with the device in use
  // selected, and that device's formats.
  void SetupWindow() override;
  // The selected list position becomes the device number.
  void Ok(TMessage& msg) override;

  // The twelve format check boxes, by their format bits.
  static constexpr int kFormatCheckCount = 12;

 protected:
  void HandleCommand(int id, TMessage& msg) override;

 private:
  void FillList();
  void ShowFormats();
  uint16_t DeviceCount();
  const char* DeviceName(uint16_t device);

  TWaveDevice& Device;
  DeviceMode Mode;
  TBStatic* NameLabel;                          // the caption above the list
  TComboBox* DeviceList;                        // the devices' names in device order
  TBCheckBox* FormatChecks[kFormatCheckCount];  // read-only
};
