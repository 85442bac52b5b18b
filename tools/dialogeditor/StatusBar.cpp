// The dialog editor's status bar: the selection's place and size in dialog
// units in its first part, a note (the tool under the mouse, or what a mode
// expects) in its second.
#include <windows.h>

#include <commctrl.h>

#include "DialogEditor.h"
#include "EditorState.h"
#include "StatusText.h"

namespace {

constexpr int kPlaceWidth = 200;  // the first part's width, pixels
constexpr int kPlacePart = 0;
constexpr int kNotePart = 1;

void SetPart(const EditorState& state, int part, const std::string& text)
{
  SendMessage(state.status, SB_SETTEXT, part, reinterpret_cast<LPARAM>(text.c_str()));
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
  const int parts[] = {kPlaceWidth, -1};
  SendMessage(status, SB_SETPARTS, 2, reinterpret_cast<LPARAM>(parts));
  return status;
}

void ShowSelectionStatus(EditorState& state)
{
  std::vector<UnitRect> selected;
  for (int control : state.design->Selection()) selected.push_back(ShownRect(state, control));
  const UnitRect dialog = ShownDialogSize(state);
  SetPart(state, kPlacePart, SelectionPlaceText(selected, dialog.width, dialog.height));
}

void ShowStatusNote(EditorState& state, const std::string& note)
{
  SetPart(state, kNotePart, note);
}
