/*
 * Obtains room for both tables from the given function or from malloc and fills them only when
 * both were had. The destructor gives the room back with free, in either case.
 */
#include "SpectrumTables.h"

#include <cmath>
#include <cstdlib>

namespace {

constexpr double kTwoPi = 6.283185307179586;

void* ObtainFromHeap(std::size_t bytes)
{
  return std::malloc(bytes);
}

}  // namespace

SpectrumTables::SpectrumTables(ObtainRoom obtain)
{
  if (obtain == nullptr)
    obtain = ObtainFromHeap;
  SinTable = static_cast<int16_t*>(obtain(8 * Points));
  BitReversed = static_cast<uint16_t*>(obtain(4 * Points));
  if (!Ready())
    return;

  for (unsigned i = 0; i < Points; ++i) {
    unsigned t = 0;
    for (unsigned mask = Points / 2; mask > 0; mask >>= 1)
      t = (t >> 1) + ((i & mask) != 0 ? Points : 0);
    BitReversed[i] = static_cast<uint16_t>(t);
  }
  for (unsigned i = 0; i < Points; ++i) {
    const double theta = i * kTwoPi / (Points * 2);
    // Each pair lands at i's reversed index; i = 0 gives sine 0 and cosine -32768.
    SinTable[BitReversed[i]] = static_cast<int16_t>(std::floor(std::sin(theta) * -32768.0 + 0.5));
    SinTable[BitReversed[i] + 1] =
        static_cast<int16_t>(std::floor(std::cos(theta) * -32768.0 + 0.5));
  }
}

SpectrumTables::~SpectrumTables()
{
  std::free(SinTable);
  std::free(BitReversed);
}
