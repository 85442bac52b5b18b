// The dialog editor's main window, class "RWSWND": the toolbox of the
// standard controls and the library's classes on the left, the dialog being
// designed on the right, a status bar below, and the File, Edit, Layout and
// Dialog menus. A click on a toolbox entry and then on the dialog places a
// control; a click selects, a drag moves or sizes; a double-click opens the
// control's or the dialog's properties.
#pragma once

#include <windows.h>

class DesignLibrary;
class Design;

constexpr char kEditorClassName[] = "RWSWND";

// Menu commands. File:
constexpr WORD IDM_FILE_NEW = 100;
constexpr WORD IDM_FILE_SAVEAS = 101;
constexpr WORD IDM_FILE_EXIT = 102;
constexpr WORD IDM_FILE_OPEN = 103;
constexpr WORD IDM_FILE_SAVE = 104;
// Edit:
constexpr WORD IDM_EDIT_UNDO = 110;
constexpr WORD IDM_EDIT_REDO = 111;
constexpr WORD IDM_EDIT_CUT = 112;
constexpr WORD IDM_EDIT_COPY = 113;
constexpr WORD IDM_EDIT_PASTE = 114;
constexpr WORD IDM_EDIT_DELETE = 115;
constexpr WORD IDM_EDIT_SELECTALL = 116;
// Layout: the alignments in the order of the design's Alignment, then the
// grid and the tab order.
constexpr WORD IDM_LAYOUT_ALIGNLEFT = 120;
constexpr WORD IDM_LAYOUT_ALIGNRIGHT = 121;
constexpr WORD IDM_LAYOUT_ALIGNTOP = 122;
constexpr WORD IDM_LAYOUT_ALIGNBOTTOM = 123;
constexpr WORD IDM_LAYOUT_SAMEWIDTH = 124;
constexpr WORD IDM_LAYOUT_SAMEHEIGHT = 125;
constexpr WORD IDM_LAYOUT_CENTREACROSS = 126;
constexpr WORD IDM_LAYOUT_CENTREDOWN = 127;
constexpr WORD IDM_LAYOUT_SHOWGRID = 130;
constexpr WORD IDM_LAYOUT_SNAPGRID = 131;
constexpr WORD IDM_LAYOUT_GRIDSIZE = 132;
constexpr WORD IDM_LAYOUT_TABORDER = 133;
// Dialog:
constexpr WORD IDM_DIALOG_CHOOSE = 140;
constexpr WORD IDM_DIALOG_PROPERTIES = 141;
constexpr WORD IDM_DIALOG_TEST = 142;
// The toolbox chooses what the next click places with this command + the
// tool's row: the standard controls first, then the library's classes in
// the order the library lists them.
constexpr WORD kChooseClassCommand = 200;

// Child windows of the main window.
constexpr int kToolboxId = 10;
constexpr int kSurfaceId = 11;
constexpr int kStatusBarId = 12;

// The titles of the Open and Save As dialogs.
constexpr char kOpenTitle[] = "Open Resource Script";
constexpr char kSaveAsTitle[] = "Save Dialog As";

// Registers the editor's window classes; false when one fails.
bool RegisterDialogEditor(HINSTANCE instance);

// The editor's main window over `library`, which must outlive it, with a new
// design. When `endsProgram` is set, closing the window ends the message
// loop.
HWND CreateDialogEditor(HINSTANCE instance, DesignLibrary& library, bool endsProgram);

// The design the editor shows, or null when `editor` is not one.
const Design* EditorDesign(HWND editor);

// Runs the editor's keyboard shortcuts for a message of the program's loop;
// true when the message was one and is done with.
bool TranslateEditorKeys(HWND editor, MSG& message);
