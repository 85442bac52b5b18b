// The resource compiler run on a script in a folder of its own, and the
// dialogs of the .res file it makes, read back field by field.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

struct CompiledControl {
  uint32_t helpId = 0, exStyle = 0, style = 0;
  int x = 0, y = 0, width = 0, height = 0;
  uint32_t id = 0;
  std::string className;  // "#128" for an ordinal
  std::string text;       // "#5" for an ordinal
};

struct CompiledDialog {
  std::string name;  // "#100" for a number
  bool extended = false;
  uint32_t helpId = 0, exStyle = 0, style = 0;
  int x = 0, y = 0, width = 0, height = 0;
  std::string menu, windowClass, caption;
  std::vector<CompiledControl> controls;
};

class ScriptCompiler {
 public:
  // A fresh folder with the headers and the small icon the samples use.
  ScriptCompiler();
  ~ScriptCompiler();
  ScriptCompiler(const ScriptCompiler&) = delete;
  ScriptCompiler& operator=(const ScriptCompiler&) = delete;

  // The .res file's bytes, or nothing with the compiler's messages.
  std::optional<std::vector<uint8_t>> Compile(const std::string& script,
                                              std::string& messages) const;

 private:
  std::string folder_;
};

// The RT_DIALOG resources of a .res file, in the file's order.
std::vector<CompiledDialog> CompiledDialogs(const std::vector<uint8_t>& res);
