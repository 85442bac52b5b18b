#include "MediaController.h"

#include "Bwcc.h"
#include "ControllerStatus.h"
#include "ResourceIds.h"
#include "owl/Application.h"

namespace {

constexpr UINT_PTR kDisplayTimer = 2;
constexpr UINT kDisplayInterval = 40;  // ms: 25 pictures a second

// Room for the status text, the zero included.
constexpr int kStatusTextLen = 255;

// The dialog's controls.
constexpr int kScopeCheck = 105;
constexpr int kBarsRadio = 102;
constexpr int kDotsRadio = 107;
constexpr int kOffRadio = 108;
constexpr int kStatusText = 116;
constexpr int kSurface = 115;

constexpr char kNoTimer[] =
    "The oscilloscope/analyser cannot operate because there are no Timer resources available. "
    "Close some applications (eg the Windows Clock accessory) to use the oscilloscope/analyser";
constexpr char kNoPlaybackDevice[] = "Error: No waveform playback devices are available.";
constexpr char kCannotPlayFormat[] =
    "Error: The current waveform playback device is not capable of playing back this waveform.";
constexpr char kCannotPlay[] = "Unable to play the waveform.";
constexpr char kCannotRecordFormat[] =
    "Cannot record - The format of the currently active file does not match one that is "
    "supported by the selected waveform input device.";
constexpr char kNoSamples[] =
    "Cannot record: There are no samples in the currently open file. Use 'Tools|Add Samples' to "
    "add some samples to this file.";

bool Started(int result)
{
  return result == 1 || result == 2;
}

}  // namespace

TMediaController::TMediaController(TWindowsObject* parent, TWaveDevice& device,
                                   ControllerHost& host)
    : TCenteredDialog(parent, IDD_CONTROLLER), Device(device), Host(host)
{
  ScopeCheck = new TBCheckBox(this, kScopeCheck);
  BarsRadio = new TBRadioButton(this, kBarsRadio);
  DotsRadio = new TBRadioButton(this, kDotsRadio);
  OffRadio = new TBRadioButton(this, kOffRadio);
  StatusText = new TBStatic(this, kStatusText, kStatusTextLen);
  Surface = new TBButton(this, kSurface);
  TransferBuffer = &Device.ControllerSettings;
}

// The timer goes with the window; the area it drew into is gone too, so
// nothing is drawn on the way out.
TMediaController::~TMediaController()
{
  if (Monitoring) {
    if (HWindow)
      KillTimer(HWindow, kDisplayTimer);
    Monitoring = 0;
  }
  Closed();
}

// The icon is the window's own rather than its class's: every dialog of
// the kit shares that class.
void TMediaController::SetupWindow()
{
  TCenteredDialog::SetupWindow();
  if (Status != 0)
    return;
  const auto icon =
      reinterpret_cast<LPARAM>(LoadIcon(GetModule(), MAKEINTRESOURCE(IDI_CONTROLLER)));
  SendMessage(HWindow, WM_SETICON, ICON_BIG, icon);
  SendMessage(HWindow, WM_SETICON, ICON_SMALL, icon);
  if (Device.GetState() & (WD_PLAYING | WD_RECORDING))
    StartMonitor();
  UpdateStatus();
}

void TMediaController::StartMonitor()
{
  if (SetTimer(HWindow, kDisplayTimer, kDisplayInterval, nullptr) == 0) {
    ShowMessage(kNoTimer);
    Monitoring = 0;
  } else {
    Monitoring = 1;
  }
}

void TMediaController::StopMonitor()
{
  if (!Monitoring)
    return;
  KillTimer(HWindow, kDisplayTimer);
  Display(kDisplayClear);
  Monitoring = 0;
}

// The scope and the spectrum are not drawn yet: the area stays light grey
// and only the status text moves.
void TMediaController::Display(int mode)
{
  if (Device.IsInputSync() || Device.IsOutputSync())
    return;
  RECT rect;
  GetClientRect(Surface->HWindow, &rect);
  if (mode == kDisplayClear || !Monitoring) {
    ++rect.right;
    ++rect.bottom;
  }
  HDC dc = GetDC(Surface->HWindow);
  FillRect(dc, &rect, static_cast<HBRUSH>(GetStockObject(LTGRAY_BRUSH)));
  ReleaseDC(Surface->HWindow, dc);
  UpdateStatus();
}

void TMediaController::UpdateStatus()
{
  const WaveBuffer* buffer = Device.GetCurrentData();
  const uint16_t state = Device.GetState();
  const bool sync = Device.IsInputSync() || Device.IsOutputSync();
  const uint32_t position = (state & WD_IDLE) || sync ? 0 : Device.GetPosition();
  StatusText->SetText(
      ControllerStatusText(state, sync, position, buffer ? buffer->SampleCount : 0).c_str());
}

void TMediaController::HandleMessage(TMessage& msg)
{
  switch (msg.Message) {
    case WM_TIMER:
      if (msg.WParam == kDisplayTimer)
        Display(kDisplayTick);
      return;
    case WM_SYSCOMMAND:
      // The user closes it (system menu, Alt+F4): its choices are kept.
      if ((msg.WParam & 0xFFF0) == SC_CLOSE) {
        TransferData(TF_GETDATA);
        Closed();
        ShutDownWindow();
        return;
      }
      break;
    case WM_DESTROY:
      Closed();
      break;
  }
  TCenteredDialog::HandleMessage(msg);
}

void TMediaController::HandleCommand(int id, TMessage& msg)
{
  if (msg.Message == WM_COMMAND && HIWORD(msg.WParam) == BN_CLICKED) {
    switch (id) {
      case IDC_CONTROLLER_PLAY:
        PlayPressed(false);
        return;
      case IDC_CONTROLLER_LOOP:
        PlayPressed(true);
        return;
      case IDC_CONTROLLER_PAUSE:
        PausePressed();
        return;
      case IDC_CONTROLLER_STOP:
        StopPressed();
        return;
      case IDC_CONTROLLER_RECORD:
        RecordPressed();
        return;
    }
  }
  TCenteredDialog::HandleCommand(id, msg);
}

// A running playback is not stopped first: the device's Play ends it.
void TMediaController::PlayPressed(bool loop)
{
  UpdateStatus();
  const int result = Host.PlayActive(loop);
  if (Started(result))
    return;
  if (result == kPlayNoDevice || result == kPlayDeviceBusy)
    ShowMessage(kNoPlaybackDevice);
  else if (result == kPlayBadFormat)
    ShowMessage(kCannotPlayFormat);
  else
    ShowMessage(kCannotPlay);
}

void TMediaController::PausePressed()
{
  const uint16_t state = Device.GetState();
  if (state & WD_PLAYING) {
    Device.TogglePause();
    Host.UpdatePauseCheck();
  }
  if (state & WD_RECORDING) {
    Device.PauseRecording();
    Host.UpdatePauseCheck();
  }
}

// Ends playback or recording; the menu's Pause mark keeps its old state
// until the next menu command updates it.
void TMediaController::StopPressed()
{
  const uint16_t state = Device.GetState();
  if (state & WD_PLAYING) {
    Device.StopPlayback();
    StopMonitor();
  }
  if (state & WD_RECORDING) {
    Device.StopRecording();
    StopMonitor();
  }
}

// Codes 10 to 13 on a file with samples end silently.
void TMediaController::RecordPressed()
{
  UpdateStatus();
  const int result = Host.RecordActive();
  if (Started(result))
    return;
  if (result == kRecordBadFormat)
    ShowMessage(kCannotRecordFormat);
  else if (Host.ActiveSampleCount() == 0)
    ShowMessage(kNoSamples);
}

void TMediaController::ShowMessage(const char* text)
{
  BwccMessageBox(HWindow, text, "Vornel", MB_ICONEXCLAMATION | MB_OK);
}

void TMediaController::Closed()
{
  if (Told)
    return;
  Told = true;
  Device.ControllerClosed();
}
