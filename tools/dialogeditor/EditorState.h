// What the dialog editor's windows share: the library and its classes, the
// id names, the placed controls and the class chosen for placing.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

#include "DesignLibrary.h"
#include "IdNames.h"

struct PlacedControl {
  int classIndex;           // into the library's classes
  int x, y, width, height;  // dialog units
  WORD id;
  DWORD style;
  std::string caption;
  HWND window;  // the live control on the surface
};

struct EditorState {
  EditorState(DesignLibrary& library, bool endsProgram) : library(library), endsProgram(endsProgram)
  {
  }

  DesignLibrary& library;
  bool endsProgram;
  IdNames ids;
  std::vector<PlacedControl> controls;
  int chosenClass = -1;  // the class the next click places, or -1
  HWND main = nullptr;
  HWND toolbox = nullptr;
  HWND surface = nullptr;
  HFONT font = nullptr;      // the designed dialog's font
  int baseX = 0, baseY = 0;  // its dialog base units in pixels
  int dragged = -1;          // the control being moved, or -1
  POINT dragOffset{};        // where in it the mouse took it, pixels
};

// The state of the editor that owns `window` (the main window or a child).
EditorState* StateOf(HWND window);

// Dialog units to surface pixels and back.
RECT ToPixels(const EditorState& state, int x, int y, int width, int height);
POINT ToDialogUnits(const EditorState& state, POINT pixels);

// Toolbox and surface windows.
bool RegisterToolbox(HINSTANCE instance);
HWND CreateToolbox(HWND main, int width);
bool RegisterSurface(HINSTANCE instance);
HWND CreateSurface(HWND main, int x, int y);

// The live window of a placed control, made again after its style changed.
void MakeControlWindow(EditorState& state, PlacedControl& control);
// Places a control of the chosen class with its top left at `point` (surface
// pixels).
void PlaceControl(EditorState& state, POINT point);
// Runs the library's style dialog for a placed control.
void EditControlStyle(EditorState& state, PlacedControl& control);
// Removes every placed control and the names given.
void ClearDesign(EditorState& state);
// The script of the designed dialog.
std::string DesignScript(const EditorState& state);
