// The toolbox: one row per class of the library with its picture and
// description; a click chooses the class the next click on the dialog
// places. The chosen row is shown highlighted.
#include "DialogEditor.h"
#include "EditorState.h"

namespace {

constexpr char kToolboxClass[] = "DialogEditorToolbox";
constexpr int kRowHeight = 30;
constexpr int kPictureLeft = 4;
constexpr int kTextLeft = 34;

void Toolbox_OnPaint(HWND window, const EditorState& state)
{
  PAINTSTRUCT paint;
  HDC dc = BeginPaint(window, &paint);
  HDC pictures = CreateCompatibleDC(dc);
  const auto oldFont = SelectObject(dc, state.font);
  SetBkMode(dc, TRANSPARENT);
  RECT client;
  GetClientRect(window, &client);
  const auto& classes = state.library.Classes();
  for (int i = 0; i < static_cast<int>(classes.size()); ++i) {
    const RECT row = {0, i * kRowHeight, client.right, (i + 1) * kRowHeight};
    const bool chosen = i == state.chosenClass;
    FillRect(dc, &row, GetSysColorBrush(chosen ? COLOR_HIGHLIGHT : COLOR_BTNFACE));
    BITMAP size{};
    GetObject(classes[i].bitmap, sizeof size, &size);
    const auto oldBitmap = SelectObject(pictures, classes[i].bitmap);
    BitBlt(dc, kPictureLeft, row.top + (kRowHeight - size.bmHeight) / 2, size.bmWidth,
           size.bmHeight, pictures, 0, 0, SRCCOPY);
    SelectObject(pictures, oldBitmap);
    SetTextColor(dc, GetSysColor(chosen ? COLOR_HIGHLIGHTTEXT : COLOR_BTNTEXT));
    RECT text = row;
    text.left = kTextLeft;
    DrawText(dc, classes[i].description.c_str(), -1, &text,
             DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX);
  }
  SelectObject(dc, oldFont);
  DeleteDC(pictures);
  EndPaint(window, &paint);
}

LRESULT CALLBACK ToolboxProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
  const EditorState* state = StateOf(window);
  if (!state)
    return DefWindowProc(window, message, wParam, lParam);
  switch (message) {
    case WM_PAINT:
      Toolbox_OnPaint(window, *state);
      return 0;
    case WM_LBUTTONDOWN: {
      const int row = static_cast<short>(HIWORD(lParam)) / kRowHeight;
      if (row >= 0 && row < static_cast<int>(state->library.Classes().size()))
        SendMessage(GetParent(window), WM_COMMAND, kChooseClassCommand + row, 0);
      return 0;
    }
    default:
      return DefWindowProc(window, message, wParam, lParam);
  }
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

HWND CreateToolbox(HWND main, int width)
{
  const int height = static_cast<int>(StateOf(main)->library.Classes().size()) * kRowHeight;
  return CreateWindowEx(WS_EX_CLIENTEDGE, kToolboxClass, "", WS_CHILD | WS_VISIBLE, 0, 0, width,
                        height + 4, main,
                        reinterpret_cast<HMENU>(static_cast<UINT_PTR>(kToolboxId)),
                        GetModuleHandle(nullptr), nullptr);
}
