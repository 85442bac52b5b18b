#include "SpectrumTransform.h"

#include <cstdlib>

namespace {

constexpr int kValues = 2 * SpectrumTables::Points;

// The window's place in the first half of the work area.
constexpr int kFirstSample = 12;
constexpr int kLastSample = 243;
// The level is the mean of the first 128 samples of the window.
constexpr int kLevelShift = 7;

// A sum or difference held in 16 bits, wrapping as the machine's registers do.
int16_t Wrap16(int32_t value)
{
  return static_cast<int16_t>(static_cast<uint16_t>(static_cast<uint32_t>(value)));
}

// The same for 32 bits.
int32_t Wrap32(int64_t value)
{
  return static_cast<int32_t>(static_cast<uint32_t>(static_cast<uint64_t>(value)));
}

// A fixed-point product sum scaled back by 2^15 (arithmetic shift).
int32_t Scale15(int64_t value)
{
  return Wrap32(value) >> 15;
}

void ButterflyStages(int16_t* work, const int16_t* sinTable)
{
  for (int g = SpectrumTables::Points / 2; g > 0; g /= 2) {
    int a = 0;
    int b = 2 * g;
    for (int k = 0; a < kValues; ++k) {
      const int32_t sn = sinTable[2 * k];
      const int32_t cs = sinTable[2 * k + 1];
      for (const int end = b; a < end; a += 2, b += 2) {
        const int16_t tr = Wrap16(Scale15(int64_t{work[b]} * cs + int64_t{work[b + 1]} * sn));
        const int16_t ti = Wrap16(Scale15(int64_t{work[b]} * sn - int64_t{work[b + 1]} * cs));
        work[b] = static_cast<int16_t>(Wrap16(work[a] + tr) >> 1);
        work[a] = Wrap16(work[b] - tr);
        work[b + 1] = static_cast<int16_t>(Wrap16(work[a + 1] - ti) >> 1);
        work[a + 1] = Wrap16(work[b + 1] + ti);
      }
      a = b;
      b += 2 * g;
    }
  }
}

// Separates the transforms of the even and the odd values, which the
// complex transform computed together; the middle point is its own mirror.
void RealSplit(int16_t* work, const SpectrumTables& tables)
{
  for (int i1 = 1, i2 = SpectrumTables::Points - 1; i1 < i2; ++i1, --i2) {
    const int p = tables.BitReversed[i1];
    const int q = tables.BitReversed[i2];
    const int64_t sn = tables.SinTable[p];
    const int64_t cs = tables.SinTable[p + 1];
    const int32_t rm = Wrap16(work[p] - work[q]);
    const int32_t im = Wrap16(work[p + 1] - work[q + 1]);
    const int32_t rp = rm + Wrap16(work[q] * 2);
    const int32_t ip = im + Wrap16(work[q + 1] * 2);
    const int32_t t1 = Scale15(sn * rm - cs * ip);
    const int32_t t2 = Scale15(cs * rm + sn * ip);
    work[p] = Wrap16(Wrap32(int64_t{rp} + t1) >> 1);
    work[q] = Wrap16(Wrap32(int64_t{work[p]} - t1));
    work[p + 1] = Wrap16(Wrap32(int64_t{im} + t2) >> 1);
    work[q + 1] = Wrap16(Wrap32(int64_t{work[p + 1]} - im));
  }
}

}  // namespace

int16_t SampleValue(const SampleWindow& samples, uint32_t index)
{
  if (index >= samples.SampleCount)
    return 0;
  return static_cast<int16_t>((samples.Data[index] - 128) * 256);
}

void FixedPointTransform(int16_t* work, const SpectrumTables& tables)
{
  ButterflyStages(work, tables.SinTable);
  RealSplit(work, tables);
  work[0] = Wrap16(work[0] + work[1]);
  work[1] = 0;
}

int32_t Transform(int16_t* work, const SpectrumTables& tables, const SampleWindow& samples,
                  uint32_t start)
{
  for (int j = kFirstSample; j <= kLastSample; ++j)
    work[j] = SampleValue(samples, start + static_cast<uint32_t>(j));
  int32_t sum = 0;
  for (int j = kFirstSample; j < kFirstSample + (1 << kLevelShift); ++j)
    sum += std::abs(int32_t{work[j]});
  for (int j = 0; j < kFirstSample; ++j) work[j] = 0;
  for (int j = kLastSample + 1; j < kValues; ++j) work[j] = 0;
  FixedPointTransform(work, tables);
  return sum >> kLevelShift;
}
