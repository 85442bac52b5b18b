// The toolbox: one row per tool with its picture and description; a click
// chooses the tool the next click on the dialog places, and the status bar
// names the tool under the mouse. The chosen row is shown highlighted. The
// toolbox is as wide as its longest description needs.
#include <algorithm>

#include "DialogEditor.h"
#include "EditorState.h"
#include "Guard.h"

namespace {

constexpr char kToolboxClass[] = "DialogEditorToolbox";
constexpr int kRowHeight = 28;
constexpr int kPictureLeft = 4;
constexpr int kTextLeft = 34;
constexpr int kTextRight = 8;  // room after the longest description
constexpr int kEdge = 4;       // the client edge's two sides

HFONT ToolboxFont()
{
  return static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT));
}

int RowAt(const EditorState& state, LPARAM lParam)
{
  // Y is the high word of lParam, cast to short so that it keeps its sign. Dividing by the row
  // height gives the row: y = 60 gives row 2. That row counts only if fewer than ToolCount rows
  // lie above it; otherwise the result is -1.
  const int row = static_cast<short>(HIWORD(lParam)) / kRowHeight;
  return row >= 0 && row < ToolCount(state) ? row : -1;
}

void Toolbox_OnPaint(HWND window, const EditorState& state)
{
  PAINTSTRUCT paint;
  HDC dc = BeginPaint(window, &paint);
  // A memory DC holds each tool's picture in turn so that BitBlt can copy it onto the row.
  HDC pictures = CreateCompatibleDC(dc);
  const auto oldFont = SelectObject(dc, ToolboxFont());
  SetBkMode(dc, TRANSPARENT);
  RECT client;
  GetClientRect(window, &client);
  for (int i = 0; i < ToolCount(state); ++i) {
    const RECT row = {0, i * kRowHeight, client.right, (i + 1) * kRowHeight};
    const bool chosen = i == state.tool;
    // The chosen tool's row is filled with the highlight colour and every other row with the
    // button face. The text colour at the SetTextColor call follows the same choice.
    FillRect(dc, &row, GetSysColorBrush(chosen ? COLOR_HIGHLIGHT : COLOR_BTNFACE));
    HBITMAP picture = ToolPicture(state, i);
    BITMAP size{};
    // GetObject reads the picture's size so that it can be centred in the row: a 16-pixel picture
    // starts 6 pixels below the row's top.
    GetObject(picture, sizeof size, &size);
    const auto oldBitmap = SelectObject(pictures, picture);
    BitBlt(dc, kPictureLeft, row.top + (kRowHeight - size.bmHeight) / 2, size.bmWidth,
           size.bmHeight, pictures, 0, 0, SRCCOPY);
    // Selecting the old bitmap back releases the picture before the next one is selected and
    // before the DC is deleted. A bitmap still selected into a DC cannot be deleted by
    // FreeToolPictures.
    SelectObject(pictures, oldBitmap);
    SetTextColor(dc, GetSysColor(chosen ? COLOR_HIGHLIGHTTEXT : COLOR_BTNTEXT));
    RECT text = row;
    text.left = kTextLeft;
    // The text runs from kTextLeft to the row's right edge. DT_NOPREFIX shows an '&' in a
    // description as it is written.
    DrawText(dc, ToolDescription(state, i).c_str(), -1, &text,
             DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX);
  }
  SelectObject(dc, oldFont);
  DeleteDC(pictures);
  EndPaint(window, &paint);
}

void Toolbox_OnLButtonDown(HWND window, const EditorState& state, LPARAM lParam)
{
  const int row = RowAt(state, lParam);
  // The parent gets a command offset by the row: row 3 sends kChooseClassCommand + 3.
  if (row >= 0)
    SendMessage(GetParent(window), WM_COMMAND, kChooseClassCommand + row, 0);
}

void Toolbox_OnMouseMove(EditorState& state, LPARAM lParam)
{
  const int row = RowAt(state, lParam);
  // Outside every row, an empty note is passed to ShowStatusNote.
  ShowStatusNote(state, row >= 0 ? ToolDescription(state, row) : std::string());
}

LRESULT ToolboxMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
  EditorState* state = StateOf(window);
  // Messages that arrive while the window has no EditorState get only default handling.
  if (!state)
    return DefWindowProc(window, message, wParam, lParam);
  switch (message) {
    case WM_PAINT:
      Toolbox_OnPaint(window, *state);
      return 0;
    case WM_LBUTTONDOWN:
      Toolbox_OnLButtonDown(window, *state, lParam);
      return 0;
    case WM_MOUSEMOVE:
      Toolbox_OnMouseMove(*state, lParam);
      return 0;
    default:
      return DefWindowProc(window, message, wParam, lParam);
  }
}

// No exception (memory) leaves the window procedure.
LRESULT CALLBACK ToolboxProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
  return Guarded([&] { return ToolboxMessage(window, message, wParam, lParam); });
}

// The width of the widest description in the toolbox's font.
int WidestDescription(const EditorState& state)
{
  // The toolbox does not exist yet when its width is measured, so the screen's DC is used with the
  // same font that painting uses.
  HDC screen = GetDC(nullptr);
  const auto old = SelectObject(screen, ToolboxFont());
  int widest = 0;
  for (int i = 0; i < ToolCount(state); ++i) {
    const std::string text = ToolDescription(state, i);
    SIZE size{};
    GetTextExtentPoint32(screen, text.c_str(), static_cast<int>(text.size()), &size);
    widest = std::max(widest, static_cast<int>(size.cx));
  }
  SelectObject(screen, old);
  ReleaseDC(nullptr, screen);
  return widest;
}

}  // namespace

bool RegisterToolbox(HINSTANCE instance)
{
  WNDCLASS toolboxClass{};
  toolboxClass.lpfnWndProc = ToolboxProc;
  toolboxClass.hInstance = instance;
  toolboxClass.hCursor = LoadCursor(nullptr, IDC_ARROW);
  toolboxClass.hbrBackground = GetSysColorBrush(COLOR_BTNFACE);
  toolboxClass.lpszClassName = kToolboxClass;
  return RegisterClass(&toolboxClass) != 0;
}

HWND CreateToolbox(HWND main)
{
  // The main window must already have its EditorState.
  const EditorState& state = *StateOf(main);
  // With a widest description of 120 pixels, the width is 34 + 120 + 8 + 4 = 166.
  const int width = kTextLeft + WidestDescription(state) + kTextRight + kEdge;
  // With 10 tools, the height is 10 × 28 + 4 = 284.
  const int height = ToolCount(state) * kRowHeight + kEdge;
  return CreateWindowEx(WS_EX_CLIENTEDGE, kToolboxClass, "", WS_CHILD | WS_VISIBLE, 0, 0, width,
                        height, main, reinterpret_cast<HMENU>(static_cast<UINT_PTR>(kToolboxId)),
                        GetModuleHandle(nullptr), nullptr);
}
