#include "SampleMemory.h"

#ifdef _WIN32
#include <windows.h>
#else
#include <sys/mman.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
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

// Blocks from this size on are mappings of their own, 2 MB-aligned and
// advised for huge pages; smaller ones come from the heap. Fresh memory takes
// its first write slowly page by page on virtual machines (about 300 MB/s
// here); huge pages populated in one call take it at memory speed.
constexpr size_t kHugePage = size_t{2} << 20;

size_t PageSize()
{
  static const auto page = static_cast<size_t>(sysconf(_SC_PAGESIZE));
  return page;
}

size_t RoundUp(size_t bytes, size_t unit)
{
  return (bytes + unit - 1) / unit * unit;
}

// The size of the mapping that holds a block of `bytes`.
size_t MappingFor(size_t bytes)
{
  return RoundUp(bytes, bytes >= kHugePage ? kHugePage : PageSize());
}

// Maps the whole pages of block[from, to) in one call. A kernel without
// this advice ignores it; the pages then come as they are first touched.
void Populate(uint8_t* block, size_t from, size_t to)
{
  const uintptr_t page = PageSize();
  const uintptr_t first = (reinterpret_cast<uintptr_t>(block + from) + page - 1) & ~(page - 1);
  const uintptr_t last = reinterpret_cast<uintptr_t>(block + to) & ~(page - 1);
  if (first < last)
    madvise(reinterpret_cast<void*>(first), last - first, MADV_POPULATE_WRITE);
}

// A fresh anonymous mapping of `bytes` (a multiple of kHugePage) on a 2 MB
// boundary, advised for huge pages; nullptr when there is no memory. The
// boundary is found by mapping one huge page more and cutting off the rest.
uint8_t* MapHugeBlock(size_t bytes)
{
  const size_t area = bytes + kHugePage;
  void* mapped = mmap(nullptr, area, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (mapped == MAP_FAILED)
    return nullptr;
  const auto start = reinterpret_cast<uintptr_t>(mapped);
  const uintptr_t aligned = RoundUp(start, kHugePage);
  if (aligned > start)
    munmap(mapped, aligned - start);
  if (start + area > aligned + bytes)
    munmap(reinterpret_cast<void*>(aligned + bytes), start + area - (aligned + bytes));
  madvise(reinterpret_cast<void*>(aligned), bytes, MADV_HUGEPAGE);
  return reinterpret_cast<uint8_t*>(aligned);
}

}  // namespace

SampleMemory::SampleMemory(uint32_t bytes)
{
  const size_t size = BlockBytes(bytes);
  if (size >= kHugePage) {
    data_ = MapHugeBlock(MappingFor(size));
    if (data_ == nullptr)
      return;
    mapped_ = MappingFor(size);
    Populate(data_, 0, size);
  } else {
    data_ = static_cast<uint8_t*>(std::malloc(size));
    if (data_ == nullptr)
      return;
  }
  size_ = size;
}

SampleMemory::~SampleMemory()
{
  if (mapped_ != 0)
    munmap(data_, mapped_);
  else
    std::free(data_);
}

// A block that reaches the huge-page size moves into a mapping of its own
// once and stays one: it then grows and shrinks without copying where the
// kernel can extend it in place, and by moving its pages otherwise.
uint8_t* SampleMemory::Resize(uint32_t bytes)
{
  if (data_ == nullptr)
    return nullptr;
  const size_t size = BlockBytes(bytes);
  uint8_t* block = mapped_ != 0 || size >= kHugePage ? ResizeMapping(size) : ResizeHeapBlock(size);
  if (block == nullptr)
    return nullptr;
  if (size > size_)
    Populate(block, size_, size);
  data_ = block;
  size_ = size;
  return data_;
}

uint8_t* SampleMemory::ResizeHeapBlock(size_t size)
{
  return static_cast<uint8_t*>(std::realloc(data_, size));
}

uint8_t* SampleMemory::ResizeMapping(size_t size)
{
  const size_t mapping = MappingFor(size);
  if (mapped_ == 0) {
    uint8_t* block = MapHugeBlock(mapping);
    if (block == nullptr)
      return nullptr;
    std::memcpy(block, data_, size_);
    std::free(data_);
    mapped_ = mapping;
    return block;
  }
  if (mapping == mapped_)
    return data_;
  void* moved = mremap(data_, mapped_, mapping, MREMAP_MAYMOVE);
  if (moved == MAP_FAILED)
    return nullptr;
  mapped_ = mapping;
  return static_cast<uint8_t*>(moved);
}

#endif
