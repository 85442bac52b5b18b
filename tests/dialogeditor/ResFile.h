// The resources of a compiled resource file (.res), as the resource
// compiler writes them, for tests that compare with what it makes.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

constexpr uint16_t kDialogResourceType = 5;  // RT_DIALOG

struct ResEntry {
  // Type and name: an ordinal, or (ordinal 0) a name.
  uint16_t typeOrdinal = 0;
  std::u16string typeName;
  uint16_t nameOrdinal = 0;
  std::u16string name;
  std::vector<uint8_t> data;
};

// Every resource of the file in order (the empty entry that opens a .res
// left out); nullopt when the bytes are not a whole .res file.
std::optional<std::vector<ResEntry>> ReadResFile(const std::vector<uint8_t>& bytes);
