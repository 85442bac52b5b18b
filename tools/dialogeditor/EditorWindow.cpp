// The dialog editor's main window: it owns the editor's state, lays out the
// toolbox, the designed dialog and the status bar, runs the menu commands,
// and shows the design anew after each change.
#include <windows.h>

#include "DialogEditor.h"
#include "EditorState.h"
#include "Guard.h"
#include "ScriptWriter.h"

namespace {

constexpr char kToolNote[] = "Click or draw out the new control on the dialog";
constexpr char kTabOrderNote[] = "Click the controls in their tab order; Esc ends";
// RegisterClipboardFormat gives the same number for the same name, so editor windows of one
// session recognise each other's copied controls.
constexpr char kClipboardFormatName[] = "ZELT Dialog Editor Controls";
constexpr int kMargin = 16;
constexpr int kEditorWidth = 900;
constexpr int kEditorHeight = 640;

// The toolbox is made before the surface because the surface's left edge comes from the toolbox's
// width; a false result makes WM_CREATE return -1.
bool Editor_OnCreate(HWND window, EditorState& state)
{
  state.main = window;
  state.clipboardFormat = RegisterClipboardFormat(kClipboardFormatName);
  state.keys = MakeEditorKeys();
  LoadToolPictures(state);
  ChooseDesignFont(state);
  state.toolbox = CreateToolbox(window);
  RECT toolbox{};
  GetWindowRect(state.toolbox, &toolbox);
  // A toolbox 120 pixels wide puts the surface at x 136, y 16.
  state.surface = CreateSurface(window, toolbox.right - toolbox.left + kMargin, kMargin);
  state.status = CreateStatusBar(window);
  // Checked only after all three are tried; one failure fails the whole window's creation.
  if (!state.toolbox || !state.surface || !state.status)
    return false;
  DesignChanged(state);
  return true;
}

void Editor_OnSize(const EditorState& state)
{
  // The main window's WM_SIZE is passed on so the status bar can fit itself to the new width.
  SendMessage(state.status, WM_SIZE, 0, 0);
}

// The keys go to the designed dialog.
void Editor_OnSetFocus(const EditorState& state)
{
  SetFocus(state.surface);
}

void Editor_OnClose(HWND window, EditorState& state)
{
  if (AskToSave(state))
    DestroyWindow(window);
}

// The user data is cleared before the state is deleted, so StateOf gives null and EditorAlive
// false for this window from here on.
void Editor_OnNcDestroy(HWND window, EditorState* state)
{
  SetWindowLongPtr(window, GWLP_USERDATA, 0);
  if (state->ownsFont)
    DeleteObject(state->font);
  DestroyAcceleratorTable(state->keys);
  FreeToolPictures(*state);
  // Only the editor created to end the program quits the message loop.
  if (state->endsProgram)
    PostQuitMessage(0);
  delete state;
}

LRESULT EditorMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
  // The window owns its state from its first message on and frees it when
  // it is destroyed.
  if (message == WM_NCCREATE) {
    const auto* create = reinterpret_cast<const CREATESTRUCT*>(lParam);
    SetWindowLongPtr(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(create->lpCreateParams));
  }
  // Messages sent before WM_NCCREATE find no state and get the default handling.
  EditorState* state = StateOf(window);
  if (!state)
    return DefWindowProc(window, message, wParam, lParam);
  switch (message) {
    case WM_CREATE:
      return Editor_OnCreate(window, *state) ? 0 : -1;
    case WM_SIZE:
      Editor_OnSize(*state);
      return 0;
    case WM_SETFOCUS:
      Editor_OnSetFocus(*state);
      return 0;
    // Refreshed as each popup opens, so Paste follows the clipboard as it is now.
    case WM_INITMENUPOPUP:
      UpdateMenus(*state);
      return 0;
    case WM_COMMAND:
      if (RunCommand(*state, LOWORD(wParam)))
        return 0;
      break;
    case WM_CLOSE:
      Editor_OnClose(window, *state);
      // Returning without DefWindowProc keeps the window; only Editor_OnClose destroys it, after
      // AskToSave.
      return 0;
    case WM_NCDESTROY:
      Editor_OnNcDestroy(window, state);
      return 0;
    default:
      break;
  }
  return DefWindowProc(window, message, wParam, lParam);
}

// No exception (memory) leaves the window procedure.
LRESULT CALLBACK EditorProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
  return Guarded([&] { return EditorMessage(window, message, wParam, lParam); });
}

bool IsEditor(HWND window)
{
  // The buffer holds one character more than the name, so a longer class name that begins with it
  // is not cut down to a match.
  char className[sizeof kEditorClassName + 1] = "";
  GetClassName(window, className, sizeof className);
  return lstrcmp(className, kEditorClassName) == 0;
}


}  // namespace

// The design starts as a new script, so it is never null for the menus and the caption.
EditorState::EditorState(DesignLibrary& library, bool endsProgram)
    : library(library), endsProgram(endsProgram),
      design(std::make_unique<Design>(NewResourceScript()))
{
}

EditorState* StateOf(HWND window)
{
  // A child window finds the state on its root window; with no root the window's own data is read.
  HWND top = GetAncestor(window, GA_ROOT);
  return reinterpret_cast<EditorState*>(GetWindowLongPtr(top ? top : window, GWLP_USERDATA));
}

bool EditorAlive(HWND main, const EditorState* state)
{
  return IsWindow(main) && StateOf(main) == state;
}

void DesignChanged(EditorState& state)
{
  // The font and base units come first because the surface's size and the live controls' places
  // are in pixels worked out from them; the marks then go over the controls just made.
  ChooseDesignFont(state);
  FitSurface(state);
  MakeControlWindows(state);
  SelectionChanged(state);
  ShowCaption(state);
}

void SelectionChanged(EditorState& state)
{
  ShowMarks(state);
  ShowSelectionStatus(state);
  UpdateMenus(state);
}

void ChooseMode(EditorState& state, int tool, bool tabOrder)
{
  state.tool = tool;
  state.tabOrderMode = tabOrder;
  // Numbering restarts from 0 each time the mode is chosen.
  state.nextTabPosition = 0;
  InvalidateRect(state.toolbox, nullptr, TRUE);
  ShowStatusNote(state, tool >= 0 ? kToolNote : tabOrder ? kTabOrderNote : "");
  UpdateMenus(state);
  ShowMarks(state);
}

void TakeDesign(EditorState& state, std::unique_ptr<Design> design, const std::string& path)
{
  state.design = std::move(design);
  state.path = path;
  // Resets the tool and tab-order mode left over from the old design before it is shown.
  ChooseMode(state, -1, false);
  DesignChanged(state);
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
  return RegisterClass(&editorClass) && RegisterToolbox(instance) && RegisterSurface(instance) &&
         RegisterMarks(instance);
}

HWND CreateDialogEditor(HINSTANCE instance, DesignLibrary& library, bool endsProgram)
{
  WNDCLASS registered;
  // Fails unless RegisterDialogEditor ran first; the state is then handed over in CreateWindowEx's
  // create parameter and taken up at WM_NCCREATE.
  if (!GetClassInfo(instance, kEditorClassName, &registered))
    return nullptr;
  // A new design that runs out of memory makes no editor.
  EditorState* state = Guarded([&] { return new EditorState(library, endsProgram); });
  if (!state)
    return nullptr;
  return CreateWindowEx(0, kEditorClassName, kEditorCaption, WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN,
                        CW_USEDEFAULT, CW_USEDEFAULT, kEditorWidth, kEditorHeight, nullptr,
                        MakeEditorMenu(), instance, state);
}

const Design* EditorDesign(HWND editor)
{
  // The class is checked first so that another window's user data is never read as an editor's
  // state.
  const EditorState* state = IsEditor(editor) ? StateOf(editor) : nullptr;
  return state ? state->design.get() : nullptr;
}

bool TranslateEditorKeys(HWND editor, MSG& message)
{
  const EditorState* state = IsEditor(editor) ? StateOf(editor) : nullptr;
  // True means the key became a menu command, so the caller must not dispatch the message.
  return state && TranslateAccelerator(editor, state->keys, &message);
}
