// The Tools commands' cases that matter to a user: the limits of the
// sampling rate and of Quantize with their messages, the volume factor
// read from its text, the gate's first setting, Add Samples with its
// count, its place and its refusals.
#include <gtest/gtest.h>

#include "CommandIds.h"
#include "DialogUser.h"
#include "EditOperations.h"
#include "EffectsTesting.h"
#include "ResourceIds.h"
#include "WaveDevice.h"

namespace {

using edittest::SamplesOf;
using effectstest::EffectsTest;
using vornel::test::Bytes;
using vornel::test::PressDialogButton;

class ToolsCommandsTest : public EffectsTest {};

// Every sample value once.
Bytes EveryValue()
{
  // Sample i holds the value i, so the tests below can index the result by the original value.
  Bytes samples(256);
  for (int i = 0; i < 256; ++i) samples[i] = static_cast<uint8_t>(i);
  return samples;
}

TEST_F(ToolsCommandsTest, SamplingRateTakes4000To48000AndRefusesTheRestWithTheStopMessage)
{
  const struct {
    const char* text;
    bool accepted;
  } cases[] = {{"3999", false}, {"48001", false}, {"4000", true}, {"48000", true}};
  TWaveWindow* window = OpenRamp(1000);
  ASSERT_NE(window, nullptr);
  const std::string samples = SamplesOf(window);
  for (const auto& c : cases) {
    const uint32_t before = window->GetDocument()->GetSampleRate();
    const std::string message =
        TypeAndOk(CM_TOOL_SAMPLING_RATE, "Set Sampling Rate", IDC_SAMPLE_RATE, c.text);
    EXPECT_EQ(message, c.accepted ? "" : "Sampling rate must be between 4000 Hz and 48000 Hz.")
        << c.text;
    // An accepted rate becomes the document's rate; a refused one leaves the rate from before the
    // attempt.
    const uint32_t rate = c.accepted ? std::stoul(c.text) : before;
    EXPECT_EQ(window->GetDocument()->GetSampleRate(), rate) << c.text;
    // The test expects bytes per second to equal the rate, one byte per sample for this 8-bit mono
    // file.
    EXPECT_EQ(window->GetDocument()->GetBuffer()->Format->wf.nAvgBytesPerSec, rate) << c.text;
    // Changing the rate, or refusing it, never touches the samples.
    EXPECT_TRUE(SamplesOf(window) == samples) << c.text;
  }
  // Set by the two accepted rates, though the samples stayed the same.
  EXPECT_TRUE(window->IsModified());
}

TEST_F(ToolsCommandsTest, SamplingRateOpensWithTheDocumentsRateAndItsLimits)
{
  ASSERT_NE(OpenRamp(100), nullptr);
  std::vector<std::string> shown;
  EXPECT_TRUE(WithDialog(CM_TOOL_SAMPLING_RATE, "Set Sampling Rate", [&](HWND dialog) {
    shown = {effectstest::ItemText(dialog, IDC_SAMPLE_RATE),
             effectstest::ItemText(dialog, IDC_RATE_MIN),
             effectstest::ItemText(dialog, IDC_RATE_MAX)};
    PressDialogButton(dialog, IDCANCEL);
  }));
  EXPECT_EQ(shown, (std::vector<std::string>{"11025", "4000", "48000"}));
}

TEST_F(ToolsCommandsTest, SetVolumeScalesByTheTypedFactor)
{
  TWaveWindow* window = OpenSamples(EveryValue());
  ASSERT_NE(window, nullptr);
  const std::string original = SamplesOf(window);

  EXPECT_EQ(TypeAndOk(CM_TOOL_SET_VOLUME, "Set Volume", IDC_LEVEL_TEXT, "1.00"), "");
  EXPECT_TRUE(SamplesOf(window) == original) << "the factor 1";

  EXPECT_EQ(TypeAndOk(CM_TOOL_SET_VOLUME, "Set Volume", IDC_LEVEL_TEXT, "0.5"), "");
  // The factor scales around the centre 128: 255 gives 128 + 127 × 0.5 = 191.5, read as 191, and 0
  // gives 128 − 64 = 64.
  EXPECT_EQ(uint8_t(SamplesOf(window)[255]), 191);
  EXPECT_EQ(uint8_t(SamplesOf(window)[0]), 64);
  // The typed factor text is kept in the frame's dialog settings.
  EXPECT_EQ(frame->DialogSettings.SetVolume.Factor, std::string("0.5")) << "kept for next time";
}

TEST_F(ToolsCommandsTest, NoiseGateWithItsFirstSettingSilences122To134)
{
  TWaveWindow* window = OpenSamples(EveryValue());
  ASSERT_NE(window, nullptr);
  EXPECT_TRUE(WithDialog(CM_TOOL_NOISE_GATE, "Noise Gate", [](HWND dialog) {
    EXPECT_EQ(effectstest::ItemText(dialog, IDC_LEVEL_TEXT), "5.0");
    PressDialogButton(dialog, IDOK);
  }));
  const std::string samples = SamplesOf(window);
  for (int value = 0; value < 256; ++value) {
    // With the first setting 5.0, values within six of the centre 128 become 128, and every other
    // value stays as it was.
    const bool gated = value >= 122 && value <= 134;
    EXPECT_EQ(uint8_t(samples[value]), gated ? 128 : value) << value;
  }
}

TEST_F(ToolsCommandsTest, QuantizeRefuses0And9AndKeepsEveryBitWith8)
{
  TWaveWindow* window = OpenSamples(EveryValue());
  ASSERT_NE(window, nullptr);
  const std::string original = SamplesOf(window);
  for (const char* bits : {"0", "9"}) {
    EXPECT_EQ(TypeAndOk(CM_TOOL_QUANTIZE, "Quantize", IDC_QUANTIZE_BITS, bits),
              "The Quantize valus should lie between 1 and 8")
        << bits;
  }
  // The refused attempts leave the document unmodified; 8 bits keeps every sample but still counts
  // as a change.
  EXPECT_FALSE(window->IsModified());
  EXPECT_EQ(TypeAndOk(CM_TOOL_QUANTIZE, "Quantize", IDC_QUANTIZE_BITS, "8"), "");
  EXPECT_TRUE(SamplesOf(window) == original);
  EXPECT_TRUE(window->IsModified());
}

TEST_F(ToolsCommandsTest, AddSamplesAppendsSilenceOrInsertsItBeforeTheBlock)
{
  TWaveWindow* window = OpenRamp(1000);
  ASSERT_NE(window, nullptr);
  const std::string original = SamplesOf(window);

  // A count of 0 is accepted without a message, yet leaves the file unchanged and unmodified.
  EXPECT_EQ(TypeAndOk(CM_TOOL_ADD_SAMPLES, "Add Samples", IDC_ADD_COUNT, "0"), "");
  EXPECT_TRUE(SamplesOf(window) == original);
  EXPECT_FALSE(window->IsModified()) << "0 adds nothing";

  EXPECT_EQ(TypeAndOk(CM_TOOL_ADD_SAMPLES, "Add Samples", IDC_ADD_COUNT, "100"), "");
  const WaveBuffer& buffer = *window->GetDocument()->GetBuffer();
  ASSERT_EQ(buffer.SampleCount, 1100u);
  EXPECT_TRUE(SamplesOf(window) == original + std::string(100, char(128)));
  EXPECT_EQ(uint8_t(buffer.Header->lpData[1100]), 128) << "position N";
  EXPECT_TRUE(window->IsModified());

  // With samples 10 to 20 marked, the new silence goes in before sample 10 instead of at the end.
  Mark(window, 10, 20);
  EXPECT_EQ(TypeAndOk(CM_TOOL_ADD_SAMPLES, "Add Samples", IDC_ADD_COUNT, "5"), "");
  EXPECT_EQ(SamplesOf(window).substr(0, 16),
            original.substr(0, 10) + std::string(5, char(128)) + original.substr(10, 1));
  const MarkedBlock block = *window->GetDocument()->GetMarkedBlock();
  EXPECT_EQ(block.Left, 10u) << "the block stays";
  EXPECT_EQ(block.Right, 20u);
}

TEST_F(ToolsCommandsTest, AddSamplesRefusesWhilePlayingAndWithoutMemory)
{
  TWaveWindow* window = OpenRamp(1000);
  ASSERT_NE(window, nullptr);
  // The count is preset, so CommandAnswering's OK adds 100 samples without typing.
  frame->DialogSettings.AddSamples = {"100"};
  // While the document is playing, the command answers with the Busy message and adds nothing.
  ASSERT_EQ(window->GetDocument()->Play(), kPlayStarted);
  EXPECT_EQ(CommandAnswering(CM_TOOL_ADD_SAMPLES, IDOK),
            std::vector<std::string>{EditMessage(EditResult::Busy)});
  Command(CM_WAVE_STOP);
  ASSERT_FALSE(frame->GetDevice()->GetState() & WD_PLAYING);

  // Sizing goes through the limited storage, which fails once outOfMemory is set.
  edittest::LimitedStorage storage(window->GetDocument()->GetSampleStorage());
  window->ResizeSamplesThrough(storage);
  storage.outOfMemory = true;
  std::vector<std::string> message;
  EXPECT_TRUE(WithDialog(CM_TOOL_ADD_SAMPLES, "Add Samples", [&](HWND dialog) {
    PressDialogButton(dialog, IDOK);
    if (HWND box = vornel::test::WaitForDialog("Vornel", 5000)) {
      message = vornel::test::DialogTexts(box);
      PressDialogButton(box, IDOK);
    }
  }));
  EXPECT_EQ(message, std::vector<std::string>{"Not enough memory is available to add samples."});
  // After the refusal the sample count and the modified flag are as before.
  EXPECT_EQ(window->GetDocument()->GetBuffer()->SampleCount, 1000u);
  EXPECT_FALSE(window->IsModified());
  // The window's own storage is restored so it no longer sizes through the local storage, which
  // ends with this test.
  window->ResizeSamplesThrough(window->GetDocument()->GetSampleStorage());
}

}  // namespace
