// The dialog editor's main window: its File menu, the toolbox and the
// designed dialog, and saving the dialog as a resource script.
#include <windows.h>

#include <commdlg.h>

#include <fstream>

#include "DialogEditor.h"
#include "EditorState.h"
#include "Script.h"

namespace {

constexpr char kEditorCaption[] = "ZELT Dialog Editor";
constexpr int kToolboxWidth = 220;
constexpr int kMargin = 16;
constexpr int kFileNameChars = MAX_PATH;

struct MenuItem {
  WORD command;
  const char* text;
};

// The File menu; 0 is a separator.
const MenuItem kFileMenu[] = {{IDM_FILE_NEW, "&New"},
                              {IDM_FILE_SAVEAS, "Save &As..."},
                              {0, nullptr},
                              {IDM_FILE_EXIT, "E&xit"}};

HMENU MakeMenu()
{
  HMENU file = CreatePopupMenu();
  for (const MenuItem& item : kFileMenu)
    AppendMenu(file, item.command ? MF_STRING : MF_SEPARATOR, item.command, item.text);
  HMENU bar = CreateMenu();
  AppendMenu(bar, MF_POPUP, reinterpret_cast<UINT_PTR>(file), "&File");
  return bar;
}

HFONT MakeDialogFont()
{
  HDC screen = GetDC(nullptr);
  const int height = -MulDiv(kDialogFontPoints, GetDeviceCaps(screen, LOGPIXELSY), 72);
  ReleaseDC(nullptr, screen);
  return CreateFont(height, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, ANSI_CHARSET,
                    OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                    DEFAULT_PITCH | FF_SWISS, kDialogFontName);
}

// The dialog base units of `font`, as the dialog manager measures them.
void MeasureBaseUnits(EditorState& state)
{
  HDC screen = GetDC(nullptr);
  const auto old = SelectObject(screen, state.font);
  TEXTMETRIC metrics{};
  GetTextMetrics(screen, &metrics);
  SIZE size{};
  const char alphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
  GetTextExtentPoint32(screen, alphabet, 52, &size);
  SelectObject(screen, old);
  ReleaseDC(nullptr, screen);
  state.baseX = (size.cx / 26 + 1) / 2;
  state.baseY = metrics.tmHeight;
}

void SaveAs(EditorState& state)
{
  char path[kFileNameChars] = "";
  OPENFILENAME dialog{};
  dialog.lStructSize = sizeof dialog;
  dialog.hwndOwner = state.main;
  dialog.lpstrFilter = "Resource scripts (*.rc)\0*.rc\0All files (*.*)\0*.*\0";
  dialog.lpstrFile = path;
  dialog.nMaxFile = kFileNameChars;
  dialog.lpstrTitle = kSaveAsTitle;
  dialog.lpstrDefExt = "rc";
  dialog.Flags = OFN_OVERWRITEPROMPT | OFN_PATHMUSTEXIST | OFN_HIDEREADONLY;
  if (!GetSaveFileName(&dialog))
    return;
  std::ofstream out(path, std::ios::binary);
  out << DesignScript(state);
  out.close();
  if (!out)
    MessageBox(state.main, "The dialog could not be saved.", kEditorCaption,
               MB_OK | MB_ICONEXCLAMATION);
}

void Editor_OnCommand(EditorState& state, WORD command)
{
  switch (command) {
    case IDM_FILE_NEW:
      ClearDesign(state);
      return;
    case IDM_FILE_SAVEAS:
      SaveAs(state);
      return;
    case IDM_FILE_EXIT:
      DestroyWindow(state.main);
      return;
    default:
      if (command >= kChooseClassCommand &&
          command < kChooseClassCommand + state.library.Classes().size()) {
        state.chosenClass = command - kChooseClassCommand;
        InvalidateRect(state.toolbox, nullptr, TRUE);
      }
      return;
  }
}

bool Editor_OnCreate(HWND window, EditorState& state)
{
  state.main = window;
  state.font = MakeDialogFont();
  MeasureBaseUnits(state);
  state.toolbox = CreateToolbox(window, kToolboxWidth);
  state.surface = CreateSurface(window, kToolboxWidth + kMargin, kMargin);
  return state.toolbox && state.surface;
}

void Editor_OnNcDestroy(HWND window, EditorState* state)
{
  SetWindowLongPtr(window, GWLP_USERDATA, 0);
  DeleteObject(state->font);
  if (state->endsProgram)
    PostQuitMessage(0);
  delete state;
}

LRESULT CALLBACK EditorProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
  // The window owns its state from its first message on and frees it when
  // it is destroyed.
  if (message == WM_NCCREATE) {
    const auto* create = reinterpret_cast<const CREATESTRUCT*>(lParam);
    SetWindowLongPtr(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(create->lpCreateParams));
  }
  EditorState* state = StateOf(window);
  if (!state)
    return DefWindowProc(window, message, wParam, lParam);
  switch (message) {
    case WM_CREATE:
      return Editor_OnCreate(window, *state) ? 0 : -1;
    case WM_COMMAND:
      Editor_OnCommand(*state, LOWORD(wParam));
      return 0;
    case WM_NCDESTROY:
      Editor_OnNcDestroy(window, state);
      return 0;
    default:
      return DefWindowProc(window, message, wParam, lParam);
  }
}

}  // namespace

EditorState* StateOf(HWND window)
{
  HWND top = GetAncestor(window, GA_ROOT);
  return reinterpret_cast<EditorState*>(GetWindowLongPtr(top ? top : window, GWLP_USERDATA));
}

RECT ToPixels(const EditorState& state, int x, int y, int width, int height)
{
  const int left = MulDiv(x, state.baseX, 4);
  const int top = MulDiv(y, state.baseY, 8);
  return {left, top, left + MulDiv(width, state.baseX, 4), top + MulDiv(height, state.baseY, 8)};
}

POINT ToDialogUnits(const EditorState& state, POINT pixels)
{
  return {MulDiv(pixels.x, 4, state.baseX), MulDiv(pixels.y, 8, state.baseY)};
}

bool RegisterDialogEditor(HINSTANCE instance)
{
  WNDCLASS editorClass{};
  editorClass.lpfnWndProc = EditorProc;
  editorClass.hInstance = instance;
  editorClass.hIcon = LoadIcon(nullptr, IDI_APPLICATION);
  editorClass.hCursor = LoadCursor(nullptr, IDC_ARROW);
  editorClass.hbrBackground = GetSysColorBrush(COLOR_APPWORKSPACE);
  editorClass.lpszClassName = kEditorClassName;
  return RegisterClass(&editorClass) && RegisterToolbox(instance) && RegisterSurface(instance);
}

HWND CreateDialogEditor(HINSTANCE instance, DesignLibrary& library, bool endsProgram)
{
  WNDCLASS registered;
  if (!GetClassInfo(instance, kEditorClassName, &registered))
    return nullptr;
  return CreateWindowEx(0, kEditorClassName, kEditorCaption, WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN,
                        CW_USEDEFAULT, CW_USEDEFAULT, 780, 460, nullptr, MakeMenu(), instance,
                        new EditorState{library, endsProgram});
}
