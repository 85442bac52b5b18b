// The program around every document: its messages are the kit's message
// boxes owned by the frame, an untitled document asks for its name in the
// Save As dialog, play and record go to the program's one wave device, and
// the histories of all documents share the program's one undo budget.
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
  // The program's budget, which outlives every document and every frame.
  UndoBudget* GetUndoBudget() override;
  // Sets its limit at start-up: `megabytes` from the settings, or the
  // default when they are negative (kUndoMemoryUnset).
  static void SetUndoMemory(int megabytes);

 private:
  TWindowsObject& Frame;
  const std::unique_ptr<TWaveDevice>& Device;
};
