#include "VocFile.h"

#include <algorithm>
#include <cstring>

#include "LittleEndian.h"

namespace {

constexpr char kSignature[] = "Creative Voice File";
constexpr uint32_t kSignatureLength = sizeof kSignature - 1;
constexpr char kLineFeed = '\n';

// The header as the writer lays it out (see the table above ReadVoc).
constexpr uint8_t kEndOfText = 0x1A;
constexpr uint16_t kFirstBlockOffset = 26;
constexpr uint16_t kVersion = 0x010A;
constexpr auto kCheckWord = static_cast<uint16_t>(~kVersion + 0x1234);
constexpr uint8_t kSoundDataBlock = 1;
constexpr uint8_t kUnpacked8Bit = 0;
constexpr uint8_t kTerminatorBlock = 0;

constexpr uint64_t kBlockTypeOffset = 26;
constexpr uint64_t kTimeConstantOffset = 30;
constexpr uint32_t kHeaderBytes = 32;  // the samples start here
// The last byte of a file is taken for the terminator, not for a sample.
constexpr uint32_t kTrailerBytes = 1;

// First-block types the reader refuses: the ones that do not begin with a
// time constant at byte 30 (continuation, silence, marker, text, repeat,
// end repeat, extended).
constexpr uint8_t kFirstRefusedType = 2;
constexpr uint8_t kLastRefusedType = 8;

constexpr uint32_t kTimeConstantClock = 1000000;
constexpr uint32_t kTimeConstantRange = 256;

constexpr uint16_t kPcmTag = 1;

// The characters where the signature should stand: at most its length,
// stopping before a line feed.
std::string ReadSignature(ByteReader& file)
{
  char text[kSignatureLength];
  const uint32_t got = file.Read(text, kSignatureLength);
  return std::string(text, std::find(text, text + got, kLineFeed));
}

// The byte at `offset`; false when the file is shorter.
bool ReadByteAt(ByteReader& file, uint64_t offset, uint8_t& value)
{
  file.Seek(offset);
  return file.Read(&value, 1) == 1;
}

void FillFormat(PCMWAVEFORMAT& format, uint32_t rate)
{
  format.wf.wFormatTag = kPcmTag;
  format.wf.nChannels = 1;
  format.wf.nSamplesPerSec = rate;
  format.wf.nAvgBytesPerSec = rate;
  format.wf.nBlockAlign = 1;
  format.wBitsPerSample = 8;
}

void PutLE24(uint8_t* p, uint32_t value)
{
  PutLE16(p, static_cast<uint16_t>(value));
  p[2] = static_cast<uint8_t>(value >> 16);
}

}  // namespace

uint32_t VocRate(uint8_t timeConstant)
{
  return kTimeConstantClock / (kTimeConstantRange - timeConstant);
}

uint8_t VocTimeConstant(uint32_t rate)
{
  const uint32_t divisor =
      rate == 0 ? kTimeConstantRange
                : std::clamp(kTimeConstantClock / rate, uint32_t{1}, kTimeConstantRange);
  return static_cast<uint8_t>(kTimeConstantRange - divisor);
}

// A VOC file as this reader takes it (integers little-endian):
//
//   offset  size  contents
//   0       19    "Creative Voice File"             checked
//   19      1     0x1A
//   20      2     offset of the first block, 26
//   22      2     version, 0x010A
//   24      2     check word, ~version + 0x1234
//   26      1     type of the first block           2 to 8 refused, any other
//                                                   read as sound data (1)
//   27      3     length of the block's contents
//   30      1     time constant TC: rate = 1000000 / (256 - TC)
//   31      1     pack type, 0 = 8-bit unpacked
//   32      L     unsigned 8-bit samples, L = file size - 33
//   32 + L  1     terminator block, 0
//
// Only the signature, the first block's type, the time constant and the
// file size are read; bytes 19 to 25, the block length and the pack type are
// taken as they come, and further blocks count as samples. The writer
// produces exactly this layout with a block length of L + 2 (its low 24
// bits).
FileError ReadVoc(ByteReader& file, PCMWAVEFORMAT& format, WAVEHDR& header, SampleStorage& samples,
                  std::string& signature)
{
  file.Seek(0);
  signature = ReadSignature(file);
  if (signature != kSignature)
    return FileError::NotVoc;
  uint8_t blockType;
  if (ReadByteAt(file, kBlockTypeOffset, blockType) && blockType >= kFirstRefusedType &&
      blockType <= kLastRefusedType)
    return FileError::VocCannotDecode;
  // A file too short to hold a time constant holds no samples either.
  uint8_t timeConstant;
  if (!ReadByteAt(file, kTimeConstantOffset, timeConstant))
    return FileError::NoMemory;
  FillFormat(format, VocRate(timeConstant));

  // Checked before the block is resized: a file without samples, or with
  // more than a block can hold, cannot be opened.
  const uint64_t size = file.Size();
  if (size <= kHeaderBytes + kTrailerBytes || size - kHeaderBytes - kTrailerBytes > UINT32_MAX)
    return FileError::NoMemory;
  const auto length = static_cast<uint32_t>(size - kHeaderBytes - kTrailerBytes);
  header.dwBufferLength = length;
  uint8_t* block = samples.Resize(std::max(length, kMinSampleBlock));
  if (block == nullptr)
    return FileError::NoMemory;
  header.lpData = reinterpret_cast<char*>(block);
  file.Seek(kHeaderBytes);
  if (file.Read(block, length) != length) {
    // The samples are lost; keep only the smallest block, and a length that
    // matches it.
    if (uint8_t* smallest = samples.Resize(kMinSampleBlock))
      header.lpData = reinterpret_cast<char*>(smallest);
    header.dwBufferLength = 0;
    return FileError::UnreadableVocSamples;
  }
  std::fill(block + length, block + std::max(length, kMinSampleBlock), kSilence);

  header.dwFlags = 0;
  header.dwLoops = 0;
  header.dwUser = 0;
  return FileError::None;
}

// Every write is checked, the header's and the terminator's too, so that a
// file cut short is never reported as saved.
FileError WriteVoc(ByteWriter& file, const PCMWAVEFORMAT& format, const WAVEHDR& header)
{
  const uint32_t length = header.dwBufferLength;
  uint8_t head[kHeaderBytes];
  std::memcpy(head, kSignature, kSignatureLength);
  head[19] = kEndOfText;
  PutLE16(head + 20, kFirstBlockOffset);
  PutLE16(head + 22, kVersion);
  PutLE16(head + 24, kCheckWord);
  head[26] = kSoundDataBlock;
  PutLE24(head + 27, length + 2);
  head[30] = VocTimeConstant(format.wf.nSamplesPerSec);
  head[31] = kUnpacked8Bit;
  const uint8_t terminator = kTerminatorBlock;
  if (file.Write(head, kHeaderBytes) != kHeaderBytes ||
      file.Write(header.lpData, length) != length || file.Write(&terminator, 1) != 1)
    return FileError::VocSaveError;
  return FileError::None;
}
