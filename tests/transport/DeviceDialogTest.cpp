// Options | Input Device and Output Device, driven as a user drives them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CommandIds.h"
#include "DialogUser.h"
#include "TransportTesting.h"
#include "WindowShot.h"

namespace vornel::test {
namespace {

// The control ids of the device list and of the first and last format check boxes; Read scans
// every id between the two.
constexpr int kDeviceList = 102;
constexpr int kFirstFormatCheck = 106;
constexpr int kLastFormatCheck = 117;

// Builds a capabilities record of either kind that carries only a device name and format flags,
// with the rest zeroed; lstrcpynA cuts a long name to the field and ends it with a null.
template <typename Caps>
Caps Named(const char* name, DWORD formats)
{
  Caps caps{};
  lstrcpynA(caps.szPname, name, sizeof caps.szPname);
  caps.dwFormats = formats;
  return caps;
}

// What the dialog showed.
struct Seen {
  std::vector<std::string> names;
  int selected = -1;
  std::string label;
  std::vector<int> checked;  // ids of the set format boxes
};

// Reads the combo box entries, the current selection, the text of control 30 and the checked
// format boxes in ascending id order.
Seen Read(HWND dialog)
{
  Seen seen;
  HWND list = GetDlgItem(dialog, kDeviceList);
  const int count = static_cast<int>(SendMessage(list, CB_GETCOUNT, 0, 0));
  for (int i = 0; i < count; ++i) {
    // Names are cut to the 32-character szPname field, so 64 bytes hold any of them.
    char text[64] = "";
    SendMessage(list, CB_GETLBTEXT, i, reinterpret_cast<LPARAM>(text));
    seen.names.emplace_back(text);
  }
  // CB_GETCURSEL gives -1 when nothing is selected.
  seen.selected = static_cast<int>(SendMessage(list, CB_GETCURSEL, 0, 0));
  seen.label = TextOf(GetDlgItem(dialog, 30));
  for (int id = kFirstFormatCheck; id <= kLastFormatCheck; ++id) {
    if (IsDlgButtonChecked(dialog, id) == BST_CHECKED)
      seen.checked.push_back(id);
  }
  return seen;
}

// Selects a list entry as the user's click does: the list tells the dialog.
void Select(HWND dialog, int index)
{
  HWND list = GetDlgItem(dialog, kDeviceList);
  SendMessage(list, CB_SETCURSEL, index, 0);
  // CB_SETCURSEL alone sends no notification, so CBN_SELCHANGE is sent by hand for the dialog to
  // refresh its format boxes.
  SendMessage(dialog, WM_COMMAND, MAKEWPARAM(kDeviceList, CBN_SELCHANGE),
              reinterpret_cast<LPARAM>(list));
}

using DeviceDialogTest = TransportTest;

TEST_F(DeviceDialogTest, OutputDevicesInOrderWithTheCurrentOneAndItsFormats)
{
  driver.outDevices = {
      Named<WAVEOUTCAPSA>("Speaker A", WAVE_FORMAT_1M08 | WAVE_FORMAT_2M08 | WAVE_FORMAT_4M08),
      Named<WAVEOUTCAPSA>("Speaker B", WAVE_FORMAT_1S16),
      Named<WAVEOUTCAPSA>("Headphones", WAVE_FORMAT_4M16 | WAVE_FORMAT_2S08),
  };
  ASSERT_NE(OpenFile(), nullptr);
  // Device 1 is made current, so the dialog must open on the second entry and show Speaker B's
  // single format as box 115.
  Device().SetOutputDevice(1);
  Seen first, third;
  DialogUser user("Set Output Device", [&](HWND dialog) {
    first = Read(dialog);
    // Selecting Headphones changes the boxes to its two formats, 107 and 114, before OK takes
    // index 2.
    Select(dialog, 2);
    third = Read(dialog);
    SaveWindowShot(dialog, "device-output");
    PressDialogButton(dialog, IDOK);
  });
  Command(CM_OPTION_OUTPUT_DEVICE);
  ASSERT_TRUE(user.Finished());

  EXPECT_EQ(first.names, (std::vector<std::string>{"Speaker A", "Speaker B", "Headphones"}));
  EXPECT_EQ(first.selected, 1);
  EXPECT_EQ(first.label, " Output Device Name");
  EXPECT_EQ(first.checked, std::vector<int>{115});
  EXPECT_EQ(third.checked, (std::vector<int>{107, 114}));
  EXPECT_EQ(Device().GetOutputDevice(), 2);

  // The last driver call of the play is the write, and the open recorded with index 2 shows that
  // the chosen device is used.
  Command(CM_WAVE_PLAY);
  EXPECT_EQ(driver.calls.back(), "OutWrite");
  EXPECT_NE(std::find(driver.calls.begin(), driver.calls.end(), "OutOpen(2)"), driver.calls.end())
      << "playback uses the chosen device";
}

TEST_F(DeviceDialogTest, EightBitMonoAtEveryRateIsTheFirstColumn)
{
  driver.inDevices = {
      Named<WAVEINCAPSA>("Line In", WAVE_FORMAT_1M08 | WAVE_FORMAT_2M08 | WAVE_FORMAT_4M08)};
  ASSERT_NE(OpenFile(), nullptr);
  Seen seen;
  DialogUser user("Set Input Device", [&](HWND dialog) {
    seen = Read(dialog);
    SaveWindowShot(dialog, "device-input");
    PressDialogButton(dialog, IDOK);
  });
  Command(CM_OPTION_INPUT_DEVICE);
  ASSERT_TRUE(user.Finished());
  EXPECT_EQ(seen.label, " Input Device Name");
  EXPECT_EQ(seen.names, std::vector<std::string>{"Line In"});
  // Line In's three 8-bit mono flags check boxes 109 to 111.
  EXPECT_EQ(seen.checked, (std::vector<int>{109, 110, 111}));
}

TEST_F(DeviceDialogTest, CancelKeepsTheDevice)
{
  driver.inDevices = {Named<WAVEINCAPSA>("Mic", 0), Named<WAVEINCAPSA>("Line", 0)};
  ASSERT_NE(OpenFile(), nullptr);
  DialogUser user("Set Input Device", [&](HWND dialog) {
    // The selection changes, but Cancel discards it, so the input device stays at 0.
    Select(dialog, 1);
    PressDialogButton(dialog, IDCANCEL);
  });
  Command(CM_OPTION_INPUT_DEVICE);
  ASSERT_TRUE(user.Finished());
  EXPECT_EQ(Device().GetInputDevice(), 0);
}

TEST_F(DeviceDialogTest, NoInputDeviceShowsNoneAndNoFormats)
{
  driver.inDevices.clear();
  ASSERT_NE(OpenFile(), nullptr);
  // With no input devices, the current index is set past the end; the dialog lists "(none)" as its
  // only entry, and OK stores position 0.
  Device().SetInputDevice(1);
  Seen seen;
  DialogUser user("Set Input Device", [&](HWND dialog) {
    seen = Read(dialog);
    PressDialogButton(dialog, IDOK);
  });
  Command(CM_OPTION_INPUT_DEVICE);
  ASSERT_TRUE(user.Finished());
  EXPECT_EQ(seen.names, std::vector<std::string>{"(none)"});
  EXPECT_EQ(seen.selected, 0);
  EXPECT_TRUE(seen.checked.empty());
  EXPECT_EQ(Device().GetInputDevice(), 0) << "OK takes the only position";
}

}  // namespace
}  // namespace vornel::test
