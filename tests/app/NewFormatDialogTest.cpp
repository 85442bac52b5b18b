// The new file's format dialog, run modally over a plain window and driven
// as a user would: what it shows, what OK and Cancel leave in the record,
// the refused rates; and the format a new file gets from the record.
#include <windows.h>

#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Bwcc.h"
#include "DialogSettings.h"
#include "DialogUser.h"
#include "NewFormatDialog.h"
#include "ResourceIds.h"
#include "WinWait.h"
#include "owl/Application.h"
#include "owl/Window.h"

namespace {

using vornel::test::DialogTexts;
using vornel::test::DialogUser;
using vornel::test::PressDialogButton;
using vornel::test::PumpUntil;
using vornel::test::WaitForDialog;

constexpr char kCaption[] = "New File - Set Format";
constexpr char kRefused[] = "The Sampling Rate must be between 4000 and 48000";

const std::vector<std::string> kListedRates = {"5500",  "7333",  "8000",  "11000", "11025",
                                               "16000", "18900", "22050", "22254", "32000",
                                               "37800", "44056", "44100", "48000"};

// An application with the kit loaded (the template names its classes) and
// its error reports recorded instead of shown.
class TestApp : public TApplication {
 public:
  TestApp() : TApplication("NewFormatTest", GetModuleHandle(nullptr), nullptr, nullptr, SW_SHOW)
  {
    BwccGetVersion();
  }
  void Error(int errorCode) override { Errors.push_back(errorCode); }

  std::vector<int> Errors;
};

// What the open dialog shows.
struct Shown {
  UINT bits8, bits16, mono, stereo;  // check states of the radio buttons
  bool bits8Enabled, bits16Enabled, monoEnabled, stereoEnabled;
  std::vector<std::string> rates;  // the combo box's list
  std::string rate;                // the combo box's text
};

Shown Read(HWND dialog)
{
  Shown shown;
  shown.bits8 = IsDlgButtonChecked(dialog, IDC_8_BIT);
  shown.bits16 = IsDlgButtonChecked(dialog, IDC_16_BIT);
  shown.mono = IsDlgButtonChecked(dialog, IDC_MONO);
  shown.stereo = IsDlgButtonChecked(dialog, IDC_STEREO);
  shown.bits8Enabled = IsWindowEnabled(GetDlgItem(dialog, IDC_8_BIT));
  shown.bits16Enabled = IsWindowEnabled(GetDlgItem(dialog, IDC_16_BIT));
  shown.monoEnabled = IsWindowEnabled(GetDlgItem(dialog, IDC_MONO));
  shown.stereoEnabled = IsWindowEnabled(GetDlgItem(dialog, IDC_STEREO));
  HWND box = GetDlgItem(dialog, IDC_RATE);
  const int count = static_cast<int>(SendMessage(box, CB_GETCOUNT, 0, 0));
  for (int i = 0; i < count; ++i) {
    char text[16] = "";
    SendMessage(box, CB_GETLBTEXT, i, reinterpret_cast<LPARAM>(text));
    shown.rates.emplace_back(text);
  }
  shown.rate = vornel::test::TextOf(box);
  return shown;
}

// Picks the list entry `index` (-1: none, the box shows no text).
void PickRate(HWND dialog, int index)
{
  SendDlgItemMessage(dialog, IDC_RATE, CB_SETCURSEL, index, 0);
}

int IndexOfRate(const std::string& rate)
{
  for (size_t i = 0; i < kListedRates.size(); ++i)
    if (kListedRates[i] == rate)
      return static_cast<int>(i);
  return -1;
}

// A message box as the user saw it before dismissing it.
struct Box {
  HWND owner = nullptr;
  std::vector<std::string> texts;  // empty: no box came up
  std::vector<int> buttons;
};

// Presses OK. A message box that the dialog puts up is read and dismissed,
// and then the dialog takes input again; otherwise the dialog ends.
Box PressOk(HWND dialog)
{
  PressDialogButton(dialog, IDOK);
  HWND box = nullptr;
  PumpUntil([&] {
    box = WaitForDialog("Vornel", 0);
    return box != nullptr || !IsWindow(dialog);
  });
  Box seen;
  if (!box)
    return seen;
  seen = {GetWindow(box, GW_OWNER), DialogTexts(box), vornel::test::DialogButtons(box)};
  PressDialogButton(box, IDOK);
  PumpUntil([&] { return !IsWindow(box) && IsWindowEnabled(dialog); });
  return seen;
}

// Ends a dialog that OK left open, so that a failing test does not hang.
void CancelIfOpen(HWND dialog)
{
  if (IsWindow(dialog))
    PressDialogButton(dialog, IDCANCEL);
}

class NewFormatDialogTest : public testing::Test {
 protected:
  NewFormatDialogTest()
  {
    FillRateList(rates, 22050);
    parent = app.MakeWindow(new TWindow(nullptr, "Parent"));
  }
  ~NewFormatDialogTest() override
  {
    if (parent)
      parent->ShutDownWindow();
  }

  // Runs the dialog on the record with `act` as its user; the result.
  int Run(const std::function<void(HWND)>& act)
  {
    DialogUser user(kCaption, act);
    const int result = app.ExecDialog(new TNewFormatDialog(parent, record));
    EXPECT_TRUE(user.Finished()) << "the dialog did not show";
    EXPECT_TRUE(app.Errors.empty());
    return result;
  }

  TestApp app;
  TComboBoxData rates;                         // the 14 rates, "22050" selected
  NewFormatRecord record{1, 0, 1, 0, &rates};  // 8 Bit and Mono on, as at the first use
  TWindowsObject* parent = nullptr;            // a plain top-level window
};

// --- Opening -------------------------------------------------------------------

TEST_F(NewFormatDialogTest, OpensWithTheRecordsChoice)
{
  ASSERT_NE(parent, nullptr);
  Shown shown;
  HWND owner = nullptr;
  const int result = Run([&](HWND dialog) {
    shown = Read(dialog);
    owner = GetWindow(dialog, GW_OWNER);
    PressDialogButton(dialog, IDCANCEL);
  });
  EXPECT_EQ(result, IDCANCEL);
  EXPECT_EQ(owner, parent->HWindow);
  EXPECT_EQ(shown.bits8, BST_CHECKED);
  EXPECT_EQ(shown.bits16, BST_UNCHECKED);
  EXPECT_EQ(shown.mono, BST_CHECKED);
  EXPECT_EQ(shown.stereo, BST_UNCHECKED);
  EXPECT_TRUE(shown.bits8Enabled);
  EXPECT_TRUE(shown.monoEnabled);
  EXPECT_FALSE(shown.bits16Enabled) << "16-bit files cannot be made";
  EXPECT_FALSE(shown.stereoEnabled) << "stereo files cannot be made";
  EXPECT_EQ(shown.rates, kListedRates);
  EXPECT_EQ(shown.rate, "22050");
}

// --- OK and Cancel -------------------------------------------------------------

TEST_F(NewFormatDialogTest, PickedRateIsKeptAndShownAtTheNextOpening)
{
  ASSERT_NE(parent, nullptr);
  Box seen;
  const int result = Run([&](HWND dialog) {
    PickRate(dialog, IndexOfRate("8000"));
    seen = PressOk(dialog);
    CancelIfOpen(dialog);
  });
  EXPECT_TRUE(seen.texts.empty()) << "a listed rate was refused";
  EXPECT_EQ(result, IDOK);
  EXPECT_EQ(rates.Selection, "8000");
  EXPECT_EQ(rates.Strings, kListedRates);
  EXPECT_EQ(record.Bits8, 1);
  EXPECT_EQ(record.Bits16, 0);
  EXPECT_EQ(record.Mono, 1);
  EXPECT_EQ(record.Stereo, 0);

  std::string shownRate;
  Run([&](HWND dialog) {
    shownRate = Read(dialog).rate;
    PressDialogButton(dialog, IDCANCEL);
  });
  EXPECT_EQ(shownRate, "8000");
}

TEST_F(NewFormatDialogTest, CancelLeavesTheRecordAfterAnotherRateWasPicked)
{
  ASSERT_NE(parent, nullptr);
  const int result = Run([&](HWND dialog) {
    PickRate(dialog, IndexOfRate("48000"));
    PressDialogButton(dialog, IDCANCEL);
  });
  EXPECT_EQ(result, IDCANCEL);
  EXPECT_EQ(rates.Selection, "22050");
  EXPECT_EQ(rates.Strings, kListedRates);
}

// --- Refused rates ---------------------------------------------------------------

TEST_F(NewFormatDialogTest, NoRateShownIsRefusedWithTheMessageAndTheDialogStaysOpen)
{
  ASSERT_NE(parent, nullptr);
  HWND shownDialog = nullptr;
  Box refused;
  Box afterwards;
  bool openAfterwards = false;
  const int result = Run([&](HWND dialog) {
    shownDialog = dialog;
    PickRate(dialog, -1);
    refused = PressOk(dialog);
    openAfterwards = IsWindowVisible(dialog) != FALSE;
    PickRate(dialog, IndexOfRate("11025"));
    afterwards = PressOk(dialog);
    CancelIfOpen(dialog);
  });
  EXPECT_EQ(refused.texts, std::vector<std::string>{kRefused});
  EXPECT_EQ(refused.buttons, std::vector<int>{IDOK});
  EXPECT_EQ(refused.owner, shownDialog);
  EXPECT_TRUE(openAfterwards);
  EXPECT_TRUE(afterwards.texts.empty());
  EXPECT_EQ(result, IDOK);
  EXPECT_EQ(rates.Selection, "11025");
}

// A list that holds an edge rate, selected: the bounds themselves are
// accepted; one beyond is refused, and Cancel then leaves the record alone.
TEST_F(NewFormatDialogTest, RatesAreAcceptedFrom4000To48000)
{
  ASSERT_NE(parent, nullptr);
  struct RateCase {
    const char* rate;
    bool accepted;
  };
  const RateCase cases[] = {{"3999", false}, {"4000", true}, {"48000", true}, {"48001", false}};
  for (const RateCase& c : cases) {
    rates = TComboBoxData{};
    rates.AddString(c.rate, true);
    rates.AddString("11025");
    Box seen;
    const int result = Run([&](HWND dialog) {
      seen = PressOk(dialog);
      CancelIfOpen(dialog);
    });
    EXPECT_EQ(result, c.accepted ? IDOK : IDCANCEL) << "rate " << c.rate;
    EXPECT_EQ(seen.texts,
              c.accepted ? std::vector<std::string>{} : std::vector<std::string>{kRefused})
        << "rate " << c.rate;
    EXPECT_EQ(rates.Selection, c.rate) << "rate " << c.rate;
  }
}

// --- The new file's format ---------------------------------------------------------

TEST(NewFileFormat, FollowsTheRecordsChoice)
{
  struct FormatCase {
    WORD bits8;  // the record's "8 Bit" state ("16 Bit" the opposite)
    WORD mono;   // the record's "Mono" state ("Stereo" the opposite)
    const char* rate;
    WORD channels;
    WORD bits;
    WORD blockAlign;
    DWORD samplesPerSec;
    DWORD avgBytesPerSec;
  };
  const FormatCase cases[] = {
      {1, 1, "5500", 1, 8, 1, 5500, 5500},       // the slowest listed rate
      {1, 1, "22050", 1, 8, 1, 22050, 22050},    // what the dialog allows
      {0, 1, "11025", 1, 16, 2, 11025, 22050},   // two bytes a sample
      {1, 0, "44100", 2, 8, 2, 44100, 88200},    // two channels
      {0, 0, "48000", 2, 16, 4, 48000, 192000},  // both doubled
  };
  for (const FormatCase& c : cases) {
    TComboBoxData list;
    list.AddString(c.rate, true);
    const NewFormatRecord record{c.bits8, static_cast<WORD>(!c.bits8), c.mono,
                                 static_cast<WORD>(!c.mono), &list};
    const PCMWAVEFORMAT format = NewFileFormat(record);
    const std::string row =
        std::string(c.bits8 ? "8 bit " : "16 bit ") + (c.mono ? "mono " : "stereo ") + c.rate;
    EXPECT_EQ(format.wf.wFormatTag, WAVE_FORMAT_PCM) << row;
    EXPECT_EQ(format.wf.nChannels, c.channels) << row;
    EXPECT_EQ(format.wBitsPerSample, c.bits) << row;
    EXPECT_EQ(format.wf.nBlockAlign, c.blockAlign) << row;
    EXPECT_EQ(format.wf.nSamplesPerSec, c.samplesPerSec) << row;
    EXPECT_EQ(format.wf.nAvgBytesPerSec, c.avgBytesPerSec) << row;
  }
}

}  // namespace
