// The first-delay-then-repeat timing of held buttons (the dial's plus and
// minus, repeat push buttons, the numeric edit's arrows, the X-Y button): a
// press starts the first-delay timer; when its ticks have run, the repeat
// timer takes over and the control steps on each of its ticks. No window
// code: tested natively.
#pragma once

#include <cstdint>

// Repeat phases; each is also the id of the timer that runs in it.
constexpr uint16_t kRepeatIdle = 0;
constexpr uint16_t kRepeatFirstDelay = 1;
constexpr uint16_t kRepeatRepeating = 2;

// Kept in the control's state.
struct RepeatState {
  uint16_t ticks;  // ticks of the first-delay timer so far
  uint16_t phase;  // kRepeatIdle, kRepeatFirstDelay or kRepeatRepeating
};

// What one timer tick asks of the control.
struct RepeatTick {
  bool startRepeating;  // stop the first-delay timer and start the repeat timer
  bool step;            // step now
};

// A press: the first delay begins.
void BeginRepeat(RepeatState& state);

// A tick of the running timer. The first delay lasts `firstDelayTicks` ticks
// (at least one); the tick that ends it already steps.
RepeatTick TickRepeat(RepeatState& state, unsigned firstDelayTicks);
