// The dialog editor's own dialogs, each modal over `owner`. Each returns
// true only when the user changed something and pressed OK.
#pragma once

#include <windows.h>

#include "DialogModel.h"

// Id, text and style of control `control` of dialog `dialog` (a standard
// control or a CONTROL statement of a class the library does not style).
bool EditControlProperties(HWND owner, ResourceScript& script, int dialog, int control);

// Caption, font, size and window style of dialog `dialog`.
bool EditDialogProperties(HWND owner, ResourceScript& script, int dialog);

// The dialog of the script to design, `current` chosen first; -1 when
// cancelled.
int ChooseDialog(HWND owner, const ResourceScript& script, int current);

// The grid's size in dialog units, each 1..100.
bool AskGridSize(HWND owner, int& width, int& height);
