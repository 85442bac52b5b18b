// Library-wide values and the helpers that find the dialog editor and the
// calling program.
#pragma once

#include <windows.h>

#include "ZeltccDesign.h"  // LoadResourceFn

// The library's module: its bitmaps, cursors and dialogs are loaded from it.
extern HINSTANCE LibInstance;

// Set by the dialog editor when it lists the library's classes; null until then.
extern LoadResourceFn EditorLoadRes;

// Whether the window's top-level ancestor is the dialog editor's main window
// (class "rwswnd", any case).
bool IsInDialogEditor(HWND window);

// The module of the program that runs the calling code, whose own resources a
// control may use.
HINSTANCE CallerInstance();

// Entries of the colour table that a bitmap of the given depth has without an
// explicit count: 2, 8, 16 or 256; 0 for other depths (so for 24).
int DibColorCount(int bitsPerPixel);

// The bitmap `name` of the project open in the dialog editor, made into a
// bitmap for the screen; 0 when there is no editor callback, no such bitmap,
// the data is not a bitmap with a 40-byte header or is cut short, or no screen
// device context is available.
HBITMAP LoadEditorBitmap(LPCSTR name);
