// A visible top-level window for control tests that records the
// notifications its children send: WM_COMMAND, WM_VSCROLL and WM_HSCROLL.
#pragma once

#include <windows.h>

#include <functional>
#include <ostream>
#include <vector>

namespace vornel::test {

struct Notification {
  UINT message;  // WM_COMMAND, WM_VSCROLL or WM_HSCROLL
  WORD low;      // LOWORD(wParam): the control id, or the scroll code
  WORD high;     // HIWORD(wParam): the notification code, or the scroll position
  HWND control;  // lParam

  bool operator==(const Notification& other) const
  {
    return message == other.message && low == other.low && high == other.high &&
           control == other.control;
  }
};
std::ostream& operator<<(std::ostream& out, const Notification& n);

// Shorthands for expected notifications.
Notification Command(HWND control, WORD id, WORD code);
Notification VScroll(HWND control, WORD code, short pos);

class RecordingParent {
 public:
  // A popup window with a light grey client area at (x, y) on the screen.
  explicit RecordingParent(int width = 400, int height = 300, int x = 0, int y = 0);
  ~RecordingParent();
  RecordingParent(const RecordingParent&) = delete;
  RecordingParent& operator=(const RecordingParent&) = delete;

  HWND Window() const { return window_; }

  // A child control of the parent, shown.
  HWND CreateChild(const char* className, DWORD style, int id, int x, int y, int width,
                   int height) const;

  const std::vector<Notification>& Notifications() const { return notifications_; }
  void Clear() { notifications_.clear(); }

  // Called on each notification after it is recorded, while the control
  // waits for SendMessage to return.
  void OnNotification(std::function<void(const Notification&)> hook) { hook_ = std::move(hook); }

 private:
  static LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

  HWND window_ = nullptr;
  std::vector<Notification> notifications_;
  std::function<void(const Notification&)> hook_;
};

}  // namespace vornel::test
