// The keys and toggles that the edit fields read with GetKeyState, set for
// one test and cleared again.
#pragma once

#include <windows.h>

#include <initializer_list>

namespace vornel::test {

class HeldKeys {
 public:
  explicit HeldKeys(std::initializer_list<int> down, bool insertOn = false)
  {
    BYTE state[256] = {};
    for (int key : down) state[key] = 0x80;
    state[VK_INSERT] |= insertOn ? 1 : 0;
    SetKeyboardState(state);
  }
  ~HeldKeys()
  {
    BYTE state[256] = {};
    SetKeyboardState(state);
  }
  HeldKeys(const HeldKeys&) = delete;
  HeldKeys& operator=(const HeldKeys&) = delete;
};

}  // namespace vornel::test
