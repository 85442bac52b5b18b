// The program's one wave device replaced, for one test, by a device over a
// scripted driver that plays without sound; deleted again when the test
// ends, before the driver it uses.
#pragma once

#include <windows.h>

#include "ProgramDevice.h"
#include "ScriptedDriver.h"
#include "WaveDevice.h"

namespace apptest {

class ScriptedProgramDevice {
 public:
  // `client`: the frame's MDI client, the window the device reports to.
  explicit ScriptedProgramDevice(HWND client)
  {
    delete WaveDevice;
    WaveDevice = new TWaveDevice(driver, client);
  }
  ~ScriptedProgramDevice()
  {
    delete WaveDevice;
    WaveDevice = nullptr;
  }
  ScriptedProgramDevice(const ScriptedProgramDevice&) = delete;
  ScriptedProgramDevice& operator=(const ScriptedProgramDevice&) = delete;

  vornel::test::ScriptedDriver driver;
};

}  // namespace apptest
