/*
 * Carries out Close All through the frame's child-closing call, and keeps the frame's open-window
 * count correct when a window refuses.
 */
#include "WindowCommands.h"

#include <cstdint>

#include "MainFrame.h"

void CloseAll(TMainFrame& frame)
{
  const uint16_t count = frame.OpenWindowCount;
  if (!frame.CloseChildren())
    frame.OpenWindowCount = count;
}
