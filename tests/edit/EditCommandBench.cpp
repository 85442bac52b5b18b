// Cut, Paste and Repeat Marked Block on a document of 64 M samples, once
// through the editor's frame (the command as the menu sends it, with the
// window marked modified and redrawn) and once as the core's operation on
// the same samples, and the ratio of the two times. Not a test: run it by
// hand under Wine, see docs/performance.md.
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <string>

#include "CommandIds.h"
#include "EditOperations.h"
#include "BenchFrame.h"
#include "ResourceIds.h"
#include "WaveWindow.h"

namespace {

constexpr uint32_t kSamples = 64u << 20;
constexpr uint32_t kBlockLeft = 16u << 20;
constexpr uint32_t kBlockRight = 48u << 20;
constexpr int kRounds = 3;

double Seconds(LARGE_INTEGER start, LARGE_INTEGER end)
{
  LARGE_INTEGER frequency;
  QueryPerformanceFrequency(&frequency);
  return double(end.QuadPart - start.QuadPart) / double(frequency.QuadPart);
}

template <typename Run>
double Time(Run run)
{
  LARGE_INTEGER start, end;
  QueryPerformanceCounter(&start);
  run();
  QueryPerformanceCounter(&end);
  return Seconds(start, end);
}

// One document and the ways to run the three operations on it.
struct Subject {
  virtual ~Subject() = default;
  virtual void Mark(uint32_t left, uint32_t right) = 0;
  virtual void Run(int command) = 0;
};

struct FrameSubject : Subject {
  FrameSubject(TMainFrame& frame, TWaveWindow& window) : frame(frame), window(window) {}
  void Mark(uint32_t left, uint32_t right) override
  {
    window.GetDocument()->SetMarkedBlock({left, right, 1});
  }
  void Run(int command) override
  {
    SendMessage(frame.HWindow, WM_COMMAND, MAKEWPARAM(command, 0), 0);
  }
  TMainFrame& frame;
  TWaveWindow& window;
};

struct CoreSubject : Subject {
  explicit CoreSubject(const std::string& path) : core(path) {}
  void Mark(uint32_t left, uint32_t right) override
  {
    core.document.SetMarkedBlock({left, right, 1});
  }
  void Run(int command) override
  {
    if (command == CM_EDIT_CUT)
      Edit::Cut(core.document, *core.samples, clipboard);
    else if (command == CM_EDIT_PASTE)
      Edit::Paste(core.document, *core.samples, clipboard);
    else
      Edit::RepeatMarkedBlock(core.document, *core.samples);
  }
  benchtest::CoreDocument core;
  SampleClipboard clipboard;
};

struct Times {
  double cut = 1e9, paste = 1e9, repeat = 1e9;
};

// Each round cuts the middle half, pastes it back, repeats it, and cuts the
// repeated copy away again (untimed), so every round starts alike.
Times Measure(Subject& subject)
{
  Times best;
  for (int round = 0; round < kRounds; ++round) {
    subject.Mark(kBlockLeft, kBlockRight);
    best.cut = std::min(best.cut, Time([&] { subject.Run(CM_EDIT_CUT); }));
    subject.Mark(kBlockLeft, kBlockLeft + 1);
    best.paste = std::min(best.paste, Time([&] { subject.Run(CM_EDIT_PASTE); }));
    subject.Mark(kBlockLeft, kBlockRight);
    best.repeat = std::min(best.repeat, Time([&] { subject.Run(CM_EDIT_REPEAT_BLOCK); }));
    subject.Mark(kBlockRight, kBlockRight + (kBlockRight - kBlockLeft));
    subject.Run(CM_EDIT_CUT);
  }
  return best;
}

}  // namespace

int main()
{
  apptest::FrameApp app;
  benchtest::BenchFrame bench(app, kSamples);
  if (!bench.window)
    return 1;

  FrameSubject framed(*bench.frame, *bench.window);
  const Times viaFrame = Measure(framed);
  CoreSubject core(bench.path);
  const Times direct = Measure(core);

  std::printf("64 M samples, best of %d      frame ms   core ms   ratio\n", kRounds);
  const auto row = [](const char* name, double a, double b) {
    std::printf("%-28s %9.1f %9.1f %7.2f\n", name, a * 1e3, b * 1e3, a / b);
  };
  row("Cut (32 M)", viaFrame.cut, direct.cut);
  row("Paste (32 M at 16 M)", viaFrame.paste, direct.paste);
  row("Repeat Marked Block (32 M)", viaFrame.repeat, direct.repeat);
  return 0;
}
