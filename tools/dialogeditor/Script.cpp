/*
 * Turns a designed dialog into resource-script text by filling a fresh model script and handing it
 * to the script writer. Each control's style text is its library flag text followed by
 * WindowStyleText's names for its window bits, and the full numeric style is stored as both value
 * and text value.
 */
#include "Script.h"

#include <cstdio>

namespace {

struct WindowStyleName {
  uint32_t bit;
  const char* name;
};

// The window style bits a control may carry, in the order they are written.
const WindowStyleName kWindowStyles[] = {
    {0x10000000, "WS_VISIBLE"}, {0x08000000, "WS_DISABLED"}, {0x00800000, "WS_BORDER"},
    {0x00200000, "WS_VSCROLL"}, {0x00100000, "WS_HSCROLL"},  {0x00020000, "WS_GROUP"},
    {0x00010000, "WS_TABSTOP"},
};
constexpr uint32_t kChild = 0x40000000;
constexpr uint32_t kVisible = 0x10000000;

}  // namespace

std::string WindowStyleText(uint32_t style)
{
  std::string text = "WS_CHILD";
  // Only the high word is named here, because the low 16 bits come from the flag text. WS_CHILD is
  // always written, so it is removed from the rest.
  uint32_t rest = style & 0xFFFF0000 & ~kChild;
  for (const WindowStyleName& entry : kWindowStyles) {
    if (rest & entry.bit) {
      text += " | ";
      text += entry.name;
      rest &= ~entry.bit;
    }
  }
  // High bits without a table name are written as one hex term; a style of 0x50400000 gives
  // "WS_CHILD | WS_VISIBLE | 0x00400000".
  if (rest) {
    char hex[16];
    std::snprintf(hex, sizeof hex, " | 0x%08X", static_cast<unsigned>(rest));
    text += hex;
  }
  // A hidden control gets an explicit NOT term for the visible bit.
  if (!(style & kVisible))
    text += " | NOT WS_VISIBLE";
  return text;
}

std::string DialogScript(const ScriptDialog& dialog)
{
  ResourceScript script = NewResourceScript();
  // The fresh script's first dialog is the one filled and written.
  DialogResource& written = script.dialogs.front();
  written.name = {std::to_string(dialog.id), static_cast<uint16_t>(dialog.id)};
  written.caption = dialog.caption;
  written.width = dialog.width;
  written.height = dialog.height;
  // Every definition is marked with true in its third field.
  for (const auto& [name, id] : dialog.definitions) script.definitions.push_back({name, id, true});
  for (const ScriptControl& c : dialog.controls) {
    DialogControl control;
    control.text = c.caption;
    control.id.text = c.idName;
    control.className = c.className;
    const std::string windowStyle = WindowStyleText(c.style);
    control.style.text = c.flagText.empty() ? windowStyle : c.flagText + " | " + windowStyle;
    // The style text and both numbers are set together so that they describe the same bits.
    control.style.value = control.style.textValue = c.style;
    control.x = c.x;
    control.y = c.y;
    control.width = c.width;
    control.height = c.height;
    written.controls.push_back(control);
  }
  return WriteResourceScript(script);
}
