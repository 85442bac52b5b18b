/*
 * Builds the media controller's status text from the device's state flags, its position and the
 * buffer's sample count.
 */
#include "ControllerStatus.h"

#include <cstdio>

#include "WaveDevice.h"

std::string ControllerStatusText(uint16_t state, bool sync, uint32_t position, uint32_t sampleCount)
{
  if (sync)
    return " ";
  if (state & WD_IDLE)
    return "Stopped";
  const float percent =
      sampleCount != 0 ? static_cast<float>(position * 100.0 / sampleCount) : 0.0f;
  std::string text;
  if (state & WD_PLAYING)
    text = "Playing";
  else if (state & WD_RECORDING)
    text = "Recording";
  // With neither the playing nor the recording flag set, the first line starts empty.
  if (state & (WD_PAUSED | WD_RECPAUSED))
    text += " (Paused)";
  char number[32];
  // "%.3g" writes 33.333 as "33.3" and 100 as "100".
  std::snprintf(number, sizeof number, "%.3g", static_cast<double>(percent));
  return text + "\n" + number + "% Done.";
}
