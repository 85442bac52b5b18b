// A document's sample block: one resizable block whose address may change
// on every resize. On Windows it is a moveable global memory block (shareable
// with the wave driver) kept locked for its whole life.
#pragma once

#include <cstddef>
#include <cstdint>

#include "SampleStorage.h"

class SampleMemory : public SampleStorage {
 public:
  // Allocates a block of `bytes`; Data() is nullptr when that failed.
  explicit SampleMemory(uint32_t bytes);
  SampleMemory(const SampleMemory&) = delete;
  SampleMemory& operator=(const SampleMemory&) = delete;
  ~SampleMemory();

  uint8_t* Resize(uint32_t bytes) override;
  uint8_t* Data() const { return data_; }

 private:
  void* handle_ = nullptr;  // the global memory handle on Windows, the block elsewhere
  uint8_t* data_ = nullptr;
  size_t size_ = 0;  // bytes of the block elsewhere (Windows knows its block's size)
};
