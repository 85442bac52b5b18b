// The dialog editor's status bar: the selection's place and size in dialog
// units in its first part, a note (the tool under the mouse, or what a mode
// expects) in its second, and in its third the style bits of a selected
// control of the library as the library's flag function names them.
#include <windows.h>

#include <commctrl.h>

#include <iterator>

#include "DialogEditor.h"
#include "EditorState.h"
#include "StatusText.h"

namespace {

constexpr int kPlaceWidth = 200;  // the first part's width, pixels
constexpr int kNoteWidth = 300;   // the second's
constexpr int kPlacePart = 0;
constexpr int kNotePart = 1;
constexpr int kStylePart = 2;

void SetPart(const EditorState& state, int part, const std::string& text)
{
  SendMessage(state.status, SB_SETTEXT, part, reinterpret_cast<LPARAM>(text.c_str()));
}

// The flag text of the one selected control when it is of a library class.
std::string SelectedFlagText(const EditorState& state)
{
  const std::vector<int>& selection = state.design->Selection();
  if (selection.size() != 1)
    return {};
  const DialogControl& control = state.design->Dialog().controls[selection[0]];
  const ToolClass* toolClass = LibraryClassOf(state, control);
  return toolClass ? state.library.FlagText(*toolClass, control.style.value) : std::string();
}

}  // namespace

HWND CreateStatusBar(HWND main)
{
  INITCOMMONCONTROLSEX classes{sizeof classes, ICC_BAR_CLASSES};
  InitCommonControlsEx(&classes);
  HWND status = CreateWindowEx(0, STATUSCLASSNAME, "", WS_CHILD | WS_VISIBLE | SBARS_SIZEGRIP, 0,
                               0, 0, 0, main,
                               reinterpret_cast<HMENU>(static_cast<UINT_PTR>(kStatusBarId)),
                               GetModuleHandle(nullptr), nullptr);
  const int parts[] = {kPlaceWidth, kPlaceWidth + kNoteWidth, -1};
  SendMessage(status, SB_SETPARTS, std::size(parts), reinterpret_cast<LPARAM>(parts));
  return status;
}

void ShowSelectionStatus(EditorState& state)
{
  std::vector<UnitRect> selected;
  for (int control : state.design->Selection()) selected.push_back(ShownRect(state, control));
  const UnitRect dialog = ShownDialogSize(state);
  SetPart(state, kPlacePart, SelectionPlaceText(selected, dialog.width, dialog.height));
  SetPart(state, kStylePart, SelectedFlagText(state));
}

void ShowStatusNote(EditorState& state, const std::string& note)
{
  SetPart(state, kNotePart, note);
}
