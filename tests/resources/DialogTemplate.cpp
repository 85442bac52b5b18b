// Layout of a DIALOG template (all fields little-endian WORDs and DWORDs):
//
//   DWORD style, DWORD extended style, WORD item count,
//   short x, y, cx, cy,
//   menu, class: 0x0000 (none), 0xFFFF + WORD ordinal, or a wide string;
//   caption: wide string;
//   with DS_SETFONT: WORD point size, wide string face name;
//   then per item, each starting on a DWORD boundary:
//     DWORD style, DWORD extended style, short x, y, cx, cy, WORD id,
//     class: 0xFFFF + WORD atom of a predefined class, or a wide string;
//     text: 0xFFFF + WORD ordinal, or a wide string;
//     WORD size of creation data, then that many bytes.
#include "DialogTemplate.h"

#include <cstring>

namespace vornel::test {

namespace {

class TemplateReader {
 public:
  TemplateReader(const BYTE* data, size_t size) : data_(data), size_(size) {}

  bool Ok() const { return ok_; }

  WORD Word()
  {
    WORD value = 0;
    Read(&value, sizeof value);
    return value;
  }

  DWORD Dword()
  {
    DWORD value = 0;
    Read(&value, sizeof value);
    return value;
  }

  DialogBox Box()
  {
    const auto x = static_cast<short>(Word());
    const auto y = static_cast<short>(Word());
    const auto cx = static_cast<short>(Word());
    const auto cy = static_cast<short>(Word());
    return {x, y, cx, cy};
  }

  // A zero-terminated wide string of ASCII characters.
  std::string String()
  {
    std::string text;
    for (WORD c = Word(); ok_ && c != 0; c = Word())
      text += static_cast<char>(c);
    return text;
  }

  // A name or a number (0xFFFF and the number); the number comes back as
  // "#n" unless `atoms` names it.
  std::string NameOrNumber(bool atoms)
  {
    if (Peek() != 0xFFFF)
      return String();
    Word();
    const WORD number = Word();
    static const char* const kPredefined[] = {"Button", "Edit", "Static",
                                               "ListBox", "ScrollBar", "ComboBox"};
    if (atoms && number >= 0x80 && number <= 0x85)
      return kPredefined[number - 0x80];
    return "#" + std::to_string(number);
  }

  void Skip(size_t bytes) { Read(nullptr, bytes); }

  void AlignToDword() { Skip((4 - offset_ % 4) % 4); }

 private:
  WORD Peek()
  {
    WORD value = 0;
    if (offset_ + sizeof value <= size_)
      std::memcpy(&value, data_ + offset_, sizeof value);
    return value;
  }

  void Read(void* to, size_t bytes)
  {
    if (!ok_ || offset_ + bytes > size_) {
      ok_ = false;
      return;
    }
    if (to)
      std::memcpy(to, data_ + offset_, bytes);
    offset_ += bytes;
  }

  const BYTE* data_;
  size_t size_;
  size_t offset_ = 0;
  bool ok_ = true;
};

}  // namespace

std::optional<DialogTemplate> ReadDialogTemplate(HMODULE module, int id)
{
  HRSRC found = FindResourceA(module, MAKEINTRESOURCEA(id), MAKEINTRESOURCEA(5));  // RT_DIALOG
  if (!found)
    return std::nullopt;
  const auto* data = static_cast<const BYTE*>(LockResource(LoadResource(module, found)));
  TemplateReader reader(data, SizeofResource(module, found));
  DialogTemplate dialog;
  dialog.style = reader.Dword();
  if (HIWORD(dialog.style) == 0xFFFF)  // the signature of an extended template
    return std::nullopt;
  reader.Dword();
  const WORD count = reader.Word();
  dialog.box = reader.Box();
  reader.NameOrNumber(false);  // menu
  dialog.className = reader.NameOrNumber(false);
  dialog.caption = reader.String();
  if (dialog.style & DS_SETFONT) {
    dialog.fontSize = reader.Word();
    dialog.fontName = reader.String();
  }
  for (WORD i = 0; i < count && reader.Ok(); ++i) {
    reader.AlignToDword();
    DialogItem item;
    item.style = reader.Dword();
    reader.Dword();
    item.box = reader.Box();
    item.id = static_cast<short>(reader.Word());
    item.className = reader.NameOrNumber(true);
    item.text = reader.NameOrNumber(false);
    reader.Skip(reader.Word());
    dialog.items.push_back(item);
  }
  if (!reader.Ok())
    return std::nullopt;
  return dialog;
}

}  // namespace vornel::test
