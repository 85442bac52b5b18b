// Entry of the editor: makes sure the control library is loaded, then shows
// the editor's main window and runs its message loop.
#include <windows.h>

#include "ResourceIds.h"
#include "Zeltcc.h"

namespace {

constexpr char kFrameClass[] = "VNMDIFrame";
constexpr char kTitle[] = "Vornel";

LRESULT CALLBACK FrameProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
  if (message == WM_DESTROY) {
    PostQuitMessage(0);
    return 0;
  }
  return DefWindowProc(window, message, wParam, lParam);
}

bool RegisterFrameClass(HINSTANCE instance)
{
  WNDCLASS wc{};
  wc.lpfnWndProc = FrameProc;
  wc.hInstance = instance;
  wc.hIcon = LoadIcon(instance, MAKEINTRESOURCE(IDI_FRAME));
  wc.hCursor = LoadCursor(nullptr, IDC_ARROW);
  wc.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_APPWORKSPACE + 1);
  wc.lpszClassName = kFrameClass;
  return RegisterClass(&wc) != 0;
}

}  // namespace

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int show)
{
  GETZELTVERSION();
  if (!RegisterFrameClass(instance))
    return 1;
  HWND frame =
      CreateWindow(kFrameClass, kTitle, WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN, CW_USEDEFAULT,
                   CW_USEDEFAULT, 640, 480, nullptr, nullptr, instance, nullptr);
  if (!frame)
    return 1;
  ShowWindow(frame, show);
  UpdateWindow(frame);

  MSG msg;
  while (GetMessage(&msg, nullptr, 0, 0) > 0) {
    TranslateMessage(&msg);
    DispatchMessage(&msg);
  }
  return static_cast<int>(msg.wParam);
}
