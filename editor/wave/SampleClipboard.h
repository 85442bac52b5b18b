// The editor's own sample clipboard: the 16-bit values (s - 128) * 256 of
// the samples last cut or copied, in one block of exactly their size. It
// is private to the editor (not the Windows clipboard) and keeps no rate or
// format: pasted samples play at the receiving document's rate. It starts
// empty.
#pragma once

#include <cstddef>
#include <cstdint>

class SampleClipboard {
 public:
  SampleClipboard() = default;
  SampleClipboard(const SampleClipboard&) = delete;
  SampleClipboard& operator=(const SampleClipboard&) = delete;
  virtual ~SampleClipboard();

  // The values; Count() of them. Count 0 means the clipboard is empty.
  int16_t* Data() { return data_; }
  const int16_t* Data() const { return data_; }
  uint32_t Count() const { return count_; }

  // Makes the block exactly `count` values long and the clipboard hold
  // that many; their contents are the caller's to fill. Returns false, with
  // block and contents as they were, when there is no memory.
  bool Resize(uint32_t count);

  // Empties the clipboard; the block keeps its size.
  void Empty() { count_ = 0; }

 protected:
  // Resizes `block` (nullptr for none) to `bytes`, more than 0, in the
  // manner of realloc: nullptr when there is no memory, the old block then
  // kept.
  // Tests replace it to run out of memory.
  virtual void* Reallocate(void* block, size_t bytes);

 private:
  int16_t* data_ = nullptr;
  uint32_t count_ = 0;
};
