// What the dialog editor's windows share: the library and its classes, the
// design being edited and the file it came from, the live windows that show
// it, the tool chosen for placing, the grid, the tab-order mode and the drag
// in progress; and the calls between the editor's windows.
#pragma once

#include <windows.h>

#include <memory>
#include <string>
#include <vector>

#include "Design.h"
#include "DesignLibrary.h"

// The editor's name: its caption and its message boxes'.
constexpr char kEditorCaption[] = "ZELT Dialog Editor";

// What a press of the left button on the surface started.
enum class DragKind {
  None,
  Move,        // the selection follows the mouse
  Resize,      // a handle of one control follows the mouse
  Frame,       // a frame selects the controls inside it
  Place,       // a new control's rectangle is drawn out
  DialogSize,  // the dialog's right or bottom edge (or both) follow the mouse
};

struct Drag {
  DragKind kind = DragKind::None;
  POINT start{};         // where the button went down, surface pixels
  POINT last{};          // where the mouse is now, surface pixels
  int control = -1;      // the control resized
  Handle handle = Handle::None;
  UnitRect original{};   // the control's rectangle, or the dialog's size, at the start
  bool addToSelection = false;  // a frame adds to the selection (Shift or Ctrl)
};

struct EditorState {
  EditorState(DesignLibrary& library, bool endsProgram);

  DesignLibrary& library;
  bool endsProgram;
  std::unique_ptr<Design> design;
  std::string path;  // the script's file, empty for a new one
  int tool = -1;     // the toolbox row the next click places, or -1
  bool showGrid = false;
  bool snapToGrid = false;
  int gridWidth = 4, gridHeight = 4;  // dialog units
  bool tabOrderMode = false;
  int nextTabPosition = 0;  // the position the next click in tab-order mode gives
  UINT clipboardFormat = 0;
  HWND main = nullptr;
  HWND toolbox = nullptr;
  HWND surface = nullptr;
  HWND status = nullptr;
  HACCEL keys = nullptr;
  std::vector<HBITMAP> toolPictures;  // the standard tools', in their order
  HFONT font = nullptr;       // the designed dialog's font, owned when ownsFont
  bool ownsFont = false;
  int baseX = 0, baseY = 0;   // its dialog base units in pixels
  std::vector<HWND> controlWindows;  // the live controls, in the dialog's order
  std::vector<HWND> marks;           // selection handles and tab numbers
  Drag drag;
};

// The state of the editor that owns `window` (the main window or a child).
EditorState* StateOf(HWND window);

// Whether the editor whose main window was `main` and whose state was `state`
// is still there: asked after a modal dialog or message box, which may have
// seen the editor closed.
bool EditorAlive(HWND main, const EditorState* state);

// Shows the design anew after it changed: the surface and its live controls,
// the selection, the menus, the caption and the status bar.
void DesignChanged(EditorState& state);
// Shows the selection anew (handles and status bar) when only it changed.
void SelectionChanged(EditorState& state);
// What a click on the dialog does: place tool `tool` (-1: none), give tab
// positions (`tabOrder`), or select; shown in the toolbox, the menus, the
// marks and the status bar's note.
void ChooseMode(EditorState& state, int tool, bool tabOrder);
// Takes `design` as the one edited, from `path` (empty for a new script).
void TakeDesign(EditorState& state, std::unique_ptr<Design> design, const std::string& path);

// The designed dialog's font and its base units, from the dialog's FONT
// statement (the system font when it has none).
void ChooseDesignFont(EditorState& state);
// Dialog units to surface pixels and back.
RECT ToPixels(const EditorState& state, const UnitRect& rect);
POINT ToDialogUnits(const EditorState& state, POINT pixels);

// The surface: the dialog in its own size with the live controls on it.
bool RegisterSurface(HINSTANCE instance);
HWND CreateSurface(HWND main, int x, int y);
// Sizes the surface to the dialog and repaints it.
void FitSurface(EditorState& state);
// Where control `control` is shown: its place in the design, or where a
// move or resize in progress takes it.
UnitRect ShownRect(const EditorState& state, int control);
// The dialog's size as shown: the design's, or where a drag of its edge
// takes it.
UnitRect ShownDialogSize(const EditorState& state);

// The live windows of the dialog's controls, made anew from the design.
void MakeControlWindows(EditorState& state);
// The library class of a control, or null when it is not one of them.
const ToolClass* LibraryClassOf(const EditorState& state, const DialogControl& control);
// Opens control `control`'s properties: the library's style dialog for a
// control of one of its classes, else the editor's properties dialog; the
// change is one step of the design.
void EditControl(EditorState& state, int control);

// Handles around the selected controls and, in tab-order mode, each
// control's tab position; placed where the controls are shown, above them.
bool RegisterMarks(HINSTANCE instance);
void ShowMarks(EditorState& state);
// The same marks moved where a drag in progress shows the controls.
void MoveMarks(EditorState& state);

// The tools: the standard controls, then the library's classes.
int ToolCount(const EditorState& state);
std::string ToolDescription(const EditorState& state, int tool);
// The tool's toolbox picture, owned by the editor or the library.
HBITMAP ToolPicture(const EditorState& state, int tool);
// The cursor shown over the dialog while the tool is chosen.
HCURSOR ToolCursor(const EditorState& state, int tool);
// Loads the standard tools' pictures; FreeToolPictures gives them back.
void LoadToolPictures(EditorState& state);
void FreeToolPictures(EditorState& state);
// The control tool `tool` makes with its top left at (x, y) in dialog units,
// `width` x `height` when they are positive, else its default size.
DialogControl NewControl(const EditorState& state, int tool, int x, int y, int width,
                         int height);

// The toolbox: a row per tool; its width fits every description.
bool RegisterToolbox(HINSTANCE instance);
HWND CreateToolbox(HWND main);

// The status bar: the selection's place and size as shown (a drag in
// progress included), and a note (the tool under the mouse).
HWND CreateStatusBar(HWND main);
void ShowSelectionStatus(EditorState& state);
void ShowStatusNote(EditorState& state, const std::string& note);

// The menu bar, the keyboard shortcuts and the items' state and texts.
HMENU MakeEditorMenu();
HACCEL MakeEditorKeys();
void UpdateMenus(EditorState& state);
// Runs a menu command; false when `command` is none of them.
bool RunCommand(EditorState& state, WORD command);

// Files: asking to save, New, Open, Save and Save As, and the caption.
bool AskToSave(EditorState& state);  // false: cancelled, or the save failed
void NewScript(EditorState& state);
void OpenScript(EditorState& state);
bool SaveScript(EditorState& state);
bool SaveScriptAs(EditorState& state);
void ShowCaption(EditorState& state);

// The clipboard: the selection's controls in the editor's own format and as
// text.
void CopyToClipboard(EditorState& state);
void PasteFromClipboard(EditorState& state);
