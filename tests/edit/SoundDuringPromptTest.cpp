// The commands that change a document's length and ask the user first (Add
// Samples with its dialog, Cut Unmarked Areas with its question) while the
// media controller, which stays usable meanwhile, starts playing or
// recording: the answer meets the refusal, and the document keeps its
// samples and its length.
#include <gtest/gtest.h>

#include "CommandIds.h"
#include "DialogUser.h"
#include "EditOperations.h"
#include "EditTesting.h"
#include "ResourceIds.h"
#include "WaveDevice.h"
#include "WinWait.h"

namespace {

using edittest::EditTest;
using edittest::SamplesOf;
using vornel::test::DialogTexts;
using vornel::test::DialogUser;
using vornel::test::PressDialogButton;
using vornel::test::PumpUntil;
using vornel::test::WaitForDialog;

constexpr char kControllerCaption[] = "Vornel Media Controller";
constexpr uint16_t kBusy = WD_PLAYING | WD_RECORDING;

struct PromptCase {
  const char* name;
  int command;
  const char* prompt;  // the caption of the dialog or question it shows
  int answer;          // the button that lets the command go on
  int pressed;         // the controller's button pressed while it asks
};

class SoundDuringPromptTest : public EditTest {};

TEST_F(SoundDuringPromptTest, TheAnswerMeetsTheRefusalAndTheDocumentStaysAsItWas)
{
  const PromptCase cases[] = {
      {"Add Samples, Play", CM_TOOL_ADD_SAMPLES, "Add Samples", IDOK, IDC_CONTROLLER_PLAY},
      {"Add Samples, Loop", CM_TOOL_ADD_SAMPLES, "Add Samples", IDOK, IDC_CONTROLLER_LOOP},
      {"Cut Unmarked Areas, Play", CM_EDIT_CUT_UNMARKED, "Vornel", IDYES, IDC_CONTROLLER_PLAY},
      {"Cut Unmarked Areas, Loop", CM_EDIT_CUT_UNMARKED, "Vornel", IDYES, IDC_CONTROLLER_LOOP},
      {"Add Samples, Record", CM_TOOL_ADD_SAMPLES, "Add Samples", IDOK, IDC_CONTROLLER_RECORD},
      {"Cut Unmarked Areas, Record", CM_EDIT_CUT_UNMARKED, "Vornel", IDYES, IDC_CONTROLLER_RECORD},
  };
  TWaveWindow* window = OpenRamp(19999);
  ASSERT_NE(window, nullptr);
  Mark(window, 1000, 3000);
  lstrcpy(frame->DialogSettings.AddSamples.Count, "100000");
  const std::string original = SamplesOf(window);
  TWaveDevice& device = *frame->GetDevice();
  Command(CM_WAVE_CONTROLLER);
  HWND controller = FindWindow(nullptr, kControllerCaption);
  ASSERT_NE(controller, nullptr);

  for (const PromptCase& c : cases) {
    bool started = false;
    std::vector<std::string> refusal;
    DialogUser user(c.prompt, [&](HWND prompt) {
      PressDialogButton(controller, c.pressed);
      started = PumpUntil([&] { return (device.GetState() & kBusy) != 0; }, 5000);
      PressDialogButton(prompt, c.answer);
      PumpUntil([&] { return !IsWindow(prompt); });
      if (HWND box = WaitForDialog("Vornel", 5000)) {
        refusal = DialogTexts(box);
        PressDialogButton(box, IDOK);
      }
    });
    Command(c.command);
    ASSERT_TRUE(user.Finished()) << c.name;
    EXPECT_TRUE(started) << c.name;
    EXPECT_EQ(refusal, std::vector<std::string>{EditMessage(EditResult::Busy)}) << c.name;
    EXPECT_EQ(window->GetDocument()->GetBuffer()->SampleCount, 19999u) << c.name;
    EXPECT_TRUE(SamplesOf(window) == original) << c.name;
    const MarkedBlock block = *window->GetDocument()->GetMarkedBlock();
    EXPECT_EQ(block.Left, 1000u) << c.name;
    EXPECT_EQ(block.Right, 3000u) << c.name;
    EXPECT_FALSE(window->IsModified()) << c.name;
    EXPECT_EQ(device.GetCurrentData(), window->GetDocument()->GetBuffer()) << c.name;

    SendMessage(controller, WM_COMMAND, MAKEWPARAM(IDC_CONTROLLER_STOP, BN_CLICKED),
                reinterpret_cast<LPARAM>(GetDlgItem(controller, IDC_CONTROLLER_STOP)));
    ASSERT_EQ(device.GetState(), WD_IDLE) << c.name;
  }
}

}  // namespace
