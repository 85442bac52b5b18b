/*
 * Implements the accessor over a document's 8-bit sample block. Reads and writes convert through
 * Transform::ToValues and FromValues. Length changes go through SetLength, which resizes via the
 * SampleStorage and then uses Adopt to update both the cached Data and Count and the WaveBuffer
 * header. Each transform passes Data and the buffer's SampleCount to the matching Transform
 * function.
 */
#include "SampleArray.h"

#include <cstring>

#include "Transforms.h"

TSampleArray::TSampleArray(WaveBuffer& buffer, SampleStorage& storage)
    : TSampleSequence(buffer),
      Data(reinterpret_cast<uint8_t*>(buffer.Header->lpData)),
      Storage(storage)
{
}

int16_t* TSampleArray::GetSamples(uint32_t pos, uint32_t count, int16_t* buf)
{
  if (buf != nullptr)
    Transform::ToValues(Data + pos, count, buf);
  return buf;
}

void TSampleArray::PutSamples(uint32_t pos, uint32_t count, const int16_t* buf)
{
  if (buf != nullptr)
    Transform::FromValues(buf, count, Data + pos);
}

int16_t* TSampleArray::DeleteRange(uint32_t pos, uint32_t count, int16_t* buf)
{
  // The sum is formed in 64 bits so it cannot wrap: pos 0xFFFFFFF0 with count 0x20 would give 0x10
  // in 32 bits and pass the check.
  if (uint64_t{pos} + count > Count)
    return buf;
  GetSamples(pos, count, buf);
  // Moves the samples after the removed range down to pos, before the block is shrunk.
  std::memmove(Data + pos, Data + pos + count, Count - pos - count);
  // Shrinking cannot really fail; if it does, the larger block serves.
  const uint32_t remaining = Count - count;
  // If the resize fails, Adopt still records the smaller count over the old block, so Count and
  // the header agree with the samples kept.
  if (!SetLength(remaining))
    Adopt(Data, remaining);
  // This comes after Adopt because Adopt always sets HasData to 1.
  if (Buffer->SampleCount < 2)
    Buffer->HasData = 0;
  return buf;
}

// The block grows first and the samples behind pos then move up inside it,
// so nothing changes when it cannot grow.
int TSampleArray::InsertRange(uint32_t pos, uint32_t count)
{
  // The check subtracts instead of adding, so Count + count is never formed and cannot wrap.
  if (pos > Count || count > kMaxSampleCount - Count)
    return 0;
  // The tail is computed before SetLength changes Count.
  const uint32_t tail = Count - pos;
  if (!SetLength(Count + count))
    return 0;
  // Data is the address SetLength adopted, which may have moved during the resize.
  std::memmove(Data + pos + count, Data + pos, tail);
  return 1;
}

int TSampleArray::SetLength(uint32_t n)
{
  if (n > kMaxSampleCount)
    return 0;
  // The old block includes the two bytes after the last sample.
  const uint32_t oldBytes = Count + 2;
  uint8_t* block = Storage.Resize(n + 2);
  if (block == nullptr)
    return 0;
  // Only a growth fills new bytes. Going from 10 to 15 samples, oldBytes is 12 and the new size is
  // 17, so bytes 12..16 become silence.
  if (n + 2 > oldBytes)
    std::memset(block + oldBytes, kSilence, n + 2 - oldBytes);
  Adopt(block, n);
  return 1;
}

void TSampleArray::Adopt(uint8_t* block, uint32_t n)
{
  Data = block;
  Buffer->Header->lpData = reinterpret_cast<char*>(block);
  Count = n;
  Buffer->SampleCount = n;
  Buffer->Header->dwBufferLength = n;
  Buffer->Header->dwBytesRecorded = n;
  Buffer->HasData = 1;
}

void TSampleArray::Reverse(const MarkedBlock* range)
{
  Transform::Reverse(Data, Buffer->SampleCount, range);
}

void TSampleArray::Invert(const MarkedBlock* range)
{
  Transform::Invert(Data, Buffer->SampleCount, range);
}

void TSampleArray::RingModulate(const MarkedBlock* range)
{
  Transform::RingModulate(Data, Buffer->SampleCount, range);
}

void TSampleArray::Echo(int16_t feedback, int16_t amount, uint32_t delayMs,
                        const MarkedBlock* range)
{
  // The format's sampling rate turns delayMs into a delay counted in samples.
  Transform::Echo(Data, Buffer->SampleCount, Buffer->Format->wf.nSamplesPerSec, feedback, amount,
                  delayMs, range);
}

void TSampleArray::ScaleVolume(uint16_t numerator, uint16_t denominator, const MarkedBlock* range)
{
  Transform::ScaleVolume(Data, Buffer->SampleCount, numerator, denominator, range);
}

void TSampleArray::PasteMix(uint32_t pos, uint32_t count, int16_t amount, const int16_t* buf)
{
  Transform::PasteMix(Data, Buffer->SampleCount, pos, count, amount, buf);
}

void TSampleArray::PasteRingMod(uint32_t pos, uint32_t count, const int16_t* buf)
{
  Transform::PasteRingMod(Data, Buffer->SampleCount, pos, count, buf);
}

void TSampleArray::MaxVolume(const MarkedBlock* range)
{
  Transform::MaxVolume(Data, Buffer->SampleCount, range);
}

void TSampleArray::NoiseGate(uint16_t level, uint16_t scale, const MarkedBlock* range)
{
  Transform::NoiseGate(Data, Buffer->SampleCount, level, scale, range);
}

void TSampleArray::Quantize(int16_t bits, const MarkedBlock* range)
{
  Transform::Quantize(Data, Buffer->SampleCount, bits, range);
}

void TSampleArray::VolumeRamp(uint16_t startPercent, uint16_t endPercent, const MarkedBlock* range)
{
  Transform::VolumeRamp(Data, Buffer->SampleCount, startPercent, endPercent, range);
}
