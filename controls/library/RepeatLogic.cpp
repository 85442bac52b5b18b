/*
 * Counts first-delay ticks, then switches to repeating and steps on every tick from then on.
 */
#include "RepeatLogic.h"

void BeginRepeat(RepeatState& state)
{
  state.ticks = 0;
  state.phase = kRepeatFirstDelay;
}

RepeatTick TickRepeat(RepeatState& state, unsigned firstDelayTicks)
{
  RepeatTick tick{false, false};
  if (state.phase == kRepeatFirstDelay) {
    ++state.ticks;
    // With firstDelayTicks 3, ticks 1 and 2 return nothing, and tick 3 both starts repeating and
    // steps.
    if (state.ticks < firstDelayTicks)
      return tick;
    state.phase = kRepeatRepeating;
    tick.startRepeating = true;
  }
  tick.step = state.phase == kRepeatRepeating;
  return tick;
}
