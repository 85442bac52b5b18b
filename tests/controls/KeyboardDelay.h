// The keyboard delay setting for one test, put back afterwards: the repeat of
// held buttons waits for it.
#pragma once

#include <windows.h>

namespace vornel::test {

class KeyboardDelay {
 public:
  explicit KeyboardDelay(UINT delay)
  {
    SystemParametersInfo(SPI_GETKEYBOARDDELAY, 0, &saved_, 0);
    SystemParametersInfo(SPI_SETKEYBOARDDELAY, delay, nullptr, 0);
  }
  ~KeyboardDelay() { SystemParametersInfo(SPI_SETKEYBOARDDELAY, saved_, nullptr, 0); }
  KeyboardDelay(const KeyboardDelay&) = delete;
  KeyboardDelay& operator=(const KeyboardDelay&) = delete;

 private:
  UINT saved_ = 0;
};

}  // namespace vornel::test
