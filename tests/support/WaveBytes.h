// Building wave files byte by byte for the reader tests: chunks with real or
// deliberately wrong sizes, put together in any order.
#pragma once

#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <vector>

namespace vornel::test {

using Bytes = std::vector<uint8_t>;

inline Bytes Le16(uint16_t v)
{
  return {static_cast<uint8_t>(v), static_cast<uint8_t>(v >> 8)};
}

inline Bytes Le32(uint32_t v)
{
  return {static_cast<uint8_t>(v), static_cast<uint8_t>(v >> 8), static_cast<uint8_t>(v >> 16),
          static_cast<uint8_t>(v >> 24)};
}

inline Bytes Text(const char* text)
{
  return Bytes(text, text + std::strlen(text));
}

inline Bytes Cat(std::initializer_list<Bytes> parts)
{
  Bytes all;
  for (const Bytes& part : parts)
    all.insert(all.end(), part.begin(), part.end());
  return all;
}

// A chunk declaring `declaredSize`, with `contents` padded to an even length.
inline Bytes Chunk(const char* id, const Bytes& contents, uint32_t declaredSize)
{
  Bytes chunk = Cat({Text(id), Le32(declaredSize), contents});
  if (contents.size() % 2 != 0)
    chunk.push_back(0);
  return chunk;
}

// A chunk declaring its true size.
inline Bytes Chunk(const char* id, const Bytes& contents)
{
  return Chunk(id, contents, static_cast<uint32_t>(contents.size()));
}

// A "RIFF" chunk of the form type holding `chunks`, declaring its true size.
inline Bytes Riff(const Bytes& chunks, const char* formType = "WAVE")
{
  return Chunk("RIFF", Cat({Text(formType), chunks}));
}

// The 16 bytes of a format record.
inline Bytes Fmt(uint16_t tag, uint16_t channels, uint32_t rate, uint32_t avgBytes,
                 uint16_t blockAlign, uint16_t bits)
{
  return Cat({Le16(tag), Le16(channels), Le32(rate), Le32(avgBytes), Le16(blockAlign),
              Le16(bits)});
}

// The format of the editor's files: PCM, mono, 8 bits at `rate`.
inline Bytes MonoFmt(uint32_t rate = 11025)
{
  return Fmt(1, 1, rate, rate, 1, 8);
}

// `count` recognisable samples: a ramp that wraps every 251 bytes.
inline Bytes Ramp(uint32_t count)
{
  Bytes samples(count);
  for (uint32_t i = 0; i < count; ++i)
    samples[i] = static_cast<uint8_t>(i % 251);
  return samples;
}

// A plain 8-bit mono wave file holding `samples`.
inline Bytes MonoWave(const Bytes& samples, uint32_t rate = 11025)
{
  return Riff(Cat({Chunk("fmt ", MonoFmt(rate)), Chunk("data", samples)}));
}

}  // namespace vornel::test
