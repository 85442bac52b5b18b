// Undo and Redo on a document of 64 M samples: Cut, Paste and Echo on a
// block of 32 M samples and Reverse of the whole document, each command
// (recording its step) against taking it back and making it again. The
// benchmark's time is the command's; "undo_x" and "redo_x" are the times of
// Undo and Redo over the command's, summed over the run (target: at most
// 1.2), and "step_extra" the bytes the step holds beyond those the command
// changed (target: a small constant). The "Alone" runs time each command
// with undo turned off, for what keeping its step costs the command.
#include <cstring>
#include <functional>
#include <vector>

#include <benchmark/benchmark.h>

#include "BenchSupport.h"
#include "EditOperations.h"
#include "SampleArray.h"
#include "SampleClipboard.h"
#include "UndoBudget.h"
#include "WaveDocument.h"

namespace vornel::bench {
namespace {

constexpr uint32_t kBlock = kSamples / 2;
constexpr uint32_t kBlockLeft = kSamples / 4;

// A host whose documents keep their history in the editor's default
// budget, or keep none.
class UndoHost : public NullHost {
 public:
  explicit UndoHost(bool undo) : budget(undo ? UndoBudget::DefaultLimit() : 0) {}
  UndoBudget* GetUndoBudget() override { return &budget; }
  UndoBudget budget;
};

// A document of kSamples sound-like samples at 11025 samples per second,
// and a clipboard of 32 M values; Restore puts the samples back.
class Document {
 public:
  explicit Document(bool undo = true)
      : host(undo), doc(host), array(*doc.GetBuffer(), doc.GetSampleStorage())
  {
    doc.GetBuffer()->Format->wf.nSamplesPerSec = 11025;
    Restore();
    clipboard.Resize(kBlock);
    for (uint32_t k = 0; k < kBlock; ++k)
      clipboard.Data()[k] = static_cast<int16_t>((original[kSamples - 1 - k] - 128) * 256);
  }

  void Restore()
  {
    array.SetLength(kSamples);
    std::memcpy(doc.GetBuffer()->Header->lpData, original.data(), kSamples);
  }

  const Bytes original = RandomSamples(kSamples);
  UndoHost host;
  TWaveDocument doc;
  TSampleArray array;
  SampleClipboard clipboard;
};

// Runs `command` each iteration on the block `block` (unmarked: the whole
// document), then Undo and Redo, and Undo once more untimed to start the
// next iteration where this one started. `changed` is the bytes the
// command changes, for step_extra.
void Measure(benchmark::State& state, MarkedBlock block, uint64_t changed,
             const std::function<EditResult(Document&)>& command)
{
  Document d;
  double commandSeconds = 0;
  double undoSeconds = 0;
  double redoSeconds = 0;
  uint64_t held = 0;
  for (auto _ : state) {
    d.doc.SetMarkedBlock(block);
    const double seconds = Seconds([&] { command(d); });
    held = d.doc.GetHistory().Held();
    undoSeconds += Seconds([&] { Edit::Undo(d.doc, d.array); });
    redoSeconds += Seconds([&] { Edit::Redo(d.doc, d.array); });
    Edit::Undo(d.doc, d.array);
    commandSeconds += seconds;
    state.SetIterationTime(seconds);
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * kBlock);
  state.counters["undo_x"] = undoSeconds / commandSeconds;
  state.counters["redo_x"] = redoSeconds / commandSeconds;
  state.counters["step_extra"] = static_cast<double>(held) - static_cast<double>(changed);
}

// The command alone, undo turned off, on the original samples each time.
void MeasureAlone(benchmark::State& state, MarkedBlock block,
                  const std::function<EditResult(Document&)>& command)
{
  Document d(false);
  for (auto _ : state) {
    d.Restore();
    d.doc.SetMarkedBlock(block);
    state.SetIterationTime(Seconds([&] { command(d); }));
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * kBlock);
}

const MarkedBlock kMarked{kBlockLeft, kBlockLeft + kBlock, 1};
const MarkedBlock kWhole{0, 0, 0};

EditResult CutBlock(Document& d)
{
  return Edit::Cut(d.doc, d.array, d.clipboard);
}

// The 32 M clipboard inserted at a quarter of the document.
EditResult PasteBlock(Document& d)
{
  return Edit::Paste(d.doc, d.array, d.clipboard);
}

// 50 %, 100 ms (1102 samples), the backward pass: each sample of the block
// echoes into the one 1102 positions before it.
EditResult EchoBlock(Document& d)
{
  return Edit::Echo(d.doc, d.array, 0, 50, 100);
}

EditResult ReverseAll(Document& d)
{
  return Edit::Reverse(d.doc, d.array);
}

// A cut keeps the removed bytes, an echo the ones it replaced; a paste
// keeps its position and count, a reverse its range.
void Cut(benchmark::State& state)
{
  Measure(state, kMarked, kBlock, CutBlock);
}
void Paste(benchmark::State& state)
{
  Measure(state, kMarked, 0, PasteBlock);
}
void Echo(benchmark::State& state)
{
  Measure(state, kMarked, kBlock, EchoBlock);
}
void Reverse(benchmark::State& state)
{
  Measure(state, kWhole, 0, ReverseAll);
}
void CutAlone(benchmark::State& state)
{
  MeasureAlone(state, kMarked, CutBlock);
}
void PasteAlone(benchmark::State& state)
{
  MeasureAlone(state, kMarked, PasteBlock);
}
void EchoAlone(benchmark::State& state)
{
  MeasureAlone(state, kMarked, EchoBlock);
}
void ReverseAlone(benchmark::State& state)
{
  MeasureAlone(state, kWhole, ReverseAll);
}
BENCHMARK(Cut)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(CutAlone)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(Paste)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(PasteAlone)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(Echo)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(EchoAlone)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(Reverse)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(ReverseAlone)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vornel::bench
