// The dialog being designed: a captioned child window whose client area is
// the dialog at its size in its own font, with the live controls on it. The
// live controls let the mouse through to it. A click selects (Shift or Ctrl
// adds or removes), a drag moves the selection, a handle's drag sizes a
// control, a drag over empty space draws a frame that selects, and a drag
// of the right or bottom edge sizes the dialog; each is one step of the
// design when the button goes up. The arrow keys move (Ctrl: by the grid)
// and, with Shift, size the selection. With a tool chosen, a click or a
// drawn-out rectangle places a new control; in tab-order mode each click
// gives a control the next tab position.
#include <algorithm>

#include "DesignGeometry.h"
#include "DialogEditor.h"
#include "EditorState.h"
#include "Guard.h"

namespace {

constexpr char kSurfaceClass[] = "DialogEditorSurface";
constexpr DWORD kSurfaceStyle =
    WS_CHILD | WS_VISIBLE | WS_CAPTION | WS_THICKFRAME | WS_CLIPCHILDREN;
constexpr int kHandleTolerance = 2;  // dialog units around a handle that take it
constexpr int kPlaceThreshold = 3;   // pixels a press must move to draw out a control
constexpr char kSizeStep[] = "Size";

POINT MousePoint(LPARAM lParam)
{
  return {static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))};
}

int GridOf(const EditorState& state, int grid)
{
  return state.snapToGrid ? grid : 1;
}

// The drag's distance in dialog units.
POINT DragUnits(const EditorState& state, const Drag& drag)
{
  return ToDialogUnits(state, {drag.last.x - drag.start.x, drag.last.y - drag.start.y});
}

// How far a move drag takes the selection: the first selected control's top
// left lands on the grid when snapping.
POINT MoveDelta(const EditorState& state, const Drag& drag)
{
  const POINT units = DragUnits(state, drag);
  return {SnapToGrid(drag.original.x + units.x, GridOf(state, state.gridWidth)) - drag.original.x,
          SnapToGrid(drag.original.y + units.y, GridOf(state, state.gridHeight)) - drag.original.y};
}

UnitRect ResizedRect(const EditorState& state, const Drag& drag)
{
  const POINT units = DragUnits(state, drag);
  return state.design->Resized(drag.original, drag.handle, units.x, units.y,
                               GridOf(state, state.gridWidth));
}

bool Grips(Handle handle, Handle side)
{
  const bool right = handle == Handle::Right || handle == Handle::BottomRight;
  const bool bottom = handle == Handle::Bottom || handle == Handle::BottomRight;
  return side == Handle::Right ? right : bottom;
}

// The dialog's size while its edge is dragged, at least 1 x 1.
UnitRect DraggedDialogSize(const EditorState& state, const Drag& drag)
{
  const POINT units = DragUnits(state, drag);
  UnitRect size = drag.original;
  if (Grips(drag.handle, Handle::Right))
    size.width = SnapToGrid(size.width + units.x, GridOf(state, state.gridWidth));
  if (Grips(drag.handle, Handle::Bottom))
    size.height = SnapToGrid(size.height + units.y, GridOf(state, state.gridHeight));
  size.width = std::max(size.width, 1);
  size.height = std::max(size.height, 1);
  return size;
}

// The rectangle between the drag's ends in dialog units.
UnitRect DraggedArea(const EditorState& state, const Drag& drag)
{
  const POINT from = ToDialogUnits(state, drag.start);
  const POINT to = ToDialogUnits(state, drag.last);
  return {std::min(from.x, to.x), std::min(from.y, to.y), std::abs(to.x - from.x),
          std::abs(to.y - from.y)};
}

bool DrewOut(const Drag& drag)
{
  return std::abs(drag.last.x - drag.start.x) >= kPlaceThreshold ||
         std::abs(drag.last.y - drag.start.y) >= kPlaceThreshold;
}

void SizeSurfaceTo(const EditorState& state, const UnitRect& size)
{
  RECT outer = ToPixels(state, {0, 0, size.width, size.height});
  AdjustWindowRectEx(&outer, kSurfaceStyle, FALSE, 0);
  SetWindowPos(state.surface, nullptr, 0, 0, outer.right - outer.left, outer.bottom - outer.top,
               SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

// The live windows and handles follow a move or a resize in progress.
void ShowDragged(EditorState& state)
{
  for (int i = 0; i < static_cast<int>(state.controlWindows.size()); ++i) {
    const RECT place = ToPixels(state, ShownRect(state, i));
    SetWindowPos(state.controlWindows[i], nullptr, place.left, place.top,
                 place.right - place.left, place.bottom - place.top,
                 SWP_NOZORDER | SWP_NOACTIVATE);
  }
  MoveMarks(state);
  ShowSelectionStatus(state);
}

void StartDrag(EditorState& state, DragKind kind)
{
  state.drag.kind = kind;
  SetCapture(state.surface);
}

// A press with no tool chosen: a handle of a selected control, a control, or
// empty space.
void PressOnDesign(EditorState& state, POINT units, bool add)
{
  Design& design = *state.design;
  if (!add) {
    for (int control : design.Selection()) {
      const Handle handle = design.HandleAt(control, units.x, units.y, kHandleTolerance);
      if (handle != Handle::None) {
        state.drag.control = control;
        state.drag.handle = handle;
        state.drag.original = ControlRect(design.Dialog().controls[control]);
        StartDrag(state, DragKind::Resize);
        return;
      }
    }
  }
  const int hit = design.ControlAt(units.x, units.y);
  if (hit < 0) {
    if (!add)
      design.Select(-1);
    SelectionChanged(state);
    state.drag.addToSelection = add;
    StartDrag(state, DragKind::Frame);
    return;
  }
  const std::vector<int>& selection = design.Selection();
  if (add) {
    design.ToggleSelection(hit);
  } else if (std::find(selection.begin(), selection.end(), hit) == selection.end()) {
    design.Select(hit);
  }
  SelectionChanged(state);
  if (add)
    return;
  state.drag.original = ControlRect(design.Dialog().controls[design.Selection().front()]);
  StartDrag(state, DragKind::Move);
}

void GiveTabPosition(EditorState& state, POINT units)
{
  const int hit = state.design->ControlAt(units.x, units.y);
  if (hit < 0)
    return;
  state.design->SetTabPosition(hit, state.nextTabPosition);
  state.nextTabPosition =
      std::min(state.nextTabPosition + 1, static_cast<int>(state.design->Dialog().controls.size()));
  DesignChanged(state);
}

void Surface_OnLButtonDown(EditorState& state, POINT point, WPARAM keys)
{
  SetFocus(state.surface);
  const POINT units = ToDialogUnits(state, point);
  if (state.tabOrderMode) {
    GiveTabPosition(state, units);
    return;
  }
  state.drag = Drag{};
  state.drag.start = state.drag.last = point;
  if (state.tool >= 0) {
    StartDrag(state, DragKind::Place);
    return;
  }
  PressOnDesign(state, units, (keys & (MK_SHIFT | MK_CONTROL)) != 0);
}

// A press on the dialog's right or bottom edge or their corner starts sizing
// the dialog; false for a press elsewhere on the frame.
bool Surface_OnNcLButtonDown(EditorState& state, WPARAM hit, LPARAM lParam)
{
  if (hit != HTRIGHT && hit != HTBOTTOM && hit != HTBOTTOMRIGHT)
    return false;
  POINT point = MousePoint(lParam);
  ScreenToClient(state.surface, &point);
  state.drag = Drag{};
  state.drag.start = state.drag.last = point;
  state.drag.handle =
      hit == HTRIGHT ? Handle::Right : hit == HTBOTTOM ? Handle::Bottom : Handle::BottomRight;
  const DialogResource& dialog = state.design->Dialog();
  state.drag.original = {0, 0, dialog.width, dialog.height};
  StartDrag(state, DragKind::DialogSize);
  return true;
}

void Surface_OnMouseMove(EditorState& state, POINT point)
{
  if (state.drag.kind == DragKind::None)
    return;
  state.drag.last = point;
  switch (state.drag.kind) {
    case DragKind::Move:
    case DragKind::Resize:
      ShowDragged(state);
      return;
    case DragKind::DialogSize:
      SizeSurfaceTo(state, DraggedDialogSize(state, state.drag));
      ShowSelectionStatus(state);
      return;
    default:
      InvalidateRect(state.surface, nullptr, TRUE);
      return;
  }
}

void PlaceControl(EditorState& state, const Drag& drag)
{
  UnitRect place = DraggedArea(state, drag);
  if (!DrewOut(drag))
    place.width = place.height = 0;
  place.x = SnapToGrid(place.x, GridOf(state, state.gridWidth));
  place.y = SnapToGrid(place.y, GridOf(state, state.gridHeight));
  const int tool = state.tool;
  ChooseMode(state, -1, false);
  state.design->Add(NewControl(state, tool, place.x, place.y, place.width, place.height));
}

// The step a finished drag makes.
void FinishDrag(EditorState& state, const Drag& drag)
{
  Design& design = *state.design;
  switch (drag.kind) {
    case DragKind::Move: {
      const POINT delta = MoveDelta(state, drag);
      design.MoveSelection(delta.x, delta.y);
      break;
    }
    case DragKind::Resize:
      design.SetControlRect(drag.control, ResizedRect(state, drag));
      break;
    case DragKind::DialogSize: {
      const UnitRect size = DraggedDialogSize(state, drag);
      design.SetDialogSize(size.width, size.height);
      break;
    }
    case DragKind::Frame:
      design.SelectWithin(DraggedArea(state, drag), drag.addToSelection);
      break;
    case DragKind::Place:
      PlaceControl(state, drag);
      break;
    case DragKind::None:
      return;
  }
  DesignChanged(state);
}

void Surface_OnLButtonUp(EditorState& state, POINT point)
{
  if (state.drag.kind == DragKind::None)
    return;
  state.drag.last = point;
  const Drag drag = state.drag;
  state.drag = Drag{};
  ReleaseCapture();
  FinishDrag(state, drag);
}

// The capture taken away in the middle of a drag: the drag is dropped and
// the design shown as it is, unless the editor is closing (hidden first).
void Surface_OnCaptureChanged(EditorState& state)
{
  if (state.drag.kind == DragKind::None)
    return;
  state.drag = Drag{};
  if (IsWindowVisible(state.main))
    DesignChanged(state);
}

void Surface_OnLButtonDblClk(EditorState& state, POINT point)
{
  if (state.tabOrderMode)
    return;
  const POINT units = ToDialogUnits(state, point);
  const int hit = state.design->ControlAt(units.x, units.y);
  if (hit >= 0)
    EditControl(state, hit);
  else
    RunCommand(state, IDM_DIALOG_PROPERTIES);
}

// Shift+arrows: the selected controls grow or shrink by a dialog unit, as
// one step.
void SizeSelection(EditorState& state, int dx, int dy)
{
  ResourceScript changed = state.design->Script();
  DialogResource& dialog = changed.dialogs[state.design->DialogIndex()];
  for (int index : state.design->Selection()) {
    DialogControl& control = dialog.controls[index];
    control.width = std::max(control.width + dx, 1);
    control.height = std::max(control.height + dy, 1);
  }
  if (state.design->ChangeScript(changed, kSizeStep))
    DesignChanged(state);
}

void Surface_OnKeyDown(EditorState& state, WPARAM key)
{
  int dx = 0, dy = 0;
  switch (key) {
    case VK_ESCAPE:
      ChooseMode(state, -1, false);
      return;
    case VK_LEFT:
      dx = -1;
      break;
    case VK_RIGHT:
      dx = 1;
      break;
    case VK_UP:
      dy = -1;
      break;
    case VK_DOWN:
      dy = 1;
      break;
    default:
      return;
  }
  if (GetKeyState(VK_SHIFT) < 0) {
    SizeSelection(state, dx, dy);
    return;
  }
  if (GetKeyState(VK_CONTROL) < 0) {
    dx *= state.gridWidth;
    dy *= state.gridHeight;
  }
  if (state.design->MoveSelection(dx, dy))
    DesignChanged(state);
}

// Only the right and bottom edges and their corner size the dialog; the
// rest of the frame and the caption do nothing.
LRESULT Surface_OnNcHitTest(HWND window, LPARAM lParam)
{
  const LRESULT hit = DefWindowProc(window, WM_NCHITTEST, 0, lParam);
  switch (hit) {
    case HTCLIENT:
    case HTRIGHT:
    case HTBOTTOM:
    case HTBOTTOMRIGHT:
      return hit;
    case HTTOPRIGHT:
      return HTRIGHT;
    case HTBOTTOMLEFT:
      return HTBOTTOM;
    default:
      return HTBORDER;
  }
}

// The cursor that shows what dragging a handle does.
LPCSTR HandleCursor(Handle handle)
{
  switch (handle) {
    case Handle::Left:
    case Handle::Right:
      return IDC_SIZEWE;
    case Handle::Top:
    case Handle::Bottom:
      return IDC_SIZENS;
    case Handle::TopLeft:
    case Handle::BottomRight:
      return IDC_SIZENWSE;
    case Handle::TopRight:
    case Handle::BottomLeft:
      return IDC_SIZENESW;
    case Handle::None:
      break;
  }
  return IDC_ARROW;
}

// The handle of a selected control under the mouse, or None.
Handle HandleUnderMouse(const EditorState& state)
{
  POINT mouse;
  GetCursorPos(&mouse);
  ScreenToClient(state.surface, &mouse);
  const POINT units = ToDialogUnits(state, mouse);
  for (int control : state.design->Selection()) {
    const Handle handle = state.design->HandleAt(control, units.x, units.y, kHandleTolerance);
    if (handle != Handle::None)
      return handle;
  }
  return Handle::None;
}

// Over the dialog: the tool's cursor while one is chosen, a hand in
// tab-order mode, a sizing arrow over a handle.
bool Surface_OnSetCursor(const EditorState& state, LPARAM lParam)
{
  if (LOWORD(lParam) != HTCLIENT)
    return false;
  if (state.tool >= 0)
    SetCursor(ToolCursor(state, state.tool));
  else if (state.tabOrderMode)
    SetCursor(LoadCursor(nullptr, IDC_HAND));
  else
    SetCursor(LoadCursor(nullptr, HandleCursor(HandleUnderMouse(state))));
  return true;
}

void PaintGrid(const EditorState& state, HDC dc)
{
  const DialogResource& dialog = state.design->Dialog();
  const COLORREF dot = GetSysColor(COLOR_BTNSHADOW);
  for (int y = 0; y <= dialog.height; y += state.gridHeight) {
    for (int x = 0; x <= dialog.width; x += state.gridWidth) {
      const RECT at = ToPixels(state, {x, y, 0, 0});
      SetPixel(dc, at.left, at.top, dot);
    }
  }
}

void Surface_OnPaint(HWND window, const EditorState& state)
{
  PAINTSTRUCT paint;
  HDC dc = BeginPaint(window, &paint);
  if (state.showGrid)
    PaintGrid(state, dc);
  if (state.drag.kind == DragKind::Frame || state.drag.kind == DragKind::Place) {
    const RECT band = {std::min(state.drag.start.x, state.drag.last.x),
                       std::min(state.drag.start.y, state.drag.last.y),
                       std::max(state.drag.start.x, state.drag.last.x),
                       std::max(state.drag.start.y, state.drag.last.y)};
    DrawFocusRect(dc, &band);
  }
  EndPaint(window, &paint);
}

LRESULT SurfaceMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
  EditorState* state = StateOf(window);
  if (!state)
    return DefWindowProc(window, message, wParam, lParam);
  switch (message) {
    case WM_PAINT:
      Surface_OnPaint(window, *state);
      return 0;
    case WM_LBUTTONDOWN:
      Surface_OnLButtonDown(*state, MousePoint(lParam), wParam);
      return 0;
    case WM_MOUSEMOVE:
      Surface_OnMouseMove(*state, MousePoint(lParam));
      return 0;
    case WM_LBUTTONUP:
      Surface_OnLButtonUp(*state, MousePoint(lParam));
      return 0;
    case WM_CAPTURECHANGED:
      Surface_OnCaptureChanged(*state);
      return 0;
    case WM_LBUTTONDBLCLK:
      Surface_OnLButtonDblClk(*state, MousePoint(lParam));
      return 0;
    case WM_KEYDOWN:
      Surface_OnKeyDown(*state, wParam);
      return 0;
    case WM_NCHITTEST:
      return Surface_OnNcHitTest(window, lParam);
    case WM_NCACTIVATE:
      // The designed dialog's caption is drawn as the active dialog's.
      return DefWindowProc(window, message, TRUE, lParam);
    case WM_NCLBUTTONDOWN:
      if (Surface_OnNcLButtonDown(*state, wParam, lParam))
        return 0;
      break;
    case WM_SETCURSOR:
      if (Surface_OnSetCursor(*state, lParam))
        return TRUE;
      break;
    default:
      break;
  }
  return DefWindowProc(window, message, wParam, lParam);
}

// No exception (memory) leaves the window procedure.
LRESULT CALLBACK SurfaceProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
  return Guarded([&] { return SurfaceMessage(window, message, wParam, lParam); });
}

}  // namespace

UnitRect ShownRect(const EditorState& state, int control)
{
  const Drag& drag = state.drag;
  const UnitRect rect = ControlRect(state.design->Dialog().controls[control]);
  if (drag.kind == DragKind::Resize && drag.control == control)
    return ResizedRect(state, drag);
  const std::vector<int>& selection = state.design->Selection();
  if (drag.kind != DragKind::Move ||
      std::find(selection.begin(), selection.end(), control) == selection.end())
    return rect;
  const POINT delta = MoveDelta(state, drag);
  return {rect.x + delta.x, rect.y + delta.y, rect.width, rect.height};
}

UnitRect ShownDialogSize(const EditorState& state)
{
  if (state.drag.kind == DragKind::DialogSize)
    return DraggedDialogSize(state, state.drag);
  const DialogResource& dialog = state.design->Dialog();
  return {0, 0, dialog.width, dialog.height};
}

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
  return CreateWindowEx(0, kSurfaceClass, "", kSurfaceStyle, x, y, 0, 0, main,
                        reinterpret_cast<HMENU>(static_cast<UINT_PTR>(kSurfaceId)),
                        GetModuleHandle(nullptr), nullptr);
}

void FitSurface(EditorState& state)
{
  const DialogResource& dialog = state.design->Dialog();
  SizeSurfaceTo(state, {0, 0, dialog.width, dialog.height});
  SetWindowText(state.surface, dialog.caption.value_or("").c_str());
  SendMessage(state.surface, WM_NCACTIVATE, TRUE, 0);
  InvalidateRect(state.surface, nullptr, TRUE);
}
