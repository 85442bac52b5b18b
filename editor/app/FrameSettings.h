// The settings file: a private profile file with one section "Vornel" that
// keeps the frame's placement and the directory File Open used last, and
// may set the memory the undo histories share (UndoMemoryMB).
// Named without a directory, the file lies in the Windows directory.
#pragma once

#include <windows.h>

constexpr char kSettingsFile[] = "VORNEL.INI";
constexpr char kSettingsSection[] = "Vornel";

// Room for LastDir, terminating zero included.
constexpr int kLastDirSize = 120;

// UndoMemoryMB when the file does not set it.
constexpr int kUndoMemoryUnset = -1;

struct FrameSettings {
  int X = 0;  // left edge of the frame, screen coordinates
  int Y = 0;  // top edge
  int W = 0;  // width
  int H = 0;  // height
  char LastDir[kLastDirSize] = "\\";
  // Megabytes the undo histories of all documents may hold (0: no undo),
  // or kUndoMemoryUnset for the default.
  int UndoMemoryMB = kUndoMemoryUnset;
};

// Reads the settings from `file`; missing keys (or a missing file) give 0
// for the four numbers, "\" for LastDir and kUndoMemoryUnset for
// UndoMemoryMB.
FrameSettings ReadFrameSettings(const char* file);

// The frame's rectangle at start: the saved placement, or, when the
// settings hold none (a width or height of 0, or missing), three quarters
// of `workArea` each way, centred in it, so that a first start shows a
// frame the user can work in.
RECT OpeningPlacement(const FrameSettings& settings, const RECT& workArea);

// Writes the frame's window rectangle and `lastDir` to `file`. A trailing
// backslash of lastDir (a directory as File Open splits it off a path) is
// written as a blank, which the profile functions drop when they read the
// value back. Every key is written even when one fails; the result is that
// of the first write, which tells whether the file can be written at all.
bool WriteFrameSettings(const char* file, const RECT& window, const char* lastDir);
