/*
 * Accounts held bytes in an UndoBudget. Moves pass the budget pointer and size on and leave the
 * source empty, so only one object gives the bytes back, in Reset.
 */
#include "HeldBytes.h"

#include <utility>

#include "UndoBudget.h"

HeldBytes::HeldBytes(UndoBudget& budget, std::unique_ptr<SampleMemory> memory, uint32_t size)
    : budget_(&budget), memory_(std::move(memory)), size_(size)
{
}

HeldBytes::HeldBytes(HeldBytes&& other) noexcept
    : budget_(std::exchange(other.budget_, nullptr)),
      memory_(std::move(other.memory_)),
      size_(std::exchange(other.size_, 0))
{
}

HeldBytes& HeldBytes::operator=(HeldBytes&& other) noexcept
{
  if (this != &other) {
    // Bytes this object already holds go back to its own budget before it takes over those of
    // `other`.
    Reset();
    budget_ = std::exchange(other.budget_, nullptr);
    memory_ = std::move(other.memory_);
    size_ = std::exchange(other.size_, 0);
  }
  return *this;
}

HeldBytes::~HeldBytes()
{
  Reset();
}

void HeldBytes::Reset()
{
  memory_.reset();
  if (budget_ != nullptr)
    budget_->Give(size_);
  budget_ = nullptr;
  size_ = 0;
}
