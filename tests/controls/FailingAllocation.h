// An allocator that fails on demand, for tests of what code does when memory
// runs out. The program that links FailingAllocation.cpp replaces the global
// operator new and delete; nothing fails until a test arms a failure.
#pragma once

namespace vornel::test {

// Makes the allocation `after` allocations from now (0: the next one) throw
// std::bad_alloc, once; the allocations after it succeed again.
void FailAllocationAfter(int after);
// Disarms a failure that has not happened yet.
void StopFailingAllocations();
// Whether the armed failure has happened since it was armed.
bool AllocationFailed();

}  // namespace vornel::test
