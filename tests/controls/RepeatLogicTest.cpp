// The first-delay-then-repeat timing of held buttons.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "RepeatLogic.h"

namespace {

// One letter per tick: '.' nothing, 'S' switch to the repeat timer and step,
// 's' step.
std::string Ticks(unsigned firstDelayTicks, int count)
{
  RepeatState state{};
  BeginRepeat(state);
  std::string seen;
  for (int i = 0; i < count; ++i) {
    const RepeatTick tick = TickRepeat(state, firstDelayTicks);
    seen += tick.startRepeating ? (tick.step ? 'S' : '?') : (tick.step ? 's' : '.');
  }
  return seen;
}

TEST(RepeatLogicTest, FirstDelayLastsItsTicksThenEveryTickSteps)
{
  struct Row {
    unsigned firstDelayTicks;
    const char* expected;
  };
  const Row rows[] = {
      {1, "Ssss"},   // the dial and the numeric edit: one tick of one second
      {2, ".Ssss"},  // the push button with the keyboard delay setting 1
      {4, "...Ss"},  // with the keyboard delay setting 3
  };
  for (const Row& row : rows)
    EXPECT_EQ(Ticks(row.firstDelayTicks, static_cast<int>(std::string(row.expected).size())),
              row.expected)
        << row.firstDelayTicks << " ticks of first delay";
}

TEST(RepeatLogicTest, IdleTimerNeverSteps)
{
  RepeatState state{};
  const RepeatTick tick = TickRepeat(state, 1);
  EXPECT_FALSE(tick.startRepeating);
  EXPECT_FALSE(tick.step);
  EXPECT_EQ(state.phase, kRepeatIdle);
}

TEST(RepeatLogicTest, NewPressStartsTheFirstDelayAfresh)
{
  RepeatState state{};
  BeginRepeat(state);
  TickRepeat(state, 3);
  TickRepeat(state, 3);
  BeginRepeat(state);
  EXPECT_EQ(state.ticks, 0);
  EXPECT_EQ(state.phase, kRepeatFirstDelay);
  EXPECT_FALSE(TickRepeat(state, 3).step);
}

}  // namespace
