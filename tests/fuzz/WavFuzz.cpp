// libFuzzer target over the WAV reader: any bytes must give an error or a
// document, never a crash or an access out of bounds; and whatever the
// reader accepts, the writer writes and the reader reads back the same.
#include <cstdlib>
#include <cstring>

#include "RoundTrip.h"
#include "VectorStorage.h"
#include "WaveFile.h"

namespace {

struct Loaded {
  alignas(4) PCMWAVEFORMAT format{};
  alignas(8) WAVEHDR header{};
  vornel::test::VectorStorage samples;
  FileError error = FileError::None;

  Loaded(const uint8_t* data, size_t size)
  {
    MemoryReader reader(data, size);
    error = ReadWave(reader, format, header, samples);
  }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
  const Loaded loaded(data, size);
  if (loaded.error != FileError::None)
    return 0;

  CheckRoundTrip(loaded, WriteWave);
  return 0;
}
