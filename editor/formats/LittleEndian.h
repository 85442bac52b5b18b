// Little-endian integers as the file formats store them.
#pragma once

#include <cstdint>

inline uint16_t GetLE16(const uint8_t* p)
{
  // Byte 0 is the low one: the bytes 0x34, 0x12 give 0x1234.
  return static_cast<uint16_t>(p[0] | p[1] << 8);
}

inline uint32_t GetLE32(const uint8_t* p)
{
  // Each byte is widened before shifting, so a top byte of 0x80 or more is not shifted into int's
  // sign bit.
  return static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8 |
         static_cast<uint32_t>(p[2]) << 16 | static_cast<uint32_t>(p[3]) << 24;
}

inline void PutLE16(uint8_t* p, uint16_t value)
{
  p[0] = static_cast<uint8_t>(value);
  p[1] = static_cast<uint8_t>(value >> 8);
}

inline void PutLE32(uint8_t* p, uint32_t value)
{
  PutLE16(p, static_cast<uint16_t>(value));
  PutLE16(p + 2, static_cast<uint16_t>(value >> 16));
}
