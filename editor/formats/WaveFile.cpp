#include "WaveFile.h"

#include <algorithm>

#include "LittleEndian.h"
#include "Riff.h"

namespace {

constexpr uint32_t kWaveType = FourCC('W', 'A', 'V', 'E');
constexpr uint32_t kFmtId = FourCC('f', 'm', 't', ' ');
constexpr uint32_t kDataId = FourCC('d', 'a', 't', 'a');

constexpr uint16_t kPcmTag = 1;
constexpr uint16_t kStereoChannels = 2;
constexpr uint16_t kBitsPerSample = 8;

// The format record as the fmt chunk stores it.
constexpr uint32_t kFormatBytes = 16;

void EncodeFormat(const PCMWAVEFORMAT& format, uint8_t* bytes)
{
  PutLE16(bytes, format.wf.wFormatTag);
  PutLE16(bytes + 2, format.wf.nChannels);
  PutLE32(bytes + 4, format.wf.nSamplesPerSec);
  PutLE32(bytes + 8, format.wf.nAvgBytesPerSec);
  PutLE16(bytes + 12, format.wf.nBlockAlign);
  PutLE16(bytes + 14, format.wBitsPerSample);
}

void DecodeFormat(const uint8_t* bytes, PCMWAVEFORMAT& format)
{
  format.wf.wFormatTag = GetLE16(bytes);
  format.wf.nChannels = GetLE16(bytes + 2);
  format.wf.nSamplesPerSec = GetLE32(bytes + 4);
  format.wf.nAvgBytesPerSec = GetLE32(bytes + 8);
  format.wf.nBlockAlign = GetLE16(bytes + 12);
  format.wBitsPerSample = GetLE16(bytes + 14);
}

// Reads the entered fmt chunk over the start of the format record: as many
// bytes as the chunk holds, at most the record's 16 (a longer chunk's extra
// bytes are skipped; a shorter one leaves the record's last fields as they
// were). False when the chunk is not in the file whole.
bool ReadFormat(ByteReader& file, const RiffChunk& fmt, PCMWAVEFORMAT& format)
{
  uint8_t record[kFormatBytes];
  EncodeFormat(format, record);
  const uint32_t wanted = std::min(fmt.size, kFormatBytes);
  const uint32_t got = file.Read(record, wanted);
  DecodeFormat(record, format);
  return got == wanted && fmt.size - wanted <= file.Remaining();
}

}  // namespace

// A wave file as this reader takes it (integers little-endian):
//
//   offset  size  contents
//   0       4     "RIFF"
//   4       4     size of the RIFF chunk's contents (taken unchecked)
//   8       4     form type "WAVE"
//   12      ...   chunks, each: 4-byte id, 4-byte size, contents, and one pad
//                 byte when the size is odd. Of them:
//     "fmt "      the format record, usually 16 bytes:
//                   0  2  wFormatTag       must be 1 (PCM)
//                   2  2  nChannels        must not be 2
//                   4  4  nSamplesPerSec
//                   8  4  nAvgBytesPerSec
//                   12 2  nBlockAlign
//                   14 2  wBitsPerSample   at most 8; 8 when the chunk has 14 bytes
//     "data"      the samples, unsigned 8-bit; must come after "fmt "
//                 Every other chunk ("LIST", "fact", ...) is skipped.
//
// The writer produces exactly: "RIFF", 36 + L + pad, "WAVE", "fmt ", 16, the
// 16-byte format record, "data", L, L sample bytes, and a zero pad byte when
// L is odd.
FileError ReadWave(ByteReader& file, PCMWAVEFORMAT& format, WAVEHDR& header, SampleStorage& samples)
{
  file.Seek(0);
  RiffChunk riff;
  if (!FindRiff(file, kWaveType, riff))
    return FileError::NotWaveAudio;
  RiffChunk fmt;
  if (!FindChunk(file, riff, kFmtId, fmt))
    return FileError::WaveCorrupted;
  format.wBitsPerSample = kBitsPerSample;
  if (!ReadFormat(file, fmt, format))
    return FileError::UnreadableFormat;
  if (format.wf.wFormatTag != kPcmTag)
    return FileError::CannotDecode;
  if (format.wf.nChannels == kStereoChannels)
    return FileError::Stereo;
  if (format.wBitsPerSample > kBitsPerSample)
    return FileError::SixteenBit;
  Ascend(file, fmt);

  RiffChunk data;
  if (!FindChunk(file, riff, kDataId, data))
    return FileError::NoWaveformData;
  header.dwBufferLength = data.size;
  if (data.size == 0)
    return FileError::NoSampleData;
  // The data cannot be read whole when the file is shorter than its size
  // claims; refusing before the block is resized keeps a damaged size from
  // asking for up to 4 GB of memory.
  if (data.size > file.Remaining())
    return FileError::UnreadableWaveSamples;
  uint8_t* block = samples.Resize(std::max(data.size, kMinSampleBlock));
  if (block == nullptr)
    return FileError::NoMemory;
  header.lpData = reinterpret_cast<char*>(block);
  if (file.Read(block, data.size) != data.size)
    return FileError::UnreadableWaveSamples;
  std::fill(block + data.size, block + std::max(data.size, kMinSampleBlock), kSilence);

  header.dwFlags = 0;
  header.dwLoops = 0;
  header.dwUser = 0;
  return FileError::None;
}

FileError WriteWave(ByteWriter& file, const PCMWAVEFORMAT& format, const WAVEHDR& header)
{
  RiffChunk riff;
  if (!CreateRiff(file, kWaveType, riff))
    return FileError::UnableToSave;
  RiffChunk fmt;
  if (!CreateChunk(file, kFmtId, fmt))
    return FileError::UnableToCommence;
  uint8_t record[kFormatBytes];
  EncodeFormat(format, record);
  if (file.Write(record, kFormatBytes) != kFormatBytes)
    return FileError::UnableToSave;
  if (!Ascend(file, fmt))
    return FileError::UnableToSave;
  RiffChunk data;
  if (!CreateChunk(file, kDataId, data))
    return FileError::UnableToSave;
  if (file.Write(header.lpData, header.dwBufferLength) != header.dwBufferLength)
    return FileError::UnableToSave;
  if (!Ascend(file, data))
    return FileError::CannotSave;
  if (!Ascend(file, riff))
    return FileError::CannotSave;
  return FileError::None;
}
