// The timers of a held button that repeats, on a real window.
#include <windows.h>

#include <gtest/gtest.h>

#include "AutoRepeat.h"

namespace {

// Each test gets its own hidden popup window, because SetTimer and KillTimer need a real window
// handle, plus a zeroed RepeatState.
class AutoRepeatTest : public testing::Test {
 protected:
  void SetUp() override
  {
    window = CreateWindow("STATIC", "", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr);
    ASSERT_NE(window, nullptr);
  }
  void TearDown() override { DestroyWindow(window); }

  // Whether the window's timer runs; stops it.
  bool Runs(UINT_PTR timer) { return KillTimer(window, timer) != FALSE; }

  HWND window = nullptr;
  RepeatState state{};
};

TEST_F(AutoRepeatTest, PressStartsTheFirstDelayTimer)
{
  // The timer identifiers are the phase values themselves, so Runs(kRepeatFirstDelay) asks about
  // the first-delay timer.
  StartRepeat(window, state);
  EXPECT_EQ(state.phase, kRepeatFirstDelay);
  EXPECT_TRUE(Runs(kRepeatFirstDelay));
  EXPECT_FALSE(Runs(kRepeatRepeating));
}

TEST_F(AutoRepeatTest, EndOfTheFirstDelaySwitchesToTheRepeatTimerAndSteps)
{
  StartRepeat(window, state);
  // With a delay of 2 ticks, the first tick only counts down. The second ends the delay, swaps the
  // timers and is a step, and from then on every tick is a step.
  EXPECT_FALSE(RepeatStepDue(window, state, 2));
  EXPECT_TRUE(RepeatStepDue(window, state, 2));
  EXPECT_EQ(state.phase, kRepeatRepeating);
  EXPECT_TRUE(RepeatStepDue(window, state, 2));
  EXPECT_FALSE(Runs(kRepeatFirstDelay));
  EXPECT_TRUE(Runs(kRepeatRepeating));
}

TEST_F(AutoRepeatTest, StopEndsWhicheverTimerRuns)
{
  // The stop is tried once before any tick and once after one tick of a one-tick delay, so it is
  // checked in both phases.
  for (unsigned ticks : {0u, 1u}) {
    StartRepeat(window, state);
    for (unsigned i = 0; i < ticks; ++i) RepeatStepDue(window, state, 1);
    StopRepeat(window, state);
    EXPECT_EQ(state.phase, kRepeatIdle) << ticks;
    EXPECT_FALSE(Runs(kRepeatFirstDelay)) << ticks;
    EXPECT_FALSE(Runs(kRepeatRepeating)) << ticks;
    EXPECT_FALSE(RepeatStepDue(window, state, 1)) << ticks << ": a late tick does nothing";
  }
}

TEST(KeyboardDelayTicksTest, OneMoreThanTheKeyboardDelaySetting)
{
  UINT delay = 0;
  ASSERT_TRUE(SystemParametersInfo(SPI_GETKEYBOARDDELAY, 0, &delay, 0));
  // The setting runs from 0 to 3, so the first repeat waits 1 to 4 ticks.
  EXPECT_EQ(KeyboardDelayTicks(), delay + 1);
}

}  // namespace
