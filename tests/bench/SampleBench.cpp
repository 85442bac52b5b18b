// The sample operations on a document of 64 M samples: every transform and
// the block operations, each against a memcpy of the same bytes (and the
// block operations against a memmove of the tail they move).
#include <cstring>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "BenchSupport.h"
#include "SampleArray.h"
#include "WaveDocument.h"

namespace vornel::bench {
namespace {

// A document of kSamples sound-like samples at 11025 samples per second,
// and the accessor over it; Restore puts the original samples back.
class Document {
 public:
  Document() : doc(host), array(*doc.GetBuffer(), doc.GetSampleStorage())
  {
    doc.GetBuffer()->Format->wf.nSamplesPerSec = 11025;
    array.SetLength(kSamples);
    Restore();
  }

  void Restore() { std::memcpy(Data(), original.data(), kSamples); }
  uint8_t* Data() { return reinterpret_cast<uint8_t*>(doc.GetBuffer()->Header->lpData); }

  NullHost host;
  TWaveDocument doc;
  TSampleArray array;
  const Bytes original = RandomSamples(kSamples);
};

// A clipboard as long as the document, for the pastes and PutSamples.
std::vector<int16_t> Clip()
{
  const Bytes samples = RandomSamples(kSamples);
  std::vector<int16_t> values(kSamples);
  for (size_t k = 0; k < values.size(); ++k)
    values[k] = static_cast<int16_t>((samples[kSamples - 1 - k] - 128) * 256);
  return values;
}

// Runs `op` on a fresh copy of the samples each iteration.
template <class Op>
void Transform(benchmark::State& state, Op op)
{
  Document d;
  MemcpyBaseline memcpy(kSamples);
  Measure(state, kSamples, {memcpy()}, [&] { d.Restore(); }, [&] { op(d.array); });
}

template <class Op>
void Paste(benchmark::State& state, Op op)
{
  const std::vector<int16_t> clip = Clip();
  Transform(state, [&](TSampleArray& a) { op(a, clip.data()); });
}

void Memcpy(benchmark::State& state)
{
  MemcpyBaseline memcpy(kSamples);
  const Bytes from(kSamples, 4);
  Bytes to(kSamples, 5);
  Measure(state, kSamples, {memcpy()}, [] {},
          [&] { std::memcpy(to.data(), from.data(), kSamples); });
}
BENCHMARK(Memcpy)->UseManualTime()->Unit(benchmark::kMillisecond);

#define VORNEL_TRANSFORM(name, ...)                                          \
  BENCHMARK_CAPTURE(Transform, name, [](TSampleArray& a) { __VA_ARGS__; }) \
      ->UseManualTime()                                                      \
      ->Unit(benchmark::kMillisecond)

VORNEL_TRANSFORM(Reverse, a.Reverse(nullptr));
VORNEL_TRANSFORM(Invert, a.Invert(nullptr));
VORNEL_TRANSFORM(Silence, a.ScaleVolume(0, 1, nullptr));
VORNEL_TRANSFORM(Quantize4, a.Quantize(4, nullptr));
VORNEL_TRANSFORM(SetVolume0_7, a.ScaleVolume(4199, 6000, nullptr));
VORNEL_TRANSFORM(MaxVolume, a.MaxVolume(nullptr));
VORNEL_TRANSFORM(NoiseGate5, a.NoiseGate(5, 100, nullptr));
VORNEL_TRANSFORM(RingModulate, a.RingModulate(nullptr));
VORNEL_TRANSFORM(Echo50_100ms, a.Echo(0, 50, 100, nullptr));
VORNEL_TRANSFORM(EchoFeedback50_100ms, a.Echo(1, 50, 100, nullptr));
VORNEL_TRANSFORM(VolumeRamp25_75, a.VolumeRamp(25, 75, nullptr));

BENCHMARK_CAPTURE(Paste, PasteMix50,
                  [](TSampleArray& a, const int16_t* clip) { a.PasteMix(0, kSamples, 50, clip); })
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Paste, PasteRingMod,
                  [](TSampleArray& a, const int16_t* clip) { a.PasteRingMod(0, kSamples, clip); })
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Paste, PutSamples,
                  [](TSampleArray& a, const int16_t* clip) { a.PutSamples(0, kSamples, clip); })
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

// Reading all samples as 16-bit values.
void GetSamples(benchmark::State& state)
{
  Document d;
  std::vector<int16_t> values(kSamples);
  MemcpyBaseline memcpy(kSamples);
  Measure(state, kSamples, {memcpy()}, [] {},
          [&] { d.array.GetSamples(0, kSamples, values.data()); });
}
BENCHMARK(GetSamples)->UseManualTime()->Unit(benchmark::kMillisecond);

// Removing or opening a gap of `state.range(0)` samples at a quarter of the
// document, so that about three quarters move. Before each iteration the
// length is set back and the samples are refilled, so the operation starts
// on mapped pages as the transforms do.
constexpr uint32_t kBlockPos = kSamples / 4;

template <class Op>
void BlockOperation(benchmark::State& state, size_t tail, Op op)
{
  Document d;
  MemcpyBaseline memcpy(tail);
  MemmoveBaseline memmove(tail);
  auto setBack = [&] {
    d.array.SetLength(kSamples);
    d.Restore();
  };
  Measure(state, tail, {memcpy(), memmove()}, setBack, [&] { op(d.array); });
}

void DeleteRange(benchmark::State& state)
{
  const auto count = static_cast<uint32_t>(state.range(0));
  BlockOperation(state, kSamples - kBlockPos - count,
                 [count](TSampleArray& a) { a.DeleteRange(kBlockPos, count, nullptr); });
}
BENCHMARK(DeleteRange)->Arg(1 << 16)->Arg(1 << 20)->UseManualTime()->Unit(benchmark::kMillisecond);

void InsertRange(benchmark::State& state)
{
  const auto count = static_cast<uint32_t>(state.range(0));
  BlockOperation(state, kSamples - kBlockPos,
                 [count](TSampleArray& a) { a.InsertRange(kBlockPos, count); });
}
BENCHMARK(InsertRange)->Arg(1 << 16)->Arg(1 << 20)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vornel::bench
