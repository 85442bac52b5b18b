// The library's modal dialogs (the style dialogs of the dialog-editor
// interface, the date edit's "Select Date" dialog) run through the kit's
// modal dialog call, BWCC.DLL's ordinal 3, so they take the kit's look.
#pragma once

#include <windows.h>

// Runs the library's dialog `name` modally over `owner`, as DialogBoxParam
// does; returns what the dialog ended with, or -1 when it could not be shown.
INT_PTR RunKitDialog(LPCSTR name, HWND owner, DLGPROC procedure, LPARAM parameter);
