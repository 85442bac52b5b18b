/*
 * Runs the wave device's hidden child window. The window class is registered once per instance.
 * The window is created with this object as its creation parameter. The window procedure finds the
 * object through the window's user data and passes timer ticks and playback completions on to the
 * device.
 */
#include "MediaWindow.h"

#include "WaveDevice.h"

namespace {

constexpr const char* kTitle = "MediaWindow";
constexpr int kSize = 10;

void RegisterMediaWindowClass(HINSTANCE instance, WNDPROC windowProc)
{
  WNDCLASSA known;
  if (GetClassInfoA(instance, TMediaWindow::kClassName, &known))
    return;
  WNDCLASSA windowClass{};
  windowClass.lpfnWndProc = windowProc;
  windowClass.hInstance = instance;
  windowClass.lpszClassName = TMediaWindow::kClassName;
  RegisterClassA(&windowClass);
}

}  // namespace

TMediaWindow::TMediaWindow(TWaveDevice& device, HWND parent) : Device(device)
{
  HINSTANCE instance = GetModuleHandle(nullptr);
  RegisterMediaWindowClass(instance, WindowProc);
  CreateWindowA(kClassName, kTitle, WS_CHILD, 0, 0, kSize, kSize, parent, nullptr, instance, this);
}

TMediaWindow::~TMediaWindow()
{
  if (Window != nullptr)
    DestroyWindow(Window);
}

LRESULT CALLBACK TMediaWindow::WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
  // Messages that come before WM_NCCREATE find no object in the user data and go straight to
  // DefWindowProc.
  if (message == WM_NCCREATE) {
    auto* self =
        static_cast<TMediaWindow*>(reinterpret_cast<CREATESTRUCT*>(lParam)->lpCreateParams);
    self->Window = window;
    SetWindowLongPtr(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(self));
  }
  auto* self = reinterpret_cast<TMediaWindow*>(GetWindowLongPtr(window, GWLP_USERDATA));
  if (self != nullptr) {
    switch (message) {
      case MM_WOM_DONE:
        self->Device.FinishPlayback();
        return 0;
      case WM_TIMER:
        self->Device.Poll();
        return 0;
      // Clearing Window lets the destructor skip DestroyWindow when the parent has already
      // destroyed this window.
      case WM_NCDESTROY:
        self->Window = nullptr;
        SetWindowLongPtr(window, GWLP_USERDATA, 0);
        break;
    }
  }
  return DefWindowProc(window, message, wParam, lParam);
}
