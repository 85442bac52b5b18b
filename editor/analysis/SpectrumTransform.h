// The analyser's transform: 512 16-bit values in the work area become 256
// frequency bins by a 16-bit fixed-point real-input transform, computed as
// a 256-point complex transform whose every stage halves its results so
// that they stay within 16 bits (sums that overflow wrap, as on the 16-bit
// machine the picture was made for).
#pragma once

#include <cstdint>

#include "SpectrumTables.h"

// The size of the controller's work area; the transform uses the first
// 2 * SpectrumTables::Points values.
constexpr int kWorkSize = 2000;

// The samples the display reads: a document's sample block and its count.
struct SampleWindow {
  const uint8_t* Data;
  uint32_t SampleCount;
};

// The 16-bit value of the sample at `index`: (b - 128) * 256; 0 at or
// beyond the sample count.
int16_t SampleValue(const SampleWindow& samples, uint32_t index);

// The transform of work[0] ... work[511] in place. Afterwards bin n has its
// real part at work[BitReversed[n]] and its imaginary part one further on;
// bin 0's real part holds the zero-frequency and half-rate terms together.
void FixedPointTransform(int16_t* work, const SpectrumTables& tables);

// One tick's analysis of the window that starts at `start` (an unsigned
// index that wraps): the 232 samples from start + 12 on with 12 zeros
// before and after them fill work[0] ... work[255]; work[256] ... work[511]
// are cleared, so each picture shows only its own samples with nothing
// left over from the tick before; then the transform. Returns the level:
// the mean magnitude of the 128 values from start + 12 on, 0 ... 32768.
int32_t Transform(int16_t* work, const SpectrumTables& tables, const SampleWindow& samples,
                  uint32_t start);
