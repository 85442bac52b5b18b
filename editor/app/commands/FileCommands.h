// The File menu: New, Open, Save, Save As and Exit, and opening a file by
// its path (File Open and files dropped on the frame). Each file opens in a
// wave window of its own; the document reads and writes WAV or VOC by the
// extension of its name.
#pragma once

class TMainFrame;

// The New File dialog, then a new untitled window of the chosen format.
void FileNew(TMainFrame& frame);
// The Open dialog in the last directory used, then the chosen file.
void FileOpen(TMainFrame& frame);
// Saves the active file under its name (an untitled one asks for a name).
void FileSave(TMainFrame& frame);
// The Save As dialog in the active file's directory, then saves under the
// chosen name.
void FileSaveAs(TMainFrame& frame);
// Closes the frame, asking every window first.
void Exit(TMainFrame& frame);

// Opens `path` in a new window while the frame's drawing is held.
void OpenFile(TMainFrame& frame, const char* path);
// A new untitled window in the format last chosen in the New File dialog.
void OpenNewFile(TMainFrame& frame);
