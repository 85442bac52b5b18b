// RIFF chunks: finding, entering and leaving them while reading, creating
// and closing them while writing. The steps are those of the Windows
// multimedia file services (descend, ascend, create chunk), so each step of
// a reader or writer can fail and be reported on its own.
//
// A chunk is a 4-byte id, a 4-byte little-endian size and that many bytes of
// contents, followed by one pad byte when the size is odd (the pad is not
// counted in the size). A "RIFF" chunk's contents begin with a 4-byte form
// type followed by the chunks it holds.
#pragma once

#include <cstdint>

#include "ByteIO.h"

// A four-character code as it reads from a file as a little-endian number.
constexpr uint32_t FourCC(char a, char b, char c, char d)
{
  return uint32_t{static_cast<uint8_t>(a)} | uint32_t{static_cast<uint8_t>(b)} << 8 |
         uint32_t{static_cast<uint8_t>(c)} << 16 | uint32_t{static_cast<uint8_t>(d)} << 24;
}

constexpr uint32_t kRiffId = FourCC('R', 'I', 'F', 'F');

struct RiffChunk {
  uint32_t id = 0;
  uint32_t size = 0;        // size of the contents as the header gives it
  uint32_t formType = 0;    // "RIFF" chunks only
  uint64_t dataOffset = 0;  // position of the contents (of the form type for "RIFF")
};

// Searches the chunks from the reader's position to the end of the file for
// a "RIFF" chunk of the form type, and enters it: the position is then
// behind the form type. False when there is none.
bool FindRiff(ByteReader& file, uint32_t formType, RiffChunk& chunk);

// Searches the chunks of `parent` from the reader's position for one with
// the id, and enters it: the position is then at its contents. The search
// ends unsuccessfully at the end of the parent or of the file.
bool FindChunk(ByteReader& file, const RiffChunk& parent, uint32_t id, RiffChunk& chunk);

// Leaves a chunk that was entered: the position goes behind its padded
// contents, where the next chunk starts.
void Ascend(ByteReader& file, const RiffChunk& chunk);

// Writes the header of a "RIFF" chunk of the form type with a placeholder
// size; false when it cannot be written whole.
bool CreateRiff(ByteWriter& file, uint32_t formType, RiffChunk& chunk);

// Writes the header of a chunk with the id and a placeholder size; false
// when it cannot be written whole.
bool CreateChunk(ByteWriter& file, uint32_t id, RiffChunk& chunk);

// Closes a created chunk whose contents end at the writer's position: writes
// the pad byte when the contents are odd, corrects the size in the header
// and leaves the position behind the chunk. False on a write or seek error
// or when the contents exceed the 32-bit size field.
bool Ascend(ByteWriter& file, const RiffChunk& chunk);
