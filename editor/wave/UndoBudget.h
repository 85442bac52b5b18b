// The memory that the undo histories of all open documents hold together.
// Every step a history keeps is accounted here with the bytes it holds and
// a small constant for itself; before a step takes more, the oldest steps
// of all histories make room for it, so the account never passes the
// limit. A limit of 0 turns undo off.
//
// Use, e.g. in the editor's frame, which hands the budget to every
// document through its DocumentHost:
//   UndoBudget budget;                           // DefaultLimit()
//   budget.SetLimit(UndoBudget::Megabytes(mb));  // UndoMemoryMB of VORNEL.INI
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "HeldBytes.h"

class EditHistory;
class SampleMemory;

class UndoBudget {
 public:
  explicit UndoBudget(uint64_t limit = DefaultLimit());
  UndoBudget(const UndoBudget&) = delete;
  UndoBudget& operator=(const UndoBudget&) = delete;
  // The histories that use the budget are gone before it.
  virtual ~UndoBudget() = default;

  // A quarter of the machine's physical memory, at most 1 GB.
  static uint64_t DefaultLimit();
  // `megabytes` of 2^20 bytes, as the setting UndoMemoryMB counts them.
  static uint64_t Megabytes(uint64_t megabytes);

  uint64_t Limit() const { return limit_; }
  bool Enabled() const { return limit_ > 0; }
  // Sets the limit. Steps that no longer fit go at once: the oldest steps
  // that can be undone first, then, if need be, the steps that can be
  // redone.
  void SetLimit(uint64_t bytes);

  // What the steps of all histories hold now, never more than Limit().
  uint64_t Accounted() const { return accounted_; }

  // `bytes` for a step to keep samples in, after the oldest steps made room
  // for them; empty when they would pass the limit even so, or when there
  // is no memory (nothing is then accounted).
  HeldBytes Keep(uint32_t bytes);
  // `bytes` of the account without memory, for a step's own size; empty
  // when they do not fit.
  HeldBytes Reserve(uint32_t bytes);

 protected:
  // A block of `bytes` for a step's samples; nullptr when there is no
  // memory. Tests replace it to run out of memory.
  virtual std::unique_ptr<SampleMemory> Allocate(uint32_t bytes);

 private:
  friend class EditHistory;
  friend class HeldBytes;

  void Join(EditHistory& history);
  void Leave(EditHistory& history);
  // Adds `bytes` to the account after dropping the oldest steps that can be
  // undone until they fit; false when they cannot fit that way.
  bool Take(uint64_t bytes);
  void Give(uint64_t bytes) { accounted_ -= bytes; }
  // The age of a new step: steps are numbered in the order they are kept,
  // over all histories.
  uint64_t NextAge() { return ++age_; }

  uint64_t limit_;
  uint64_t accounted_ = 0;
  uint64_t age_ = 0;
  std::vector<EditHistory*> histories_;  // those that use the budget
};
