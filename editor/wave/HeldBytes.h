// Bytes an undo step keeps (or only reserves), accounted in the undo
// budget for as long as they are held.
#pragma once

#include <cstdint>
#include <memory>

#include "SampleMemory.h"

class UndoBudget;

class HeldBytes {
 public:
  HeldBytes() = default;
  HeldBytes(UndoBudget& budget, std::unique_ptr<SampleMemory> memory, uint32_t size);
  HeldBytes(HeldBytes&& other) noexcept;
  HeldBytes& operator=(HeldBytes&& other) noexcept;
  ~HeldBytes();

  // The block, or nullptr for a reservation without memory.
  uint8_t* Data() const { return memory_ ? memory_->Data() : nullptr; }
  uint32_t Size() const { return size_; }
  explicit operator bool() const { return budget_ != nullptr; }
  // Gives the bytes back to the budget.
  void Reset();

 private:
  UndoBudget* budget_ = nullptr;  // where the bytes are accounted; nullptr when empty
  std::unique_ptr<SampleMemory> memory_;
  uint32_t size_ = 0;
};
