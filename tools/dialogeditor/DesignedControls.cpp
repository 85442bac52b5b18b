// The controls placed on the designed dialog: their live windows, their
// style edited through the library, and the script they make.
#include <cstring>

#include "DialogEditor.h"
#include "EditorState.h"
#include "Script.h"

namespace {

// The property that keeps a live control's own window procedure.
constexpr char kOriginalProcedure[] = "DialogEditorProc";
constexpr char kPlaceholderClass[] = "Static";
constexpr char kDesignedCaption[] = "Dialog";

// The id names of the editor whose style dialog runs; the library's
// callbacks carry no context of their own.
IdNames* styleIds = nullptr;

DWORD WINAPI StringToId(LPCSTR text)
{
  return MAKELONG(0, styleIds ? styleIds->IdOf(text) : 0);
}

WORD WINAPI IdToString(WORD id, LPSTR buffer, WORD size)
{
  const std::string name = styleIds ? styleIds->NameOf(id) : std::to_string(id);
  lstrcpyn(buffer, name.c_str(), size);
  return static_cast<WORD>(lstrlen(buffer));
}

// A live control lets the mouse through to the surface, which places, moves
// and opens the controls.
LRESULT CALLBACK DesignedControlProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
  const auto original = reinterpret_cast<WNDPROC>(GetProp(window, kOriginalProcedure));
  if (message == WM_NCHITTEST)
    return HTTRANSPARENT;
  if (message == WM_NCDESTROY) {
    RemoveProp(window, kOriginalProcedure);
    SetWindowLongPtr(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(original));
  }
  return CallWindowProc(original, window, message, wParam, lParam);
}

}  // namespace

void MakeControlWindow(EditorState& state, PlacedControl& control)
{
  if (control.window)
    DestroyWindow(control.window);
  const ToolClass& toolClass = state.library.Classes()[control.classIndex];
  const RECT place = ToPixels(state, control.x, control.y, control.width, control.height);
  // Shown and enabled whatever the style says, so that it can be worked on.
  const DWORD style = (control.style | WS_CHILD | WS_VISIBLE) & ~(WS_POPUP | WS_DISABLED);
  HWND window =
      CreateWindowEx(0, toolClass.className.c_str(), control.caption.c_str(), style, place.left,
                     place.top, place.right - place.left, place.bottom - place.top, state.surface,
                     reinterpret_cast<HMENU>(static_cast<UINT_PTR>(control.id)),
                     GetModuleHandle(nullptr), nullptr);
  if (!window) {
    // A control its class cannot make (it refused its creation, or the
    // class is not registered): a labelled box in its place keeps it in the
    // design.
    window = CreateWindowEx(0, kPlaceholderClass, toolClass.className.c_str(),
                            WS_CHILD | WS_VISIBLE | WS_BORDER, place.left, place.top,
                            place.right - place.left, place.bottom - place.top, state.surface,
                            reinterpret_cast<HMENU>(static_cast<UINT_PTR>(control.id)),
                            GetModuleHandle(nullptr), nullptr);
  }
  SendMessage(window, WM_SETFONT, reinterpret_cast<WPARAM>(state.font), TRUE);
  SetProp(window, kOriginalProcedure,
          reinterpret_cast<HANDLE>(GetWindowLongPtr(window, GWLP_WNDPROC)));
  SetWindowLongPtr(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(DesignedControlProc));
  control.window = window;
}

void PlaceControl(EditorState& state, POINT point)
{
  const ToolClass& toolClass = state.library.Classes()[state.chosenClass];
  const POINT at = ToDialogUnits(state, point);
  PlacedControl control{state.chosenClass, static_cast<int>(at.x), static_cast<int>(at.y),
                        toolClass.width,   toolClass.height,       state.ids.NewId(),
                        toolClass.style,   toolClass.caption,      nullptr};
  MakeControlWindow(state, control);
  state.controls.push_back(control);
  state.chosenClass = -1;
  InvalidateRect(state.toolbox, nullptr, TRUE);
}

void EditControlStyle(EditorState& state, PlacedControl& control)
{
  const ToolClass& toolClass = state.library.Classes()[control.classIndex];
  HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, sizeof(ControlStyle));
  if (!block)
    return;
  if (auto* record = static_cast<ControlStyle*>(GlobalLock(block))) {
    *record = {static_cast<WORD>(control.x),
               static_cast<WORD>(control.y),
               static_cast<WORD>(control.width),
               static_cast<WORD>(control.height),
               control.id,
               control.style,
               {},
               {}};
    lstrcpyn(record->className, toolClass.className.c_str(), sizeof record->className);
    lstrcpyn(record->caption, control.caption.c_str(), sizeof record->caption);
    GlobalUnlock(block);
  }
  styleIds = &state.ids;
  const WORD changed = toolClass.styleFn(state.main, block, StringToId, IdToString);
  styleIds = nullptr;
  if (changed) {
    if (const auto* record = static_cast<const ControlStyle*>(GlobalLock(block))) {
      control.id = record->id;
      control.style = record->style;
      control.caption.assign(record->caption, strnlen(record->caption, sizeof record->caption));
      GlobalUnlock(block);
    }
    MakeControlWindow(state, control);
  }
  GlobalFree(block);
}

void ClearDesign(EditorState& state)
{
  for (PlacedControl& control : state.controls) DestroyWindow(control.window);
  state.controls.clear();
  state.ids.Clear();
  state.chosenClass = -1;
  state.dragged = -1;
  InvalidateRect(state.toolbox, nullptr, TRUE);
}

std::string DesignScript(const EditorState& state)
{
  ScriptDialog dialog{kDesignedDialogId, kDesignedCaption,        kDesignedWidth,
                      kDesignedHeight,   state.ids.Definitions(), {}};
  for (const PlacedControl& control : state.controls) {
    const ToolClass& toolClass = state.library.Classes()[control.classIndex];
    dialog.controls.push_back({control.caption, state.ids.NameOf(control.id), toolClass.className,
                               state.library.FlagText(toolClass, control.style), control.style,
                               control.x, control.y, control.width, control.height});
  }
  return DialogScript(dialog);
}
