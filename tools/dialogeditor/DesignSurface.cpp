// The dialog being designed: a captioned child window in the dialog's font
// on which controls are placed with a click, moved by dragging and opened
// with a double-click. The placed controls let the mouse through to it.
#include <algorithm>

#include "DialogEditor.h"
#include "EditorState.h"

namespace {

constexpr char kSurfaceClass[] = "DialogEditorSurface";
constexpr char kSurfaceCaption[] = "Dialog";

POINT MousePoint(LPARAM lParam)
{
  return {static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))};
}

// The placed control under `point`, the topmost first, or -1.
int ControlAt(const EditorState& state, POINT point)
{
  for (int i = static_cast<int>(state.controls.size()) - 1; i >= 0; --i) {
    RECT place;
    GetWindowRect(state.controls[i].window, &place);
    MapWindowPoints(nullptr, state.surface, reinterpret_cast<POINT*>(&place), 2);
    if (PtInRect(&place, point))
      return i;
  }
  return -1;
}

void Surface_OnLButtonDown(EditorState& state, POINT point)
{
  if (state.chosenClass >= 0) {
    PlaceControl(state, point);
    return;
  }
  state.dragged = ControlAt(state, point);
  if (state.dragged < 0)
    return;
  RECT place;
  GetWindowRect(state.controls[state.dragged].window, &place);
  MapWindowPoints(nullptr, state.surface, reinterpret_cast<POINT*>(&place), 2);
  state.dragOffset = {point.x - place.left, point.y - place.top};
  SetCapture(state.surface);
}

void Surface_OnMouseMove(EditorState& state, POINT point)
{
  if (state.dragged < 0)
    return;
  PlacedControl& control = state.controls[state.dragged];
  const POINT at =
      ToDialogUnits(state, {point.x - state.dragOffset.x, point.y - state.dragOffset.y});
  control.x = std::max(0L, at.x);
  control.y = std::max(0L, at.y);
  const RECT place = ToPixels(state, control.x, control.y, control.width, control.height);
  SetWindowPos(control.window, nullptr, place.left, place.top, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
}

void Surface_OnLButtonUp(EditorState& state)
{
  if (state.dragged < 0)
    return;
  state.dragged = -1;
  ReleaseCapture();
}

void Surface_OnLButtonDblClk(EditorState& state, POINT point)
{
  const int index = ControlAt(state, point);
  if (index >= 0)
    EditControlStyle(state, state.controls[index]);
}

bool Surface_OnSetCursor(const EditorState& state)
{
  if (state.chosenClass < 0)
    return false;
  HCURSOR cursor = state.library.Classes()[state.chosenClass].dropCursor;
  SetCursor(cursor ? cursor : LoadCursor(nullptr, IDC_CROSS));
  return true;
}

LRESULT CALLBACK SurfaceProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
  EditorState* state = StateOf(window);
  if (!state)
    return DefWindowProc(window, message, wParam, lParam);
  switch (message) {
    case WM_LBUTTONDOWN:
      Surface_OnLButtonDown(*state, MousePoint(lParam));
      return 0;
    case WM_MOUSEMOVE:
      Surface_OnMouseMove(*state, MousePoint(lParam));
      return 0;
    case WM_LBUTTONUP:
      Surface_OnLButtonUp(*state);
      return 0;
    case WM_LBUTTONDBLCLK:
      Surface_OnLButtonDblClk(*state, MousePoint(lParam));
      return 0;
    case WM_SETCURSOR:
      if (Surface_OnSetCursor(*state))
        return TRUE;
      break;
    default:
      break;
  }
  return DefWindowProc(window, message, wParam, lParam);
}

}  // namespace

bool RegisterSurface(HINSTANCE instance)
{
  WNDCLASS surfaceClass{};
  surfaceClass.style = CS_DBLCLKS;
  surfaceClass.lpfnWndProc = SurfaceProc;
  surfaceClass.hInstance = instance;
  surfaceClass.hCursor = LoadCursor(nullptr, IDC_ARROW);
  surfaceClass.hbrBackground = GetSysColorBrush(COLOR_BTNFACE);
  surfaceClass.lpszClassName = kSurfaceClass;
  return RegisterClass(&surfaceClass) != 0;
}

HWND CreateSurface(HWND main, int x, int y)
{
  const EditorState& state = *StateOf(main);
  const RECT client = ToPixels(state, 0, 0, kDesignedWidth, kDesignedHeight);
  const DWORD style = WS_CHILD | WS_VISIBLE | WS_CAPTION | WS_CLIPCHILDREN;
  RECT outer = client;
  AdjustWindowRect(&outer, style, FALSE);
  return CreateWindowEx(0, kSurfaceClass, kSurfaceCaption, style, x, y, outer.right - outer.left,
                        outer.bottom - outer.top, main,
                        reinterpret_cast<HMENU>(static_cast<UINT_PTR>(kSurfaceId)),
                        GetModuleHandle(nullptr), nullptr);
}
