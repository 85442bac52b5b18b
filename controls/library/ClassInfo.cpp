// The class list and the information records a dialog editor fills its
// toolbox from.
#include <algorithm>
#include <cstring>

#include "DesignClasses.h"
#include "Guard.h"
#include "Library.h"
#include "ZeltccDesign.h"

namespace {

// Copies `text` into a zero-filled fixed field, cut to its size; a text as
// long as the field or longer fills it without a terminating zero.
template <std::size_t N>
void CopyField(char (&field)[N], const char* text)
{
  // Copies at most N bytes; a shorter text gets its terminating zero from the zero-filled block.
  // With N of 32 and a 5-letter text, only those 5 bytes are written.
  std::memcpy(field, text, std::min(std::strlen(text), N));
}

// Builds one class's information record from its kDesignClasses row, run under Guarded; 0 when
// NewDesignBlock finds no memory. The record always declares exactly one control type.
HGLOBAL MakeControlInfo(DesignIndex index)
{
  const DesignClass& design = kDesignClasses[index];
  return Guarded([&design] {
    return NewDesignBlock<ControlInfo>([&design](ControlInfo& info) {
      info.version = kControlInfoVersion;
      info.typeCount = 1;
      CopyField(info.className, design.className);
      CopyField(info.caption, design.caption);
      ControlTypeEntry& type = info.types[0];
      // The dialog-unit size from the table shares each field with kDesignSizeFlag.
      type.width = kDesignSizeFlag | design.width;
      type.height = kDesignSizeFlag | design.height;
      type.style = design.defaultStyle;
      CopyField(type.description, design.description);
      // The bitmap and cursor are loaded from the library's own resources on every call.
      type.toolboxBitmap = LoadBitmap(LibInstance, MAKEINTRESOURCE(design.toolboxBitmap));
      type.dropCursor = LoadCursor(LibInstance, MAKEINTRESOURCE(kDropCursor));
    });
  });
}

// Each class's functions, in the order of the class list.
struct ClassFunctions {
  ControlInfoFn info;
  ControlStyleFn style;
  ControlFlagFn flag;
};

// Rows must follow the DesignIndex order, because LISTCLASSES pairs row i with kDesignClasses[i]
// and each info function names its own index.
constexpr ClassFunctions kClassFunctions[kDesignClassCount] = {
    {ZELTBTNINFO, ZELTBTNSTYLE, ZELTBTNFLAG},
    {ZELTNUMEDITINFO, ZELTNUMEDITSTYLE, ZELTNUMEDITFLAG},
    {ZELTDATEEDITINFO, ZELTDATEEDITSTYLE, ZELTDATEEDITFLAG},
    {ZELTDIALINFO, ZELTDIALSTYLE, ZELTDIALFLAG},
    {ZELTUDLRINFO, ZELTUDLRSTYLE, ZELTUDLRFLAG},
    {ZELTPCTINFO, ZELTPCTSTYLE, ZELTPCTFLAG},
    {ZELTTIMEEDITINFO, ZELTTIMEEDITSTYLE, ZELTTIMEEDITFLAG},
    {ZELTHIERINFO, ZELTHIERSTYLE, ZELTHIERFLAG},
};

}  // namespace

extern "C" {

// Returns a block that lists every class with its three functions and class name. The application
// name, the version and the edit callback are not used.
HGLOBAL WINAPI LISTCLASSES(LPCSTR /*applicationName*/, WORD /*version*/,
                           LoadResourceFn loadResource, EditResourceFn /*editResource*/)
{
  // Stored before the block is built, so the loader is kept even when there is no memory for the
  // list.
  EditorLoadRes = loadResource;
  return Guarded([] {
    return NewDesignBlock<ControlClassList>([](ControlClassList& list) {
      list.count = kDesignClassCount;
      for (int i = 0; i < kDesignClassCount; ++i) {
        ControlClassEntry& entry = list.entries[i];
        entry.info = kClassFunctions[i].info;
        entry.style = kClassFunctions[i].style;
        entry.flag = kClassFunctions[i].flag;
        CopyField(entry.className, kDesignClasses[i].className);
      }
    });
  });
}

HGLOBAL WINAPI ZELTBTNINFO()
{
  return MakeControlInfo(kDesignButton);
}
HGLOBAL WINAPI ZELTNUMEDITINFO()
{
  return MakeControlInfo(kDesignNumEdit);
}
HGLOBAL WINAPI ZELTDATEEDITINFO()
{
  return MakeControlInfo(kDesignDateEdit);
}
HGLOBAL WINAPI ZELTDIALINFO()
{
  return MakeControlInfo(kDesignDial);
}
HGLOBAL WINAPI ZELTUDLRINFO()
{
  return MakeControlInfo(kDesignXYButton);
}
HGLOBAL WINAPI ZELTPCTINFO()
{
  return MakeControlInfo(kDesignPercentBar);
}
HGLOBAL WINAPI ZELTTIMEEDITINFO()
{
  return MakeControlInfo(kDesignTimeEdit);
}
HGLOBAL WINAPI ZELTHIERINFO()
{
  return MakeControlInfo(kDesignHierList);
}
}
