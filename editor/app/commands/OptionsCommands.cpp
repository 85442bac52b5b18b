/*
 * Handlers of the Options menu. Each runs the device dialog on the frame's wave device, in input
 * or output mode; with no device, no dialog opens.
 */
#include "OptionsCommands.h"

#include "DeviceDialog.h"
#include "MainFrame.h"
#include "owl/Application.h"

namespace {

void ChooseDevice(TMainFrame& frame, DeviceMode mode)
{
  if (TWaveDevice* device = frame.GetDevice())
    frame.GetApplication()->ExecDialog(new TDeviceDialog(&frame, *device, mode));
}

}  // namespace

void OptionInputDevice(TMainFrame& frame)
{
  ChooseDevice(frame, DeviceMode::Input);
}

void OptionOutputDevice(TMainFrame& frame)
{
  ChooseDevice(frame, DeviceMode::Output);
}
