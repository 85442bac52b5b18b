// A .res file is a row of entries, each aligned to 4 bytes:
//
//   DWORD data size
//   DWORD header size (from the start of the entry to its data)
//   type, name: 0xFFFF then a WORD ordinal, or a UTF-16 string with a NUL
//   (aligned to 4)
//   DWORD data version, WORD memory flags, WORD language,
//   DWORD version, DWORD characteristics
//   data (data size bytes), padded to 4
#include "ResFile.h"

#include <algorithm>

namespace {

constexpr uint16_t kOrdinalMark = 0xFFFF;

class ResReader {
 public:
  explicit ResReader(const std::vector<uint8_t>& bytes) : bytes_(bytes) {}

  bool AtEnd() const { return at_ >= bytes_.size(); }
  size_t Offset() const { return at_; }

  bool Word(uint16_t& value)
  {
    if (bytes_.size() - at_ < 2)
      return false;
    value = static_cast<uint16_t>(bytes_[at_] | bytes_[at_ + 1] << 8);
    at_ += 2;
    return true;
  }

  bool DWord(uint32_t& value)
  {
    uint16_t low = 0, high = 0;
    if (!Word(low) || !Word(high))
      return false;
    value = low | static_cast<uint32_t>(high) << 16;
    return true;
  }

  bool NameOrOrdinal(uint16_t& ordinal, std::u16string& name)
  {
    uint16_t first = 0;
    if (!Word(first))
      return false;
    if (first == kOrdinalMark)
      return Word(ordinal);
    ordinal = 0;
    for (uint16_t c = first; c;) {
      name += static_cast<char16_t>(c);
      if (!Word(c))
        return false;
    }
    return true;
  }

  bool Skip(size_t count)
  {
    if (bytes_.size() - at_ < count)
      return false;
    at_ += count;
    return true;
  }

  // The padding after the last entry may be missing.
  void AlignTo4() { at_ = std::min(bytes_.size(), (at_ + 3) & ~size_t{3}); }

  bool Take(size_t count, std::vector<uint8_t>& out)
  {
    if (bytes_.size() - at_ < count)
      return false;
    out.assign(bytes_.begin() + at_, bytes_.begin() + at_ + count);
    at_ += count;
    return true;
  }

 private:
  const std::vector<uint8_t>& bytes_;
  size_t at_ = 0;
};

}  // namespace

std::optional<std::vector<ResEntry>> ReadResFile(const std::vector<uint8_t>& bytes)
{
  std::vector<ResEntry> entries;
  ResReader in(bytes);
  while (!in.AtEnd()) {
    const size_t start = in.Offset();
    uint32_t dataSize = 0, headerSize = 0;
    ResEntry entry;
    if (!in.DWord(dataSize) || !in.DWord(headerSize) ||
        !in.NameOrOrdinal(entry.typeOrdinal, entry.typeName) ||
        !in.NameOrOrdinal(entry.nameOrdinal, entry.name))
      return std::nullopt;
    const size_t headerRead = in.Offset() - start;
    if (headerSize < headerRead || !in.Skip(headerSize - headerRead) ||
        !in.Take(dataSize, entry.data))
      return std::nullopt;
    in.AlignTo4();
    const bool openingEntry = dataSize == 0 && entry.typeOrdinal == 0 && entry.typeName.empty();
    if (!openingEntry)
      entries.push_back(std::move(entry));
  }
  return entries;
}
