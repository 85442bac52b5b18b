// The program's global operator new and delete: malloc and free, with one
// failure armed on demand.
#include "FailingAllocation.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace {

std::atomic<int> allocationsLeft{-1};  // allocations before the failure; −1: none armed
std::atomic<bool> failed{false};       // the armed failure happened

}  // namespace

namespace vornel::test {

void FailAllocationAfter(int after)
{
  failed = false;
  allocationsLeft = after;
}

void StopFailingAllocations()
{
  allocationsLeft = -1;
}

bool AllocationFailed()
{
  return failed;
}

}  // namespace vornel::test

void* operator new(std::size_t size)
{
  int left = allocationsLeft.load();
  while (left >= 0 && !allocationsLeft.compare_exchange_weak(left, left - 1)) {
  }
  if (left == 0) {
    failed = true;
    throw std::bad_alloc();
  }
  if (void* block = std::malloc(size ? size : 1))
    return block;
  throw std::bad_alloc();
}

void* operator new[](std::size_t size)
{
  return operator new(size);
}

void operator delete(void* block) noexcept
{
  std::free(block);
}

void operator delete[](void* block) noexcept
{
  std::free(block);
}

void operator delete(void* block, std::size_t) noexcept
{
  std::free(block);
}

void operator delete[](void* block, std::size_t) noexcept
{
  std::free(block);
}
