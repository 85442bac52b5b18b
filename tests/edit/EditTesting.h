// What the Edit command tests share: the editor's frame with real wave
// windows over ramp files, a clipboard and a sample block that can be told
// to run out of memory, the core's operations on a copy of the same file to
// compare with, and the user's answers to message boxes.
#pragma once

#include <windows.h>

#include <memory>
#include <string>
#include <vector>

#include "FilesTesting.h"
#include "SampleArray.h"
#include "SampleClipboard.h"
#include "SampleStorage.h"
#include "WaveDocument.h"

namespace edittest {

// The editor's clipboard, able to run out of memory.
class LimitedClipboard : public SampleClipboard {
 public:
  bool outOfMemory = false;

 protected:
  void* Reallocate(void* block, size_t bytes) override
  {
    return outOfMemory ? nullptr : SampleClipboard::Reallocate(block, bytes);
  }
};

// A document's sample block that stops growing when told to.
class LimitedStorage : public SampleStorage {
 public:
  explicit LimitedStorage(SampleStorage& own) : own_(own) {}
  uint8_t* Resize(uint32_t bytes) override { return outOfMemory ? nullptr : own_.Resize(bytes); }

  bool outOfMemory = false;

 private:
  SampleStorage& own_;
};

// A document read from a file with the core's sample accessor and a
// clipboard of its own: what the editor's commands must come to.
struct CoreDocument {
  explicit CoreDocument(const std::string& path);
  std::string Samples();

  apptest::TestHost host;
  TWaveDocument document{host};
  std::unique_ptr<TSampleArray> samples;
  SampleClipboard clipboard;
};

// The samples of a wave window's document.
std::string SamplesOf(TWaveWindow* window);

class EditTest : public filestest::FilesTest {
 protected:
  void SetUp() override;

  // A window on a ramp file of `samples` samples named `name`.
  TWaveWindow* OpenRamp(uint32_t samples, const char* name = "RAMP.WAV");
  // A new empty document's window, as File New makes it.
  TWaveWindow* OpenEmpty();
  // Marks Left .. Right in the window's document, as the mouse does.
  void Mark(TWaveWindow* window, uint32_t left, uint32_t right);
  // Runs the command; the message box it shows is answered with `button`.
  // Returns the box's texts; none when no box showed within `waitMs`.
  std::vector<std::string> CommandAnswering(int id, int button, DWORD waitMs = 10000);
  // Whether the menu item is enabled.
  bool Enabled(int id) const;
  // Opens the Edit menu and saves its picture as `name` (WindowShot).
  void ShootEditMenu(const std::string& name);

  LimitedClipboard* clipboard = nullptr;  // the frame's
};

}  // namespace edittest
