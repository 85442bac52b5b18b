// The Effects and Tools dialogs as a user meets them: Volume Ramp's bars
// whose top means 100 %, the Echo dial's amount, Set Volume and Noise Gate
// keeping their field and dial in step both ways, and the records that
// keep the values of the last OK. With VORNEL_SHOTS set to a folder, every
// dialog and a document before and after Volume Ramp and Echo are saved
// there as pictures.
#include <gtest/gtest.h>

#include <functional>

#include "CommandIds.h"
#include "DialogUser.h"
#include "EffectsTesting.h"
#include "ResourceIds.h"
#include "WinWait.h"
#include "WindowShot.h"
#include "Zeltcc.h"

namespace {

using effectstest::EffectsTest;
using effectstest::ItemText;
using effectstest::TypeInto;
using vornel::test::PressDialogButton;
using vornel::test::SaveWindowShot;

class EffectsDialogsTest : public EffectsTest {};

int DialPosition(HWND dialog, int id)
{
  return GETDIALPOS(GetDlgItem(dialog, id));
}

// A turn of the dial as it reports one: the dial moves, then the dialog
// hears of it.
void Turn(HWND dialog, int id, int position)
{
  HWND dial = GetDlgItem(dialog, id);
  SETDIALPOS(dial, static_cast<SHORT>(position), TRUE);
  SendMessage(dialog, WM_VSCROLL, MAKEWPARAM(SB_THUMBPOSITION, position),
              reinterpret_cast<LPARAM>(dial));
}

void Scroll(HWND dialog, int id, WORD code, int position = 0)
{
  SendMessage(dialog, WM_VSCROLL, MAKEWPARAM(code, position),
              reinterpret_cast<LPARAM>(GetDlgItem(dialog, id)));
}

int BarPosition(HWND dialog, int id)
{
  return GetScrollPos(GetDlgItem(dialog, id), SB_CTL);
}

TEST_F(EffectsDialogsTest, VolumeRampsBarsMean100AtTheTopAndShowItWhenTheyStop)
{
  TWaveWindow* window = OpenRamp(2000);
  ASSERT_NE(window, nullptr);
  SaveWindowShot(window->HWindow, "document-before-ramp");
  std::vector<std::string> shown;
  ASSERT_TRUE(WithDialog(CM_EFFECT_VOLUME_RAMP, "Volume Ramp", [&](HWND dialog) {
    shown.push_back(ItemText(dialog, IDC_RAMP_START) + " " + ItemText(dialog, IDC_RAMP_END));
    shown.push_back(std::to_string(BarPosition(dialog, IDC_RAMP_START_BAR)) + " " +
                    std::to_string(BarPosition(dialog, IDC_RAMP_END_BAR)));
    SaveWindowShot(dialog, "dialog-117");
    Scroll(dialog, IDC_RAMP_START_BAR, SB_TOP);
    shown.push_back(ItemText(dialog, IDC_RAMP_START));  // still moving
    Scroll(dialog, IDC_RAMP_START_BAR, SB_ENDSCROLL);
    shown.push_back(ItemText(dialog, IDC_RAMP_START));
    Scroll(dialog, IDC_RAMP_END_BAR, SB_THUMBTRACK, 60);
    Scroll(dialog, IDC_RAMP_END_BAR, SB_ENDSCROLL);
    shown.push_back(ItemText(dialog, IDC_RAMP_END));
    PressDialogButton(dialog, IDOK);
  }));
  EXPECT_EQ(shown, (std::vector<std::string>{"25% 75%", "75 25", "25%", "100%", "40%"}));
  const VolumeRampRecord& record = frame->DialogSettings.VolumeRamp;
  EXPECT_EQ(std::string(record.Start) + " " + record.End, "100% 40%");
  UpdateWindow(window->HWindow);
  SaveWindowShot(window->HWindow, "document-after-ramp");
}

TEST_F(EffectsDialogsTest, EchoDialStartsAt100MinusTheAmountAndShows101MinusItsPosition)
{
  TWaveWindow* window = OpenRamp(3000);
  ASSERT_NE(window, nullptr);
  SaveWindowShot(window->HWindow, "document-before-echo");
  std::vector<std::string> shown;
  ASSERT_TRUE(WithDialog(CM_EFFECT_ECHO, "Echo", [&](HWND dialog) {
    shown.push_back(ItemText(dialog, IDC_ECHO_AMOUNT) + " " + ItemText(dialog, IDC_ECHO_DELAY));
    shown.push_back(std::to_string(DialPosition(dialog, IDC_ECHO_DIAL)));
    SaveWindowShot(dialog, "dialog-114");
    Turn(dialog, IDC_ECHO_DIAL, 50);
    shown.push_back(ItemText(dialog, IDC_ECHO_AMOUNT));
    Turn(dialog, IDC_ECHO_DIAL, 1);
    shown.push_back(ItemText(dialog, IDC_ECHO_AMOUNT));
    Turn(dialog, IDC_ECHO_DIAL, 41);
    shown.push_back(ItemText(dialog, IDC_ECHO_AMOUNT));
    PressDialogButton(dialog, IDOK);
  }));
  EXPECT_EQ(shown, (std::vector<std::string>{"50% 100", "50", "51%", "100%", "60%"}));
  EXPECT_EQ(frame->DialogSettings.Echo.Amount, std::string("60%"));
  UpdateWindow(window->HWindow);
  SaveWindowShot(window->HWindow, "document-after-echo");
}

// The amount field reads back through the dial's plus button, pressed with
// the mouse: one step up is one percent less.
TEST_F(EffectsDialogsTest, EchoDialsPlusButtonLowersTheAmount)
{
  ASSERT_NE(OpenRamp(100), nullptr);
  std::string shown;
  ASSERT_TRUE(WithDialog(CM_EFFECT_ECHO, "Echo", [&](HWND dialog) {
    HWND dial = GetDlgItem(dialog, IDC_ECHO_DIAL);
    SendMessage(dial, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(8, 48));
    SendMessage(dial, WM_LBUTTONUP, 0, MAKELPARAM(8, 48));
    shown = ItemText(dialog, IDC_ECHO_AMOUNT) + " at " + std::to_string(GETDIALPOS(dial));
    PressDialogButton(dialog, IDCANCEL);
  }));
  EXPECT_EQ(shown, "50% at 51");
}

struct StepCase {
  const char* typed;  // typed into the field, or "" to turn the dial
  int turn;           // the dial's position turned to
  const char* text;   // the field then
  int position;       // the dial then
};

// The field's text and the dial's position, as "text at position".
std::string Level(HWND dialog)
{
  return ItemText(dialog, IDC_LEVEL_TEXT) + " at " +
         std::to_string(DialPosition(dialog, IDC_LEVEL_DIAL));
}

class LevelDialogTest : public EffectsDialogsTest {
 protected:
  // Opens the dialog of `command`, saves its picture as `shot` and takes it
  // through the cases; `last` then ends it. It must show `first` at the
  // start and each case's text and position after the case.
  void ExpectSteps(int command, const char* caption, const char* shot,
                   const std::vector<StepCase>& cases, const char* first,
                   const std::function<void(HWND)>& last)
  {
    std::vector<std::string> rows;
    ASSERT_TRUE(WithDialog(command, caption, [&](HWND dialog) {
      rows.push_back(Level(dialog));
      SaveWindowShot(dialog, shot);
      for (const StepCase& c : cases) {
        if (c.typed[0])
          TypeInto(dialog, IDC_LEVEL_TEXT, c.typed);
        else
          Turn(dialog, IDC_LEVEL_DIAL, c.turn);
        rows.push_back(Level(dialog));
      }
      last(dialog);
    }));
    std::vector<std::string> expected = {first};
    for (const StepCase& c : cases)
      expected.push_back(std::string(c.text) + " at " + std::to_string(c.position));
    EXPECT_EQ(rows, expected) << caption;
  }
};

TEST_F(LevelDialogTest, SetVolumeKeepsItsFieldAndDialInStep)
{
  ASSERT_NE(OpenRamp(100), nullptr);
  ExpectSteps(CM_TOOL_SET_VOLUME, "Set Volume", "dialog-112",
              {{"15", 0, "1.5", 85},
               {"0.5", 0, "0.5", 95},
               {"", 75, "2.5", 75},
               {"", 0, "10", 0},
               {"", 90, "1", 90},
               {"", 100, "0", 100}},
              "1.00 at 90", [](HWND dialog) {
                TypeInto(dialog, IDC_LEVEL_TEXT, "2");
                PressDialogButton(dialog, IDOK);
              });

  // The text of the last OK comes back. The dial is set to 90, and then
  // follows the field once the field has the focus and notifies.
  std::string reopened;
  ASSERT_TRUE(WithDialog(CM_TOOL_SET_VOLUME, "Set Volume", [&](HWND dialog) {
    reopened = Level(dialog);
    PressDialogButton(dialog, IDCANCEL);
  }));
  EXPECT_EQ(reopened, "2 at 80");
}

TEST_F(LevelDialogTest, NoiseGateKeepsItsFieldAndDialInStep)
{
  ASSERT_NE(OpenRamp(100), nullptr);
  ExpectSteps(CM_TOOL_NOISE_GATE, "Noise Gate", "dialog-113",
              {{"20", 0, "20", 80},
               {"150", 0, "15", 85},
               {"", 70, "30", 70},
               {"", 0, "100", 0},
               {"", 100, "0", 100}},
              "5.0 at 95", [](HWND dialog) { PressDialogButton(dialog, IDCANCEL); });
}

// Puts `text` on the system clipboard and pastes it over the field's whole
// text, as Shift+Insert or the field's context menu do (past the filter of
// typed characters).
void PasteInto(HWND dialog, int id, const char* text)
{
  ASSERT_TRUE(OpenClipboard(nullptr));
  EmptyClipboard();
  HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, lstrlen(text) + 1);
  lstrcpy(static_cast<char*>(GlobalLock(block)), text);
  GlobalUnlock(block);
  SetClipboardData(CF_TEXT, block);
  CloseClipboard();
  HWND field = GetDlgItem(dialog, id);
  SendMessage(field, EM_SETSEL, 0, -1);
  SendMessage(field, WM_PASTE, 0, 0);
}

struct LevelDialog {
  int command;
  const char* caption;
};

constexpr LevelDialog kLevelDialogs[] = {{CM_TOOL_SET_VOLUME, "Set Volume"},
                                         {CM_TOOL_NOISE_GATE, "Noise Gate"}};

// A text that is no finite number reads as 0, as one without digits does:
// the field shows "0" and the dial stands for 0; the field's rewriting of
// itself ends.
TEST_F(LevelDialogTest, PastedTextThatIsNoFiniteNumberBecomesZero)
{
  ASSERT_NE(OpenRamp(100), nullptr);
  for (const LevelDialog& d : kLevelDialogs) {
    for (const char* pasted : {"inf", "nan", "1e999", "-inf"}) {
      std::string shown;
      ASSERT_TRUE(WithDialog(d.command, d.caption, [&](HWND dialog) {
        PasteInto(dialog, IDC_LEVEL_TEXT, pasted);
        shown = Level(dialog);
        PressDialogButton(dialog, IDOK);
      }));
      EXPECT_EQ(shown, "0 at 100") << d.caption << ", " << pasted << " pasted";
    }
  }
  EXPECT_STREQ(frame->DialogSettings.SetVolume.Factor, "0");
  EXPECT_STREQ(frame->DialogSettings.NoiseGate.Percent, "0");
}

// A number above the limit is written back a tenth as large, in a text that
// reads back as that number: what the dial shows is what the command does.
TEST_F(LevelDialogTest, ATenthOfANumberAboveTheLimitReadsBackAsItself)
{
  const struct {
    int command;
    const char* caption;
    const char* pasted;
    const char* shown;  // the field's text and the dial's position
  } rows[] = {
      {CM_TOOL_NOISE_GATE, "Noise Gate", "1000", "100 at 0"},
      {CM_TOOL_NOISE_GATE, "Noise Gate", "999", "100 at 0"},
      {CM_TOOL_NOISE_GATE, "Noise Gate", "150", "15 at 85"},
      {CM_TOOL_SET_VOLUME, "Set Volume", "1000", "10 at 0"},
      {CM_TOOL_SET_VOLUME, "Set Volume", "999", "10 at 0"},
      {CM_TOOL_SET_VOLUME, "Set Volume", "100", "10 at 0"},
  };
  ASSERT_NE(OpenRamp(100), nullptr);
  for (const auto& row : rows) {
    std::string shown;
    ASSERT_TRUE(WithDialog(row.command, row.caption, [&](HWND dialog) {
      PasteInto(dialog, IDC_LEVEL_TEXT, row.pasted);
      shown = Level(dialog);
      PressDialogButton(dialog, IDOK);
    }));
    EXPECT_EQ(shown, row.shown) << row.caption << ", " << row.pasted << " pasted";
  }
  EXPECT_STREQ(frame->DialogSettings.SetVolume.Factor, "10");
  EXPECT_STREQ(frame->DialogSettings.NoiseGate.Percent, "15");
}

// The dialogs without behaviour of their own, looked at and kept.
TEST_F(EffectsDialogsTest, QuantizeAndAddSamplesOpenWithTheirLastValues)
{
  ASSERT_NE(OpenRamp(100), nullptr);
  std::vector<std::string> shown;
  const auto look = [&](int command, const char* caption, int id, const char* shot) {
    EXPECT_TRUE(WithDialog(command, caption, [&](HWND dialog) {
      shown.push_back(ItemText(dialog, id));
      SaveWindowShot(dialog, shot);
      PressDialogButton(dialog, IDCANCEL);
    }));
  };
  look(CM_TOOL_QUANTIZE, "Quantize", IDC_QUANTIZE_BITS, "dialog-116");
  look(CM_TOOL_ADD_SAMPLES, "Add Samples", IDC_ADD_COUNT, "dialog-119");
  look(CM_TOOL_SAMPLING_RATE, "Set Sampling Rate", IDC_SAMPLE_RATE, "dialog-111");
  EXPECT_EQ(TypeAndOk(CM_TOOL_QUANTIZE, "Quantize", IDC_QUANTIZE_BITS, "4"), "");
  look(CM_TOOL_QUANTIZE, "Quantize", IDC_QUANTIZE_BITS, "dialog-116-again");
  EXPECT_EQ(shown, (std::vector<std::string>{"8", "0", "11025", "4"}));
}

}  // namespace
