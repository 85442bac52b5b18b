// Reading a dialog template (the DIALOG form of resource scripts) from a
// module's resources: the dialog's own fields and its controls in order.
#pragma once

#include <windows.h>

#include <optional>
#include <string>
#include <vector>

namespace vornel::test {

// A rectangle in dialog units.
struct DialogBox {
  int x, y, cx, cy;
};

inline bool operator==(const DialogBox& a, const DialogBox& b)
{
  return a.x == b.x && a.y == b.y && a.cx == b.cx && a.cy == b.cy;
}

struct DialogItem {
  std::string className;  // predefined classes by name: "Button", "Static", ...
  int id;                 // -1 for the id 0xFFFF of texts and decorations
  std::string text;
  DWORD style;
  DialogBox box;
};

struct DialogTemplate {
  DWORD style;
  DialogBox box;
  std::string className;
  std::string caption;
  int fontSize = 0;  // 0 and an empty name without DS_SETFONT
  std::string fontName;
  std::vector<DialogItem> items;
};

// The template of dialog `id`, or nothing when the module has none or it
// is not a DIALOG template.
std::optional<DialogTemplate> ReadDialogTemplate(HMODULE module, int id);

}  // namespace vornel::test
