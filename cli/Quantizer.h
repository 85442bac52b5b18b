// Rounding float samples (-1 to 1) to the editor's unsigned 8-bit samples,
// whose 16-bit value is (s - 128) * 256: x becomes round(x * 128 + d) + 128,
// where d is triangular dither of one step either way (the sum of two
// uniform values, so the rounding error is noise of constant power that
// does not follow the signal), or 0 without dither. Values beyond 0 .. 255
// are held there and counted.
#pragma once

#include <cstddef>
#include <cstdint>

#include "SoundOptions.h"

class Quantizer {
 public:
  // `gain` multiplies every sample before it is rounded. The dither comes
  // from a fixed seed, so a conversion gives the same file every time.
  Quantizer(Dither dither, float gain);

  void Quantize(const float* in, size_t count, uint8_t* out);

  // The samples held at 0 or 255 because they lay beyond.
  uint64_t Clipped() const { return clipped_; }

  // The largest peak (as a fraction of full scale) that is never clipped
  // with this dither: --normalize brings the peak there.
  static float SafePeak(Dither dither);

 private:
  // A uniform value from 0 to 1 (xorshift64*).
  float Uniform();

  Dither dither_;
  float gain_;
  uint64_t state_ = 0x9E3779B97F4A7C15u;
  uint64_t clipped_ = 0;
};
