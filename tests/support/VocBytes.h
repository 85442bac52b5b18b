// Building Creative Voice files byte by byte for the reader tests: the
// 26-byte file header, a first block of any type and length, samples and a
// terminator, each of them replaceable by a wrong one.
#pragma once

#include <cstdint>

#include "WaveBytes.h"

namespace vornel::test {

// The 26-byte file header: signature, end-of-text byte, offset of the first
// block (26), version 1.10 and its check word.
inline Bytes VocFileHeader(const char* signature = "Creative Voice File")
{
  return Cat({Text(signature), Bytes{0x1A}, Le16(26), Le16(0x010A), Le16(0x1129)});
}

// A first block's header: type, 3-byte length of its contents, time
// constant and pack type (0 = 8-bit unpacked).
inline Bytes VocBlockHeader(uint8_t type, uint32_t length, uint8_t timeConstant)
{
  return {type,
          static_cast<uint8_t>(length),
          static_cast<uint8_t>(length >> 8),
          static_cast<uint8_t>(length >> 16),
          timeConstant,
          0};
}

// A plain VOC file: one sound-data block holding `samples`, then the
// terminator byte. Time constant 166 stands for 11111 samples per second.
inline Bytes MonoVoc(const Bytes& samples, uint8_t timeConstant = 166)
{
  return Cat({VocFileHeader(),
              VocBlockHeader(1, static_cast<uint32_t>(samples.size()) + 2, timeConstant), samples,
              Bytes{0}});
}

}  // namespace vornel::test
