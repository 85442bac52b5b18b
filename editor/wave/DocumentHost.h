// What a document needs from the program around it: showing its messages,
// asking for a file name, handing its buffer to the wave device and the
// memory its undo history may use. The
// Windows program shows a message box owned by the frame and the Save As
// dialog and passes the buffer to its one wave device; tests record and
// answer.
#pragma once

#include <string>

class UndoBudget;
struct WaveBuffer;

class DocumentHost {
 public:
  // Shows a message to the user ("Vornel", exclamation icon, OK button).
  virtual void ShowMessage(const char* text) = 0;

  // Asks for the name to save an untitled document under. Returns false when
  // the user cancels; otherwise `path` is the chosen path, in upper case as
  // File Open gives it.
  virtual bool AskSaveName(std::string& path) = 0;

  // Plays the buffer on the wave device (once or looped, as its header
  // says) and returns the device's result code. A host without a wave
  // device answers as the device does when no output device is installed.
  virtual int PlayBuffer(WaveBuffer&) { return kNoOutputDevice; }

  // Records into the buffer from the wave device, overwriting its samples
  // from the start; returns the device's result code. Without a wave device
  // the answer is the device's "no input device".
  virtual int RecordBuffer(WaveBuffer&) { return kNoInputDevice; }

  // The budget that the undo histories of all the program's documents
  // share; nullptr keeps no history.
  virtual UndoBudget* GetUndoBudget() { return nullptr; }

  static constexpr int kNoOutputDevice = 5;
  static constexpr int kNoInputDevice = 11;

 protected:
  ~DocumentHost() = default;
};
