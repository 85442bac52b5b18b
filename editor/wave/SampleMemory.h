// A document's sample block: one resizable block whose address may change
// on every resize. On Windows it is a moveable global memory block (shareable
// with the wave driver) kept locked for its whole life. Elsewhere a small
// block lives on the heap and a large one (2 MB and more) in a mapping of its
// own on huge pages, which takes a loaded file at memory speed.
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
#ifdef _WIN32
  void* handle_ = nullptr;  // the global memory handle
  uint8_t* data_ = nullptr;
#else
  uint8_t* ResizeHeapBlock(size_t size);
  uint8_t* ResizeMapping(size_t size);

  uint8_t* data_ = nullptr;
  size_t size_ = 0;    // bytes of the block
  size_t mapped_ = 0;  // bytes of its mapping; 0 while it lives on the heap
#endif
};
