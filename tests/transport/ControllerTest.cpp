// The media controller: one window at most, its choices for the run, its
// status text, its display timer and the ways it ends, and what it reads of
// documents that are gone.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "CommandIds.h"
#include "ControllerHost.h"
#include "ControllerStatus.h"
#include "DialogUser.h"
#include "ResourceIds.h"
#include "TransportTesting.h"
#include "WindowShot.h"
#include "WinWait.h"
#include "owl/Application.h"

namespace vornel::test {
namespace {

// One row of the status table: the device state flags, whether output is synchronous, the position
// and count, and the text expected.
struct StatusCase {
  uint16_t state;
  bool sync;
  uint32_t position;
  uint32_t count;
  const char* text;
};

TEST(ControllerStatusText, ReadsStateAndPercentage)
{
  // The expected texts fix the format: one decimal only when it is not zero (50 of 1000 gives
  // "5%"), rounded to the nearest tenth (4000000000 of 4000000001 gives 100, not 99.9), 0% for a
  // zero count, and a single blank for a synchronous device whatever its position.
  const StatusCase cases[] = {
      {WD_IDLE, false, 0, 1000, "Stopped"},
      {WD_PLAYING, true, 500, 1000, " "},
      {WD_RECORDING, true, 500, 1000, " "},
      {WD_PLAYING, false, 0, 1000, "Playing\n0% Done."},
      {WD_PLAYING, false, 50, 1000, "Playing\n5% Done."},
      {WD_PLAYING, false, 457, 1000, "Playing\n45.7% Done."},
      {WD_PLAYING, false, 998, 1000, "Playing\n99.8% Done."},
      {WD_PLAYING, false, 1, 3, "Playing\n33.3% Done."},
      {WD_PLAYING | WD_PAUSED, false, 457, 1000, "Playing (Paused)\n45.7% Done."},
      {WD_RECORDING, false, 250, 1000, "Recording\n25% Done."},
      {WD_PLAYING, false, 7, 0, "Playing\n0% Done."},
      {WD_PLAYING, false, 4000000000u, 4000000001u, "Playing\n100% Done."},
  };
  for (const StatusCase& c : cases) {
    EXPECT_EQ(ControllerStatusText(c.state, c.sync, c.position, c.count), c.text)
        << "state " << c.state << ", " << c.position << " of " << c.count;
  }
}

using ControllerTest = TransportTest;

TEST_F(ControllerTest, OpensOnceWithItsTemplateAndFirstChoices)
{
  ASSERT_NE(OpenFile(), nullptr);
  Command(CM_WAVE_CONTROLLER);
  HWND controller = ControllerWindow();
  ASSERT_NE(controller, nullptr);
  // The focus is taken before the second command, so the checks below show that reopening neither
  // creates a window nor moves the focus.
  HWND focus = GetFocus();
  Command(CM_WAVE_CONTROLLER);
  EXPECT_EQ(ControllerWindow(), controller);
  EXPECT_EQ(apptest::TopWindowsOfClass("BorDlg").size(), 1u) << "one controller";
  EXPECT_EQ(GetFocus(), focus);

  EXPECT_TRUE(IsWindowVisible(controller));
  EXPECT_EQ(GetWindow(controller, GW_OWNER), frame->HWindow);
  EXPECT_TRUE(GetWindowLongPtr(controller, GWL_STYLE) & WS_MINIMIZEBOX);
  EXPECT_NE(SendMessage(controller, WM_GETICON, ICON_BIG, 0), 0);
  // The first choices: the scope is on, and bars is selected among the display buttons.
  EXPECT_TRUE(IsChecked(kScope));
  EXPECT_TRUE(IsChecked(kBars));
  EXPECT_FALSE(IsChecked(kDots));
  EXPECT_FALSE(IsChecked(kOff));
  EXPECT_EQ(Status(), "Stopped");
  for (int id : {IDC_CONTROLLER_PLAY, IDC_CONTROLLER_LOOP, IDC_CONTROLLER_PAUSE,
                 IDC_CONTROLLER_STOP, IDC_CONTROLLER_RECORD})
    EXPECT_NE(GetDlgItem(controller, id), nullptr) << id;
}

TEST_F(ControllerTest, ChoicesLastWhenTheUserClosesItButNotPastTheRun)
{
  ASSERT_NE(OpenFile(), nullptr);
  Command(CM_WAVE_CONTROLLER);
  CheckDlgButton(ControllerWindow(), kScope, BST_UNCHECKED);
  CheckRadioButton(ControllerWindow(), kBars, kOff, kDots);
  // Closing through the system menu is the user's close, and its choices are kept for the next
  // opening.
  SendMessage(ControllerWindow(), WM_SYSCOMMAND, SC_CLOSE, 0);
  EXPECT_EQ(ControllerWindow(), nullptr);
  EXPECT_EQ(Device().IsControllerOpen(), 0);

  Command(CM_WAVE_CONTROLLER);
  EXPECT_FALSE(IsChecked(kScope));
  EXPECT_TRUE(IsChecked(kDots));
  EXPECT_FALSE(IsChecked(kBars));

  // Closed by the device, the choices are not taken.
  CheckRadioButton(ControllerWindow(), kBars, kOff, kOff);
  // Off was selected just before this, so Dots still being checked below shows that the device's
  // close dropped the choice.
  Device().CloseController();
  EXPECT_EQ(ControllerWindow(), nullptr);
  Command(CM_WAVE_CONTROLLER);
  EXPECT_TRUE(IsChecked(kDots));

  // Deleting the frame ends the run, so a new frame's controller starts again from scope on and
  // bars.
  DeleteFrame();
  EXPECT_EQ(ControllerWindow(), nullptr) << "it goes with the frame";
  ASSERT_NE(MakeScriptedFrame(), nullptr);
  ASSERT_NE(OpenFile(), nullptr);
  Command(CM_WAVE_CONTROLLER);
  EXPECT_TRUE(IsChecked(kScope));
  EXPECT_TRUE(IsChecked(kBars));
}

TEST_F(ControllerTest, ShowsProgressWhilePlayingAndFreezesItWhilePaused)
{
  ASSERT_NE(OpenFile(1000), nullptr);
  Command(CM_WAVE_PLAY);
  // The position is set before opening, so the first status text already reads it: 457 of 1000
  // shows 45.7%.
  driver.position = 457;
  Command(CM_WAVE_CONTROLLER);
  ASSERT_NE(Controller(), nullptr);
  EXPECT_TRUE(Controller()->IsMonitoring()) << "opened while playing, the display runs";
  EXPECT_EQ(Status(), "Playing\n45.7% Done.");
  SaveWindowShot(ControllerWindow(), "controller-playing");

  Press(IDC_CONTROLLER_PAUSE);
  // The tick is called directly so that the text is refreshed at once, not at the timer's pace;
  // while paused, the percentage stays at 45.7.
  Controller()->Display(TMediaController::kDisplayTick);
  EXPECT_EQ(Status(), "Playing (Paused)\n45.7% Done.");
  SaveWindowShot(ControllerWindow(), "controller-paused");

  Press(IDC_CONTROLLER_PAUSE);
  driver.position = 998;
  // Once unpaused, only the running timer can bring 998 into the text, hence the pump.
  ASSERT_TRUE(PumpUntil([&] { return Status() == "Playing\n99.8% Done."; }))
      << "the display's ticks refresh the text";

  // Completing the queued buffers lets the device go idle, which stops the display and shows
  // "Stopped".
  driver.FinishQueued();
  ASSERT_TRUE(PumpUntil([&] { return Device().GetState() == WD_IDLE; }));
  EXPECT_FALSE(Controller()->IsMonitoring());
  EXPECT_EQ(Status(), "Stopped");
}

TEST_F(ControllerTest, ASynchronousDriverShowsABlank)
{
  ASSERT_NE(OpenFile(), nullptr);
  // The scripted WAVERR_SYNC from the output open makes the device report synchronous output, for
  // which the status is a single blank.
  driver.Script("OutOpen", WAVERR_SYNC);
  Command(CM_WAVE_PLAY);
  ASSERT_EQ(Device().IsOutputSync(), 1);
  Command(CM_WAVE_CONTROLLER);
  EXPECT_EQ(Status(), " ");
}

TEST_F(ControllerTest, ClosingItWhilePlayingLeavesThePlaybackAlone)
{
  ASSERT_NE(OpenFile(), nullptr);
  Command(CM_WAVE_CONTROLLER);
  Press(IDC_CONTROLLER_PLAY);
  // The controller is closed while the device still plays, so the device's later completion must
  // not reach the closed window.
  SendMessage(ControllerWindow(), WM_SYSCOMMAND, SC_CLOSE, 0);
  EXPECT_EQ(Device().GetState(), WD_PLAYING);
  driver.FinishQueued();
  ASSERT_TRUE(PumpUntil([&] { return Device().GetState() == WD_IDLE; }))
      << "the device finishes without calling the closed controller";
}

TEST_F(ControllerTest, DisappearsWithTheLastWaveWindow)
{
  ASSERT_NE(OpenFile(100, "ONE.WAV"), nullptr);
  ASSERT_NE(OpenFile(100, "TWO.WAV"), nullptr);
  Command(CM_WAVE_CONTROLLER);

  // Each close goes to whichever wave window is active; after the first close, one remains.
  SendMessage(Active()->HWindow, WM_CLOSE, 0, 0);
  EXPECT_NE(ControllerWindow(), nullptr) << "one file is still open";
  SendMessage(Active()->HWindow, WM_CLOSE, 0, 0);
  EXPECT_EQ(frame->OpenWindowCount, 0);
  EXPECT_EQ(ControllerWindow(), nullptr);
  EXPECT_EQ(Device().IsControllerOpen(), 0);
}

// After a recording, the window recorded into closes: the device lets go of
// its buffer, and the controller's status (a button pressed, the
// controller opened again) reads nothing of the document that is gone.
TEST_F(ControllerTest, AClosedRecordedWindowLeavesTheDeviceNoBufferToRead)
{
  ASSERT_NE(OpenFile(100, "KEPT.WAV"), nullptr);
  TWaveWindow* recorded = OpenFile(600, "RECORDED.WAV");
  ASSERT_NE(recorded, nullptr);
  Command(CM_WAVE_CONTROLLER);
  Press(IDC_CONTROLLER_RECORD);
  ASSERT_EQ(Device().GetState(), WD_RECORDING);
  // The recording ends with 602 bytes of value 200 from the driver; once idle, the device holds no
  // buffer.
  driver.FinishQueued(std::vector<uint8_t>(602, 200));
  ASSERT_TRUE(PumpUntil([&] { return Device().GetState() == WD_IDLE; }));
  EXPECT_EQ(Device().GetCurrentData(), nullptr) << "idle, the device reads no buffer";

  // Closing the recorded window leaves only KEPT.WAV, so a later play must read that document's
  // buffer.
  SendMessage(recorded->HWindow, WM_CLOSE, 0, 0);
  ASSERT_EQ(frame->OpenWindowCount, 1);
  EXPECT_EQ(Device().GetCurrentData(), nullptr);
  SendMessage(ControllerWindow(), WM_SYSCOMMAND, SC_CLOSE, 0);
  Command(CM_WAVE_CONTROLLER);
  EXPECT_EQ(Status(), "Stopped");
  Press(IDC_CONTROLLER_PLAY);
  ASSERT_EQ(Device().GetState(), WD_PLAYING);
  // The playing device reads the buffer of the remaining active document.
  EXPECT_EQ(Device().GetCurrentData(), Active()->GetDocument()->GetBuffer());
  Press(IDC_CONTROLLER_STOP);
  EXPECT_EQ(Device().GetCurrentData(), nullptr);
}

// A controller that never gets a timer. Its memory, once deleted, is kept
// filled with a mark, so that a test sees anything written after its end.
class NoTimerController : public TMediaController {
 public:
  using TMediaController::TMediaController;

  // Instead of freeing, the class delete fills the block with the mark and keeps it, so any later
  // write through a stale pointer shows up as changed bytes.
  static void operator delete(void* block, size_t size)
  {
    std::memset(block, kFreedMark, size);
    remains = static_cast<unsigned char*>(block);
    remainsSize = size;
  }

  // Whether the deleted controller's memory still holds only the mark;
  // frees it.
  static bool RemainsUntouched()
  {
    // If nothing has been deleted yet, the result is false.
    if (!remains)
      return false;
    bool untouched = true;
    for (size_t i = 0; i < remainsSize; ++i) untouched = untouched && remains[i] == kFreedMark;
    ::operator delete(remains);
    remains = nullptr;
    return untouched;
  }

 protected:
  // Refusing the timer is what leads to the no-timer message that the test below expects when play
  // starts.
  bool StartDisplayTimer() override { return false; }

 private:
  static constexpr unsigned char kFreedMark = 0xDD;
  static inline unsigned char* remains = nullptr;
  static inline size_t remainsSize = 0;
};

// The buttons are not pressed in the test that uses it.
class IdleHost : public ControllerHost {
 public:
  int PlayActive(bool) override { return kPlayNotPrepared; }
  int RecordActive() override { return kRecordNoDevice; }
  uint32_t ActiveSampleCount() override { return 0; }
  void UpdatePauseCheck() override {}
};

// The message that no timer is free leaves the frame usable; the user closes
// the last file meanwhile, which closes the controller. After the message
// nothing of the controller is touched.
TEST_F(ControllerTest, NoTimerMessageTouchesNothingOfAControllerClosedMeanwhile)
{
  ASSERT_NE(OpenFile(), nullptr);
  IdleHost host;
  // Every controller the device opens from now on is a NoTimerController on the given parent,
  // created as a window through the application.
  Device().SetControllerFactory([&](HWND parent) -> MediaControllerLink* {
    auto* controller = new NoTimerController(TWindowsObject::FromHandle(parent), Device(), host);
    return static_cast<NoTimerController*>(app.MakeWindow(controller));
  });
  Command(CM_WAVE_CONTROLLER);
  ASSERT_NE(ControllerWindow(), nullptr);

  std::vector<std::string> message;
  // While the message is up, the callback records its texts and closes every file, which closes
  // the controller before the message returns.
  DialogUser user("Vornel", [&](HWND box) {
    message = DialogTexts(box);
    SendMessage(frame->HWindow, WM_COMMAND, MAKEWPARAM(CM_WINDOW_CLOSE_ALL, 0), 0);
  });
  Command(CM_WAVE_PLAY);
  ASSERT_TRUE(user.Finished());
  EXPECT_EQ(message,
            std::vector<std::string>{
                "The oscilloscope/analyser cannot operate because there are no Timer resources "
                "available. Close some applications (eg the Windows Clock accessory) to use the "
                "oscilloscope/analyser"});
  // With every file closed, the controller and the device are checked as they would be after a
  // normal close.
  EXPECT_EQ(frame->OpenWindowCount, 0);
  EXPECT_EQ(ControllerWindow(), nullptr);
  EXPECT_EQ(Device().IsControllerOpen(), 0);
  EXPECT_EQ(Device().GetState(), WD_IDLE);
  // Last, the deleted controller's memory must still hold only the mark.
  EXPECT_TRUE(NoTimerController::RemainsUntouched()) << "written to after it was deleted";
}

}  // namespace
}  // namespace vornel::test
