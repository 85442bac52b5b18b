#include "SampleMemory.h"

#ifdef _WIN32
#include <windows.h>
#else
#include <sys/mman.h>
#include <unistd.h>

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

namespace {

// Maps the whole pages of block[from, to) in one call. Fresh pages
// otherwise fault one by one on first touch, which is slow on virtual
// machines: loading a large file into a grown block then takes about half
// as long again. A kernel without this advice ignores it.
void Populate(uint8_t* block, size_t from, size_t to)
{
  const auto page = static_cast<uintptr_t>(sysconf(_SC_PAGESIZE));
  const uintptr_t first = (reinterpret_cast<uintptr_t>(block + from) + page - 1) & ~(page - 1);
  const uintptr_t last = reinterpret_cast<uintptr_t>(block + to) & ~(page - 1);
  if (first < last)
    madvise(reinterpret_cast<void*>(first), last - first, MADV_POPULATE_WRITE);
}

}  // namespace

SampleMemory::SampleMemory(uint32_t bytes)
{
  handle_ = std::malloc(BlockBytes(bytes));
  data_ = static_cast<uint8_t*>(handle_);
  if (data_ != nullptr)
    size_ = BlockBytes(bytes);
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
  if (bytes > size_)
    Populate(data_, size_, bytes);
  size_ = BlockBytes(bytes);
  return data_;
}

#endif
