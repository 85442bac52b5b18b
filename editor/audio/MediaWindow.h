// The wave device's hidden window. The device polls on its timer for a
// finished buffer; the window passes every WM_TIMER and MM_WOM_DONE to the
// device. A child of the frame's MDI client, window class "VNMediaWindow",
// title "MediaWindow", 10 x 10 at 0, 0 and never shown.
#pragma once

#include <windows.h>

class TWaveDevice;

class TMediaWindow {
 public:
  TMediaWindow(TWaveDevice& device, HWND parent);
  // Destroys the window unless its parent has already taken it along.
  ~TMediaWindow();
  TMediaWindow(const TMediaWindow&) = delete;
  TMediaWindow& operator=(const TMediaWindow&) = delete;

  // The window, or nullptr once it has been destroyed.
  HWND Handle() const { return Window; }

  static constexpr const char* kClassName = "VNMediaWindow";

 private:
  static LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

  TWaveDevice& Device;  // told of every timer tick and finished playback
  HWND Window = nullptr;
};
