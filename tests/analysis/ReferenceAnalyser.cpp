/*
 * Builds the reference tables and runs the reference tick, transform and bar layout on 64-bit
 * integers, wrapping each intermediate to 16 or 32 bits and shifting with floor division. Tick
 * loads samples and takes the level, Transform then works in place on 256 pairs of values, and
 * Bars reads the transformed first values of the pairs through bitReversed.
 */
#include "ReferenceAnalyser.h"

#include <algorithm>
#include <cmath>

namespace reference {

int64_t To16(int64_t v)
{
  // C++ % keeps the sign of v, so adding 65536 and taking % again lands in 0..65535: -1 gives
  // 65535 and so -1 again, 40000 gives -25536.
  int64_t m = ((v % 65536) + 65536) % 65536;
  return m >= 32768 ? m - 65536 : m;
}

int64_t To32(int64_t v)
{
  const int64_t span = int64_t{1} << 32;
  int64_t m = ((v % span) + span) % span;
  return m >= (span >> 1) ? m - span : m;
}

int64_t Shr(int64_t v, int n)
{
  const int64_t d = int64_t{1} << n;
  // Negative quotients round down: Shr(-3, 1) is -((3 + 1) / 2) = -2.
  return v >= 0 ? v / d : -((-v + d - 1) / d);
}

Tables MakeTables()
{
  Tables t{};
  for (int i = 0; i < kPoints; ++i) {
    int reversed = 0;
    for (int bit = 0; bit < 8; ++bit) {
      if (i & (1 << bit))
        reversed |= 1 << (7 - bit);
    }
    // i = 1 reverses to 128 and is stored as 256, and i = 255 as 510.
    t.bitReversed[i] = 2 * reversed;
  }
  for (int i = 0; i < kPoints; ++i) {
    const double theta = i * 6.283185307179586 / 512;
    t.sinTable[t.bitReversed[i]] = static_cast<int>(std::floor(std::sin(theta) * -32768.0 + 0.5));
    t.sinTable[t.bitReversed[i] + 1] =
        static_cast<int>(std::floor(std::cos(theta) * -32768.0 + 0.5));
  }
  return t;
}

void Transform(std::array<int64_t, 512>& w, const Tables& t)
{
  // Eight passes, g = 128 down to 1; each block spans 4 * g values, a walks its first half and b
  // its second, and k moves to the next twiddle pair for each block.
  for (int g = 128; g > 0; g /= 2) {
    int a = 0, b = 2 * g, k = 0;
    while (a < 512) {
      const int64_t sn = t.sinTable[2 * k], cs = t.sinTable[2 * k + 1];
      const int end = b;
      while (a < end) {
        const int64_t tr = To16(Shr(To32(w[b] * cs + w[b + 1] * sn), 15));
        const int64_t ti = To16(Shr(To32(w[b] * sn - w[b + 1] * cs), 15));
        // w[a] is derived from the already halved w[b], giving (a + t) / 2 and (a + t) / 2 - t;
        // the order of these four lines fixes the rounding.
        w[b] = Shr(To16(w[a] + tr), 1);
        w[a] = To16(w[b] - tr);
        w[b + 1] = Shr(To16(w[a + 1] - ti), 1);
        w[a + 1] = To16(w[b + 1] + ti);
        a += 2;
        b += 2;
      }
      a = b;
      b += 2 * g;
      ++k;
    }
  }
  // Pairs bitReversed[i1] with bitReversed[255 - i1] for i1 = 1 to 127; bitReversed[128] keeps
  // what the passes left.
  for (int i1 = 1, i2 = 255; i1 < i2; ++i1, --i2) {
    const int p = t.bitReversed[i1], q = t.bitReversed[i2];
    const int64_t sn = t.sinTable[p], cs = t.sinTable[p + 1];
    const int64_t rm = To16(w[p] - w[q]);
    const int64_t im = To16(w[p + 1] - w[q + 1]);
    const int64_t rp = rm + To16(w[q] * 2);
    const int64_t ip = im + To16(w[q + 1] * 2);
    const int64_t t1 = Shr(To32(sn * rm - cs * ip), 15);
    const int64_t t2 = Shr(To32(cs * rm + sn * ip), 15);
    w[p] = To16(Shr(To32(rp + t1), 1));
    w[q] = To16(w[p] - t1);
    w[p + 1] = To16(Shr(To32(im + t2), 1));
    w[q + 1] = To16(w[p + 1] - im);
  }
  w[0] = To16(w[0] + w[1]);
  w[1] = 0;
}

int64_t Tick(std::array<int64_t, 512>& work, const Tables& t, const std::vector<uint8_t>& samples,
             uint32_t start)
{
  work.fill(0);
  // start + j wraps as uint32_t, so a start just below 2^32 reaches sample 0 only at the j where
  // the sum wraps.
  for (int j = 12; j <= 243; ++j) {
    const uint32_t index = start + static_cast<uint32_t>(j);
    work[j] = index < samples.size() ? (int64_t{samples[index]} - 128) * 256 : 0;
  }
  int64_t sum = 0;
  // Taken from the first 128 loaded values before Transform overwrites them, so the level lies in
  // 0..32768.
  for (int j = 12; j <= 139; ++j) sum += work[j] < 0 ? -work[j] : work[j];
  Transform(work, t);
  return sum / 128;
}

std::vector<Bar> Bars(const std::array<int64_t, 512>& work, const Tables& t, int64_t level, int w,
                      int h, bool dots)
{
  std::vector<Bar> bars;
  const int bw = static_cast<int>(w / 33.0);
  uint64_t acc = 0;
  auto place = [&](int left, int right, int64_t top) {
    top = std::max<int64_t>(top, 0);
    const int64_t bottom = std::min<int64_t>(dots ? top + 5 : h, h);
    bars.push_back({left, static_cast<int>(top), right, static_cast<int>(bottom)});
  };
  for (int b = 0; b < 32; ++b) {
    for (int k = 0; k < 8; ++k) {
      const int64_t v = work[t.bitReversed[8 * b + k]];
      acc += static_cast<uint64_t>(v < 0 ? -v : v);
    }
    // acc is not reset between bars: each bar is (previous acc + the sum of its 8 magnitudes) / 8,
    // so part of the bar below carries into it.
    acc /= 8;
    place(bw * b, bw * b + bw - 1, h - static_cast<int64_t>(acc / 32));
  }
  place(bw * 32, bw * 32 + bw, h - Shr(h * level, 15));
  return bars;
}

}  // namespace reference
