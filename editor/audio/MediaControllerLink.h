// What the wave device needs of the media controller window: to start and
// stop its display when an activity starts and ends, and to close it.
#pragma once

#include <windows.h>

#include <functional>

class MediaControllerLink {
 public:
  virtual void StartMonitor() = 0;
  virtual void StopMonitor() = 0;
  // Destroys the controller's window and deletes the object; the controller
  // tells the device (ControllerClosed) on its way out.
  virtual void ShutDownWindow() = 0;

 protected:
  ~MediaControllerLink() = default;
};

// Creates the media controller window with the given parent and returns it,
// or nullptr when the window could not be created.
using MediaControllerFactory = std::function<MediaControllerLink*(HWND parent)>;
