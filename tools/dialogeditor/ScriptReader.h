// Reads the dialogs of a resource script into the editor's model: every
// DIALOG and DIALOGEX resource with its statements and controls, the names
// the script and its headers #define, and the text around the dialogs kept
// byte for byte. Values are those the resource compiler makes of the script.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "DialogModel.h"

// The text of a header the script includes with quotes (#include "x.h"),
// or nothing when it cannot be read. Headers in angle brackets are the
// platform's; their names are known without reading them.
using IncludeReader = std::function<std::optional<std::string>(const std::string& name)>;

// A script, or the 1-based line of the first thing that could not be read
// and a message naming it.
struct ScriptReading {
  std::optional<ResourceScript> script;
  int errorLine = 0;
  std::string error;
};

ScriptReading ReadResourceScript(const std::string& text, const IncludeReader& included = {});
