// The resource script of a designed dialog: the id names' definitions, the
// dialog with its font, and one CONTROL statement per control whose style is
// the library's flag text and the names of the window style bits. Written
// through the script writer, as a new script with one dialog.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "ScriptWriter.h"

struct ScriptControl {
  std::string caption;
  std::string idName;  // the id as the script names it
  std::string className;
  std::string flagText;     // the control's own bits as the library names them
  uint32_t style;           // the whole style; its high 16 bits are written by name
  int x, y, width, height;  // dialog units
};

struct ScriptDialog {
  int id;
  std::string caption;
  int width, height;  // dialog units
  std::vector<std::pair<std::string, uint16_t>> definitions;
  std::vector<ScriptControl> controls;
};

// The header that defines the library's style names for scripts.
constexpr char kStyleHeader[] = "ZeltccStyles.h";
// The designed dialog's font.
constexpr char kDialogFontName[] = "MS Sans Serif";
constexpr int kDialogFontPoints = 8;

// The window style bits of `style` as a script writes them, always with
// WS_CHILD, and "NOT WS_VISIBLE" for a hidden control.
std::string WindowStyleText(uint32_t style);

std::string DialogScript(const ScriptDialog& dialog);
