// The standard controls the dialog editor's toolbox offers beside the
// library's classes: the statement each is written with, its toolbox text
// and picture, and what a new one is like.
#pragma once

#include <string>
#include <vector>

#include "Design.h"
#include "DialogModel.h"

struct StandardTool {
  ControlKind kind;
  const char* description;  // the toolbox's text
  const char* picture;      // the toolbox picture's resource name
  int width, height;        // a new control's size, dialog units
  const char* text;         // a new control's text, or null when it has none
  bool quotedText;          // false: the text names a resource (an icon's)
  bool staticId;            // a new one gets the id of controls nobody addresses
};

const std::vector<StandardTool>& StandardTools();

// The id controls get that a program never addresses: IDC_STATIC when the
// script defines it, else -1.
IdText StaticId(const ResourceScript& script);

// A new control of `tool` in `place` (its default size where `place` has
// none), with the statement's usual style and a number no other name or
// control of `dialog` uses.
DialogControl NewStandardControl(const StandardTool& tool, const ResourceScript& script,
                                 const DialogResource& dialog, UnitRect place);
