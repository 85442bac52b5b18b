// The dialog editor's main window, class "RWSWND": the toolbox of the
// library's classes on the left, the dialog being designed on the right, and
// the File menu. A click on a toolbox entry and then on the dialog places a
// control of that class; dragging moves a control; a double-click opens the
// library's style dialog for it; File Save As writes the dialog as a
// resource script.
#pragma once

#include <windows.h>

class DesignLibrary;

constexpr char kEditorClassName[] = "RWSWND";

// Menu commands.
constexpr WORD IDM_FILE_NEW = 100;
constexpr WORD IDM_FILE_SAVEAS = 101;
constexpr WORD IDM_FILE_EXIT = 102;
// The toolbox chooses the class to place with this command + its index.
constexpr WORD kChooseClassCommand = 200;

// Child windows of the main window.
constexpr int kToolboxId = 10;
constexpr int kSurfaceId = 11;

// The designed dialog's size in dialog units, and its resource number in the
// script.
constexpr int kDesignedWidth = 320;
constexpr int kDesignedHeight = 200;
constexpr int kDesignedDialogId = 1;

// The caption of the Save As dialog.
constexpr char kSaveAsTitle[] = "Save Dialog As";

// Registers the editor's window classes; false when one fails.
bool RegisterDialogEditor(HINSTANCE instance);

// The editor's main window over `library`, which must outlive it. When
// `endsProgram` is set, closing the window ends the message loop.
HWND CreateDialogEditor(HINSTANCE instance, DesignLibrary& library, bool endsProgram);
