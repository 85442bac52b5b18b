#include "DesignLibrary.h"

#include <cstring>

namespace {

constexpr char kEditorName[] = "ZELT Dialog Editor";
constexpr WORD kEditorVersion = 0x0100;
// Room for the longest flag text the library writes, and more.
constexpr WORD kFlagTextBytes = 512;

// The editor's projects hold no bitmaps of their own: the library's controls
// use their built-in pictures.
HGLOBAL WINAPI LoadProjectResource(LPCSTR /*type*/, LPCSTR /*name*/)
{
  return nullptr;
}

// A fixed text field that may fill its bytes without a terminating zero.
template <std::size_t N>
std::string FieldText(const char (&field)[N])
{
  return std::string(field, strnlen(field, N));
}

// Bit 15 of a default size marks dialog units; the number is the rest.
int DefaultSize(WORD value)
{
  return value & ~kDesignSizeFlag;
}

}  // namespace

DesignLibrary::DesignLibrary(const char* path) : module_(LoadLibrary(path))
{
  if (!module_)
    return;
  // Through the generic function type, which any function address may take.
  const auto listClasses = reinterpret_cast<decltype(&LISTCLASSES)>(
      reinterpret_cast<void (*)()>(GetProcAddress(module_, "LISTCLASSES")));
  if (!listClasses)
    return;
  HGLOBAL listBlock = listClasses(kEditorName, kEditorVersion, LoadProjectResource, nullptr);
  if (!listBlock)
    return;
  const auto* list = static_cast<const ControlClassList*>(GlobalLock(listBlock));
  for (WORD i = 0; list && i < list->count; ++i) {
    const ControlClassEntry& entry = list->entries[i];
    HGLOBAL infoBlock = entry.info();
    if (!infoBlock)
      continue;
    if (const auto* info = static_cast<const ControlInfo*>(GlobalLock(infoBlock))) {
      const ControlTypeEntry& type = info->types[0];
      classes_.push_back({FieldText(entry.className), FieldText(info->caption),
                          FieldText(type.description), DefaultSize(type.width),
                          DefaultSize(type.height), type.style, type.toolboxBitmap, type.dropCursor,
                          entry.style, entry.flag});
      GlobalUnlock(infoBlock);
    }
    GlobalFree(infoBlock);
  }
  if (list)
    GlobalUnlock(listBlock);
  GlobalFree(listBlock);
}

DesignLibrary::~DesignLibrary()
{
  for (const ToolClass& toolClass : classes_) DeleteObject(toolClass.bitmap);
  if (module_)
    FreeLibrary(module_);
}

std::string DesignLibrary::FlagText(const ToolClass& toolClass, DWORD style) const
{
  char text[kFlagTextBytes] = "";
  toolClass.flagFn(style, text, sizeof text);
  return text;
}
