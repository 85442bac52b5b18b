/*
 * Drives a held control's repeat with two window timers. StartRepeat arms the one-second first
 * delay, RepeatStepDue passes each WM_TIMER to TickRepeat and swaps in the repeat timer when told
 * to, and StopRepeat kills the timer whose id equals the recorded phase.
 */
#include "AutoRepeat.h"

namespace {

constexpr UINT kFirstDelayMs = 1000;

// The keyboard repeat speed setting (0 to 31), taken as milliseconds.
UINT RepeatIntervalMs()
{
  UINT speed = 0;
  // The raw setting becomes the period, so 31 gives a 31 ms timer; speed stays 0 if the call
  // fails.
  SystemParametersInfo(SPI_GETKEYBOARDSPEED, 0, &speed, 0);
  return speed;
}

}  // namespace

void StartRepeat(HWND control, RepeatState& state)
{
  BeginRepeat(state);
  SetTimer(control, kRepeatFirstDelay, kFirstDelayMs, nullptr);
}

bool RepeatStepDue(HWND control, RepeatState& state, unsigned firstDelayTicks)
{
  const RepeatTick tick = TickRepeat(state, firstDelayTicks);
  if (tick.startRepeating) {
    const UINT interval = RepeatIntervalMs();
    // The first-delay timer has its own id, so it would keep firing unless killed here.
    KillTimer(control, kRepeatFirstDelay);
    SetTimer(control, kRepeatRepeating, interval, nullptr);
  }
  return tick.step;
}

void StopRepeat(HWND control, RepeatState& state)
{
  if (state.phase == kRepeatIdle)
    return;
  KillTimer(control, state.phase);
  state.phase = kRepeatIdle;
}

unsigned KeyboardDelayTicks()
{
  UINT delay = 0;
  SystemParametersInfo(SPI_GETKEYBOARDDELAY, 0, &delay, 0);
  // Plus one, so a setting of 0 still waits one tick and 3 waits four.
  return delay + 1;
}
