// What the wave window and File command tests share: the editor's frame made
// inside the test with real wave windows, sound files written for them, and
// the frame's state read as a user sees it.
#pragma once

#include <windows.h>

#include <memory>
#include <string>
#include <vector>

#include "FrameTesting.h"
#include "WaveBytes.h"
#include "WaveWindow.h"

namespace filestest {

// The editor's frame, except that a refused dropped file is recorded
// instead of beeping.
class RecordingFrame : public TMainFrame {
 public:
  using TMainFrame::TMainFrame;
  std::vector<std::string> Rejected;  // paths of refused dropped files

 protected:
  void RejectDroppedFile(const char* path) override { Rejected.emplace_back(path); }
};

class FilesTest : public apptest::FrameTest {
 protected:
  // A shown recording frame over the scripted driver, with `clipboard` as
  // its sample clipboard; null when it could not be made.
  RecordingFrame* MakeShownFrame(
      std::unique_ptr<SampleClipboard> clipboard = std::make_unique<SampleClipboard>());
  // A wave file in the test's folder: `samples` samples (a ramp) at `rate`;
  // returns its path.
  std::string WriteWave(const char* name, uint32_t samples, uint32_t rate = 11025);
  // Opens the file in a new wave window as File Open does after its dialog,
  // and paints it; null when the load failed and the window went away.
  TWaveWindow* OpenFile(const std::string& path);
  // The frame's wave windows, in creation order.
  std::vector<TWaveWindow*> WaveWindows() const;
  // The caption of a window.
  static std::string Caption(HWND window);
  // The five status panes as one text, separated by "|".
  std::string StatusPanes() const;
  // Whether the frame shows the menu with the file commands.
  bool FilesMenuShown() const;
  // Drags across the window's view from x1 to x2 (client pixels of the
  // view) with the left button, as the mouse does.
  static void Drag(TWaveWindow* window, int x1, int x2);

  RecordingFrame* recording = nullptr;
};

}  // namespace filestest
