// What the benchmarks share: timing an operation against a copy of the same
// bytes made in the same iteration, sample blocks and files to start from.
//
// Each iteration first runs the untimed preparation, then the baseline copy
// (timed on its own), then the operation (timed; the benchmark's time). The
// ratio counters are baseline time / operation time over the whole run: 0.25
// means the operation runs at a quarter of the copy's speed. Measuring both
// in the same iterations keeps the ratio fair on a busy machine.
#pragma once

#include <chrono>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "DocumentHost.h"
#include "SampleArray.h"
#include "TempDir.h"
#include "WaveDocument.h"

#include <fcntl.h>
#include <unistd.h>

namespace vornel::bench {

using Bytes = std::vector<uint8_t>;

// 64 M samples, the size every sample operation is measured on.
constexpr uint32_t kSamples = 64u << 20;

template <class Action>
double Seconds(Action action)
{
  const auto start = std::chrono::steady_clock::now();
  action();
  benchmark::ClobberMemory();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// A baseline: a name for its ratio counter and the copy it times.
struct Baseline {
  std::string counter;
  std::function<void()> copy;
};

// A memcpy of `bytes` between two blocks that are mapped in advance.
class MemcpyBaseline {
 public:
  explicit MemcpyBaseline(size_t bytes) : from_(bytes, 1), to_(bytes, 2) {}
  Baseline operator()()
  {
    return {"x_memcpy", [this] { std::memcpy(to_.data(), from_.data(), from_.size()); }};
  }

 private:
  Bytes from_;
  Bytes to_;
};

// A memmove of `bytes` a mebibyte up inside one mapped block, like the move
// of a tail.
class MemmoveBaseline {
 public:
  explicit MemmoveBaseline(size_t bytes) : bytes_(bytes), block_(bytes + (1u << 20), 3) {}
  Baseline operator()()
  {
    return {"x_memmove",
            [this] { std::memmove(block_.data() + (1u << 20), block_.data(), bytes_); }};
  }

 private:
  size_t bytes_;
  Bytes block_;
};

// Runs the benchmark loop (the benchmark must use UseManualTime): `prepare`
// untimed, each baseline, then `op`. Reports `bytes` per iteration as the
// throughput and one ratio counter per baseline.
template <class Prepare, class Op>
void Measure(benchmark::State& state, size_t bytes, const std::vector<Baseline>& baselines,
             Prepare prepare, Op op)
{
  std::vector<double> baselineSeconds(baselines.size());
  double opSeconds = 0;
  for (auto _ : state) {
    prepare();
    for (size_t k = 0; k < baselines.size(); ++k)
      baselineSeconds[k] += Seconds(baselines[k].copy);
    const double seconds = Seconds(op);
    opSeconds += seconds;
    state.SetIterationTime(seconds);
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(bytes));
  for (size_t k = 0; k < baselines.size(); ++k)
    state.counters[baselines[k].counter] = baselineSeconds[k] / opSeconds;
}

// Sound-like samples: random values around silence, at most half the full
// scale, so that maximising and gating have work to do.
inline Bytes RandomSamples(size_t count)
{
  Bytes samples(count);
  std::mt19937 rng(7);
  std::uniform_int_distribution<int> offset(-64, 63);
  for (uint8_t& s : samples)
    s = static_cast<uint8_t>(128 + offset(rng));
  return samples;
}

// A host for documents that nobody sees: messages are dropped.
class NullHost : public DocumentHost {
 public:
  void ShowMessage(const char*) override {}
  bool AskSaveName(std::string&) override { return false; }
};

// The folder for the benchmarks' files, removed at the end of the run.
inline const vornel::test::TempDir& Folder()
{
  static const vornel::test::TempDir folder;
  return folder;
}

// Writes `count` sound-like samples, mono 8-bit at 11025 samples per
// second, to `name` in the folder with the document's writer `save`.
// Returns the path, or "" when the writer failed.
inline std::string WriteSampleFile(const std::string& name, uint32_t count,
                                   int (TWaveDocument::*save)(const char*))
{
  NullHost host;
  TWaveDocument doc(host);
  TSampleArray array(*doc.GetBuffer(), doc.GetSampleStorage());
  doc.GetBuffer()->Format->wf = {1, 1, 11025, 11025, 1};
  doc.GetBuffer()->Format->wBitsPerSample = 8;
  if (!array.SetLength(count))
    return "";
  const Bytes samples = RandomSamples(count);
  std::memcpy(doc.GetBuffer()->Header->lpData, samples.data(), count);
  const std::string path = Folder().File(name);
  return (doc.*save)(path.c_str()) ? path : "";
}

inline uint64_t FileBytes(const std::string& path)
{
  return std::filesystem::file_size(path);
}

// Copying a file as `cp` does (through the kernel), optionally forcing the
// copy to disk as the document's writer does.
inline Baseline CpBaseline(const std::string& path, bool toDisk)
{
  const std::string copy = Folder().File(toDisk ? "copy-synced" : "copy");
  return {toDisk ? "x_cp_fsync" : "x_cp", [path, copy, toDisk] {
            std::filesystem::copy_file(path, copy,
                                       std::filesystem::copy_options::overwrite_existing);
            if (toDisk) {
              const int fd = open(copy.c_str(), O_RDONLY);
              fsync(fd);
              close(fd);
            }
          }};
}

}  // namespace vornel::bench
