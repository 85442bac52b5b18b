// The dialog editor's menu commands: one dispatch whose cases are single
// calls, and the commands that are more than a call of the design.
#include "DialogEditor.h"
#include "EditorState.h"
#include "PropertiesDialogs.h"
#include "TestMode.h"

namespace {


// A change of the design: shown anew when it changed anything.
void Changed(EditorState& state, bool changed)
{
  if (changed)
    DesignChanged(state);
}

// The command's offset from IDM_LAYOUT_ALIGNLEFT is the Alignment value, so the eight commands
// must stay consecutive and in Alignment's order; for example, IDM_LAYOUT_SAMEWIDTH 124 gives 4.
void Align(EditorState& state, WORD command)
{
  Changed(state, state.design->Align(static_cast<Alignment>(command - IDM_LAYOUT_ALIGNLEFT)));
}

void DeleteSelection(EditorState& state)
{
  Changed(state, state.design->DeleteSelection());
}

void Cut(EditorState& state)
{
  // Copies first, while the selection still exists to be copied.
  CopyToClipboard(state);
  Changed(state, state.design->CutSelection());
}

void SelectAll(EditorState& state)
{
  state.design->SelectAll();
  SelectionChanged(state);
}

void ToggleGrid(EditorState& state, bool& setting)
{
  // Takes the flag by reference so that one function serves both Show Grid and Snap to Grid; the
  // menus are updated and the whole surface repainted.
  setting = !setting;
  UpdateMenus(state);
  InvalidateRect(state.surface, nullptr, TRUE);
}

void AskGrid(EditorState& state)
{
  HWND main = state.main;
  // The size is staged in locals so that a refused or cancelled dialog leaves the grid as it was.
  // The handle is kept so that EditorAlive can be asked before `state` is touched after the modal
  // dialog.
  int width = state.gridWidth, height = state.gridHeight;
  if (!AskGridSize(main, width, height) || !EditorAlive(main, &state))
    return;
  state.gridWidth = width;
  state.gridHeight = height;
  InvalidateRect(state.surface, nullptr, TRUE);
}

void ChooseOtherDialog(EditorState& state)
{
  HWND main = state.main;
  const int chosen = ChooseDialog(main, state.design->Script(), state.design->DialogIndex());
  // A negative result means no dialog was chosen.
  if (chosen < 0 || !EditorAlive(main, &state))
    return;
  state.design->ChooseDialog(chosen);
  DesignChanged(state);
}

void DialogProperties(EditorState& state)
{
  HWND main = state.main;
  // The properties dialog edits a copy of the whole script, and ChangeScript's result decides
  // whether the design is shown anew.
  ResourceScript copy = state.design->Script();
  if (!EditDialogProperties(main, copy, state.design->DialogIndex()) || !EditorAlive(main, &state))
    return;
  Changed(state, state.design->ChangeScript(copy, "Properties"));
}

void TestDialog(EditorState& state)
{
  // Tests a copy of the current dialog.
  const DialogResource dialog = state.design->Dialog();
  RunTestDialog(state.main, dialog);
}

}  // namespace

// Returns true for every command it handles, whether or not the design changed, and false for any
// other id.
bool RunCommand(EditorState& state, WORD command)
{
  switch (command) {
    case IDM_FILE_NEW:
      NewScript(state);
      return true;
    case IDM_FILE_OPEN:
      OpenScript(state);
      return true;
    case IDM_FILE_SAVE:
      SaveScript(state);
      return true;
    case IDM_FILE_SAVEAS:
      SaveScriptAs(state);
      return true;
    case IDM_FILE_EXIT:
      // Goes through WM_CLOSE so that Exit takes the same path as closing the window.
      SendMessage(state.main, WM_CLOSE, 0, 0);
      return true;
    case IDM_EDIT_UNDO:
      Changed(state, state.design->Undo());
      return true;
    case IDM_EDIT_REDO:
      Changed(state, state.design->Redo());
      return true;
    case IDM_EDIT_CUT:
      Cut(state);
      return true;
    case IDM_EDIT_COPY:
      CopyToClipboard(state);
      return true;
    case IDM_EDIT_PASTE:
      PasteFromClipboard(state);
      return true;
    case IDM_EDIT_DELETE:
      DeleteSelection(state);
      return true;
    case IDM_EDIT_SELECTALL:
      SelectAll(state);
      return true;
    case IDM_LAYOUT_ALIGNLEFT:
    case IDM_LAYOUT_ALIGNRIGHT:
    case IDM_LAYOUT_ALIGNTOP:
    case IDM_LAYOUT_ALIGNBOTTOM:
    case IDM_LAYOUT_SAMEWIDTH:
    case IDM_LAYOUT_SAMEHEIGHT:
    case IDM_LAYOUT_CENTREACROSS:
    case IDM_LAYOUT_CENTREDOWN:
      Align(state, command);
      return true;
    case IDM_LAYOUT_SHOWGRID:
      ToggleGrid(state, state.showGrid);
      return true;
    case IDM_LAYOUT_SNAPGRID:
      ToggleGrid(state, state.snapToGrid);
      return true;
    case IDM_LAYOUT_GRIDSIZE:
      AskGrid(state);
      return true;
    case IDM_LAYOUT_TABORDER:
      // -1 chooses no tool, and tab-order mode is switched to the opposite of its current setting.
      ChooseMode(state, -1, !state.tabOrderMode);
      return true;
    case IDM_DIALOG_CHOOSE:
      ChooseOtherDialog(state);
      return true;
    case IDM_DIALOG_PROPERTIES:
      DialogProperties(state);
      return true;
    case IDM_DIALOG_TEST:
      TestDialog(state);
      return true;
    default:
      // Tool row n arrives as kChooseClassCommand + n, bounded by ToolCount; for example, with 20
      // tools, commands 200 to 219 choose rows 0 to 19, and 220 returns false.
      if (command >= kChooseClassCommand && command < kChooseClassCommand + ToolCount(state)) {
        ChooseMode(state, command - kChooseClassCommand, false);
        return true;
      }
      return false;
  }
}
