#include "Transforms.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstring>

#include "SampleStorage.h"

// Speed: a stored sample has only 256 values, so a rule that depends on the
// sample alone (and on the call's parameters) becomes one 256-entry table
// built per call, and a rule of two samples (echo, long mixes) one 64 K
// table; the tables are built from the rule functions themselves, so they
// stay bit-exact. Rules that reduce to a few byte operations (invert,
// quantize, noise gate, ring modulation) run as plain loops over contiguous
// bytes, which the compiler vectorizes.

namespace Transform {

namespace {

using Table = std::array<uint8_t, 256>;

constexpr int32_t kClampLow = -32767;
constexpr int32_t kClampHigh = 32766;

// v = (s - 128) * 256.
int32_t Value(uint8_t s)
{
  return (int32_t{s} - 128) * 256;
}

// The sample of a value: its low 16 bits shifted right arithmetically by 8,
// plus 128, kept to 8 bits; that is the high byte of the low 16 bits with
// the sign bit flipped.
uint8_t Store(int64_t r)
{
  return static_cast<uint8_t>((static_cast<uint64_t>(r) >> 8) ^ 0x80);
}

uint8_t StoreClamped(int64_t r)
{
  return Store(std::clamp<int64_t>(r, kClampLow, kClampHigh));
}

template <class Rule>
Table MakeTable(Rule rule)
{
  Table table;
  for (size_t s = 0; s < table.size(); ++s)
    table[s] = rule(static_cast<uint8_t>(s));
  return table;
}

// Maps every sample of the span through the table. A constant table is a
// fill and an identity table changes nothing.
void Apply(const Table& table, uint8_t* samples, Span span)
{
  if (span.Empty())
    return;
  uint8_t* p = samples + span.first;
  const size_t n = span.Size();
  if (std::all_of(table.begin(), table.end(), [&](uint8_t t) { return t == table[0]; })) {
    std::memset(p, table[0], n);
    return;
  }
  bool identity = true;
  for (size_t s = 0; s < table.size(); ++s)
    identity = identity && table[s] == s;
  if (identity)
    return;
  // Eight look-ups before eight stores: the loads do not wait for stores
  // that the compiler must assume may change the table.
  size_t k = 0;
  for (; k + 8 <= n; k += 8) {
    uint8_t mapped[8];
    for (size_t j = 0; j < 8; ++j)
      mapped[j] = table[p[k + j]];
    std::memcpy(p + k, mapped, sizeof mapped);
  }
  for (; k < n; ++k)
    p[k] = table[p[k]];
}

uint64_t Load64(const uint8_t* p)
{
  uint64_t word;
  std::memcpy(&word, p, sizeof word);
  return word;
}

void Store64(uint8_t* p, uint64_t word)
{
  std::memcpy(p, &word, sizeof word);
}

// Reverses first..last, both included: eight bytes from each end at a time
// while the two ends are at least 16 apart, then byte by byte.
void ReverseBytes(uint8_t* first, uint8_t* last)
{
  while (last - first >= 15) {
    uint8_t* high = last - 7;
    const uint64_t low = Load64(first);
    Store64(first, __builtin_bswap64(Load64(high)));
    Store64(high, __builtin_bswap64(low));
    first += 8;
    last -= 8;
  }
  for (; first < last; ++first, --last)
    std::swap(*first, *last);
}

uint8_t ScaleRule(uint8_t s, int32_t numerator, int32_t denominator)
{
  return StoreClamped(Value(s) * numerator / denominator);
}

uint8_t RampRule(uint8_t s, int64_t gain)
{
  return Store(gain * Value(s) / 100);
}

// Segments shorter than this are computed sample by sample rather than
// through a table of their own.
constexpr size_t kRampTableWorth = 256;

// Applies the constant gain `gain` to `n` samples from `p` on.
void RampSegment(uint8_t* p, size_t n, int64_t gain)
{
  if (n >= kRampTableWorth) {
    Apply(MakeTable([gain](uint8_t s) { return RampRule(s, gain); }), p, Span{0, n});
    return;
  }
  for (size_t k = 0; k < n; ++k)
    p[k] = RampRule(p[k], gain);
}

// The echo's two rules as tables. Mix: index source * 256 + target, the
// target's new sample. Fade: a sample that keeps its own share only.
struct EchoTables {
  std::array<uint8_t, 65536> mix;
  Table fade;
};

void MakeEchoTables(int16_t amount, EchoTables& tables)
{
  const int64_t sourceWeight = 100 * int64_t{amount};
  const int64_t targetWeight = 10000 - sourceWeight;
  for (size_t source = 0; source < 256; ++source) {
    const int64_t sourcePart = Value(static_cast<uint8_t>(source)) * sourceWeight;
    for (size_t target = 0; target < 256; ++target) {
      const int64_t targetPart = Value(static_cast<uint8_t>(target)) * targetWeight;
      tables.mix[source * 256 + target] = StoreClamped((sourcePart + targetPart) / 10000);
    }
  }
  tables.fade =
      MakeTable([targetWeight](uint8_t s) { return Store(Value(s) * targetWeight / 10000); });
}

// The forward pass, i from a to b - 1: while i + D < N the echo goes into
// i + D, each later i fades.
void EchoForward(uint8_t* samples, size_t count, size_t delay, size_t a, size_t b,
                 const EchoTables& tables)
{
  const size_t split = std::clamp<size_t>(count > delay ? count - delay : 0, a, b);
  for (size_t i = a; i < split; ++i) {
    uint8_t& target = samples[i + delay];
    target = tables.mix[size_t{samples[i]} << 8 | target];
  }
  for (size_t i = split; i < b; ++i)
    samples[i] = tables.fade[samples[i]];
}

// The backward pass, i from b down to a + 1: while i - D > 0 the echo goes
// into i - D, each later i fades. Position N reads as silence.
void EchoBackward(uint8_t* samples, size_t count, size_t delay, size_t a, size_t b,
                  const EchoTables& tables)
{
  auto at = [&](size_t i) -> size_t { return i >= count ? kSilence : samples[i]; };
  const size_t split = std::clamp(delay, a, b);
  size_t i = b;
  // Only b itself can be N (and, with no delay, its target too); the loops
  // below then run on positions below N only.
  if (i > a && i >= count) {
    if (i > split)
      samples[i - delay] = tables.mix[at(i) << 8 | at(i - delay)];
    else
      samples[i] = tables.fade[at(i)];
    --i;
  }
  for (; i > split; --i) {
    uint8_t& target = samples[i - delay];
    target = tables.mix[size_t{samples[i]} << 8 | target];
  }
  for (; i > a; --i)
    samples[i] = tables.fade[samples[i]];
}

// Paste Mix: `amount` percent of the clipboard sample u, the rest of the
// document's sample, on the unsigned samples, kept to 8 bits.
uint8_t MixRule(size_t u, size_t own, int32_t amount)
{
  return static_cast<uint8_t>((amount * static_cast<int32_t>(u) +
                               (100 - amount) * static_cast<int32_t>(own)) / 100);
}

// Longer mixes go through a 64 K table of (clipboard sample, own sample).
constexpr size_t kMixTableWorth = 65536;

}  // namespace

Span InclusiveSpan(uint32_t count, const MarkedBlock* range)
{
  const size_t a = range != nullptr ? range->Left : 0;
  const size_t b = std::min<size_t>(range != nullptr ? range->Right : count, count);
  return a <= b ? Span{a, b + 1} : Span{0, 0};
}

Span ExclusiveSpan(uint32_t count, const MarkedBlock* range)
{
  const Span span = InclusiveSpan(count, range);
  return span.Empty() ? span : Span{span.first, span.end - 1};
}

// The two passes of Echo (EchoForward, EchoBackward) split the range where
// the targets stop lying inside the document; the targets form one run and
// the samples that only fade another.
EchoSpans EchoReach(uint32_t count, uint32_t rate, int16_t feedback, uint32_t delayMs,
                    const MarkedBlock* range)
{
  const Span span = ExclusiveSpan(count, range);
  if (rate == 0 || span.Empty())
    return {};
  const size_t delay = EchoDelay(delayMs, rate);
  const size_t a = span.first;
  const size_t b = span.end;
  Span targets{0, 0};
  Span fades{0, 0};
  if (feedback == 1) {
    const size_t split = std::clamp<size_t>(count > delay ? count - delay : 0, a, b);
    targets = Span{a + delay, split + delay};
    fades = Span{split, b};
  } else {
    const size_t split = std::clamp(delay, a, b);
    targets = b > split ? Span{split + 1 - delay, b + 1 - delay} : Span{0, 0};
    fades = Span{a + 1, split + 1};
  }
  if (targets.Empty())
    return {fades, Span{0, 0}};
  if (fades.Empty())
    return {targets, Span{0, 0}};
  if (targets.end < fades.first || fades.end < targets.first)
    return {targets, fades};
  return {Span{std::min(targets.first, fades.first), std::max(targets.end, fades.end)}, Span{0, 0}};
}

Span PasteSpan(uint32_t count, uint32_t pos, uint32_t n)
{
  const size_t end = std::min<size_t>(size_t{pos} + n, count);
  return end > pos ? Span{pos, end} : Span{0, 0};
}

void ToValues(const uint8_t* samples, uint32_t count, int16_t* values)
{
  for (size_t k = 0; k < count; ++k)
    values[k] = static_cast<int16_t>(static_cast<uint16_t>(samples[k] ^ 0x80) << 8);
}

void FromValues(const int16_t* values, uint32_t count, uint8_t* samples)
{
  for (size_t k = 0; k < count; ++k)
    samples[k] = static_cast<uint8_t>((static_cast<uint16_t>(values[k]) >> 8) ^ 0x80);
}

void Reverse(uint8_t* samples, uint32_t count, const MarkedBlock* range)
{
  const Span span = InclusiveSpan(count, range);
  if (count < 2 || span.Empty())
    return;
  ReverseBytes(samples + span.first, samples + span.end - 1);
}

void Invert(uint8_t* samples, uint32_t count, const MarkedBlock* range)
{
  const Span span = InclusiveSpan(count, range);
  if (count == 0 || span.Empty())
    return;
  uint8_t* p = samples + span.first;
  for (size_t k = 0; k < span.Size(); ++k)
    p[k] = static_cast<uint8_t>(-p[k]);
}

// v * v / 2^24 with v = (s - 128) * 256 is (s - 128)^2 / 256, a form the
// compiler vectorizes.
void RingModulate(uint8_t* samples, uint32_t count, const MarkedBlock* range)
{
  const Span span = InclusiveSpan(count, range);
  uint8_t* p = samples + span.first;
  for (size_t k = 0; k < span.Size(); ++k) {
    const int32_t centred = p[k] - 128;
    p[k] = static_cast<uint8_t>(kSilence + ((centred * centred) >> 8));
  }
}

void ScaleVolume(uint8_t* samples, uint32_t count, uint16_t numerator, uint16_t denominator,
                 const MarkedBlock* range)
{
  if (denominator == 0)
    return;
  const Table table =
      MakeTable([=](uint8_t s) { return ScaleRule(s, numerator, denominator); });
  Apply(table, samples, InclusiveSpan(count, range));
}

void MaxVolume(uint8_t* samples, uint32_t count, const MarkedBlock* range)
{
  const Span span = InclusiveSpan(count, range);
  if (count < 2 || span.Empty())
    return;
  uint8_t lowest = kSilence;
  uint8_t highest = kSilence;
  const uint8_t* p = samples + span.first;
  for (size_t k = 0; k < span.Size(); ++k) {
    lowest = std::min(lowest, p[k]);
    highest = std::max(highest, p[k]);
  }
  // Both start at silence, so hi >= 0 >= lo; |lo| is at most 32768.
  const int32_t hi = Value(highest);
  const int32_t lo = Value(lowest);
  const int32_t peak = -lo > hi ? -lo : hi;
  if (peak == 0)
    return;
  ScaleVolume(samples, count, 32767, static_cast<uint16_t>(peak), range);
}

int16_t NoiseGateThreshold(uint16_t level, uint16_t scale)
{
  const float threshold = static_cast<float>(level) / static_cast<float>(scale) * 32767.0f;
  return threshold >= 32767.0f ? int16_t{32767} : static_cast<int16_t>(threshold);
}

void NoiseGate(uint8_t* samples, uint32_t count, uint16_t level, uint16_t scale,
               const MarkedBlock* range)
{
  if (scale == 0)
    return;
  // The samples with -t < v < t form one run of stored values, lowest ..
  // lowest + width; one unsigned comparison per sample finds them.
  const int32_t t = NoiseGateThreshold(level, scale);
  int32_t lowest = 256;
  int32_t highest = -1;
  for (int32_t s = 0; s < 256; ++s) {
    const int32_t v = Value(static_cast<uint8_t>(s));
    if (-t < v && v < t) {
      lowest = std::min(lowest, s);
      highest = s;
    }
  }
  if (highest < lowest)
    return;
  const Span span = InclusiveSpan(count, range);
  const auto first = static_cast<uint8_t>(lowest);
  const auto width = static_cast<uint8_t>(highest - lowest);
  uint8_t* p = samples + span.first;
  for (size_t k = 0; k < span.Size(); ++k)
    p[k] = static_cast<uint8_t>(p[k] - first) <= width ? kSilence : p[k];
}

void Quantize(uint8_t* samples, uint32_t count, int16_t bits, const MarkedBlock* range)
{
  const Span span = InclusiveSpan(count, range);
  const uint8_t kept = static_cast<uint8_t>(8 - (bits & 0xFF));
  const uint8_t mask = kept >= 8 ? 0 : static_cast<uint8_t>(0xFF << kept);
  uint8_t* p = samples + span.first;
  for (size_t k = 0; k < span.Size(); ++k)
    p[k] &= mask;
}

void VolumeRamp(uint8_t* samples, uint32_t count, uint16_t startPercent, uint16_t endPercent,
                const MarkedBlock* range)
{
  const Span span = ExclusiveSpan(count, range);
  if (span.Empty())
    return;
  // The gain is startPercent + (t * delta) / w, t = i - a: a step function
  // of t that moves by one percent where t * |delta| passes a multiple of w.
  // Each constant stretch is found with one division.
  const int32_t delta = static_cast<int16_t>(endPercent - startPercent);
  const uint64_t step = static_cast<uint64_t>(delta < 0 ? -delta : delta);
  const uint64_t w = span.Size();
  uint8_t* p = samples + span.first;
  for (uint64_t t = 0; t < w;) {
    const uint64_t q = t * step / w;
    const uint64_t end = step == 0 ? w : std::min(w, ((q + 1) * w + step - 1) / step);
    const int64_t percents = static_cast<int64_t>(q);
    const int64_t gain = startPercent + (delta < 0 ? -percents : percents);
    RampSegment(p + t, end - t, gain);
    t = end;
  }
}

uint32_t EchoDelay(uint32_t delayMs, uint32_t rate)
{
  if (rate == 0)
    return 0;
  const float seconds = static_cast<float>(delayMs / 1000.0);
  const float period = static_cast<float>(1.0 / rate);
  const double delay = static_cast<double>(seconds) / static_cast<double>(period);
  return delay >= 4294967295.0 ? 0xFFFFFFFFu : static_cast<uint32_t>(delay);
}

void Echo(uint8_t* samples, uint32_t count, uint32_t rate, int16_t feedback, int16_t amount,
          uint32_t delayMs, const MarkedBlock* range)
{
  if (rate == 0)
    return;
  const Span span = ExclusiveSpan(count, range);
  if (span.Empty())
    return;
  EchoTables tables;
  MakeEchoTables(amount, tables);
  const size_t delay = EchoDelay(delayMs, rate);
  if (feedback == 1)
    EchoForward(samples, count, delay, span.first, span.end, tables);
  else
    EchoBackward(samples, count, delay, span.first, span.end, tables);
}

void PasteMix(uint8_t* samples, uint32_t count, uint32_t pos, uint32_t n, int16_t amount,
              const int16_t* values)
{
  const size_t end = std::min<size_t>(size_t{pos} + n, count);
  if (end <= pos)
    return;
  uint8_t* p = samples + pos;
  const size_t mixed = end - pos;
  // The clipboard sample (x >> 8) + 128 is the high byte of x, sign flipped.
  auto clipSample = [values](size_t k) -> size_t {
    return (static_cast<uint16_t>(values[k]) >> 8) ^ 0x80;
  };
  if (mixed < kMixTableWorth) {
    for (size_t k = 0; k < mixed; ++k)
      p[k] = MixRule(clipSample(k), p[k], amount);
    return;
  }
  std::array<uint8_t, 65536> table;
  for (size_t u = 0; u < 256; ++u)
    for (size_t own = 0; own < 256; ++own)
      table[u << 8 | own] = MixRule(u, own, amount);
  for (size_t k = 0; k < mixed; ++k)
    p[k] = table[clipSample(k) << 8 | p[k]];
}

void PasteRingMod(uint8_t* samples, uint32_t count, uint32_t pos, uint32_t n,
                  const int16_t* values)
{
  const size_t end = std::min<size_t>(size_t{pos} + n, count);
  for (size_t i = pos; i < end; ++i)
    samples[i] = static_cast<uint8_t>(kSilence + ((Value(samples[i]) * values[i - pos]) >> 24));
}

}  // namespace Transform
