// What the benchmarks of the editor's commands share: a file of 64 M (or
// any number of) samples opened in a real wave window of the editor's
// frame, and a second copy of the same samples for the core's operations.
#pragma once

#include <memory>
#include <string>

#include "FrameTesting.h"
#include "WaveWindow.h"

namespace benchtest {

// Writes a ramp file of `samples` samples to the temporary folder and opens
// it in a wave window of a new shown frame of `app`; null when it failed.
// The file goes when the object does.
class BenchFrame {
 public:
  BenchFrame(apptest::FrameApp& app, uint32_t samples);
  ~BenchFrame();

  const std::string path;
  TMainFrame* frame = nullptr;
  TWaveWindow* window = nullptr;
};

// The same file read by the core, with its sample accessor.
struct CoreDocument {
  explicit CoreDocument(const std::string& path);

  apptest::TestHost host;
  TWaveDocument document{host};
  std::unique_ptr<TSampleArray> samples;
};

}  // namespace benchtest
