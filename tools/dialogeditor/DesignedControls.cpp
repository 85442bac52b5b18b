// The controls of the designed dialog: their live windows, made anew from
// the design after each change, and their properties: the library's style
// dialog for its classes, the editor's properties dialog for the rest, each
// working on a copy of the script that becomes one step of the design.
#include <cstdlib>
#include <cstring>

#include "EditorState.h"
#include "Guard.h"
#include "IdNames.h"
#include "PropertiesDialogs.h"
#include "StyleNames.h"

namespace {

// The property that keeps a live control's own window procedure.
constexpr char kOriginalProcedure[] = "DialogEditorProc";
constexpr char kPlaceholderClass[] = "Static";
constexpr char kButtonClass[] = "Button";
constexpr char kPropertiesStep[] = "Properties";

// The script copy a library style dialog works on, and the control it
// styles; the library's callbacks carry no context of their own.
struct StyledControl {
  ResourceScript* script;
  int dialog;
  int control;
  std::string typed;  // the id name the dialog last asked the number of
  uint16_t typedValue = 0;
};
StyledControl* styled = nullptr;

bool IsNumber(const std::string& text)
{
  return !text.empty() && text.find_first_not_of("0123456789") == std::string::npos;
}

// The number of an id name typed in a style dialog: a number, a name the
// script defines, or a name the editor knows or a new one given a free
// number, either defined in the script unless <windows.h> defines it.
uint16_t NewIdValue(StyledControl& context, const std::string& name)
{
  if (name.empty())
    return 0;
  if (IsNumber(name))
    return static_cast<uint16_t>(std::strtoul(name.c_str(), nullptr, 10));
  for (const IdDefinition& definition : context.script->definitions) {
    if (definition.name == name)
      return definition.value;
  }
  const std::optional<uint16_t> known = KnownIdValue(name);
  const uint16_t value =
      known ? *known : FreeIdValue(*context.script, context.script->dialogs[context.dialog]);
  if (!PlatformDefinesId(name))
    context.script->definitions.push_back({name, value, true});
  return value;
}

// The same, remembered as the name the user typed.
uint16_t IdValueOf(StyledControl& context, const std::string& name)
{
  context.typed = name;
  context.typedValue = NewIdValue(context, name);
  return context.typedValue;
}

// The name a style dialog shows for an id: the one last typed, the
// control's own, a defined name, or the number.
std::string IdNameOf(const StyledControl& context, uint16_t value)
{
  if (!context.typed.empty() && context.typedValue == value)
    return context.typed;
  const IdText& own = context.script->dialogs[context.dialog].controls[context.control].id;
  if (own.value == value)
    return own.text;
  for (const IdDefinition& definition : context.script->definitions) {
    if (definition.value == value)
      return definition.name;
  }
  return std::to_string(value);
}

// The library's callbacks: no exception (memory) goes back into it.
DWORD WINAPI StringToId(LPCSTR text)
{
  return Guarded([text] { return MAKELONG(0, styled ? IdValueOf(*styled, text) : 0); });
}

WORD WINAPI IdToString(WORD id, LPSTR buffer, WORD size)
{
  return Guarded([=] {
    const std::string name = styled ? IdNameOf(*styled, id) : std::to_string(id);
    lstrcpyn(buffer, name.c_str(), size);
    return static_cast<WORD>(lstrlen(buffer));
  });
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

std::string WindowClassOf(const DialogControl& control)
{
  return control.kind == ControlKind::Control ? control.className
                                              : StandardClassName(control.kind);
}

HWND MakeControlWindow(const EditorState& state, const DialogControl& control, int index)
{
  const RECT place = ToPixels(state, ShownRect(state, index));
  // Shown and enabled whatever the style says, so that it can be worked on,
  // and kept from painting over the handles above it.
  const DWORD style = (control.style.value | WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS) &
                      ~(WS_POPUP | WS_DISABLED);
  const std::string className = WindowClassOf(control);
  const auto id = reinterpret_cast<HMENU>(static_cast<UINT_PTR>(control.id.value));
  HWND window = CreateWindowEx(control.exStyle.value, className.c_str(), control.text.c_str(),
                               style, place.left, place.top, place.right - place.left,
                               place.bottom - place.top, state.surface, id,
                               GetModuleHandle(nullptr), nullptr);
  if (!window) {
    // A control its class cannot make (it refused its creation, or the
    // class is not registered): a labelled box in its place keeps it in the
    // design.
    window = CreateWindowEx(0, kPlaceholderClass, className.c_str(),
                            WS_CHILD | WS_VISIBLE | WS_BORDER | WS_CLIPSIBLINGS, place.left,
                            place.top, place.right - place.left, place.bottom - place.top,
                            state.surface, id, GetModuleHandle(nullptr), nullptr);
  }
  if (!window)
    return nullptr;
  SendMessage(window, WM_SETFONT, reinterpret_cast<WPARAM>(state.font), TRUE);
  SetProp(window, kOriginalProcedure,
          reinterpret_cast<HANDLE>(GetWindowLongPtr(window, GWLP_WNDPROC)));
  SetWindowLongPtr(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(DesignedControlProc));
  return window;
}

// A group box is drawn beneath the controls it frames, as a dialog shows
// them; the live controls clip out the windows above them.
bool IsGroupBox(const DialogControl& control)
{
  return control.kind == ControlKind::GroupBox ||
         (lstrcmpi(WindowClassOf(control).c_str(), kButtonClass) == 0 &&
          (control.style.value & BS_TYPEMASK) == BS_GROUPBOX);
}

// The style record the library's style dialog edits, filled from `control`.
void FillStyleRecord(ControlStyle& record, const DialogControl& control)
{
  record = {static_cast<WORD>(control.x),
            static_cast<WORD>(control.y),
            static_cast<WORD>(control.width),
            static_cast<WORD>(control.height),
            control.id.value,
            control.style.value,
            {},
            {}};
  lstrcpyn(record.className, control.className.c_str(), sizeof record.className);
  lstrcpyn(record.caption, control.text.c_str(), sizeof record.caption);
}

// Runs the class's style dialog over the script copy; true when the user
// changed the control, which `copy` then holds.
bool RunStyleDialog(HWND owner, const ToolClass& toolClass, ResourceScript& copy, int dialog,
                    int control)
{
  HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, sizeof(ControlStyle));
  if (!block)
    return false;
  DialogControl& styledControl = copy.dialogs[dialog].controls[control];
  if (auto* record = static_cast<ControlStyle*>(GlobalLock(block))) {
    FillStyleRecord(*record, styledControl);
    GlobalUnlock(block);
  }
  StyledControl context{&copy, dialog, control, {}, 0};
  styled = &context;
  const WORD changed = toolClass.styleFn(owner, block, StringToId, IdToString);
  styled = nullptr;
  const auto* record = changed ? static_cast<const ControlStyle*>(GlobalLock(block)) : nullptr;
  if (record) {
    styledControl.id = {IdNameOf(context, record->id), record->id};
    // The style dialogs leave out WS_CHILD, which every control has.
    styledControl.style.value = record->style | WS_CHILD;
    styledControl.text.assign(record->caption, strnlen(record->caption, sizeof record->caption));
    GlobalUnlock(block);
  }
  GlobalFree(block);
  return record != nullptr;
}

void EditLibraryControl(EditorState& state, const ToolClass& toolClass, int control)
{
  HWND main = state.main;
  const int dialog = state.design->DialogIndex();
  ResourceScript copy = state.design->Script();
  const DialogControl before = copy.dialogs[dialog].controls[control];
  if (!RunStyleDialog(main, toolClass, copy, dialog, control) || !EditorAlive(main, &state))
    return;
  const IdText& id = copy.dialogs[dialog].controls[control].id;
  const std::string problem = IdNameProblem(copy, copy.dialogs[dialog], control, id.text, id.value);
  if (!problem.empty()) {
    MessageBox(main, problem.c_str(), kEditorCaption, MB_OK | MB_ICONEXCLAMATION);
    return;
  }
  if (state.design->ChangeScript(copy, kPropertiesStep))
    DesignChanged(state);
}

void EditStandardControl(EditorState& state, int control)
{
  HWND main = state.main;
  ResourceScript copy = state.design->Script();
  if (EditControlProperties(main, copy, state.design->DialogIndex(), control) &&
      EditorAlive(main, &state) && state.design->ChangeScript(copy, kPropertiesStep))
    DesignChanged(state);
}

}  // namespace

const ToolClass* LibraryClassOf(const EditorState& state, const DialogControl& control)
{
  if (control.kind != ControlKind::Control)
    return nullptr;
  for (const ToolClass& toolClass : state.library.Classes()) {
    if (lstrcmpi(toolClass.className.c_str(), control.className.c_str()) == 0)
      return &toolClass;
  }
  return nullptr;
}

void MakeControlWindows(EditorState& state)
{
  for (HWND window : state.controlWindows) DestroyWindow(window);
  state.controlWindows.clear();
  const std::vector<DialogControl>& controls = state.design->Dialog().controls;
  for (int i = 0; i < static_cast<int>(controls.size()); ++i)
    state.controlWindows.push_back(MakeControlWindow(state, controls[i], i));
  for (int i = 0; i < static_cast<int>(controls.size()); ++i) {
    if (IsGroupBox(controls[i]))
      SetWindowPos(state.controlWindows[i], HWND_BOTTOM, 0, 0, 0, 0,
                   SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
  }
}

void EditControl(EditorState& state, int control)
{
  if (const ToolClass* toolClass = LibraryClassOf(state, state.design->Dialog().controls[control]))
    EditLibraryControl(state, *toolClass, control);
  else
    EditStandardControl(state, control);
}
