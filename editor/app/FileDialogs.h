// The Windows file dialogs of the File commands and the path handling around
// them: the file type list from the string table, the directory a dialog
// starts in, and the upper-case form of a chosen path, which the document
// needs to recognise ".WAV" and ".VOC".
#pragma once

#include <windows.h>
#include <commdlg.h>

#include <string>

// Room for a chosen path and for a file title, terminating zero included.
constexpr int kFileNameSize = 256;

// The file type list (string 501) in the dialogs' form: description and
// pattern pairs, each ending in a zero byte, the list in two. False when the
// string cannot be loaded.
bool LoadFileFilter(HINSTANCE module, char (&filter)[kFileNameSize]);

// Drive and directory of a path, up to and including its last backslash
// ("C:\SOUND\" of "C:\SOUND\A.WAV"; "C:" of "C:A.WAV"; "" of "A.WAV").
std::string DriveAndDirectory(const std::string& path);

// The path with every character converted to upper case.
std::string UpperCasePath(const std::string& path);

// What a file dialog is set up with; every other field of its record stays
// zero.
struct FileDialogSetup {
  HWND Owner;
  const char* Filter;      // as LoadFileFilter makes it
  DWORD FilterIndex;       // 1 = the first pattern; 0 leaves the choice to the dialog
  const char* InitialDir;  // "" for the current directory
  DWORD Flags;             // OFN_ flags
};

// Runs the common Open or Save As dialog. False when the user cancels;
// otherwise `path` is the chosen path in upper case.
bool ChooseOpenPath(const FileDialogSetup& setup, std::string& path);
bool ChooseSavePath(const FileDialogSetup& setup, std::string& path);
