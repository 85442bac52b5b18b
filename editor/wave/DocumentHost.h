// What a document needs from the program around it: showing its messages
// and asking for a file name. The Windows program shows a message box owned
// by the frame and the Save As dialog; tests record and answer.
#pragma once

#include <string>

class DocumentHost {
 public:
  // Shows a message to the user ("Vornel", exclamation icon, OK button).
  virtual void ShowMessage(const char* text) = 0;

  // Asks for the name to save an untitled document under. Returns false when
  // the user cancels; otherwise `path` is the chosen path, in upper case as
  // File Open gives it.
  virtual bool AskSaveName(std::string& path) = 0;

 protected:
  ~DocumentHost() = default;
};
