// The program around every document: its messages are the kit's message
// boxes owned by the frame, an untitled document asks for its name in the
// Save As dialog, and play and record go to the program's one wave device.
#pragma once

#include <memory>

#include "DocumentHost.h"

class TWindowsObject;
class TWaveDevice;

class TEditorHost : public DocumentHost {
 public:
  // `frame` owns the message boxes and the name dialog; its module holds
  // the file type list. `device` is the frame's wave device, null until the
  // frame is set up.
  TEditorHost(TWindowsObject& frame, const std::unique_ptr<TWaveDevice>& device)
      : Frame(frame), Device(device)
  {
  }

  void ShowMessage(const char* text) override;
  // Without the file type list the answer is a cancel, without a message.
  bool AskSaveName(std::string& path) override;
  int PlayBuffer(WaveBuffer& buffer) override;
  int RecordBuffer(WaveBuffer& buffer) override;

 private:
  TWindowsObject& Frame;
  const std::unique_ptr<TWaveDevice>& Device;
};
