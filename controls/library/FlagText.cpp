/*
 * Flag tables split each class's own style bits into parts. FlagText turns a style into the part
 * names joined by kFlagSeparator, and WriteFlagText fits that text into a caller's buffer by
 * dropping whole names from the end.
 */
#include "FlagText.h"

#include <cstring>

#include "ZeltccStyles.h"

// A style bit with its name, both from the style header for scripts, so the
// flag texts name exactly what scripts can use.
#define NAMED(bit) \
  StyleName        \
  {                \
    bit, #bit      \
  }

// The names a choice falls back to stand for no bit at all.
static_assert(WBS_PUSHBUTTON == 0 && NES_NORMAL == 0 && NES_LEFT == 0 && DES_NORMAL == 0 &&
              TES_NORMAL == 0);

// The first part is a choice with a fallback name. The second names every set bit and has no
// fallback.
const FlagTable kButtonFlags = {
    {{NAMED(WBS_DEFPUSHBUTTON), NAMED(WBS_ICONBUTTON)}, "WBS_PUSHBUTTON"},
    {{NAMED(WBS_STATEBUTTON), NAMED(WBS_REPEATBUTTON)}, nullptr},
};

const FlagTable kNumEditFlags = {
    {{NAMED(NES_FORMATTED), NAMED(NES_COUNTERDISPLAY), NAMED(NES_LEDDISPLAY)}, "NES_NORMAL"},
    {{NAMED(NES_CENTER), NAMED(NES_RIGHT)}, "NES_LEFT"},
    {{NAMED(NES_ARROWCONTROLS), NAMED(NES_AUTOHSCROLL), NAMED(NES_NOHIDESEL), NAMED(NES_READONLY),
      NAMED(NES_BORDER)},
     nullptr},
};

const FlagTable kDateEditFlags = {
    {{NAMED(DES_COUNTERDISPLAY), NAMED(DES_LEDDISPLAY)}, "DES_NORMAL"},
    {{NAMED(DES_CALENDARCONTROL), NAMED(DES_AUTOHSCROLL), NAMED(DES_NOHIDESEL), NAMED(DES_READONLY),
      NAMED(DES_BORDER)},
     nullptr},
};

const FlagTable kTimeEditFlags = {
    {{NAMED(TES_COUNTERDISPLAY), NAMED(TES_LEDDISPLAY)}, "TES_NORMAL"},
    {{NAMED(TES_AUTOHSCROLL), NAMED(TES_NOHIDESEL), NAMED(TES_READONLY), NAMED(TES_BORDER)},
     nullptr},
};

const FlagTable kHierListFlags = {
    {{NAMED(HLBS_NOTIFY), NAMED(HLBS_SORT), NAMED(HLBS_NOREDRAW), NAMED(HLBS_MULTIPLESEL),
      NAMED(HLBS_OWNERDRAWFIXED), NAMED(HLBS_OWNERDRAWVARIABLE), NAMED(HLBS_HASSTRINGS),
      NAMED(HLBS_USETABSTOPS), NAMED(HLBS_NOINTEGRALHEIGHT), NAMED(HLBS_MULTICOLUMN),
      NAMED(HLBS_WANTKEYBOARDINPUT), NAMED(HLBS_EXTENDEDSEL), NAMED(HLBS_DISABLENOSCROLL),
      NAMED(HLBS_FOLDERBITMAPS)},
     nullptr},
};

// With no parts, FlagText returns empty text for the dial, the X-Y button and the percent bar.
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
      // A part with a fallback is a choice, so only its first set bit in list order is named. A
      // button with both WBS_DEFPUSHBUTTON and WBS_ICONBUTTON set gets only WBS_DEFPUSHBUTTON.
      if ((style & entry.bit) == 0 || (named && part.none))
        continue;
      add(entry.name);
      named = true;
    }
    // When no bit of a choice is set, the fallback is named. A button style of 0 gives
    // "WBS_PUSHBUTTON".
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
  // Each pass cuts at the last separator before the current end, dropping the last name, until the
  // text plus its terminator fits. With no separator left, length becomes 0 and the result is
  // empty.
  while (length >= size) {
    const std::size_t cut = text.rfind(kFlagSeparator, length - 1);
    length = cut == std::string::npos ? 0 : cut;
  }
  std::memcpy(buffer, text.data(), length);
  // There is always room for the terminator, because size is above 0 and length is below size.
  buffer[length] = '\0';
}
