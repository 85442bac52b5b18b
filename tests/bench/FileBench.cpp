// Loading and saving a 256 MB file through the document, against a memcpy of
// the same bytes and against copying the file as `cp` does (for saving also
// with the copy forced to disk, as the document's writer does).
#include <filesystem>
#include <optional>
#include <string>

#include <benchmark/benchmark.h>

#include "BenchSupport.h"
#include "SampleArray.h"
#include "TempDir.h"
#include "WaveDocument.h"

#ifndef _WIN32
#include <fcntl.h>
#include <unistd.h>
#endif

namespace vornel::bench {
namespace {

constexpr uint32_t kFileSamples = 256u << 20;

class NullHost : public DocumentHost {
 public:
  void ShowMessage(const char*) override {}
  bool AskSaveName(std::string&) override { return false; }
};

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

const vornel::test::TempDir& Folder()
{
  static const vornel::test::TempDir folder;
  return folder;
}

// The 256 MB sample file of `format`, written once per run; "" when the
// format cannot be written.
const std::string& SampleFile(const FileFormat& format)
{
  static std::string paths[std::size(kFormats)];
  std::string& path = paths[&format - kFormats];
  if (path.empty()) {
    NullHost host;
    TWaveDocument doc(host);
    TSampleArray array(*doc.GetBuffer(), doc.GetSampleStorage());
    doc.GetBuffer()->Format->wf = {1, 1, 11025, 11025, 1};
    doc.GetBuffer()->Format->wBitsPerSample = 8;
    array.SetLength(kFileSamples);
    const Bytes samples = RandomSamples(kFileSamples);
    std::memcpy(doc.GetBuffer()->Header->lpData, samples.data(), kFileSamples);
    const std::string name = Folder().File(std::string("source") + format.extension);
    if ((doc.*format.save)(name.c_str()))
      path = name;
  }
  return path;
}

uint64_t FileBytes(const std::string& path)
{
  return std::filesystem::file_size(path);
}

void CopyFile(const std::string& from, const std::string& to)
{
  std::filesystem::copy_file(from, to, std::filesystem::copy_options::overwrite_existing);
}

void ForceToDisk(const std::string& path)
{
#ifndef _WIN32
  const int fd = open(path.c_str(), O_RDONLY);
  fsync(fd);
  close(fd);
#endif
}

// Copying the file as `cp` does (through the kernel), optionally forcing
// the copy to disk as the document's save does.
Baseline CpBaseline(const std::string& path, bool toDisk)
{
  const std::string copy = Folder().File(toDisk ? "copy-synced" : "copy");
  return {toDisk ? "x_cp_fsync" : "x_cp", [path, copy, toDisk] {
            CopyFile(path, copy);
            if (toDisk)
              ForceToDisk(copy);
          }};
}

// A new document reads the file each time, as File Open does.
void Load(benchmark::State& state, const FileFormat& format)
{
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
void Save(benchmark::State& state, const FileFormat& format)
{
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
    benchmark::RegisterBenchmark((std::string(format.name) + "Load").c_str(), Load, format)
        ->UseManualTime()->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark((std::string(format.name) + "Save").c_str(), Save, format)
        ->UseManualTime()->Unit(benchmark::kMillisecond);
  }
  return true;
}();

}  // namespace
}  // namespace vornel::bench
