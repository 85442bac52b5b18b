// Where a file reader puts the samples it reads: the owner of a resizable
// sample block, whose address may change on every resize.
#pragma once

#include <cstdint>

// The smallest sample block a document has: positions N and N + 1 exist even
// for N = 0.
constexpr uint32_t kMinSampleBlock = 2;

// The sample value of silence: samples are unsigned 8-bit.
constexpr uint8_t kSilence = 128;

class SampleStorage {
 public:
  // Makes the block exactly `bytes` long, keeping its first bytes, and
  // returns its (possibly new) address; nullptr when there is no memory, in
  // which case the old block is kept as it was.
  virtual uint8_t* Resize(uint32_t bytes) = 0;

 protected:
  ~SampleStorage() = default;
};
