// The fixture of the transport tests: a frame over the scripted driver with
// real wave windows, and the media controller as a user sees it.
#pragma once

#include <windows.h>

#include <cstdint>
#include <string>
#include <vector>

#include "FrameTesting.h"
#include "MediaController.h"
#include "WaveWindow.h"

namespace vornel::test {

constexpr char kControllerCaption[] = "Vornel Media Controller";

// The controller's choices: the Oscilloscope check box and the Bars, Dots
// and Off radio buttons.
constexpr int kScope = 105;
constexpr int kBars = 102;
constexpr int kDots = 107;
constexpr int kOff = 108;

class TransportTest : public apptest::FrameTest {
 protected:
  void SetUp() override;

  // A wave window over a file of `samples` ramp samples (see Ramp), made
  // as File Open makes it; it becomes the active window.
  TWaveWindow* OpenFile(uint32_t samples = 1000, const char* name = "TONE.WAV");
  // The same over a file of the given samples (the document counts two
  // fewer, see OpenFile).
  TWaveWindow* OpenSound(const std::vector<uint8_t>& samples, const char* name = "SOUND.WAV");
  // A new, empty file as File New makes it.
  TWaveWindow* NewFile();
  TWaveWindow* Active();
  TWaveDevice& Device() { return *frame->GetDevice(); }

  // The open controller's window and object, or null.
  HWND ControllerWindow();
  TMediaController* Controller();
  // Clicks a control of the controller as a user does.
  void Press(int id);
  std::string Status();
  bool IsChecked(int id);
  bool PauseChecked();
};

}  // namespace vornel::test
