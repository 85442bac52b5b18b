#include "WaveCommands.h"

#include <memory>

#include "Bwcc.h"
#include "CommandSupport.h"
#include "ControllerHost.h"
#include "FileCommands.h"
#include "MediaController.h"
#include "owl/Application.h"

namespace {

constexpr char kCannotPlay[] = "Unable to play waveform.";
constexpr char kRecordOverData[] =
    "The currently active file already contains waveform data.\n"
    "Do you wish to create a new file to record into?";

// The controller's buttons on the frame's active file.
class FrameControllerHost : public ControllerHost {
 public:
  explicit FrameControllerHost(TMainFrame& frame) : Frame(frame) {}

  int PlayActive(bool loop) override
  {
    TWaveWindow* window = ActiveWaveWindow(Frame);
    if (!window)
      return kPlayNotPrepared;
    return loop ? window->PlayLoopOn() : window->PlayLoopOff();
  }
  int RecordActive() override
  {
    TWaveWindow* window = ActiveWaveWindow(Frame);
    return window ? window->Record() : kRecordNoDevice;
  }
  uint32_t ActiveSampleCount() override
  {
    TWaveDocument* document = Frame.ActiveDocument();
    return document ? document->GetBuffer()->SampleCount : 0;
  }
  void UpdatePauseCheck() override { Frame.UpdatePauseCheck(); }

 private:
  TMainFrame& Frame;
};

}  // namespace

// Of the codes that can come back, only kPlayNotPrepared has neither of the
// two low bits: the others (a missing device among them) pass silently.
void WavePlay(TMainFrame& frame)
{
  TWaveWindow* window = ActiveWaveWindow(frame);
  TWaveDevice* device = frame.GetDevice();
  if (!window || !device)
    return;
  if (device->GetState() & WD_PLAYING)
    device->StopPlayback();
  if ((window->PlayLoopOff() & 3) == 0) {
    ShowMessage(frame, kCannotPlay);
    return;
  }
  frame.UpdatePauseCheck();
}

// Yes opens a new, empty window, which becomes the active one.
void WaveRecord(TMainFrame& frame)
{
  TWaveWindow* window = ActiveWaveWindow(frame);
  TWaveDevice* device = frame.GetDevice();
  if (!window || !device)
    return;
  if (window->HasData() == 1) {
    switch (BwccMessageBox(frame.HWindow, kRecordOverData, "Vornel",
                           MB_YESNOCANCEL | MB_ICONQUESTION)) {
      case IDCANCEL:
        return;
      case IDYES:
        // The driver records only into a file with a format: the new one
        // takes the format File | New would give it.
        OpenNewFile(frame);
        break;
    }
  }
  device->OpenController(frame.HWindow);
}

void WavePause(TMainFrame& frame)
{
  if (TWaveDevice* device = frame.GetDevice())
    device->TogglePause();
  frame.UpdatePauseCheck();
}

void WaveStop(TMainFrame& frame)
{
  if (TWaveDevice* device = frame.GetDevice())
    device->StopPlayback();
  frame.UpdatePauseCheck();
}

void WaveController(TMainFrame& frame)
{
  if (TWaveDevice* device = frame.GetDevice())
    device->OpenController(frame.HWindow);
}

// The device asks only when no controller is open. The application deletes
// a controller whose window could not be made.
MediaControllerFactory MediaControllerMaker(TMainFrame& frame)
{
  auto host = std::make_shared<FrameControllerHost>(frame);
  return [&frame, host](HWND parent) -> MediaControllerLink* {
    auto* controller =
        new TMediaController(TWindowsObject::FromHandle(parent), *frame.GetDevice(), *host);
    return static_cast<TMediaController*>(frame.GetApplication()->MakeWindow(controller));
  };
}
