// The kit's modal dialog call: DialogBoxParam, except that a template that
// names no window class is run as a "BorDlg", so every dialog run through
// the kit has its look.
//
// A dialog template starts with a fixed header, then the menu field and the
// class field (each 0x0000 for none, 0xFFFF and an ordinal, or a
// zero-terminated UTF-16 name), then the caption, the font and the items:
//
//   DLGTEMPLATE            DLGTEMPLATEEX
//   style        4 bytes   version 1 (2), signature 0xFFFF (2), help id (4)
//   ex-style     4         ex-style (4), style (4)
//   item count   2         item count (2)
//   x, y, cx, cy 8         x, y, cx, cy (8)
//   = 18 bytes             = 26 bytes
//
// Items start on 4-byte boundaries counted from the template's start.
// Putting "BorDlg" (7 UTF-16 units with its zero) in place of the empty
// class field (one unit) lengthens the template by 12 bytes, a multiple of
// 4, so everything after it keeps its alignment and is copied unchanged.
#include <windows.h>

#include <cstring>
#include <vector>

#include "Bwcc.h"

namespace {

constexpr size_t kHeaderSize = 18;
constexpr size_t kExHeaderSize = 26;
constexpr WORD kExSignature = 0xFFFF;
constexpr WORD kOrdinalMark = 0xFFFF;
constexpr wchar_t kClassName[] = L"BorDlg";

static_assert((sizeof kClassName - sizeof(WORD)) % 4 == 0,
              "the class name must keep the items 4-byte aligned");

WORD WordAt(const std::vector<BYTE>& bytes, size_t offset)
{
  WORD value;
  std::memcpy(&value, bytes.data() + offset, sizeof value);
  return value;
}

// The offset just past a menu or class field, or 0 when it runs past the end.
size_t SkipNameField(const std::vector<BYTE>& bytes, size_t offset)
{
  if (offset + sizeof(WORD) > bytes.size())
    return 0;
  if (WordAt(bytes, offset) == kOrdinalMark)
    return offset + 2 * sizeof(WORD) <= bytes.size() ? offset + 2 * sizeof(WORD) : 0;
  for (; offset + sizeof(WORD) <= bytes.size(); offset += sizeof(WORD)) {
    if (WordAt(bytes, offset) == 0)
      return offset + sizeof(WORD);
  }
  return 0;
}

// The template with "BorDlg" as its class when it names none; any other
// template (or one too short to read) as it is.
std::vector<BYTE> WithKitClass(std::vector<BYTE> bytes)
{
  const bool extended = bytes.size() >= 4 && WordAt(bytes, 0) == 1 && WordAt(bytes, 2) == kExSignature;
  const size_t classField = SkipNameField(bytes, extended ? kExHeaderSize : kHeaderSize);
  if (classField == 0 || classField + sizeof(WORD) > bytes.size() || WordAt(bytes, classField) != 0)
    return bytes;
  const auto* name = reinterpret_cast<const BYTE*>(kClassName);
  bytes.erase(bytes.begin() + classField, bytes.begin() + classField + sizeof(WORD));
  bytes.insert(bytes.begin() + classField, name, name + sizeof kClassName);
  return bytes;
}

}  // namespace

extern "C" INT_PTR WINAPI BwccDialogBoxParam(HINSTANCE module, LPCSTR dialogName, HWND owner,
                                             DLGPROC dialogProc, LPARAM initParam)
{
  HRSRC found = FindResource(module, dialogName, RT_DIALOG);
  HGLOBAL loaded = found ? LoadResource(module, found) : nullptr;
  const auto* data = loaded ? static_cast<const BYTE*>(LockResource(loaded)) : nullptr;
  if (!data)
    return -1;
  const std::vector<BYTE> dialog = WithKitClass({data, data + SizeofResource(module, found)});
  return DialogBoxIndirectParam(module, reinterpret_cast<const DLGTEMPLATE*>(dialog.data()), owner,
                                dialogProc, initParam);
}
