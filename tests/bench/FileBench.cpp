// Loading and saving a 256 MB file through the document, against a memcpy of
// the same bytes and against copying the file as `cp` does (for saving also
// with the copy forced to disk, as the document's writer does).
#include <filesystem>
#include <optional>
#include <string>

#include <benchmark/benchmark.h>

#include "BenchSupport.h"
#include "SampleArray.h"
#include "WaveDocument.h"

namespace vornel::bench {
namespace {

constexpr uint32_t kFileSamples = 256u << 20;

// A file format the document reads and writes.
struct FileFormat {
  const char* name;
  const char* extension;
  int (TWaveDocument::*load)(const char*);
  int (TWaveDocument::*save)(const char*);
};

// Each format's benchmarks; a format whose reader or writer fails reports
// that instead of a time.
const FileFormat kFormats[] = {
    {"Wav", ".WAV", &TWaveDocument::LoadWave, &TWaveDocument::SaveWave},
    {"Voc", ".VOC", &TWaveDocument::LoadVoc, &TWaveDocument::SaveVoc},
};

// The 256 MB sample file of `format` (an entry of kFormats), written once
// per run; "" when the format cannot be written.
const std::string& SampleFile(const FileFormat& format)
{
  static std::string paths[std::size(kFormats)];
  std::string& path = paths[&format - kFormats];
  if (path.empty())
    path = WriteSampleFile(std::string("source") + format.extension, kFileSamples, format.save);
  return path;
}

// A new document reads the file each time, as File Open does.
void Load(benchmark::State& state, const FileFormat* formatEntry)
{
  const FileFormat& format = *formatEntry;
  const std::string& path = SampleFile(format);
  if (path.empty()) {
    state.SkipWithError("this format cannot be written yet");
    return;
  }
  NullHost host;
  std::optional<TWaveDocument> doc;
  int loaded = 1;
  MemcpyBaseline memcpy(FileBytes(path));
  Measure(state, FileBytes(path), {memcpy(), CpBaseline(path, false)}, [&] { doc.reset(); },
          [&] {
            doc.emplace(host);
            loaded &= (*doc.*format.load)(path.c_str());
          });
  if (!loaded)
    state.SkipWithError("the file cannot be read");
}

// One loaded document saved again and again under a new name (the writer
// makes a new file, forces it to disk and moves it in place of the old one).
void Save(benchmark::State& state, const FileFormat* formatEntry)
{
  const FileFormat& format = *formatEntry;
  const std::string& path = SampleFile(format);
  if (path.empty()) {
    state.SkipWithError("this format cannot be written yet");
    return;
  }
  NullHost host;
  TWaveDocument doc(host);
  (doc.*format.load)(path.c_str());
  const std::string target = Folder().File(std::string("saved") + format.extension);
  int saved = 1;
  MemcpyBaseline memcpy(FileBytes(path));
  Measure(state, FileBytes(path),
          {memcpy(), CpBaseline(path, false), CpBaseline(path, true)}, [] {},
          [&] { saved &= (doc.*format.save)(target.c_str()); });
  if (!saved)
    state.SkipWithError("the file cannot be written");
}

const bool kRegistered = [] {
  for (const FileFormat& format : kFormats) {
    benchmark::RegisterBenchmark((std::string(format.name) + "Load").c_str(), Load, &format)
        ->UseManualTime()->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark((std::string(format.name) + "Save").c_str(), Save, &format)
        ->UseManualTime()->Unit(benchmark::kMillisecond);
  }
  return true;
}();

}  // namespace
}  // namespace vornel::bench
