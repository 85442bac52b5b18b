#include "DeviceDialog.h"

#include "ResourceIds.h"

namespace {

constexpr int kNameLabel = 30;
constexpr int kDeviceList = 102;
constexpr int kTextLen = 61;

// Each check box and the format bit it shows: the rates are the template's
// rows, 8-bit mono, 8-bit stereo, 16-bit mono and 16-bit stereo its columns.
struct FormatCheck {
  int id;
  DWORD format;
};
constexpr FormatCheck kFormatChecks[TDeviceDialog::kFormatCheckCount] = {
    {109, WAVE_FORMAT_1M08}, {110, WAVE_FORMAT_2M08}, {111, WAVE_FORMAT_4M08},
    {106, WAVE_FORMAT_1S08}, {107, WAVE_FORMAT_2S08}, {108, WAVE_FORMAT_4S08},
    {112, WAVE_FORMAT_1M16}, {113, WAVE_FORMAT_2M16}, {114, WAVE_FORMAT_4M16},
    {115, WAVE_FORMAT_1S16}, {116, WAVE_FORMAT_2S16}, {117, WAVE_FORMAT_4S16},
};

}  // namespace

TDeviceDialog::TDeviceDialog(TWindowsObject* parent, TWaveDevice& device, DeviceMode mode)
    : TCenteredDialog(parent, IDD_DEVICES), Device(device), Mode(mode)
{
  NameLabel = new TBStatic(this, kNameLabel, kTextLen);
  DeviceList = new TComboBox(this, kDeviceList, kTextLen);
  for (int i = 0; i < kFormatCheckCount; ++i)
    FormatChecks[i] = new TBCheckBox(this, kFormatChecks[i].id);
}

// The leading blank of both list captions is part of the text.
void TDeviceDialog::SetupWindow()
{
  TCenteredDialog::SetupWindow();
  if (Status != 0)
    return;
  const bool input = Mode == DeviceMode::Input;
  SetCaption(input ? "Set Input Device" : "Set Output Device");
  NameLabel->SetText(input ? " Input Device Name" : " Output Device Name");
  FillList();
  ShowFormats();
}

// The list holds the devices in number order, so a position is a device
// number. The device in use is found by its name: of two devices whose
// names begin alike, the first is selected.
void TDeviceDialog::FillList()
{
  DeviceList->ClearList();
  const uint16_t count = DeviceCount();
  if (count == 0) {
    DeviceList->AddString("(none)");
    DeviceList->SetSelIndex(0);
    return;
  }
  for (uint16_t i = 0; i < count; ++i) {
    DeviceList->AddString(DeviceName(i));
    if (Mode == DeviceMode::Input)
      DeviceList->SetSelIndex(0);
  }
  const uint16_t current =
      Mode == DeviceMode::Input ? Device.GetInputDevice() : Device.GetOutputDevice();
  DeviceList->SetSelString(DeviceName(current), -1);
}

void TDeviceDialog::ShowFormats()
{
  const auto device = static_cast<uint16_t>(DeviceList->GetSelIndex());
  const uint32_t formats =
      Mode == DeviceMode::Input ? Device.InputFormats(device) : Device.OutputFormats(device);
  for (int i = 0; i < kFormatCheckCount; ++i)
    FormatChecks[i]->SetCheck(formats & kFormatChecks[i].format ? BST_CHECKED : BST_UNCHECKED);
}

void TDeviceDialog::Ok(TMessage& msg)
{
  const auto device = static_cast<uint16_t>(DeviceList->GetSelIndex());
  if (Mode == DeviceMode::Input)
    Device.SetInputDevice(device);
  else
    Device.SetOutputDevice(device);
  TCenteredDialog::Ok(msg);
}

// Any notification of the list may follow a change of the selection.
void TDeviceDialog::HandleCommand(int id, TMessage& msg)
{
  if (id == kDeviceList && msg.Message == WM_COMMAND) {
    ShowFormats();
    return;
  }
  TCenteredDialog::HandleCommand(id, msg);
}

uint16_t TDeviceDialog::DeviceCount()
{
  return Mode == DeviceMode::Input ? Device.CountInputDevices() : Device.CountOutputDevices();
}

const char* TDeviceDialog::DeviceName(uint16_t device)
{
  return Mode == DeviceMode::Input ? Device.InputDeviceName(device)
                                   : Device.OutputDeviceName(device);
}
