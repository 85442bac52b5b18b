// The two tables of the analyser's transform, built once per controller:
// BitReversed[i] is twice the 8-bit bit-reversal of i, which is both the
// index in the work area of complex point i and the index in SinTable of
// the twiddle pair (sine, cosine) of angle number i (angle 2*pi*i/512),
// both scaled by -32768.
#pragma once

#include <cstddef>
#include <cstdint>

// The messages shown when the room for a table cannot be had.
constexpr char kNoRoomForSineTable[] = "Error allocating memory for Sine table.";
constexpr char kNoRoomForBitReversed[] = "Error while allocating memory.";

class SpectrumTables {
 public:
  // The number of complex points; the transform takes twice as many values.
  static constexpr uint16_t Points = 256;

  // Where the room for a table comes from: `bytes` of it, or nullptr when
  // there is none. The room is given back with std::free.
  using ObtainRoom = void* (*)(std::size_t bytes);

  // Obtains the room for both tables (twice what each uses, as the
  // controller always has) and fills them when both were had.
  explicit SpectrumTables(ObtainRoom obtain = nullptr);
  SpectrumTables(const SpectrumTables&) = delete;
  SpectrumTables& operator=(const SpectrumTables&) = delete;
  ~SpectrumTables();

  bool HasSinTable() const { return SinTable != nullptr; }
  bool HasBitReversed() const { return BitReversed != nullptr; }
  // Both tables are there: the spectrum can be computed.
  bool Ready() const { return HasSinTable() && HasBitReversed(); }

  int16_t* SinTable = nullptr;      // Points pairs (sine, cosine), bit-reversed order
  uint16_t* BitReversed = nullptr;  // Points work-area indices
};
