// One display tick's arithmetic of the media controller: the transform of
// the window, the level, the bar geometry and the trace's rows for a
// 200-pixel area, against a memcpy of the work area's 1024 bytes.
#include <cstring>
#include <vector>

#include <benchmark/benchmark.h>

#include "BenchSupport.h"
#include "SpectrumPicture.h"
#include "SpectrumTransform.h"

namespace vornel::bench {
namespace {

constexpr int kWidth = 200;
constexpr int kHeight = 96;
constexpr size_t kWorkBytes = 512 * sizeof(int16_t);

void DisplayTick(benchmark::State& state)
{
  const Bytes sound = RandomSamples(1 << 20);
  const SampleWindow samples{sound.data(), static_cast<uint32_t>(sound.size())};
  const SpectrumTables tables;
  std::vector<int16_t> work(kWorkSize);
  std::vector<int16_t> copy(kWorkSize);
  std::vector<int> rows(kWidth);
  uint32_t start = 0;
  MemcpyBaseline memcpy(kWorkBytes);
  Measure(
      state, kWorkBytes, {memcpy()}, [&] { start = (start + 882) % (1 << 19); },
      [&] {
        const int32_t level = Transform(work.data(), tables, samples, start);
        const SpectrumBoxes boxes =
            SpectrumBars(work.data(), tables, level, {0, 0, kWidth, kHeight}, false);
        for (int x = 0; x < kWidth; ++x) rows[x] = TraceY(SampleValue(samples, start + x), kHeight);
        benchmark::DoNotOptimize(boxes);
        benchmark::DoNotOptimize(rows.data());
      });
}

BENCHMARK(DisplayTick)->UseManualTime();

}  // namespace
}  // namespace vornel::bench
