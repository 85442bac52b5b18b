#include "SampleMemory.h"

#ifdef _WIN32
#include <windows.h>
#else
#include <cstdlib>
#endif

namespace {

// A zero-byte request keeps a one-byte block, so the address stays valid.
size_t BlockBytes(uint32_t bytes)
{
  return bytes == 0 ? 1 : bytes;
}

}  // namespace

#ifdef _WIN32

SampleMemory::SampleMemory(uint32_t bytes)
{
  handle_ = GlobalAlloc(GMEM_DDESHARE | GMEM_MOVEABLE, BlockBytes(bytes));
  if (handle_ != nullptr)
    data_ = static_cast<uint8_t*>(GlobalLock(handle_));
}

SampleMemory::~SampleMemory()
{
  if (handle_ == nullptr)
    return;
  GlobalUnlock(handle_);
  GlobalFree(handle_);
}

uint8_t* SampleMemory::Resize(uint32_t bytes)
{
  if (handle_ == nullptr)
    return nullptr;
  GlobalUnlock(handle_);
  if (HGLOBAL resized = GlobalReAlloc(handle_, BlockBytes(bytes), GMEM_MOVEABLE)) {
    handle_ = resized;
    data_ = static_cast<uint8_t*>(GlobalLock(handle_));
    return data_;
  }
  data_ = static_cast<uint8_t*>(GlobalLock(handle_));
  return nullptr;
}

#else

SampleMemory::SampleMemory(uint32_t bytes)
{
  handle_ = std::malloc(BlockBytes(bytes));
  data_ = static_cast<uint8_t*>(handle_);
}

SampleMemory::~SampleMemory()
{
  std::free(handle_);
}

uint8_t* SampleMemory::Resize(uint32_t bytes)
{
  if (handle_ == nullptr)
    return nullptr;
  void* resized = std::realloc(handle_, BlockBytes(bytes));
  if (resized == nullptr)
    return nullptr;
  handle_ = resized;
  data_ = static_cast<uint8_t*>(handle_);
  return data_;
}

#endif
