/*
 * Walks and writes RIFF chunks through the byte reader and writer. The finders read 8-byte headers
 * and skip whole chunks, with contents padded to an even length, until the wanted id turns up. The
 * writers put a zero size in each header and record where the contents start. Ascend later
 * measures the contents and patches that size in place.
 */
#include "Riff.h"

#include "LittleEndian.h"

namespace {

constexpr uint32_t kHeaderBytes = 8;  // id and size
constexpr uint32_t kFormTypeBytes = 4;

// Position of the chunk that follows one whose contents start at
// `dataOffset`: contents padded to an even length.
uint64_t NextChunk(uint64_t dataOffset, uint32_t size)
{
  // Example: contents at 20 with a size of 5 end at 25, and the pad byte puts the next chunk at
  // 26.
  return dataOffset + size + (size & 1);
}

// Reads a chunk header at the position; false when it is not there whole.
bool ReadHeader(ByteReader& file, RiffChunk& chunk)
{
  uint8_t header[kHeaderBytes];
  const uint64_t start = file.Position();
  if (file.Read(header, kHeaderBytes) != kHeaderBytes)
    return false;
  chunk.id = GetLE32(header);
  chunk.size = GetLE32(header + 4);
  chunk.formType = 0;
  chunk.dataOffset = start + kHeaderBytes;
  return true;
}

bool WriteLE32(ByteWriter& file, uint32_t value)
{
  uint8_t bytes[4];
  PutLE32(bytes, value);
  return file.Write(bytes, 4) == 4;
}

}  // namespace

bool FindRiff(ByteReader& file, uint32_t formType, RiffChunk& chunk)
{
  for (;;) {
    RiffChunk found;
    if (!ReadHeader(file, found))
      return false;
    if (found.id == kRiffId) {
      uint8_t type[kFormTypeBytes];
      if (file.Read(type, kFormTypeBytes) != kFormTypeBytes)
        return false;
      found.formType = GetLE32(type);
      if (found.formType == formType) {
        chunk = found;
        return true;
      }
    }
    // Chunks that are not RIFF, or are RIFF of another form type, are skipped whole; once the
    // position is past the end, the header read fails and the search ends.
    file.Seek(NextChunk(found.dataOffset, found.size));
  }
}

bool FindChunk(ByteReader& file, const RiffChunk& parent, uint32_t id, RiffChunk& chunk)
{
  const uint64_t parentEnd = parent.dataOffset + parent.size;
  for (;;) {
    RiffChunk found;
    // A header must fit inside the parent: with contents at 12 and a size of 100 the end is 112,
    // so at position 106 the search stops.
    if (file.Position() + kHeaderBytes > parentEnd || !ReadHeader(file, found))
      return false;
    if (found.id == id) {
      chunk = found;
      return true;
    }
    file.Seek(NextChunk(found.dataOffset, found.size));
  }
}

void Ascend(ByteReader& file, const RiffChunk& chunk)
{
  file.Seek(NextChunk(chunk.dataOffset, chunk.size));
}

bool CreateRiff(ByteWriter& file, uint32_t formType, RiffChunk& chunk)
{
  uint8_t header[kHeaderBytes + kFormTypeBytes];
  PutLE32(header, kRiffId);
  PutLE32(header + 4, 0);
  PutLE32(header + 8, formType);
  chunk = RiffChunk{kRiffId, 0, formType, file.Position() + kHeaderBytes};
  return file.Write(header, sizeof header) == sizeof header;
}

bool CreateChunk(ByteWriter& file, uint32_t id, RiffChunk& chunk)
{
  uint8_t header[kHeaderBytes];
  PutLE32(header, id);
  PutLE32(header + 4, 0);
  chunk = RiffChunk{id, 0, 0, file.Position() + kHeaderBytes};
  return file.Write(header, sizeof header) == sizeof header;
}

bool Ascend(ByteWriter& file, const RiffChunk& chunk)
{
  const uint64_t end = file.Position();
  // Fails when the position stands before the contents or when the contents exceed what a 32-bit
  // size can hold.
  if (end < chunk.dataOffset || end - chunk.dataOffset > UINT32_MAX)
    return false;
  const auto size = static_cast<uint32_t>(end - chunk.dataOffset);
  // The pad byte is written but not counted in the size, because NextChunk adds it back when
  // reading.
  if (size & 1) {
    const uint8_t pad = 0;
    if (file.Write(&pad, 1) != 1)
      return false;
  }
  const uint64_t next = file.Position();
  // The size field lies in the 4 bytes before the contents; the position then returns past any
  // pad.
  return file.Seek(chunk.dataOffset - 4) && WriteLE32(file, size) && file.Seek(next);
}
