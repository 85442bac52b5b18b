// The sample accessor: every edit of a document's samples goes through a
// TSampleArray over the document's WaveBuffer. It converts between stored
// 8-bit samples and the 16-bit values of the editor's clipboard, changes the
// number of samples, and runs the sample transforms in place.
//
// Positions and counts are unsigned 32-bit sample numbers. A range argument
// is a MarkedBlock (Left..Right) or nullptr for the whole document, 0 to N,
// where N is the WaveBuffer's SampleCount at the time of the call; each
// transform says whether Right is included. A range reaching past N is cut
// at N, and one with Left > Right is empty.
//
// Use, e.g. in the wave window or the command-line tool:
//   TSampleArray samples(*document.GetBuffer(), document.GetSampleStorage());
//   samples.Reverse(nullptr);
#pragma once

#include <cstdint>

#include "SampleStorage.h"
#include "WaveDocument.h"

// The most samples a document holds: its block of N + 2 bytes must have a
// 32-bit size.
constexpr uint32_t kMaxSampleCount = 0xFFFFFFFFu - 2;

// The operations of a sample accessor, in the order of its interface.
class TSampleSequence {
 public:
  // Reads `count` samples from `pos` on as 16-bit values (s - 128) * 256
  // into `buf` and returns `buf`. With no buf, reads nothing and returns
  // nullptr. The caller stays inside the block.
  virtual int16_t* GetSamples(uint32_t pos, uint32_t count, int16_t* buf) = 0;
  // Writes `count` 16-bit values from `buf` as samples (v >> 8) + 128 from
  // `pos` on; with no buf does nothing. The caller stays inside the block.
  virtual void PutSamples(uint32_t pos, uint32_t count, const int16_t* buf) = 0;

  // Removes the samples pos .. pos + count - 1, first copying them into
  // `buf` as 16-bit values when it is given; returns `buf`. Never fails (a
  // block that cannot shrink is kept, larger than needed). Leaves HasData = 0
  // when fewer than 2 samples remain. Does nothing unless pos + count <= N.
  virtual int16_t* DeleteRange(uint32_t pos, uint32_t count, int16_t* buf) = 0;
  // Opens a gap of `count` samples at `pos` (0 <= pos <= N), moving the
  // samples from pos on up by count; the gap keeps whatever bytes stood
  // there. Returns 1, or 0 with the document unchanged when there is no
  // memory, pos > N or the new count would not fit in 32 bits.
  virtual int InsertRange(uint32_t pos, uint32_t count) = 0;
  // Makes the block n + 2 bytes and the document n samples long:
  // SampleCount = n, dwBufferLength = dwBytesRecorded = n, HasData = 1.
  // Bytes a growth adds are silence (128): the whole-document effects read
  // position N, so undefined bytes there would reach the samples.
  // Returns 1, or 0 with everything as it was when the block cannot be
  // resized (or n + 2 does not fit in 32 bits).
  virtual int SetLength(uint32_t n) = 0;

  // The transforms; none changes the number of samples. See Transforms.h
  // for each rule.
  virtual void Reverse(const MarkedBlock* range) = 0;
  virtual void Invert(const MarkedBlock* range) = 0;
  virtual void RingModulate(const MarkedBlock* range) = 0;
  // `feedback` 1 runs the forward pass with feedback, anything else the
  // backward pass; `amount` in percent; `delayMs` in milliseconds.
  virtual void Echo(int16_t feedback, int16_t amount, uint32_t delayMs,
                    const MarkedBlock* range) = 0;
  virtual void ScaleVolume(uint16_t numerator, uint16_t denominator, const MarkedBlock* range) = 0;
  // Mixes `count` clipboard values into the samples from `pos` on, `amount`
  // percent of the clipboard; stops at N.
  virtual void PasteMix(uint32_t pos, uint32_t count, int16_t amount, const int16_t* buf) = 0;
  // Multiplies the samples from `pos` on by `count` clipboard values; stops
  // at N.
  virtual void PasteRingMod(uint32_t pos, uint32_t count, const int16_t* buf) = 0;
  virtual void MaxVolume(const MarkedBlock* range) = 0;
  virtual void NoiseGate(uint16_t level, uint16_t scale, const MarkedBlock* range) = 0;
  virtual void Quantize(int16_t bits, const MarkedBlock* range) = 0;
  virtual void VolumeRamp(uint16_t startPercent, uint16_t endPercent, const MarkedBlock* range) = 0;

 protected:
  explicit TSampleSequence(WaveBuffer& buffer) : Count(buffer.SampleCount), Buffer(&buffer) {}
  // Not deleted through this interface.
  ~TSampleSequence() = default;

  uint32_t Count;      // copy of the document's sample count N
  WaveBuffer* Buffer;  // the document's sample storage and format (not owned)
};

// The accessor over one document's samples. It keeps copies of the block's
// address and of N; only SetLength changes them, updating the WaveBuffer at
// the same time. It becomes stale when the document is loaded again.
class TSampleArray : public TSampleSequence {
 public:
  // Over `buffer`, whose block `storage` owns and resizes (the document's
  // GetBuffer() and GetSampleStorage()). Owns no memory.
  TSampleArray(WaveBuffer& buffer, SampleStorage& storage);
  TSampleArray(const TSampleArray&) = delete;
  TSampleArray& operator=(const TSampleArray&) = delete;

  int16_t* GetSamples(uint32_t pos, uint32_t count, int16_t* buf) override;
  void PutSamples(uint32_t pos, uint32_t count, const int16_t* buf) override;
  int16_t* DeleteRange(uint32_t pos, uint32_t count, int16_t* buf) override;
  int InsertRange(uint32_t pos, uint32_t count) override;
  int SetLength(uint32_t n) override;
  void Reverse(const MarkedBlock* range) override;
  void Invert(const MarkedBlock* range) override;
  void RingModulate(const MarkedBlock* range) override;
  void Echo(int16_t feedback, int16_t amount, uint32_t delayMs, const MarkedBlock* range) override;
  void ScaleVolume(uint16_t numerator, uint16_t denominator, const MarkedBlock* range) override;
  void PasteMix(uint32_t pos, uint32_t count, int16_t amount, const int16_t* buf) override;
  void PasteRingMod(uint32_t pos, uint32_t count, const int16_t* buf) override;
  void MaxVolume(const MarkedBlock* range) override;
  void NoiseGate(uint16_t level, uint16_t scale, const MarkedBlock* range) override;
  void Quantize(int16_t bits, const MarkedBlock* range) override;
  void VolumeRamp(uint16_t startPercent, uint16_t endPercent, const MarkedBlock* range) override;

 private:
  // Takes `block` as the sample block of n samples: the copies here and the
  // WaveBuffer's fields, as SetLength leaves them.
  void Adopt(uint8_t* block, uint32_t n);

  uint8_t* Data;           // copy of lpData: the first sample
  SampleStorage& Storage;  // resizes the block for SetLength
};
