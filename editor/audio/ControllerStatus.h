// The media controller's status text: what the device is doing and how far
// through the sound it is.
#pragma once

#include <cstdint>
#include <string>

// `state` is the device's state word, `sync` whether either direction runs
// on a synchronous driver (which gives no usable position), `position` the
// device's position and `sampleCount` that of the buffer in use. A
// synchronous driver shows a single blank; an idle device "Stopped";
// otherwise "Playing" or "Recording", " (Paused)" while paused, and on a
// second line the percentage done with three significant digits.
std::string ControllerStatusText(uint16_t state, bool sync, uint32_t position,
                                 uint32_t sampleCount);
