// What the device tests share: a sound buffer as a document holds it, an
// MDI frame for the device's hidden window to live in, and a stand-in for
// the media controller.
#pragma once

#include <windows.h>

#include <cstdint>
#include <string>
#include <vector>

#include "DocumentHost.h"
#include "MediaControllerLink.h"
#include "WaveDevice.h"
#include "WaveDocument.h"

namespace vornel::test {

// A document's WaveBuffer over samples of its own: 8000 Hz mono, the
// samples a ramp, with samples + 2 bytes of block as a document keeps.
struct Sound {
  explicit Sound(uint32_t samples, uint16_t bitsPerSample = 8);
  Sound(const Sound&) = delete;
  Sound& operator=(const Sound&) = delete;

  std::vector<char> block;                   // samples + 2 bytes
  alignas(alignof(void*)) WAVEHDR header{};  // lpData = block, dwBufferLength = samples
  alignas(alignof(uint32_t)) PCMWAVEFORMAT format{};
  WaveBuffer buffer;  // over header and format, HasData = 1
};

// Gives the document `samples` at 8000 Hz, 8-bit mono, as an edit that
// sets the length does (block n + 2, N = dwBufferLength = n, HasData = 1);
// the two bytes past the end hold 1 and 2. Returns the block, or nullptr.
uint8_t* FillDocument(TWaveDocument& doc, const std::vector<uint8_t>& samples);

// Hands a document's buffer to the device, as the program's host does.
class DeviceHost : public DocumentHost {
 public:
  explicit DeviceHost(TWaveDevice& device) : device_(device) {}
  void ShowMessage(const char*) override {}
  bool AskSaveName(std::string&) override { return false; }
  int PlayBuffer(WaveBuffer& buffer) override { return device_.Play(&buffer); }
  int RecordBuffer(WaveBuffer& buffer) override { return device_.Record(&buffer); }

 private:
  TWaveDevice& device_;
};

// A shown MDI frame with its client, the parent of the device's media
// window.
class TestFrame {
 public:
  TestFrame();
  ~TestFrame();
  TestFrame(const TestFrame&) = delete;
  TestFrame& operator=(const TestFrame&) = delete;

  HWND Frame() const { return frame_; }
  HWND Client() const { return client_; }

 private:
  HWND frame_ = nullptr;
  HWND client_ = nullptr;
};

// The media controller as the device sees it: logs the device's calls into
// a shared log (the scripted driver's, so the order against driver calls
// shows) and, as the real one does, tells the device once that it is gone:
// when it is shut down or else when it is destroyed.
class FakeController : public MediaControllerLink {
 public:
  FakeController(TWaveDevice& device, std::vector<std::string>& log) : device_(device), log_(log) {}
  ~FakeController()
  {
    if (!shutDown_)
      device_.ControllerClosed();
  }
  FakeController(const FakeController&) = delete;
  FakeController& operator=(const FakeController&) = delete;

  void StartMonitor() override { log_.push_back("StartMonitor"); }
  void StopMonitor() override { log_.push_back("StopMonitor"); }
  void ShutDownWindow() override
  {
    log_.push_back("ShutDownWindow");
    shutDown_ = true;
    device_.ControllerClosed();
  }

 private:
  TWaveDevice& device_;
  std::vector<std::string>& log_;
  bool shutDown_ = false;
};

}  // namespace vornel::test
