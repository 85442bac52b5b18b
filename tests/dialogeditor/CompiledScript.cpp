/*
 * Runs the resource compiler on a script and reads the dialogs back out of the .res file it makes.
 * ScriptCompiler makes a temporary folder and writes into it the icon and the id header the
 * samples include. Compile writes each script into that folder and runs the compiler there.
 * CompiledDialogs walks the file's resource entries and passes each dialog entry's data to Dialog.
 * Dialog reads the data through Fields, a cursor of little-endian fields that never reads past the
 * end of its entry.
 */
#include "CompiledScript.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <unistd.h>

#include "FileText.h"
#include "ScriptSamples.h"

namespace {

// The ordinal resource type that CompiledDialogs matches against, written as "#5".
constexpr uint16_t kDialogType = 5;

// A 1 x 1 icon of 32 bits per pixel: the file header, one directory entry,
// and its bitmap (header, one pixel, one mask row).
const uint8_t kIcon[] = {
    0,  0, 1, 0, 1, 0,                                      // reserved, type 1, one image
    1,  1, 0, 0, 1, 0, 32, 0, 48, 0, 0,   0, 22, 0, 0,  0,  // 1 x 1, 32 bits, 48 bytes at 22
    40, 0, 0, 0, 1, 0, 0,  0, 2,  0, 0,   0, 1,  0, 32, 0,  // BITMAPINFOHEADER: 1 x (1 * 2)
    0,  0, 0, 0, 8, 0, 0,  0, 0,  0, 0,   0, 0,  0, 0,  0,
    0,  0, 0, 0, 0, 0, 0,  0, 0,  0, 255, 0,  // the pixel
    0,  0, 0, 0,                              // the mask row
};

void WriteFile(const std::string& path, const void* data, size_t size)
{
  std::ofstream out(path, std::ios::binary);
  out.write(static_cast<const char*>(data), static_cast<std::streamsize>(size));
}

// Reads the little-endian fields of one resource's data.
class Fields {
 public:
  Fields(const std::vector<uint8_t>& bytes, size_t at, size_t end)
      : bytes_(bytes), at_(at), end_(end)
  {
  }

  // Reads size bytes little-endian; for example, bytes 0x34 0x12 give 0x1234. Once the cursor
  // reaches end_, any bytes still to come count as zero, so a cut-off field is padded with zeros.
  uint32_t Get(int size)
  {
    uint32_t value = 0;
    for (int i = 0; i < size && at_ < end_; ++i) value |= uint32_t{bytes_[at_++]} << (8 * i);
    return value;
  }
  // Sign-extends the 16-bit field; for example, 0xFFFF becomes -1.
  int Signed16() { return static_cast<int16_t>(Get(2)); }

  // A string of UTF-16 units (kept as their low bytes) or an ordinal.
  std::string NameOrOrdinal()
  {
    // A 0xFFFF unit marks an ordinal: the next unit is the number, so FF FF 05 00 gives "#5".
    // Otherwise UTF-16 units are read up to a zero unit or the end of the data.
    if (at_ + 1 < end_ && bytes_[at_] == 0xFF && bytes_[at_ + 1] == 0xFF) {
      Get(2);
      return "#" + std::to_string(Get(2));
    }
    std::string text;
    while (at_ < end_) {
      const uint32_t unit = Get(2);
      if (unit == 0)
        break;
      text += static_cast<char>(unit & 0xFF);
    }
    return text;
  }

  // Rounds the absolute offset in the whole file up to a multiple of 4; for example, 13 becomes 16
  // and 16 stays 16.
  void Align() { at_ = (at_ + 3) & ~size_t{3}; }
  size_t At() const { return at_; }
  void Skip(size_t count) { at_ += count; }

 private:
  const std::vector<uint8_t>& bytes_;
  size_t at_;
  size_t end_;
};

CompiledDialog Dialog(Fields& fields)
{
  CompiledDialog dialog;
  const uint32_t first = fields.Get(4);
  // A first dword of 0xFFFF0001 marks the extended form, whose header holds the help id, exStyle
  // and style in that order. Otherwise the first dword is the style itself, followed by exStyle.
  dialog.extended = first == 0xFFFF0001;
  uint16_t count = 0;
  if (dialog.extended) {
    dialog.helpId = fields.Get(4);
    dialog.exStyle = fields.Get(4);
    dialog.style = fields.Get(4);
  } else {
    dialog.style = first;
    dialog.exStyle = fields.Get(4);
  }
  count = static_cast<uint16_t>(fields.Get(2));
  dialog.x = fields.Signed16();
  dialog.y = fields.Signed16();
  dialog.width = fields.Signed16();
  dialog.height = fields.Signed16();
  dialog.menu = fields.NameOrOrdinal();
  dialog.windowClass = fields.NameOrOrdinal();
  dialog.caption = fields.NameOrOrdinal();
  // When style bit 0x40 is set, a 16-bit field comes after the caption, then a 32-bit field in the
  // extended form only, then a name. They are read only to get past them.
  if (dialog.style & 0x40) {
    fields.Get(2);
    if (dialog.extended)
      fields.Get(4);
    fields.NameOrOrdinal();
  }
  for (uint16_t i = 0; i < count; ++i) {
    // Each control starts on a 4-byte boundary.
    fields.Align();
    CompiledControl control;
    if (dialog.extended) {
      control.helpId = fields.Get(4);
      control.exStyle = fields.Get(4);
      control.style = fields.Get(4);
    } else {
      control.style = fields.Get(4);
      control.exStyle = fields.Get(4);
    }
    control.x = fields.Signed16();
    control.y = fields.Signed16();
    control.width = fields.Signed16();
    control.height = fields.Signed16();
    control.id = fields.Get(dialog.extended ? 4 : 2);
    control.className = fields.NameOrOrdinal();
    control.text = fields.NameOrOrdinal();
    // A 16-bit count comes next, followed by that many bytes, which are skipped.
    fields.Skip(fields.Get(2));
    dialog.controls.push_back(control);
  }
  return dialog;
}

}  // namespace

ScriptCompiler::ScriptCompiler()
{
  std::string pattern = "/tmp/dialogscript-XXXXXX";
  // On success mkdtemp replaces the Xs in place, so the buffer then holds the new folder's path.
  if (mkdtemp(pattern.data()))
    folder_ = pattern;
  WriteFile(folder_ + "/app.ico", kIcon, sizeof kIcon);
  // Leaves out the header text's closing nul.
  WriteFile(folder_ + "/" + kIdsHeaderName, kIdsHeader, sizeof kIdsHeader - 1);
}

ScriptCompiler::~ScriptCompiler()
{
  std::error_code ignored;
  // Uses the error_code overload, so a failed removal neither throws nor stops the destructor.
  if (!folder_.empty())
    std::filesystem::remove_all(folder_, ignored);
}

std::optional<std::vector<uint8_t>> ScriptCompiler::Compile(const std::string& script,
                                                            std::string& messages) const
{
  WriteFile(folder_ + "/script.rc", script.data(), script.size());
  // The old .res is removed, so any bytes read back come from this run only.
  std::remove((folder_ + "/script.res").c_str());
  const std::string command = "cd '" + folder_ + "' && '" + VORNEL_WINDRES + "' -I '" +
                              VORNEL_ZELTCC_HEADERS + "' -O res script.rc script.res 2> errors.txt";
  const int status = std::system(command.c_str());
  messages = FileText(folder_ + "/errors.txt");
  if (status != 0)
    return std::nullopt;
  const std::string res = FileText(folder_ + "/script.res");
  return std::vector<uint8_t>(res.begin(), res.end());
}

std::vector<CompiledDialog> CompiledDialogs(const std::vector<uint8_t>& res)
{
  std::vector<CompiledDialog> dialogs;
  size_t at = 0;
  // Each entry header holds the data size, the header size, a type and a name. The data starts
  // headerSize bytes after the entry, and the next entry starts on the next 4-byte boundary after
  // the data. The walk stops at a header size below 8 or at data that runs past the end of the
  // file.
  while (at + 8 <= res.size()) {
    Fields header(res, at, res.size());
    const uint32_t dataSize = header.Get(4);
    const uint32_t headerSize = header.Get(4);
    const std::string type = header.NameOrOrdinal();
    const std::string name = header.NameOrOrdinal();
    const size_t data = at + headerSize;
    if (headerSize < 8 || data + dataSize > res.size())
      break;
    // Only dialog entries are decoded, and entries with no data are passed over.
    if (type == "#" + std::to_string(kDialogType) && dataSize > 0) {
      Fields fields(res, data, data + dataSize);
      dialogs.push_back(Dialog(fields));
      dialogs.back().name = name;
    }
    at = (data + dataSize + 3) & ~size_t{3};
  }
  return dialogs;
}
