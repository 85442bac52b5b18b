// File to file, the way sox works: load a WAV file, apply one operation and
// save the result, against `cp` of the same file. The file is the one named
// by VORNEL_BENCH_WAV (so that sox can be timed on the very same file, see
// docs/performance.md), otherwise 64 M sound-like samples written here.
#include <cstdlib>
#include <string>

#include <benchmark/benchmark.h>

#include "BenchSupport.h"
#include "SampleArray.h"
#include "WaveDocument.h"

namespace vornel::bench {
namespace {

const std::string& InputFile()
{
  static const std::string path = [] {
    const char* given = std::getenv("VORNEL_BENCH_WAV");
    return given != nullptr ? std::string(given)
                            : WriteSampleFile("pipeline.WAV", kSamples, &TWaveDocument::SaveWave);
  }();
  return path;
}

template <class Op>
void Pipeline(benchmark::State& state, Op op)
{
  const std::string& input = InputFile();
  const std::string output = Folder().File("pipeline-out.WAV");
  NullHost host;
  int done = 1;
  Measure(state, FileBytes(input), {CpBaseline(input, false)}, [] {}, [&] {
    TWaveDocument doc(host);
    done &= doc.LoadWave(input.c_str());
    TSampleArray array(*doc.GetBuffer(), doc.GetSampleStorage());
    op(array);
    done &= doc.SaveWave(output.c_str());
  });
  if (!done)
    state.SkipWithError("the file could not be loaded or saved");
}

#define VORNEL_PIPELINE(name, ...)                                          \
  BENCHMARK_CAPTURE(Pipeline, name, [](TSampleArray& a) { __VA_ARGS__; }) \
      ->UseManualTime()                                                     \
      ->Unit(benchmark::kMillisecond)

VORNEL_PIPELINE(Copy, (void)a);
VORNEL_PIPELINE(Reverse, a.Reverse(nullptr));
VORNEL_PIPELINE(Volume0_5, a.ScaleVolume(3000, 6000, nullptr));
VORNEL_PIPELINE(Echo50_100ms, a.Echo(0, 50, 100, nullptr));

}  // namespace
}  // namespace vornel::bench
