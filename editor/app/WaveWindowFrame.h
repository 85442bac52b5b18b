// What a wave window needs of the frame that holds it: the program around
// its document, and telling the frame when the window's document changes,
// when the window agrees to close and when it is destroyed. The frame hands
// itself to each wave window as this interface.
#pragma once

#include "DocumentHost.h"
#include "WaveDocument.h"

class WaveWindowFrame {
 public:
  // Shows the document's messages, asks for a save name, plays and records.
  virtual DocumentHost& GetDocumentHost() = 0;
  // The active window's document, its marked block or the window's state
  // changed: the frame shows it again.
  virtual void ActiveWindowChanged() = 0;
  // The window agreed to close or failed to load: it counts itself out.
  virtual void WaveWindowClosed() = 0;
  // Sound is being recorded into `document`: the frame ends the recording's
  // undo step when the device has finished it.
  virtual void RecordingStarted(TWaveDocument& document) = 0;
  // The window is being destroyed with `document`: nothing may keep it.
  virtual void WaveWindowGone(TWaveDocument& document) = 0;

 protected:
  ~WaveWindowFrame() = default;
};
