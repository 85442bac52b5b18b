/*
 * Keeps the clipboard values in one realloc-managed block. Resize goes through the virtual
 * Reallocate and changes count_ only once the block is ready.
 */
#include "SampleClipboard.h"

#include <cstdlib>
#include <limits>

SampleClipboard::~SampleClipboard()
{
  std::free(data_);
}

bool SampleClipboard::Resize(uint32_t count)
{
  // Keeps size_t{count} * 2 from overflowing where size_t is 32 bits wide.
  if (count > std::numeric_limits<size_t>::max() / sizeof(int16_t))
    return false;
  if (count == 0) {
    std::free(data_);
    data_ = nullptr;
  } else {
    void* block = Reallocate(data_, size_t{count} * sizeof(int16_t));
    if (block == nullptr)
      return false;
    data_ = static_cast<int16_t*>(block);
  }
  count_ = count;
  return true;
}

void* SampleClipboard::Reallocate(void* block, size_t bytes)
{
  return std::realloc(block, bytes);
}
