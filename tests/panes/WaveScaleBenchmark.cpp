// The wave view's cost per paint: the points of the waveform for a view 1000
// columns wide, for a short and a very long document. Both should cost the
// same; memcpy of the columns' worth of bytes is the yardstick.
#include <benchmark/benchmark.h>

#include <cstring>
#include <vector>

#include "WaveScale.h"

namespace {

constexpr int kWidth = 1000;
constexpr int kHeight = 200;

void WaveformPoints(benchmark::State& state)
{
  const auto count = static_cast<uint32_t>(state.range(0));
  const std::vector<uint8_t> samples(count + 2, 128);
  for (auto _ : state) {
    auto offsets = wavescale::WaveformOffsets(samples.data(), count, 0, count, kWidth, kHeight);
    benchmark::DoNotOptimize(offsets.data());
  }
  state.SetItemsProcessed(state.iterations() * kWidth);
}
BENCHMARK(WaveformPoints)->Arg(1000)->Arg(100'000'000);

void MemcpyOfTheColumns(benchmark::State& state)
{
  std::vector<int> from(kWidth, 1), to(kWidth);
  for (auto _ : state) {
    std::memcpy(to.data(), from.data(), kWidth * sizeof(int));
    benchmark::DoNotOptimize(to.data());
  }
  state.SetItemsProcessed(state.iterations() * kWidth);
}
BENCHMARK(MemcpyOfTheColumns);

}  // namespace

BENCHMARK_MAIN();
