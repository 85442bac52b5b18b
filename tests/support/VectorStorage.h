// Sample storage in a vector, for feeding the readers in tests and fuzzers;
// it can be told to run out of memory.
#pragma once

#include <cstdint>
#include <vector>

#include "SampleStorage.h"

namespace vornel::test {

class VectorStorage : public SampleStorage {
 public:
  uint8_t* Resize(uint32_t bytes) override
  {
    ++resizes;
    if (outOfMemory)
      return nullptr;
    block.resize(bytes);
    return block.data();
  }

  std::vector<uint8_t> block = std::vector<uint8_t>(2, 0xEE);
  bool outOfMemory = false;
  int resizes = 0;
};

}  // namespace vornel::test
