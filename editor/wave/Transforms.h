// The sample transforms behind the Effects and Tools commands and the mixing
// pastes, as plain functions over a document's sample block. Each works in
// place, never changes the number of samples and allocates nothing.
//
// `samples` is a block of `count` + 2 bytes: N = `count` samples and the two
// positions N and N + 1 behind them (the inclusive ranges may touch N).
// Samples are unsigned 8-bit, 128 = silence; the value of a sample s is
// v = (s - 128) * 256, and a value r is stored as s = (r kept to 16 bits,
// shifted right arithmetically by 8) + 128. Products and sums are exact
// (they never wrap), divisions truncate toward zero.
//
// A range is a MarkedBlock, a = Left and b = Right, or nullptr for a = 0 and
// b = N. Each function says whether b is included. A range reaching past N
// is cut at N; one with a > b is empty.
#pragma once

#include <cstddef>
#include <cstdint>

#include "WaveDocument.h"

namespace Transform {

// The positions a transform works on or may change: first .. end - 1.
struct Span {
  size_t first;
  size_t end;
  size_t Size() const { return end - first; }
  bool Empty() const { return end <= first; }
};

// a..b with b included, cut at N (position N exists): the positions of
// Reverse, Invert, RingModulate, ScaleVolume, MaxVolume, NoiseGate and
// Quantize.
Span InclusiveSpan(uint32_t count, const MarkedBlock* range);

// a..b - 1, cut at N: the positions of VolumeRamp.
Span ExclusiveSpan(uint32_t count, const MarkedBlock* range);

// The positions Echo may change, its targets outside the range included:
// one span, or two apart from each other (an empty second when one covers
// them all).
struct EchoSpans {
  Span first{0, 0};
  Span second{0, 0};
};
EchoSpans EchoReach(uint32_t count, uint32_t rate, int16_t feedback, uint32_t delayMs,
                    const MarkedBlock* range);

// The positions PasteMix and PasteRingMod change: pos to min(pos + n, N) - 1.
Span PasteSpan(uint32_t count, uint32_t pos, uint32_t n);

// The 16-bit value of each of `count` samples, and back.
void ToValues(const uint8_t* samples, uint32_t count, int16_t* values);
void FromValues(const int16_t* values, uint32_t count, uint8_t* samples);

// a..b, both included, in reverse order. Nothing when N < 2.
void Reverse(uint8_t* samples, uint32_t count, const MarkedBlock* range);

// a..b included: s = (256 - s) mod 256. Nothing when N = 0.
void Invert(uint8_t* samples, uint32_t count, const MarkedBlock* range);

// a..b included: the value squared and scaled down, s = 128 + v * v / 2^24,
// giving 128 ... 192.
void RingModulate(uint8_t* samples, uint32_t count, const MarkedBlock* range);

// a..b included: r = v * numerator / denominator, clamped to -32767 ...
// 32766. Nothing when the denominator is 0; (0, 1) silences the range.
void ScaleVolume(uint8_t* samples, uint32_t count, uint16_t numerator, uint16_t denominator,
                 const MarkedBlock* range);

// a..b included: scales the range so that its loudest value (the larger of
// the highest and the negated lowest, the highest on a tie) reaches 32767.
// Nothing when N < 2 or the range is silent.
void MaxVolume(uint8_t* samples, uint32_t count, const MarkedBlock* range);

// The gate's threshold for `level` / `scale`: the quotient times 32767 in
// single precision, truncated; at most 32767 (a level above the scale gates
// like the full scale). Requires scale > 0.
int16_t NoiseGateThreshold(uint16_t level, uint16_t scale);

// a..b included: samples with -t < v < t become 128, t the threshold above.
// Nothing when the scale is 0.
void NoiseGate(uint8_t* samples, uint32_t count, uint16_t level, uint16_t scale,
               const MarkedBlock* range);

// a..b included: clears the k = 8 - n lowest bits of each stored sample, n
// the low 8 bits of `bits` and k computed in 8 bits. 8 leaves the samples,
// 1 leaves 0 and 128; 0 and 9 ... 255 give k >= 8 and clear every bit.
void Quantize(uint8_t* samples, uint32_t count, int16_t bits, const MarkedBlock* range);

// a..b - 1: gain g = (i - a) * d / (b - a) + startPercent, d = endPercent -
// startPercent as a signed 16-bit number; r = g * v / 100, stored without
// clamping.
void VolumeRamp(uint8_t* samples, uint32_t count, uint16_t startPercent, uint16_t endPercent,
                const MarkedBlock* range);

// The echo's delay in samples for `delayMs` at `rate` samples per second:
// (delayMs / 1000) / (1 / rate) with both quotients rounded to single
// precision first, the result truncated. 0 when the rate is 0 (no delay can
// be computed, so the echo leaves the samples as they are); at most
// 0xFFFFFFFF.
uint32_t EchoDelay(uint32_t delayMs, uint32_t rate);

// Adds `amount` percent of each sample to the one `EchoDelay` samples away,
// the target keeping 100 - amount percent; mixes are clamped to -32767 ...
// 32766. Values at or beyond N read as 0.
// feedback = 1: i from a to b - 1; the echo goes to j = i + D when j < N,
// otherwise i keeps (100 - amount) percent of itself, unclamped. Targets
// already echoed are read again as sources, so echoes repeat.
// Otherwise: i from b down to a + 1; the echo goes to k = i - D when k > 0,
// otherwise i keeps (100 - amount) percent of itself, unclamped.
// Targets may lie outside the range (up to N - 1, down to 1). A rate of 0
// leaves the samples as they are.
void Echo(uint8_t* samples, uint32_t count, uint32_t rate, int16_t feedback, int16_t amount,
          uint32_t delayMs, const MarkedBlock* range);

// pos to min(pos + n, N) - 1: s = (A * u + (100 - A) * s) / 100 kept to 8
// bits, u = (x >> 8) + 128 the sample of the clipboard value x.
void PasteMix(uint8_t* samples, uint32_t count, uint32_t pos, uint32_t n, int16_t amount,
              const int16_t* values);

// pos to min(pos + n, N) - 1: s = 128 + (v * x >> 24), x the clipboard
// value, giving 64 ... 192.
void PasteRingMod(uint8_t* samples, uint32_t count, uint32_t pos, uint32_t n,
                  const int16_t* values);

}  // namespace Transform
