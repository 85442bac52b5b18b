// What the media controller's transport buttons act on: the program's
// active file. The frame gives the controller this interface, so that the
// audio windows never reach into the program's windows themselves.
#pragma once

#include <cstdint>

class ControllerHost {
 public:
  // Plays the active file once, or with `loop` again and again until it is
  // stopped; the device's kPlay code (kPlayNotPrepared without a file).
  virtual int PlayActive(bool loop) = 0;
  // Records into the active file; the device's kRecord code
  // (kRecordNoDevice without a file).
  virtual int RecordActive() = 0;
  // The active file's number of samples; 0 without a file.
  virtual uint32_t ActiveSampleCount() = 0;
  // Wave | Pause carries its check mark while playback is paused.
  virtual void UpdatePauseCheck() = 0;

 protected:
  ~ControllerHost() = default;
};
