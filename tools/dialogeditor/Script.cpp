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
  uint32_t rest = style & 0xFFFF0000 & ~kChild;
  for (const WindowStyleName& entry : kWindowStyles) {
    if (rest & entry.bit) {
      text += " | ";
      text += entry.name;
      rest &= ~entry.bit;
    }
  }
  if (rest) {
    char hex[16];
    std::snprintf(hex, sizeof hex, " | 0x%08X", static_cast<unsigned>(rest));
    text += hex;
  }
  if (!(style & kVisible))
    text += " | NOT WS_VISIBLE";
  return text;
}

std::string DialogScript(const ScriptDialog& dialog)
{
  std::string script =
      "// A dialog designed with the ZELTCC dialog editor.\n"
      "#include <windows.h>\n"
      "#include \"" +
      std::string(kStyleHeader) + "\"\n\n";
  for (const auto& [name, id] : dialog.definitions)
    script += "#define " + name + " " + std::to_string(id) + "\n";
  if (!dialog.definitions.empty())
    script += "\n";
  script += std::to_string(dialog.id) + " DIALOG 0, 0, " + std::to_string(dialog.width) + ", " +
            std::to_string(dialog.height) + "\n";
  script += "STYLE DS_MODALFRAME | WS_POPUP | WS_CAPTION | WS_SYSMENU\n";
  script += "CAPTION " + QuotedText(dialog.caption) + "\n";
  script += "FONT " + std::to_string(kDialogFontPoints) + ", " + QuotedText(kDialogFontName) +
            "\nBEGIN\n";
  for (const ScriptControl& c : dialog.controls) {
    std::string style = WindowStyleText(c.style);
    if (!c.flagText.empty())
      style = c.flagText + " | " + style;
    script += "  CONTROL " + QuotedText(c.caption) + ", " + c.idName + ", " +
              QuotedText(c.className) + ", " + style + ", " + std::to_string(c.x) + ", " +
              std::to_string(c.y) + ", " + std::to_string(c.width) + ", " +
              std::to_string(c.height) + "\n";
  }
  script += "END\n";
  return script;
}
