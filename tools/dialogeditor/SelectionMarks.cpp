// The marks over the designed dialog: eight handles around each selected
// control (filled for the first selected, whose edges and size the others
// take when aligned; hollow for the rest), and in tab-order mode each
// control's tab position in a small box at its top left. They are small
// windows above the live controls, so no control hides them, and they let
// the mouse through to the surface as the live controls do.
#include <algorithm>
#include <string>

#include "EditorState.h"
#include "Guard.h"

namespace {

constexpr char kMarkClass[] = "DialogEditorMark";
constexpr int kHandleSize = 6;       // pixels
constexpr int kNumberPadding = 2;    // pixels around a tab position's digits
// A mark's window word: a tab position from 1 on, or one of these.
constexpr LONG_PTR kFirstHandle = -1;
constexpr LONG_PTR kOtherHandle = -2;
constexpr COLORREF kTabPositionColour = RGB(255, 255, 160);  // pale yellow

HBRUSH StockBrush(int brush)
{
  return static_cast<HBRUSH>(GetStockObject(brush));
}

void PaintHandle(HDC dc, const RECT& client, bool first)
{
  FillRect(dc, &client, StockBrush(first ? BLACK_BRUSH : WHITE_BRUSH));
  FrameRect(dc, &client, StockBrush(BLACK_BRUSH));
}

void PaintTabPosition(HDC dc, const RECT& client, LONG_PTR position)
{
  FrameRect(dc, &client, StockBrush(BLACK_BRUSH));
  RECT inside = client;
  InflateRect(&inside, -1, -1);
  SetBkColor(dc, kTabPositionColour);
  const std::string number = std::to_string(position);
  const auto old = SelectObject(dc, GetStockObject(DEFAULT_GUI_FONT));
  ExtTextOut(dc, inside.left + kNumberPadding, inside.top + kNumberPadding, ETO_OPAQUE, &inside,
             number.c_str(), static_cast<UINT>(number.size()), nullptr);
  SelectObject(dc, old);
}

void Mark_OnPaint(HWND window)
{
  PAINTSTRUCT paint;
  HDC dc = BeginPaint(window, &paint);
  RECT client;
  GetClientRect(window, &client);
  const LONG_PTR mark = GetWindowLongPtr(window, 0);
  if (mark == kFirstHandle || mark == kOtherHandle)
    PaintHandle(dc, client, mark == kFirstHandle);
  else
    PaintTabPosition(dc, client, mark);
  EndPaint(window, &paint);
}

LRESULT MarkMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
  switch (message) {
    case WM_NCHITTEST:
      return HTTRANSPARENT;
    case WM_PAINT:
      Mark_OnPaint(window);
      return 0;
    default:
      return DefWindowProc(window, message, wParam, lParam);
  }
}

// No exception (memory) leaves the window procedure.
LRESULT CALLBACK MarkProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
  return Guarded([&] { return MarkMessage(window, message, wParam, lParam); });
}

// A mark to show: where, and what it is (a window word's value).
struct Mark {
  RECT place;
  LONG_PTR kind;
};

HWND MakeMark(const EditorState& state, const Mark& mark)
{
  const RECT& place = mark.place;
  HWND window = CreateWindowEx(0, kMarkClass, "", WS_CHILD, place.left, place.top,
                               place.right - place.left, place.bottom - place.top, state.surface,
                               nullptr, GetModuleHandle(nullptr), nullptr);
  if (!window)
    return nullptr;
  SetWindowLongPtr(window, 0, mark.kind);
  SetWindowPos(window, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_SHOWWINDOW);
  return window;
}

RECT HandleAround(int x, int y)
{
  return {x - kHandleSize / 2, y - kHandleSize / 2, x + kHandleSize - kHandleSize / 2,
          y + kHandleSize - kHandleSize / 2};
}

void AddHandles(std::vector<Mark>& marks, const RECT& control, LONG_PTR kind)
{
  const int middleX = (control.left + control.right) / 2;
  const int middleY = (control.top + control.bottom) / 2;
  const POINT centres[] = {{control.left, middleY},      {control.left, control.top},
                           {middleX, control.top},       {control.right, control.top},
                           {control.right, middleY},     {control.right, control.bottom},
                           {middleX, control.bottom},    {control.left, control.bottom}};
  for (const POINT& centre : centres) marks.push_back({HandleAround(centre.x, centre.y), kind});
}

void AddTabNumber(std::vector<Mark>& marks, const RECT& control, int position)
{
  HDC screen = GetDC(nullptr);
  const auto old = SelectObject(screen, GetStockObject(DEFAULT_GUI_FONT));
  const std::string number = std::to_string(position);
  SIZE size{};
  GetTextExtentPoint32(screen, number.c_str(), static_cast<int>(number.size()), &size);
  SelectObject(screen, old);
  ReleaseDC(nullptr, screen);
  const int frame = 1 + kNumberPadding;
  marks.push_back({{control.left, control.top, control.left + size.cx + 2 * frame,
                    control.top + size.cy + 2 * frame},
                   position});
}

// The marks the editor shows now, in the order their windows are kept.
std::vector<Mark> MarksShown(const EditorState& state)
{
  std::vector<Mark> marks;
  if (state.tabOrderMode) {
    const int count = static_cast<int>(state.design->Dialog().controls.size());
    for (int i = 0; i < count; ++i) AddTabNumber(marks, ToPixels(state, ShownRect(state, i)), i + 1);
    return marks;
  }
  const std::vector<int>& selection = state.design->Selection();
  for (std::size_t i = 0; i < selection.size(); ++i)
    AddHandles(marks, ToPixels(state, ShownRect(state, selection[i])),
               i == 0 ? kFirstHandle : kOtherHandle);
  return marks;
}

}  // namespace

bool RegisterMarks(HINSTANCE instance)
{
  WNDCLASS markClass{};
  markClass.lpfnWndProc = MarkProc;
  markClass.cbWndExtra = sizeof(LONG_PTR);
  markClass.hInstance = instance;
  markClass.lpszClassName = kMarkClass;
  return RegisterClass(&markClass) != 0;
}

void ShowMarks(EditorState& state)
{
  for (HWND mark : state.marks) DestroyWindow(mark);
  state.marks.clear();
  for (const Mark& mark : MarksShown(state)) {
    if (HWND window = MakeMark(state, mark))
      state.marks.push_back(window);
  }
}

void MoveMarks(EditorState& state)
{
  const std::vector<Mark> marks = MarksShown(state);
  if (marks.size() != state.marks.size()) {
    ShowMarks(state);
    return;
  }
  for (std::size_t i = 0; i < marks.size(); ++i) {
    const RECT& place = marks[i].place;
    SetWindowPos(state.marks[i], nullptr, place.left, place.top, place.right - place.left,
                 place.bottom - place.top, SWP_NOZORDER | SWP_NOACTIVATE);
  }
}
