// Files the dialog editor's tests read whole: saved scripts, compiled
// resources and the headers a script includes.
#pragma once

#include <fstream>
#include <optional>
#include <sstream>
#include <string>

#include "ScriptReader.h"

// The bytes of the file at `path`, or nothing when it cannot be opened.
inline std::optional<std::string> FileBytes(const std::string& path)
{
  std::ifstream in(path, std::ios::binary);
  if (!in)
    return std::nullopt;
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// The same, empty when the file cannot be opened.
inline std::string FileText(const std::string& path)
{
  return FileBytes(path).value_or(std::string());
}

// An include reader that finds a script's quoted headers in `folder`.
inline IncludeReader HeadersIn(const std::string& folder)
{
  return [folder](const std::string& name) { return FileBytes(folder + "/" + name); };
}
