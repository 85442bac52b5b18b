#include "FlagText.h"

#include <cstring>

const FlagTable kButtonFlags = {
    {{{0x0001, "WBS_DEFPUSHBUTTON"}, {0x0800, "WBS_ICONBUTTON"}}, "WBS_PUSHBUTTON"},
    {{{0x0400, "WBS_STATEBUTTON"}, {0x0200, "WBS_REPEATBUTTON"}}, nullptr},
};

const FlagTable kNumEditFlags = {
    {{{0x0008, "NES_FORMATTED"}, {0x0020, "NES_COUNTERDISPLAY"}, {0x0010, "NES_LEDDISPLAY"}},
     "NES_NORMAL"},
    {{{0x0001, "NES_CENTER"}, {0x0002, "NES_RIGHT"}}, "NES_LEFT"},
    {{{0x0004, "NES_ARROWCONTROLS"},
      {0x0080, "NES_AUTOHSCROLL"},
      {0x0100, "NES_NOHIDESEL"},
      {0x0800, "NES_READONLY"},
      {0x0040, "NES_BORDER"}},
     nullptr},
};

const FlagTable kDateEditFlags = {
    {{{0x0020, "DES_COUNTERDISPLAY"}, {0x0010, "DES_LEDDISPLAY"}}, "DES_NORMAL"},
    {{{0x0004, "DES_CALENDARCONTROL"},
      {0x0080, "DES_AUTOHSCROLL"},
      {0x0100, "DES_NOHIDESEL"},
      {0x0800, "DES_READONLY"},
      {0x0040, "DES_BORDER"}},
     nullptr},
};

const FlagTable kTimeEditFlags = {
    {{{0x0020, "TES_COUNTERDISPLAY"}, {0x0010, "TES_LEDDISPLAY"}}, "TES_NORMAL"},
    {{{0x0080, "TES_AUTOHSCROLL"},
      {0x0100, "TES_NOHIDESEL"},
      {0x0800, "TES_READONLY"},
      {0x0040, "TES_BORDER"}},
     nullptr},
};

const FlagTable kHierListFlags = {
    {{{0x0001, "HLBS_NOTIFY"},
      {0x0002, "HLBS_SORT"},
      {0x0004, "HLBS_NOREDRAW"},
      {0x0008, "HLBS_MULTIPLESEL"},
      {0x0010, "HLBS_OWNERDRAWFIXED"},
      {0x0020, "HLBS_OWNERDRAWVARIABLE"},
      {0x0040, "HLBS_HASSTRINGS"},
      {0x0080, "HLBS_USETABSTOPS"},
      {0x0100, "HLBS_NOINTEGRALHEIGHT"},
      {0x0200, "HLBS_MULTICOLUMN"},
      {0x0400, "HLBS_WANTKEYBOARDINPUT"},
      {0x0800, "HLBS_EXTENDEDSEL"},
      {0x1000, "HLBS_DISABLENOSCROLL"},
      {0x2000, "HLBS_FOLDERBITMAPS"}},
     nullptr},
};

const FlagTable kNoFlags = {};

std::string FlagText(const FlagTable& table, uint16_t style)
{
  std::string text;
  auto add = [&text](const char* name) {
    if (!text.empty())
      text += kFlagSeparator;
    text += name;
  };
  for (const FlagPart& part : table) {
    bool named = false;
    for (const StyleName& entry : part.names) {
      if ((style & entry.bit) == 0 || (named && part.none))
        continue;
      add(entry.name);
      named = true;
    }
    if (!named && part.none)
      add(part.none);
  }
  return text;
}

void WriteFlagText(const std::string& text, char* buffer, std::size_t size)
{
  if (size == 0)
    return;
  std::size_t length = text.size();
  while (length >= size) {
    const std::size_t cut = text.rfind(kFlagSeparator, length - 1);
    length = cut == std::string::npos ? 0 : cut;
  }
  std::memcpy(buffer, text.data(), length);
  buffer[length] = '\0';
}
