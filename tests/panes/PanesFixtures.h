// What the tests of the frame's panes share: a window that hosts them and
// records what they send, and documents built in memory.
#pragma once

#include <windows.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "DocumentHost.h"
#include "WaveDocument.h"
#include "owl/Window.h"

namespace panestest {

// A visible top-level window that records the commands and blocks its
// children send. With `KeepBlocks` set it stores every block in that
// document, as a wave window does, so that its view shows the block zoomed.
class HostWindow : public TWindow {
 public:
  HostWindow(int width, int height);

  std::vector<int> Commands;        // ids of WM_COMMAND without a control
  std::vector<MarkedBlock> Blocks;  // every block message, in order
  TWaveDocument* KeepBlocks = nullptr;

 protected:
  void HandleMessage(TMessage& msg) override;
};

// Creates the host's window; returns it for convenience.
HWND Show(HostWindow& host);

// A document host that shows nothing and never names a file.
class SilentHost : public DocumentHost {
 public:
  void ShowMessage(const char*) override {}
  bool AskSaveName(std::string&) override { return false; }
};

// An 8-bit mono 11025 Hz document holding `samples`.
std::unique_ptr<TWaveDocument> MakeDocument(DocumentHost& host,
                                            const std::vector<uint8_t>& samples);

// `count` samples of a sine with `periods` periods and amplitude 100.
std::vector<uint8_t> Sine(uint32_t count, double periods);

// Loads BWCC.DLL from beside the test, which registers the kit's classes.
bool LoadKit();

}  // namespace panestest
