// Many rounds of every transport action and of opening and closing the
// controller leave nothing behind: no timer, no window, no open device,
// no GDI or USER objects.
#include <gtest/gtest.h>

#include "CommandIds.h"
#include "ResourceIds.h"
#include "TransportTesting.h"
#include "WinWait.h"

namespace vornel::test {
namespace {

using RobustnessTest = TransportTest;

TEST_F(RobustnessTest, TwoHundredRoundsLeaveNothingBehind)
{
  constexpr int kRounds = 200;
  ASSERT_NE(OpenFile(), nullptr);
  HANDLE process = GetCurrentProcess();
  Command(CM_WAVE_CONTROLLER);
  SendMessage(ControllerWindow(), WM_SYSCOMMAND, SC_CLOSE, 0);
  const DWORD gdiBefore = GetGuiResources(process, GR_GDIOBJECTS);
  const DWORD userBefore = GetGuiResources(process, GR_USEROBJECTS);

  for (int round = 0; round < kRounds; ++round) {
    Command(CM_WAVE_CONTROLLER);
    ASSERT_NE(ControllerWindow(), nullptr) << round;
    Command(CM_WAVE_PLAY);
    Command(CM_WAVE_STOP);
    Press(IDC_CONTROLLER_LOOP);
    Command(CM_WAVE_PAUSE);
    Press(IDC_CONTROLLER_PAUSE);
    Press(IDC_CONTROLLER_RECORD);
    Press(IDC_CONTROLLER_STOP);
    if (round % 2 == 0)
      SendMessage(ControllerWindow(), WM_SYSCOMMAND, SC_CLOSE, 0);
    else
      Device().CloseController();
    ASSERT_EQ(ControllerWindow(), nullptr) << round;
  }
  MSG pending;
  while (PeekMessage(&pending, nullptr, 0, 0, PM_REMOVE)) DispatchMessage(&pending);

  EXPECT_EQ(Device().GetState(), WD_IDLE);
  EXPECT_EQ(driver.OpenHandles(), 0u);
  EXPECT_EQ(driver.staleHandleCalls, 0);
  EXPECT_EQ(Device().IsControllerOpen(), 0);
  EXPECT_EQ(apptest::TopWindowsOfClass("BorDlg").size(), 0u);
  EXPECT_FALSE(KillTimer(Device().MediaWindowHandle(), 1)) << "the device's timer stopped";
  EXPECT_EQ(GetGuiResources(process, GR_GDIOBJECTS), gdiBefore);
  EXPECT_EQ(GetGuiResources(process, GR_USEROBJECTS), userBefore);

  // Still answering.
  Command(CM_WAVE_CONTROLLER);
  Press(IDC_CONTROLLER_PLAY);
  EXPECT_EQ(Device().GetState(), WD_PLAYING);
  EXPECT_TRUE(PumpUntil([&] { return Status().rfind("Playing", 0) == 0; }))
      << "the display's ticks show the playback";
}

}  // namespace
}  // namespace vornel::test
