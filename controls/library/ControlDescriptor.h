// What the library needs to know of one control to register its window class.
// Each control declares one descriptor in its own folder; ControlList.h names
// them all.
#pragma once

#include <windows.h>

// The class cursor: the arrow, or none (the control sets the cursor itself).
enum class ClassCursor { None, Arrow };

// The class background: none (the control paints all of itself), or the
// light grey stock brush.
enum class ClassBackground { None, LightGrey };

struct ControlDescriptor {
  const char* className;       // global window class name
  WNDPROC procedure;           // the class's window procedure (an export)
  int windowBytes;             // window extra bytes
  ClassCursor cursor;          // class cursor
  ClassBackground background;  // class background brush
  int exitPosition;            // place among the eleven classes in the exit routine's order
};
