// The editor's application object: binds the two control libraries, makes
// the frame, loads the accelerators and, at the end, deletes the frame with
// its wave device and every window object.
#pragma once

#include <windows.h>

#include "owl/Application.h"

class TMainApp : public TApplication {
 public:
  TMainApp(HINSTANCE instance, HINSTANCE prevInstance, LPSTR cmdLine, int cmdShow);
  // Deletes the frame with every window object below it.
  ~TMainApp() override;

  // The kit's and the control library's version calls (so both are loaded
  // and their classes registered before any dialog), then the frame.
  void InitMainWindow() override;
  // The frame's window, shown; then accelerator table 101.
  void InitInstance() override;
};
