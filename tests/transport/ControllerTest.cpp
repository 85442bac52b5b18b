// The media controller: one window at most, its choices for the run, its
// status text, its display timer and the ways it ends.
#include <gtest/gtest.h>

#include <string>

#include "CommandIds.h"
#include "ControllerStatus.h"
#include "ResourceIds.h"
#include "TransportTesting.h"
#include "WindowShot.h"
#include "WinWait.h"

namespace vornel::test {
namespace {

struct StatusCase {
  uint16_t state;
  bool sync;
  uint32_t position;
  uint32_t count;
  const char* text;
};

TEST(ControllerStatusText, ReadsStateAndPercentage)
{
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
  HWND focus = GetFocus();
  Command(CM_WAVE_CONTROLLER);
  EXPECT_EQ(ControllerWindow(), controller);
  EXPECT_EQ(apptest::TopWindowsOfClass("BorDlg").size(), 1u) << "one controller";
  EXPECT_EQ(GetFocus(), focus);

  EXPECT_TRUE(IsWindowVisible(controller));
  EXPECT_EQ(GetWindow(controller, GW_OWNER), frame->HWindow);
  EXPECT_TRUE(GetWindowLongPtr(controller, GWL_STYLE) & WS_MINIMIZEBOX);
  EXPECT_NE(SendMessage(controller, WM_GETICON, ICON_BIG, 0), 0);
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
  SendMessage(ControllerWindow(), WM_SYSCOMMAND, SC_CLOSE, 0);
  EXPECT_EQ(ControllerWindow(), nullptr);
  EXPECT_EQ(Device().IsControllerOpen(), 0);

  Command(CM_WAVE_CONTROLLER);
  EXPECT_FALSE(IsChecked(kScope));
  EXPECT_TRUE(IsChecked(kDots));
  EXPECT_FALSE(IsChecked(kBars));

  // Closed by the device, the choices are not taken.
  CheckRadioButton(ControllerWindow(), kBars, kOff, kOff);
  Device().CloseController();
  EXPECT_EQ(ControllerWindow(), nullptr);
  Command(CM_WAVE_CONTROLLER);
  EXPECT_TRUE(IsChecked(kDots));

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
  driver.position = 457;
  Command(CM_WAVE_CONTROLLER);
  ASSERT_NE(Controller(), nullptr);
  EXPECT_TRUE(Controller()->IsMonitoring()) << "opened while playing, the display runs";
  EXPECT_EQ(Status(), "Playing\n45.7% Done.");
  SaveWindowShot(ControllerWindow(), "controller-playing");

  Press(IDC_CONTROLLER_PAUSE);
  Controller()->Display(TMediaController::kDisplayTick);
  EXPECT_EQ(Status(), "Playing (Paused)\n45.7% Done.");
  SaveWindowShot(ControllerWindow(), "controller-paused");

  Press(IDC_CONTROLLER_PAUSE);
  driver.position = 998;
  ASSERT_TRUE(PumpUntil([&] { return Status() == "Playing\n99.8% Done."; }))
      << "the display's ticks refresh the text";

  driver.FinishQueued();
  ASSERT_TRUE(PumpUntil([&] { return Device().GetState() == WD_IDLE; }));
  EXPECT_FALSE(Controller()->IsMonitoring());
  EXPECT_EQ(Status(), "Stopped");
}

TEST_F(ControllerTest, ASynchronousDriverShowsABlank)
{
  ASSERT_NE(OpenFile(), nullptr);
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

  SendMessage(Active()->HWindow, WM_CLOSE, 0, 0);
  EXPECT_NE(ControllerWindow(), nullptr) << "one file is still open";
  SendMessage(Active()->HWindow, WM_CLOSE, 0, 0);
  EXPECT_EQ(frame->OpenWindowCount, 0);
  EXPECT_EQ(ControllerWindow(), nullptr);
  EXPECT_EQ(Device().IsControllerOpen(), 0);
}

}  // namespace
}  // namespace vornel::test
