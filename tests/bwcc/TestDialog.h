// A modeless dialog from the test module's templates whose dialog procedure
// records the notifications its controls send, with the message loop, key
// presses and pixel reads the kit's tests need.
#pragma once

#include <windows.h>

#include <vector>

namespace bwcc_test {

// The dialog's client area as it was shown at one moment.
class Snapshot {
 public:
  explicit Snapshot(HWND window);
  COLORREF At(int x, int y) const;  // CLR_INVALID outside
  int Width() const { return width_; }
  int Height() const { return height_; }

 private:
  int width_ = 0;
  int height_ = 0;
  std::vector<RGBQUAD> pixels_;  // top-down rows
};

struct Notification {
  int id;       // control id (low word of wParam)
  int code;     // notification code (high word of wParam)
  HWND control; // lParam
};

class TestDialog {
 public:
  explicit TestDialog(int templateId);
  ~TestDialog();
  TestDialog(const TestDialog&) = delete;
  TestDialog& operator=(const TestDialog&) = delete;

  HWND Window() const { return window_; }
  HWND Item(int id) const { return GetDlgItem(window_, id); }
  const std::vector<Notification>& Notifications() const { return notifications_; }
  // The WM_DRAWITEM messages received, by control id.
  const std::vector<int>& DrawnItems() const { return drawnItems_; }
  void ClearNotifications() { notifications_.clear(); }

  // Moves the focus the way Tab does, so the default button follows it.
  void Focus(int id);
  // Presses and releases a key on the focused control and runs the queued
  // messages through the dialog manager, as a message loop would.
  void PressKey(UINT key);
  // A mouse press and release on the control, at a point of its client area.
  void Click(int id, POINT down, POINT up);
  void Click(int id);
  void Pump();

  // Repaints everything now and takes a snapshot of the dialog.
  Snapshot Take();
  // A pixel of a control (or of the dialog itself for id 0) in its client
  // coordinates, from a new snapshot.
  COLORREF Pixel(int id, int x, int y);
  // Where a control's client area lies in the dialog's client area.
  RECT ItemRect(int id) const;

 private:
  static INT_PTR CALLBACK Procedure(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);

  HWND window_ = nullptr;
  std::vector<Notification> notifications_;
  std::vector<int> drawnItems_;
};

// The colours of the kit's look.
constexpr COLORREF kFace = RGB(192, 192, 192);
constexpr COLORREF kShadow = RGB(128, 128, 128);
constexpr COLORREF kHighlight = RGB(255, 255, 255);
constexpr COLORREF kBlack = RGB(0, 0, 0);

// The dialog background pattern at a point of a kit dialog's client area.
COLORREF PatternAt(int x, int y);

// How many pixels of the area have the colour.
int CountColour(const Snapshot& shown, const RECT& area, COLORREF colour);

}  // namespace bwcc_test
