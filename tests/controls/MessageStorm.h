// A storm of random messages against one control: mouse presses, moves and
// releases at random points in and around it, keys, timer ticks, enabling and
// disabling, resizing and painting, mixed with the control's own messages.
// Whatever the control makes of them, it must not crash, and it must still
// exist at the end. The random sequence comes from a fixed seed, so a failing
// storm repeats exactly.
#pragma once

#include <windows.h>

#include <cstdint>
#include <functional>
#include <random>

namespace vornel::test {

struct StormSettings {
  uint32_t seed;  // of the random sequence
  int count;      // messages in all
  // One message of the control's own, with random parameters drawn from the
  // generator.
  std::function<void(HWND control, std::mt19937& random)> ownMessage;
};

// Runs the storm; the parent's hook may record what it is told meanwhile.
void RunMessageStorm(HWND control, const StormSettings& settings);

}  // namespace vornel::test
