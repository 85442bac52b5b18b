// A custom-control library as the dialog editor uses it: loaded by name, its
// classes listed through LISTCLASSES and described by their information
// functions.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

#include "ZeltccDesign.h"

// One class of the toolbox.
struct ToolClass {
  std::string className;
  std::string caption;      // default caption
  std::string description;  // toolbox text
  int width, height;        // default size in dialog units
  DWORD style;              // default style
  HBITMAP bitmap;           // toolbox picture, owned by the library object
  HCURSOR dropCursor;       // cursor while placing, or null
  ControlStyleFn styleFn;
  ControlFlagFn flagFn;
};

class DesignLibrary {
 public:
  // Loads `path` and lists its classes; Loaded() tells whether that worked.
  explicit DesignLibrary(const char* path);
  ~DesignLibrary();
  DesignLibrary(const DesignLibrary&) = delete;
  DesignLibrary& operator=(const DesignLibrary&) = delete;

  bool Loaded() const { return !classes_.empty(); }
  const std::vector<ToolClass>& Classes() const { return classes_; }

  // The text of a control's own style bits, written by the class's flag
  // function.
  std::string FlagText(const ToolClass& toolClass, DWORD style) const;

 private:
  HMODULE module_ = nullptr;
  std::vector<ToolClass> classes_;
};
