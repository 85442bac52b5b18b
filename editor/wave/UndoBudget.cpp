/*
 * Keeps one byte account for the undo steps of every joined history and makes room in it by
 * dropping steps. Take is the gate: Keep and Reserve build HeldBytes on it, and SetLimit reuses
 * Take(0) to shrink the account before it drops redo steps.
 */
#include "UndoBudget.h"

#include <algorithm>
#include <limits>
#include <new>

#include "EditHistory.h"
#include "SampleMemory.h"

#ifdef _WIN32
#include <windows.h>
#else
#include <unistd.h>
#endif

namespace {

constexpr uint64_t kMegabyte = uint64_t{1} << 20;
constexpr uint64_t kMaxDefaultLimit = uint64_t{1} << 30;

// Total physical memory in bytes, or 0 when the query fails; DefaultLimit then gives 0, which
// turns undo off.
uint64_t PhysicalMemory()
{
#ifdef _WIN32
  MEMORYSTATUSEX status{};
  status.dwLength = sizeof status;
  return GlobalMemoryStatusEx(&status) ? status.ullTotalPhys : 0;
#else
  const long pages = sysconf(_SC_PHYS_PAGES);
  const long pageSize = sysconf(_SC_PAGESIZE);
  return pages > 0 && pageSize > 0 ? static_cast<uint64_t>(pages) * static_cast<uint64_t>(pageSize)
                                   : 0;
#endif
}

}  // namespace

UndoBudget::UndoBudget(uint64_t limit) : limit_(limit) {}

uint64_t UndoBudget::DefaultLimit()
{
  return std::min(PhysicalMemory() / 4, kMaxDefaultLimit);
}

uint64_t UndoBudget::Megabytes(uint64_t megabytes)
{
  // Half the range, so that accounted_ + bytes in Take cannot wrap for limits made here; anything
  // above most / 2^20 megabytes gives most.
  const uint64_t most = std::numeric_limits<uint64_t>::max() / 2;
  return megabytes > most / kMegabyte ? most : megabytes * kMegabyte;
}

void UndoBudget::SetLimit(uint64_t bytes)
{
  limit_ = bytes;
  // Take(0) drops undo steps until the account fits; only when none are left do redo steps go, one
  // history per round.
  while (accounted_ > limit_) {
    if (Take(0))
      break;
    auto withRedo = std::find_if(histories_.begin(), histories_.end(),
                                 [](EditHistory* history) { return history->CanRedo(); });
    if (withRedo == histories_.end())
      break;
    (*withRedo)->DropRedoSteps();
  }
}

HeldBytes UndoBudget::Keep(uint32_t bytes)
{
  if (!Take(bytes))
    return {};
  std::unique_ptr<SampleMemory> memory = Allocate(bytes);
  // Steps Take dropped to make room stay dropped; only the bytes are given back.
  if (memory == nullptr) {
    Give(bytes);
    return {};
  }
  return HeldBytes(*this, std::move(memory), bytes);
}

HeldBytes UndoBudget::Reserve(uint32_t bytes)
{
  if (!Take(bytes))
    return {};
  return HeldBytes(*this, nullptr, bytes);
}

std::unique_ptr<SampleMemory> UndoBudget::Allocate(uint32_t bytes)
{
  std::unique_ptr<SampleMemory> memory(new (std::nothrow) SampleMemory(bytes));
  if (memory == nullptr || memory->Data() == nullptr)
    return nullptr;
  return memory;
}

void UndoBudget::Join(EditHistory& history)
{
  histories_.push_back(&history);
}

void UndoBudget::Leave(EditHistory& history)
{
  histories_.erase(std::remove(histories_.begin(), histories_.end(), &history), histories_.end());
}

bool UndoBudget::Take(uint64_t bytes)
{
  // A request larger than the whole limit fails before any step is dropped.
  if (bytes > limit_)
    return false;
  while (accounted_ + bytes > limit_) {
    EditHistory* oldest = nullptr;
    uint64_t oldestAge = 0;
    for (EditHistory* history : histories_) {
      uint64_t age = 0;
      // The smallest age is the oldest step; on a tie the history that joined first wins.
      if (history->OldestUndoAge(age) && (oldest == nullptr || age < oldestAge)) {
        oldest = history;
        oldestAge = age;
      }
    }
    if (oldest == nullptr)
      return false;
    oldest->DropOldestUndoStep();
  }
  accounted_ += bytes;
  return true;
}
