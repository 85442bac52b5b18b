// The sample transforms written the plain way, sample by sample straight
// from their formulas, for comparing the fast ones against. A block is the
// N samples plus positions N and N + 1.
#pragma once

#include <algorithm>
#include <cstdint>
#include <utility>
#include <vector>

#include "WaveBytes.h"
#include "WaveDocument.h"

namespace vornel::test::reference {

// N of a block.
inline size_t CountOf(const Bytes& block)
{
  // A block always carries the two trailing positions, so a 6-byte block has N = 4.
  return block.size() - 2;
}

// v(i) = (s(i) - 128) * 256.
inline int64_t V(const Bytes& block, size_t i)
{
  // For example, s = 0 gives -32768, s = 128 gives 0 and s = 255 gives 32512.
  return (int64_t{block[i]} - 128) * 256;
}

// v(i), reading 0 at or beyond N.
inline int64_t VInside(const Bytes& block, size_t i)
{
  return i >= CountOf(block) ? 0 : V(block, i);
}

// s = ((r kept to 16 bits) >> 8) + 128, kept to 8 bits.
inline uint8_t StoreAt(Bytes& block, size_t i, int64_t r)
{
  // Only the low 16 bits count, read as signed, so r = 32768 wraps to -32768 and stores 0, while r
  // = 300 stores 1 + 128 = 129.
  const int16_t low16 = static_cast<int16_t>(static_cast<uint16_t>(r & 0xFFFF));
  return block[i] = static_cast<uint8_t>(((low16 >> 8) + 128) & 0xFF);
}

inline int64_t Clamp(int64_t r)
{
  // The bounds are not symmetric: 32766 stores as 255 and -32767 stores as 0, because the right
  // shift floors toward minus infinity.
  return std::min<int64_t>(std::max<int64_t>(r, -32767), 32766);
}

// a and b of a range or of the whole block, b cut at N. `empty` when a > b.
struct Range {
  size_t a;
  // Inclusive, so with no range b is N itself, one past the last sample, and the whole-block
  // transforms touch position N.
  size_t b;
  bool empty;
};

inline Range RangeOf(const Bytes& block, const MarkedBlock* range)
{
  const size_t n = CountOf(block);
  const size_t a = range ? range->Left : 0;
  // Only Right is cut to N; a Left past N then yields a > b, an empty range.
  const size_t b = std::min<size_t>(range ? range->Right : n, n);
  return {a, b, a > b};
}

inline void Reverse(Bytes& s, const MarkedBlock* range)
{
  const Range r = RangeOf(s, range);
  if (CountOf(s) < 2 || r.empty)
    return;
  // For a = 0, b = 4, k runs 0 to 2 and swaps (0,4), (1,3) and (2,2). Over the whole block the
  // byte at N lands at position 0.
  for (size_t k = 0; k <= (r.b - r.a) / 2; ++k)
    std::swap(s[r.a + k], s[r.b - k]);
}

inline void Invert(Bytes& s, const MarkedBlock* range)
{
  const Range r = RangeOf(s, range);
  if (CountOf(s) == 0 || r.empty)
    return;
  for (size_t i = r.a; i <= r.b; ++i)
    s[i] = static_cast<uint8_t>((256 - s[i]) % 256);
}

inline void RingModulate(Bytes& s, const MarkedBlock* range)
{
  const Range r = RangeOf(s, range);
  for (size_t i = r.a; !r.empty && i <= r.b; ++i) {
    // v squared is at most 2^30, so the quotient by 2^24 is at most 64 and every result lies in
    // 128..192.
    const int64_t p = V(s, i) * V(s, i);
    s[i] = static_cast<uint8_t>(128 + p / (int64_t{1} << 24));
  }
}

inline void ScaleVolume(Bytes& s, uint16_t m, uint16_t d, const MarkedBlock* range)
{
  const Range r = RangeOf(s, range);
  // A zero divisor returns before anything changes.
  if (d == 0)
    return;
  for (size_t i = r.a; !r.empty && i <= r.b; ++i)
    StoreAt(s, i, Clamp(V(s, i) * m / d));
}

inline void MaxVolume(Bytes& s, const MarkedBlock* range)
{
  const Range r = RangeOf(s, range);
  // This is checked before the scan, so a block of fewer than two samples is never scanned or
  // scaled.
  if (CountOf(s) < 2)
    return;
  int16_t hi = 0;
  int16_t lo = 0;
  for (size_t i = r.a; !r.empty && i <= r.b; ++i) {
    hi = static_cast<int16_t>(std::max<int64_t>(hi, V(s, i)));
    lo = static_cast<int16_t>(std::min<int64_t>(lo, V(s, i)));
  }
  // The side with the larger magnitude wins, with its sign, and ties go to hi. For example, lo =
  // -32768 and hi = 32512 give a divisor of 32768.
  const int32_t peak = -int32_t{lo} > int32_t{hi} ? lo : hi;
  if (peak == 0)
    return;
  ScaleVolume(s, 32767, static_cast<uint16_t>(peak < 0 ? -peak : peak), range);
}

inline void NoiseGate(Bytes& s, uint16_t level, uint16_t scale, const MarkedBlock* range)
{
  const Range r = RangeOf(s, range);
  if (scale == 0)
    return;
  // (level / scale) * 32767 in single precision; beyond the 16-bit range the
  // gate works as at full scale.
  const float exact = static_cast<float>(level) / static_cast<float>(scale) * 32767.0f;
  // For level 1 and scale 2, exact is 16383.5 and t is 16383, so every v strictly between -16383
  // and 16383 becomes silence.
  const int64_t t = exact >= 32767.0f ? 32767 : static_cast<int64_t>(exact);
  for (size_t i = r.a; !r.empty && i <= r.b; ++i)
    if (-t < V(s, i) && V(s, i) < t)
      s[i] = 128;
}

inline void Quantize(Bytes& s, int16_t bits, const MarkedBlock* range)
{
  const Range r = RangeOf(s, range);
  // Only the low byte of bits counts. 8 keeps every bit, 6 clears the two lowest, and 0 or 9
  // (which wraps to 255) give k ≥ 8 and zero the sample.
  const unsigned k = static_cast<uint8_t>(8 - (bits & 0xFF));
  for (size_t i = r.a; !r.empty && i <= r.b; ++i)
    s[i] = k >= 8 ? 0 : static_cast<uint8_t>((s[i] >> k) << k);
}

inline void VolumeRamp(Bytes& s, uint16_t p0, uint16_t p1, const MarkedBlock* range)
{
  const Range r = RangeOf(s, range);
  // The difference is read as signed 16-bit, so p0 = 100 and p1 = 50 give -50.
  const int64_t delta = static_cast<int16_t>(static_cast<uint16_t>(p1 - p0));
  const int64_t w = static_cast<int64_t>(r.b) - static_cast<int64_t>(r.a);
  // Unlike the other loops this stops before b, so w = 0 runs no step and never divides by zero.
  for (size_t i = r.a; !r.empty && i < r.b; ++i) {
    // The gain runs from p0 at a toward p1 at b in percent. For a = 0, b = 4, p0 = 0 and p1 = 100,
    // position 2 gets 2 * 100 / 4 = 50.
    const int64_t g = static_cast<int64_t>(i - r.a) * delta / w + p0;
    StoreAt(s, i, g * VInside(s, i) / 100);
  }
}

// (T / 1000) / (1 / R), both quotients rounded to single precision, the
// exact quotient of the two truncated.
inline uint32_t EchoDelay(uint32_t ms, uint32_t rate)
{
  const float t = static_cast<float>(ms / 1000.0L);
  const float p = static_cast<float>(1.0L / rate);
  const long double d = static_cast<long double>(t) / static_cast<long double>(p);
  // For 100 ms at 11025, t = 0.1f and p is about 9.07e-5, so the quotient is about 1102.5 and the
  // result is 1102.
  return d >= 4294967295.0L ? 0xFFFFFFFFu : static_cast<uint32_t>(d);
}

inline void Echo(Bytes& s, uint32_t rate, int16_t f, int16_t amount, uint32_t ms,
                 const MarkedBlock* range)
{
  const Range r = RangeOf(s, range);
  if (rate == 0 || r.empty)
    return;
  const int64_t n = static_cast<int64_t>(CountOf(s));
  const int64_t d = EchoDelay(ms, rate);
  // The weights are in hundredths of a percent: amount 50 gives 5000 for the source and 5000 for
  // the target.
  const int64_t ws = 100 * int64_t{amount};
  const int64_t wt = 10000 - 100 * int64_t{amount};
  const int64_t a = static_cast<int64_t>(r.a);
  const int64_t b = static_cast<int64_t>(r.b);
  // f == 1 walks forward, mixing each sample into the one d later. Otherwise it walks back from b
  // to a + 1, mixing into the one d earlier. A sample with no target inside the block keeps only
  // the target's weight of itself.
  if (f == 1) {
    for (int64_t i = a; i < b; ++i) {
      const int64_t j = i + d;
      if (j < n)
        StoreAt(s, j, Clamp((VInside(s, i) * ws + VInside(s, j) * wt) / 10000));
      else
        StoreAt(s, i, VInside(s, i) * wt / 10000);
    }
  } else {
    for (int64_t i = b; i >= a + 1; --i) {
      const int64_t k = i - d;
      // Position 0 is never a target, and with a = 0 the loop stops at 1, so position 0 is never a
      // source either.
      if (k > 0)
        StoreAt(s, k, Clamp((VInside(s, i) * ws + VInside(s, k) * wt) / 10000));
      else
        StoreAt(s, i, VInside(s, i) * wt / 10000);
    }
  }
}

inline void PasteMix(Bytes& s, uint32_t p, uint32_t c, int16_t amount,
                     const std::vector<int16_t>& x)
{
  // The end is capped at N, so a p at or past N runs no step.
  const size_t e = std::min<size_t>(size_t{p} + c, CountOf(s));
  for (size_t i = p; i < e; ++i) {
    // The source's high byte plus 128 is its 8-bit sample, so amount 100 takes x alone and 0 keeps
    // s.
    const int64_t u = (x[i - p] >> 8) + 128;
    s[i] = static_cast<uint8_t>((amount * u + (100 - amount) * int64_t{s[i]}) / 100);
  }
}

inline void PasteRingMod(Bytes& s, uint32_t p, uint32_t c, const std::vector<int16_t>& x)
{
  const size_t e = std::min<size_t>(size_t{p} + c, CountOf(s));
  for (size_t i = p; i < e; ++i) {
    const int64_t q = V(s, i) * x[i - p];
    // For v = x = -32768, q = 2^30 and the shift gives 64, so the sample is 192.
    s[i] = static_cast<uint8_t>(128 + (q >> 24));
  }
}

}  // namespace vornel::test::reference
