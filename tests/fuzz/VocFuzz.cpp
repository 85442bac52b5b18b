// libFuzzer target over the VOC reader: any bytes must give an error or a
// document, never a crash or an access out of bounds; and whatever the
// reader accepts, the writer writes and the reader reads back the same
// samples at the same rate.
#include <cstdlib>
#include <cstring>
#include <string>

#include "RoundTrip.h"
#include "VectorStorage.h"
#include "VocFile.h"

namespace {

struct Loaded {
  alignas(4) PCMWAVEFORMAT format{};
  alignas(8) WAVEHDR header{};
  vornel::test::VectorStorage samples;
  std::string signature;
  FileError error = FileError::None;

  Loaded(const uint8_t* data, size_t size)
  {
    MemoryReader reader(data, size);
    error = ReadVoc(reader, format, header, samples, signature);
  }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
  const Loaded loaded(data, size);
  if (loaded.signature.size() > 19)
    std::abort();
  if (loaded.error != FileError::None)
    return 0;

  CheckRoundTrip(loaded, WriteVoc);
  return 0;
}
