/*
 * A popup window that records notifications from its child controls. The window class's procedure
 * finds its RecordingParent through GWLP_USERDATA, which is set from the `this` pointer passed to
 * CreateWindowEx. It stores each WM_COMMAND, WM_VSCROLL and WM_HSCROLL in order, then runs the
 * optional hook. Command and VScroll build expected values in the same layout, and operator<<
 * prints them in test failure messages.
 */
#include "RecordingParent.h"

namespace vornel::test {

namespace {

constexpr char kClassName[] = "VornelRecordingParent";

}  // namespace

std::ostream& operator<<(std::ostream& out, const Notification& n)
{
  const char* name = n.message == WM_COMMAND   ? "WM_COMMAND"
                     : n.message == WM_VSCROLL ? "WM_VSCROLL"
                     : n.message == WM_HSCROLL ? "WM_HSCROLL"
                                               : "message";
  // The cast makes a scroll position sent as 65535 print as -1.
  return out << name << "(" << n.low << ", " << static_cast<short>(n.high) << ", " << n.control
             << ")";
}

Notification Command(HWND control, WORD id, WORD code)
{
  return {WM_COMMAND, id, code, control};
}

Notification VScroll(HWND control, WORD code, short pos)
{
  // A negative position is stored as its 16-bit pattern, e.g. -1 as 65535, matching what HIWORD
  // gives the procedure.
  return {WM_VSCROLL, code, static_cast<WORD>(pos), control};
}

RecordingParent::RecordingParent(int width, int height, int x, int y)
{
  WNDCLASS wc{};
  wc.lpfnWndProc = Procedure;
  wc.hInstance = GetModuleHandle(nullptr);
  wc.hCursor = LoadCursor(nullptr, IDC_ARROW);
  wc.hbrBackground = static_cast<HBRUSH>(GetStockObject(LTGRAY_BRUSH));
  wc.lpszClassName = kClassName;
  RegisterClass(&wc);  // fails harmlessly once registered
  window_ = CreateWindowEx(0, kClassName, "", WS_POPUP | WS_CLIPCHILDREN, x, y, width, height,
                           nullptr, nullptr, wc.hInstance, this);
  // Shown without activating it: under Wine without a window manager,
  // destroying a window that was activated as it appeared takes seconds.
  ShowWindow(window_, SW_SHOWNOACTIVATE);
  UpdateWindow(window_);
}

RecordingParent::~RecordingParent()
{
  if (window_)
    DestroyWindow(window_);
}

HWND RecordingParent::CreateChild(const char* className, DWORD style, int id, int x, int y,
                                  int width, int height) const
{
  // For a child window, the menu argument carries its id, which comes back as the low word of its
  // WM_COMMAND.
  HWND child = CreateWindowEx(0, className, "", WS_CHILD | WS_VISIBLE | style, x, y, width, height,
                              window_, reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)),
                              GetModuleHandle(nullptr), nullptr);
  if (child)
    UpdateWindow(child);
  return child;
}

LRESULT CALLBACK RecordingParent::Procedure(HWND window, UINT message, WPARAM wParam,
                                            LPARAM lParam)
{
  // WM_NCCREATE carries the create parameters; messages sent before it find no pointer and fall
  // through to DefWindowProc.
  if (message == WM_NCCREATE) {
    auto* create = reinterpret_cast<CREATESTRUCT*>(lParam);
    SetWindowLongPtr(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(create->lpCreateParams));
  }
  auto* self = reinterpret_cast<RecordingParent*>(GetWindowLongPtr(window, GWLP_USERDATA));
  if (self && (message == WM_COMMAND || message == WM_VSCROLL || message == WM_HSCROLL)) {
    const Notification n{message, LOWORD(wParam), HIWORD(wParam), reinterpret_cast<HWND>(lParam)};
    self->notifications_.push_back(n);
    if (self->hook_)
      self->hook_(n);
    // A recorded notification is answered here and never reaches DefWindowProc.
    return 0;
  }
  if (self && message == WM_NCDESTROY)
    self->window_ = nullptr;
  return DefWindowProc(window, message, wParam, lParam);
}

}  // namespace vornel::test
