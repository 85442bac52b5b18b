// A storm of random messages against one control: mouse presses, moves and
// releases at random points in and around it, keys, timer ticks, enabling and
// disabling, resizing to any width a window may have, painting and the
// standard messages every control may be sent, mixed with the control's own
// messages. Whatever the control makes of them, it must not crash, and it
// must still exist at the end. The random sequence comes from a fixed seed,
// so a failing storm repeats exactly.
//
// A watchdog times every step: a step that takes longer than the slow bound
// fails the test with the message sent to the control and its arguments. (A
// step that never comes back is left to the test's time limit.)
//
// Environment: VORNEL_STORM_SCALE multiplies every storm's count (a long run
// on a developer's machine; the tests keep their counts otherwise);
// VORNEL_STORM_SLOW_MS sets the slow bound in milliseconds (kSlowStep
// unless set).
#pragma once

#include <windows.h>

#include <cstdint>
#include <functional>
#include <random>

namespace vornel::test {

struct StormSettings {
  uint32_t seed;  // of the random sequence
  int count;      // messages in all (times VORNEL_STORM_SCALE)
  // One message of the control's own, with random parameters drawn from the
  // generator.
  std::function<void(HWND control, std::mt19937& random)> ownMessage;
};

// The slow bound in milliseconds: generous, so a loaded machine does not
// make an ordinary step look slow.
constexpr DWORD kSlowStep = 5000;

// Runs the storm; the parent's hook may record what it is told meanwhile.
void RunMessageStorm(HWND control, const StormSettings& settings);

}  // namespace vornel::test
