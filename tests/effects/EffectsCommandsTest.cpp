// The twelve Effects and Tools commands through the frame, their dialogs
// filled as a user fills them: each comes to exactly what the core makes of
// the same file with the same values, on the marked block and on the whole
// document, and marks the window modified; Cancel changes nothing. And the
// effects' cases that matter to a user.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "CommandIds.h"
#include "DialogUser.h"
#include "EditOperations.h"
#include "EffectsTesting.h"
#include "ResourceIds.h"
#include "Transforms.h"
#include "WaveDevice.h"
#include "Zeltcc.h"

namespace {

using edittest::CoreDocument;
using edittest::SamplesOf;
using effectstest::EffectsTest;
using effectstest::TypeInto;
using vornel::test::PressDialogButton;

using CoreChange = std::function<void(CoreDocument&, const MarkedBlock*)>;

// One row per command: without a caption the command is sent straight, otherwise `fill` runs
// inside its dialog before OK. `core` must make the same change on a second document of the same
// file, given the range that document's mark yields.
struct CommandCase {
  const char* name;
  int command;
  const char* caption;             // the dialog's, or nullptr
  std::function<void(HWND)> fill;  // fills the dialog before OK
  CoreChange core;                 // the same on the core's document
};

// The fill for dialogs accepted with the values they open with, and the placeholder for commands
// that have no dialog.
void Nothing(HWND) {}

// Moves the dial first and only then tells the dialog, with the dial's handle as lParam, so a
// dialog that reads the dial back sees the new position.
void Turn(HWND dialog, int dialId, int position)
{
  HWND dial = GetDlgItem(dialog, dialId);
  SETDIALPOS(dial, static_cast<SHORT>(position), TRUE);
  SendMessage(dialog, WM_VSCROLL, MAKEWPARAM(SB_THUMBPOSITION, position),
              reinterpret_cast<LPARAM>(dial));
}

// Volume Ramp's 25 and 75 are the percentages its dialog opens with. Sampling Rate changes only
// the rate, so its samples must match the file's unchanged.
const CommandCase kCases[] = {
    {"Reverse", CM_EFFECT_REVERSE, nullptr, Nothing,
     [](CoreDocument& c, const MarkedBlock* r) { c.samples->Reverse(r); }},
    {"Invert", CM_EFFECT_INVERT, nullptr, Nothing,
     [](CoreDocument& c, const MarkedBlock* r) { c.samples->Invert(r); }},
    {"Volume Ramp", CM_EFFECT_VOLUME_RAMP, "Volume Ramp", Nothing,
     [](CoreDocument& c, const MarkedBlock* r) { c.samples->VolumeRamp(25, 75, r); }},
    {"Silence", CM_EFFECT_SILENCE, nullptr, Nothing,
     [](CoreDocument& c, const MarkedBlock*) { Edit::Silence(c.document, *c.samples); }},
    {"Echo", CM_EFFECT_ECHO, "Echo",
     [](HWND dialog) {
       // The amount shown is 101 minus the position, so 71 gives the 30 that the core's Echo
       // receives below.
       Turn(dialog, IDC_ECHO_DIAL, 71);  // 30%
       TypeInto(dialog, IDC_ECHO_DELAY, "20");
       HWND feedback = GetDlgItem(dialog, IDC_ECHO_FEEDBACK);
       // BM_CLICK toggles the box, so it is clicked only when unchecked; the core's first argument
       // 1 stands for feedback on, as 0 does for off in the first-settings test.
       if (SendMessage(feedback, BM_GETCHECK, 0, 0) != BST_CHECKED)
         SendMessage(feedback, BM_CLICK, 0, 0);
     },
     [](CoreDocument& c, const MarkedBlock* r) { c.samples->Echo(1, 30, 20, r); }},
    {"Ring Modulate", CM_EFFECT_RING_MODULATE, nullptr, Nothing,
     [](CoreDocument& c, const MarkedBlock* r) { c.samples->RingModulate(r); }},
    {"Sampling Rate", CM_TOOL_SAMPLING_RATE, "Set Sampling Rate",
     [](HWND dialog) { TypeInto(dialog, IDC_SAMPLE_RATE, "22050"); },
     [](CoreDocument& c, const MarkedBlock*) { c.document.SetSampleRate(22050); }},
    {"Set Volume", CM_TOOL_SET_VOLUME, "Set Volume",
     [](HWND dialog) { TypeInto(dialog, IDC_LEVEL_TEXT, "0.7"); },
     [](CoreDocument& c, const MarkedBlock*) {
       // The typed factor 0.7 reaches the core through Edit::VolumeNumerator, not as a float.
       Edit::SetVolume(c.document, *c.samples, Edit::VolumeNumerator(0.7f));
     }},
    {"Max Volume", CM_TOOL_MAX_VOLUME, nullptr, Nothing,
     [](CoreDocument& c, const MarkedBlock* r) { c.samples->MaxVolume(r); }},
    {"Noise Gate", CM_TOOL_NOISE_GATE, "Noise Gate",
     [](HWND dialog) { TypeInto(dialog, IDC_LEVEL_TEXT, "40"); },
     [](CoreDocument& c, const MarkedBlock*) { Edit::NoiseGate(c.document, *c.samples, 40); }},
    {"Quantize", CM_TOOL_QUANTIZE, "Quantize",
     [](HWND dialog) { TypeInto(dialog, IDC_QUANTIZE_BITS, "3"); },
     [](CoreDocument& c, const MarkedBlock* r) { c.samples->Quantize(3, r); }},
    {"Add Samples", CM_TOOL_ADD_SAMPLES, "Add Samples",
     [](HWND dialog) { TypeInto(dialog, IDC_ADD_COUNT, "100"); },
     [](CoreDocument& c, const MarkedBlock*) { Edit::AddSamples(c.document, *c.samples, 100); }},
};

class EffectsCommandsTest : public EffectsTest {
 protected:
  // Runs the case's command on a fresh ramp window on the file `name`,
  // marked from `left` to `right` unless both are 0; returns the window.
  TWaveWindow* RunCase(const CommandCase& c, const std::string& name, uint32_t left, uint32_t right)
  {
    // Each run gets a fresh 3000-sample window, so no case sees an earlier case's change.
    TWaveWindow* window = OpenRamp(3000, name.c_str());
    if (!window)
      return nullptr;
    // The pair 0, 0 leaves the document unmarked, so the command works on all of it.
    if (left != right)
      Mark(window, left, right);
    if (!c.caption)
      Command(c.command);
    else
      EXPECT_TRUE(WithDialog(c.command, c.caption, [&](HWND dialog) {
        c.fill(dialog);
        PressDialogButton(dialog, IDOK);
      })) << c.name;
    return window;
  }
};

TEST_F(EffectsCommandsTest, EachCommandGivesTheCoresSamplesOnTheBlockAndTheWholeDocument)
{
  // The whole document first, then a block from 400 to 2100 inside the 3000 samples.
  const uint32_t blocks[][2] = {{0, 0}, {400, 2100}};
  int files = 0;
  for (const auto& block : blocks) {
    for (const CommandCase& c : kCases) {
      const std::string row = std::string(c.name) + (block[1] ? " on the block" : " on all");
      // The counter gives every one of the 24 runs its own file, R1.WAV to R24.WAV, so the core
      // document below opens the same file as that run's window.
      const std::string name = "R" + std::to_string(++files) + ".WAV";
      TWaveWindow* window = RunCase(c, name, block[0], block[1]);
      ASSERT_NE(window, nullptr) << row;
      CoreDocument core(folder.File(name));
      // The core document gets the same mark as the window, so EffectRange yields the same range
      // for it.
      if (block[1])
        core.document.SetMarkedBlock({block[0], block[1], 1});
      c.core(core, Edit::EffectRange(core.document));

      EXPECT_TRUE(SamplesOf(window) == core.Samples()) << row;
      // Only the Sampling Rate row changes the rate; for the other rows this checks that the rate
      // is left alone.
      EXPECT_EQ(window->GetDocument()->GetSampleRate(), core.document.GetSampleRate()) << row;
      EXPECT_TRUE(window->IsModified()) << row;
    }
  }
}

TEST_F(EffectsCommandsTest, CancelInADialogChangesNothing)
{
  for (const CommandCase& c : kCases) {
    // Commands without a dialog have no Cancel to test.
    if (!c.caption)
      continue;
    TWaveWindow* window = OpenRamp(1000);
    ASSERT_NE(window, nullptr) << c.name;
    const std::string before = SamplesOf(window);
    EXPECT_TRUE(WithDialog(c.command, c.caption, [&](HWND dialog) {
      c.fill(dialog);
      PressDialogButton(dialog, IDCANCEL);
    })) << c.name;
    EXPECT_TRUE(SamplesOf(window) == before) << c.name;
    // 11025 is the rate the ramp opens with, so a cancelled Sampling Rate dialog must leave it
    // there.
    EXPECT_EQ(window->GetDocument()->GetSampleRate(), 11025u) << c.name;
    EXPECT_FALSE(window->IsModified()) << c.name;
  }
}

TEST_F(EffectsCommandsTest, SilenceWithoutABlockSilencesEverySampleAndPositionN)
{
  TWaveWindow* window = OpenRamp(500);
  ASSERT_NE(window, nullptr);
  Command(CM_EFFECT_SILENCE);
  EXPECT_EQ(SamplesOf(window), std::string(500, char(128)));
  // Index 500 is one past the last of the 500 samples, and it must read 128 too.
  EXPECT_EQ(uint8_t(window->GetDocument()->GetBuffer()->Header->lpData[500]), 128) << "position N";
}

TEST_F(EffectsCommandsTest, RingModulateTwiceLeavesOnly128To144)
{
  // Inputs at both ends of the range and on both sides of 128.
  TWaveWindow* window = OpenSamples({0, 1, 64, 127, 128, 129, 192, 250, 255});
  ASSERT_NE(window, nullptr);
  Command(CM_EFFECT_RING_MODULATE);
  std::string once = SamplesOf(window);
  EXPECT_TRUE(std::all_of(once.begin(), once.end(),
                          [](char s) { return uint8_t(s) >= 128 && uint8_t(s) <= 192; }));
  Command(CM_EFFECT_RING_MODULATE);
  const std::string twice = SamplesOf(window);
  EXPECT_TRUE(std::all_of(twice.begin(), twice.end(),
                          [](char s) { return uint8_t(s) >= 128 && uint8_t(s) <= 144; }));
  // The input 0, furthest from 128, comes out highest after two passes.
  EXPECT_EQ(uint8_t(twice[0]), 144) << "the loudest sample";
}

// Amount 50 %, 100 ms, no feedback on 11025 samples a second: each sample
// mixes with the one 1102 positions later.
TEST_F(EffectsCommandsTest, EchoWithItsFirstSettingsMixesWithTheSample1102Later)
{
  // 100 ms at 11025 samples a second is 1102.5 samples, which counts as 1102.
  ASSERT_EQ(Transform::EchoDelay(100, 11025), 1102u);
  TWaveWindow* window = OpenRamp(3000);
  ASSERT_NE(window, nullptr);
  EXPECT_TRUE(
      WithDialog(CM_EFFECT_ECHO, "Echo", [](HWND dialog) { PressDialogButton(dialog, IDOK); }));
  CoreDocument core(folder.File("RAMP.WAV"));
  // A null range means the whole document; 0, 50 and 100 are the dialog's first settings.
  core.samples->Echo(0, 50, 100, nullptr);
  EXPECT_TRUE(SamplesOf(window) == core.Samples());
  // Guards against a pass that would also hold if Echo changed nothing.
  EXPECT_FALSE(SamplesOf(window) == CoreDocument(folder.File("RAMP.WAV")).Samples());
}

// Only Add Samples looks at the wave device; the others change the samples
// in place while they play, without a message.
TEST_F(EffectsCommandsTest, EffectsRunWhileSoundPlays)
{
  TWaveWindow* window = OpenRamp(1000);
  ASSERT_NE(window, nullptr);
  const std::string original = SamplesOf(window);
  ASSERT_EQ(window->GetDocument()->Play(), kPlayStarted);
  // Each command must finish with no message raised while the sound plays.
  EXPECT_TRUE(CommandAnswering(CM_EFFECT_INVERT, IDOK, 300).empty());
  EXPECT_TRUE(CommandAnswering(CM_TOOL_MAX_VOLUME, IDOK, 300).empty());
  EXPECT_FALSE(SamplesOf(window) == original);
  EXPECT_TRUE(window->IsModified());
  // Stops the playback started above.
  Command(CM_WAVE_STOP);
}

}  // namespace
