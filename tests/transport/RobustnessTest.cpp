// Many rounds of every transport action and of opening and closing the
// controller, and many display ticks, leave nothing behind: no timer, no
// window, no open device, no GDI object.
//
// Wine counts no GUI resources (GetGuiResources answers 0), so a GDI leak
// shows here only in the process's handle table running out. The tests
// fill the table with brushes of their own until a few handles are free;
// after rounds or ticks that each leaked an object, fewer would be free
// (the leaking code stops leaking only when it can make nothing more).
#include <gtest/gtest.h>

#include <vector>

#include "CommandIds.h"
#include "ResourceIds.h"
#include "TransportTesting.h"
#include "WinWait.h"

namespace vornel::test {
namespace {

// The controller's display timer, whose ticks draw the picture.
constexpr UINT_PTR kDisplayTimer = 2;

// The GDI handles left free while rounds or ticks run: far more than a
// round or a tick needs at a time (a dozen are enough), fewer than the
// rounds or ticks that would each leak one.
constexpr size_t kFreeHandles = 100;
// The brushes that fill the handle table.
constexpr COLORREF kFillerColour = RGB(1, 2, 3);
// More handles than any table holds (Wine's has 64K, Windows allows a
// process 10 000 by default): the fill stops here if creation never fails.
constexpr size_t kMostFillers = 1 << 20;

// Makes brushes into `brushes` until it holds `most` or no more can be made.
void MakeBrushes(std::vector<HBRUSH>& brushes, size_t most)
{
  while (brushes.size() < most) {
    HBRUSH brush = CreateSolidBrush(kFillerColour);
    if (!brush)
      return;
    brushes.push_back(brush);
  }
}

// How many brushes can be made, up to `most`.
size_t BrushesThatCanBeMade(size_t most)
{
  std::vector<HBRUSH> brushes;
  MakeBrushes(brushes, most);
  for (HBRUSH brush : brushes) DeleteObject(brush);
  return brushes.size();
}

// Holds brushes until the process's GDI handle table has only `free`
// handles left, and gives them back when it goes.
class ScarceGdiHandles {
 public:
  explicit ScarceGdiHandles(size_t free) : free_(free)
  {
    MakeBrushes(fillers_, kMostFillers);
    exhausted_ = fillers_.size() < kMostFillers;
    for (size_t i = 0; i < free && !fillers_.empty(); ++i) Release();
  }
  ~ScarceGdiHandles()
  {
    while (!fillers_.empty()) Release();
  }
  ScarceGdiHandles(const ScarceGdiHandles&) = delete;
  ScarceGdiHandles& operator=(const ScarceGdiHandles&) = delete;

  // Whether the table ran full, so that the free handles are counted.
  bool Exhausted() const { return exhausted_; }
  // The handles free at the moment, counted up to one more than were
  // left free.
  size_t Free() const { return BrushesThatCanBeMade(free_ + 1); }

 private:
  void Release()
  {
    DeleteObject(fillers_.back());
    fillers_.pop_back();
  }

  size_t free_;
  std::vector<HBRUSH> fillers_;
  bool exhausted_ = false;
};

class RobustnessTest : public TransportTest {
 protected:
  // One display tick through the controller's window, as its timer gives
  // it; the picture is drawn anew when the position differs from the
  // last tick's.
  void Tick() { SendMessage(ControllerWindow(), WM_TIMER, kDisplayTimer, 0); }

  // A tick queued as the timer queues it, and every message pending.
  void PumpTick()
  {
    PostMessage(ControllerWindow(), WM_TIMER, kDisplayTimer, 0);
    MSG pending;
    while (PeekMessage(&pending, nullptr, 0, 0, PM_REMOVE)) DispatchMessage(&pending);
  }

  void Choose(bool scope, int choice)
  {
    // The radio buttons' range of ids holds the Oscilloscope check box too.
    CheckRadioButton(ControllerWindow(), kBars, kOff, choice);
    CheckDlgButton(ControllerWindow(), kScope, scope ? BST_CHECKED : BST_UNCHECKED);
  }
};

TEST_F(RobustnessTest, TwoHundredRoundsLeaveNothingBehind)
{
  constexpr int kRounds = 200;
  ASSERT_NE(OpenFile(), nullptr);
  // What the first opening loads for good (the controller's icon) is not
  // counted.
  Command(CM_WAVE_CONTROLLER);
  PumpTick();
  SendMessage(ControllerWindow(), WM_SYSCOMMAND, SC_CLOSE, 0);

  {
    ScarceGdiHandles scarce(kFreeHandles);
    ASSERT_TRUE(scarce.Exhausted());
    ASSERT_EQ(scarce.Free(), kFreeHandles);
    for (int round = 0; round < kRounds; ++round) {
      driver.position = static_cast<DWORD>(round);
      Command(CM_WAVE_CONTROLLER);
      ASSERT_NE(ControllerWindow(), nullptr) << round;
      Command(CM_WAVE_PLAY);
      Command(CM_WAVE_STOP);
      Press(IDC_CONTROLLER_LOOP);
      PumpTick();
      Command(CM_WAVE_PAUSE);
      Press(IDC_CONTROLLER_PAUSE);
      Press(IDC_CONTROLLER_RECORD);
      PumpTick();
      Press(IDC_CONTROLLER_STOP);
      if (round % 2 == 0)
        SendMessage(ControllerWindow(), WM_SYSCOMMAND, SC_CLOSE, 0);
      else
        Device().CloseController();
      ASSERT_EQ(ControllerWindow(), nullptr) << round;
    }
    EXPECT_EQ(scarce.Free(), kFreeHandles) << "GDI objects left behind";
  }

  EXPECT_EQ(Device().GetState(), WD_IDLE);
  EXPECT_EQ(driver.OpenHandles(), 0u);
  EXPECT_EQ(driver.staleHandleCalls, 0);
  EXPECT_EQ(Device().IsControllerOpen(), 0);
  EXPECT_EQ(apptest::TopWindowsOfClass("BorDlg").size(), 0u);
  EXPECT_FALSE(KillTimer(Device().MediaWindowHandle(), 1)) << "the device's timer stopped";

  // Still answering.
  Command(CM_WAVE_CONTROLLER);
  Press(IDC_CONTROLLER_PLAY);
  EXPECT_EQ(Device().GetState(), WD_PLAYING);
  EXPECT_TRUE(PumpUntil([&] { return Status().rfind("Playing", 0) == 0; }))
      << "the display's ticks show the playback";
}

// Every tick draws a new picture (the position moves on), with each of the
// controller's choices in turn; each choice alone would use up the free
// handles if its ticks leaked.
TEST_F(RobustnessTest, DisplayTicksLeaveNoGdiObjectBehind)
{
  constexpr uint32_t kTicksPerChoice = 2 * kFreeHandles;
  const struct {
    bool scope;
    int choice;
  } choices[] = {{true, kBars}, {true, kDots}, {false, kBars}, {true, kOff}};
  ASSERT_NE(OpenFile(5000), nullptr);
  Command(CM_WAVE_CONTROLLER);
  Command(CM_WAVE_PLAY);
  ASSERT_EQ(Device().GetState(), WD_PLAYING);
  ASSERT_TRUE(Controller()->IsMonitoring());
  Tick();

  {
    ScarceGdiHandles scarce(kFreeHandles);
    ASSERT_TRUE(scarce.Exhausted());
    ASSERT_EQ(scarce.Free(), kFreeHandles);
    uint32_t position = 0;
    for (const auto& c : choices) {
      Choose(c.scope, c.choice);
      for (uint32_t tick = 0; tick < kTicksPerChoice; ++tick) {
        driver.position = ++position;
        Tick();
      }
    }
    EXPECT_EQ(scarce.Free(), kFreeHandles) << "GDI objects left behind";
  }
  EXPECT_EQ(Status().rfind("Playing", 0), 0u);
}

}  // namespace
}  // namespace vornel::test
