// The flag functions: a control's own style bits as the text a dialog editor
// writes into a resource script.
#include "DesignClasses.h"
#include "Guard.h"
#include "ZeltccDesign.h"

namespace {

// Names only the low word of the style, because the flag tables list only the control's own bits.
// It returns 0 in every case, including a null buffer.
WORD WriteFlags(DesignIndex index, DWORD style, LPSTR text, WORD size)
{
  return Guarded([&] {
    // A null buffer writes nothing. A size of 0 reaches WriteFlagText, which also writes nothing.
    if (text)
      WriteFlagText(FlagText(kDesignClasses[index].flags, LOWORD(style)), text, size);
    return WORD{0};
  });
}

}  // namespace

extern "C" {

// The eight exports differ only in the DesignIndex they pass.
WORD WINAPI ZELTBTNFLAG(DWORD style, LPSTR text, WORD size)
{
  return WriteFlags(kDesignButton, style, text, size);
}

WORD WINAPI ZELTNUMEDITFLAG(DWORD style, LPSTR text, WORD size)
{
  return WriteFlags(kDesignNumEdit, style, text, size);
}

WORD WINAPI ZELTDATEEDITFLAG(DWORD style, LPSTR text, WORD size)
{
  return WriteFlags(kDesignDateEdit, style, text, size);
}

WORD WINAPI ZELTDIALFLAG(DWORD style, LPSTR text, WORD size)
{
  return WriteFlags(kDesignDial, style, text, size);
}

WORD WINAPI ZELTUDLRFLAG(DWORD style, LPSTR text, WORD size)
{
  return WriteFlags(kDesignXYButton, style, text, size);
}

WORD WINAPI ZELTPCTFLAG(DWORD style, LPSTR text, WORD size)
{
  return WriteFlags(kDesignPercentBar, style, text, size);
}

WORD WINAPI ZELTTIMEEDITFLAG(DWORD style, LPSTR text, WORD size)
{
  return WriteFlags(kDesignTimeEdit, style, text, size);
}

WORD WINAPI ZELTHIERFLAG(DWORD style, LPSTR text, WORD size)
{
  return WriteFlags(kDesignHierList, style, text, size);
}
}
