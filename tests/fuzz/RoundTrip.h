// What both reader fuzz targets check once a reader has accepted a file: its
// writer writes it, and the reader reads back the same format and samples.
#pragma once

#include <cstdlib>
#include <cstring>

#include "ByteIO.h"
#include "FileError.h"
#include "MmTypes.h"

// `Loaded` reads a byte array into its `format`, `header` and `samples` and
// keeps the reader's `error`; `write` is the format's writer.
template <typename Loaded, typename Writer>
void CheckRoundTrip(const Loaded& loaded, Writer write)
{
  MemoryWriter out;
  if (write(out, loaded.format, loaded.header) != FileError::None)
    std::abort();
  const Loaded again(out.Bytes().data(), out.Bytes().size());
  const uint32_t length = loaded.header.dwBufferLength;
  if (again.error != FileError::None || again.header.dwBufferLength != length ||
      std::memcmp(&again.format, &loaded.format, sizeof(PCMWAVEFORMAT)) != 0 ||
      std::memcmp(again.samples.block.data(), loaded.samples.block.data(), length) != 0)
    std::abort();
}
